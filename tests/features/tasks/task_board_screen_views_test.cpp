// The task board screen as people see it: a project's list with categories, a team, checklists, repeating
// and overdue tasks, in a light and a dark preset, with the inspector closed and open on each of its tabs,
// flat and grouped by time of day. Every view loads without a QML warning; pictures go to
// YORVANE_UI_RENDER_DIR when it is set.

#include "task_board_fixture.h"

#include "features/tasks/task_table_entry.h"
#include "localization/localization_environment.h"
#include "support/person_window.h"
#include "support/popup_checks.h"
#include "support/qml_loader.h"
#include "ui/y_theme.h"

#include <QAccessible>
#include <QDir>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QScopeGuard>
#include <QSet>

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// These tests drive the real QML board against a seeded store and check what was made, shown,
// focused or saved. SetUp fills the store. A test then builds the model through board(), sets any
// selection and stored tab, and loads QML around that model, in that order, so the view finds its
// state ready. A picture is drawn by render() from a plain item placed in a temporary window,
// while boardWindow() loads a QML window that shows itself. Items and popups are then found by
// object name or class name, and most tests end by requiring a loader without warnings.
QDateTime at(int day, int hour, int minute = 0) { return QDateTime(QDate(2026, 3, day), QTime(hour, minute), kBerlin); }

// One picture to render. The strings are pasted into QML or compared with titles, so an empty
// `selected` matches no seeded task and leaves the inspector closed. The two flags default to
// false, so a row names them only when it needs them.
struct Shot {
    const char* name;
    int width;
    int height;
    const char* grouping;
    const char* selected; // title of the selected task, or empty
    const char* tab;
    bool personal = false;
    bool composerOpen = false;
};

// The name becomes the start of the picture's file name. A row with one trailing `true` is a
// personal board; a row with two is a personal board whose composer is open as well, because the
// flags fill in declaration order.
const Shot kShots[] = {
    {"board-1280", 1280, 820, "flat", "", "checklist"},
    {"board-1280-inspector", 1280, 820, "flat", "Prepare the launch plan", "checklist"},
    {"board-1920-inspector-schedule", 1920, 1080, "flat", "Weekly team sync", "schedule"},
    {"board-1920-rhythm", 1920, 1080, "dailyRhythm", "", "checklist", true},
    {"board-1280-notes", 1280, 820, "flat", "Review the budget", "notes"},
    {"board-1280-composer", 1280, 820, "flat", "", "checklist", true, true},
};

