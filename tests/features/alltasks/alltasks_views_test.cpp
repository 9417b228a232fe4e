// The views of All Tasks: every one loads without a QML warning and renders in a light and a dark preset
// (pictures go to YORVANE_UI_RENDER_DIR when it is set), and the rows and filters report what is clicked.

#include "alltasks_fixture.h"

#include "features/alltasks/alltasks_reminder_composer.h"
#include "features/alltasks/alltasks_rows.h"
#include "features/alltasks/alltasks_screen.h"
#include "localization/app_localization.h"
#include "localization/localization_environment.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_project_data_store.h"
#include "store/wire/records_left_out.h"
#include "support/past_limit_replies.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>
#include <functional>
#include <optional>

// Drives the All Tasks views and the whole All Tasks screen in real Qt Quick windows and checks
// what they show, report and write to their store. One group of tests feeds prepared rows from a
// mocked store into single components; the other opens the screen on a SQLite store in a temporary
// directory and uses it as a person would. In both, inline QML gets its C++ objects as initial
// properties, its root is placed in a window, and parts are found by object name. Warnings
// gathered by the loader are checked at the end of a test. The theme preset and the demo's project
// ids outlive a single test, so they are put back after use, and stores that can hold a call let
// the tests look at the states in between.
Q_IMPORT_QML_PLUGIN(Yorvane_AllTasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_TasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_NotesPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_ProjectsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane::test {
namespace {

const QUuid kLaunch = QUuid::fromString(QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001"));
// The ids are fixed rather than random because QML text has to name them: the "filters" scene
// selects this project by writing the same id as a string literal. Change one and the other must
// follow, or that scene has no selected project to draw.
const QUuid kSite = QUuid::fromString(QStringLiteral("bbbbbbbb-0000-4000-8000-000000000002"));

// One picture to load and render. The width and height are used twice, for the root item and for
// the window around it, so the page fills the window exactly. The name ends up in the picture's
// file name and in the failure trace, so two scenes must not share one.
struct Scene {
    const char* name;
    int width;
    int height;
    const char* body; // on a page background; `personal`, `work` and `reminders` are AllTasksRows of the model
    // A negative x means that the pointer is left alone. With (300, 60), as in "rows-personal",
    // the mouse is moved there before the picture is taken, 40 pixels below the top of the column
    // of rows, so that the hover look gets into the picture.
    QPoint pointer = {-1, -1};
};

// An inline component that puts one overview row under another for a given AllTasksRows. It is
// spliced into the root item of the page, which is what lets the scene bodies and the state pill
// test write `Rows { ... }`. It must stay inside the braces of that root, since an inline
// component belongs to the document that declares it.
const char* const kRowList = R"(
    component Rows: Column {
        property AllTasksRows source
        property bool compact: false
        Repeater {
            model: parent.source.rows
            delegate: AllTasksOverviewRow {
                required property allTasksRowEntry modelData
                width: parent.width
                entry: modelData
            }
        }
    })";

// The bodies are plain strings to the C++ compiler, so a misspelt property or type shows up when
// the scene is loaded, as a null root or a warning. The names `personal`, `work`, `workCompact`
// and `reminders` resolve to properties that render() declares on the root; a body that needs
// another object needs another property there as well.
const Scene kScenes[] = {
    {"rows-personal", 1280, 820, R"(
        Rows { x: 20; y: 20; width: 1240; source: personal })", {300, 60}},
    {"rows-work", 1280, 820, R"(
        Column { x: 20; y: 20; width: 1240; spacing: 24
            AllTasksWorkSummary { width: parent.width; options: work.projectOptions; totalCount: work.itemCount
                selectedProjectId: ""; hasSummary: work.hasSummary; openCount: work.summaryOpenCount
                doneCount: work.summaryDoneCount; totalDoneCount: work.summaryTotalCount }
            AllTasksWorkCategoryBar { width: parent.width; labels: work.categoryLabels; selectedLabel: "Design"
                statusFilter: "overdue"; upcomingCount: work.upcomingCount; overdueCount: work.overdueCount
                completedCount: work.completedCount }
            Rows { width: parent.width; source: work }
            Rows { width: 760; source: workCompact }
        })"},
    {"rows-reminders", 1280, 820, R"(
        Rows { x: 20; y: 20; width: 1240; source: reminders })"},
    {"reminders-header", 1280, 820, R"(
        Column { x: 20; y: 20; width: 1240; spacing: 12
            AllTasksRemindersIntro { width: parent.width }
            AllTasksReminderGlance { width: parent.width; glanceModel: AllTasksGlanceModel { rows: reminders } }
            AllTasksReminderComposerCard { width: parent.width
                composer: AllTasksReminderComposer {
                    id: open
                    Component.onCompleted: {
                        open.expand();
                        open.title = "Pay the rent";
                        open.setRepeat("weekly");
                        open.toggleWeekday(0);
                    }
                }
            }
            Rows { width: parent.width; source: reminders }
        })"},
    {"composer-yearly-compact", 760, 820, R"(
        Column { x: 20; y: 20; width: 720; spacing: 12
            AllTasksReminderComposerCard { width: parent.width
                composer: AllTasksReminderComposer {
                    id: yearly
                    Component.onCompleted: {
                        yearly.expand();
                        yearly.setRepeat("yearly");
                        yearly.setInterval(2);
                    }
                }
            }
        })"},
    {"filters", 1280, 820, R"(
        Column { x: 20; y: 20; width: 700; spacing: 16
            AllTasksCategoryFilterStrip { width: parent.width; labels: ["Design", "Errands", "Home", "All"] }
            AllTasksCategoryFilterStrip { width: parent.width; labels: []; isLoading: true }
            AllTasksCategoryFilterStrip { width: parent.width; labels: ["Design", "Home"]; selectedLabel: "Home" }
            AllTasksWorkSummary { width: parent.width; options: work.projectOptions; totalCount: 9
                selectedProjectId: "bbbbbbbb-0000-4000-8000-000000000002" }
        })"},
};

// Fixture for the component tests. Its SetUp fills the mocked project list and the fake store,
// loads the model from a fixed list of overview items and wraps that model in four AllTasksRows,
// one for each tab and width that the scenes draw. The tests here read those rows directly and
// need no database, except the inspector test, which brings a store for the notes.
class AllTasksViews : public AllTasksTest {
protected:
    // Qt settles on a graphics API when the first window starts its scene graph, so the choice is
    // made once before the tests of the suite run. The software renderer draws on the CPU, which
    // lets grabWindow() return pictures on a machine without a usable GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        // The base goes first because `projects` and `store`, which the lines below fill, belong
        // to it and not to this class.
        AllTasksTest::SetUp();
        YProject launch;
        launch.id = kLaunch;
        launch.name = QStringLiteral("Spring launch");
        launch.mode = ProjectMode::cloud;
        YProject site;
        site.id = kSite;
        site.name = QStringLiteral("Website relaunch");
        site.mode = ProjectMode::local;
        // ON_CALL gives the mock an answer without demanding that it is asked, so a test that
        // never lists projects does not fail for it. One project is a cloud project and the other
        // a local one, so rows of both modes are present.
        ON_CALL(*projects, listProjects()).WillByDefault(::testing::Return(QList<YProject>{launch, site}));
        // Kept in a variable because the same category is used twice: in the project's list of
        // categories and, by its id, in the task record below. Calling category() a second time
        // would give no assurance of the same id.
        const YTaskCategory design = category(QStringLiteral("Design"));
        store->categories[TaskListContext::project(kLaunch)] = {design, category(QStringLiteral("Copy"))};
        store->categories[TaskListContext::personal()] = {category(QStringLiteral("Home"))};

        // This overview item and the task record below describe the same task from two sides. The
        // item is what the overview lists; the record, stored under the project's context, carries
        // the category and the checklist. They meet through the uuid of the item's source.
        const I withChecklist = I(QStringLiteral("Draft the press kit")).project(kLaunch).named(QStringLiteral("Spring launch"))
                                    .date(QStringLiteral("2026-03-10")).due(QStringLiteral("2026-03-10T08:30:00Z"))
                                    .status(QStringLiteral("in_progress")).meta(QStringLiteral("priority"), QStringLiteral("high"));
        // The record takes its id from the overview item. With a fresh id the two would not belong
        // together, and the category and checklist below would have no row to go to.
        YTask record = task(withChecklist.sourceUuid(), QStringLiteral("Draft the press kit"));
        record.categoryId = design.id;
        // Eight checklist entries of which the first is done, since `i < 1` holds for 0 alone; the
        // task therefore stands at 1 of 8. The number in the last field runs from 0 to 7. That is
        // enough entries for the inspector test to expect its "more" line beneath the preview.
        for (int i = 0; i < 8; ++i)
            record.checklistItems.append({QUuid::createUuid(), record.id, QStringLiteral("i"), i < 1, i});
        store->tasks[TaskListContext::project(kLaunch)] = {record};

        // The order matters, because other code picks items by position: 5 is the press kit with
        // its checklist, 9 is the rent reminder, and the last one is the task the inspector test
        // opens. Put new items between 9 and the end, or adjust those places. The list mixes done,
        // overdue, undated, repeating and project items, and one title far too long for a narrow
        // row.
        items = {
            I(QStringLiteral("Water the plants")).date(QStringLiteral("2026-03-10")).rule(QStringLiteral("FREQ=DAILY")),
            I(QStringLiteral("Renew the passport before the trip in May, with the photos from the shop downtown"))
                .date(QStringLiteral("2026-03-08")),
            I(QStringLiteral("Call the plumber")).date(QStringLiteral("2026-03-09")).done(),
            I(QStringLiteral("Book the dentist")).date(QStringLiteral("2026-03-12")).meta(QStringLiteral("checklistTotal"), QStringLiteral("4"))
                .meta(QStringLiteral("checklistDone"), QStringLiteral("3")),
            I(QStringLiteral("Sort the photos")),
            withChecklist,
            I(QStringLiteral("Review the landing page")).project(kSite).named(QStringLiteral("Website relaunch"))
                .date(QStringLiteral("2026-03-07")).status(QStringLiteral("todo")),
            I(QStringLiteral("Sign off the budget")).project(kSite).named(QStringLiteral("Website relaunch"))
                .date(QStringLiteral("2026-03-11")).done(),
            I(QStringLiteral("Ship the newsletter")).project(kLaunch).named(QStringLiteral("Spring launch"))
                .date(QStringLiteral("2026-03-14")).status(QStringLiteral("waiting_on_client")),
            I(QStringLiteral("Pay the rent"), YOverviewItemKind::reminder).date(QStringLiteral("2026-03-10"))
                .due(QStringLiteral("2026-03-10T17:00:00Z")),
            I(QStringLiteral("Music streaming"), YOverviewItemKind::subscriptionPayment).date(QStringLiteral("2026-03-05"))
                .meta(QStringLiteral("subscriptionId"), QUuid::createUuid().toString()).meta(QStringLiteral("provider"), QStringLiteral("Stream+")),
            I(QStringLiteral("Domain renewal"), YOverviewItemKind::vaultRenewal).date(QStringLiteral("2026-03-20")),
            I(QStringLiteral("Beta release"), YOverviewItemKind::roadmapTarget).project(kLaunch).named(QStringLiteral("Spring launch"))
                .date(QStringLiteral("2026-03-15")).status(QStringLiteral("in_progress"))
                .meta(QStringLiteral("progressPercent"), QStringLiteral("40")),
            // Its id in braces is no id the task board opens: the task shows in the All Tasks inspector.
            I(QStringLiteral("Brief the speakers")).project(kLaunch).named(QStringLiteral("Spring launch"))
                .date(QStringLiteral("2026-03-10"))
                .source(u'{' + withChecklist.sourceUuid().toString(QUuid::WithoutBraces).toUpper() + u'}'),
        };
        // The model is loaded with the items first and then asked for the details of the tasks
        // among them. Both steps come before the rows are made, so the rows start from a model
        // that already has its data rather than filling up while a test is looking at them.
        AllTasksModel& m = loaded(items);
        m.preloadTaskDetails(items);
        // Makes one view of the shared model. The four results differ in tab and density but point
        // to the same model, so a change to the model reaches them together, while the selected
        // item is set on one view at a time.
        const auto make = [&](const QString& tab, bool compact) {
            auto rows = std::make_unique<AllTasksRows>();
            rows->setModel(&m);
            rows->setTab(tab);
            rows->setCompact(compact);
            return rows;
        };
        personal = make(QStringLiteral("personal"), false);
        work = make(QStringLiteral("work"), false);
        workCompact = make(QStringLiteral("work"), true);
        reminders = make(QStringLiteral("reminders"), false);
        // One row selected, one busy.
        work->setSelectedItemId(items[5].id);
        // Position 9 is the rent reminder, as position 5 above is the press kit. The selection is
        // made on `work` and `reminders` alone; `workCompact` shows the same work items without
        // one, so the pictures have the selected look and the plain look of a work list side by
        // side.
        reminders->setSelectedItemId(items[9].id);
    }

    // Builds one scene from nothing and returns its picture. A scene that does not load records a
    // failure with the loader's warnings and returns a null image, so the caller has to check for
    // null before using it. A new loader and window for each call keep the warnings and the hover
    // state of one scene out of the next.
    QImage render(const Scene& scene)
    {
        QmlLoader loader;
        // The objects are handed over before the QML is created. Bindings such as `source:
        // personal` run during creation and would otherwise meet a null object first, which can
        // give a warning and so fail the check at the end.
        loader.setInitialProperties({{"personal", QVariant::fromValue<QObject*>(personal.get())},
                                     {"work", QVariant::fromValue<QObject*>(work.get())},
                                     {"workCompact", QVariant::fromValue<QObject*>(workCompact.get())},
                                     {"reminders", QVariant::fromValue<QObject*>(reminders.get())}});
        // The document is put together in a fixed order. The four properties are declared on the
        // root because initial properties can be set only on properties the root has. The page
        // background comes before the scene's body because later siblings are drawn over earlier
        // ones; the other way round it would cover the rows.
        const QByteArray qml =
            QByteArray("import QtQuick\nimport Yorvane.UI\nimport Yorvane.AllTasks\nItem {\n width: ")
            + QByteArray::number(scene.width) + "\n height: " + QByteArray::number(scene.height)
            + "\n property AllTasksRows personal\n property AllTasksRows work\n property AllTasksRows workCompact\n"
            + " property AllTasksRows reminders\n" + kRowList + "\n YPageBackground { anchors.fill: parent }\n" + scene.body
            + "\n}\n";
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        EXPECT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
        if (!root)
            return {};
        QQuickWindow window;
        window.resize(scene.width, scene.height);
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        // The pointer first goes to the far corner and then to its target, so the second event is
        // a real change of place that hover handling can see. For a scene of 1280 by 820 that
        // means (1279, 819) and then (300, 60).
        if (scene.pointer.x() >= 0) {
            QTest::mouseMove(&window, QPoint(scene.width - 1, scene.height - 1));
            QTest::mouseMove(&window, scene.pointer);
            QCoreApplication::processEvents();
        }
        QImage image = window.grabWindow();
        // The root is taken out of the window after the picture and before the warnings are
        // judged, so warnings raised by leaving the window count too. setParentItem() sets the
        // visual parent and no ownership: the window neither owns nor deletes the root.
        root->setParentItem(nullptr);
        loader.expectClean();
        return image;
    }

    // Kept as a member because tests go back to it after SetUp: the inspector test takes the
    // source id and the title of its last item to store a matching task.
    QList<YOverviewItem> items;
    // GoogleTest makes a new fixture object for each test, so a selection made on these views in
    // one test cannot show up in another.
    std::unique_ptr<AllTasksRows> personal;
    std::unique_ptr<AllTasksRows> work;
    std::unique_ptr<AllTasksRows> workCompact;
    std::unique_ptr<AllTasksRows> reminders;
};

// The All Tasks screen on a store, on a page background as the module host places it; null when it fails to load
// (the loader's warnings say why).
QQuickItem* loadScreenOn(QmlLoader& loader, const DataStoreHandle& handle)
{
    // The store is set as an initial property of the outer item, and the view reads it through
    // `store: parent.handle`. So the view gets its store while it is being created, as part of the
    // same load, and not as a later change from an empty handle.
    loader.setInitialProperties({{"handle", QVariant::fromValue(handle)}});
    return qobject_cast<QQuickItem*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Kit\nimport Yorvane.AllTasks\n"
        "Item { width: 1280; height: 820; property dataStoreHandle handle\n"
        " YPageBackground { anchors.fill: parent }\n"
        " AllTasksModuleView { objectName: \"screen\"; anchors.fill: parent; store: parent.handle } }\n"));
}

