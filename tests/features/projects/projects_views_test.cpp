// The projects views: every one loads without a QML warning, and the screen renders in a light and a dark
// preset at the window sizes people use, with the list open and hidden (pictures go to YORVANE_UI_RENDER_DIR
// when it is set). What the views show is checked on the C++ state behind them.

#include "projects_fixture.h"

#include "core/ids.h"
#include "features/projects/project_companies_model.h"
#include "features/projects/projects_presentation.h"
#include "localization/app_localization.h"
#include "localization/localization_environment.h"
#include "model/wire_enum.h"
#include "store/local/local_project_data_store.h"
#include "support/colour_contrast.h"
#include "support/file_dialogs.h"
#include "support/person_window.h"
#include "support/popup_checks.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <functional>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

// Checks the projects views by loading inline QML over a ProjectsListModel whose project and task
// stores are mocks, then reading back items, properties, pixels and recorded requests. SetUp
// prepares a filled, an empty and a failing model, and a test hands one of them to the QML as the
// property `fixture`. A typical test selects a project, loads a view, lets timers and frames run,
// acts as a person would, compares, and ends by asking the loader whether anything was warned
// about. Items live in the visual tree and appear after event turns or a drawn frame, so the waits
// and grabs between steps matter. The theme preset outlives a single view, so the tests that
// change it put the previous one back.
Q_IMPORT_QML_PLUGIN(Yorvane_ProjectsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_TasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_VaultPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::Return;

// One picture to render. The name ends up in the picture's file name and in the failure trace, so
// two scenes with one name would overwrite each other's picture. The body is pasted as QML into
// the root item that render() builds, and can therefore use the names declared there: fixture,
// empty, failing, memberId, lockedId and nothingId.
struct Scene {
    const char* name;
    int width;
    int height;
    const char* body; // `fixture` is the list model, `empty` one without projects
    // Where the mouse rests in window coordinates. The default with a negative x means that no
    // mouse event is sent; render() tests x alone.
    QPoint pointer = {-1, -1};
};

// Eleven scenes, drawn once in each of two presets, which makes 22 pictures. The last scene opens
// its sheet from a zero-interval timer, because the screen has to be complete before its function
// can be called; render() leaves time for that timer to fire.
const Scene kScenes[] = {
    {"screen-1280", 1280, 820, "ProjectsModuleScreen { anchors.fill: parent; model: fixture }"},
    {"screen-1920", 1920, 1080, "ProjectsModuleScreen { anchors.fill: parent; model: fixture }"},
    {"screen-1280-list-hidden", 1280, 820,
     "ProjectsModuleScreen { anchors.fill: parent; model: fixture; projectListCollapsed: true }"},
    {"screen-1920-list-hidden", 1920, 1080,
     "ProjectsModuleScreen { anchors.fill: parent; model: fixture; projectListCollapsed: true }"},
    {"screen-narrow-hover", 860, 700, "ProjectsModuleScreen { anchors.fill: parent; model: fixture }", {120, 190}},
    {"screen-member", 1280, 820,
     "ProjectsModuleScreen { anchors.fill: parent; model: fixture; navigationTargetId: memberId; navigationTargetTab: \"finance\" }"},
    {"screen-no-access", 1280, 820,
     "ProjectsModuleScreen { anchors.fill: parent; model: fixture; navigationTargetId: lockedId }"},
    {"screen-no-sections", 1280, 820,
     "ProjectsModuleScreen { anchors.fill: parent; model: fixture; navigationTargetId: nothingId }"},
    {"screen-empty", 1280, 820, "ProjectsModuleScreen { anchors.fill: parent; model: empty }"},
    {"screen-error", 1280, 820, "ProjectsModuleScreen { anchors.fill: parent; model: failing }"},
    {"new-project-sheet", 1280, 820,
     "ProjectsModuleScreen { id: screen; anchors.fill: parent; model: fixture }\n"
     "Timer { running: true; interval: 0; onTriggered: screen.openNewProject() }"},
};

// The first shown item of that name under `root`; popup content and loaded items hang in the item tree only.
QQuickItem* shownItem(QQuickItem* root, const QString& name)
{
    // isVisible() of an item already takes its ancestors into account, so nothing under a hidden
    // item can be shown and the whole branch is skipped. The test comes before the name check, so
    // a hidden item of the right name is passed over and the search goes on among the others.
    if (!root->isVisible())
        return nullptr;
    // The starting item itself can be the answer, and a parent wins over a child of the same name.
    if (root->objectName() == name)
        return root;
    // Depth first in child order: with several shown items of one name, the one in the earliest
    // branch is returned.
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = shownItem(child, name))
            return found;
    }
    // Null is an ordinary result. Tests compare it with null to assert that a row or notice is not
    // on show.
    return nullptr;
}

// Fixture for the tests that need projects. It adds named projects, two further models and helpers
// that put the screen into a window. The models stay owned by the fixture while the QML gets plain
// pointers to them, so a loader has to be gone before the fixture is; the tests get this by
// keeping their loaders as local variables.
class ProjectsViews : public ProjectsTest {
protected:
    // The graphics API has to be chosen before the first QQuickWindow is made, so it is set once
    // for the suite and not per test. The software renderer lets grabWindow() produce pictures on
    // a machine without a GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Gives the mocks their default answers and builds the three models. The answers are ON_CALL
    // defaults, so a test can replace one later: the newest matching ON_CALL wins.
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the base's has to be called here by
        // hand.
        ProjectsTest::SetUp();
        // Harbour Site is local and in progress. Many tests start with it selected, and its task
        // figures below are what the first card's summary is compared with.
        site = P("Harbour Site").local().status(YProjectStatus::inProgress);
        launch = P("Spring Launch").access(YProjectMemberRole::owner);
        // This member may open tasks, notes and roadmap but not finance. The test that switches
        // projects while on Finance needs exactly this gap to see the view fall back to Tasks.
        member = P("Client Portal").access(YProjectMemberRole::member, sections({"tasks", "notes", "roadmap"}));
        locked = P("Board Reports"); // a cloud project whose access the backend did not send
        // Membership with no section granted, as against the project above, which has no access
        // set at all. The two feed different scenes: screen-no-sections and screen-no-access.
        nothing = P("Payroll").access(YProjectMemberRole::member);
        // The finished and the archived project are local variables, since no test asks for them
        // by id. They are there to fill the list.
        const YProject done = P("Website Refresh").local().status(YProjectStatus::done);
        const YProject shelved = P("Old Office Move").local().archived();
        // Seven projects, one of them archived, so the list is expected to show 6. A project added
        // here changes that count.
        const QList<YProject> list{site, launch, member, locked, nothing, done, shelved};
        ON_CALL(*projects, listProjects()).WillByDefault(Return(list));
        // An expectation without an action of its own falls back to the ON_CALL default, so this
        // line permits reads in any number without changing what they return.
        EXPECT_CALL(*projects, listProjects()).Times(::testing::AnyNumber());
        ON_CALL(*tasks, taskProgress(_, _)).WillByDefault([this](const QList<QUuid>& projectIds, const QString&) {
            QHash<QUuid, YTaskProgress> out;
            for (const QUuid& id : projectIds) {
                // Worked out per project: Harbour Site has a total of 8 and gets {3, 8}, Spring
                // Launch a total of 5 and gets {3, 5}, and the others get {0, 0} because min(0, 3)
                // is 0. Each id asked for receives an entry, so a project without tasks is still
                // present in the answer.
                const int total = id == site.id ? 8 : (id == launch.id ? 5 : 0);
                out.insert(id, YTaskProgress{std::min(total, 3), total});
            }
            return out;
        });
        // The model is made after its stores have their answers, so whatever it reads finds the
        // seven projects and not a mock's bare default of an empty list.
        makeModel();
        // A model of its own for the account without projects. It shares the task mock with the
        // main model, but its project store is separate, so tests can show both kinds of list
        // without changing any answer.
        emptyModel = std::make_unique<ProjectsListModel>(ProjectsListModel::Stores{emptyProjects, tasks, nullptr});
        ON_CALL(*emptyProjects, listProjects()).WillByDefault(Return(QList<YProject>{}));
        // The store of this model reports failure by throwing, which is how the error states are
        // reached. The answer is set once the model exists, so it applies to reads made after
        // construction, such as the one the screen starts when shown.
        failingModel = std::make_unique<ProjectsListModel>(ProjectsListModel::Stores{failingProjects, tasks, nullptr});
        ON_CALL(*failingProjects, listProjects())
            .WillByDefault(::testing::Throw(Error(QStringLiteral("The server could not be reached. Check the connection."))));
    }

    // The screen over the test's model as a window of its own, 1280x820 and shown.
    QQuickWindow* loadScreenWindow(QmlLoader& loader)
    {
        // Initial properties are in place before the bindings are first evaluated, so the screen's
        // `model: fixture` starts with the real model and not with null. The key has to match the
        // property declared in the QML text below.
        loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
        // The cast yields null both when loading failed and when the root is no window; callers
        // assert on it and print the loader's warnings. The window is shown but no event loop has
        // turned yet, so the screen's own load is still to come.
        return qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.Projects\nWindow {\n width: 1280; height: 820; visible: true\n"
            " property ProjectsListModel fixture\n"
            " ProjectsModuleScreen { objectName: \"screen\"; anchors.fill: parent; model: fixture }\n}\n"));
    }

    // The screen over the test's model in a 1280x820 window, shown, its model loaded and drawn once.
    QQuickItem* showScreen(QmlLoader& loader, QQuickWindow& window)
    {
        // Unlike loadScreenWindow(), the root here is a plain item that is placed into a window
        // the caller owns. That suits tests that need the window before the view exists.
        loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.Projects\nItem {\n width: 1280; height: 820\n"
            " property ProjectsListModel fixture\n ProjectsModuleScreen { anchors.fill: parent; model: fixture }\n}\n"));
        // Null is handed on instead of failing here, so that the calling test can assert and
        // report the warnings.
        if (!root)
            return nullptr;
        window.resize(1280, 820);
        // This sets the visual parent and leaves the ownership of the item as it was. Callers
        // therefore take the root out of the window again with setParentItem(nullptr) before they
        // finish.
        root->setParentItem(window.contentItem());
        window.show();
        QTest::qWait(20); // the screen loads its model once it is shown
        // Drawing a frame makes the list lay out its rows. Without it the callers would look for
        // cards that do not exist yet; the picture itself is not used.
        window.grabWindow();
        return root;
    }

    // Draws one scene in a window of its own and returns the second frame. A null image means that
    // the QML did not load. The loader is declared before the window, so the window is destroyed
    // first.
    QImage render(const Scene& scene)
    {
        QmlLoader loader;
        // All six values are given to each scene, whether its body uses them or not. The root item
        // below declares a property for each one; a value without a declared property could not be
        // set and would be warned about.
        loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())},
                                     {"empty", QVariant::fromValue<QObject*>(emptyModel.get())},
                                     {"failing", QVariant::fromValue<QObject*>(failingModel.get())},
                                     {"memberId", ids::lower(member.id)},
                                     {"lockedId", ids::lower(locked.id)},
                                     {"nothingId", ids::lower(nothing.id)}});
        // The scene's body goes last, as a child of a root item with the scene's size.
        // `anchors.fill: parent` in the body thus fills exactly the width and height that the
        // window gets below.
        const QByteArray qml = QByteArray("import QtQuick\nimport Yorvane.UI\nimport Yorvane.Projects\nItem {\n width: ")
                               + QByteArray::number(scene.width) + "\n height: " + QByteArray::number(scene.height)
                               + "\n property ProjectsListModel fixture\n property ProjectsListModel empty\n property ProjectsListModel failing\n"
                               + " property string memberId\n property string lockedId\n property string nothingId\n" + scene.body + "\n}\n";
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        // An ASSERT macro contains a plain `return;` and cannot be used in a function that returns
        // a value. So the failure is recorded with EXPECT, the function returns an empty image by
        // hand, and the calling test stops on it.
        EXPECT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
        if (!root)
            return {};
        QQuickWindow window;
        window.resize(scene.width, scene.height);
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        QTest::qWait(20); // timers of the scene, such as opening a sheet
        QCoreApplication::processEvents();
        if (scene.pointer.x() >= 0) {
            // The pointer goes to the far corner first, so that the second move is a real change
            // of position that enters the item. For the 860x700 scene it goes to (859, 699) and
            // then to (120, 190).
            QTest::mouseMove(&window, QPoint(scene.width - 1, scene.height - 1));
            QTest::mouseMove(&window, scene.pointer);
            QCoreApplication::processEvents();
        }
        window.grabWindow(); // lists lay out their rows when the first frame is prepared
        QCoreApplication::processEvents();
        // The picture that counts. The grab before it had the rows laid out while it was prepared,
        // and the events between the two let what the new rows triggered settle.
        QImage image = window.grabWindow();
        // The item leaves the window before the window is destroyed at the end of the function.
        root->setParentItem(nullptr);
        loader.expectClean();
        return image;
    }

    // The projects screen in a 1280x820 window whose Tasks and Finance sections are a stand-in that records, in
    // the window's `made`, each view made ("tasks:<project id>"); `sectionBody` is QML added to the stand-in.
    QQuickWindow* showScreenWithRecordingSections(QmlLoader& loader, QTemporaryDir& folder, const QByteArray& sectionBody = {})
    {
        // The screen takes its sections as URLs, so the recording section has to be a real file.
        // Opening it for writing truncates it, which lets a test call this helper twice with one
        // folder. The folder has to stay alive as long as the screen may still load a section from
        // it.
        QFile section(folder.filePath(QStringLiteral("RecordingSection.qml")));
        if (!section.open(QIODevice::WriteOnly))
            return nullptr;
        // The section notes itself in `page.made` on completion, reaching `page` through the
        // context it is loaded in; the window's id below must keep that name. Both tabs load the
        // same file and are told apart by `kind`. The id is lower-cased because the tests compare
        // it with ids::lower().
        section.write("import QtQuick\nItem {\n property var store\n property string projectId\n property var project\n"
                      " property real contentPadding\n property string taskNavigationTargetId\n property string kind\n"
                      " Component.onCompleted: page.made = page.made.concat([kind + \":\" + projectId.toLowerCase()])\n"
                      + sectionBody + "}\n");
        // Closing flushes the text to disk. The QML engine reads the file by its URL and would
        // otherwise find it empty or cut short.
        section.close();
        // The URL is pasted into a QML string literal. In its encoded form, blanks or quotes in
        // the temporary path cannot end that literal early.
        const QByteArray url = QUrl::fromLocalFile(section.fileName()).toEncoded();
        loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
        auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.Projects\nWindow {\n id: page\n width: 1280; height: 820; visible: true\n"
            " property ProjectsListModel fixture\n property var made: []\n"
            " ProjectsModuleScreen { objectName: \"screen\"; anchors.fill: parent; model: fixture\n"
            "  sectionSources: ({ tasks: \"" + url + "\", finance: \"" + url + "\" })\n"
            "  sectionProperties: ({ tasks: { kind: \"tasks\" }, finance: { kind: \"finance\" } }) }\n}\n"));
        if (!window)
            return nullptr;
        // By the return the first section has been made, so `made` already holds its entry. Tests
        // that count later ones clear the list first.
        QTest::qWait(20); // the screen loads its model once it is shown
        settleWindow(*window);
        return window;
    }

    YProject site, launch, member, locked, nothing;
    // Nice mocks accept calls nobody announced, so the reads of these models need no expectations.
    // Each store is declared before its model and is also shared with it, so it is still there
    // when the model goes.
    std::shared_ptr<::testing::NiceMock<MockProjectStore>> emptyProjects =
        std::make_shared<::testing::NiceMock<MockProjectStore>>();
    std::unique_ptr<ProjectsListModel> emptyModel;
    std::shared_ptr<::testing::NiceMock<MockProjectStore>> failingProjects =
        std::make_shared<::testing::NiceMock<MockProjectStore>>();
    std::unique_ptr<ProjectsListModel> failingModel;
};

