// What a long project board tells a person, seen in a real window over the store of this computer: a refused
// assignee choice and a refused import stand where the person can read them at any scroll position, the
// refusal also beside the control that failed, and the inspector follows its handle while it is dragged.

#include "long_board_window.h"

#include "support/file_dialogs.h"
#include "support/past_limit_replies.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// The store of this computer as a store that says it keeps assignees and answers without them, as a server
// may: the refusal a person then meets.
class StoreDroppingAssignees : public LocalProjectDataStore {
public:
    using LocalProjectDataStore::LocalProjectDataStore;
    bool keepsAssignees(const TaskListContext&) const override { return true; }
};

class TaskBoardMessagesView : public LongBoardWindowTest {
protected:
    void SetUp() override
    {
        YProjectTeam crew;
        crew.owner = member(YProjectMemberRole::owner, u"Ada Lovelace"_s, u"ada@example.com"_s);
        YProjectMember grace = member(YProjectMemberRole::manager, u"Grace Hopper"_s, u"grace@example.com"_s);
        grace.sections.tasks = true;
        crew.members = {grace};
        ON_CALL(*team, loadProjectTeam(testing::_)).WillByDefault(testing::Return(crew));
        open(std::make_shared<StoreDroppingAssignees>(u"signed-out"_s, storeFile()), 60, team);
    }

    // Where a person reads it: shown, inside the window and inside the list's visible column.
    ::testing::AssertionResult inSight(const QString& name)
    {
        QQuickItem* item = person->named(name);
        if (!item)
            return ::testing::AssertionFailure() << name.toStdString() << " is not shown";
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QQuickItem* table = person->named(u"taskTable"_s);
        const QRectF column = table->mapRectToScene(QRectF(0, 0, table->width(), table->height()))
                                  .intersected(QRectF(QPointF(0, 0), window->size()));
        if (at.isEmpty() || !column.contains(at))
            return ::testing::AssertionFailure() << name.toStdString() << " stands at " << at.y() << "-" << at.bottom()
                                                 << ", the column shows " << column.y() << "-" << column.bottom();
        return ::testing::AssertionSuccess();
    }

    // Scrolls the table as a person does with the wheel over it.
    void wheel(int notches)
    {
        QQuickItem* table = person->named(u"taskTable"_s);
        const QPointF middle = table->mapToScene(QPointF(table->width() / 2, table->height() / 2));
        for (int n = 0; n < std::abs(notches); ++n) {
            QWheelEvent event(middle, window->mapToGlobal(middle), {}, {0, notches < 0 ? 120 : -120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // Turns a person makes, apart in time: a view reads its speed from the time between two.
            QTest::lastMouseTimestamp += 60;
            event.setTimestamp(ulong(QTest::lastMouseTimestamp));
            QCoreApplication::sendEvent(window, &event);
            person->press(Qt::Key_Shift);
        }
        person->press(Qt::Key_Shift);
    }

    QString csvFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    std::shared_ptr<testing::NiceMock<MockTeamStore>> team = std::make_shared<testing::NiceMock<MockTeamStore>>();
};

TEST_F(TaskBoardMessagesView, ARefusedAssigneeIsToldInSightAndBesideThePicker)
{
    ASSERT_TRUE(person->clickText(u"Bulk task 2"_s));
    ASSERT_TRUE(person->waitForNamed(u"assigneeButton"_s));
    ASSERT_TRUE(person->clickNamed(u"assigneeButton"_s));
    ASSERT_TRUE(person->clickText(u"Grace Hopper"_s));
    ASSERT_TRUE(person->waitForNamed(u"errorBanner"_s));
    EXPECT_TRUE(inSight(u"errorBanner"_s)) << "with the table at its top";
    EXPECT_TRUE(person->showsNamed(u"actionFailure-assignee"_s)) << "the refusal beside the picker";

    // Down the list and back: the banner keeps its place in the column.
    wheel(40);
    EXPECT_GT(person->named(u"taskTable"_s)->property("contentY").toDouble(), 400);
    EXPECT_TRUE(inSight(u"errorBanner"_s)) << "with the table scrolled down";
    if (const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !dir.isEmpty())
        window->grabWindow().save(dir + u"/board-1280-refused-assignee.png"_s);

    // The next choice there takes the refusal beside the picker away until it answers.
    board->setSelectedTaskId(std::nullopt);
    person->press(Qt::Key_Shift);
    EXPECT_FALSE(person->showsNamed(u"actionFailure-assignee"_s)) << "another task shows no refusal of this one";
    loader.expectClean();
}

TEST_F(TaskBoardMessagesView, ARefusedImportTakesThePlaceOfTheLastImportsLine)
{
    board->importTasksCSVFile(QUrl::fromLocalFile(csvFile(u"good.csv"_s, "title\nOne more\nAnd another\n")));
    ASSERT_TRUE(person->waitForNamed(u"importLine"_s));
    EXPECT_TRUE(inSight(u"importLine"_s));
    wheel(40);
    EXPECT_TRUE(inSight(u"importLine"_s)) << "with the table scrolled down";

    board->importTasksCSVFile(QUrl::fromLocalFile(csvFile(u"latin1.csv"_s, "title\nCaf\xe9 au lait\n")));
    ASSERT_TRUE(person->waitForNamed(u"errorBanner"_s));
    EXPECT_TRUE(inSight(u"errorBanner"_s));
    EXPECT_FALSE(person->showsNamed(u"importLine"_s)) << "the older line gave its place to the refusal";
    loader.expectClean();
}

TEST_F(TaskBoardMessagesView, TheInspectorFollowsItsHandleWhileItIsDragged)
{
    ASSERT_TRUE(person->clickText(u"Bulk task 3"_s));
    ASSERT_TRUE(person->waitForNamed(u"detailPanelLoader"_s));
    QQuickItem* panel = person->named(u"detailPanelLoader"_s);
    QQuickItem* handle = person->named(u"panelResizeHandle"_s);
    ASSERT_NE(handle, nullptr);
    const double before = panel->width();
    const auto drag = [&](double by) {
        const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window, from + QPoint(int(by * step / 10), 0));
        person->press(Qt::Key_Shift);
        const double during = panel->width();
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(int(by), 0));
        person->press(Qt::Key_Shift);
        return during;
    };
    const struct {
        double by;
        double shown;
    } drags[] = {
        // Within 42 % of the 1280 px the screen has: from 380 to at most 537.
        {-100, 480},
        {-400, 537.6},
        {+400, 300},
    };
    double width = before;
    for (const auto& d : drags) {
        SCOPED_TRACE(d.by);
        const double during = drag(d.by);
        EXPECT_NEAR(during, d.shown, 1) << "while dragged";
        EXPECT_NEAR(panel->width(), d.shown, 1) << "after the drop";
        width = panel->width();
    }
    EXPECT_NE(width, before);
    loader.expectClean();
}

