// The roadmap views: every one loads without a QML warning; the tab renders in a light and a dark preset with
// its rows, a busy row, the date popover and the status menu open, the composer in its three arrangements and
// the banner and load-error states (pictures go to YORVANE_UI_RENDER_DIR when it is set); and the composer
// adds with Return, gives a failed add's title back and writes its days as the date popover asks.

#include "roadmap_fixture.h"

#include "core/ids.h"
#include "localization/localization_environment.h"
#include "model/wire_enum.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QQmlEngine>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are linked in statically. Without these references the linker could drop the
// plugins, and the imports in the test's QML would fail.
Q_IMPORT_QML_PLUGIN(Yorvane_RoadmapPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_ProjectsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane::test {
namespace {

using ::testing::ElementsAre;

QQuickItem* findItem(QObject* root, const char* name)
{
    // Searches by object ownership, hidden items included, and gives null when there is no match.
    return root->findChild<QQuickItem*>(QString::fromLatin1(name));
}

// Popups show in the window's overlay, outside the view's own tree: the whole scene is searched.
QQuickItem* findItem(QQuickWindow* window, const char* name)
{
    return findVisual(window->contentItem(), QString::fromLatin1(name));
}

// Every item of the name in the scene, in the order of the visual tree (list rows by their place).
QList<QQuickItem*> findAll(QQuickWindow& window, const char* name)
{
    QList<QQuickItem*> found;
    // The walk calls itself, which is why it is a named std::function captured by reference and
    // not a plain auto lambda. It leaves out hidden items, so the result holds what a person could
    // see.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String(name) && item->isVisible())
            found.append(item);
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        for (QQuickItem* child : children)
            walk(child);
    };
    walk(window.contentItem());
    return found;
}

// A window around a view given as QML; `fixture` is the board, `projectId` its project.
void typeText(QQuickWindow& window, const QString& text)
{
    // The characters go through toLatin1, so the text must stay within Latin-1. The keys land on
    // whatever has the focus in the window, so the caller focuses the title input first.
    for (QChar c : text)
        QTest::keyClick(&window, c.toLatin1());
}

// Shows a piece of QML in a real window of a given size. The body can use the board as fixture and
// the project as parent.projectId. If the QML does not load, the failure is recorded and root
// stays null, so a test that goes on to use root checks it first.
class Shown {
public:
    Shown(RoadmapBoardModel* board, int width, int height, const QByteArray& body)
    {
        // Set as initial properties, so the board and the project are there when the view's
        // bindings first run and it loads the right project from the start.
        loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(board)}, {"projectId", ids::lower(kProject)}});
        const QByteArray qml = "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Roadmap\nItem {\n width: "
                               + QByteArray::number(width) + "\n height: " + QByteArray::number(height)
                               + "\n property RoadmapBoardModel fixture\n property string projectId\n"
                                 " YPageBackground { anchors.fill: parent }\n" + body + "\n}\n";
        root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        EXPECT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        if (!root)
            return;
        window.resize(width, height);
        root->setParentItem(window.contentItem());
        window.show();
        settle();
    }
    ~Shown()
    {
        // Members are destroyed in reverse order, so the window goes before the loader that made
        // the root. The root leaves the window's scene while both still exist.
        if (root)
            root->setParentItem(nullptr);
    }

    void settle() { test::settleWindow(window); }
    QQuickItem* item(const char* name)
    {
        // The view's own tree is tried first and the whole scene second, which is how popups are
        // found. A found item may be hidden, so callers check visibility themselves.
        QQuickItem* found = root ? findItem(root, name) : nullptr;
        return found ? found : findItem(&window, name);
    }
    void click(QQuickItem* target)
    {
        // This ends click() alone. The test goes on after a missing target, with the failure
        // recorded.
        ASSERT_NE(target, nullptr);
        test::clickCentre(window, *target);
    }

    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = nullptr;
};

const char* const kBoard =
    "RoadmapBoardView { id: view; objectName: \"view\"; anchors.fill: parent; board: fixture; projectId: parent.projectId; contentHorizontalPadding: 28 }";