TEST_F(ProjectsViews, TheScreenLoadsCleanAndRendersInALightAndADarkPreset)
{
    // An empty value means that no pictures are saved; the views are still rendered and checked.
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // The preset is global to the theme, so it is remembered and put back after the scenes of
        // each pass.
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        for (const Scene& scene : kScenes) {
            SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
            // Scenes that carry a navigation target can leave their project selected in the shared
            // model. Selecting Harbour Site again keeps each picture independent of the scene
            // before it.
            model->setSelectedProjectId(site.id);
            const QImage image = render(scene);
            ASSERT_FALSE(image.isNull());
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                image.save(dir + '/' + scene.name + '-' + wireString(preset) + ".png");
            }
        }
        YTheme::setCurrentPreset(previous);
    }
}

TEST_F(ProjectsViews, TheListFollowsALoadAndProgressThatArriveAfterItIsShown)
{
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = showScreen(loader, window);
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    // Rows that repeaters and list views make are items of the scene, not QObject children.
    std::function<QQuickItem*(QQuickItem*, const QString&)> find = [&](QQuickItem* item,
                                                                       const QString& name) -> QQuickItem* {
        if (item->objectName() == name && item->isVisible())
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    };
    QQuickItem* list = find(root, QStringLiteral("listScroll"));
    ASSERT_NE(list, nullptr);
    // Seven projects in the store less the archived one gives 6.
    EXPECT_EQ(list->property("count").toInt(), 6) << "every project but the archived one";
    // The list's closing "New Project" button is made under the last project alone, not hidden under the others.
    std::function<int(QQuickItem*)> bottomButtons = [&](QQuickItem* item) {
        // Visibility is left out on purpose here: a button made but hidden under each card would
        // give 6, while making it under the last project alone gives 1. The lookup that follows
        // then checks that this one button is shown.
        int found = item->objectName() == u"newProjectBottom" ? 1 : 0;
        for (QQuickItem* child : item->childItems())
            found += bottomButtons(child);
        return found;
    };
    EXPECT_EQ(bottomButtons(list), 1);
    QQuickItem* bottom = find(list, QStringLiteral("newProjectBottom"));
    ASSERT_NE(bottom, nullptr) << "shown";
    EXPECT_GT(bottom->width(), 0);

    // Looks the text up afresh on each call, since the row may have been made again in between. If
    // no summary is shown the result is an empty string, which matches none of the expected texts.
    auto summaryOfFirstCard = [&] {
        QQuickItem* text = find(root, QStringLiteral("taskSummary"));
        return text ? text->property("text").toString() : QString();
    };
    // Harbour Site's figures from SetUp: a total of 8, of which min(8, 3) = 3 are done.
    EXPECT_EQ(summaryOfFirstCard(), QString::fromUtf8("8 tasks \u00B7 3 done"));
    // Replaces the default of SetUp, because the latest matching ON_CALL is used. Each project now
    // gets an empty progress, which the card words as having no tasks.
    ON_CALL(*tasks, taskProgress(_, _)).WillByDefault([](const QList<QUuid>& projectIds, const QString&) {
        QHash<QUuid, YTaskProgress> none;
        for (const QUuid& id : projectIds)
            none.insert(id, YTaskProgress{});
        return none;
    });
    // The card is compared straight after this call with no event turn between, so the new figures
    // have to reach the row by bindings and not by a later reload of the list.
    model->loadStats();
    EXPECT_EQ(summaryOfFirstCard(), QStringLiteral("No tasks yet"));
    root->setParentItem(nullptr);
    loader.expectClean();
}

// Opening a long list makes the cards on screen and none below it. Once the person reaches for the list, by the
// wheel or by taking the keyboard into it, the cards just below the screen are made ahead, so that scrolling and
// Tab find them there as in any list.
TEST_F(ProjectsViews, ALongListMakesTheCardsBelowTheScreenOnceThePersonReachesForTheList)
{
    // Forty cards are far more than 820 pixels can hold, so there are rows left that the list
    // could make ahead.
    QList<YProject> many;
    for (int i = 0; i < 40; ++i)
        many.append(P(QStringLiteral("Project %1").arg(i)).local());
    ON_CALL(*projects, listProjects()).WillByDefault(Return(many));
    for (const bool byKeyboard : {false, true}) {
        SCOPED_TRACE(byKeyboard ? "keyboard" : "wheel");
        // A new model and a new screen for each way of reaching the list. The second pass must
        // start from a list nobody has touched, since reaching for it is what allows the extra
        // cards.
        makeModel();
        QmlLoader loader;
        QQuickWindow window;
        QQuickItem* root = showScreen(loader, window);
        ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
        QQuickItem* list = shownItem(root, QStringLiteral("listScroll"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->property("count").toInt(), 40);
        // The rows are children of the list's content item, which is the item that moves when the
        // list scrolls. Their y is therefore in content coordinates.
        auto* content = list->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr);
        // Counts shown rows on one side of the lower edge of the view. The edge is contentY plus
        // the height: with contentY 0 and a height of 600, a row at y 590 still peeks in and
        // counts as on screen, while a row at y 600 counts as below. It is worked out on each
        // call, so scrolling moves it.
        auto cards = [&](bool below) {
            const double bottom = list->property("contentY").toDouble() + list->height();
            int count = 0;
            for (QQuickItem* row : content->childItems()) {
                if (row->isVisible() && (row->y() >= bottom) == below)
                    ++count;
            }
            return count;
        };
        EXPECT_GT(cards(false), 3) << "the cards on screen are made";
        // Checked before any input is sent. This is the half of the rule that keeps opening a long
        // list cheap.
        EXPECT_EQ(cards(true), 0) << "no card below the screen is made while the list opens";

        if (byKeyboard) {
            QQuickItem* card = nullptr;
            // Finds the first shown item that takes part in Tab navigation. `card` is set once and
            // then left alone, although the walk goes on to the end.
            std::function<void(QQuickItem*)> focusable = [&](QQuickItem* item) {
                if (!card && item->activeFocusOnTab() && item->isVisible())
                    card = item;
                for (QQuickItem* child : item->childItems())
                    focusable(child);
            };
            focusable(content);
            ASSERT_NE(card, nullptr);
            // Focus is given with the reason that the Tab key would carry, so the list sees the
            // keyboard entering it as it would from a person.
            card->forceActiveFocus(Qt::TabFocusReason);
            ASSERT_TRUE(card->hasActiveFocus());
        } else {
            const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
            // A single notch downwards: -120 is one step in Qt's angle units, and there is no
            // pixel delta. The event is aimed at the middle of the list, because the window
            // delivers a wheel event to what lies under that point.
            QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&window, &wheel);
        }
        // The cards are made on later event turns, so the count is polled for up to two seconds
        // instead of being read once.
        QTRY_VERIFY_WITH_TIMEOUT(cards(true) > 0, 2000);
        root->setParentItem(nullptr);
        loader.expectClean();
    }
}