// The All Tasks screen on a store in a window a person uses at the compact size, from its first snapshot on.
struct ShownScreen {
    // The order of these members is part of the design. C++ destroys them from the last to the
    // first, so the window goes before the loader, and with it the engine that the window's
    // content was made by.
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = nullptr;
    AllTasksScreen* screen = nullptr;
    // Optional because a PersonWindow needs the loader's engine and a window that already has its
    // content, neither of which is ready when this struct is constructed. It stays empty until
    // open() has loaded the view, so it must not be used after a failed open().
    std::optional<PersonWindow> person;

    ShownScreen() = default;
    ShownScreen(const ShownScreen&) = delete;
    ShownScreen& operator=(const ShownScreen&) = delete;
    // Takes things apart in the reverse order of open(): first the helper that uses the window and
    // the engine, then the root's place in the window. The members follow by themselves. A null
    // root, left by a failed load, is skipped.
    ~ShownScreen()
    {
        person.reset();
        if (root)
            root->setParentItem(nullptr);
    }

    ::testing::AssertionResult open(const DataStoreHandle& handle)
    {
        // The steps depend on one another: the root has to exist before it can go into the window,
        // the window is shown before the screen is looked up, and the wait comes last. The result
        // is an AssertionResult, so a caller's ASSERT_TRUE stops the test with the reason: the
        // loader's warnings, a missing screen or a missing snapshot. `person` and `screen` are
        // ready to use only after success.
        root = loadScreenOn(loader, handle);
        if (!root)
            return ::testing::AssertionFailure() << loader.warnings().join(u'\n').toStdString();
        root->setParentItem(window.contentItem());
        person.emplace(window, &loader.engine());
        person->show(PersonWindow::compact);
        QObject* view = root->findChild<QObject*>(QStringLiteral("screen"));
        // Two different things share one name here: "screen" is the object name given to the view
        // in the inline QML, and also the property through which that view hands out its
        // AllTasksScreen.
        screen = view ? view->property("screen").value<AllTasksScreen*>() : nullptr;
        if (!screen)
            return ::testing::AssertionFailure() << "the view holds no screen";
        // The first load may end after the window is shown, so the model is polled for up to five
        // seconds while events run. Tests that got past open() can therefore read rows and counts
        // without waiting for a first load of their own.
        if (!QTest::qWaitFor([&] { return screen->model()->hasSnapshot(); }, 5000))
            return ::testing::AssertionFailure() << "no first snapshot";
        return ::testing::AssertionSuccess();
    }
};

// Runs the six scenes in two presets, twelve pictures in all. What is checked is that a scene
// loads, draws something and leaves no warning; the pictures themselves are not compared with
// anything and are there for a person to look at.
TEST_F(AllTasksViews, EveryViewLoadsCleanAndRendersInALightAndADarkPreset)
{
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // The preset is shared by the whole process, so the one in force before is remembered and
        // set again after the scenes. Otherwise tests that run later would be drawn in the last
        // preset of this loop.
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        for (const Scene& scene : kScenes) {
            SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
            const QImage image = render(scene);
            ASSERT_FALSE(image.isNull());
            // Pictures are written only when the variable names a directory, which is created if
            // needed. Scene and preset make up the file name: "rows-work" gives "rows-work-", the
            // preset's wire string and ".png", so the light and the dark picture do not overwrite
            // each other.
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                image.save(dir + '/' + scene.name + '-' + wireString(preset) + ".png");
            }
        }
        YTheme::setCurrentPreset(previous);
    }
}

// The inspector of rows without a task panel, on a store of this computer for the task's notes: nothing
// selected, a generated row on each of its tabs, then a task with its checklist and notes, in a light and a
// dark preset without a warning.
TEST_F(AllTasksViews, TheInspectorShowsEachTabOfARowWithoutATaskPanel)
{
    using namespace Qt::StringLiterals;
    // Declared before the store on purpose: locals are destroyed in reverse order, so this
    // function lets go of the store first and the directory with its database file is deleted
    // afterwards.
    QTemporaryDir dir;
    auto local = std::make_shared<LocalProjectDataStore>(QStringLiteral("alltasks-inspector"),
                                                         dir.filePath(QStringLiteral("store.sqlite")));
    // The task whose notes the panel reads.
    CreateTaskBody body;
    // The source id of that item is written in braces and in capitals, which QUuid::fromString()
    // accepts. It parses to the very uuid of the press kit task, so the stored task, the row and
    // the record with the eight checklist entries share one id.
    body.id = QUuid::fromString(items.back().sourceId);
    body.context = TaskListContext::personal();
    body.title = items.back().title;
    local->createTask(body);
    const QString renders = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        // The screen is declared before the loader, so the loader and the QML objects whose
        // bindings read the screen are gone before the screen itself is destroyed.
        AllTasksScreen screen;
        screen.setModel(model.get());
        QmlLoader loader;
        // The mocked model supplies the rows while the handle supplies a real store. The inspector
        // needs both: the entry it describes comes from the screen and the model, and the notes
        // panel it embeds reads from the store.
        loader.setInitialProperties({{"screenObject", QVariant::fromValue<QObject*>(&screen)},
                                     {"modelObject", QVariant::fromValue<QObject*>(model.get())},
                                     {"handle", QVariant::fromValue(DataStoreHandle(local))}});
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Kit\nimport Yorvane.AllTasks\n"
            "Item { width: 1280; height: 820\n"
            " property AllTasksScreen screenObject\n property AllTasksModel modelObject\n property dataStoreHandle handle\n"
            " YPageBackground { anchors.fill: parent }\n"
            " AllTasksInspector { objectName: \"inspector\"; x: 20; y: 20; width: 420; height: 780\n"
            "  screen: parent.screenObject; model: parent.modelObject; store: parent.handle\n"
            "  notesPanelSource: \"qrc:/qt-project.org/imports/Yorvane/Notes/qml/NotesPanel.qml\" } }\n"));
        ASSERT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        QQuickWindow window;
        root->setParentItem(window.contentItem());
        PersonWindow person(window, &loader.engine());
        person.show(PersonWindow::compact);
        // findChild() also returns items that are hidden, which is what allows the checks below to
        // state that a part exists and is not visible. A search restricted to visible items could
        // not tell a hidden part from a missing one.
        const auto item = [&](const char* name) { return root->findChild<QQuickItem*>(QString::fromLatin1(name)); };
        // Pending events are handled before the grab so that the picture shows the state after the
        // last click. The image is checked for null even when no directory is set, so drawing is
        // tested on each run and only the saving depends on the variable.
        const auto shot = [&](const QString& name) {
            QCoreApplication::processEvents();
            const QImage image = window.grabWindow();
            EXPECT_FALSE(image.isNull());
            if (!renders.isEmpty()) {
                QDir().mkpath(renders);
                image.save(renders + u"/inspector-"_s + name + u'-' + wireString(preset) + u".png"_s);
            }
        };
        // Selects a row the way the screen does it, by id, after finding the id through the title.
        // The tab must be chosen first, because rows() lists the rows of the current tab. A title
        // that is missing selects nothing, and the comparison at the end then reports which entry
        // the inspector shows instead.
        const auto select = [&](const QString& tab, const QString& title) {
            screen.selectTab(tab);
            for (const AllTasksRowEntry& row : screen.rows()->rows()) {
                if (row.title == title)
                    screen.selectItem(row.itemId);
            }
            ASSERT_EQ(screen.inspectorEntry().title, title);
        };

        EXPECT_TRUE(item("inspectorEmptyState")->isVisible());
        shot(u"empty"_s);

        // A roadmap target is a generated row: it comes from another part of the project. So the
        // inspector offers the way to its source and a notice that the row is generated, and shows
        // neither a checklist nor the reminder editor.
        select(u"reminders"_s, u"Beta release"_s);
        EXPECT_FALSE(item("inspectorEmptyState")->isVisible());
        EXPECT_TRUE(item("inspectorOpenSourceButton")->isVisible());
        EXPECT_TRUE(item("generatedNotice")->isVisible());
        EXPECT_FALSE(item("checklistPreview")->isVisible());
        EXPECT_FALSE(item("reminderEditor")->isVisible());
        QObject* inspector = root->findChild<QObject*>(QStringLiteral("inspector"));
        // The signal is given as a string because it is declared in QML. There is no C++ member
        // function to point at, and the string form looks the signal up in the object's
        // meta-object at run time.
        QSignalSpy openSource(inspector, SIGNAL(openSourceRequested()));
        ASSERT_TRUE(person.click(item("inspectorOpenSourceButton"), u"click Open source"_s));
        EXPECT_EQ(openSource.count(), 1);
        // The round goes through all three tabs and ends on "details", and nothing after it picks
        // a tab again. The rows opened later in this pass are selected with that tab left as the
        // last choice, which matters when a check is added further down.
        for (const char* tab : {"activity", "linked", "details"}) {
            ASSERT_TRUE(person.click(root->findChild<QQuickItem*>(u"inspectorTab-"_s + QString::fromLatin1(tab)),
                                     u"click the tab "_s + QString::fromLatin1(tab)));
            EXPECT_EQ(inspector->property("selectedTab").toString(), QString::fromLatin1(tab));
            // Together with the two lines below this makes nine checks in three rounds. A pane has
            // to be visible exactly when its own tab is the chosen one, so both a pane that fails
            // to appear and an old pane that stays on show are caught.
            EXPECT_TRUE(item("inspectorDetails")->isVisible() == (QLatin1String(tab) == QLatin1String("details"))) << tab;
            EXPECT_TRUE(item("inspectorActivity")->isVisible() == (QLatin1String(tab) == QLatin1String("activity"))) << tab;
            EXPECT_TRUE(item("inspectorLinked")->isVisible() == (QLatin1String(tab) == QLatin1String("linked"))) << tab;
            shot(u"roadmap-"_s + QString::fromLatin1(tab));
        }

        select(u"reminders"_s, u"Pay the rent"_s);
        // A reminder written by the person is the opposite of the generated row above: it can be
        // edited here, so the editor shows, and there is no other place to open, so the source
        // button is hidden.
        EXPECT_TRUE(item("reminderEditor")->isVisible());
        EXPECT_FALSE(item("inspectorOpenSourceButton")->isVisible());
        shot(u"reminder"_s);

        select(u"work"_s, u"Brief the speakers"_s);
        EXPECT_TRUE(item("checklistPreview")->isVisible());
        EXPECT_TRUE(item("checklistItems")->isVisible());
        EXPECT_TRUE(item("checklistMore")->isVisible());
        auto* notes = item("inspectorNotesPanel");
        ASSERT_NE(notes, nullptr);
        ASSERT_EQ(screen.inspectorEntry().notes, u"panel"_s);
        // The notes panel is given to the inspector as a URL and arrives through a Loader, which
        // may need a few turns of the event loop. Finding the Loader by name says nothing about
        // its content, so its status is polled until it reports that the panel is ready.
        EXPECT_TRUE(QTest::qWaitFor([&] { return notes->property("status").toInt() == 1; }, 2000)); // Loader.Ready
        EXPECT_FALSE(item("notesNone")->isVisible());
        shot(u"task"_s);

        QSignalSpy closed(inspector, SIGNAL(closeRequested()));
        ASSERT_TRUE(person.click(item("closeInspectorButton"), u"click Close"_s));
        // The inspector merely asks to be closed. Nothing in this inline page answers the signal,
        // so the count of one is the whole effect to check here; the actual closing is tested on
        // the full screen.
        EXPECT_EQ(closed.count(), 1);

        root->setParentItem(nullptr);
        loader.expectClean();
        YTheme::setCurrentPreset(previous);
    }
}