class TaskBoardScreenViews : public TaskBoardTest {
protected:
    // Qt wants the graphics API chosen before the first Quick window exists, which is why this is
    // done for the suite and not in a test. The software renderer lets grabWindow draw without a
    // GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        // `store` and `team`, used below, are inherited, so the base fixture is set up before
        // anything is seeded.
        TaskBoardTest::SetUp();
        // The path applies to QSettings objects made after this call, so it has to come before the
        // clear below and before any view reads its stored tab.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, defaults.path());
        // A default-constructed QSettings is the one the tests write the inspector's tab to.
        // Emptying it keeps a tab stored by one test from deciding what another test opens on.
        QSettings().clear();
        // These three are kept in variables because the tasks below refer to their ids. Marketing
        // is made in place and stays a category without a task.
        const YTaskCategory design = category(u"Design"_s);
        const YTaskCategory backend = category(u"Backend"_s);
        const YTaskCategory ops = category(u"Ops"_s);
        store->categories = {design, backend, ops, category(u"Marketing"_s)};
        project = QUuid::createUuid();
        YProjectMember owner = member(YProjectMemberRole::owner, u"Ada Lovelace"_s, u"ada@example.com"_s);
        YProjectMember grace = member(YProjectMemberRole::manager, u"Grace Hopper"_s, u"grace@example.com"_s);
        // This member has no name, just an e-mail address, so the board also has to show an
        // assignee who cannot be named any other way.
        YProjectMember linus = member(YProjectMemberRole::member, {}, u"linus.t@example.com"_s);
        grace.sections.tasks = true;
        linus.sections.tasks = true;
        YProjectTeam teamValue;
        teamValue.owner = owner;
        teamValue.members = {grace, linus};
        // ON_CALL gives a default answer without demanding a call, so tests that never load the
        // team still pass. The wildcard answers for any project, and Return keeps its own copy of
        // the value, so the local may go out of scope.
        ON_CALL(*team, loadProjectTeam(testing::_)).WillByDefault(testing::Return(teamValue));
        // The mix matters to the tests below. The first task has a checklist with two of three
        // items done, and several tests select it as `first()`. Two tasks share the title "Review
        // the budget"; the weekly one is due on 3 March 2026, a Tuesday, which fits its TU,TH
        // rule. One task has no category, due date or assignee, and one is already done.
        store->tasks = {
            T(u"Prepare the launch plan"_s, 0).project(project).category(design.id).due(at(10, 8, 30))
                .status(YTaskStatus::inProgress).assignee(grace.userId)
                .item(u"Draft the outline"_s, 0, true).item(u"Collect screenshots"_s, 1, true).item(u"Book the venue"_s, 2),
            T(u"Review the budget"_s, 1).project(project).rule(u"FREQ=WEEKLY;BYDAY=TU,TH"_s).due(at(3, 10)).category(ops.id),
            T(u"Fix the login redirect on slow networks"_s, 2).project(project).category(backend.id).due(at(9, 17))
                .assignee(linus.userId).item(u"Reproduce"_s, 0, true).item(u"Patch"_s, 1),
            T(u"Review the budget"_s, 3).project(project).due(at(10, 14)).assignee(owner.userId),
            T(u"Water the plants"_s, 4).project(project).rule(u"FREQ=DAILY"_s).due(at(1, 19)).completedOn(u"2026-03-10"_s),
            T(u"Write the release notes"_s, 5).project(project).category(design.id).due(at(11, 9)),
            T(u"Archive old tickets"_s, 6).project(project),
            T(u"Send the invoice"_s, 7).project(project).status(YTaskStatus::done).due(at(8, 12)),
        };
    }

    QImage render(const Shot& shot, QStringList& warnings)
    {
        // A personal shot rewrites the store's tasks in place, and one test renders many shots in
        // a row. The guard puts the seeded list back on every way out, the early return included,
        // so the next project shot finds its project tasks again.
        const QList<YTask> projectTasks = store->tasks;
        const auto restore = qScopeGuard([&] { store->tasks = projectTasks; });
        if (shot.personal) {
            for (YTask& task : store->tasks) {
                // Scope, project and assignee change together: a task that was moved to the
                // personal scope but still named a project or a teammate would be a mixture of the
                // two kinds.
                task.scope = YTaskScope::personal;
                task.projectId.reset();
                task.assigneeUserId.reset();
            }
        }
        // An empty optional asks for the personal board, a project id for that project's board.
        // The model is built after the tasks were rewritten, so it reads the tasks meant for this
        // shot.
        board(shot.personal ? std::nullopt : std::optional<QUuid>(project));
        // The loop does not stop at a match. For "Review the budget", which two tasks carry, the
        // selection is set twice and the later task in the model's order has the last word.
        for (const YTask& task : model->tasks()) {
            if (task.title == QString::fromUtf8(shot.selected))
                model->setSelectedTaskId(task.id);
        }
        // Written before the view is loaded, so the tab is already stored when the inspector first
        // looks for it.
        QSettings().setValue(u"yorvane.taskPanel.selectedTab"_s, QString::fromUtf8(shot.tab));

        QmlLoader loader;
        // The view is handed a bare pointer while the fixture keeps the model, so the model has to
        // outlive the loader. It does here, as the loader is local to this function.
        loader.setInitialProperties({{u"board"_s, QVariant::fromValue<QObject*>(model.get())}});
        // The board is a property of the root item because initial properties are set on the root;
        // the view inside reaches it as `parent.board`. For a composer shot the added handler
        // raises composerOpenSignal by one once the view is complete, and that change is what
        // opens the form.
        const QByteArray qml = "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Tasks\nItem {\n width: "
                               + QByteArray::number(shot.width) + "\n height: " + QByteArray::number(shot.height)
                               + "\n property TaskBoardModel board\n YPageBackground { anchors.fill: parent }\n"
                               + " TaskBoardView { anchors.fill: parent; board: parent.board; grouping: \""
                               + shot.grouping + "\"; insetTop: 16; placeholder: \"Add a task to Launch…\"\n"
                               + " notesPanelSource: \"qrc:/qt-project.org/imports/Yorvane/Notes/qml/NotesPanel.qml\"\n"
                               + (shot.composerOpen ? " Component.onCompleted: composerOpenSignal += 1\n" : "") + " }\n}\n";
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot stand
        // in a function that returns an image. The null image returned below is what stops the
        // calling test.
        EXPECT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        if (!root)
            return {};
        // Declared after the loader, so it is destroyed before it. The root therefore outlives the
        // window it is shown in.
        QQuickWindow window;
        window.resize(shot.width, shot.height);
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        // Gives bindings, layouts and late-made items a moment to settle, so the picture shows the
        // finished view and not its first frame.
        QTest::qWait(50);
        QImage image = window.grabWindow();
        // Takes the loader's item out of the scene before the local window is destroyed at the end
        // of the function.
        root->setParentItem(nullptr);
        // Read last, so warnings raised while showing and drawing are reported along with those
        // from loading.
        warnings = loader.warnings();
        return image;
    }

    // The board in a window of its own, as the application shows it, drawn once; `viewExtras` are more
    // bindings of the board view.
    QQuickWindow* boardWindow(QmlLoader& loader, int width = 1280, const QByteArray& viewExtras = {})
    {
        loader.setInitialProperties({{u"board"_s, QVariant::fromValue<QObject*>(model.get())}});
        // The view names the window by id, since the parent of an item in a QML Window is its
        // content item, which has no `board`. `viewExtras` lands inside the view's braces as it
        // is, so it must be valid QML there, with semicolons between several bindings.
        auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Tasks\nWindow {\n id: shown\n width: "
            + QByteArray::number(width) + "; height: 820; visible: true\n property TaskBoardModel board\n"
            " YPageBackground { anchors.fill: parent }\n"
            " TaskBoardView { anchors.fill: parent; board: shown.board; insetTop: 16; " + viewExtras + " }\n}\n"));
        // A failed load is reported here with its warnings and null is returned, so callers assert
        // on the pointer before they use it.
        EXPECT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
        if (window) {
            // The wait and the grab finish layout and draw one frame. Callers can then read sizes
            // and positions at once.
            QTest::qWait(50);
            window->grabWindow();
        }
        return window;
    }

    // The first item under the window's content that `match` accepts.
    static QQuickItem* findItem(QQuickWindow* window, const std::function<bool(QQuickItem*)>& match)
    {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
            // An item is tried before its children, so the outermost match wins. Hidden items are
            // visited too: a null result means that the item was not made at all, and a caller who
            // wants a visible one has to say so in `match`.
            if (!found && match(item))
                found = item;
            for (QQuickItem* child : item->childItems())
                look(child);
        };
        look(window->contentItem());
        return found;
    }

    // Holds the settings for one test. gtest builds a new fixture for each test, so the directory
    // is made anew and removed with it.
    QTemporaryDir defaults;
    // Shared by the seeded tasks and the calls to board(); with another id the board would show
    // none of them.
    QUuid project;
};