// The screen makes its states (the list's loading, error and empty states, the pane's when no project is open,
// a section's placeholder and blocked state) only while they show.
TEST_F(ProjectsViews, TheScreenMakesItsStatesOnlyWhileTheyShow)
{
    // Object names of the states to look for. A state that is missing from this table would not be
    // noticed when it is made needlessly.
    const char* states[] = {"listStates", "listError", "listEmpty", "errorState", "emptyState", "sectionPlaceholder",
                            "tasksNoAccess"};
    // Pairs a model with the full set of state names that its screen may contain. Names outside
    // `shown` must be absent and not merely hidden.
    struct Case {
        const char* name;
        ProjectsListModel* model;
        QStringList shown;
    };
    model->setSelectedProjectId(site.id);
    // The first case gives the screen no section sources, so the open project has no view for its
    // tab and the placeholder stands in. The other two differ in the list and in the pane at once:
    // `listStates` appears in both, next to the state of its kind.
    const Case cases[] = {
        {"a project open on a section without a view", model.get(), {"sectionPlaceholder"}},
        {"no projects", emptyModel.get(), {"listStates", "listEmpty", "emptyState"}},
        {"projects that cannot be read", failingModel.get(), {"listStates", "listError", "errorState"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QmlLoader loader;
        loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(c.model)}});
        auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.Projects\nWindow {\n width: 1280; height: 820; visible: true\n"
            " property ProjectsListModel fixture\n"
            " ProjectsModuleScreen { anchors.fill: parent; model: fixture }\n}\n"));
        ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
        QTest::qWait(20); // the screen loads its model once it is shown
        window->grabWindow();
        QStringList made;
        // Walks hidden items too, which is the point of the test. A state that exists without
        // showing is caught twice: by the visibility check here and as an extra name in the
        // comparison below.
        std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
            for (const char* state : states) {
                if (item->objectName() == QLatin1String(state)) {
                    made.append(item->objectName());
                    EXPECT_TRUE(item->isVisible()) << state;
                }
            }
            for (QQuickItem* child : item->childItems())
                look(child);
        };
        look(window->contentItem());
        // Both lists are sorted, so the order in the item tree does not matter. Repeats stay in,
        // so a state made twice fails as well.
        made.sort();
        QStringList shown = c.shown;
        shown.sort();
        EXPECT_EQ(made, shown);
        loader.expectClean();
    }
}

// Until its list is read, the pane beside it shows no state: not the one of an account without projects,
// which shows once the read ends with none.
TEST_F(ProjectsViews, ThePaneShowsNoStateUntilTheListIsRead)
{
    // The checks before the first wait depend on no event having been processed since the load. A
    // wait or a grab put above them could let the read finish and would change what is tested.
    QmlLoader loader;
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(emptyModel.get())}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Projects\nWindow {\n width: 1280; height: 820; visible: true\n"
        " property ProjectsListModel fixture\n"
        " ProjectsModuleScreen { anchors.fill: parent; model: fixture }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    // Made, and its read not started yet: it starts once the screen is up.
    EXPECT_EQ(findVisual(window->contentItem(), QStringLiteral("emptyState")), nullptr);
    EXPECT_EQ(findVisual(window->contentItem(), QStringLiteral("errorState")), nullptr);

    QTest::qWait(20);
    settleWindow(*window);
    // The same name that was absent above is now found: the read has ended with no projects, which
    // is when this state applies.
    QQuickItem* state = findVisual(window->contentItem(), QStringLiteral("emptyState"));
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isVisible());
    loader.expectClean();
}

// Another screen asks for a project and its tab one after the other: the tab's view is made once, for that
// project, whichever of the two comes first.
TEST_F(ProjectsViews, AProjectAndTabAskedForTogetherMakeTheTabsViewOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = ids::lower(launch.id);
    for (const bool tabFirst : {true, false}) {
        SCOPED_TRACE(tabFirst ? "the tab first" : "the project first");
        // The model is kept across both passes, and the first one leaves Spring Launch selected.
        // Starting again from Harbour Site makes the second pass a real change of project.
        model->setSelectedProjectId(site.id);
        QmlLoader loader;
        QQuickWindow* window = showScreenWithRecordingSections(loader, folder);
        ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
        QObject* screen = window->findChild<QObject*>(QStringLiteral("screen"));
        ASSERT_NE(screen, nullptr);
        // The starting point: Tasks of Harbour Site, made once on opening. The record is then
        // emptied so that the comparison below sees just what the two requests caused.
        EXPECT_EQ(window->property("made").toStringList(), QStringList{QStringLiteral("tasks:") + ids::lower(site.id)});
        window->setProperty("made", QStringList());

        // The two properties are set back to back with no event turn between, as another screen
        // would do it. A view made for the half-finished state would leave a trace: `finance:`
        // with Harbour Site's id if the tab came first, or `tasks:` with Spring Launch's id if the
        // project did.
        if (tabFirst) {
            screen->setProperty("navigationTargetTab", QStringLiteral("finance"));
            screen->setProperty("navigationTargetId", target);
        } else {
            screen->setProperty("navigationTargetId", target);
            screen->setProperty("navigationTargetTab", QStringLiteral("finance"));
        }
        settleWindow(*window);
        EXPECT_EQ(model->selectedProjectIdText().toLower(), target);
        EXPECT_EQ(screen->property("selectedDetailTab").toString(), QStringLiteral("finance"));
        // The whole record is compared and not just its last entry, so a view made and thrown away
        // on the way fails the test.
        EXPECT_EQ(window->property("made").toStringList(), QStringList{QStringLiteral("finance:") + target})
            << "the target's Finance view alone";
        loader.expectClean();
    }
}

// A person opens one project, then another from the list: the view shows the second project alone (its header,
// its section made once for it, no pane left open of the first), and the header and tab strip stay in place.
// A project without the section on screen shows its first section, made once.
TEST_F(ProjectsViews, AnotherProjectChosenInTheListShowsThatProjectAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    model->setSelectedProjectId(site.id);
    QmlLoader loader;
    // The added text shows the project's name inside the section. It proves that the section on
    // screen holds the chosen project, which the record of made views alone would not show.
    QQuickWindow* window = showScreenWithRecordingSections(
        loader, folder, " Text { text: \"Rows of \" + (parent.project ? parent.project.name : \"\") }\n");
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    QQuickItem* content = window->contentItem();
    QQuickItem* list = findVisual(content, QStringLiteral("listPane"));
    QQuickItem* detail = findVisual(content, QStringLiteral("projectDetail"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(window->property("made").toStringList(), QStringList{QStringLiteral("tasks:") + ids::lower(site.id)});
    EXPECT_FALSE(findVisibleText(detail, QStringLiteral("Rows of Harbour Site")).isEmpty());
    QQuickItem* tasksTab = findVisual(detail, QStringLiteral("tab-tasks"));
    ASSERT_NE(tasksTab, nullptr);
    // The share pane is opened for the first project so that there is something to close when the
    // second one is chosen.
    QMetaObject::invokeMethod(detail, "toggleSharePane");
    settleWindow(*window);
    ASSERT_NE(findVisual(detail, QStringLiteral("sharePane")), nullptr);

    // Clicks a project's name as it stands in the list pane. The search is limited to that pane,
    // because the header of the open project shows a name too. The ASSERT leaves this lambda
    // alone, so after a card that is not found the test goes on to the checks below.
    auto choose = [&](const QString& name) {
        const QList<QQuickItem*> cards = findVisibleText(list, name);
        ASSERT_FALSE(cards.isEmpty()) << name.toStdString();
        clickCentre(*window, *cards.first());
    };
    choose(launch.name);
    EXPECT_EQ(model->selectedProjectIdText().toLower(), ids::lower(launch.id));
    // Items are compared by address. An equal pointer means that the view was kept and given
    // another project; a view built anew would be a different item even if it looked the same.
    EXPECT_EQ(findVisual(content, QStringLiteral("projectDetail")), detail) << "the same view, shown for the next project";
    EXPECT_EQ(findVisual(detail, QStringLiteral("tab-tasks")), tasksTab) << "the same tabs: the strip keeps them";
    // One entry per project, in the order they were opened. The section is made again for the new
    // project, unlike the header and the tabs around it.
    EXPECT_EQ(window->property("made").toStringList(),
              (QStringList{QStringLiteral("tasks:") + ids::lower(site.id), QStringLiteral("tasks:") + ids::lower(launch.id)}));
    EXPECT_FALSE(findVisibleText(detail, launch.name).isEmpty()) << "its header";
    EXPECT_FALSE(findVisibleText(detail, QStringLiteral("Rows of Spring Launch")).isEmpty()) << "its section";
    EXPECT_TRUE(findVisibleText(detail, site.name).isEmpty()) << "nothing of the project before";
    EXPECT_EQ(findVisual(detail, QStringLiteral("sharePane")), nullptr) << "the pane of the project before closed";

    // On Finance, then a project whose member may not open Finance: its Tasks, made once.
    QQuickItem* financeTab = findVisual(detail, QStringLiteral("tab-finance"));
    ASSERT_NE(financeTab, nullptr);
    clickCentre(*window, *financeTab);
    // Emptied after the click on the tab, so that the Finance view just made for Spring Launch
    // does not count towards what the next choice causes.
    window->setProperty("made", QStringList());
    choose(member.name);
    QObject* screen = window->findChild<QObject*>(QStringLiteral("screen"));
    ASSERT_NE(screen, nullptr);
    // Client Portal grants tasks, notes and roadmap, so Finance cannot be kept and the first
    // section takes over. The tab strip has no Finance tab any more either, which is checked
    // below.
    EXPECT_EQ(screen->property("selectedDetailTab").toString(), QStringLiteral("tasks"));
    EXPECT_EQ(window->property("made").toStringList(), QStringList{QStringLiteral("tasks:") + ids::lower(member.id)});
    EXPECT_FALSE(findVisibleText(detail, QStringLiteral("Rows of Client Portal")).isEmpty());
    EXPECT_TRUE(findVisibleText(detail, launch.name).isEmpty());
    EXPECT_EQ(findVisual(detail, QStringLiteral("tab-finance")), nullptr);
    loader.expectClean();
}

// Qt's own save dialog with a file name typed over the proposed one: the export writes the file of that name.
TEST_F(ProjectsViews, TheJsonExportWritesTheFileNamedInTheDialog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The store is asked for this project alone and may be asked more than once, since two files
    // are exported. What counts is that a file of the typed name appears, not what the JSON says.
    EXPECT_CALL(*projects, exportProjectJSON(site.id))
        .Times(::testing::AnyNumber())
        .WillRepeatedly(Return(QByteArray(R"({"project":{}})")));
    // The detail view is loaded here without the screen that would read the projects, so the test
    // loads the model itself before it selects one.
    model->load();
    model->setSelectedProjectId(site.id);
    QmlLoader loader;
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
    // In a window from the start, as the application's views are: a dialog finds its window when it is made.
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Projects\nWindow {\n width: 1280; height: 820; visible: true\n"
        " property ProjectsListModel fixture\n"
        " ProjectDetailView { objectName: \"detail\"; anchors.fill: parent; project: fixture.selectedProject; listModel: fixture }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    QCoreApplication::processEvents();
    QObject* exportDialog = nullptr;
    // Dialogs are looked up through the helper and picked by object name, since the view may
    // declare more than one.
    for (QObject* dialog : file_dialogs::declaredIn(window->findChild<QObject*>("detail"))) {
        if (dialog->objectName() == "projectJsonExportDialog")
            exportDialog = dialog;
    }
    ASSERT_NE(exportDialog, nullptr);
    // The dialog starts in the temporary folder, so a bare file name typed into it ends up where
    // the test looks for it.
    exportDialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));

    // The second name has blanks and a percent sign. In a file URL a percent sign introduces an
    // escape, so this name reaches the disk unchanged only if the path is encoded and decoded
    // properly on the way.
    for (const QString& name : {QStringLiteral("harbour-site.json"), QStringLiteral("Harbour Site at 100%.json")}) {
        SCOPED_TRACE(name.toStdString());
        QMetaObject::invokeMethod(exportDialog, "openFor");
        ASSERT_TRUE(QTest::qWaitFor([&] { return file_dialogs::shownList(window) != nullptr; }, 2000));
        ASSERT_TRUE(file_dialogs::typeFileNameAndAccept(window, name));
        // Writing may finish after the dialog has closed, so the file is waited for. If it does
        // not appear, the model's own error message is printed as the reason.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder.filePath(name)); }, 2000))
            << model->errorMessage().value_or(QString()).toStdString();
    }
    loader.expectClean();
}

// Opens the pane through the view's own function and checks that it is both there and filled. An
// empty pane would pass the visibility check, so its title is searched for as well.
TEST_F(ProjectsViews, TheSharePaneOpensWithItsContent)
{
    model->load();
    model->setSelectedProjectId(launch.id);
    QmlLoader loader;
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Projects\nItem {\n width: 1280; height: 820\n"
        " property ProjectsListModel fixture\n"
        " ProjectDetailView { objectName: \"detail\"; anchors.fill: parent; project: fixture.selectedProject; listModel: fixture }\n}\n"));
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    QQuickWindow window;
    window.resize(1280, 820);
    root->setParentItem(window.contentItem());
    window.show();
    auto* detail = root->findChild<QQuickItem*>("detail");
    ASSERT_NE(detail, nullptr);
    QMetaObject::invokeMethod(detail, "toggleSharePane");
    window.grabWindow();

    // Searches by what is displayed and not by object name. Reading `text` from an item without
    // that property gives an invalid variant, which turns into an empty string, so no type check
    // is needed.
    std::function<bool(QQuickItem*)> showsTitle = [&](QQuickItem* item) {
        if (item->isVisible() && item->property("text").toString() == "Share Project")
            return true;
        for (QQuickItem* child : item->childItems()) {
            if (showsTitle(child))
                return true;
        }
        return false;
    };
    auto* pane = detail->findChild<QQuickItem*>("sharePane");
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(showsTitle(pane));
    root->setParentItem(nullptr);
    loader.expectClean();
}