// A known project's button shows the project's own tile, "All projects" the folder; the open and completed
// counts sit at the right end only when the list has them.
TEST_F(AllTasksViews, TheWorkSummaryShowsProjectTilesAndTheCounts)
{
    QmlLoader loader;
    loader.setInitialProperties({{"work", QVariant::fromValue<QObject*>(work.get())}});
    auto* summary = qobject_cast<QQuickItem*>(loader.loadInline(R"(
        import QtQuick
        import Yorvane.AllTasks
        AllTasksWorkSummary {
            property AllTasksRows work
            width: 1000
            projectTileSource: "qrc:/qt-project.org/imports/Yorvane/Projects/qml/ProjectIconTile.qml"
            options: work.projectOptions
            totalCount: work.itemCount
            hasSummary: work.hasSummary
            openCount: work.summaryOpenCount
            doneCount: work.summaryDoneCount
            totalDoneCount: work.summaryTotalCount
        })"));
    ASSERT_NE(summary, nullptr) << loader.warnings().join('\n').toStdString();
    QQuickWindow window;
    window.resize(1000, 60);
    summary->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();
    // Makes sure the data has counts to show in the first place. Without them the counts would be
    // hidden from the start, and the last checks of this test could not tell a working switch from
    // a part that is never shown.
    ASSERT_TRUE(work->hasSummary());
    // The buttons' titles whose tile is loaded, walking the visual tree.
    QStringList tiles;
    // Follows childItems(), the visual tree, because items made by a Repeater or a Loader need not
    // be QObject children of the item they appear in. It is a std::function so that the lambda can
    // call itself.
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == QStringLiteral("projectTile") && item->property("active").toBool()) {
            EXPECT_EQ(item->property("status").toInt(), 1); // Loader.Ready
            // Climbs from a loaded tile to the button that holds it. The button is recognised by
            // having an `entryCount` property at all: isValid() is true for a count of zero as
            // well. If no such parent exists an empty title is noted, so the comparison below
            // fails instead of passing over the tile.
            QQuickItem* button = item;
            while (button && !button->property("entryCount").isValid())
                button = button->parentItem();
            tiles.append(button ? button->property("text").toString() : QString());
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(summary);
    // Only the project buttons: "All projects" keeps its folder.
    EXPECT_EQ(tiles, QStringList{QStringLiteral("Spring launch")});
    auto* counts = summary->findChild<QQuickItem*>(QStringLiteral("workStatusSummary"));
    ASSERT_NE(counts, nullptr);
    EXPECT_TRUE(counts->isVisible());
    EXPECT_EQ(counts->property("openCount").toInt(), work->summaryOpenCount());
    // The flag is switched on the living view, with the counts themselves left as they were. The
    // part has to go by the flag alone and must disappear without being loaded again.
    summary->setProperty("hasSummary", false);
    EXPECT_FALSE(counts->isVisible());
    summary->setParentItem(nullptr);
    loader.expectClean();
}

// A state pill shows its whole word in every work and reminders row of a 1280-wide window: the cell makes
// room for it rather than cutting "In Progress" short, and the pill stays inside its row.
TEST_F(AllTasksViews, StatePillsShowTheirWholeWord)
{
    QmlLoader loader;
    loader.setInitialProperties({{"work", QVariant::fromValue<QObject*>(work.get())},
                                 {"reminders", QVariant::fromValue<QObject*>(reminders.get())}});
    const QByteArray qml = QByteArray("import QtQuick\nimport Yorvane.UI\nimport Yorvane.AllTasks\n"
                                      "Item { width: 1280; height: 820\n property AllTasksRows work\n"
                                      " property AllTasksRows reminders\n")
        + kRowList + "\n Column { x: 20; y: 20; width: 1240; spacing: 12\n"
                     "  Rows { objectName: \"workRows\"; width: parent.width; source: work }\n"
                     "  Rows { objectName: \"reminderRows\"; width: parent.width; source: reminders } } }\n";
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    QQuickWindow window;
    window.resize(1280, 820);
    root->setParentItem(window.contentItem());
    window.show();
    // The widths compared below come from the layout, so the window has to settle first. Read too
    // early, a pill could still have the width it had before its text was measured.
    settleWindow(window);
    QStringList seen;
    for (QQuickItem* label : findAllVisible(root, QStringLiteral("stateLabel"))) {
        const QString text = label->property("text").toString();
        SCOPED_TRACE(text.toStdString());
        seen.append(text);
        EXPECT_FALSE(label->property("truncated").toBool());
        QQuickItem* pill = label->parentItem();
        // A label that is not elided could still stick out of its pill, so the pill's width is
        // compared with the width the text would like to have. This comes on top of the check for
        // `truncated`, which covers the label alone.
        EXPECT_GE(pill->width(), label->implicitWidth());
        const QRectF onRoot = pill->mapRectToItem(root, QRectF(0, 0, pill->width(), pill->height()));
        // The column starts at x = 20 and is 1240 wide, so its rows end at 1260. Half a pixel is
        // allowed for rounding. The pill's rectangle is mapped to the root first, because its own
        // x counts from its parent inside the row.
        EXPECT_LE(onRoot.right(), 1260.5);
    }
    // Guards against passing on nothing: with no labels found the loop above would run zero times
    // and succeed. It also proves that the long word this test is about was among those measured,
    // which the fixture provides through its items with the status "in_progress".
    EXPECT_TRUE(seen.contains(QStringLiteral("In Progress"))) << seen.join(u',').toStdString();
    root->setParentItem(nullptr);
    loader.expectClean();
}

TEST_F(AllTasksViews, TheRowReportsItsClicksAndTheCheckNeverSelects)
{
    QmlLoader loader;
    loader.setInitialProperties({{"reminders", QVariant::fromValue<QObject*>(reminders.get())}});
    auto* row = qobject_cast<QQuickItem*>(loader.loadInline(R"(
        import QtQuick
        import Yorvane.AllTasks
        AllTasksOverviewRow {
            property AllTasksRows reminders
            width: 900
            entry: reminders.rows.get(0)
        })"));
    ASSERT_NE(row, nullptr) << loader.warnings().join('\n').toStdString();
    QQuickWindow window;
    window.resize(900, 80);
    row->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();
    // The three spies are in place before the first click, and both clicks are counted together. A
    // click on the check that also selected the row would give two selections instead of one, and
    // that is how the final count catches it.
    QSignalSpy select(row, SIGNAL(selectRequested()));
    QSignalSpy toggleTask(row, SIGNAL(toggleTaskRequested()));
    QSignalSpy toggleReminder(row, SIGNAL(toggleReminderRequested()));
    auto* check = row->findChild<QQuickItem*>(QStringLiteral("rowCheck"));
    ASSERT_NE(check, nullptr);
    // The centre of the check is worked out in scene coordinates, which is what a window click
    // needs, so the test does not depend on where the row puts the check. The second click lands
    // at x = 300, in the body of the row and away from the check.
    QTest::mouseClick(&window, Qt::LeftButton, {}, check->mapToScene(QPointF(check->width() / 2, check->height() / 2)).toPoint());
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(300, int(row->height() / 2)));
    // The first row of the reminders tab is the overdue payment: its check is the reminders toggle.
    EXPECT_EQ(toggleReminder.count(), 1);
    EXPECT_EQ(toggleTask.count(), 0);
    EXPECT_EQ(select.count(), 1);
    row->setParentItem(nullptr);
    loader.expectClean();
}

TEST_F(AllTasksViews, TheStripReportsChoicesAndStepsItsRailWithinTheLabels)
{
    QmlLoader loader;
    QObject* strip = loader.loadInline(R"(
        import QtQuick
        import Yorvane.AllTasks
        AllTasksCategoryFilterStrip { width: 300; labels: ["A", "B", "C", "D"]; selectedLabel: "B" })");
    ASSERT_NE(strip, nullptr) << loader.warnings().join('\n').toStdString();
    QQuickWindow window;
    qobject_cast<QQuickItem*>(strip)->setParentItem(window.contentItem());
    PersonWindow person(window, &loader.engine());
    person.show(QSize(320, 80));
    auto* left = strip->findChild<QQuickItem*>(QStringLiteral("stripLeft"));
    auto* right = strip->findChild<QQuickItem*>(QStringLiteral("stripRight"));
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left->property("visible").toBool());
    // At the start there is nothing to the left, so the arrow is shown but disabled. Visible and
    // enabled are separate here: whether the arrows show depends on the number of labels, and
    // whether one is enabled depends on the position of the rail.
    EXPECT_FALSE(left->property("enabled").toBool());
    // One click more than the rail has steps. With "All" and four labels the positions run from 0
    // to 4, so after four clicks the target is at 4 and the fifth must leave it there. One click
    // back then gives 3.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(person.click(right, QStringLiteral("click the right arrow")));
    EXPECT_EQ(strip->property("scrollTarget").toInt(), 4);
    EXPECT_FALSE(right->property("enabled").toBool());
    ASSERT_TRUE(person.click(left, QStringLiteral("click the left arrow")));
    EXPECT_EQ(strip->property("scrollTarget").toInt(), 3);

    QSignalSpy picked(strip, SIGNAL(picked(QString)));
    ASSERT_TRUE(person.click(strip->findChild<QQuickItem*>(QStringLiteral("stripAll")), QStringLiteral("click All")));
    // Choosing "All" also brings the rail back to its start, from 3 to 0. The signal reports an
    // empty label for it and not the word on the button, so whoever listens can treat an empty
    // label as no category filter without knowing the translated word.
    EXPECT_EQ(strip->property("scrollTarget").toInt(), 0);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.takeFirst().value(0).toString(), QString());

    // The same strip with three labels in place of four no longer shows its arrow. The labels are
    // replaced on the living item, so the change has to be followed while the strip is in use and
    // not just when it is created.
    strip->setProperty("labels", QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    EXPECT_FALSE(left->property("visible").toBool());
    qobject_cast<QQuickItem*>(strip)->setParentItem(nullptr);
    loader.expectClean();
}