// Starts each test with a loaded board of four items. Calls made by a test run on the async pool
// unless it opens an InlineAsyncScope of its own, which the tests that assert on results right
// away do.
class RoadmapViews : public RoadmapTest {
protected:
    // The graphics API has to be chosen before the first window is made, so it is set once for the
    // suite and not in SetUp. Software rendering needs no GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        RoadmapTest::SetUp();
        // The four items differ in what a row has to draw: both days with a description, a start
        // alone, a target alone, and a milestone. Their progress of 100, 60, 30 and the default is
        // what the step and status tests count on.
        store->items = {R("Discovery and interviews", 0)
                            .status(YRoadmapItemStatus::done)
                            .progress(100)
                            .days(QStringLiteral("2025-01-06"), QStringLiteral("2025-02-14"))
                            .description(QStringLiteral("Talk to twelve customers and write down what they need most.")),
                        R("Design system", 1).status(YRoadmapItemStatus::inProgress).progress(60).days(QStringLiteral("2025-02-17"), {}),
                        R("Payment provider contract", 2).status(YRoadmapItemStatus::blocked).progress(30).days({}, QStringLiteral("2025-03-31")),
                        R("Public launch", 3).kind(YRoadmapItemKind::milestone).days({}, QStringLiteral("2025-05-01"))};
        // The scope ends with SetUp. It makes this first load finish here, while later calls are
        // free to run in the background.
        InlineAsyncScope inlineLoad;
        board->load(kProject);
    }
    void TearDown() override
    {
        // A held delete is waiting on the semaphore, so it must be let go before waitForDone(),
        // which would otherwise never return. The workers also use the store and this fixture, so
        // they have to end before the base class tears down.
        release.release(100);
        asyncPool().waitForDone();
        RoadmapTest::TearDown();
    }

    // Keeps a delete of `title` in flight until the test ends.
    void holdDeleteOf(const QString& title)
    {
        // The gate holds back deletes and lets the other operations through, so the view can still
        // load its list while a row is busy. It blocks the thread the call runs on, so it must not
        // be used under an InlineAsyncScope: that would stop the test itself.
        store->gate = [this](const QString& operation) {
            if (operation == u"deleteRoadmapItem")
                release.acquire();
        };
        board->deleteItem(shown(title));
    }

    QImage grab(Shown& shown)
    {
        // The frame is rendered before the check, so that warnings raised while drawing are caught
        // as well.
        QImage image = shown.window.grabWindow();
        shown.loader.expectClean();
        return image;
    }

    // Starts with no permits, so the first acquire() blocks until TearDown releases.
    QSemaphore release;
};

TEST_F(RoadmapViews, EveryViewLoadsWithoutAWarning)
{
    for (const char* type : {"RoadmapControlShell", "RoadmapTitleField", "RoadmapAddButton", "RoadmapKindField",
                             "RoadmapDateField", "RoadmapComposer", "RoadmapMetaPill", "RoadmapProgressButton",
                             "InlineErrorBanner", "RoadmapLoadErrorState", "RoadmapEmptyState", "RoadmapTimelineList", "RoadmapBoardHeader",
                             "RoadmapBoardView"}) {
        SCOPED_TRACE(type);
        // A new loader for each type, so a warning is counted against the type that caused it.
        QmlLoader loader;
        EXPECT_NE(loader.loadType(QStringLiteral("Yorvane.Roadmap"), QString::fromLatin1(type)), nullptr);
        loader.expectClean();
    }
    // The views with required properties, given what their makers give them.
    Shown row(board.get(), 900, 200,
              "RoadmapItemRow { width: 860; itemId: \"a\"; title: \"Design\"; description: \"\"; showsDescription: false;"
              " kindLabel: \"Phase\"; kindSymbol: \"rectangle.3.group\"; status: \"planned\"; statusLabel: \"Planned\";"
              " statusTint: \"textTertiary\"; startOn: \"\"; targetOn: \"\"; progress: 0; stepNumber: 1; isFirst: true;"
              " isLast: true; isBusy: false; canDecrease: false; canIncrease: true; canDelete: true }");
    EXPECT_NE(row.root, nullptr);
    row.loader.expectClean();
}