// The share pane takes the place of the section's detail panel: opening it asks the section to close that
// panel, closing it asks nothing.
TEST_F(ProjectsViews, OpeningTheSharePaneAsksTheSectionToCloseItsDetail)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile section(folder.filePath("StubSection.qml"));
    ASSERT_TRUE(section.open(QIODevice::WriteOnly));
    // A section reduced to what this test needs: the properties handed to a section, and a
    // dismissDetail() that counts its calls. A count tells one request from two, which a flag
    // could not.
    section.write("import QtQuick\nItem {\n property var store\n property string projectId\n property var project\n"
                  " property real contentPadding\n property string taskNavigationTargetId\n property int dismissed: 0\n"
                  " function dismissDetail() { dismissed += 1 }\n}\n");
    section.close();
    model->load();
    model->setSelectedProjectId(launch.id);
    QmlLoader loader;
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())},
                                 {"stub", QUrl::fromLocalFile(section.fileName())}});
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Projects\nItem {\n width: 1280; height: 820\n"
        " property ProjectsListModel fixture\n property url stub\n"
        " ProjectDetailView { objectName: \"detail\"; anchors.fill: parent; project: fixture.selectedProject;"
        " listModel: fixture; sectionSources: ({ tasks: stub }) }\n}\n"));
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    auto* detail = root->findChild<QQuickItem*>("detail");
    ASSERT_NE(detail, nullptr);
    QObject* stub = nullptr;
    // The section is created by a loader and may arrive later, so its item is polled for. The
    // lambda stores it in `stub`, which stays null while there is no section view or its item is
    // not ready.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto* view = root->findChild<QObject*>("sectionView");
        stub = view ? view->property("item").value<QObject*>() : nullptr;
        return stub != nullptr;
    }, 2000));

    // Opening raises the count from 0 to 1, and closing must leave it there. A value of 2 after
    // the second call would mean that each toggle asks the section.
    QMetaObject::invokeMethod(detail, "toggleSharePane");
    EXPECT_EQ(stub->property("dismissed").toInt(), 1);
    QMetaObject::invokeMethod(detail, "toggleSharePane");
    EXPECT_EQ(stub->property("dismissed").toInt(), 1);
    loader.expectClean();
}

// A move is asked for from the project's settings sheet, and its outcome shows on the project; the demo
// workspace's store, which cannot move, offers no move and says why.
TEST_F(ProjectsViews, TheMoveIsOfferedWhereItCanRunAndItsOutcomeShowsOnTheProject)
{
    model->load();
    // The move fails by an exception from the store. The model turns it into its move message,
    // which is what the cases below look for on the page.
    EXPECT_CALL(*syncing, transferCloudProjectToLocal(launch.id))
        .WillOnce(::testing::Throw(Error(QStringLiteral("The cloud copy could not be read."))));
    model->transferCloudToLocal(launch);
    // Stops the test if the message was not kept, since each case compares the page with it.
    ASSERT_EQ(model->moveMessage(), QStringLiteral("The cloud copy could not be read."));

    // One view of the same failed move. `moveOffered` depends on the store alone and
    // `outcomeShown` on the project alone; the three cases vary one of them at a time.
    struct Case {
        const char* name;
        bool demoStore;
        YProject shown;
        bool moveOffered;
        bool outcomeShown;
    };
    const Case cases[] = {
        {"the project moved", false, launch, true, true},
        {"another project", false, member, true, false},
        {"the demo workspace", true, launch, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag changes behind the model's back, so the signal is emitted by hand to have those
        // that depend on the store ask again.
        syncing->available = !c.demoStore;
        Q_EMIT model->storeChanged();
        model->setSelectedProjectId(c.shown.id);
        QmlLoader loader;
        loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.Projects\nItem {\n width: 1280; height: 820\n"
            " property ProjectsListModel fixture\n"
            " ProjectDetailView { objectName: \"detail\"; anchors.fill: parent; project: fixture.selectedProject; listModel: fixture }\n}\n"));
        ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
        QQuickWindow window;
        root->setParentItem(window.contentItem());
        PersonWindow person(window, &loader.engine());
        person.show(PersonWindow::compact);
        // The sheet is made when it is first asked for.
        EXPECT_EQ(root->findChild<QObject*>("settingsSheet"), nullptr);
        QMetaObject::invokeMethod(root->findChild<QObject*>("detail"), "openSettings");
        auto* sheet = root->findChild<QObject*>("settingsSheet");
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 2000));
        // A person clicks on what a frame has drawn: the rail's tabs are placed in the frame after the opening.
        settleWindow(window);
        ASSERT_TRUE(person.click(findVisual(qvariant_cast<QQuickItem*>(sheet->property("contentItem")), QStringLiteral("tab_transfer")),
                                 QStringLiteral("click Transfer")));
        ASSERT_EQ(sheet->property("selectedTab").toString(), "transfer");
        auto* content = qvariant_cast<QQuickItem*>(sheet->property("contentItem"));
        ASSERT_NE(content, nullptr);
        auto* outcome = root->findChild<QQuickItem*>("moveMessage");
        ASSERT_NE(outcome, nullptr);
        // The row to move the project and the notice that explains why it cannot move exclude each
        // other, so both are checked against the same flag. shownItem() ignores hidden items, so a
        // row that exists but is hidden counts as not offered.
        EXPECT_EQ(shownItem(content, "moveToLocalRow") != nullptr, c.moveOffered);
        EXPECT_EQ(shownItem(content, "noSyncNotice") != nullptr, !c.moveOffered);
        EXPECT_EQ(outcome->isVisible(), c.outcomeShown);
        // The text is there in each case, also for the other project, where it is hidden. What
        // decides between projects is the visibility checked above.
        EXPECT_EQ(outcome->property("message").toString(), "The cloud copy could not be read.");
        QMetaObject::invokeMethod(sheet, "close");
        root->setParentItem(nullptr);
        loader.expectClean();
    }
    syncing->available = true;
}