// The header makes its status filters (in the top row on a task tab, on a row of their own on the reminders
// tab) and its category strip only while they show; a status chip reports its filter.
TEST_F(AllTasksViews, TheHeaderMakesItsFiltersOnlyWhileTheyShow)
{
    // One state of the header and the parts that state should produce. `made` holds object names
    // in the order of the visual tree, joined by blanks; null stands for no part at all.
    struct Case {
        const char* tab;
        bool showsFilters;
        bool showsCategoryStrip;
        const char* made; // the one part shown, or none
    };
    // Two cases show that the flags alone do not decide. On the personal tab the strip is not made
    // while the filters are off, although its flag is on. On the reminders tab the strip is not
    // made even with both flags on, and the filters go by a different object name because they sit
    // on a row of their own.
    const Case cases[] = {
        {"personal", false, true, nullptr},       {"reminders", true, true, "statusFilters"},
        {"work", true, false, "inlineStatusFilters"}, {"personal", true, true, "inlineStatusFilters categoryStrip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + (c.showsFilters ? " with filters" : "") + (c.showsCategoryStrip ? " and strip" : ""));
        QmlLoader loader;
        auto* header = qobject_cast<QQuickItem*>(loader.loadInline(
            QByteArray("import Yorvane.AllTasks\nAllTasksHeader { width: 1240; tab: \"") + c.tab + "\"; showsFilters: "
            + (c.showsFilters ? "true" : "false") + "; showsCategoryStrip: " + (c.showsCategoryStrip ? "true" : "false")
            + "; categoryLabels: [\"Home\"] }"));
        ASSERT_NE(header, nullptr) << loader.warnings().join('\n').toStdString();
        QStringList made;
        QQuickItem* chip = nullptr;
        // Looks at the whole visual tree and notes the parts that exist, whether visible or not. A
        // part that was made and merely hidden would lengthen the list and fail the comparison,
        // which is the point: a part that does not show must not be made.
        std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
            const QString name = item->objectName();
            if (name == u"statusFilters" || name == u"inlineStatusFilters" || name == u"categoryStrip") {
                made.append(name);
                EXPECT_TRUE(item->isVisible()) << name.toStdString();
            }
            if (name == u"statusChip-overdue")
                chip = item;
            for (QQuickItem* child : item->childItems())
                look(child);
        };
        look(header);
        EXPECT_EQ(made.join(u' '), QString::fromLatin1(c.made ? c.made : ""));
        // The chip exists only where the filters do, so the first case, which makes none, skips
        // this block. A window is needed here alone, because creating the header and walking its
        // tree works without one and a click does not.
        if (chip) {
            QQuickWindow window;
            header->setParentItem(window.contentItem());
            PersonWindow person(window, &loader.engine());
            person.show(QSize(1240, 200));
            QSignalSpy picked(header, SIGNAL(statusFilterPicked(QString)));
            EXPECT_TRUE(person.click(chip, QStringLiteral("click Overdue")));
            // The header leaves the window before the count is asserted. If the assertion ends the
            // test early, the window is then destroyed without the header in it.
            header->setParentItem(nullptr);
            ASSERT_EQ(picked.count(), 1);
            EXPECT_EQ(picked.takeFirst().value(0).toString(), QStringLiteral("overdue"));
        }
        loader.expectClean();
    }
}

// The screen as the shell makes it, on a store of this computer: it loads by itself, and its tabs, the
// inspector with a project task's detail panel, the reminder composer with each of its pickers and the
// feedback notice all come up without a warning. Pictures go to YORVANE_UI_RENDER_DIR when it is set.
class AllTasksScreenView : public AllTasksTest {};

using namespace Qt::StringLiterals;

// A board view given a store shows the loading line first and then the tasks, never an empty table before
// its first load.
TEST_F(AllTasksScreenView, ABoardViewShowsItsLoadingLineBeforeItsFirstLoad)
{
    QTemporaryDir dir;
    auto local = std::make_shared<LocalProjectDataStore>(QStringLiteral("alltasks-board"),
                                                         dir.filePath(QStringLiteral("store.sqlite")));
    CreateTaskBody body;
    body.id = QUuid::createUuid();
    body.context = TaskListContext::personal();
    body.title = QStringLiteral("Water the plants");
    local->createTask(body);
    QmlLoader loader;
    loader.setInitialProperties({{"handle", QVariant::fromValue(DataStoreHandle(local))}});
    // The Connections object writes down the kind of the first table line at each insertion and
    // each reset of the entries. The test can then read the whole history afterwards, including a
    // state that lasted too short a time to be caught by polling.
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Kit\nimport Yorvane.Tasks\n"
        "Item { width: 1280; height: 820; property dataStoreHandle handle\n"
        " property var firstLines: []\n"
        " property alias board: view.board\n"
        " TaskBoardView { id: view; anchors.fill: parent; store: parent.handle\n"
        "  Connections { target: view.screen.entries\n"
        "   function onRowsInserted() { view.parent.firstLines.push(view.screen.entries.get(0).kind); }\n"
        "   function onModelReset() { view.parent.firstLines.push(view.screen.entries.get(0).kind); } } } }\n"));
    ASSERT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
    auto* board = root->property("board").value<QObject*>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board->property("isLoading").toBool(); }, 5000));
    QCoreApplication::processEvents();
    // The first line of each publication of the table: the loading line (unless the load answered at once),
    // then the loaded table's header.
    const QStringList firstLines = root->property("firstLines").toStringList();
    ASSERT_FALSE(firstLines.isEmpty());
    EXPECT_TRUE(firstLines.first() == u"loading" || firstLines.size() == 1) << firstLines.join(u' ').toStdString();
    // Two histories are accepted: "loading, columns" when the load took a moment, and "columns"
    // alone when it answered at once. Something like "columns, loading, columns" fails because its
    // first line is not "loading" and it is longer than one, which is the table shown before its
    // first load that must not happen.
    EXPECT_EQ(firstLines.size(), firstLines.first() == u"loading" ? 2 : 1) << firstLines.join(u' ').toStdString();
    EXPECT_EQ(firstLines.last(), u"columns"_s);
    loader.expectClean();
}

// The store of this computer, whose overview reads can be held until the test lets them go.
class HeldOverviewStore : public LocalProjectDataStore {
public:
    using LocalProjectDataStore::LocalProjectDataStore;
    // The wait happens on the thread that makes the call and before the database is read. It
    // therefore has to be a worker thread: on the GUI thread it would stop the test that is meant
    // to let the read go.
    YOverviewSnapshot loadOverview(const QString& from, const QString& to) override
    {
        if (held)
            released.acquire();
        return LocalProjectDataStore::loadOverview(from, to);
    }
    // Setting the flag makes the next read wait; letting go means clearing the flag and then
    // adding one permit to the semaphore. One permit wakes one reader, so a hold is meant for a
    // single read. The flag is atomic because the test sets it on one thread while a worker reads
    // it on another.
    std::atomic<bool> held{false};
    QSemaphore released;
};

// "Load next 30 days" says what it does when the pointer rests on it, and while the longer window loads it
// spins and takes no second click; then the window is 30 days longer. Store calls run on the worker pool here,
// as in the application, so that a read can be held.
class AllTasksPooledView : public ::testing::Test {};

TEST_F(AllTasksPooledView, LoadNextThirtyDaysExplainsItselfAndSpinsWhileItLoads)
{
    QTemporaryDir dir;
    auto local = std::make_shared<HeldOverviewStore>(QStringLiteral("alltasks-more"),
                                                     dir.filePath(QStringLiteral("store.sqlite")));
    const QUuid project = local->createProject(QUuid::createUuid(), QStringLiteral("Launch"), ProjectMode::local).id;
    CreateRoadmapItemBody target;
    target.id = QUuid::createUuid();
    target.projectId = project;
    target.kind = YRoadmapItemKind::milestone;
    target.title = QStringLiteral("Beta release");
    // This fixture adds nothing to the plain GoogleTest one, so the target is dated on the current
    // day and not on one of the fixed days in March 2026 that other tests use. A fixed date would
    // drift out of the window that the reminders tab loads.
    target.targetOn = personTodayKey();
    local->createRoadmapItem(target);
    // Whatever happens below, a held read is let go before the store goes.
    const auto letGo = qScopeGuard([&] {
        // exchange(false) tells whether the read was still held. The test lets it go in the same
        // way further down, and whichever comes first gives the permit; the other sees false and
        // does nothing. So the semaphore does not collect a spare permit.
        if (local->held.exchange(false))
            local->released.release();
    });
    ShownScreen shown;
    ASSERT_TRUE(shown.open(DataStoreHandle(local)));
    AllTasksScreen* screen = shown.screen;
    PersonWindow& person = *shown.person;
    ASSERT_TRUE(person.clickNamed(QStringLiteral("tab-reminders")));
    ASSERT_TRUE(person.waitForNamed(QStringLiteral("loadMoreRemindersButton")));
    QQuickItem* button = person.named(QStringLiteral("loadMoreRemindersButton"));
    // Read before the click so that the later check can be relative: the window has to be exactly
    // 30 days longer than it was, whatever length it starts with.
    const int days = screen->model()->futureWindowDays();

    const QPoint middle = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseMove(&shown.window, middle);
    EXPECT_TRUE(person.waitForText(
        QStringLiteral("Extend the Reminders window by 30 days without requesting an unbounded future range.")));

    // The hold begins after the first load is over and before the click, so the read that is
    // caught is the one the button starts. While it waits, the spinner and the disabled button
    // stay on show for as long as the checks need them.
    local->held = true;
    ASSERT_TRUE(person.click(button));
    EXPECT_TRUE(person.showsNamed(QStringLiteral("loadMoreRemindersSpinner"), button));
    EXPECT_FALSE(button->isEnabled()) << "a second click would ask again";
    if (local->held.exchange(false))
        local->released.release();
    // Waits for the model to finish before looking at the new length. The length, the spinner's
    // disappearance and the button's return are all effects of the read that has just been let go.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->model()->isLoading(); }, 5000));
    EXPECT_TRUE(person.waitForNamed(QStringLiteral("loadMoreRemindersSpinner"), false));
    EXPECT_EQ(screen->model()->futureWindowDays(), days + 30);
    EXPECT_TRUE(button->isEnabled());
    shown.root->setParentItem(nullptr);
    shown.loader.expectClean();
}