// The language changed with a task's panel open, on its checklist, its schedule kept hidden: nothing warns
// (the hidden schedule's empty-state lines laid their labels out in a loop at a width below nothing).
TEST_F(TaskBoardScreenViews, ALanguageChangedWithThePanelOpenLeavesNoWarning)
{
    board(project);
    for (const YTask& task : model->tasks()) {
        if (task.title == u"Prepare the launch plan"_s)
            model->setSelectedTaskId(task.id);
    }
    QSettings().setValue(u"yorvane.taskPanel.selectedTab"_s, u"checklist"_s);
    QmlLoader loader;
    QQuickWindow* window = boardWindow(loader);
    ASSERT_NE(window, nullptr);
    // Asks the view's own engine for the singleton, so the language changes in the object its
    // labels are bound to. The result is null if the type is not registered under this module and
    // version, hence the assertion below.
    auto* localization =
        loader.engine().singletonInstance<LocalizationEnvironment*>(qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    for (const char* language : {"de", "ru", "en"}) {
        SCOPED_TRACE(language);
        localization->setLanguageCode(QString::fromLatin1(language));
        // A layout that feeds back into itself may need more than one frame to show up, so each
        // language is processed and drawn three times before the next one.
        for (int frame = 0; frame < 3; ++frame) {
            QCoreApplication::processEvents();
            window->grabWindow();
        }
    }
    loader.expectClean();
}

// Two presets times six shots make twelve renders. Each gets its own trace and its own warning
// list, so a failure names the shot and the preset it came from.
TEST_F(TaskBoardScreenViews, TheBoardLoadsCleanInEveryLayoutAndPreset)
{
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // The preset belongs to YTheme and not to this fixture, so it would stay set for whatever
        // runs next. The old one is remembered here and set again after the last shot.
        const ThemePreset previous = YTheme::currentPreset();
        YTheme::setCurrentPreset(preset);
        for (const Shot& shot : kShots) {
            SCOPED_TRACE(std::string(shot.name) + " in " + wireString(preset).toStdString());
            QStringList warnings;
            const QImage image = render(shot, warnings);
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                // The preset's wire string is part of the file name, so the light and the dark
                // picture of a shot do not overwrite each other.
                image.save(dir + u'/' + QString::fromUtf8(shot.name) + u'-' + wireString(preset) + u".png"_s);
            }
        }
        YTheme::setCurrentPreset(previous);
    }
}

// Most of these are created bare, with no board, task or entry, so their bindings have to cope
// with nothing being set. A new component of the module is covered by adding one line to the list.
TEST_F(TaskBoardScreenViews, EverySmallViewLoadsClean)
{
    const char* views[] = {"TaskCheckButton {}", "CategoryPill { label: \"Ops\" }", "InProgressPill {}",
                           "CategoryTab { label: \"All\" }", "TaskImportPopover {}", "ComposerOptionLabel {}",
                           "TaskAssigneeAvatar { label: \"Ada Lovelace\" }", "TaskScheduleEditor {}",
                           "TaskAssigneePickerPopover {}", "TaskDetailPanel {}", "TableComposer {}",
                           "TaskBoardCategoryRail {}", "TaskTableRow {}", "TaskBoardView {}"};
    for (const char* view : views) {
        SCOPED_TRACE(view);
        // A loader for each view keeps the warnings apart: those found by expectClean can only
        // come from the view named in the trace.
        QmlLoader loader;
        EXPECT_NE(loader.loadInline(QByteArray("import Yorvane.Tasks\n") + view), nullptr)
            << loader.warnings().join(u'\n').toStdString();
        loader.expectClean();
    }
}

// The board's popovers and its category sheet hide what lies under them in the glass presets, whose surfaces
// are translucent, and in a plain one. Pictures of each open one go to YORVANE_UI_RENDER_DIR when it is set.
TEST_F(TaskBoardScreenViews, PopoversAndSheetsHideWhatIsUnderThem)
{
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::yorvaneLightGlassy, ThemePreset::yorvaneDarkGlassy,
                               ThemePreset::yorvaneFullGlassy, ThemePreset::lightCalm}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        YTheme::setCurrentPreset(preset);
        board(project);
        // With a task selected the inspector is made and open, so its popups can be found as well
        // as the board's own.
        model->setSelectedTaskId(model->tasks().first().id);
        QmlLoader loader;
        // The composer's popovers belong to its open form.
        QQuickWindow* window = boardWindow(loader, 1280, "Component.onCompleted: composerOpenSignal += 1");
        ASSERT_NE(window, nullptr);
        for (const char* name : {"categorySheet", "assigneePopup", "importPopup", "composerDatePopup", "composerTimePopup"}) {
            SCOPED_TRACE(name);
            QObject* popup = nullptr;
            // An item is most often both an object child and a visual child of its parent: visit it once.
            QSet<QObject*> seen;
            // A popup is a QObject but not an item, so it is found through children(), while some
            // items hang in the scene through childItems() alone. Both trees are walked, and
            // `seen` keeps an object that sits in both from being searched twice at every level.
            std::function<void(QObject*)> look = [&](QObject* object) {
                if (popup || seen.contains(object))
                    return;
                seen.insert(object);
                if (object->objectName() == QLatin1String(name))
                    popup = object;
                for (QObject* child : object->children())
                    look(child);
                if (auto* item = qobject_cast<QQuickItem*>(object)) {
                    for (QQuickItem* child : item->childItems())
                        look(child);
                }
            };
            look(window->contentItem());
            ASSERT_NE(popup, nullptr);
            // Called by name, since the popup is known here as a plain QObject. The same goes for
            // `close` and the `background` property below.
            QMetaObject::invokeMethod(popup, "open");
            QTest::qWait(250); // the popup's entrance
            window->grabWindow();
            auto* surface = popup->property("background").value<QQuickItem*>();
            EXPECT_TRUE(coversWhatIsUnder(window, surface));
            // Mapped to scene coordinates, which are the window's own, so the surface can be
            // compared with the window's rectangle. A popup placed too near an edge fails here
            // even if it covers what lies under it.
            const QRectF inWindow = surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()));
            EXPECT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(inWindow)) << "inside the window";
            // Pictures are kept for one glass preset and the plain one. The other two presets go
            // through the same checks without leaving files.
            if (!dir.isEmpty() && (preset == ThemePreset::yorvaneDarkGlassy || preset == ThemePreset::lightCalm)) {
                QDir().mkpath(dir);
                window->grabWindow().save(dir + u"/board-popup-%1-%2.png"_s.arg(QLatin1String(name), wireString(preset)));
            }
            // Closed and given time to leave before the next one opens, so that a fading popup is
            // not drawn over, or mistaken for, the surface checked next.
            QMetaObject::invokeMethod(popup, "close");
            QTest::qWait(250);
        }
        loader.expectClean();
    }
    YTheme::setCurrentPreset(previous);
}

