// A long board reordered by the pointer alone, in a real window over the store of this computer: the last of
// 2,000 tasks dragged by its number to the top scrolls the list by itself, its title follows the pointer, a
// line shows where it lands, and after the drop only the row under the pointer looks hovered.

#include "task_board_fixture.h"

#include "store/local/local_project_data_store.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class TaskBoardDragView : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(u"defaults"_s));
        QSettings().clear();
        local = std::make_shared<LocalProjectDataStore>(u"signed-out"_s, dir.filePath(u"local.store"_s));
        ASSERT_TRUE(local->isAvailable());
        project = local->createProject(QUuid::createUuid(), u"Long board"_s, ProjectMode::local).id;
        QString csv = u"title\n"_s;
        for (int n = 1; n <= 2000; ++n)
            csv += u"Bulk task %1\n"_s.arg(n);
        ASSERT_EQ(local->importTasksCSV(TaskListContext::project(project), csv).summary.importedRows, 2000);
        board = std::make_unique<TaskBoardModel>(TaskListContext::project(project), local, local);
        board->load();

        loader.setInitialProperties({{u"board"_s, QVariant::fromValue<QObject*>(board.get())}});
        window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Tasks\nWindow {\n id: shown\n width: 1280; height: 820\n"
            " property TaskBoardModel board\n YPageBackground { anchors.fill: parent }\n"
            " TaskBoardView { anchors.fill: parent; board: shown.board; insetTop: 16 }\n}\n"));
        ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
        person.emplace(*window, &loader.engine());
        person->show(PersonWindow::compact);
        ASSERT_TRUE(person->waitForText(u"Bulk task 1"_s, true, 5000));
    }

    QQuickItem* rowTitled(const QString& title)
    {
        QQuickItem* row = person->withText(title, person->named(u"taskTable"_s));
        while (row && row->objectName() != u"taskRow"_s)
            row = row->parentItem();
        return row;
    }
    QStringList firstTitles(int count)
    {
        QStringList out;
        for (const YTask& task : TaskBoardLists::sortedInBoardOrder(local->listTasks(TaskListContext::project(project)))) {
            if (out.size() == count)
                break;
            out.append(task.title);
        }
        return out;
    }

    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    QUuid project;
    std::unique_ptr<TaskBoardModel> board;
    QmlLoader loader;
    QQuickWindow* window = nullptr;
    std::optional<PersonWindow> person;
};

TEST_F(TaskBoardDragView, TheLastOfTwoThousandTasksDraggedToTheTopByThePointerAlone)
{
    QQuickItem* table = person->named(u"taskTable"_s);
    ASSERT_NE(table, nullptr);
    // Where the person starts: the end of the list.
    QMetaObject::invokeMethod(table, "positionViewAtEnd");
    ASSERT_TRUE(person->waitForText(u"Bulk task 2000"_s));
    QQuickItem* last = rowTitled(u"Bulk task 2000"_s);
    ASSERT_NE(last, nullptr);

    // Pressed on its number, moved a little, then held near the table's top edge: the list scrolls by itself.
    const QRectF lastAt = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    QQuickItem* numbers = person->named(u"reorderGrip"_s);
    ASSERT_NE(numbers, nullptr);
    const QPoint grip(int(numbers->mapToScene(QPointF(numbers->width() / 2, 0)).x()), int(lastAt.center().y()));
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip - QPoint(0, 20));
    person->press(Qt::Key_Shift);
    QQuickItem* title = person->named(u"dragTitle"_s);
    ASSERT_NE(title, nullptr) << "the row's title follows the pointer";
    EXPECT_NEAR(title->mapToScene(QPointF(0, title->height() / 2)).y(), grip.y() - 20, 2);

    const QRectF tableAt = table->mapRectToScene(QRectF(0, 0, table->width(), table->height()));
    const QPoint nearTop(grip.x(), int(tableAt.top()) + 4);
    QTest::mouseMove(window, nearTop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->property("contentY").toDouble() <= table->property("originY").toDouble() + 1; },
                                15000))
        << "the list reaches its top without a wheel";

    // Down to the first row's upper half: the line shows above it, and the drop puts the task first.
    QQuickItem* first = rowTitled(u"Bulk task 1"_s);
    ASSERT_NE(first, nullptr);
    const QRectF firstAt = first->mapRectToScene(QRectF(0, 0, first->width(), first->height()));
    const QPoint onFirst(grip.x(), int(firstAt.top() + firstAt.height() / 3));
    QTest::mouseMove(window, onFirst);
    person->press(Qt::Key_Shift);
    QQuickItem* line = person->named(u"dropLine"_s);
    ASSERT_NE(line, nullptr) << "a line shows where the row lands";
    EXPECT_NEAR(line->mapToScene(QPointF(0, line->height() / 2)).y(), firstAt.top(), 3);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onFirst);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstTitles(1) == QStringList{u"Bulk task 2000"_s}; }, 5000));
    EXPECT_EQ(firstTitles(3), (QStringList{u"Bulk task 2000"_s, u"Bulk task 1"_s, u"Bulk task 2"_s}));
    person->press(Qt::Key_Shift);
    EXPECT_FALSE(person->showsNamed(u"dragTitle"_s));

    // Of all the rows crossed, only the one under the pointer looks hovered.
    int hovered = 0;
    for (QQuickItem* row : findAllVisible(table, u"taskRow"_s))
        hovered += row->property("hovered").toBool() ? 1 : 0;
    EXPECT_LE(hovered, 1);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