// The personal tab lists the window's open personal tasks by the time of day: one card for each part of the day
// that holds any, in the order of the day, each headed by its name, hours and count above the titles of the
// row's columns. A click on a header folds its rows away and back; a row opens its task and ticks it done.
TEST_F(AllTasksScreenView, ThePersonalTabGroupsItsTasksByTheTimeOfDay)
{
    QTemporaryDir dir;
    auto local = std::make_shared<LocalProjectDataStore>(QStringLiteral("alltasks-rhythm"),
                                                         dir.filePath(QStringLiteral("store.sqlite")));
    const QUuid project = local->createProject(QUuid::createUuid(), QStringLiteral("Launch"), ProjectMode::local).id;
    // Dates a task at half past the given hour in Berlin time. Hour 8 on day 11 is 08:30 on 11
    // March 2026, and this is the text a date cell is later expected to show.
    const auto addTask = [&](const TaskListContext& context, const QString& title, int day, int hour) {
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = context;
        body.title = title;
        body.dueAt = QDateTime(QDate(2026, 3, day), QTime(hour, 30), kBerlin);
        local->createTask(body);
    };
    // The bank call is added first but is due a day after the watering. The morning card has to
    // list the watering first, so the expected order cannot come from the order of creation, nor
    // from the titles, which would sort the other way.
    addTask(TaskListContext::personal(), QStringLiteral("Call the bank"), 11, 8);
    addTask(TaskListContext::personal(), QStringLiteral("Water the plants"), 10, 7);
    addTask(TaskListContext::personal(), QStringLiteral("Read a chapter"), 12, 19);
    addTask(TaskListContext::personal(), QStringLiteral("Sort the receipts"), 12, 23);
    // Work is listed on its own tab: no noon card here.
    addTask(TaskListContext::project(project), QStringLiteral("Draft the press kit"), 10, 13);
    // The store of this computer reads personal tasks into the window for the demo's account only.
    LocalDemoAccess::setDemoProjectIds({project});
    // The demo's project ids are static state shared by the process. The guard clears them on each
    // way out of the test, including an assertion that returns early, so that a later test does
    // not see personal tasks it did not ask for.
    const auto demoEnds = qScopeGuard([] { LocalDemoAccess::clear(); });

    ShownScreen shown;
    ASSERT_TRUE(shown.open(DataStoreHandle(local)));
    PersonWindow& person = *shown.person;
    ASSERT_TRUE(person.clickNamed(QStringLiteral("tab-work")));
    ASSERT_TRUE(person.clickNamed(QStringLiteral("tab-personal")));
    ASSERT_TRUE(person.waitForNamed(QStringLiteral("personalRhythmTable")));
    QQuickItem* table = person.named(QStringLiteral("personalRhythmTable"));

    struct CardCase {
        const char* key;
        const char* title;
        const char* hours;
        const char* count;
        QStringList rows; // in the order shown
    };
    // The expected cards follow from the hours given above: 07:30 and 08:30 fall into the morning,
    // 19:30 into the evening, and 23:30 lies outside the named parts of the day and is listed as
    // anytime. The titles are in the order shown on the card.
    const CardCase cards[] = {
        {"morning", "Morning", "06:00 - 11:59", "2 items", {u"Water the plants"_s, u"Call the bank"_s}},
        {"evening", "Evening", "16:00 - 21:59", "1 item", {u"Read a chapter"_s}},
        {"anytime", "Anytime", "Any time", "1 item", {u"Sort the receipts"_s}},
    };
    EXPECT_EQ(findAllVisible(table, u"rhythmCard-noon"_s).size(), 0) << "a part of the day without rows has no card";
    EXPECT_FALSE(person.showsText(u"No items"_s, table));
    // Starts below zero so that a first card at the very top of the scene still counts as lower
    // than the one before. From then on a card has to start further down than the last.
    qreal cardTop = -1;
    for (const CardCase& c : cards) {
        SCOPED_TRACE(c.key);
        QQuickItem* card = person.named(u"rhythmCard-"_s + QLatin1String(c.key), table);
        ASSERT_NE(card, nullptr);
        const qreal top = card->mapToScene(QPointF()).y();
        EXPECT_GT(top, cardTop) << "the cards follow the order of the day";
        cardTop = top;
        for (const QString& text : {u"Task"_s, QString::fromLatin1(c.title), QString::fromLatin1(c.hours),
                                    QString::fromLatin1(c.count), u"Checklist"_s, u"Progress"_s, u"Date & Time"_s})
            EXPECT_TRUE(person.showsText(text, card)) << text.toStdString();
        const QList<QQuickItem*> titles = findAllVisible(card, u"rowTitle"_s);
        QStringList shown;
        for (QQuickItem* title : titles)
            shown.append(title->property("text").toString());
        EXPECT_EQ(shown, c.rows);
    }
    // Each card makes its own rows only, not every row of the tab hidden where it does not belong.
    int rowsMade = 0;
    // Counts rows whether they are visible or not, which findAllVisible() would not do. Three
    // cards that each made the rows of the whole tab and hid the foreign ones would give twelve;
    // two, one and one give four.
    const std::function<void(QQuickItem*)> countRows = [&](QQuickItem* item) {
        rowsMade += item->objectName() == u"allTasksRow"_s ? 1 : 0;
        for (QQuickItem* child : item->childItems())
            countRows(child);
    };
    countRows(table);
    EXPECT_EQ(rowsMade, 4);

    // A row's cells: its number within the card, its title, no checklist and its day and time.
    QQuickItem* morning = person.named(u"rhythmCard-morning"_s, table);
    QQuickItem* row = person.withText(u"Call the bank"_s, morning);
    // withText() gives the item that carries the title, deep inside the row. The climb stops at
    // the first parent that contains a date cell, since that one spans the columns and is
    // therefore the row to look at.
    while (row && !findVisual(row, u"dateCell"_s))
        row = row->parentItem();
    ASSERT_NE(row, nullptr);
    // The number counts within the card. The bank call is the second task of the morning, after
    // the watering, so its number is 2.
    EXPECT_TRUE(person.showsText(u"2"_s, findVisual(row, u"rowNumber"_s)));
    EXPECT_TRUE(person.showsText(u"--"_s, findVisual(row, u"checklistCell"_s)));
    EXPECT_TRUE(person.showsText(u"08:30"_s, findVisual(row, u"dateCell"_s)));
    QQuickItem* header = person.named(u"rhythmHeader-morning"_s, morning);
    ASSERT_NE(header, nullptr);
    const qreal headerBottom = header->mapToScene(QPointF(0, header->height())).y();
    EXPECT_GE(row->mapToScene(QPointF()).y(), headerBottom - 1) << "the rows stand under their header";

    ASSERT_TRUE(person.click(header));
    // Folding hides the rows of one card and leaves the data alone. The header therefore still
    // says two items, and the evening card is not affected.
    EXPECT_FALSE(person.showsText(u"Call the bank"_s, table)) << "the card's rows fold away";
    EXPECT_TRUE(person.showsText(u"2 items"_s, morning)) << "its header still counts them";
    EXPECT_TRUE(person.showsText(u"Read a chapter"_s, table)) << "the other cards keep theirs";
    ASSERT_TRUE(person.click(header));
    EXPECT_TRUE(person.waitForText(u"Call the bank"_s));

    // The open row is marked as the other lists mark theirs, and only while its panel is open.
    const auto selectedTitles = [&] {
        // Returns the titles of the marked rows as a list, not as a single title, so that a mark
        // left behind on the row opened before shows up as a second entry.
        QStringList out;
        for (QQuickItem* bar : findAllVisible(table, u"rowSelectionBar"_s)) {
            QQuickItem* selected = bar->parentItem();
            if (QQuickItem* title = findVisual(selected, u"rowTitle"_s))
                out.append(title->property("text").toString());
        }
        return out;
    };
    EXPECT_TRUE(selectedTitles().isEmpty());
    ASSERT_TRUE(person.clickText(u"Read a chapter"_s, table));
    EXPECT_TRUE(person.waitForText(u"Add an item"_s)) << "the row opens its task";
    EXPECT_EQ(selectedTitles(), QStringList{u"Read a chapter"_s});
    ASSERT_TRUE(person.clickText(u"Water the plants"_s, table));
    // Moving from one open task to another is polled, because the old mark has to go as well as
    // the new one come. The comparison asks for exactly one title, so a moment in which both rows
    // are marked does not end the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return selectedTitles() == QStringList{u"Water the plants"_s}; }, 2000))
        << selectedTitles().join(u',').toStdString();
    const QString renders = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    if (!renders.isEmpty() && QDir().mkpath(renders))
        shown.window.grabWindow().save(renders + u"/screen-personal-rhythm-selected.png"_s);
    ASSERT_TRUE(person.clickNamed(u"detailPanelCloseButton"_s));
    EXPECT_TRUE(person.waitForText(u"Add an item"_s, false)) << "the panel closes";
    EXPECT_TRUE(selectedTitles().isEmpty()) << selectedTitles().join(u',').toStdString();
    // The task is opened again before it is ticked, so the next step also covers a row that leaves
    // the list while its own panel is open.
    ASSERT_TRUE(person.clickText(u"Read a chapter"_s, table));
    EXPECT_TRUE(person.waitForText(u"Add an item"_s));

    // Ticked done, the task leaves the open list, and its card with it.
    QQuickItem* evening = person.named(u"rhythmCard-evening"_s, table);
    ASSERT_NE(evening, nullptr);
    const QList<QQuickItem*> checks = findAllVisible(evening, u"rowCheck"_s);
    ASSERT_EQ(checks.size(), 1);
    QQuickItem* check = checks.front();
    // The click's own answer takes the row away, so it is not asked about afterwards.
    clickCentre(shown.window, *check);
    // The window is settled inside the condition, so each attempt looks at a layout that has
    // caught up. The card is looked up again each time instead of through the pointer above, which
    // may no longer be valid once the card has gone.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        settleWindow(shown.window);
        return findAllVisible(table, u"rhythmCard-evening"_s).isEmpty();
    }, 5000));
    EXPECT_TRUE(person.showsText(u"Sort the receipts"_s, table));
    if (!renders.isEmpty() && QDir().mkpath(renders))
        shown.window.grabWindow().save(renders + u"/screen-personal-rhythm.png"_s);
    shown.loader.expectClean();
}

// A long personal list makes only the rows near the screen, wherever it is scrolled to: the card is as tall
// as all its rows, an edit reaches the row on screen, and Down walks the rows in their order with the view
// following the keyboard.
// A personal board and a project's list on the store of this computer, read into the window as for the demo.
// The store of this computer read as the cloud's replies are: each list holds so many records past a text's limit,
// which the read leaves out and counts for the screen.
struct LeavingOutStore : LocalProjectDataStore {
    using LocalProjectDataStore::LocalProjectDataStore;
    // The read goes to the database as usual and its result is then passed through the helper
    // together with the number of records to leave out. With the number at 0 the reads are whole,
    // and that is how a test ends the notice.
    YOverviewSnapshot loadOverview(const QString& from, const QString& to) override
    {
        return overviewReadBack(LocalProjectDataStore::loadOverview(from, to), overviewPastLimit);
    }
    QList<YTask> listTasks(const TaskListContext& in) override
    {
        return tasksReadBack(LocalProjectDataStore::listTasks(in), tasksPastLimit);
    }
    QList<YTaskCategory> listCategories(const TaskListContext& in) override
    {
        // As a reply with a label past its limit counts the category it leaves out.
        wire::RecordsLeftOut::note(categoriesPastLimit);
        // The count is noted during the read itself, and the list then returned still holds the
        // categories that are stored. So the screen receives a usable list and a number of missing
        // records at the same time.
        return LocalProjectDataStore::listCategories(in);
    }
    // Atomic because a test changes these numbers while the screen may be reading on another
    // thread. They are looked at anew on each call, so a change applies from the next read on.
    std::atomic<int> overviewPastLimit = 0;
    std::atomic<int> tasksPastLimit = 0;
    std::atomic<int> categoriesPastLimit = 0;
};

// Fixture for tests that use the whole screen on a real database: one project, two personal
// categories and five tasks on 10 March 2026, four of them personal. A test may replace `local`
// with another store; it then has to open the screen on that one.
class AllTasksOnTheLocalStore : public AllTasksScreenView {
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, so what this class adds lives inside the
        // span that the base sets up and takes down.
        AllTasksScreenView::SetUp();
        ASSERT_TRUE(dir.isValid());
        local = std::make_shared<LocalProjectDataStore>(u"alltasks-local"_s, dir.filePath(u"store.sqlite"_s));
        project = local->createProject(QUuid::createUuid(), u"Launch"_s, ProjectMode::local).id;
        admin = local->createCategory(QUuid::createUuid(), TaskListContext::personal(), u"Admin"_s).id;
        home = local->createCategory(QUuid::createUuid(), TaskListContext::personal(), u"Home"_s).id;
        addTask(TaskListContext::personal(), u"File the taxes"_s, 8, admin);
        addTask(TaskListContext::personal(), u"Renew the passport"_s, 9, admin);
        addTask(TaskListContext::personal(), u"Water the plants"_s, 7, home);
        // This task has no category. It is the one that appears under "All" and under neither
        // "Admin" nor "Home", so a filter that let tasks without a category through would be
        // noticed.
        addTask(TaskListContext::personal(), u"Read a chapter"_s, 19, std::nullopt);
        addTask(TaskListContext::project(project), u"Draft the press kit"_s, 10, std::nullopt);
        LocalDemoAccess::setDemoProjectIds({project});
    }
    void TearDown() override
    {
        LocalDemoAccess::clear();
        AllTasksScreenView::TearDown();
    }
    // Writes to whatever store `local` points to at the time of the call. Tests that bring a store
    // of their own assign it to `local` first and can then use this helper for it; in the other
    // order the task would land in the store from SetUp.
    void addTask(const TaskListContext& context, const QString& title, int hour, const std::optional<QUuid>& category)
    {
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = context;
        body.title = title;
        body.categoryId = category;
        body.dueAt = QDateTime(QDate(2026, 3, 10), QTime(hour, 30), kBerlin);
        local->createTask(body);
    }
    static QStringList shownTitles(QQuickItem* scope)
    {
        QStringList out;
        for (QQuickItem* title : findAllVisible(scope, u"rowTitle"_s))
            out.append(title->property("text").toString());
        // Sorted, so the result can be compared as a set whatever order the table uses. Expected
        // lists therefore have to be written alphabetically. A title shown twice stays in twice
        // and is noticed.
        out.sort();
        return out;
    }
    // The row of that title the window shows, the item that takes the keyboard.
    static QQuickItem* rowTitled(PersonWindow& person, const QString& title, QQuickItem* scope)
    {
        QQuickItem* row = person.withText(title, scope);
        // Climbs from the title to the row that holds it, by object name, because keyboard focus
        // and the parts of a row belong to the row item and not to its text. The result is null
        // when the title is not shown in that scope.
        while (row && row->objectName() != u"allTasksRow"_s)
            row = row->parentItem();
        return row;
    }

    // The directory stands before the store, so it is destroyed after it: the fixture has let go
    // of the database before the file is deleted.
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    QUuid project;
    QUuid admin;
    QUuid home;
};

TEST_F(AllTasksOnTheLocalStore, APersonalCategoryChoiceFiltersTheTableAndTheCountsAlike)
{
    ShownScreen shown;
    ASSERT_TRUE(shown.open(DataStoreHandle(local)));
    PersonWindow& person = *shown.person;
    ASSERT_TRUE(person.clickNamed(u"tab-personal"_s));
    ASSERT_TRUE(person.waitForNamed(u"personalRhythmTable"_s));
    // Both lookups are lambdas and search again at each use. A tab change can make the table and
    // the header anew, and a pointer kept from before would then refer to an item that is gone.
    const auto table = [&] { return person.named(u"personalRhythmTable"_s); };
    const auto openCount = [&] { return person.named(u"headerSummary"_s)->property("openCount").toInt(); };

    const struct {
        const char* choice;
        QStringList rows;
    } choices[] = {
        {"Admin", {u"File the taxes"_s, u"Renew the passport"_s}},
        {"Home", {u"Water the plants"_s}},
        {"All", {u"File the taxes"_s, u"Read a chapter"_s, u"Renew the passport"_s, u"Water the plants"_s}},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.choice);
        ASSERT_TRUE(person.clickText(QString::fromLatin1(c.choice), person.named(u"categoryRail"_s)));
        EXPECT_EQ(shownTitles(table()), c.rows) << "the table";
        // The header's number is compared with the length of the same list that the table was
        // checked against. The two are worked out for different parts of the screen, so this
        // catches a choice that reaches one and not the other.
        EXPECT_EQ(openCount(), c.rows.size()) << "the header's count";
    }

    // A task open, and off to the work tab: the board goes with its tab without a warning (a step's warning
    // fails the test), and comes back with every category.
    const struct {
        const char* choice;
        const char* task;
    } leaves[] = {{"All", "Read a chapter"}, {"Admin", "File the taxes"}};
    // The second round is the telling one: "Admin" is chosen, which shows two tasks, and after a
    // visit to the work tab the personal table must be back to four. So the choice does not
    // survive leaving the tab.
    for (const auto& leave : leaves) {
        SCOPED_TRACE(leave.task);
        ASSERT_TRUE(person.clickText(QString::fromLatin1(leave.choice), person.named(u"categoryRail"_s)));
        ASSERT_TRUE(person.clickText(QString::fromLatin1(leave.task), table()));
        ASSERT_TRUE(person.waitForNamed(u"detailPanelLoader"_s));
        ASSERT_TRUE(person.clickNamed(u"tab-work"_s));
        ASSERT_TRUE(person.clickNamed(u"tab-personal"_s));
        ASSERT_TRUE(person.waitForNamed(u"personalRhythmTable"_s));
        EXPECT_EQ(shownTitles(table()).size(), 4);
    }
}