// The board beside an open inspector in the room a project leaves it at 1280 × 820: the table is wider than
// its column, the sideways bar shows that, and the error banner stays whole in the visible column.
TEST_F(TaskBoardScreenViews, BesideTheInspectorTheTableShowsItScrollsAndTheBannerStaysWhole)
{
    board(project);
    model->setSelectedTaskId(model->tasks().first().id);
    // Armed before the delete it is meant to fail. The refusal sets the model's error message, and
    // the text is long on purpose, since a short one would fit the column whatever the banner's
    // layout did.
    store->failOn("deleteTask", 1, "The task could not be deleted: the connection was lost before the server answered.");
    model->deleteTask(model->tasks().last());
    ASSERT_TRUE(model->errorMessage());
    QmlLoader loader;
    // 760 is the width left for the board, not the full 1280 of the description above; the
    // inspector placed in the board takes its share from that, which is what leaves the table too
    // little room.
    QQuickWindow* window = boardWindow(loader, 760, "inspectorPlacement: \"board\"");
    ASSERT_NE(window, nullptr);
    auto find = [&](const QString& name) {
        return findItem(window, [&](QQuickItem* item) { return item->objectName() == name; });
    };
    QQuickItem* bar = find(u"sidewaysScrollBar"_s);
    QQuickItem* banner = find(u"errorBanner"_s);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // An item can count as visible while it is faded out completely, so the opacity is checked as
    // well.
    EXPECT_GT(bar->property("opacity").toDouble(), 0.0);
    EXPECT_TRUE(banner->isVisible());
    // The scroll bar runs along the visible column, so its left and right edges serve as the
    // column's. Both rectangles are mapped to the scene because the bar and the banner need not
    // share a parent.
    const QRectF column = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    const QRectF shown = banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
    EXPECT_LE(shown.right(), column.right()) << "the banner ends inside the table's column";
    EXPECT_GE(shown.left(), column.left());
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        window->grabWindow().save(dir + u"/board-760-inspector-banner.png"_s);
    }
    loader.expectClean();
}

// Opening a long board makes the table's lines on screen and none below it. Once the person reaches for the
// table, by the wheel or by taking the keyboard into it, the lines just below the screen are made ahead, so that
// scrolling and Tab find them there as in any list.
TEST_F(TaskBoardScreenViews, ALongBoardMakesTheLinesBelowTheScreenOnceThePersonReachesForTheTable)
{
    // Sixty more tasks on top of the eight seeded ones are far more than a window 820 high can
    // show. Their numbers start at 100, after the seeded 0 to 7.
    for (int i = 0; i < 60; ++i)
        store->tasks.append(T(u"Filler task %1"_s.arg(i), 100 + i).project(project));
    for (const bool byKeyboard : {false, true}) {
        SCOPED_TRACE(byKeyboard ? "keyboard" : "wheel");
        // Model, loader and window are made anew for each round, so lines made ahead by the wheel
        // are not counted in the keyboard round.
        board(project);
        QmlLoader loader;
        QQuickWindow* window = boardWindow(loader);
        ASSERT_NE(window, nullptr);
        QQuickItem* table = findItem(window, [](QQuickItem* item) { return item->objectName() == u"taskTable"_s; });
        ASSERT_NE(table, nullptr);
        auto* content = table->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr);
        auto lines = [&](bool below) {
            // The bottom edge in content coordinates. With contentY 0 and a height of 600, a line
            // at y 580 counts as on screen and one at 600 as below. It is read at each call, so
            // after a scroll the count refers to the new bottom. Hidden lines are left out.
            const double bottom = table->property("contentY").toDouble() + table->height();
            int count = 0;
            for (QQuickItem* line : content->childItems()) {
                if (line->isVisible() && QByteArray(line->metaObject()->className()).startsWith("TaskTableLine")
                    && (line->y() >= bottom) == below)
                    ++count;
            }
            return count;
        };
        EXPECT_GT(lines(false), 3) << "the lines on screen are made";
        EXPECT_EQ(lines(true), 0) << "no line below the screen is made while the board opens";

        if (byKeyboard) {
            QQuickItem* row = findItem(window, [](QQuickItem* item) {
                return item->objectName() == u"taskRow"_s && item->isVisible();
            });
            ASSERT_NE(row, nullptr);
            // The Tab reason marks this as the keyboard entering the table, the second way of
            // reaching for it.
            row->forceActiveFocus(Qt::TabFocusReason);
            ASSERT_TRUE(row->hasActiveFocus());
        } else {
            // The event goes to the window, which passes it to the item under the point, so the
            // middle of the table is aimed at. An angle delta of -120 is one ordinary wheel notch
            // downwards.
            const QPointF at = table->mapToScene(QPointF(table->width() / 2, table->height() / 2));
            QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &wheel);
        }
        // The lines ahead need not be made within the event itself, so the count is polled for up
        // to two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(lines(true) > 0, 2000);
        loader.expectClean();
    }
}

