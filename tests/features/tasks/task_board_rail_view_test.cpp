// The category rail of the personal board in a real window, at the width Personal › Tasks has at 1280×820, over
// the store of this computer: whatever the language and whether a task's panel stands beside it, every category
// tab stands whole in the rail's view and the actions stand whole, beside the tabs or on a line of their own.

#include "task_board_fixture.h"

#include "localization/localization_environment.h"
#include "store/local/local_project_data_store.h"
#include "support/person_window.h"
#include "support/qml_loader.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class TaskBoardRailView : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(u"defaults"_s));
        QSettings().clear();
        local = std::make_shared<LocalProjectDataStore>(u"demo"_s, dir.filePath(u"local.store"_s));
        ASSERT_TRUE(local->isAvailable());
        for (const QString& label : {u"Admin"_s, u"Health"_s, u"Home"_s})
            local->createCategory(QUuid::createUuid(), TaskListContext::personal(), label);
        for (const QString& title : {u"Plan the week"_s, u"Call the bank"_s}) {
            CreateTaskBody body;
            body.id = QUuid::createUuid();
            body.context = TaskListContext::personal();
            body.title = title;
            local->createTask(body);
        }
        board = std::make_unique<TaskBoardModel>(TaskListContext::personal(), local, local);
        board->load();
    }

    // The board as Personal › Tasks holds it, `width` wide: at most the window's width less the module sidebar.
    void show(const QString& language, int width)
    {
        loader.setInitialProperties({{u"board"_s, QVariant::fromValue<QObject*>(board.get())}, {u"boardWidth"_s, width}});
        window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Tasks\nWindow {\n id: shown\n width: 1280; height: 820\n"
            " property TaskBoardModel board\n YPageBackground { anchors.fill: parent }\n"
            " property real boardWidth\n"
            " TaskBoardView { x: parent.width - width; width: shown.boardWidth; height: parent.height; board: shown.board;"
            " insetTop: 16 }\n}\n"));
        ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
        auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
            qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
        ASSERT_NE(localization, nullptr);
        localization->setLanguageCode(language);
        person.emplace(*window, &loader.engine());
        person->show(PersonWindow::compact);
        ASSERT_TRUE(person->waitForText(u"Plan the week"_s, true, 5000));
    }

    static QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    std::unique_ptr<TaskBoardModel> board;
    QmlLoader loader;
    QQuickWindow* window = nullptr;
    std::optional<PersonWindow> person;
};

TEST_F(TaskBoardRailView, TabsAndActionsStandWholeInEveryLanguageBesideThePanel)
{
    const struct {
        const char* language;
        bool panelOpen;
        bool actionsOnOwnLine;
        int width;
    } cases[] = {
        {"en", false, false, 1040},
        {"de", false, false, 1040},
        // The panel leaves the column too narrow for tabs and actions side by side.
        {"en", true, true, 1040},
        {"de", true, true, 1040},
        // And narrower still, too narrow for the German actions on one line of their own.
        {"de", true, true, 990},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.panelOpen ? " with the panel at " : " at ") + std::to_string(c.width));
        board->setSelectedTaskId(std::nullopt);
        show(QString::fromLatin1(c.language), c.width);
        if (c.panelOpen) {
            ASSERT_TRUE(person->clickText(u"Plan the week"_s));
            ASSERT_TRUE(person->waitForNamed(u"detailPanelLoader"_s));
        }
        person->press(Qt::Key_Shift);

        QQuickItem* rail = person->named(u"categoryRail"_s);
        ASSERT_NE(rail, nullptr);
        QQuickItem* group = person->named(u"personalActions"_s, rail);
        QQuickItem* tabs = nullptr;
        for (QList<QQuickItem*> pending{rail}; !pending.isEmpty() && !tabs;) {
            QQuickItem* in = pending.takeFirst();
            if (in->inherits("QQuickFlickable"))
                tabs = in;
            pending.append(in->childItems());
        }
        ASSERT_TRUE(group && tabs);
        QQuickItem* actions = group->parentItem();
        EXPECT_EQ(rail->property("actionsOnOwnLine").toBool(), c.actionsOnOwnLine);
        const QRectF railAt = sceneRect(rail);
        const QRectF tabsAt = sceneRect(tabs);
        const QRectF actionsAt = sceneRect(actions);
        EXPECT_TRUE(railAt.contains(actionsAt)) << "the actions stand whole in the rail";
        for (QQuickItem* button : group->childItems()) {
            if (button->isVisible()) {
                EXPECT_TRUE(railAt.contains(sceneRect(button)))
                    << button->property("text").toString().toStdString() << " stands whole";
            }
        }
        EXPECT_FALSE(actionsAt.intersects(tabsAt)) << "the actions stand clear of the tabs";
        QList<QQuickItem*> shownTabs;
        for (QList<QQuickItem*> pending{tabs}; !pending.isEmpty();) {
            QQuickItem* in = pending.takeFirst();
            if (QByteArrayView(in->metaObject()->className()).startsWith("CategoryTab") && in->isVisible())
                shownTabs.append(in);
            pending.append(in->childItems());
        }
        EXPECT_EQ(shownTabs.size(), 4) << "All and the three categories";
        for (QQuickItem* tab : shownTabs) {
            EXPECT_TRUE(tabsAt.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(tab)))
                << tab->property("label").toString().toStdString() << " stands whole";
        }
        if (const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !dir.isEmpty())
            window->grabWindow().save(dir + u"/personal-rail-%1%2-%3.png"_s.arg(QString::fromLatin1(c.language), c.panelOpen ? u"-panel"_s : QString()).arg(c.width));
        loader.expectClean();
        // The loader keeps the window it made; the next case has its own.
        person.reset();
        window->close();
    }
}

} // namespace
} // namespace yorvane::test