// The window's overview and the task lists read for the rows' details, each from a reply that held records with
// a title past its limit: the other records are shown, and a notice over the list says how many could not be
// read, in the person's language (a task left out of both reads counts once); the reads after a tick, whole,
// clear it.
TEST_F(AllTasksOnTheLocalStore, TheRecordsItsReadsLeftOutAreToldOverTheListUntilTheReadsAreWhole)
{
    auto leaving = std::make_shared<LeavingOutStore>(u"alltasks-leaving"_s, dir.filePath(u"leaving.sqlite"_s));
    // The overview leaves out one record and the task lists two, and the notice is expected to say
    // 2. Adding the numbers up would give 3, so the record missing from both reads has to be
    // recognised as the same one.
    leaving->overviewPastLimit = 1;
    leaving->tasksPastLimit = 2;
    local = leaving;
    project = local->createProject(QUuid::createUuid(), u"Launch"_s, ProjectMode::local).id;
    // The new store created a project with a new random id, so the list of demo ids set in SetUp
    // has to be replaced. The one there names a project of the other database.
    LocalDemoAccess::setDemoProjectIds({project});
    addTask(TaskListContext::project(project), u"Draft the press kit"_s, 10, std::nullopt);

    ShownScreen shown;
    ASSERT_TRUE(shown.open(DataStoreHandle(local)));
    PersonWindow& person = *shown.person;
    ASSERT_TRUE(person.clickNamed(u"tab-work"_s));
    ASSERT_TRUE(person.waitForText(u"Draft the press kit"_s));
    const auto restore = qScopeGuard([&] { interfaceLanguage(shown.loader.engine())->setLanguageCode(u"en"_s); });
    expectLeftOutToldInEachLanguage(person, shown.loader.engine(), 2);
    const QString renders = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    if (!renders.isEmpty() && QDir().mkpath(renders))
        shown.window.grabWindow().save(renders + u"/screen-records-left-out-de.png"_s);
    // Both numbers are cleared before the tick, because the tick is what starts the next reads.
    // Cleared after it, a read could still report missing records and keep the notice on show.
    leaving->overviewPastLimit = 0;
    leaving->tasksPastLimit = 0;
    QQuickItem* row = rowTitled(person, u"Draft the press kit"_s, person.named(u"allTasksList"_s));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(person.click(findVisual(row, u"rowCheck"_s), u"tick"_s));
    EXPECT_TRUE(person.waitForNamed(u"allTasksLeftOutNotice"_s, false, 5000));
    EXPECT_FALSE(person.showsText(leftOutSentences(2).last().text));
}

// On the personal tab the screen tells what its reads and the personal board's left out once, over the tabs, and
// the board beside it does not tell it again: a task left out of every read counts once, and a category only the
// board's read left out is still told.
TEST_F(AllTasksOnTheLocalStore, ThePersonalTabTellsWhatItsReadsLeftOutOnce)
{
    // In the first case the same count goes to the overview and to the task lists, in the second
    // only the categories are short. Both must lead to the sentence for one record, the first
    // because a shared loss counts once and the second because a loss that only the board sees is
    // not dropped.
    const struct {
        const char* name;
        int tasks;
        int categories;
    } cases[] = {
        {"a task left out of every read", 1, 0},
        {"a category only the board's read left out", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name of the case becomes the name of the database file, so the second round starts
        // with an empty store instead of finding the task written by the first.
        auto leaving = std::make_shared<LeavingOutStore>(u"alltasks-personal-leaving"_s,
                                                         dir.filePath(QString::fromLatin1(c.name) + u".sqlite"_s));
        leaving->overviewPastLimit = c.tasks;
        leaving->tasksPastLimit = c.tasks;
        leaving->categoriesPastLimit = c.categories;
        local = leaving;
        addTask(TaskListContext::personal(), u"Water the plants"_s, 10, std::nullopt);

        ShownScreen shown;
        ASSERT_TRUE(shown.open(DataStoreHandle(local)));
        PersonWindow& person = *shown.person;
        ASSERT_TRUE(person.clickNamed(u"tab-personal"_s));
        ASSERT_TRUE(person.waitForText(u"Water the plants"_s));
        EXPECT_TRUE(person.waitForText(leftOutSentences(1).first().text));
        EXPECT_TRUE(person.showsNamed(u"allTasksLeftOutNotice"_s));
        // The board has a notice of its own under another object name. Here it must stay hidden,
        // because the screen's notice already includes what the board's reads left out.
        EXPECT_FALSE(person.showsNamed(u"recordsLeftOutNotice"_s)) << "the board's notice tells it a second time";
    }
}

// Either panel, opened with Return on its row or by a click, closed by Escape wherever the keyboard is, by Return on
// the panel's close button, or by a click on it with the keyboard in the panel: the keyboard ends on the row whose
// panel it was, with its ring where the keyboard closed the panel and without one after a click.
TEST_F(AllTasksOnTheLocalStore, EachWayOfClosingEitherPanelGivesTheKeyboardToItsRow)
{
    ShownScreen shown;
    ASSERT_TRUE(shown.open(DataStoreHandle(local)));
    PersonWindow& person = *shown.person;
    enum class Close { escape, returnOnButton, clickOnButton };
    // The object names of the list and the panel are part of the case because the two tabs use
    // different ones: a personal task opens in the board's panel and a work task in the one beside
    // the work list.
    struct Case {
        const char* name;
        const char* tab;
        const char* title;
        const char* list;
        const char* panel;
        bool openedByKeyboard; // with Return on the focused row, else by a click
        Close close;
    };
    // Four ways through for each of the two panels. The rounds share one window, so each starts
    // from what the round before left behind, which must be a closed panel. A panel that failed to
    // close would disturb the cases after it.
    const Case cases[] = {
        {"a personal task opened with Return, Escape", "tab-personal", "Water the plants", "personalRhythmTable",
         "detailPanelLoader", true, Close::escape},
        {"a personal task opened by a click, Escape", "tab-personal", "Water the plants", "personalRhythmTable",
         "detailPanelLoader", false, Close::escape},
        {"a personal task, Return on the close button", "tab-personal", "Water the plants", "personalRhythmTable",
         "detailPanelLoader", false, Close::returnOnButton},
        {"a personal task, the close button clicked", "tab-personal", "Water the plants", "personalRhythmTable",
         "detailPanelLoader", false, Close::clickOnButton},
        {"a work task opened by a click, Escape", "tab-work", "Draft the press kit", "allTasksList",
         "bridgeDetailPanel", false, Close::escape},
        {"a work task opened with Return, Escape", "tab-work", "Draft the press kit", "allTasksList",
         "bridgeDetailPanel", true, Close::escape},
        {"a work task, Return on the close button", "tab-work", "Draft the press kit", "allTasksList",
         "bridgeDetailPanel", false, Close::returnOnButton},
        {"a work task, the close button clicked", "tab-work", "Draft the press kit", "allTasksList",
         "bridgeDetailPanel", false, Close::clickOnButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(person.clickNamed(QString::fromLatin1(c.tab)));
        ASSERT_TRUE(person.waitForNamed(QString::fromLatin1(c.list)));
        const QString title = QString::fromLatin1(c.title);
        const QString panel = QString::fromLatin1(c.panel);
        QQuickItem* row = rowTitled(person, title, person.named(QString::fromLatin1(c.list)));
        ASSERT_NE(row, nullptr);
        if (c.openedByKeyboard) {
            // The focus reason matters. Focus given with a Tab reason counts as coming from the
            // keyboard, as when a person tabs to the row; Qt Quick Controls uses the reason to
            // decide on visual focus. Return then acts on the focused row.
            row->forceActiveFocus(Qt::TabFocusReason);
            person.enter();
        } else {
            ASSERT_TRUE(person.click(person.withText(title, row)));
        }
        ASSERT_TRUE(person.waitForNamed(panel)) << "the panel opens";
        if (c.close == Close::escape) {
            person.escape();
        } else {
            // The keyboard in the panel's title first, as after an edit there.
            ASSERT_TRUE(person.clickNamed(u"titleField"_s, person.named(panel)));
            // Searched for inside the panel of this case, as a search through the whole window
            // could meet a button of the same name elsewhere.
            QQuickItem* close = person.named(u"detailPanelCloseButton"_s, person.named(panel));
            ASSERT_NE(close, nullptr);
            if (c.close == Close::returnOnButton) {
                // The keyboard on the button, where Shift+Tab brings it.
                close->forceActiveFocus(Qt::BacktabFocusReason);
                person.enter();
            } else {
                // Named here: the click lets go of the button with its panel.
                ASSERT_TRUE(person.click(close, u"click the close button"_s));
            }
        }
        EXPECT_TRUE(person.waitForNamed(panel, false)) << "the panel closes";
        // The row is looked up again after the panel has closed, because the list may have been
        // laid out anew meanwhile and the earlier pointer need not be the item now on screen.
        QQuickItem* shownRow = rowTitled(person, title, person.named(QString::fromLatin1(c.list)));
        QQuickItem* focused = shown.window.activeFocusItem();
        EXPECT_EQ(focused, shownRow) << "the keyboard is on its row, not on "
                                     << (focused ? focused->objectName().toStdString() : "nothing");
        // The ring is expected after Escape and after Return on the button, and not after a click.
        // How the panel was opened does not matter: opened by a click and closed with Escape, the
        // row still has its ring. A missing row counts as no ring, since && stops at null.
        EXPECT_EQ(shownRow && person.showsNamed(u"focusRing"_s, shownRow), c.close != Close::clickOnButton)
            << "the ring shows where the keyboard closed the panel";
    }
}

// Every date line of a row reads whole inside its cell in every language: the personal table and the work list,
// and the work list's compact cells beside a task's panel. The night hours read "Anytime" beside their time,
// which is "En cualquier momento" in Spanish; a day ahead reads "dentro de 4 días".
TEST_F(AllTasksOnTheLocalStore, EveryDateLineReadsWholeInItsCellInEveryLanguage)
{
    for (const TaskListContext& context : {TaskListContext::personal(), TaskListContext::project(project)}) {
        CreateTaskBody night;
        night.id = QUuid::createUuid();
        night.context = context;
        night.title = u"Before sunrise"_s;
        night.dueAt = QDateTime(QDate(2026, 3, 10), QTime(5, 0), kBerlin);
        local->createTask(night);
        // A copy keeps the context of the night task, so each list gets both tasks. The id has to
        // be replaced, as two tasks cannot share one. The due day, 14 March, is four days after
        // the tasks that SetUp stores on the 10th.
        CreateTaskBody later = night;
        later.id = QUuid::createUuid();
        later.title = u"Later this week"_s;
        later.dueAt = QDateTime(QDate(2026, 3, 14), QTime(8, 30), kBerlin);
        local->createTask(later);
    }
    ShownScreen shown;
    ASSERT_TRUE(shown.open(DataStoreHandle(local)));
    PersonWindow& person = *shown.person;
    // The language object is a singleton of the QML engine, so there is one for each engine. It is
    // fetched from the loader's engine, since that is the instance the screen's texts are bound
    // to; setting a language on another would change nothing in this window.
    auto* localization = shown.loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    const auto english = qScopeGuard([&] { localization->setLanguageCode(u"en"_s); });

    // What a cell cuts of its lines, or elides, in each language.
    const auto cutLines = [&](QQuickItem* scope) {
        // Collects language and text of each line that does not fit, so a failure names them all
        // at once instead of stopping at the first. The lines looked at are counted as well,
        // because an empty result would also come from finding no cells.
        QStringList cut;
        int lines = 0;
        for (const QString& code : AppLocalization::supportedLanguageCodes()) {
            localization->setLanguageCode(code);
            settleWindow(shown.window);
            for (QQuickItem* cell : findAllVisible(scope, u"dateCell"_s)) {
                const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
                    // Hidden items are passed over together with their children, so a variant of
                    // the cell that is not on show in this layout is not measured.
                    if (!item->isVisible())
                        return;
                    const QString text = item->property("text").toString();
                    // The class behind QML's Text is private to Qt, so it is recognised by its
                    // name at run time. Empty texts have nothing to cut and are not counted as
                    // lines.
                    if (item->inherits("QQuickText") && !text.isEmpty()) {
                        ++lines;
                        // The item can be wider than its words, so the smaller of the item's width
                        // and the text's own width is taken. In a cell 85 wide, a text at x = 10
                        // with 80 of words in an item of 100 ends at 90, which is over 85.5, and
                        // is reported. Taking the item's width would report texts whose empty part
                        // alone sticks out.
                        const qreal drawn = std::min(item->width(), item->property("contentWidth").toReal());
                        const qreal right = item->mapToItem(cell, QPointF(drawn, 0)).x();
                        if (item->property("truncated").toBool() || right > cell->width() + 0.5)
                            cut.append(code + u": "_s + text);
                    }
                    for (QQuickItem* child : item->childItems())
                        visit(child);
                };
                visit(cell);
            }
        }
        // Back to English before returning, because the test goes on to find its way by English
        // words such as "Add an item".
        localization->setLanguageCode(u"en"_s);
        settleWindow(shown.window);
        EXPECT_GT(lines, 0) << "the cells show their lines";
        cut.removeDuplicates();
        return cut.join(u", "_s).toStdString();
    };

    ASSERT_TRUE(person.clickNamed(u"tab-personal"_s));
    ASSERT_TRUE(person.waitForNamed(u"personalRhythmTable"_s));
    EXPECT_EQ(cutLines(person.named(u"personalRhythmTable"_s)), "") << "the personal table";
    ASSERT_TRUE(person.clickNamed(u"tab-work"_s));
    ASSERT_TRUE(person.waitForText(u"Before sunrise"_s));
    QQuickItem* list = person.named(u"allTasksList"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(cutLines(list), "") << "the work list";
    // Opening a task makes room for its panel, and the list beside it changes to its narrower
    // cells. The same list is then measured a second time in that form.
    ASSERT_TRUE(person.clickText(u"Before sunrise"_s, list));
    ASSERT_TRUE(person.waitForText(u"Add an item"_s));
    EXPECT_EQ(cutLines(list), "") << "the work list beside the task's panel";
}

TEST_F(AllTasksOnTheLocalStore, TheArrowsMoveBetweenTheTabsOfTheFocusedSwitch)
{
    ShownScreen shown;
    ASSERT_TRUE(shown.open(DataStoreHandle(local)));
    PersonWindow& person = *shown.person;
    ASSERT_TRUE(person.clickNamed(u"tab-personal"_s));
    // Focus is set with a Tab reason after the click, so the switch starts from the state it has
    // when a person reaches it with the keyboard.
    person.named(u"tab-personal"_s)->forceActiveFocus(Qt::TabFocusReason);
    // The first press goes left from the first tab and the fourth goes right from the last; in
    // both the tab stays the same, so the ends do not wrap round. The other presses move by one.
    const struct {
        Qt::Key key;
        const char* tab;
    } presses[] = {{Qt::Key_Left, "personal"}, {Qt::Key_Right, "work"}, {Qt::Key_Right, "reminders"},
                   {Qt::Key_Right, "reminders"}, {Qt::Key_Left, "work"}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.tab);
        person.press(p.key);
        EXPECT_EQ(shown.screen->tab(), QString::fromLatin1(p.tab));
        QQuickItem* focused = shown.window.activeFocusItem();
        // The chosen tab and the keyboard focus have to move together. If focus stayed on the old
        // tab, the next arrow would start from the wrong place.
        EXPECT_EQ(focused ? focused->objectName() : QString(), u"tab-"_s + QString::fromLatin1(p.tab));
    }
}

// The store of this computer as the demo's routing store reaches it: it says it reaches no cloud.
class StoreWithoutCloud : public LocalProjectDataStore, public StoreReach {
public:
    using LocalProjectDataStore::LocalProjectDataStore;
    // The answer that makes the difference in the test below: on this store the intro must leave
    // out its sentence about the composer, while the same database class without this answer keeps
    // it.
    bool reachesCloud() const override { return false; }
};

TEST_F(AllTasksScreenView, WhereTheComposerCannotAddRemindersTheIntroSendsNoOneToIt)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        bool cloud;
        bool mentionsComposer;
    } cases[] = {{"with the cloud", true, true}, {"without it", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name of the case is the file name, so the two stores do not share a database
        // although they carry the same store name.
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        std::shared_ptr<LocalProjectDataStore> store =
            c.cloud ? std::make_shared<LocalProjectDataStore>(u"alltasks-intro"_s, file)
                    : std::make_shared<StoreWithoutCloud>(u"alltasks-intro"_s, file);
        ShownScreen shown;
        ASSERT_TRUE(shown.open(DataStoreHandle(store)));
        ASSERT_TRUE(shown.person->clickNamed(u"tab-reminders"_s));
        QQuickItem* intro = shown.person->named(u"remindersIntroText"_s);
        ASSERT_NE(intro, nullptr);
        const QString text = intro->property("text").toString();
        EXPECT_EQ(text.contains(u"composer"_s), c.mentionsComposer) << text.toStdString();
        // The shorter and the longer text both have to fit. Checking the words alone would not
        // notice a sentence that is cut off at the end of its line.
        EXPECT_FALSE(intro->property("truncated").toBool()) << "read whole";
    }
}