// The store of this computer as the cloud store reads a task list from a reply that also holds tasks titled past
// their limit: those are left out and counted, the others read.
class StoreLeavingTasksOut : public LocalProjectDataStore {
public:
    using LocalProjectDataStore::LocalProjectDataStore;
    QList<YTask> listTasks(const TaskListContext& context) override
    {
        return tasksReadBack(LocalProjectDataStore::listTasks(context), pastLimit);
    }
    std::atomic<int> pastLimit = 2;
};

class TaskBoardLeftOutView : public LongBoardWindowTest {};

// A task list whose reply held two tasks with a title past its limit shows the others, and the board's message
// place says that two records could not be read, in the person's language and as no failure; an import, whose
// read of the list is whole, clears it.
TEST_F(TaskBoardLeftOutView, TheTasksAReadLeftOutAreToldUntilAReadIsWhole)
{
    auto leaving = std::make_shared<StoreLeavingTasksOut>(u"signed-out"_s, storeFile());
    open(leaving, 3);
    const auto restore = qScopeGuard([&] { interfaceLanguage(loader.engine())->setLanguageCode(u"en"_s); });
    expectLeftOutToldInEachLanguage(*person, loader.engine(), 2);
    if (const QString renders = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !renders.isEmpty())
        window->grabWindow().save(renders + u"/board-1280-records-left-out-de.png"_s);
    EXPECT_TRUE(person->showsNamed(u"recordsLeftOutNotice"_s));
    EXPECT_FALSE(person->showsNamed(u"errorBanner"_s)) << "the read that left them out did not fail";
    EXPECT_TRUE(person->showsText(u"Bulk task 3"_s));

    interfaceLanguage(loader.engine())->setLanguageCode(u"en"_s);
    leaving->pastLimit = 0;
    QFile csv(dir.filePath(u"more.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("title\nOne more\n");
    csv.close();
    for (QObject* dialog : file_dialogs::declaredIn(window)) {
        if (dialog->objectName() == u"taskCsvImportDialog")
            dialog->setProperty("currentFolder", QUrl::fromLocalFile(dir.path()));
    }
    ASSERT_TRUE(person->clickText(u"Import CSV"_s));
    ASSERT_TRUE(person->waitForText(u"Choose CSV"_s));
    ASSERT_TRUE(person->clickText(u"Choose CSV"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return file_dialogs::shownList(window) != nullptr; }, 2000));
    ASSERT_TRUE(person->waitForText(u"more.csv"_s));
    ASSERT_TRUE(person->clickText(u"more.csv"_s));
    ASSERT_TRUE(person->clickNamed(u"fileDialogAccept"_s));
    ASSERT_TRUE(person->waitForText(u"One more"_s, true, 5000)) << board->errorMessage().value_or(QString()).toStdString();
    EXPECT_TRUE(person->waitForNamed(u"recordsLeftOutNotice"_s, false, 5000));
    EXPECT_FALSE(person->showsText(leftOutSentences(2).first().text));
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