// What a visit to the board seldom opens is made when it is first opened: the inspector when a task is
// selected, a row's menu when its button is clicked, the composer's date popover when it opens; each then shows.
// The status filters card belongs to a project's board: a personal board (All Tasks, Personal) never makes it;
// each board makes its own group of actions only.
TEST_F(TaskBoardScreenViews, OnlyAProjectsBoardMakesItsStatusFiltersCard)
{
    for (const bool personal : {true, false}) {
        SCOPED_TRACE(personal ? "personal board" : "project board");
        board(personal ? std::nullopt : std::optional<QUuid>(project));
        QmlLoader loader;
        QQuickWindow* window = boardWindow(loader);
        ASSERT_NE(window, nullptr);
        // The rail makes the action group of its kind of board alone.
        auto* own = findItem(window, [&](QQuickItem* item) {
            return item->objectName() == (personal ? u"personalActions"_s : u"projectActions"_s);
        });
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(own->isVisible());
        // findItem also returns hidden items, so null proves that the other group was never made,
        // and not merely that it is out of sight.
        EXPECT_EQ(findItem(window, [&](QQuickItem* item) {
                      return item->objectName() == (personal ? u"projectActions"_s : u"personalActions"_s);
                  }),
                  nullptr);
        // Types written in QML get a class name with a generated ending after the file's name, so
        // the name is matched by its beginning.
        auto* card = findItem(window, [](QQuickItem* item) {
            return QByteArray(item->metaObject()->className()).startsWith("TaskBoardProjectControlsCard");
        });
        if (personal) {
            EXPECT_EQ(card, nullptr);
        } else {
            ASSERT_NE(card, nullptr);
            EXPECT_TRUE(card->isVisible());
            EXPECT_GT(card->height(), 0);
            // 400 is a loose floor in a window 1280 wide: it tells a card that took the table's
            // width from one that collapsed to its contents.
            EXPECT_GT(card->width(), 400) << "as wide as the table";
        }
        loader.expectClean();
    }
}

// The steps build on one window, so their order counts. Each part is first shown to be absent,
// then opened, then counted as exactly one. Parts opened twice must still count as one, which
// shows that they are kept and not made again.
TEST_F(TaskBoardScreenViews, WhatAVisitSeldomOpensIsMadeWhenFirstOpened)
{
    board(project);
    QmlLoader loader;
    QQuickWindow* window = boardWindow(loader);
    ASSERT_NE(window, nullptr);
    // Every object of the window of type `type` (a QML file's name, or a class it inherits), popups (which
    // are no items) too.
    auto made = [&](const char* type) {
        QList<QObject*> found;
        QSet<QObject*> seen;
        std::function<void(QObject*)> look = [&](QObject* object) {
            if (seen.contains(object))
                return;
            seen.insert(object);
            // The beginning of the class name finds types written in QML, whose names end in a
            // generated part. inherits() finds objects by a C++ base, so "QQuickMenu" also matches
            // a menu that a QML file derives from it.
            if (QByteArray(object->metaObject()->className()).startsWith(type) || object->inherits(type))
                found.append(object);
            for (QObject* child : object->children())
                look(child);
            if (auto* item = qobject_cast<QQuickItem*>(object)) {
                for (QQuickItem* child : item->childItems())
                    look(child);
            }
        };
        look(window->contentItem());
        return found;
    };
    // The starting point for the counts below: without it, a part made while the board loads would
    // pass for one made on opening.
    EXPECT_TRUE(made("TaskDetailPanel").isEmpty());
    EXPECT_TRUE(made("QQuickMenu").isEmpty());
    EXPECT_TRUE(made("ScheduleDatePopover").isEmpty());
    EXPECT_TRUE(made("TableComposerForm").isEmpty());
    EXPECT_TRUE(made("TaskImportPopover").isEmpty());

    // The composer's form, made as it first opens, takes the keyboard in its title; so it does when it opens
    // again, kept.
    QQuickItem* view = findItem(window, [](QQuickItem* item) {
        return QByteArray(item->metaObject()->className()).startsWith("TaskBoardView");
    });
    ASSERT_NE(view, nullptr);
    auto titleHasTheKeyboard = [&] {
        // The title field is recognised by its placeholder, which equals the board's own, so any
        // other text field of the form holding the keyboard does not pass.
        QQuickItem* focused = window->activeFocusItem();
        return focused && focused->inherits("QQuickTextField")
               && focused->property("placeholderText").toString() == view->property("placeholder").toString();
    };
    // The number is also the value written to composerOpenSignal. It has to differ each time,
    // because setting a property to the value it already has notifies nobody and the form would
    // stay closed.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        view->setProperty("composerOpenSignal", opening);
        ASSERT_EQ(made("TableComposerForm").size(), 1);
        auto* form = qobject_cast<QQuickItem*>(made("TableComposerForm").first());
        EXPECT_TRUE(form->isVisible());
        EXPECT_GT(form->height(), 0);
        EXPECT_TRUE(titleHasTheKeyboard());
        // The keyboard is taken off the title before the form collapses. The second opening must
        // bring it back by itself and cannot pass on focus left over from the first.
        window->contentItem()->forceActiveFocus();
        QMetaObject::invokeMethod(form->property("composer").value<QObject*>(), "collapse");
        EXPECT_FALSE(form->isVisible());
    }

    auto popupNamed = [&](const QString& name) -> QObject* {
        for (QObject* popup : made("QQuickPopup")) {
            if (popup->objectName() == name)
                return popup;
        }
        return nullptr;
    };
    // The popup itself exists from the start; what is made late is the date panel inside it,
    // counted as none above and as one after opening.
    QObject* datePopup = popupNamed(u"composerDatePopup"_s);
    ASSERT_NE(datePopup, nullptr);
    QMetaObject::invokeMethod(datePopup, "open");
    QCoreApplication::processEvents();
    EXPECT_EQ(made("ScheduleDatePopover").size(), 1);
    EXPECT_GT(datePopup->property("width").toDouble(), 100) << "sized by what it was given";
    QMetaObject::invokeMethod(datePopup, "close");
    QTest::qWait(250);

    // The import panel of the project's rail, made as its popover first opens, and kept; choosing a file there
    // closes the popover and asks the board for the file chooser.
    QObject* importPopup = popupNamed(u"importPopup"_s);
    ASSERT_NE(importPopup, nullptr);
    ASSERT_EQ(made("TaskBoardCategoryRail").size(), 1);
    // The signal is declared in QML, so there is no C++ member to point to and the spy takes it by
    // its text signature.
    QSignalSpy importAsked(made("TaskBoardCategoryRail").first(), SIGNAL(importCSV()));
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        QMetaObject::invokeMethod(importPopup, "open");
        QCoreApplication::processEvents();
        ASSERT_EQ(made("TaskImportPopover").size(), 1);
        EXPECT_GT(importPopup->property("height").toDouble(), 50) << "sized by its panel";
        // The first round closes the popover plainly and the second chooses a file. The single
        // request counted after the loop can therefore come from the choice alone; a request on
        // closing would make it two.
        if (opening == 1)
            QMetaObject::invokeMethod(importPopup, "close");
        else
            QMetaObject::invokeMethod(made("TaskImportPopover").first(), "chooseFile");
        // Waits until the popover is really gone, so the second opening starts from a closed one
        // and not from one still leaving.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !importPopup->property("visible").toBool(); }, 1000));
    }
    EXPECT_EQ(importAsked.count(), 1);
    // The file chooser the board opened for it, closed as a person who changed their mind closes it.
    PersonWindow person(*window, &loader.engine());
    ASSERT_TRUE(person.waitForNamed(u"fileDialogPathBar"_s));
    person.escape();
    ASSERT_TRUE(person.waitForNamed(u"fileDialogPathBar"_s, false)) << "Escape closes the file chooser";

    model->setSelectedTaskId(model->tasks().first().id);
    QCoreApplication::processEvents();
    ASSERT_EQ(made("TaskDetailPanel").size(), 1);
    auto* panel = qobject_cast<QQuickItem*>(made("TaskDetailPanel").first());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(panel->width(), 0);
    // A null id clears the selection. The panel leaves the view but is not destroyed, so the count
    // stays at one.
    model->setSelectedTaskId(QUuid());
    QCoreApplication::processEvents();
    EXPECT_EQ(made("TaskDetailPanel").size(), 1) << "kept once made";

    QQuickItem* menuButton = findItem(window, [](QQuickItem* item) {
        return item->isVisible() && item->objectName() == u"rowMenuButton"_s;
    });
    ASSERT_NE(menuButton, nullptr);
    // The inspector made above stays and may hold menus of its own. They are listed before the
    // click and taken out afterwards, so what is left is the menu the click made, and there must
    // be one.
    const QList<QObject*> panelMenus = made("QQuickMenu");
    ASSERT_TRUE(person.click(menuButton, u"click a row's menu button"_s));
    QList<QObject*> rowMenus = made("QQuickMenu");
    for (QObject* menu : panelMenus)
        rowMenus.removeOne(menu);
    ASSERT_EQ(rowMenus.size(), 1);
    EXPECT_TRUE(rowMenus.first()->property("visible").toBool());
    person.escape();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rowMenus.first()->property("visible").toBool(); }, 1000));

    loader.expectClean();
}