struct Scene {
    const char* name;
    int width;
    int height;
    // 0: nothing; 1: open the start date popover; 2: open the second row's status menu.
    int action = 0;
};

TEST_F(RoadmapViews, TheTabRendersInALightAndADarkPreset)
{
    // Keeps one row busy in the pictures. The delete stays in flight through all the scenes, since
    // nothing releases it before TearDown.
    holdDeleteOf(QStringLiteral("Payment provider contract"));
    // When the variable is not set, the scenes are still rendered and checked for warnings, but no
    // file is written.
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    // The scenes cover the two plain sizes, the two popups and the composer's forms. The three
    // composer scenes with a number are named for a width 84 below their window's: 1184 gives
    // 1100, 844 gives 760 and 604 gives 520.
    const Scene scenes[] = {{"roadmap-1280", 1280, 820},
                            {"roadmap-1920", 1920, 1080},
                            {"roadmap-1280-date-popover", 1280, 820, 1},
                            {"roadmap-1280-status-menu", 1280, 820, 2},
                            {"roadmap-composer-1100", 1184, 420},
                            {"roadmap-composer-760", 844, 460},
                            {"roadmap-composer-520", 604, 560},
                            {"roadmap-composer-stacked", 500, 620}};
    // The preset is static and shared with the other tests, so the current one is kept here and
    // set again after the loops.
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        YTheme::setCurrentPreset(preset);
        for (const Scene& scene : scenes) {
            SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
            // Each scene gets its own window, so a popover or menu opened in one does not carry
            // over into the next.
            Shown shown(board.get(), scene.width, scene.height, kBoard);
            ASSERT_NE(shown.root, nullptr);
            if (scene.action == 1) {
                // The picker shows in a popup, so it is looked up after the click, by way of the
                // whole scene.
                shown.click(shown.item("roadmapStartField"));
                ASSERT_NE(shown.item("roadmapDatePicker"), nullptr);
                EXPECT_TRUE(shown.item("roadmapDatePicker")->isVisible());
            }
            if (scene.action == 2) {
                // The buttons come in row order, so index 1 is Design system.
                const QList<QQuickItem*> menus = findAll(shown.window, "statusMenuButton");
                ASSERT_GE(menus.size(), 2);
                shown.click(menus.at(1));
            }
            const QImage image = grab(shown);
            ASSERT_FALSE(image.isNull());
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                // The preset is part of the file name, so the light and the dark picture of a
                // scene do not overwrite each other.
                image.save(dir + u'/' + QString::fromLatin1(scene.name) + u'-' + wireString(preset) + u".png"_qs);
            }
        }
    }
    YTheme::setCurrentPreset(previous);
}

TEST_F(RoadmapViews, TheComposerTakesOneRowTwoRowsOrStacksByItsWidth)
{
    // The widths are those of the window, and the composer gets what is left inside the margins.
    // 844 and 604 both end up in two rows, and 500 is too narrow even for that.
    for (const auto& [width, arrangement] : {std::pair{1184, "wide"}, std::pair{844, "twoRows"}, std::pair{604, "twoRows"}, std::pair{500, "stacked"},
                                            std::pair{1184, "wide"}}) {
        Shown shown(board.get(), width, 500, kBoard);
        QQuickItem* composer = shown.item("roadmapComposer");
        ASSERT_NE(composer, nullptr);
        EXPECT_EQ(composer->property("arrangement").toString(), QString::fromLatin1(arrangement)) << width;
        // Nothing of the composer lies outside the card.
        for (const char* name : {"roadmapTitleField", "roadmapKindField", "roadmapStartField", "roadmapTargetField", "roadmapAddButton"}) {
            QQuickItem* control = shown.item(name);
            ASSERT_NE(control, nullptr) << name;
            // Half a pixel is allowed for fractional layout widths.
            EXPECT_LE(control->x() + control->width(), composer->width() + 0.5) << name << " at " << width;
            // A control squeezed to nothing would pass the check above, so its width must be
            // positive too.
            EXPECT_GT(control->width(), 0) << name;
        }
    }
}