TEST_F(AllTasksScreenView, ALongPersonalListMakesOnlyTheRowsNearTheScreen)
{
    constexpr int kTasks = 200;
    QTemporaryDir dir;
    auto local = std::make_shared<LocalProjectDataStore>(QStringLiteral("alltasks-long"),
                                                         dir.filePath(QStringLiteral("store.sqlite")));
    const QUuid project = local->createProject(QUuid::createUuid(), QStringLiteral("Home"), ProjectMode::local).id;
    // Remembers the id under each title, so that the test can later pick whichever row happens to
    // be on screen and still change the right task in the store.
    QHash<QString, QUuid> taskIds;
    // The hours run from 6 to 11 and the minutes from 0 to 59, so each task falls between 06:00
    // and 11:59 and the list is one single morning card. Task 47 for example gets 13 March (47 % 3
    // = 2) at 11:47 (47 % 6 = 5).
    for (int i = 0; i < kTasks; ++i) {
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = TaskListContext::personal();
        body.title = QStringLiteral("Chore %1").arg(i);
        // All in the morning, over three days.
        body.dueAt = QDateTime(QDate(2026, 3, 11 + i % 3), QTime(6 + i % 6, i % 60), kBerlin);
        taskIds.insert(body.title, local->createTask(body).id);
    }
    LocalDemoAccess::setDemoProjectIds({project});
    const auto demoEnds = qScopeGuard([] { LocalDemoAccess::clear(); });

    ShownScreen shown;
    ASSERT_TRUE(shown.open(DataStoreHandle(local)));
    AllTasksScreen* screen = shown.screen;
    PersonWindow& person = *shown.person;
    ASSERT_TRUE(person.waitForNamed(QStringLiteral("rhythmCard-morning"), true, 5000));
    QQuickItem* table = person.named(QStringLiteral("personalRhythmTable"));
    QQuickItem* card = person.named(QStringLiteral("rhythmCard-morning"), table);
    QQuickItem* view = person.named(QStringLiteral("taskTable"));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(person.showsText(u"200 items"_s, card));

    const auto rowsMade = [&] { return findAllVisible(table, u"allTasksRow"_s); };
    // The position comes from the entry the row shows and not from its place among the items made.
    // It counts from 1, so the first row is 1 and the last one equals kTasks.
    const auto numberOf = [](QQuickItem* row) { return row->property("entry").value<AllTasksRowEntry>().rowIndex; };
    // Whole, not partly: both edges of the item must lie within the view, with one pixel allowed
    // for rounding. Both rectangles are mapped to the scene, because the item lies in the scrolled
    // content and the view does not.
    const auto onScreen = [&](QQuickItem* item) {
        const QRectF sight = view->mapRectToScene(view->boundingRect());
        const QRectF at = item->mapRectToScene(item->boundingRect());
        return at.top() >= sight.top() - 1 && at.bottom() <= sight.bottom() + 1;
    };
    // The same conditions hold wherever the list is scrolled to, so this runs at the top, at the
    // end and after the keyboard walk. Few rows exist at a time, yet the card has to be taller
    // than 200 times 36, that is 7200 pixels, so that the scroll bar stands for the whole list.
    const auto check = [&](const char* where) {
        SCOPED_TRACE(where);
        const QList<QQuickItem*> rows = rowsMade();
        EXPECT_GT(rows.size(), 10);
        EXPECT_LT(rows.size(), 80) << "a few screens of rows, not the list";
        EXPECT_GT(card->height(), kTasks * 36.0) << "the card holds every row";
        // The rows made stand one under the other in their order, without a gap.
        for (qsizetype i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(numberOf(rows[i]), numberOf(rows[i - 1]) + 1);
            EXPECT_DOUBLE_EQ(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height());
        }
    };
    check("at the top");

    // The list's scroll bar dragged to its end, and later back to its top.
    QQuickItem* bar = nullptr;
    // The scroll bar has no object name, so it is found by its class and its direction. Without
    // the direction a horizontal bar could be taken for it.
    for (QQuickItem* item : view->findChildren<QQuickItem*>()) {
        if (item->inherits("QQuickScrollBar") && item->property("orientation").toInt() == Qt::Vertical)
            bar = item;
    }
    ASSERT_NE(bar, nullptr);
    const auto dragBar = [&](bool toEnd) {
        // The content item of a scroll bar is its handle. The drag has to start on the handle,
        // since a press elsewhere on the bar is not a drag of the handle.
        auto* handle = bar->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(handle, nullptr);
        const QPointF from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
        const QPointF to = bar->mapToScene(QPointF(bar->width() / 2, toEnd ? bar->height() - 1 : 1));
        QTest::mousePress(&shown.window, Qt::LeftButton, {}, from.toPoint());
        // The way is divided into four moves so that the control sees a drag with steps in
        // between, as from a hand, and not a single jump between press and release.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(&shown.window, (from + (to - from) * step / 4).toPoint());
        QTest::mouseRelease(&shown.window, Qt::LeftButton, {}, to.toPoint());
        settleWindow(shown.window);
        settleWindow(shown.window);
    };
    dragBar(true);
    QQuickItem* lastRow = nullptr;
    for (QQuickItem* row : rowsMade()) {
        if (numberOf(row) == kTasks)
            lastRow = row;
    }
    ASSERT_NE(lastRow, nullptr) << "the last row is made at the end";
    EXPECT_TRUE(onScreen(lastRow));
    check("at the end");

    // A task on screen renamed elsewhere: the list read again shows the new title in its row.
    QQuickItem* shownRow = nullptr;
    for (QQuickItem* row : rowsMade()) {
        if (onScreen(row) && !shownRow)
            shownRow = row;
    }
    ASSERT_NE(shownRow, nullptr);
    // The title is kept before the rename, because it is both the key to the task's id and the
    // text that must be gone afterwards.
    const QString shownTitle = shownRow->property("entry").value<AllTasksRowEntry>().title;
    UpdateTaskBody rename;
    rename.title = QStringLiteral("Renamed chore");
    // The store is changed directly, past the screen, as another window would do it. The screen
    // learns of it only through the load() that follows, and the row already on show has to take
    // over the new title from that read.
    local->updateTask(taskIds.value(shownTitle), rename);
    screen->model()->load();
    ASSERT_TRUE(person.waitForText(u"Renamed chore"_s, true, 5000));
    EXPECT_TRUE(onScreen(person.withText(u"Renamed chore"_s, card)));
    EXPECT_FALSE(person.showsText(shownTitle, card));

    // Back at the top, Down from the first row walks the rows one by one and the view keeps up.
    dragBar(false);
    QQuickItem* first = nullptr;
    for (QQuickItem* row : rowsMade()) {
        if (numberOf(row) == 1)
            first = row;
    }
    ASSERT_NE(first, nullptr);
    first->forceActiveFocus(Qt::TabFocusReason);
    // Starts at 2 because the first Down leaves row 1. Thirty rows go beyond what the view showed
    // at the top, so the walk also passes rows that have to be made and scrolled into view on the
    // way.
    for (int step = 2; step <= 30; ++step) {
        person.press(Qt::Key_Down);
        QQuickItem* focused = shown.window.activeFocusItem();
        ASSERT_NE(focused, nullptr);
        ASSERT_EQ(focused->objectName(), u"allTasksRow"_s);
        EXPECT_EQ(numberOf(focused), step);
        EXPECT_TRUE(onScreen(focused)) << step;
    }
    check("after the walk");
    shown.loader.expectClean();
}

// The store of this computer, whose task changes and overview reads can each be held until the test lets
// them go.
class HeldTaskStore : public HeldOverviewStore {
public:
    using HeldOverviewStore::HeldOverviewStore;
    YTask updateTask(const QUuid& id, const UpdateTaskBody& body) override
    {
        // Counted on arrival and before the wait, so the test can see how many changes were asked
        // for while the first is still held. A count after the wait would miss a second tick that
        // is stuck behind the first.
        ++updates;
        if (updateHeld)
            updateReleased.acquire();
        return HeldOverviewStore::updateTask(id, body);
    }
    std::atomic<int> updates{0};
    std::atomic<bool> updateHeld{false};
    QSemaphore updateReleased;
};