// A row makes the contents of its cells that only some rows show (checklist and progress, assignee, the in
// progress pill, the selection marks) only when it shows them; they follow the row's task as it changes.
TEST_F(TaskBoardScreenViews, ARowMakesOnlyTheCellContentsItShows)
{
    board(project);
    QmlLoader loader;
    QQuickWindow* window = boardWindow(loader);
    ASSERT_NE(window, nullptr);
    struct Made {
        int rows = 0;
        int withChecklist = 0;
        int selected = 0;
    };
    // Walks the visible rows and compares what each one holds with what its own entry says it
    // should hold, then returns the tallies. The expectations come from the entry and not from
    // fixed titles, so a change to the seeded tasks needs no change here.
    auto check = [&] {
        Made made;
        std::function<void(QQuickItem*, QQuickItem*)> look;
        std::function<QQuickItem*(QQuickItem*, const char*)> part = [&](QQuickItem* item, const char* name) -> QQuickItem* {
            for (QQuickItem* child : item->childItems()) {
                // The parts are known by object name, except the pill, which is known by the
                // beginning of its type name.
                if (child->objectName() == QLatin1String(name)
                    || (QByteArray(name) == "InProgressPill" && QByteArray(child->metaObject()->className()).startsWith(name)))
                    return child;
                if (QQuickItem* found = part(child, name))
                    return found;
            }
            return nullptr;
        };
        look = [&](QQuickItem* item, QQuickItem*) {
            if (QByteArray(item->metaObject()->className()).startsWith("TaskTableRow") && item->isVisible()) {
                ++made.rows;
                const auto entry = item->property("entry").value<TaskTableEntry>();
                const bool checklist = entry.checklistTotal() > 0;
                // What each part depends on. "Prepare the launch plan" has three checklist items,
                // so its total is 3 and both the checklist and the progress cell must exist;
                // "Archive old tickets" has none, so neither may.
                const std::pair<const char*, bool> parts[] = {
                    {"checklistCell", checklist}, {"progressCell", checklist}, {"assigneeCell", entry.showsAssignee},
                    {"InProgressPill", entry.showsInProgress()}, {"selectionMarks", entry.isSelected}};
                for (const auto& [name, shown] : parts) {
                    QQuickItem* found = part(item, name);
                    // Checked in both directions: a part missing where it is due fails, and so
                    // does one made where the row does not show it, even if it is hidden.
                    EXPECT_EQ(found != nullptr, shown) << name << " of " << entry.task.title.toStdString();
                    if (found) {
                        EXPECT_TRUE(found->isVisible()) << name;
                    }
                }
                made.withChecklist += checklist ? 1 : 0;
                made.selected += entry.isSelected ? 1 : 0;
                // The row's parts were searched above, so the walk does not go down into it again.
                return;
            }
            for (QQuickItem* child : item->childItems())
                look(child, item);
        };
        look(window->contentItem(), nullptr);
        return made;
    };
    const Made before = check();
    // These guard the check itself. With no rows, or with rows all of one kind, the comparisons
    // would pass without having tried both cases.
    EXPECT_GT(before.rows, 1);
    EXPECT_GT(before.withChecklist, 0);
    EXPECT_LT(before.withChecklist, before.rows) << "the fixture has rows with and without a checklist";
    EXPECT_EQ(before.selected, 0);

    model->setSelectedTaskId(model->tasks().first().id);
    QCoreApplication::processEvents();
    // Drawing a frame lets the row make its selection marks before they are looked for.
    window->grabWindow();
    EXPECT_EQ(check().selected, 1);
    model->setSelectedTaskId(QUuid());
    QCoreApplication::processEvents();
    EXPECT_EQ(check().selected, 0);
    loader.expectClean();
}