TEST_F(RoadmapViews, TheStatesStandInForTheTimeline)
{
    // Showing the view loads the board, so the moment matters: before sets up what that load will
    // find, and after acts on a board that is already loaded. The names in visible are the states
    // that must show, and the others tested must not.
    struct Case {
        const char* name;
        std::function<void()> before; // before the tab is shown (and loads)
        std::function<void()> after;  // once it shows
        QStringList visible;
    };
    // The failures have to reach the board before the states are read, so the calls run inline.
    InlineAsyncScope inlineCalls;
    const Case cases[] = {
        {"banner over the timeline", [] {},
         [this] {
             // Fails a change to a board that has items, so the timeline stays and the message
             // goes to the banner.
             store->failOn(QStringLiteral("updateRoadmapItem"), 1,
                           QStringLiteral("Roadmap item not found. It may have been deleted on another device; refresh the roadmap to see what is left."));
             board->updateStatus(shown("Design system"), YRoadmapItemStatus::done);
         },
         {QStringLiteral("roadmapBanner")}},
        {"banner over the empty state", [this] { store->items.clear(); makeBoard(); },
         [this] {
             // The load of the empty list succeeds and the add fails afterwards, so the empty
             // state stays in place with the banner above it.
             store->failOn(QStringLiteral("createRoadmapItem"), 1, QStringLiteral("Project not found."));
             board->add(QStringLiteral("Launch"), YRoadmapItemKind::phase, {}, {});
         },
         {QStringLiteral("roadmapBanner"), QStringLiteral("roadmapEmpty")}},
        {"load error",
         [this] {
             store->items.clear();
             makeBoard();
             // Set before the view is shown, so it is the view's own load that fails. With no
             // items to keep on screen, the error takes the whole area.
             store->failOn(QStringLiteral("listRoadmapItems"), 1, QStringLiteral("The server could not be reached. Check the connection."));
         },
         [] {}, {QStringLiteral("roadmapLoadError")}},
        {"empty", [this] { store->items.clear(); makeBoard(); }, [] {}, {QStringLiteral("roadmapEmpty")}},
    };
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        // The board is read after before() has run, because that step may have replaced it through
        // makeBoard().
        Shown shown(board.get(), 1280, 820, kBoard);
        c.after();
        shown.settle();
        // All four states are looked at in each case, so one that shows when it should not fails
        // as well. roadmapLoading is in none of the lists: by now the load must be over.
        for (const char* name : {"roadmapBanner", "roadmapLoadError", "roadmapEmpty", "roadmapLoading"}) {
            QQuickItem* state = shown.item(name);
            // The states are part of the view even while hidden, so not finding one is an error
            // and not the same as its being invisible.
            ASSERT_NE(state, nullptr) << name;
            EXPECT_EQ(state->isVisible(), c.visible.contains(QLatin1String(name))) << name;
        }
        // Blanks in the case name become hyphens, as in roadmap-state-load-error.png.
        if (!dir.isEmpty())
            grab(shown).save(dir + u"/roadmap-state-"_qs + QString::fromLatin1(c.name).replace(u' ', u'-') + u".png"_qs);
        shown.loader.expectClean();
    }
}