// The project sheets hide what lies under them in every preset a person can choose, the glass ones too.
// The footer's add button opens the vault's company sheet; the footer saves what the sheet hands over, for the
// selected project, and the sheet shows how that ended.
TEST_F(ProjectsViews, TheFooterAddsACompanyThroughTheVaultsCompanySheet)
{
    // The folder is declared before the store, so it is removed after the store has been let go.
    // The companies go to a real SQLite file here and not to a mock, which lets the test read back
    // what was saved.
    QTemporaryDir dir;
    auto local = std::make_shared<LocalProjectDataStore>(QStringLiteral("footer"), dir.filePath(QStringLiteral("s.sqlite")));
    model->load();
    model->setSelectedProjectId(site.id);
    QmlLoader loader;
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())},
                                 {"storeHandle", QVariant::fromValue(DataStoreHandle(local))}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Kit\nimport Yorvane.UI\nimport Yorvane.Projects\nWindow {\n"
        " width: 1280; height: 820; visible: true\n property ProjectsListModel fixture\n property dataStoreHandle storeHandle\n"
        " YPageBackground { anchors.fill: parent }\n"
        " ProjectCompaniesFooter { objectName: \"footer\"; y: 500; width: 300; model: fixture; store: storeHandle\n"
        "  companyEditorSource: \"qrc:/qt-project.org/imports/Yorvane/Vault/qml/VaultCompanyEditorSheet.qml\" }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    auto* footer = window->findChild<QQuickItem*>(QStringLiteral("footer"));
    ASSERT_NE(footer, nullptr);
    // Clicks the middle of an item in window coordinates and gives the event loop a moment. Null
    // is reported as a failure instead of being dereferenced.
    const auto clickOn = [&](QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        QTest::qWait(20);
    };
    // Presses the footer's button and returns the sheet the footer holds afterwards, or null if
    // none was made.
    const auto openSheet = [&] {
        clickOn(shownItem(window->contentItem(), QStringLiteral("addCompany")));
        return footer->property("companySheet").value<QObject*>();
    };
    // Fills in the sheet's editor object directly, then saves by clicking the real button. The
    // editor is returned because a refused save leaves its error there.
    const auto save = [&](QObject* sheet, const QString& name) {
        QObject* editor = sheet->property("editor").value<QObject*>();
        editor->setProperty("type", QStringLiteral("client"));
        editor->setProperty("name", name);
        QTest::qWait(20);
        clickOn(shownItem(window->contentItem(), QStringLiteral("vaultCompanySave")));
        return editor;
    };

    // This store has no such project: the sheet stays open with the store's sentence.
    QObject* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->property("opened").toBool());
    QTest::qWait(300); // the sheet's entrance
    const QString renderDir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    if (!renderDir.isEmpty())
        window->grabWindow().save(renderDir + QStringLiteral("/projects-company-sheet.png"));
    QObject* editor = save(sheet, QStringLiteral("Acme"));
    // After a refusal three things must hold together: a reason is shown, the saving state has
    // ended so that the person can try again, and the sheet is still open.
    EXPECT_FALSE(editor->property("errorMessage").toString().isEmpty());
    EXPECT_FALSE(editor->property("isSaving").toBool());
    EXPECT_TRUE(sheet->property("opened").toBool());
    QMetaObject::invokeMethod(sheet, "close");
    QTest::qWait(300);

    // The project is now created in the SQLite store under the same id, so the second save can
    // succeed.
    local->createProject(site.id, site.name, ProjectMode::local);
    sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    editor = sheet->property("editor").value<QObject*>();
    // The name typed before the refusal must not come back. Acme was entered in the sheet that was
    // closed, and a new opening starts from nothing.
    EXPECT_TRUE(editor->property("name").toString().isEmpty()) << "every opening starts empty";
    save(sheet, QStringLiteral("Acme"));
    QTest::qWait(300);
    EXPECT_EQ(footer->property("companySheet").value<QObject*>(), nullptr) << "a saved sheet closes and goes";
    // Two saves were tried and one company is found, so the refused attempt left nothing behind.
    // The lookup is by project, which also shows that the company was linked to the selected one.
    const QList<YCompany> linked = local->listCompanies(std::nullopt, site.id);
    ASSERT_EQ(linked.size(), 1);
    EXPECT_EQ(linked.first().name, QStringLiteral("Acme"));
    EXPECT_EQ(linked.first().type, YCompanyType::client);
    loader.expectClean();
}

// A company added in the project's vault shows in the projects list's footer without leaving the screen: the
// two screens meet only through the store and the shared change notice.
TEST_F(ProjectsViews, ACompanyAddedInTheVaultShowsInTheFooter)
{
    QTemporaryDir dir;
    auto local = std::make_shared<LocalProjectDataStore>(QStringLiteral("footer"), dir.filePath(QStringLiteral("s.sqlite")));
    // The project is created in this store from the start, so the save in the vault is accepted
    // the first time.
    local->createProject(site.id, site.name, ProjectMode::local);
    model->load();
    model->setSelectedProjectId(site.id);
    QmlLoader loader;
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())},
                                 {"storeHandle", QVariant::fromValue(DataStoreHandle(local))},
                                 {"projectId", site.id.toString(QUuid::WithoutBraces)}});
    // The window has an id so that the vault can name its values as `host.projectId` and
    // `host.storeHandle`. Written without it, `projectId: projectId` would refer to the vault's
    // own property and bind it to itself. The footer ends at x 300 and the vault begins at 320, so
    // neither covers the other's buttons.
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Kit\nimport Yorvane.UI\nimport Yorvane.Projects\nimport Yorvane.Vault\nWindow {\n"
        " id: host; width: 1280; height: 820; visible: true\n property ProjectsListModel fixture\n property dataStoreHandle storeHandle\n"
        " property string projectId\n"
        " YPageBackground { anchors.fill: parent }\n"
        " ProjectCompaniesFooter { objectName: \"footer\"; y: 500; width: 300; model: fixture; store: storeHandle\n"
        "  companyEditorSource: \"qrc:/qt-project.org/imports/Yorvane/Vault/qml/VaultCompanyEditorSheet.qml\" }\n"
        " VaultBoardView { objectName: \"vault\"; x: 320; width: 960; height: 820; store: host.storeHandle; projectId: host.projectId }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    auto* footer = window->findChild<QQuickItem*>(QStringLiteral("footer"));
    auto* vault = window->findChild<QQuickItem*>(QStringLiteral("vault"));
    ASSERT_NE(footer, nullptr);
    ASSERT_NE(vault, nullptr);
    // The footer's C++ model is watched directly. It tells when loading has ended and how many
    // companies there are without relying on how a row looks.
    auto* companies = footer->findChild<ProjectCompaniesModel*>();
    ASSERT_NE(companies, nullptr);
    // Waits out the first read, so that the count of 0 below says that there are no companies and
    // not that the answer is still on its way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !companies->isLoading(); }, 3000));
    EXPECT_EQ(companies->count(), 0);

    // A function written in QML returns a QVariant, so that is the type the return argument must
    // have; the sheet is taken out of it afterwards.
    QVariant sheet;
    QMetaObject::invokeMethod(vault, "openCompanyEditor", Q_RETURN_ARG(QVariant, sheet));
    QObject* editor = sheet.value<QObject*>()->property("editor").value<QObject*>();
    ASSERT_NE(editor, nullptr);
    editor->setProperty("type", QStringLiteral("client"));
    editor->setProperty("name", QStringLiteral("Harbour Authority"));
    QTest::qWait(300);
    QQuickItem* saveButton = shownItem(window->contentItem(), QStringLiteral("vaultCompanySave"));
    ASSERT_NE(saveButton, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, {}, saveButton->mapToScene(QPointF(saveButton->width() / 2, saveButton->height() / 2)).toPoint());
    // Nothing here tells the footer to reload. Its count going from 0 to 1 therefore shows that it
    // heard of the save by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return companies->count() == 1; }, 5000));
    EXPECT_EQ(companies->companies().first().name, QStringLiteral("Harbour Authority"));
    loader.expectClean();
}

// Opens four sheets one after another over the projects screen in nine presets, 36 openings in
// all, and checks that the background of each hides the page. The glass presets are the hard
// cases, since their surfaces are the likeliest to let the page show through.
TEST_F(ProjectsViews, TheSheetsHideWhatIsUnderThemInEveryPreset)
{
    model->load();
    model->setSelectedProjectId(site.id);
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::yorvaneLightGlassy, ThemePreset::yorvaneDarkGlassy, ThemePreset::lightCalm,
                               ThemePreset::dark, ThemePreset::midnight, ThemePreset::sepia, ThemePreset::forest,
                               ThemePreset::graphite, ThemePreset::yorvaneFullGlassy}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        YTheme::setCurrentPreset(preset);
        QmlLoader loader;
        loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
        auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Projects\nWindow {\n width: 1280; height: 820; visible: true\n"
            " property ProjectsListModel fixture\n"
            " YPageBackground { anchors.fill: parent }\n"
            " ProjectsModuleScreen { anchors.fill: parent; model: fixture }\n"
            " NewProjectSheet { objectName: \"newProject\" }\n"
            " RenameProjectSheet { objectName: \"rename\" }\n"
            " ProjectConfirmDialog { objectName: \"confirm\"; title: \"Delete Harbour Site?\"; message: \"Tasks go too.\" }\n"
            " ProjectSettingsSheet { objectName: \"settings\"; project: fixture.selectedProject; listModel: fixture }\n}\n"));
        ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
        QTest::qWait(20);
        for (const char* name : {"newProject", "rename", "confirm", "settings"}) {
            SCOPED_TRACE(name);
            auto* sheet = window->findChild<QObject*>(QString::fromLatin1(name));
            ASSERT_NE(sheet, nullptr);
            QMetaObject::invokeMethod(sheet, "open");
            QTest::qWait(300); // the sheet's entrance
            window->grabWindow();
            // The sheet's background item is judged after the entrance has run and a frame was
            // drawn. Earlier, a half-faded sheet would look like one that does not cover.
            EXPECT_TRUE(coversWhatIsUnder(window, sheet->property("background").value<QQuickItem*>()));
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                window->grabWindow().save(dir + QStringLiteral("/sheet-%1-%2.png").arg(QLatin1String(name), wireString(preset)));
            }
            QMetaObject::invokeMethod(sheet, "close");
            // The sheet has to be gone before the next one opens; otherwise the next would be
            // judged over it and not over the page.
            QTest::qWait(300);
        }
        loader.expectClean();
    }
    YTheme::setCurrentPreset(previous);
}