// A row's check and menu buttons act as buttons do: Space (on its release, once however long it is held),
// Return, Enter and a screen reader's press; none of them reaches the row under them, which opens the task.
TEST_F(TaskBoardScreenViews, ARowsCheckAndMenuButtonsTakeTheKeysAndTheScreenReadersPress)
{
    // The row stands alone here, without a board or a task, so toggles, selections and menus can
    // come only from its own buttons.
    QmlLoader loader;
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Tasks\nWindow { width: 1280; height: 200; visible: true\n"
        " TaskTableRow { objectName: \"taskRow\"; y: 40; width: 1200 } }\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    // Keys and active focus depend on the window being the active one, so the test waits for that
    // before it gives a button the keyboard.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QQuickItem* row = findItem(window, [](QQuickItem* item) { return item->objectName() == u"taskRow"_s; });
    QQuickItem* check = findItem(window, [](QQuickItem* item) {
        return QByteArray(item->metaObject()->className()).startsWith("TaskCheckButton");
    });
    QQuickItem* menuButton = findItem(window, [](QQuickItem* item) { return item->objectName() == u"rowMenuButton"_s; });
    ASSERT_TRUE(row && check && menuButton);
    QSignalSpy toggles(row, SIGNAL(toggle()));
    QSignalSpy selects(row, SIGNAL(select()));
    auto openMenus = [&] {
        int open = 0;
        // Searched afresh at each call, because a row's menu may not exist until its button is
        // first used.
        for (QObject* menu : row->findChildren<QObject*>()) {
            if (menu->inherits("QQuickMenu") && menu->property("opened").toBool())
                ++open;
        }
        return open;
    };
    // QTest's key clicks cannot mark an event as an auto-repeat, so the event is built by hand.
    // Space carries its text, as a real key press does.
    auto key = [&](int key, bool autoRepeat = false, QEvent::Type type = QEvent::KeyPress) {
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? u" "_s : QString(), autoRepeat);
        QCoreApplication::sendEvent(window, &event);
    };
    // One press, two repeats and one release, as a held key sends them. A button that acted on
    // every press event would toggle three times here, where one is expected.
    auto heldSpace = [&] {
        key(Qt::Key_Space);
        key(Qt::Key_Space, true);
        key(Qt::Key_Space, true);
        key(Qt::Key_Space, false, QEvent::KeyRelease);
    };
    // Goes through the accessibility interface, the way a screen reader does, with no key or
    // pointer event involved.
    auto press = [&](QQuickItem* item) {
        QAccessible::queryAccessibleInterface(item)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    struct Case {
        const char* name;
        bool onMenu;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Space", false, [&] { QTest::keyClick(window, Qt::Key_Space); }},
        {"Space held", false, heldSpace},
        {"Return", false, [&] { QTest::keyClick(window, Qt::Key_Return); }},
        {"Enter", false, [&] { QTest::keyClick(window, Qt::Key_Enter); }},
        {"screen reader press", false, [&] { press(check); }},
        {"Space", true, [&] { QTest::keyClick(window, Qt::Key_Space); }},
        {"Space held", true, heldSpace},
        {"Return", true, [&] { QTest::keyClick(window, Qt::Key_Return); }},
        {"screen reader press", true, [&] { press(menuButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.onMenu ? "menu button: " : "check: ") + c.name);
        QQuickItem* target = c.onMenu ? menuButton : check;
        // The keyboard comes to the button from the row, as Tab brings it.
        row->forceActiveFocus(Qt::TabFocusReason);
        target->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(target->hasActiveFocus());
        EXPECT_TRUE(target->property("visualFocus").toBool());
        // The toggles are cleared for each case so that a count of one belongs to it. The
        // selections are not cleared: they must stay at zero from the first case to the last.
        toggles.clear();
        c.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(toggles.count(), c.onMenu ? 0 : 1);
        EXPECT_EQ(openMenus(), c.onMenu ? 1 : 0);
        EXPECT_EQ(selects.count(), 0) << "the row under the button is not opened";
        if (c.onMenu) {
            // The menu is closed before the next case, as an open one would take the keys meant
            // for the button and be counted again.
            QTest::keyClick(window, Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return openMenus() == 0; }, 2000));
            // The closing menu gives the keyboard back to the button without a ring, as to a control.
            EXPECT_TRUE(QTest::qWaitFor([&] { return menuButton->hasActiveFocus(); }, 2000));
            EXPECT_FALSE(menuButton->property("visualFocus").toBool());
        }
    }
    loader.expectClean();
}