TEST_F(RoadmapViews, ReturnAddsWhileATitleIsTypedAndAFailedAddGivesTheTitleBack)
{
    InlineAsyncScope inlineCalls;
    Shown shown(board.get(), 1280, 820, kBoard);
    QQuickItem* input = shown.item("roadmapTitleInput");
    ASSERT_NE(input, nullptr);
    input->forceActiveFocus();
    // Showing the view has already asked the store for the list. Those calls are dropped, so that
    // what follows counts just what the keys cause.
    store->clearCalls();

    typeText(shown.window, QStringLiteral("   "));
    QTest::keyClick(&shown.window, Qt::Key_Return);
    EXPECT_TRUE(store->calls().isEmpty()) << "a blank title adds nothing";
    EXPECT_FALSE(shown.item("roadmapAddButton")->isEnabled());

    // The three blanks are still in the field, since nothing was added. They are removed so that
    // the next title starts clean.
    input->setProperty("text", QString());
    typeText(shown.window, QStringLiteral("Beta release"));
    EXPECT_TRUE(shown.item("roadmapAddButton")->isEnabled());
    QTest::keyClick(&shown.window, Qt::Key_Return);
    ASSERT_EQ(store->calls().size(), 1);
    // Only the start of the call is compared; what follows the title is of no interest here.
    EXPECT_TRUE(store->calls().first().startsWith(QStringLiteral("createRoadmapItem Beta release ")));
    // A successful add empties the field, ready for the next title, and puts the new item last.
    EXPECT_EQ(input->property("text").toString(), QString());
    EXPECT_EQ(board->items().last().title, QStringLiteral("Beta release"));

    store->failOn(QStringLiteral("createRoadmapItem"));
    typeText(shown.window, QStringLiteral("Gamma"));
    QTest::keyClick(&shown.window, Qt::Key_Return);
    // The title comes back after the failure, so the person can try again without typing it anew.
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("Gamma"));
    EXPECT_TRUE(shown.item("roadmapBanner")->isVisible());
    shown.loader.expectClean();
}

TEST_F(RoadmapViews, TheDateFieldWritesTheDayItOpensOnKeepsAPickOnCloseAndEmptiesOnOff)
{
    // The day strings below depend on the zone, so it is fixed to UTC instead of the machine's own
    // and cleared again at the end.
    DeviceTimeZone::setOverride(QTimeZone::utc());
    Shown shown(board.get(), 1280, 820, kBoard);
    QQuickItem* field = shown.item("roadmapStartField");
    QQuickItem* composer = shown.item("roadmapComposer");
    ASSERT_TRUE(field && composer);

    shown.click(field);
    EXPECT_EQ(composer->property("startOn").toString(), QStringLiteral("2026-03-10")) << "opening writes today";
    // The picker's model is reached through the popup's property and called by method name, so the
    // test needs no knowledge of its type.
    QObject* picker = shown.item("roadmapDatePicker")->property("model").value<QObject*>();
    ASSERT_NE(picker, nullptr);
    // Seven days on from the 10th is the 17th. The value is checked before the popover closes, to
    // show that the pick does not wait for it.
    QMetaObject::invokeMethod(picker, "setDateOffset", Q_ARG(int, 7));
    EXPECT_EQ(composer->property("startOn").toString(), QStringLiteral("2026-03-17")) << "a pick writes at once";
    QMetaObject::invokeMethod(picker, "close");
    shown.settle();
    EXPECT_FALSE(field->property("showsPopover").toBool());
    EXPECT_EQ(composer->property("startOn").toString(), QStringLiteral("2026-03-17")) << "the close button keeps the day";
    // With a day set, the field shows that day in place of its label.
    EXPECT_NE(shown.item("dateText")->property("text").toString(), QStringLiteral("Start"));

    // Opening writes today only into an empty field. Were the day written again on each opening,
    // this would turn the 17th back into the 10th.
    shown.click(field);
    EXPECT_EQ(composer->property("startOn").toString(), QStringLiteral("2026-03-17")) << "it opens on the day it holds";
    // The model got from the first opening is used again here: it belongs to the field's picker
    // and is still the same one after a close and a reopening.
    QMetaObject::invokeMethod(picker, "clear");
    shown.settle();
    EXPECT_EQ(composer->property("startOn").toString(), QString()) << "Off empties the field";
    EXPECT_FALSE(field->property("showsPopover").toBool());
    EXPECT_EQ(shown.item("dateText")->property("text").toString(), QStringLiteral("Start"));
    DeviceTimeZone::setOverride(std::nullopt);
    shown.loader.expectClean();
}