// The owner's settings sheet: what each tab offers by mode, sync and archive state, each button asks its
// creator once, and every opening starts on Overview. Pictures of the five tabs go to YORVANE_UI_RENDER_DIR.
TEST_F(ProjectsViews, TheSettingsSheetOffersByStateAndEachButtonAsksOnce)
{
    model->load();
    // This project is in no list. The sheet takes its project from a property of its own, so a
    // case can use any state without touching the store.
    const YProject archivedCloud = P("Archive Box").archived();
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    const ThemePreset previous = YTheme::currentPreset();
    // What one project in one state must show. The three cases also use three different presets,
    // so the saved pictures cover light, dark and glass at no extra cost.
    struct Case {
        const char* name;
        YProject project;
        bool canSync;
        ThemePreset preset;
        // The number of pills shown in the sheet's header. The archived cloud project has 3, the
        // two active ones 2 each.
        int pills;
        const char* archiveValue;
        const char* shownMove; // the row the transfer tab shows, or null for the notice alone
        const char* archiveTitle;
    };
    const Case cases[] = {
        {"local", site, true, ThemePreset::yorvaneLightGlassy, 2, "Active", "moveToCloudRow", "Archive project"},
        {"cloud-archived", archivedCloud, true, ThemePreset::yorvaneDarkGlassy, 3, "Archived", "moveToLocalRow",
         "Unarchive project"},
        {"no-sync", launch, false, ThemePreset::lightCalm, 2, "Active", nullptr, "Archive project"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YTheme::setCurrentPreset(c.preset);
        QmlLoader loader;
        // `shown` and `canSync` come from the case and not from the model, which allows
        // combinations that the model's selection would not give.
        loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())},
                                     {"shown", QVariant::fromValue(c.project)},
                                     {"canSync", c.canSync}});
        auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Projects\nWindow {\n width: 1280; height: 820; visible: true\n"
            " property ProjectsListModel fixture\n property var shown\n property bool canSync\n property var asked: []\n"
            " YPageBackground { anchors.fill: parent }\n"
            " ProjectSettingsSheet { objectName: \"sheet\"; project: shown; listModel: fixture; canSyncProject: canSync\n"
            "  onRenameRequested: asked.push(\"rename\"); onExportRequested: asked.push(\"export\")\n"
            "  onArchiveToggleRequested: asked.push(\"archive\"); onDeleteRequested: asked.push(\"delete\")\n"
            "  onMoveToCloudRequested: asked.push(\"cloud\"); onMoveToLocalRequested: asked.push(\"local\") }\n}\n"));
        ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
        auto* sheet = window->findChild<QObject*>("sheet");
        ASSERT_NE(sheet, nullptr);
        PersonWindow person(*window, &loader.engine());
        person.show(PersonWindow::compact);
        // Clicks a tab by its object name and checks that it became the selected one. The search
        // starts at the sheet's content item, because the content of a popup hangs in the window's
        // item tree.
        const auto pickTab = [&](const char* tab) {
                ASSERT_TRUE(person.click(findVisual(qvariant_cast<QQuickItem*>(sheet->property("contentItem")),
                                                QStringLiteral("tab_") + QString::fromLatin1(tab)),
                                     QStringLiteral("click the tab ") + QString::fromLatin1(tab)));
            ASSERT_EQ(sheet->property("selectedTab").toString(), QString::fromLatin1(tab));
        };
        // A tab left chosen when the sheet closed is not the one it opens on.
        QMetaObject::invokeMethod(sheet, "open");
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 2000));
        // A person clicks on what a frame has drawn: the rail's tabs are placed in the frame after the opening.
        settleWindow(*window);
        pickTab("danger");
        QMetaObject::invokeMethod(sheet, "close");
        // Waits for `visible` and not for `opened`: while the exit runs the popup is no longer
        // open but still visible, and it should be gone before it is opened again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }, 2000));
        QMetaObject::invokeMethod(sheet, "open");
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 2000));
        settleWindow(*window);
        EXPECT_EQ(sheet->property("selectedTab").toString(), "overview");
        auto* content = qvariant_cast<QQuickItem*>(sheet->property("contentItem"));
        ASSERT_NE(content, nullptr);
        // Looks among the shown items of the sheet. Rows of tabs that are not selected therefore
        // count as absent.
        const auto visible = [&](const char* name) { return shownItem(content, QString::fromLatin1(name)); };
        // Presses the button inside a row and not the row itself. The row has to be shown, so the
        // caller picks its tab first.
        const auto press = [&](const char* row) {
            QQuickItem* found = visible(row);
            ASSERT_NE(found, nullptr) << row;
            auto* button = found->findChild<QQuickItem*>("rowButton");
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(person.click(button, QStringLiteral("press ") + QString::fromLatin1(row)));
        };
        int pills = 0;
        ASSERT_NE(visible("headerPills"), nullptr);
        ASSERT_NE(visible("archiveMetric"), nullptr);
        // Counts just the visible children, since a pill that does not apply may exist in hidden
        // form.
        for (QQuickItem* pill : visible("headerPills")->childItems())
            pills += pill->isVisible() ? 1 : 0;
        EXPECT_EQ(pills, c.pills);
        EXPECT_EQ(visible("archiveMetric")->property("value").toString(), c.archiveValue);

        // Gathers the requests in the order the buttons are pressed. For the local project the
        // result is cloud, rename, export, archive, delete; without sync the first entry is left
        // out.
        QStringList expected;
        // All five tabs are visited even when no pictures are saved, so that each is laid out at
        // least once and its warnings, if any, reach the loader.
        for (const char* tab : {"overview", "transfer", "appearance", "data", "danger"}) {
            pickTab(tab);
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                window->grabWindow().save(dir + QStringLiteral("/settings-sheet-%1-%2.png").arg(c.name, tab));
            }
        }
        pickTab("transfer");
        EXPECT_EQ(visible("noSyncNotice") != nullptr, c.shownMove == nullptr);
        // The null check comes first, because the case without sync has no row name. The name is
        // wrapped in a QByteArray so that the characters are compared; two plain char pointers
        // would be compared by address.
        EXPECT_EQ(visible("moveToCloudRow") != nullptr, c.shownMove && QByteArray(c.shownMove) == "moveToCloudRow");
        EXPECT_EQ(visible("moveToLocalRow") != nullptr, c.shownMove && QByteArray(c.shownMove) == "moveToLocalRow");
        if (c.shownMove) {
            press(c.shownMove);
            expected << (QByteArray(c.shownMove) == "moveToCloudRow" ? "cloud" : "local");
        }
        pickTab("appearance");
        press("renameRow");
        ASSERT_NE(visible("iconRow"), nullptr);
        pickTab("data");
        press("exportRow");
        pickTab("danger");
        ASSERT_NE(visible("archiveRow"), nullptr);
        EXPECT_EQ(visible("archiveRow")->property("title").toString(), c.archiveTitle);
        press("archiveRow");
        press("deleteRow");
        expected << "rename" << "export" << "archive" << "delete";
        // Comparing the whole list checks three things at once: each button asked, none asked
        // twice, and none raised the request of another.
        EXPECT_EQ(window->property("asked").toStringList(), expected);
        loader.expectClean();
    }
    YTheme::setCurrentPreset(previous);
}

// The settings sheet in German for a project with a long name: its action rows wrap their explanations by the
// width the sheet gives, the Rename and Delete rows answer, and no layout loops on the way.
TEST_F(ProjectsViews, TheSettingsSheetInGermanWithALongNameLaysOutOnce)
{
    model->load();
    YProject project = site;
    // A long name in a language of long words leaves the least room beside the buttons. The copy
    // keeps Harbour Site's id; just the name that the sheet shows is different.
    project.name = QStringLiteral("Umbau und Erweiterung des Gemeindezentrums am Marktplatz mit Bürgerbeteiligung");
    QmlLoader loader;
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}, {"shown", QVariant::fromValue(project)}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Projects\nWindow {\n width: 1280; height: 820; visible: true\n"
        " property ProjectsListModel fixture\n property var shown\n property var asked: []\n"
        " YPageBackground { anchors.fill: parent }\n"
        " ProjectSettingsSheet { objectName: \"sheet\"; project: shown; listModel: fixture; canSyncProject: true\n"
        "  onRenameRequested: asked.push(\"rename\"); onDeleteRequested: asked.push(\"delete\") }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    // The singleton is taken from this loader's own engine, as that is the one the window's texts
    // are bound to. The language changes after loading, so the texts also have to follow the
    // change while they exist.
    auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    localization->setLanguageCode(QStringLiteral("de"));
    auto* sheet = window->findChild<QObject*>("sheet");
    ASSERT_NE(sheet, nullptr);
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    QMetaObject::invokeMethod(sheet, "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 2000));
    // A person clicks on what a frame has drawn: the rail's tabs are placed in the frame after the opening.
    settleWindow(*window);
    auto* content = qvariant_cast<QQuickItem*>(sheet->property("contentItem"));
    ASSERT_NE(content, nullptr);
    // Each tab goes with the row whose button is measured and then pressed.
    for (const auto& [tab, row] : {std::pair{"appearance", "renameRow"}, std::pair{"danger", "deleteRow"}}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(person.click(findVisual(qvariant_cast<QQuickItem*>(sheet->property("contentItem")),
                                                QStringLiteral("tab_") + QString::fromLatin1(tab)),
                                 QStringLiteral("click the tab ") + QString::fromLatin1(tab)));
        ASSERT_EQ(sheet->property("selectedTab").toString(), QString::fromLatin1(tab));
        QQuickItem* found = shownItem(content, QString::fromLatin1(row));
        ASSERT_NE(found, nullptr);
        auto* button = found->findChild<QQuickItem*>("rowButton");
        ASSERT_NE(button, nullptr);
        // The right edge of the button, expressed in the row's coordinates, may not pass the row's
        // width. In a row 600 wide, a button at x 500 with a width of 80 ends at 580 and passes.
        EXPECT_LE(button->mapToItem(found, QPointF(button->width(), 0)).x(), found->width()) << "the button stands in its row";
        // Looks at the texts beside the button, which sit one level down in the row's other
        // children. Hidden children take no room and are skipped.
        for (QQuickItem* text : found->childItems()) {
            if (text == button || !text->isVisible())
                continue;
            for (QQuickItem* line : text->childItems()) {
                // The class name of a type written in QML carries a generated suffix, so it is
                // matched by its beginning.
                if (QByteArrayView(line->metaObject()->className()).startsWith("YText")) {
                    // The text may end at the button's left edge at the latest. An explanation
                    // that failed to wrap would run on under the button and break this.
                    EXPECT_LE(line->mapToItem(found, QPointF(line->width(), 0)).x(), button->mapToItem(found, QPointF(0, 0)).x())
                        << line->property("text").toString().toStdString() << " stands clear of the button";
                }
            }
        }
        EXPECT_TRUE(person.click(button, QStringLiteral("press ") + QString::fromLatin1(row)));
    }
    // Both presses arrived, once each and in this order. A button that was covered by text or
    // pushed out of place would leave its entry out.
    EXPECT_EQ(window->property("asked").toStringList(), (QStringList{"rename", "delete"}));
    if (const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !dir.isEmpty())
        window->grabWindow().save(dir + QStringLiteral("/settings-sheet-de-long-name.png"));
    localization->setLanguageCode(QStringLiteral("en"));
    loader.expectClean();
}

// A card's menu and its delete confirmation are made when first opened, and then open as before.
TEST_F(ProjectsViews, ACardMakesItsMenuAndConfirmationWhenFirstOpened)
{
    model->load();
    model->setSelectedProjectId(site.id);
    QmlLoader loader;
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
    // The card is 300 wide in a window of 400x300, which leaves a strip at the right where the
    // pointer can rest without being over the card.
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Projects\nWindow {\n width: 400; height: 300; visible: true\n"
        " property ProjectsListModel fixture\n"
        " ProjectCard { objectName: \"card\"; width: 300; project: fixture.selectedProject; model: fixture }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    QObject* card = window->findChild<QObject*>("card");
    ASSERT_NE(card, nullptr);
    // Finds objects under the card by class name. The popup classes of Qt Quick Controls are
    // private to Qt, so the test asks the meta-object system instead of casting.
    const auto popups = [&](const char* type) {
        QList<QObject*> found;
        for (QObject* object : card->findChildren<QObject*>()) {
            if (object->inherits(type))
                found.append(object);
        }
        return found;
    };
    // Nothing derived from a popup exists yet, neither the menu nor the confirmation. This is the
    // state that a long list of cards pays for.
    EXPECT_TRUE(popups("QQuickPopup").isEmpty());

    window->grabWindow();
    // The menu button is made when the pointer first comes over the card, and kept.
    EXPECT_EQ(window->findChild<QQuickItem*>("cardMenu"), nullptr);
    auto* cardItem = qobject_cast<QQuickItem*>(card);
    const QPoint overCard = cardItem->mapToScene(QPointF(cardItem->width() / 2, cardItem->height() / 2)).toPoint();
    QTest::mouseMove(window, overCard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<QQuickItem*>("cardMenu") != nullptr; }, 2000));
    auto* button = window->findChild<QQuickItem*>("cardMenu");
    EXPECT_TRUE(button->isVisible());
    // The point (390, 290) lies to the right of the card, which ends at x 300.
    QTest::mouseMove(window, QPoint(390, 290));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !button->isVisible(); }, 2000)) << "hidden once the pointer leaves";
    // The same pointer as before means that the button was hidden and not destroyed, so coming
    // back to the card does not build it again.
    EXPECT_EQ(window->findChild<QQuickItem*>("cardMenu"), button) << "kept";
    QTest::mouseClick(window, Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    const QList<QObject*> menus = popups("QQuickMenu");
    ASSERT_EQ(menus.size(), 1);
    // While the menu's entrance is running it is visible but not yet opened; either of the two
    // shows that the click has worked.
    EXPECT_TRUE(menus.first()->property("opened").toBool() || menus.first()->property("visible").toBool());

    QObject* remove = nullptr;
    for (QObject* item : menus.first()->findChildren<QObject*>()) {
        if (item->inherits("QQuickMenuItem") && item->property("text").toString() == QStringLiteral("Delete"))
            remove = item;
    }
    ASSERT_NE(remove, nullptr);
    // The entry's text colour is read through its palette and compared with the theme's danger
    // colour, so the check holds in whatever preset is current.
    auto* palette = remove->property("palette").value<QObject*>();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->property("windowText").value<QColor>(), YTheme::notifier()->danger())
        << "the entry that deletes reads as destructive";
    PersonWindow person(*window, &loader.engine());
    ASSERT_TRUE(person.click(qobject_cast<QQuickItem*>(remove), QStringLiteral("click Delete")));
    // Looked up after Delete was clicked and expected at once: asking for the confirmation is what
    // makes it.
    auto* confirmation = window->findChild<QObject*>("cardDeleteConfirmation");
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->property("visible").toBool());
    QMetaObject::invokeMethod(confirmation, "close");
    QTest::qWait(300);
    loader.expectClean();
}