// A task completed from its check button under the pointer, its tooltip up, leaves the list: the row goes
// without a warning.
TEST_F(TaskBoardScreenViews, ATaskCompletedFromItsButtonLeavesWithoutAWarning)
{
    board(project);
    QmlLoader loader;
    QQuickWindow* window = boardWindow(loader);
    ASSERT_NE(window, nullptr);
    QQuickItem* button = findItem(window, [](QQuickItem* item) {
        return item->isVisible() && QByteArray(item->metaObject()->className()).startsWith("TaskCheckButton");
    });
    ASSERT_NE(button, nullptr);
    const int openBefore = int(model->openTasks().size());
    // Scene coordinates are the window's own, which is what the mouse calls below expect.
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    // The pointer rests on the button first, so the tooltip is up at the moment the click takes
    // the row away from under it.
    QTest::mouseMove(window, centre);
    QTest::qWait(800); // the tooltip's delay
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    QTest::qWait(400);
    window->grabWindow();
    // Exactly one fewer: the click completed the one task it was aimed at and did not reach a
    // second.
    EXPECT_EQ(int(model->openTasks().size()), openBefore - 1);
    loader.expectClean();
}

// A row clicked takes the keyboard without its ring, as a clicked control does; from it the keyboard goes on with
// the ring: Down to the next row, and Escape, closing the panel the click opened, back to the row.
TEST_F(TaskBoardScreenViews, ARowClickedTakesTheKeyboardWithoutItsRingAndTheKeysGiveItOneAfter)
{
    board(project);
    QmlLoader loader;
    QQuickWindow* window = boardWindow(loader);
    ASSERT_NE(window, nullptr);
    PersonWindow person(*window, &loader.engine());
    // The row a person reads a task's name on, found afresh at each step, as the list may make it anew.
    const auto nameOf = [](QQuickItem* row) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(row);
        return node ? node->text(QAccessible::Name) : QString();
    };
    // A row is known by the name it gives to screen readers. Two seeded tasks share the title used
    // below, and the first visible row found with it is taken at each step.
    const auto rowTitled = [&](const QString& title) {
        return findItem(window, [&](QQuickItem* item) {
            return item->isVisible() && item->objectName() == u"taskRow"_s && nameOf(item) == title;
        });
    };
    QQuickItem* first = rowTitled(u"Review the budget"_s);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(person.click(first, u"click the row"_s));
    first = rowTitled(u"Review the budget"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->hasActiveFocus());
    EXPECT_FALSE(person.showsNamed(u"focusRing"_s, first)) << "a click draws no ring";

    person.escape();
    first = rowTitled(u"Review the budget"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->hasActiveFocus());
    EXPECT_TRUE(person.showsNamed(u"focusRing"_s, first)) << "Escape leaves the row with its ring";

    // The second click takes the ring away again, so the ring seen after Down was brought by that
    // key and is not the one Escape left behind.
    ASSERT_TRUE(person.click(first, u"click the row again"_s));
    person.press(Qt::Key_Down);
    QQuickItem* next = window->activeFocusItem();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->objectName(), u"taskRow"_s);
    EXPECT_NE(next, rowTitled(u"Review the budget"_s));
    EXPECT_TRUE(person.showsNamed(u"focusRing"_s, next)) << "Down moves the keyboard on with the ring";
    loader.expectClean();
}

// The list's only open task ticked by Space on its check: no row is left, so the keyboard goes to Add Task.
TEST_F(TaskBoardScreenViews, TheLastOpenTaskTickedByKeyboardHandsTheKeyboardToAddTask)
{
    // Replaced before the model is built, so the board opens with this one task and ticking it
    // empties the list.
    store->tasks = {T(u"Archive old tickets"_s, 0).project(project)};
    board(project);
    QmlLoader loader;
    QQuickWindow* window = boardWindow(loader);
    ASSERT_NE(window, nullptr);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QQuickItem* check = findItem(window, [](QQuickItem* item) {
        return item->isVisible() && QByteArray(item->metaObject()->className()).startsWith("TaskCheckButton");
    });
    ASSERT_NE(check, nullptr);
    check->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(check->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->openTasks().isEmpty(); }, 2000));
    // The keyboard moves on some time after the task has left the list, so it is waited for. The
    // button is known by its text, which is the English one.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QQuickItem* focused = window->activeFocusItem();
        return focused && focused->isVisible() && focused->property("text").toString() == u"Add Task";
    }, 2000)) << (window->activeFocusItem() ? window->activeFocusItem()->metaObject()->className() : "<none>");
    loader.expectClean();
}

TEST_F(TaskBoardScreenViews, ATitleTypedAndLeftIsSaved)
{
    board(project);
    // A copy, so the old title is still at hand for the comparisons after the model has changed.
    const YTask task = model->tasks().first();
    QmlLoader loader;
    loader.setInitialProperties({{u"board"_s, QVariant::fromValue<QObject*>(model.get())},
                                 {u"taskId"_s, task.id.toString(QUuid::WithoutBraces)}});
    // The panel is loaded without the board around it. The extra item exists to take the keyboard,
    // because leaving the field is what the test is about.
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(R"(
        import QtQuick
        import Yorvane.Tasks
        Item {
            width: 800; height: 700
            property TaskBoardModel board
            property string taskId
            TaskDetailPanel { id: panel; width: 400; height: 700; board: parent.board; taskId: parent.taskId }
            Item { objectName: "elsewhere"; focus: false }
        })"));
    ASSERT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
    QQuickWindow window;
    window.resize(800, 700);
    root->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();

    auto* field = root->findChild<QQuickItem*>(u"titleField"_s);
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    // The text changes while the field keeps the keyboard, as it does during typing, so the stored
    // title must still be the old one on the next line.
    field->setProperty("text", u"Prepare the launch plan for Friday"_s);
    EXPECT_EQ(stored(task.title).title, task.title) << "typing alone saves nothing";
    // Giving the keyboard to another item is the only thing done between the two checks, so the
    // save must come from leaving the field.
    root->findChild<QQuickItem*>(u"elsewhere"_s)->forceActiveFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(model->tasks().first().title, u"Prepare the launch plan for Friday"_s);
    // The window was declared after the loader and goes first, so the loader's item is taken out
    // of it beforehand.
    root->setParentItem(nullptr);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