TEST_F(RoadmapViews, ATargetBeforeTheStartIsSaidBesideTheDaysAndAddWaitsUntilTheyAreInOrder)
{
    InlineAsyncScope inlineCalls;
    DeviceTimeZone::setOverride(QTimeZone::utc());
    Shown shown(board.get(), 1280, 820, kBoard);
    QQuickItem* input = shown.item("roadmapTitleInput");
    QQuickItem* note = shown.item("roadmapDaysProblem");
    ASSERT_TRUE(input && note);
    // Opens a field, moves its day and closes it again. The close matters: the next call looks for
    // a visible picker and must find no other than its own.
    const auto pick = [&](const char* field, int days) {
        shown.click(shown.item(field));
        // Each day field has its own picker: the one open.
        QObject* picker = nullptr;
        for (QQuickItem* open : findAllVisible(shown.window.contentItem(), QStringLiteral("roadmapDatePicker")))
            picker = open->property("model").value<QObject*>();
        ASSERT_NE(picker, nullptr);
        QMetaObject::invokeMethod(picker, "setDateOffset", Q_ARG(int, days));
        QMetaObject::invokeMethod(picker, "close");
        shown.settle();
    };
    input->forceActiveFocus();
    // The title is in place before any day is picked, so from here on nothing but the days can
    // disable Add.
    typeText(shown.window, QStringLiteral("Beta release"));
    store->clearCalls();

    // An ASSERT inside pick() would leave the lambda alone, so the macro is needed to stop the
    // test as well. The start becomes the 17th and the target the 10th, which is out of order.
    ASSERT_NO_FATAL_FAILURE(pick("roadmapStartField", 7));
    ASSERT_NO_FATAL_FAILURE(pick("roadmapTargetField", 0));
    EXPECT_TRUE(note->isVisible()) << "a target before the start is said";
    EXPECT_FALSE(shown.item("roadmapAddButton")->isEnabled());
    // The date popovers had the focus last. It is given back to the title, so that Return is truly
    // tried there and not lost elsewhere.
    input->forceActiveFocus();
    QTest::keyClick(&shown.window, Qt::Key_Return);
    EXPECT_TRUE(store->calls().isEmpty()) << "nothing is added";

    // The target moves to the 24th, after the 17th, so the note goes away and Add is enabled again
    // with the title still in the field.
    ASSERT_NO_FATAL_FAILURE(pick("roadmapTargetField", 14));
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(shown.item("roadmapAddButton")->isEnabled());
    input->forceActiveFocus();
    QTest::keyClick(&shown.window, Qt::Key_Return);
    ASSERT_EQ(store->calls().size(), 1);
    // The days arrive in the item as they were picked, which shows that the composer's fields and
    // the add use the same values.
    EXPECT_EQ(board->items().last().startOn, QStringLiteral("2026-03-17"));
    EXPECT_EQ(board->items().last().targetOn, QStringLiteral("2026-03-24"));
    DeviceTimeZone::setOverride(std::nullopt);
    shown.loader.expectClean();
}