// While a move of the project runs, its card says so in a frame of its own; the confirmation's highlighted
// button takes Return, and Escape leaves the project where it is.
TEST_F(ProjectsViews, AMoveAskedForByReturnShowsOnTheCardWhileItRuns)
{
    model->load();
    model->setSelectedProjectId(site.id);
    QmlLoader loader;
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Projects\nWindow {\n width: 1280; height: 820; visible: true\n"
        " property ProjectsListModel fixture\n"
        " ProjectCard { objectName: \"card\"; width: 300; project: fixture.selectedProject; model: fixture }\n"
        " ProjectConfirmDialog { objectName: \"confirmMove\"; title: \"Move?\"; message: \"Moves it.\"\n"
        "  confirmLabel: \"Move to Cloud\"; onConfirmed: fixture.transferLocalToCloud(fixture.selectedProjectId) }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    settleWindow(*window);
    auto* summary = window->findChild<QQuickItem*>("taskSummary");
    auto* busy = window->findChild<QQuickItem*>("cardMoving");
    auto* confirm = window->findChild<QObject*>("confirmMove");
    // All three items exist from the start; `cardMoving` is just hidden while no move runs. Its
    // visibility can therefore be read through the same pointer during the move.
    ASSERT_TRUE(summary && busy && confirm);
    // Remembered so that the end of the test can check that the card went back to its usual
    // summary.
    const QString before = summary->property("text").toString();
    EXPECT_FALSE(busy->isVisible());

    // Escape cancels: nothing moves.
    QMetaObject::invokeMethod(confirm, "open");
    settleWindow(*window);
    QTest::keyClick(window, Qt::Key_Escape);
    settleWindow(*window);
    EXPECT_FALSE(confirm->property("visible").toBool());

    bool seenWhileMoving = false;
    // The store's call is the only moment at which the move is running, so the card is looked at
    // from inside it. Settling the window there lets the card redraw while the model is still
    // waiting for the store. The finding is kept in a flag and checked after the move has ended.
    EXPECT_CALL(*syncing, transferLocalProjectToCloud(site.id)).WillOnce([&](const QUuid&) {
        settleWindow(*window);
        seenWhileMoving = busy->isVisible() && summary->property("text").toString() == QStringLiteral("Moving…");
        return ProjectTransferResult{site, {}, {}, {}};
    });
    QMetaObject::invokeMethod(confirm, "open");
    settleWindow(*window);
    // The key goes to the window and not to a button. The move starts only if the dialog has given
    // its confirm button the focus on opening.
    QTest::keyClick(window, Qt::Key_Return);
    settleWindow(*window);
    EXPECT_TRUE(seenWhileMoving) << "the card showed the move while it ran";
    // The busy frame has to go once the store has answered, and the summary must read as it did
    // before.
    EXPECT_FALSE(busy->isVisible());
    EXPECT_EQ(summary->property("text").toString(), before);
    loader.expectClean();
}

// A change of the tasks inside the project shown reaches its card at once, not only when the person leaves it.
TEST_F(ProjectsViews, TheCardFollowsTheTasksOfTheProjectShown)
{
    QmlLoader loader;
    QTemporaryDir folder;
    model->setSelectedProjectId(site.id);
    // The added lines give the recording section a name to be found by and a tasksChanged()
    // signal, which the screen is expected to listen to.
    QQuickWindow* window = showScreenWithRecordingSections(
        loader, folder, "objectName: \"standIn\"\n signal tasksChanged()\n");
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    QObject* standIn = window->findChild<QObject*>("standIn");
    ASSERT_NE(standIn, nullptr);
    // The summaries of all cards shown, so that the test does not depend on where Harbour Site
    // stands in the list.
    const auto summaries = [&] {
        QStringList texts;
        for (QQuickItem* item : findAllVisible(window->contentItem(), QStringLiteral("taskSummary")))
            texts.append(item->property("text").toString());
        return texts;
    };
    // The expected wording comes from the same function that the app uses, for 3 done out of 9.
    // SetUp answers 8 for this project, so the text cannot be on screen before the change.
    const QString added = ProjectsPresentation::taskSummary(true, 3, 9, QStringLiteral("en"));
    // The list and its figures as the screen first reads them, before anything changes in the project.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !summaries().isEmpty(); }, 2000));
    // Lets the reads that belong to opening the screen finish. From the expectations below on, a
    // late one of them would count as a failure.
    QTest::qWait(50);
    settleWindow(*window);
    ASSERT_FALSE(summaries().contains(added));
    // Forbids reading progress in general; the next expectation then allows a single case.
    // GoogleMock tries the newest expectation first, so a read for Harbour Site alone matches that
    // one, while a read for the whole list ends up here and fails.
    EXPECT_CALL(*tasks, taskProgress(_, _)).Times(0);

    // Once, and with exactly this one project in the list: the change is to be followed without
    // reading the figures of the others again.
    EXPECT_CALL(*tasks, taskProgress(QList<QUuid>{site.id}, _))
        .WillOnce(Return(QHash<QUuid, YTaskProgress>{{site.id, YTaskProgress{3, 9}}}));
    QMetaObject::invokeMethod(standIn, "tasksChanged");
    settleWindow(*window);
    EXPECT_TRUE(summaries().contains(added)) << summaries().join(u" | ").toStdString();
    // Leaving the screen reads the whole list again, as it always did.
    ::testing::Mock::VerifyAndClearExpectations(tasks.get());
    EXPECT_CALL(*tasks, taskProgress(_, _)).Times(::testing::AnyNumber());
    loader.expectClean();
}

// The new-project sheet is made when another screen first asks for it, and opens then.
TEST_F(ProjectsViews, TheNewProjectSheetIsMadeWhenFirstAskedFor)
{
    model->load();
    QmlLoader loader;
    auto* window = loadScreenWindow(loader);
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    // Not made along with the screen. The lookup after the signal property is set finds it, so the
    // request is what creates it.
    EXPECT_EQ(window->findChild<QObject*>("newProjectSheet"), nullptr);
    QObject* screen = window->findChild<QObject*>("screen");
    ASSERT_NE(screen, nullptr);
    // The property works as a counter: a change of its value is the request to open the sheet.
    screen->setProperty("quickProjectComposerSignal", 1);
    QObject* sheet = window->findChild<QObject*>("newProjectSheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->property("visible").toBool());

    // A name typed, then an icon chosen: the focus goes where Return creates, and the preview has the card's
    // rounded corners (a corner pixel of the picture is clear).
    settleWindow(*window);
    // The letters are sent to the window and reach whatever has the focus. Choose an icon
    // afterwards and the name must still be there, so this comes before the picture.
    for (const char letter : {'A', 't', 'l', 'a', 's'})
        QTest::keyClick(window, letter);
    QTemporaryDir folder;
    // The picture is opaque red up to its corners. A clear corner in the preview can then come
    // just from the rounding and not from the file.
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString png = folder.filePath(QStringLiteral("icon.png"));
    ASSERT_TRUE(red.save(png, "PNG"));
    QObject* picker = nullptr;
    for (QObject* dialog : file_dialogs::declaredIn(sheet)) {
        if (dialog->objectName() == QStringLiteral("projectIconPicker"))
            picker = dialog;
    }
    ASSERT_NE(picker, nullptr);
    // The chooser opened from the sheet's button, in the folder that holds the picture, which is double-clicked.
    picker->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    // The chooser is opened by its real button, since the test is also about where the focus goes
    // when it closes again.
    ASSERT_TRUE(person.clickText(QStringLiteral("Choose PNG…")));
    ASSERT_TRUE(person.waitForNamed(QStringLiteral("fileDialogList"))) << "the chooser shows";
    ASSERT_TRUE(person.waitForText(QStringLiteral("icon.png")));
    ASSERT_TRUE(person.doubleClick(person.withText(QStringLiteral("icon.png"), person.named(QStringLiteral("fileDialogList"))),
                                   PersonWindow::quickDoubleClickMs, QStringLiteral("double-click icon.png")));
    // Passing false waits for the item to disappear. The focus is returned when the chooser
    // closes, so reading it earlier would find the chooser's own items.
    ASSERT_TRUE(person.waitForNamed(QStringLiteral("fileDialogList"), false)) << "the chooser closes";
    ASSERT_NE(window->activeFocusItem(), nullptr);
    EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("create"));
    QObject* draft = qvariant_cast<QObject*>(sheet->property("sheet"));
    ASSERT_NE(draft, nullptr);
    const QString preview = draft->property("iconPreview").toString();
    // The preview is a data URL. Everything after the first comma is the Base64 text of a PNG,
    // which is decoded back into an image to look at its pixels.
    const QImage shown = QImage::fromData(QByteArray::fromBase64(preview.section(u',', 1).toLatin1()), "PNG");
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << "rounded corner";
    // The middle is still plain red: the rounding cuts the corners and leaves the picture itself
    // as it was.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
    QMetaObject::invokeMethod(sheet, "close");
    QTest::qWait(300);
    loader.expectClean();
}

// A create the store refuses keeps the sheet open with the name typed, and the sheet says why, in the
// person's language; the list's own line stays clear.
TEST_F(ProjectsViews, ARefusedCreateKeepsTheSheetOpenAndSaysWhyInIt)
{
    model->load();
    // Twice, once for each language. The refusal is the store's English sentence, which the sheet
    // has to translate for the second pass.
    EXPECT_CALL(*projects, createProject(_, QStringLiteral("Klick Test"), ProjectMode::cloud))
        .Times(2)
        .WillRepeatedly(::testing::Throw(Error(QStringLiteral("This is not available in the demo workspace."))));
    QmlLoader loader;
    auto* window = loadScreenWindow(loader);
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    // A guard and not a last line, so that English is restored even when an ASSERT leaves the test
    // early. It is declared after the loader and so runs while the engine that owns the singleton
    // still exists.
    const auto english = qScopeGuard([&] { localization->setLanguageCode(QStringLiteral("en")); });
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    QObject* screen = window->findChild<QObject*>("screen");
    ASSERT_NE(screen, nullptr);
    int asked = 0;
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        localization->setLanguageCode(QString::fromLatin1(language));
        // The number goes up with each request: 1, then 2. Setting the same value again would be
        // no change, and the sheet would not open a second time.
        screen->setProperty("quickProjectComposerSignal", ++asked);
        ASSERT_TRUE(person.waitForNamed("nameField"));
        person.type(QStringLiteral("Klick Test"));
        ASSERT_TRUE(person.clickNamed("create"));
        ASSERT_TRUE(person.waitForNamed("createRefusal"));
        EXPECT_TRUE(person.showsNamed("nameField")) << "the sheet stays open";
        EXPECT_EQ(person.named("nameField")->property("text").toString(), QStringLiteral("Klick Test"));
        // The sentence expected in the current language, found the way the app finds it. The
        // comparison is by contains(), so the sheet may put words of its own around it.
        const QString why = AppLocalization::localized(QStringLiteral("This is not available in the demo workspace."),
                                                       QString::fromLatin1(language));
        EXPECT_TRUE(person.named("createRefusal")->property("text").toString().contains(why));
        // The refusal belongs to the sheet. If the model kept it as well, the list behind the
        // sheet would show the same sentence a second time.
        EXPECT_FALSE(model->errorMessage());
        person.escape();
        // Waits until the sheet has gone, so that the next pass opens it afresh and does not type
        // into the old field.
        EXPECT_TRUE(person.waitForNamed("nameField", false));
    }
}