// A personal row ticked from the table spins where its check was while the change runs and until the list read
// after it lands, and takes no second tick meanwhile; then it leaves the open list.
TEST_F(AllTasksPooledView, APersonalRowTickedFromTheTableIsBusyUntilTheListHasReadItsChange)
{
    QTemporaryDir dir;
    auto local = std::make_shared<HeldTaskStore>(QStringLiteral("alltasks-tick"), dir.filePath(QStringLiteral("store.sqlite")));
    const QUuid project = local->createProject(QUuid::createUuid(), QStringLiteral("Launch"), ProjectMode::local).id;
    for (const QString& title : {u"Call the bank"_s, u"Water the plants"_s}) {
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = TaskListContext::personal();
        body.title = title;
        // One hour from now instead of a fixed day, as this fixture runs on the plain GoogleTest
        // base. Which part of the day the tasks fall into depends on when the test runs, so it
        // looks for titles and not for a certain card.
        body.dueAt = QDateTime::currentDateTime().addSecs(3600);
        local->createTask(body);
    }
    LocalDemoAccess::setDemoProjectIds({project});
    const auto demoEnds = qScopeGuard([] { LocalDemoAccess::clear(); });
    const auto letGo = qScopeGuard([&] {
        // Both holds are undone on the way out: first the change and then the read that follows
        // it. A worker left waiting on either semaphore would otherwise still be inside the store
        // when the test ends.
        if (local->updateHeld.exchange(false))
            local->updateReleased.release();
        if (local->held.exchange(false))
            local->released.release();
    });
    ShownScreen shown;
    ASSERT_TRUE(shown.open(DataStoreHandle(local)));
    AllTasksScreen* screen = shown.screen;
    PersonWindow& person = *shown.person;
    ASSERT_TRUE(person.waitForText(u"Call the bank"_s, true, 5000));
    QQuickItem* table = person.named(QStringLiteral("personalRhythmTable"));
    ASSERT_NE(table, nullptr);
    QQuickItem* row = person.withText(u"Call the bank"_s, table);
    while (row && row->objectName() != u"allTasksRow")
        row = row->parentItem();
    ASSERT_NE(row, nullptr);
    QQuickItem* check = findVisual(row, u"rowCheck"_s);
    ASSERT_NE(check, nullptr);
    // Worked out while the check is still there. The spinner takes its place once the row is busy,
    // and the later clicks have to hit that same spot to show that a second tick is not taken.
    const QPoint checkCentre = check->mapToScene(QPointF(check->width() / 2, check->height() / 2)).toPoint();

    // Both holds are set before the click. The change waits first; once it is let go, the list's
    // read after it runs into the second hold. So the two phases of being busy can be looked at
    // one after the other.
    local->updateHeld = true;
    local->held = true;
    ASSERT_TRUE(person.click(check));
    EXPECT_TRUE(person.showsNamed(u"rowBusy"_s, row)) << "the change runs";
    EXPECT_FALSE(person.showsNamed(u"rowCheck"_s, row));
    QTest::mouseClick(&shown.window, Qt::LeftButton, {}, checkCentre);
    settleWindow(shown.window);
    EXPECT_EQ(local->updates.load(), 1) << "a second tick would undo the first";

    // The change is stored; the list's read of it is still held.
    if (local->updateHeld.exchange(false))
        local->updateReleased.release();
    // The read starts only after the change has come back, so the test waits until the model says
    // that it is loading. From then until the second hold is lifted the change is stored and the
    // list still shows the old state.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        settleWindow(shown.window);
        return screen->model()->isLoading();
    }, 5000));
    EXPECT_TRUE(person.showsNamed(u"rowBusy"_s, row)) << "the row still shows the state before the change";
    QTest::mouseClick(&shown.window, Qt::LeftButton, {}, checkCentre);
    settleWindow(shown.window);
    // Still one change after a third click. The row must stay closed to ticks until the list has
    // caught up, because a tick judged by the old state on show would go against the stored one.
    EXPECT_EQ(local->updates.load(), 1);

    if (local->held.exchange(false))
        local->released.release();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        settleWindow(shown.window);
        return !person.showsText(u"Call the bank"_s, table);
    }, 5000)) << "the done task leaves the open list";
    EXPECT_TRUE(person.showsText(u"Water the plants"_s, table));
    EXPECT_TRUE(findAllVisible(table, u"rowBusy"_s).isEmpty());
    shown.loader.expectClean();
}

TEST_F(AllTasksScreenView, EveryPartOfTheScreenOpensCleanInALightAndADarkPreset)
{
    QTemporaryDir dir;
    auto local = std::make_shared<LocalProjectDataStore>(QStringLiteral("alltasks-screen"),
                                                         dir.filePath(QStringLiteral("store.sqlite")));
    const QUuid project = local->createProject(QUuid::createUuid(), QStringLiteral("Launch"), ProjectMode::local).id;
    // On the full hour in Berlin time: hour 10 on day 10 is 10:00 on 10 March 2026. The database
    // is filled once, before the loop, and both presets open the screen on it.
    const auto addTask = [&](const TaskListContext& context, const QString& title, int day, int hour) {
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = context;
        body.title = title;
        body.dueAt = QDateTime(QDate(2026, 3, day), QTime(hour, 0), kBerlin);
        local->createTask(body);
    };
    addTask(TaskListContext::project(project), QStringLiteral("Draft the press kit"), 10, 10);
    addTask(TaskListContext::project(project), QStringLiteral("Ship the newsletter"), 12, 17);
    addTask(TaskListContext::personal(), QStringLiteral("Water the plants"), 10, 8);
    CreateRoadmapItemBody target;
    target.id = QUuid::createUuid();
    target.projectId = project;
    target.kind = YRoadmapItemKind::milestone;
    target.title = QStringLiteral("Beta release");
    target.targetOn = QStringLiteral("2026-03-14");
    target.progressPercent = 40;
    local->createRoadmapItem(target);

    const QString renders = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        QmlLoader loader;
        auto* root = loadScreenOn(loader, DataStoreHandle(local));
        ASSERT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        QQuickWindow window;
        root->setParentItem(window.contentItem());
        PersonWindow person(window, &loader.engine());
        person.show(PersonWindow::compact);
        auto* view = root->findChild<QObject*>(QStringLiteral("screen"));
        ASSERT_NE(view, nullptr);
        auto* screen = view->property("screen").value<AllTasksScreen*>();
        auto* composer = view->property("composer").value<AllTasksReminderComposer*>();
        // The screen and the composer are reached through properties of the view. Most steps below
        // call them directly, as the view does, and then look at what the window shows; clicks are
        // used where the control itself is under test.
        ASSERT_TRUE(screen && composer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->model()->hasSnapshot(); }, 5000));
        const auto shot = [&](const QString& name) {
            QCoreApplication::processEvents();
            const QImage image = window.grabWindow();
            EXPECT_FALSE(image.isNull());
            if (!renders.isEmpty()) {
                QDir().mkpath(renders);
                image.save(renders + u"/screen-"_s + name + u'-' + wireString(preset) + u".png"_s);
            }
        };
        shot(QStringLiteral("personal"));
        // The column of the list tabs is made when one of them is first chosen.
        EXPECT_EQ(root->findChild<QObject*>(QStringLiteral("allTasksContent")), nullptr);

        screen->selectTab(QStringLiteral("work"));
        // The two tasks of the project. The personal task and the roadmap target are stored as
        // well, and neither may appear on the work tab.
        ASSERT_EQ(screen->rows()->rows().size(), 2);
        ASSERT_NE(root->findChild<QObject*>(QStringLiteral("allTasksContent")), nullptr);
        shot(QStringLiteral("work"));
        screen->selectItem(screen->rows()->rows().front().itemId);
        EXPECT_TRUE(screen->inspectorPresented());
        // The panel is searched for by name at each attempt, because it may not exist yet when the
        // row is selected. Being found is not enough; it must also be visible.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            auto* panel = root->findChild<QQuickItem*>(QStringLiteral("bridgeDetailPanel"));
            return panel && panel->isVisible();
        }, 2000));
        shot(QStringLiteral("work-inspector"));

        // A roadmap target of the reminders tab opens in the All Tasks inspector, each of its tabs in turn.
        screen->selectTab(QStringLiteral("reminders"));
        QString targetId;
        // The id of a target's row is not known here, so the row is found by its kind. If the
        // window did not include the target the id stays empty, and the assertion below stops
        // before an empty selection is made.
        for (const AllTasksRowEntry& row : screen->rows()->rows()) {
            if (row.kind == u"roadmap_target"_s)
                targetId = row.itemId;
        }
        ASSERT_FALSE(targetId.isEmpty());
        screen->selectItem(targetId);
        auto* panel = root->findChild<QQuickItem*>(QStringLiteral("inspectorPanel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(root->findChild<QQuickItem*>(QStringLiteral("inspectorOpenSourceButton"))->isVisible());
        QObject* inspector = root->findChild<QObject*>(QStringLiteral("allTasksInspector"));
        ASSERT_NE(inspector, nullptr);
        for (const char* tab : {"details", "activity", "linked"}) {
            ASSERT_TRUE(person.click(root->findChild<QQuickItem*>(u"inspectorTab-"_s + QString::fromLatin1(tab)),
                                     u"click the tab "_s + QString::fromLatin1(tab)));
            EXPECT_EQ(inspector->property("selectedTab").toString(), QString::fromLatin1(tab));
            shot(u"reminders-inspector-"_s + QString::fromLatin1(tab));
        }
        ASSERT_TRUE(person.click(root->findChild<QQuickItem*>(QStringLiteral("inspectorTab-details")), u"click Details"_s));
        screen->closeInspector(false);

        composer->expand();
        auto* card = root->findChild<QObject*>(QStringLiteral("reminderComposer"));
        ASSERT_NE(card, nullptr);
        auto* dueControl = root->findChild<QObject*>(QStringLiteral("dueControl"));
        ASSERT_NE(dueControl, nullptr);
        for (const char* picker : {"date", "time", "repeat", "scope"}) {
            // The choices live in two places: date and time are panels of the due control, while
            // repeat and scope are pickers of the card. The order of the loop puts the due panels
            // first, so when "repeat" opens, the time panel is still open and has to close for the
            // check below to pass.
            const bool due = QLatin1String(picker) == QLatin1String("date") || QLatin1String(picker) == QLatin1String("time");
            (due ? dueControl : card)->setProperty(due ? "panel" : "picker", QString::fromLatin1(picker));
            if (QLatin1String(picker) == QLatin1String("repeat"))
                composer->setRepeat(QStringLiteral("weekly"));
            auto* shown = root->findChild<QQuickItem*>(QString::fromLatin1(picker) + u"Picker"_s);
            ASSERT_NE(shown, nullptr) << picker;
            EXPECT_TRUE(shown->isVisible()) << picker;
            // One choice open at a time.
            EXPECT_EQ(dueControl->property("panel").toString(), due ? QString::fromLatin1(picker) : QString()) << picker;
            shot(u"composer-"_s + QString::fromLatin1(picker));
        }
        // A yearly rule shows its month and day; the repeat editor's sentence follows the rule.
        composer->setFrequency(QStringLiteral("yearly"));
        auto* monthRow = card->findChild<QQuickItem*>(QStringLiteral("repeatMonthRow"));
        ASSERT_NE(monthRow, nullptr);
        EXPECT_TRUE(monthRow->isVisible());
        ASSERT_TRUE(person.click(card->findChild<QQuickItem*>(QStringLiteral("repeatMonthUp")), u"click the month's up"_s));
        ASSERT_TRUE(person.click(card->findChild<QQuickItem*>(QStringLiteral("repeatDayUp")), u"click the day's up"_s));
        // One click on each arrow leads to day 2 of month 2. The clicks go through the buttons
        // while the rule is read from the composer, which shows that the two controls reach the
        // right parts of the rule and not each other's.
        EXPECT_EQ(composer->repeatRule().ruleString(), QStringLiteral("FREQ=YEARLY;BYMONTHDAY=2;BYMONTH=2"));
        // The label is compared with the composer's own summary and not with a written sentence,
        // so the test follows changes of wording and language and fails only if the label stops
        // following the rule.
        EXPECT_EQ(card->findChild<QObject*>(QStringLiteral("repeatSummary"))->property("text").toString(),
                  composer->repeatView().summary);
        shot(QStringLiteral("composer-yearly"));
        EXPECT_TRUE(root->findChild<QQuickItem*>(QStringLiteral("remindersIntro"))->isVisible());
        ASSERT_TRUE(person.click(root->findChild<QQuickItem*>(QStringLiteral("feedbackButton")), u"click Feedback"_s));
        EXPECT_TRUE(root->findChild<QQuickItem*>(QStringLiteral("feedbackNotice"))->isVisible());
        shot(QStringLiteral("reminders"));

        root->setParentItem(nullptr);
        loader.expectClean();
        // Put back at the end of each round, so the second round records the original preset as
        // its previous one and not the light preset of the first.
        YTheme::setCurrentPreset(previous);
    }
}

} // namespace
} // namespace yorvane::test