TEST_F(RoadmapViews, TheRowsStepsStatusAndDeleteReachTheBoard)
{
    InlineAsyncScope inlineCalls;
    Shown shown(board.get(), 1280, 820, kBoard);
    QObject* view = shown.item("view");
    ASSERT_NE(view, nullptr);
    store->clearCalls();

    const QList<QQuickItem*> plus = findAll(shown.window, "increaseButton");
    ASSERT_EQ(plus.size(), 4);
    EXPECT_FALSE(plus.at(0)->isEnabled()) << "a done item at 100 cannot step up";
    // Design system stands at 60, so one step makes it 70.
    shown.click(plus.at(1));
    const QList<QQuickItem*> menus = findAll(shown.window, "statusMenuButton");
    ASSERT_EQ(menus.size(), 4);
    shown.click(menus.at(2));
    // The menu's entries are in the window's overlay and not under the view, hence the search
    // through the window.
    QQuickItem* done = findItem(&shown.window, "status-done");
    ASSERT_NE(done, nullptr);
    shown.click(done);
    // Each action sends just the field it changes. Choosing done sends the status alone, without a
    // percent.
    EXPECT_THAT(store->calls(), ElementsAre(R"(updateRoadmapItem Design system {"progressPercent":70})",
                                            R"(updateRoadmapItem Payment provider contract {"status":"done"})"));

    // Delete asks first: the press only tells who confirms, naming the item.
    store->clearCalls();
    // The view is held as a plain QObject and its signal is declared in QML, so the spy takes the
    // signature as text. The first argument is the item's id and the second its title.
    QSignalSpy asked(view, SIGNAL(deleteRequested(QString,QString)));
    const QList<QQuickItem*> deletes = findAll(shown.window, "deleteButton");
    ASSERT_EQ(deletes.size(), 4);
    shown.click(deletes.at(3));
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.first().at(1).toString(), QStringLiteral("Public launch"));
    EXPECT_TRUE(store->calls().isEmpty());
    // The test plays the part of the screen that asks the person: it hands the id from the signal
    // back to the view. The QML function takes an untyped parameter, which has to be passed as a
    // QVariant.
    QMetaObject::invokeMethod(view, "confirmDelete", Q_ARG(QVariant, asked.first().at(0)));
    EXPECT_THAT(store->calls(), ElementsAre("deleteRoadmapItem Public launch"));
    shown.loader.expectClean();
}

// Whether each row's status menu stands beside its title (the wide header) rather than on a line below it.
QList<bool> headersBeside(QQuickWindow& window)
{
    QList<bool> beside;
    const QList<QQuickItem*> menus = findAll(window, "statusMenuButton");
    const QList<QQuickItem*> titles = findAll(window, "itemTitle");
    EXPECT_EQ(menus.size(), titles.size());
    // Different counts have already been reported above. The smaller one bounds the loop, so that
    // neither list is read past its end.
    for (qsizetype i = 0; i < std::min(menus.size(), titles.size()); ++i) {
        const QPointF menu = menus.at(i)->mapToScene(QPointF(0, 0));
        // The title is measured at its bottom edge and the menu at its top: a menu that starts
        // above the title's bottom stands beside it, and one on the next line starts below.
        const QPointF title = titles.at(i)->mapToScene(QPointF(0, titles.at(i)->height()));
        beside.append(menu.y() < title.y());
    }
    return beside;
}

// A row picks its header from its own width, also when the tab was resized while hidden: shown again, the
// rows take the header their new width calls for, and nothing warns of a layout that keeps changing itself.
TEST_F(RoadmapViews, RowsPickTheirHeaderByTheirWidthAlsoAfterAResizeWhileHidden)
{
    Shown shown(board.get(), 1280, 820, kBoard);
    ASSERT_NE(shown.root, nullptr);
    EXPECT_EQ(headersBeside(shown.window), QList<bool>(4, true));
    // The widths go down, up and to one between, so the rows have to change in both directions. At
    // 420 the menu moves below the title, while 760 still has room for both.
    for (const auto& [width, beside] : {std::pair{420, false}, std::pair{1280, true}, std::pair{760, true}}) {
        SCOPED_TRACE(width);
        // The order is the point of the test: the new width is set and settled while the view is
        // hidden, so the rows must catch up when it is shown again. The window keeps its size and
        // only the view changes.
        shown.root->setVisible(false);
        shown.root->setWidth(width);
        shown.settle();
        shown.root->setVisible(true);
        shown.settle();
        EXPECT_EQ(headersBeside(shown.window), QList<bool>(4, beside));
    }
    shown.loader.expectClean();
}