// The header of two rows is made only while one row does not fit, and the one row only while it shows; a
// header wide enough for its larger pieces makes its one row to measure it. A narrow header decides from the
// two rows' pieces what one row would need: going wider, the one row shows from the first width it fits.
TEST_F(ProjectsViews, TheHeaderMakesOnlyTheArrangementThatFits)
{
    model->load();
    model->setSelectedProjectId(site.id);
    QmlLoader loader;
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Projects\nWindow {\n width: 560; height: 700; visible: true\n"
        " property ProjectsListModel fixture\n"
        " ProjectDetailView { anchors.fill: parent; availableWidth: width; project: fixture.selectedProject; listModel: fixture }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Brings the window to a width and returns the one-row and the two-row header, with null for
    // one that is not made. Each call may destroy what the last one returned, so the pointers are
    // good just until the next call.
    auto arrangement = [&](int width) {
        window->setWidth(width);
        // A resize takes effect when the window system answers, so the content item is watched
        // until it has the new width.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->contentItem()->width() == width; }, 2000));
        window->grabWindow();
        // A loader lets go of what it made on a later turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return std::pair{window->findChild<QQuickItem*>("wideHeader"), window->findChild<QQuickItem*>("stackedHeader")};
    };

    const auto [wideWhenNarrow, stackedWhenNarrow] = arrangement(560);
    EXPECT_EQ(wideWhenNarrow, nullptr) << "no one row made only to be measured";
    ASSERT_NE(stackedWhenNarrow, nullptr);
    EXPECT_TRUE(stackedWhenNarrow->isVisible());

    const auto [wideWhenWide, stackedWhenWide] = arrangement(1280);
    ASSERT_NE(wideWhenWide, nullptr);
    EXPECT_TRUE(wideWhenWide->isVisible());
    EXPECT_EQ(stackedWhenWide, nullptr);

    // Compact widths (below 1180), narrowest first: once the one row shows it fits, and the width before did not.
    int firstOneRow = 0;
    double oneRowWidth = 0;
    // Tries 600, 604, 608 and so on, up to 1176, and stops at the first width that shows one row.
    for (int width = 600; width < 1180 && firstOneRow == 0; width += 4) {
        const auto [wide, stacked] = arrangement(width);
        // Compares two yes-or-no answers: exactly one of the two arrangements may exist at any
        // width tried.
        EXPECT_NE(wide == nullptr, stacked == nullptr) << width;
        if (wide) {
            firstOneRow = width;
            oneRowWidth = wide->implicitWidth();
            EXPECT_TRUE(wide->isVisible());
            // Together these two lines pin the switch to the right step. With a needed width of
            // 742 and 744 available, 742 fits, and it is more than 740, so the step before was too
            // narrow. If the header switched late, the needed width would be smaller than the
            // width less 4.
            EXPECT_LE(oneRowWidth, wide->width()) << "it fits";
            EXPECT_GT(oneRowWidth, wide->width() - 4) << "and did not fit the width before";
        }
    }
    ASSERT_GT(firstOneRow, 0) << "some compact width fits one row";
    // Going back by one step brings the two rows back at once, so the decision depends on the
    // width alone and not on which arrangement was shown last.
    EXPECT_NE(arrangement(firstOneRow - 4).second, nullptr) << "narrower again: two rows";
    EXPECT_EQ(arrangement(firstOneRow - 4).first, nullptr);
    loader.expectClean();
}

// From the project screen: the sheet closes before the rename sheet opens over the page.
TEST_F(ProjectsViews, TheSettingsSheetClosesBeforeItsFlowOpens)
{
    model->load();
    model->setSelectedProjectId(site.id);
    QmlLoader loader;
    loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Projects\nWindow {\n width: 1280; height: 820; visible: true\n"
        " property ProjectsListModel fixture\n"
        " ProjectDetailView { objectName: \"detail\"; anchors.fill: parent; project: fixture.selectedProject; listModel: fixture }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    QMetaObject::invokeMethod(window->findChild<QObject*>("detail"), "openSettings");
    auto* sheet = window->findChild<QObject*>("settingsSheet");
    ASSERT_NE(sheet, nullptr);
    QTest::qWait(300);
    // Emits the sheet's signal directly, as its Rename button would, which keeps this test to what
    // the view does with the request.
    QMetaObject::invokeMethod(sheet, "renameRequested");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("opened").toBool(); }, 2000));
    // Looks for any other open popup by its class, since which dialog follows does not matter
    // here, just that one opens once the sheet is closed.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (QObject* object : window->findChildren<QObject*>())
            if (object->inherits("QQuickPopup") && object != sheet && object->property("opened").toBool())
                return true;
        return false;
    }, 2000));
    loader.expectClean();
}

// Loads each view alone in a plain item with few or no properties set. A binding that relies on
// its usual surroundings shows up here as a warning, while inside the full screen it would go
// unnoticed.
TEST_F(ProjectsViews, EveryViewLoadsOnItsOwnWithoutWarnings)
{
    // The views as QML snippets. They can refer to `fixture` and to nothing else from outside,
    // because that is the one property the root item declares.
    const char* views[] = {
        "ProjectIconTile { project: fixture.selectedProject }",
        "ProjectModeBadge { mode: \"local\" }",
        "ProjectStatusPill { status: \"done\" }",
        "NewProjectButton { compact: true }",
        "ProjectCompanyMiniRow { name: \"Acme\"; type: \"client\" }",
        "ProjectCard { width: 300; project: fixture.selectedProject; model: fixture }",
        "ProjectListPane { width: 300; height: 600; model: fixture }",
        "ProjectCompaniesFooter { width: 300; model: fixture }",
        "ProjectHeaderIdentity { project: fixture.selectedProject; iconOnly: true }",
        "ProjectSegmentedTabs { tabs: [\"tasks\", \"notes\"]; selection: \"notes\" }",
        "ProjectNoAccessibleSectionsPill {}",
        "ProjectSectionNoAccessState { width: 400; height: 300; title: \"Tasks access is off\" }",
        "ProjectShareButton { active: true }",
        "ProjectDetailView { width: 900; height: 600; project: fixture.selectedProject; listModel: fixture }",
        "ProjectConfirmDialog { title: \"Delete\" }",
        "RenameProjectSheet {}",
        "NewProjectSheet {}",
        "ProjectHeaderActions { showsShare: true; showsSettings: true }",
        "ProjectPaneState { width: 600; height: 400; title: \"Create your first project\" }",
        "ProjectsModuleScreen { width: 1000; height: 700; model: fixture }",
        "ProjectTeamInlineNotice { width: 300; message: \"Notice\" }",
        "PermissionToggle { width: 300; label: \"Tasks\"; systemImage: \"checklist\"; checked: true }",
        "ProjectAccessBadges { width: 300 }",
        "ProjectTeamCapacitySummary { width: 300 }",
        "ProjectChoiceMenu { title: \"Role\"; options: [{ value: \"member\", title: \"Member\" }] }",
        "ProjectTeamMemberRow { width: 360 }",
        "ProjectInviteCard { width: 360 }",
        "ProjectTeamPane { width: 400; height: 700; project: fixture.selectedProject }",
    };
    model->load();
    for (const char* view : views) {
        SCOPED_TRACE(view);
        // A new loader for each view, so that warnings are counted against the view that caused
        // them.
        QmlLoader loader;
        loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model.get())}});
        const QByteArray qml = QByteArray("import QtQuick\nimport Yorvane.Projects\nItem {\n property ProjectsListModel fixture\n ")
                               + view + "\n}\n";
        // An EXPECT and not an ASSERT, so that one view that fails to load does not keep the rest
        // from being tried.
        EXPECT_NE(loader.loadInline(qml), nullptr);
        loader.expectClean();
    }
}

// The Share button while its pane is open is a selected plate: its label and symbol stay readable on it in every
// preset.
TEST(ProjectShareButtonLooks, TheActivePlateKeepsItsLabelReadableInEveryPreset)
{
    // This test needs no projects and so stands outside the fixture; it has to remember and
    // restore the preset itself.
    const ThemePreset previous = YTheme::currentPreset();
    // Goes through the whole enum instead of a written list, so a preset added later is checked
    // without a change here.
    for (ThemePreset preset : allCases<ThemePreset>()) {
        SCOPED_TRACE(wireString(preset).toStdString());
        YTheme::setCurrentPreset(preset);
        QmlLoader loader;
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.Projects\nItem {\n width: 200; height: 60\n"
            " ProjectShareButton { objectName: \"share\"; active: true }\n}\n"));
        ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
        // value(0) gives null for an empty result, which the next line reports, where first()
        // would not be allowed on an empty list.
        QQuickItem* plate = findAllVisible(root, QStringLiteral("sharePlate")).value(0);
        ASSERT_NE(plate, nullptr);
        const QColor fill = plate->property("color").value<QColor>();
        // Contrast is measured against this one colour. If the plate were translucent, what lies
        // under it would mix in and the measured ratio would say little about what a person sees.
        EXPECT_EQ(fill.alphaF(), 1.0) << "a solid plate";
        int labels = 0;
        // Walks the button's items with a queue, level by level. The children are added before an
        // item is judged, so labels nested in layout items that are skipped themselves are still
        // reached.
        for (QList<QQuickItem*> pending{findAllVisible(root, QStringLiteral("share")).value(0)}; !pending.isEmpty();) {
            QQuickItem* in = pending.takeFirst();
            pending.append(in->childItems());
            // Types written in QML have generated class names, so texts and symbols are recognised
            // by how the name begins.
            const QByteArrayView type(in->metaObject()->className());
            if (!in->isVisible() || !(type.startsWith("YText") || type.startsWith("YIcon")))
                continue;
            ++labels;
            EXPECT_GE(contrast(in->property("color").value<QColor>(), fill), 4.5) << type.data() << " on the plate";
        }
        // Guards the loop above: if nothing matched by name, no contrast would be measured and the
        // test would pass without having checked anything.
        EXPECT_EQ(labels, 2) << "the symbol and the label";
        loader.expectClean();
    }
    YTheme::setCurrentPreset(previous);
}

} // namespace
} // namespace yorvane::test