// The status menu of a row at the window's right edge opens inside the window.
TEST_F(RoadmapViews, TheStatusMenuOpensInsideTheWindow)
{
    // Without side padding the rows reach out to the window's edge, where a menu opened at its
    // button would run out of the window.
    Shown shown(board.get(), 1280, 820,
                "RoadmapBoardView { anchors.fill: parent; board: fixture; projectId: parent.projectId; contentHorizontalPadding: 0 }");
    const QList<QQuickItem*> menus = findAll(shown.window, "statusMenuButton");
    ASSERT_EQ(menus.size(), 4);
    const QRectF button = menus.at(1)->mapRectToScene(QRectF(0, 0, menus.at(1)->width(), menus.at(1)->height()));
    // Guards the setup: if the button were further in, the menu would fit anyway and the checks
    // below would prove nothing.
    ASSERT_GT(button.right(), 1280 - 60) << "the button sits at the right edge";
    shown.click(menus.at(1));
    QQuickItem* choice = findItem(&shown.window, "status-done");
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(choice->isVisible());
    QQuickItem* menu = choice;
    // Climbs from the menu entry to the item right below the overlay or the content item. That one
    // spans the whole menu, so its rectangle is the one to compare with the window.
    while (menu->parentItem() && menu->parentItem() != shown.window.contentItem()
           && menu->parentItem()->metaObject()->className() != QByteArray("QQuickOverlay"))
        menu = menu->parentItem();
    const QRectF shownMenu = menu->mapRectToScene(QRectF(0, 0, menu->width(), menu->height()));
    EXPECT_GE(shownMenu.left(), 0);
    EXPECT_LE(shownMenu.right(), 1280);
    // One pixel is allowed, so that a menu touching its button still counts as below it.
    EXPECT_GE(shownMenu.top(), button.bottom() - 1) << "below its button";
    // Closes the menu before the window is taken down.
    QTest::keyClick(&shown.window, Qt::Key_Escape);
    shown.loader.expectClean();
}

// The composer's day fields show a day at the text's own size in every day format, in English and German.
TEST_F(RoadmapViews, TheDayFieldsShowTheDayAtFullSize)
{
    // The composer stands alone with both days set from the start. Days and months of two digits
    // give the numeric formats their full length.
    Shown shown(board.get(), 1280, 820,
                "RoadmapComposer { x: 20; y: 20; width: 1200; board: fixture; startOn: \"2025-12-28\"; targetOn: \"2026-09-30\" }");
    ASSERT_NE(shown.root, nullptr);
    // The singleton is taken from this loader's engine, because it is the instance the shown
    // composer reads its language and formats from.
    auto* localization = shown.loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    for (const char* language : {"en", "de"}) {
        for (DateFormatStyle format : {DateFormatStyle::dmy, DateFormatStyle::mdy, DateFormatStyle::ymd, DateFormatStyle::longDMY}) {
            SCOPED_TRACE(std::string(language) + " " + wireString(format).toStdString());
            // Starts from the defaults each time, so the format is the one thing that changes
            // between the rounds.
            LocalePreferences preferences = LocalizationEnvironment::defaultLocalePreferences();
            preferences.dateFormat = format;
            localization->setLanguageCode(QString::fromLatin1(language));
            localization->setLocalePreferences(preferences);
            // The new language and format reach the texts and the layout through bindings, so the
            // window settles before anything is measured.
            shown.settle();
            const QList<QQuickItem*> texts = findAll(shown.window, "dateText");
            ASSERT_EQ(texts.size(), 2);
            for (QQuickItem* text : texts) {
                const QString shownText = text->property("text").toString();
                SCOPED_TRACE(shownText.toStdString());
                // Both days have their year written out in every format, so this shows that a day
                // is being measured and not the field's label.
                EXPECT_TRUE(shownText.contains(u"2025") || shownText.contains(u"2026"));
                // Its width at the nominal size is within the field: nothing is shrunk or cut.
                const QFontMetricsF metrics(text->property("font").value<QFont>());
                EXPECT_LE(metrics.horizontalAdvance(shownText), text->width());
            }
        }
    }
    // Puts the default preferences and English back before the last check for warnings.
    localization->setLocalePreferences(LocalizationEnvironment::defaultLocalePreferences());
    localization->setLanguageCode(QStringLiteral("en"));
    shown.loader.expectClean();
}

} // namespace
} // namespace yorvane::test
