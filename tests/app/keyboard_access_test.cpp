// The main window over the seeded demo workspace as a person without a mouse meets it: every control a
// screen reader reaches has a name, Tab walks the sidebar and the top bar in reading order, Enter and Space
// act, and Escape closes what the keyboard opened and gives focus back.
#include "app/keyboard_window_fixture.h"
#include "app/region_setup_model.h"
#include "app/state/navigation_state.h"
#include "core/days.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace yorvane::test {
namespace {

// Adds lookups of task rows to the keyboard window. A row is known by its item name and its
// accessible name, which lets a test remember a title and find the row again after the list has
// made its items anew.
class KeyboardAccessTest : public KeyboardWindowTest {
public:
    // The round check button inside a row.
    static QQuickItem* checkButtonOf(QQuickItem* row)
    {
        // Breadth first, so the match nearest to the row wins. The button is told by its
        // isRecurring property, since indexOfProperty() gives -1 for an item that lacks it; a row
        // with no visible match gives null.
        QList<QQuickItem*> pending{row};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->isVisible() && item->metaObject()->indexOfProperty("isRecurring") >= 0)
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }

    // The first row of that name whose task is open and does not repeat: one a tick marks done for good.
    QQuickItem* openTaskRow(const QString& rowName)
    {
        // A row without a check button is passed over like a done or repeating one. Null means
        // that no such row is shown, and callers poll on that until the list has filled.
        for (QQuickItem* row : shown(rowName)) {
            QQuickItem* check = checkButtonOf(row);
            if (check && !check->property("isOn").toBool() && !check->property("isRecurring").toBool())
                return row;
        }
        return nullptr;
    }

    // The whole accessible name has to match, and of two rows with the same title the first is
    // returned. Each row must have an accessible interface, as its name is read without a check
    // for null.
    QQuickItem* rowTitled(const QString& rowName, const QString& title)
    {
        for (QQuickItem* row : shown(rowName)) {
            if (QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name) == title)
                return row;
        }
        return nullptr;
    }
};

// The sidebar and the top bar over every module, the settings and profile screens whole, and the drawer.
TEST_F(KeyboardAccessTest, EveryControlOfTheShellHasAName)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    NavigationState& navigation = *app().navigation();
    for (const char* module : {"home", "projects", "allTasks", "agenda", "settings", "profile"}) {
        SCOPED_TRACE(module);
        ASSERT_NO_FATAL_FAILURE(chooseModule(QString::fromLatin1(module)));
        settle();
        // Settings and profile are checked over the entire window. For the other modules the check
        // stays with the sidebar and the top bar, so a fault inside their own screens does not
        // show up here.
        const bool whole = navigation.selectedModule() == "settings" || navigation.selectedModule() == "profile";
        const QStringList faults = whole ? accessibilityFaults(window())
                                         : accessibilityFaults(find(QStringLiteral("sidebar")))
                                               + accessibilityFaults(find(QStringLiteral("topBar")));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }

    // Presented through its state and not by a key: here only the names count. The wait is for
    // "notificationDrawer", while the check runs over the item named "drawer".
    app().notifications()->setDrawerPresented(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("notificationDrawer")) != nullptr; }, 2000));
    settle();
    const QStringList faults = accessibilityFaults(find(QStringLiteral("drawer")));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, TabWalksTheSidebarAndTheTopBarOnceInReadingOrder)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    settle();
    enableAccessibility();
    // Sidebar first, top bar second, appended to one list: this is the reading order that Tab is
    // held to, so swapping the two calls would change the expectation.
    QList<QQuickItem*> controls;
    interactive(find(QStringLiteral("sidebar")), controls);
    interactive(find(QStringLiteral("topBar")), controls);
    // Guards the comparison below: with hardly any controls found, two nearly empty lists would
    // agree and prove nothing.
    ASSERT_GE(controls.size(), 12);

    // The Tab reason matters: Qt Quick Controls set visualFocus only for focus that came by
    // keyboard, not for focus given without such a reason.
    controls.first()->forceActiveFocus(Qt::TabFocusReason);
    settle();
    QStringList reached{label(owner(focused(), controls))};
    // The first control already has focus, so n controls take n - 1 presses: 12 controls, 11 Tabs.
    // owner() leads from the item that holds focus to the control in the list it belongs to.
    for (qsizetype i = 1; i < controls.size(); ++i) {
        key(Qt::Key_Tab);
        reached.append(label(owner(focused(), controls)));
    }
    QStringList expected;
    for (QQuickItem* control : controls)
        expected.append(label(control));
    EXPECT_EQ(reached, expected);

    // And back again with Shift+Tab.
    key(Qt::Key_Backtab);
    // Focus stood on the last control, index size - 1, so one step back is size - 2: index 10 of
    // 12. value() would give an empty string for an index out of range.
    EXPECT_EQ(label(owner(focused(), controls)), expected.value(expected.size() - 2));
    loader.expectClean();
}

// Each module's screen, from its first control: Tab reaches every control once, in the order they are laid out.
// Finance is a tab of Personal; its sections are walked each from its tab, picked with Return.
TEST_F(KeyboardAccessTest, TabWalksEachModuleOnceInReadingOrder)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    NavigationState& navigation = *app().navigation();
    // The region is the item whose controls are walked. A screen without a financeSection leaves
    // it null, and the steps that open Finance and pick a tab are skipped.
    struct Screen {
        const char* module;
        const char* region;
        const char* financeSection = nullptr;
    };
    for (const Screen& screen : {Screen{"home", "homeHost"}, Screen{"projects", "projectsHost"},
                                 Screen{"allTasks", "allTasksHost"}, Screen{"agenda", "agendaHost"},
                                 Screen{"personal", "financeScroll", "overview"},
                                 Screen{"personal", "financeScroll", "income"},
                                 Screen{"personal", "financeScroll", "expenses"},
                                 Screen{"personal", "financeScroll", "subscriptions"}}) {
        SCOPED_TRACE(screen.financeSection ? screen.financeSection : screen.module);
        navigation.setSelectedModule(QString::fromLatin1(screen.module));
        if (screen.financeSection)
            navigation.setPersonalTargetSection(QStringLiteral("finance"));
        const QString region = QString::fromLatin1(screen.region);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(region).isEmpty(); }, 3000));
        if (screen.financeSection) {
            const QString tab = QStringLiteral("tab-") + QString::fromLatin1(screen.financeSection);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(tab).isEmpty(); }, 3000));
            // Only the start on the tab is given by the test; Return then picks the section, so a
            // tab that ignores the key would leave the wrong section to be walked.
            shown(tab).first()->forceActiveFocus(Qt::TabFocusReason);
            settle();
            key(Qt::Key_Return);
        }
        // The controls are collected once, as plain pointers, so the screen has to come to rest
        // first: a row remade after the collection would leave a pointer to an item that is gone.
        QTest::qWait(300);
        settle();
        enableAccessibility();
        QList<QQuickItem*> controls;
        everyControl(shown(region).first(), controls);
        ASSERT_GE(controls.size(), 3);

        controls.first()->forceActiveFocus(Qt::TabFocusReason);
        settle();
        QStringList reached;
        QStringList unringed;
        // The first round presses nothing, as focus was put on the first control already. Labels
        // are collected for the entire walk instead of stopping at the first mismatch, so a
        // failure shows the full path beside the expected one.
        for (qsizetype i = 0; i < controls.size(); ++i) {
            if (i > 0)
                key(Qt::Key_Tab);
            QQuickItem* control = owner(focused(), controls);
            reached.append(label(control));
            // Focus outside the region has no owner here. Such a step is left out of the ring
            // check and still counts in the list of reached controls.
            if (control && !showsFocus(control))
                unringed.append(label(control));
        }
        QStringList expected;
        for (QQuickItem* control : controls)
            expected.append(label(control));
        EXPECT_EQ(reached, expected);
        EXPECT_TRUE(unringed.isEmpty()) << "no focus ring on: " << unringed.join(u", ").toStdString();
    }
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, EscapeClosesTheProjectSettingsSheetAndGivesFocusBackToItsButton)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    // A popup is found by its item in the overlay, whose owner is the popup.
    const auto sheet = [&]() -> QObject* {
        QList<QQuickItem*> pending{window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            // parent() and not parentItem(): a popup is no item, so it never appears among the
            // items walked, but it owns the item that stands for it in the window.
            if (QObject* owner = item->parent(); owner && owner->objectName() == u"settingsSheet")
                return owner;
            pending.append(item->childItems());
        }
        return nullptr;
    };
    // The header has a wide and a compact arrangement; the one on screen holds the button a person reaches.
    const auto shownButton = [&]() -> QQuickItem* { return shown(QStringLiteral("settingsButton")).value(0); };
    // An ASSERT inside openProject() ends only that helper. The wrapper ends the test as well,
    // which would otherwise go on without the project on screen.
    ASSERT_NO_FATAL_FAILURE(openProject(QStringLiteral("Lumen Mobile Beta")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownButton() != nullptr; }, 3000));
    settle();
    QQuickItem* button = shownButton();
    button->forceActiveFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(button->hasActiveFocus());
    key(Qt::Key_Space);
    // "opened" turns true only when the opening transition is over, whereas "visible" is true from
    // its start. Escape is thus sent to a sheet that stands, not to one still on its way in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet() && sheet()->property("opened").toBool(); }, 2000));
    // Held before the sheet closes, because sheet() finds it only through its item in the window.
    // The QPointer turns null should the popup be destroyed, and the wait after Escape asks for a
    // sheet that still exists and is hidden.
    const QPointer<QObject> opened = sheet();
    settle();
    EXPECT_FALSE(button->hasActiveFocus());

    key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened && !opened->property("visible").toBool(); }, 2000));
    settle();
    EXPECT_TRUE(button->hasActiveFocus()) << label(focused()).toStdString();
    // Active focus alone could be invisible to the person; visualFocus says that the button got it
    // back as keyboard focus.
    EXPECT_TRUE(button->property("visualFocus").toBool());
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, TheMenuKeyAndShiftF10OpenAFocusedProjectCardsActions)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseModule(QStringLiteral("projects")));
    settle();
    enableAccessibility();
    QList<QQuickItem*> rows;
    everyControl(find(QStringLiteral("listPane")), rows);
    // The name is searched for inside the card's accessible name, which may say more about the
    // project than what it is called.
    const auto card = std::find_if(rows.begin(), rows.end(), [&](QQuickItem* item) {
        return QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name).contains(u"Lumen Mobile Beta");
    });
    ASSERT_NE(card, rows.end());
    // The menu's first entry, on screen.
    const auto archiveEntry = [&] {
        QList<QQuickItem*> pending{window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            // An invisible item is dropped along with everything below it, so an entry that exists
            // in a closed menu is not taken for one on screen.
            if (!item->isVisible())
                continue;
            if (item->inherits("QQuickMenuItem") && item->property("text").toString() == u"Archive")
                return true;
            pending.append(item->childItems());
        }
        return false;
    };
    for (const auto& [pressed, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier},
                                             std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        SCOPED_TRACE(int(pressed));
        (*card)->forceActiveFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(window(), pressed, modifiers);
        ASSERT_TRUE(QTest::qWaitFor(archiveEntry, 2000));
        key(Qt::Key_Escape);
        // The menu has to be gone before the second key is tried; otherwise the entry left from
        // the first round would pass for the menu of the second.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !archiveEntry(); }, 2000));
    }
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, F10OpensTheFileMenuAndTheArrowsMoveToTheNextMenu)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    QObject* fileMenu = window()->findChild<QObject*>(QStringLiteral("fileMenu"));
    QObject* viewMenu = window()->findChild<QObject*>(QStringLiteral("viewMenu"));
    ASSERT_NE(fileMenu, nullptr);
    ASSERT_NE(viewMenu, nullptr);
    // F10 without Shift belongs to the menu bar and opens its first menu; with Shift it is the
    // context menu key.
    key(Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileMenu->property("opened").toBool(); }, 2000));
    key(Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewMenu->property("opened").toBool(); }, 2000));
    // Checked without a wait of its own: once the View menu is fully open, the File menu must
    // already have gone.
    EXPECT_FALSE(fileMenu->property("visible").toBool());
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !viewMenu->property("visible").toBool(); }, 2000));
    loader.expectClean();
}

// The date of the income editor: Space opens its calendar with the keyboard inside it, Return on a day picks it
// and closes it, Escape closes it without a pick; either way focus is back on the field.
TEST_F(KeyboardAccessTest, TheFinanceCalendarOpensByKeyboardAndGivesFocusBackWhenItCloses)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    app().navigation()->setSelectedModule(QStringLiteral("personal"));
    app().navigation()->setPersonalTargetSection(QStringLiteral("finance"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(QStringLiteral("tab-income")).isEmpty(); }, 8000));
    shown(QStringLiteral("tab-income")).first()->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(QStringLiteral("dateField")).isEmpty(); }, 3000));
    settle();
    QQuickItem* field = shown(QStringLiteral("dateField")).first();
    // Kept for two opposite checks: after Escape the field must read the same, and after Return on
    // another day it must not.
    const QString before = field->findChild<QQuickItem*>(QStringLiteral("dateText"))->property("text").toString();
    const auto calendarShown = [&] { return !shown(QStringLiteral("financeCalendar")).isEmpty(); };

    field->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor(calendarShown, 2000));
    settle();
    QQuickItem* calendar = shown(QStringLiteral("financeCalendar")).first();
    // With a list of one, owner() tells whether focus lies anywhere inside the calendar; which of
    // its parts holds it is left open.
    EXPECT_NE(owner(focused(), {calendar}), nullptr) << label(focused()).toStdString();
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !calendarShown(); }, 2000));
    settle();
    EXPECT_TRUE(field->hasActiveFocus()) << label(focused()).toStdString();
    EXPECT_EQ(field->findChild<QQuickItem*>(QStringLiteral("dateText"))->property("text").toString(), before);

    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor(calendarShown, 2000));
    settle();
    // Any day but the one the field holds, which is today and may be the 1st.
    const QString other = QStringLiteral("financeCalendarDay%1").arg(personToday().day() == 1 ? 2 : 1);
    // value(0) gives null when the day is not shown, and the next line reports it; first() must
    // not be called on an empty list.
    QQuickItem* day = shown(other).value(0);
    ASSERT_NE(day, nullptr);
    day->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !calendarShown(); }, 2000));
    settle();
    EXPECT_TRUE(field->hasActiveFocus()) << label(focused()).toStdString();
    EXPECT_NE(field->findChild<QQuickItem*>(QStringLiteral("dateText"))->property("text").toString(), before);
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, DownAndUpMoveBetweenTaskRowsPastTheirButtons)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    ASSERT_NO_FATAL_FAILURE(openProject(QStringLiteral("Lumen Mobile Beta")));
    // Three rows at least, as the walk goes from row 0 to 1, to 2 and back to 1, and indexes the
    // list directly.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(QStringLiteral("taskRow")).size() >= 3; }, 3000));
    settle();
    const QList<QQuickItem*> rows = shown(QStringLiteral("taskRow"));
    rows[0]->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Down);
    EXPECT_TRUE(rows[1]->hasActiveFocus()) << label(focused()).toStdString();
    key(Qt::Key_Down);
    EXPECT_TRUE(rows[2]->hasActiveFocus()) << label(focused()).toStdString();
    key(Qt::Key_Up);
    EXPECT_TRUE(rows[1]->hasActiveFocus()) << label(focused()).toStdString();
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, TheNewProjectSheetOpensWithTheCaretInItsNameFieldAndEscapeClosesIt)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    app().navigation()->setSelectedModule(QStringLiteral("projects"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(QStringLiteral("newProjectTop")).isEmpty(); }, 8000));
    settle();
    QQuickItem* button = shown(QStringLiteral("newProjectTop")).first();
    button->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(QStringLiteral("nameField")).isEmpty(); }, 2000));
    // Lets the sheet finish opening before its focus is judged, as the field is already shown
    // while the sheet is still coming in.
    QTest::qWait(300);
    settle();
    QQuickItem* field = shown(QStringLiteral("nameField")).first();
    EXPECT_TRUE(field->hasActiveFocus()) << label(focused()).toStdString();
    // The letters go to the window, not to the field, so they arrive only if the caret really
    // stands there.
    for (const char letter : {'A', 't', 'l', 'a', 's'})
        QTest::keyClick(window(), letter);
    settle();
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Atlas"));

    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(QStringLiteral("nameField")).isEmpty(); }, 2000));
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, EnterAndSpaceActOnASidebarRowAndTheFocusRingShows)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    NavigationState& navigation = *app().navigation();
    // Key_Return is the main key and Key_Enter the one on the number pad, so both are tried. Home
    // comes last, after agenda, so that its press has a selection to change.
    for (const auto& [module, pressed] : {std::pair{"projects", Qt::Key_Return}, std::pair{"agenda", Qt::Key_Enter},
                                          std::pair{"home", Qt::Key_Space}}) {
        SCOPED_TRACE(module);
        QQuickItem* row = find(QStringLiteral("module_") + QString::fromLatin1(module));
        ASSERT_NE(row, nullptr);
        row->forceActiveFocus(Qt::TabFocusReason);
        settle();
        EXPECT_TRUE(row->property("visualFocus").toBool());
        QQuickItem* ring = row->findChild<QQuickItem*>(QStringLiteral("focusRing"));
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(ring->isVisible());
        key(pressed);
        EXPECT_EQ(navigation.selectedModule(), QString::fromLatin1(module));
    }
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, EscapeClosesTheNotificationDrawerAndGivesFocusBackToTheBell)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    QQuickItem* bell = find(QStringLiteral("notificationButton"));
    ASSERT_NE(bell, nullptr);
    bell->forceActiveFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(bell->hasActiveFocus());
    key(Qt::Key_Space);
    // The state must change within the key press itself, so there is no wait here; the drawer's
    // items are waited for afterwards, since they may be made later.
    ASSERT_TRUE(app().notifications()->isDrawerPresented());
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("notificationDrawer")) != nullptr; }, 2000));
    settle();
    QQuickItem* drawer = find(QStringLiteral("drawer"));
    EXPECT_NE(owner(focused(), {drawer}), nullptr) << label(focused()).toStdString();

    key(Qt::Key_Escape);
    EXPECT_FALSE(app().notifications()->isDrawerPresented());
    // The drawer's closing is not waited for: focus has to be back on the bell by the time the key
    // has been handled.
    EXPECT_TRUE(bell->hasActiveFocus()) << label(focused()).toStdString();
    loader.expectClean();
}

// The search results walked by the arrows past the rows the list shows at once: the marked row is always one
// a person sees, the list follows it down and back up, and Return opens the row that is marked.
TEST_F(KeyboardAccessTest, TheMarkedSearchRowStaysInSightPastTheRowsTheListShows)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    // Ctrl+K opens the search, and the letter typed next must land in its field with no click
    // between.
    key(Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(window(), 'a');
    settle();
    QQuickItem* list = nullptr;
    // The results come in over time, so the list is looked up again on each poll. Fourteen rows
    // are asked for so that the walk leaves the part shown at first.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        list = find(QStringLiteral("searchResults"));
        return list && list->property("count").toInt() >= 14;
    }, 8000));
    settle();
    const int count = list->property("count").toInt();
    // The marked row as drawn, and whether all of it lies inside the list's clip.
    const auto marked = [&]() -> QQuickItem* { return list->property("currentItem").value<QQuickItem*>(); };
    // Mapped to the list itself, not to its scrolled content, so 0 to height() is the visible
    // part. Half a pixel is allowed for rounding: a top at -0.3 passes, one at -1 does not.
    const auto inSight = [&](QQuickItem* row) {
        const QRectF box = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
        return box.top() >= -0.5 && box.bottom() <= list->height() + 0.5;
    };
    // ASSERT_NE can stand here because the lambda returns nothing; it leaves only the lambda, so
    // each call is wrapped to end the test too.
    const auto walk = [&](Qt::Key direction, int steps) {
        for (int step = 0; step < steps; ++step) {
            key(direction);
            QQuickItem* row = marked();
            ASSERT_NE(row, nullptr) << "after " << step + 1 << " presses";
            EXPECT_TRUE(inSight(row)) << "after " << step + 1 << " presses: "
                                      << row->property("title").toString().toStdString();
        }
    };
    // The first row is marked to begin with, so count - 1 presses reach the last one: 13 for 14
    // rows. The same number leads back up and down again, and a press that skipped or stuck would
    // end on another title.
    ASSERT_NO_FATAL_FAILURE(walk(Qt::Key_Down, count - 1));
    const QString last = marked()->property("title").toString();
    ASSERT_NO_FATAL_FAILURE(walk(Qt::Key_Up, count - 1));
    ASSERT_NO_FATAL_FAILURE(walk(Qt::Key_Down, count - 1));
    EXPECT_EQ(marked()->property("title").toString(), last);
    loader.expectClean();
}

// What the bell's "!" points to is in the drawer it opens: the session's message (a sign-in the keyring could
// not keep) while signed in, and nothing once it is gone.
TEST_F(KeyboardAccessTest, TheDrawerSaysWhatTheBellsMarkPointsTo)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    const QString kept = QStringLiteral("Your sign-in could not be kept in the system keyring.");
    // The message is set before the drawer opens, so the drawer has to show what is already there
    // and not merely react to a change.
    app().session()->setLastBackendError(kept);
    app().notifications()->toggleDrawer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("notificationDrawer")) != nullptr; }, 2000));
    settle();
    QQuickItem* message = find(QStringLiteral("connectionMessageText"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->property("text").toString(), kept);
    // No value means no message. The box is then hidden but stays among the items, which is why it
    // can still be found and asked.
    app().session()->setLastBackendError(std::nullopt);
    settle();
    EXPECT_FALSE(find(QStringLiteral("connectionMessage"))->isVisible());
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, EscapeSetsTheRegionSheetAsideWithoutSavingAndFocusReturns)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    QQuickItem* weather = find(QStringLiteral("weather"));
    ASSERT_NE(weather, nullptr);
    weather->forceActiveFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    ASSERT_TRUE(app().preferences()->regionSheetPresented()) << label(focused()).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<QObject>(QStringLiteral("regionWeatherSetupSheet")) != nullptr; }, 2000));
    settle();
    // Read while the sheet is open and compared after Escape, so that a timezone written on
    // closing would be noticed.
    const QString timezone = app().preferences()->user().timezone;

    key(Qt::Key_Escape);
    EXPECT_FALSE(app().preferences()->regionSheetPresented());
    EXPECT_EQ(app().preferences()->user().timezone, timezone);
    EXPECT_TRUE(weather->hasActiveFocus()) << label(focused()).toStdString();
    // Asked again another time: the setup is not marked done.
    const QSettings flags(path(QStringLiteral("onboarding.ini")), QSettings::IniFormat);
    // filter() keeps each key that contains the text, so a mark for this setup fails the check
    // whatever group it was saved under.
    EXPECT_TRUE(flags.allKeys().filter(QStringLiteral("regionWeatherOnboarding")).isEmpty()) << flags.allKeys().join(u' ').toStdString();
    settle();
    loader.expectClean();
}

// The city suggestions of the region sheet come into sight when they come, though the field stands at the
// sheet's fold.
TEST_F(KeyboardAccessTest, TheRegionSheetsCitySuggestionsComeIntoSight)
{
    QList<Placemark> places;
    for (const char* city : {"Berlin", "Berlingen", "Berlstedt", "Berlebeck"}) {
        Placemark place;
        place.locality = QString::fromLatin1(city);
        place.isoCountryCode = QStringLiteral("DE");
        place.country = QStringLiteral("Germany");
        places.append(place);
    }
    // The answer is kept under the exact text "Berl", so it is the fourth letter typed below that
    // brings the four cities.
    geocoder->answers.insert(QStringLiteral("Berl"), places);
    startDemo();
    ASSERT_NE(window(), nullptr);
    app().preferences()->setRegionSheetPresented(true);
    QObject* sheet = nullptr;
    // The single "=" is meant: each poll stores what it found, and a pointer that is not null ends
    // the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (sheet = find<QObject>(QStringLiteral("regionWeatherSetupSheet"))); }, 2000));
    settle();
    auto* region = sheet->property("setup").value<RegionSetupModel*>();
    ASSERT_NE(region, nullptr);
    region->selectWeatherChoice(QStringLiteral("manualCity"));
    settle();
    QQuickItem* city = find(QStringLiteral("cityField"));
    ASSERT_NE(city, nullptr);
    city->forceActiveFocus(Qt::TabFocusReason);
    for (const char c : {'B', 'e', 'r', 'l'})
        QTest::keyClick(window(), c);
    QQuickItem* suggestions = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        settle();
        suggestions = find(QStringLiteral("citySuggestions"));
        return suggestions && suggestions->isVisible();
    }, 4000));
    settle();
    // Inside the sheet's scrolling view, all of it.
    QQuickItem* view = suggestions->parentItem();
    // Climbs to the nearest flickable above the suggestions, because that view's clip decides what
    // a person sees.
    while (view && !view->inherits("QQuickFlickable"))
        view = view->parentItem();
    ASSERT_NE(view, nullptr);
    // In the view's own coordinates, after scrolling, so the box must lie between 0 and the view's
    // height. Half a pixel either way is left for rounding.
    const QRectF box = suggestions->mapRectToItem(view, QRectF(0, 0, suggestions->width(), suggestions->height()));
    EXPECT_GE(box.top(), -0.5);
    EXPECT_LE(box.bottom(), view->height() + 0.5) << "the suggestions end below the sheet's fold";
    loader.expectClean();
}

TEST_F(KeyboardAccessTest, TheMenusShowTheirShortcutsAndTheyWork)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    QQuickItem* sidebar = find(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    const double wide = sidebar->width();
    key(Qt::Key_F9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sidebar->width() < wide; }, 2000));
    key(Qt::Key_F9);
    // The width passes through other values while the sidebar moves, so the wait goes on until it
    // is exactly the first width again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sidebar->width() == wide; }, 2000));

    // Profile before home: the second shortcut then has to lead back, and would not pass merely
    // because home was selected all along.
    key(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(app().navigation()->selectedModule(), "profile");
    key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(app().navigation()->selectedModule(), "home");

    // A menu's entries are made when it first opens, as a person opens it to read them.
    for (const char* menu : {"fileMenu", "viewMenu", "navigateMenu"}) {
        QObject* opening = window()->findChild<QObject*>(QString::fromLatin1(menu));
        ASSERT_NE(opening, nullptr) << menu;
        QMetaObject::invokeMethod(opening, "open");
        ASSERT_TRUE(QTest::qWaitFor([&] { return opening->property("opened").toBool(); }, 2000)) << menu;
        QMetaObject::invokeMethod(opening, "close");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !opening->property("visible").toBool(); }, 2000)) << menu;
    }
    for (const char* action : {"quit", "toggleSidebar", "navigateHome", "navigateProfile", "navigateSettings"}) {
        SCOPED_TRACE(action);
        QObject* item = window()->findChild<QObject*>(QStringLiteral("menuItem_") + QString::fromLatin1(action));
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->property("shortcutText").toString().isEmpty());
    }
    loader.expectClean();
}

// A project's task row by keyboard alone: the Menu key or Shift+F10 opens the menu its right-click gives with the
// first entry marked, the arrows move through it, Return acts, Escape closes it, and focus is back on the row
// while the row stays in the list; a tick marks the task done for good.
TEST_F(KeyboardAccessTest, TheMenuKeyOpensAProjectTaskRowsMenuAndFocusReturnsToTheRow)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    ASSERT_NO_FATAL_FAILURE(openProject(QStringLiteral("Lumen Mobile Beta")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openTaskRow(QStringLiteral("taskRow")) != nullptr; }, 3000));
    settle();
    QQuickItem* row = openTaskRow(QStringLiteral("taskRow"));
    const QString title = QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name);
    // Looks the row up by its title each time, because the list may have made a new item for the
    // task since; a kept pointer could be to an item that is gone.
    const auto focusOnRow = [&] {
        QQuickItem* now = rowTitled(QStringLiteral("taskRow"), title);
        return now && now->hasActiveFocus();
    };
    // Puts focus back on the row before the key, since the menu belongs to what has focus. It
    // returns whether the entry came instead of asserting, which allows it to be used inside a
    // longer wait.
    const auto reopen = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers, const QString& first) {
        rowTitled(QStringLiteral("taskRow"), title)->forceActiveFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(window(), pressed, modifiers);
        return QTest::qWaitFor([&] { return menuEntry(first) != nullptr; }, 2000);
    };

    ASSERT_TRUE(reopen(Qt::Key_Menu, Qt::NoModifier, QStringLiteral("Mark as Done")));
    settle();
    EXPECT_TRUE(menuEntry(QStringLiteral("Mark as Done"))->property("highlighted").toBool());
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menuEntry(QStringLiteral("Mark as Done")); }, 2000));
    EXPECT_TRUE(focusOnRow()) << label(focused()).toStdString();

    // Down to the second entry, which moves the task between to do and in progress, and Return: the menu then
    // offers the way back.
    ASSERT_TRUE(reopen(Qt::Key_F10, Qt::ShiftModifier, QStringLiteral("Mark as Done")));
    settle();
    key(Qt::Key_Down);
    QQuickItem* second = highlightedEntry();
    ASSERT_NE(second, nullptr);
    // Which of the two is offered depends on the task's present status, so the test reads the
    // entry instead of expecting one of them.
    const QString status = second->property("text").toString();
    const QStringList statuses{QStringLiteral("Mark In Progress"), QStringLiteral("Mark as To Do")};
    ASSERT_TRUE(statuses.contains(status)) << status.toStdString();
    key(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menuEntry(status); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor(focusOnRow, 2000)) << label(focused()).toStdString();
    // 1 - index gives the other entry: after "Mark In Progress" at 0 the menu must offer "Mark as
    // To Do" at 1, and the reverse.
    const QString back = statuses.value(1 - statuses.indexOf(status));
    // The menu is asked for again until it offers the new entry, as the changed status may not
    // have reached the row at the first try.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reopen(Qt::Key_Menu, Qt::NoModifier, back); }, 3000));
    key(Qt::Key_Escape);

    // Return on the first entry does what a click on it does: the task is ticked done in the store, its row moves
    // from the open list to the Completed one, and it stays done after a visit to another module.
    ASSERT_TRUE(reopen(Qt::Key_Menu, Qt::NoModifier, QStringLiteral("Mark as Done")));
    settle();
    // Made only now, with the menu open, so that it counts nothing but what Return causes. The
    // signal is named by its text, the way to watch one declared in QML.
    QSignalSpy ticks(rowTitled(QStringLiteral("taskRow"), title), SIGNAL(toggle()));
    key(Qt::Key_Return);
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menuEntry(QStringLiteral("Mark as Done")); }, 2000));
    const auto storedStatus = [&] {
        for (const YProject& project : store->listProjects()) {
            if (project.name != u"Lumen Mobile Beta")
                continue;
            for (const YTask& task : store->listTasks(TaskListContext::project(project.id))) {
                if (task.title == title)
                    return task.status;
            }
        }
        return YTaskStatus::todo;
    };
    // A done task leaves the open work for the Completed filter, picked with the keyboard.
    const auto showCompleted = [&] {
        // Finds the filter by its accessible name over the entire window and presses it with
        // Space. False means that there is no control named exactly "Completed".
        QList<QQuickItem*> controls;
        everyControl(window()->contentItem(), controls);
        const auto chip = std::find_if(controls.begin(), controls.end(), [](QQuickItem* item) {
            return QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name) == u"Completed";
        });
        if (chip == controls.end())
            return false;
        (*chip)->forceActiveFocus(Qt::TabFocusReason);
        settle();
        key(Qt::Key_Space);
        return true;
    };
    const auto rowDone = [&] {
        QQuickItem* now = rowTitled(QStringLiteral("taskRow"), title);
        QQuickItem* check = now ? checkButtonOf(now) : nullptr;
        return check && check->property("isOn").toBool();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return storedStatus() == YTaskStatus::done; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rowTitled(QStringLiteral("taskRow"), title); }, 3000))
        << "the done task leaves the open list";
    ASSERT_TRUE(showCompleted());
    EXPECT_TRUE(QTest::qWaitFor(rowDone, 3000)) << "it is listed done";
    // Leaving for another module and opening the project again makes the screen show the stored
    // task, not the state its old row still held.
    app().navigation()->setSelectedModule(QStringLiteral("home"));
    settle();
    ASSERT_NO_FATAL_FAILURE(openProject(QStringLiteral("Lumen Mobile Beta")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(QStringLiteral("taskRow")).isEmpty(); }, 3000));
    // The row may be absent, as the open list leaves done tasks out, or present and ticked; the
    // one outcome that fails is a row standing there unticked.
    EXPECT_FALSE(rowTitled(QStringLiteral("taskRow"), title) && !rowDone()) << "it is not open again";
    ASSERT_TRUE(showCompleted());
    EXPECT_TRUE(QTest::qWaitFor(rowDone, 3000)) << "the tick is kept";
    EXPECT_EQ(storedStatus(), YTaskStatus::done);
    loader.expectClean();
}

// An All Tasks row of the work list is reached by Tab like a project's, and its menu offers what its cells do on
// a click.
TEST_F(KeyboardAccessTest, TheMenuKeyOpensAnAllTasksRowsMenuAndFocusReturnsToTheRow)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    // The tab is set before the module is chosen, so that the All Tasks screen comes up on the
    // work list.
    app().navigation()->setAllTasksTargetTab(QStringLiteral("work"));
    ASSERT_NO_FATAL_FAILURE(chooseModule(QStringLiteral("allTasks")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openTaskRow(QStringLiteral("allTasksRow")) != nullptr; }, 3000));
    settle();
    QQuickItem* row = openTaskRow(QStringLiteral("allTasksRow"));
    EXPECT_TRUE(row->activeFocusOnTab());
    const QString title = QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name);
    ASSERT_FALSE(title.isEmpty());
    const auto focusOnRow = [&] {
        QQuickItem* now = rowTitled(QStringLiteral("allTasksRow"), title);
        return now && now->hasActiveFocus();
    };
    // "Open details" is the menu's first entry and serves as the sign that the menu is open, here
    // and in the waits for its closing.
    const auto reopen = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers) {
        rowTitled(QStringLiteral("allTasksRow"), title)->forceActiveFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(window(), pressed, modifiers);
        return QTest::qWaitFor([&] { return menuEntry(QStringLiteral("Open details")) != nullptr; }, 2000);
    };

    ASSERT_TRUE(reopen(Qt::Key_Menu, Qt::NoModifier));
    settle();
    EXPECT_TRUE(menuEntry(QStringLiteral("Open details"))->property("highlighted").toBool());
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menuEntry(QStringLiteral("Open details")); }, 2000));
    EXPECT_TRUE(focusOnRow()) << label(focused()).toStdString();

    // Each entry, reached with Down and picked with Return, asks for what a click on its cell asks for. Opening
    // the project would leave the screen, and a ticked task moves in the list, so those go last and focus is
    // checked after the details alone.
    struct Pick {
        // An entry, how often Down is pressed to reach it from the first one, and the signal its
        // row must send once when it is picked.
        const char* entry;
        int downs;
        const char* signal;
    };
    for (const Pick& pick : {Pick{"Open details", 0, SIGNAL(selectRequested())},
                             Pick{"Open project", 2, SIGNAL(openProjectRequested(QString))},
                             Pick{"Mark as done", 1, SIGNAL(toggleTaskRequested())}}) {
        SCOPED_TRACE(pick.entry);
        // Picking "Open project" may have left for another module, so the work list is brought
        // back before the next entry is tried.
        if (app().navigation()->selectedModule() != u"allTasks") {
            app().navigation()->setAllTasksTargetTab(QStringLiteral("work"));
            app().navigation()->setSelectedModule(QStringLiteral("allTasks"));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitled(QStringLiteral("allTasksRow"), title) != nullptr; }, 8000));
        // The entry one step down is opened with Shift+F10 and the other two with the Menu key,
        // which covers both keys without a further round.
        ASSERT_TRUE(reopen(pick.downs == 1 ? Qt::Key_F10 : Qt::Key_Menu, pick.downs == 1 ? Qt::ShiftModifier : Qt::NoModifier));
        settle();
        for (int step = 0; step < pick.downs; ++step)
            key(Qt::Key_Down);
        QQuickItem* marked = highlightedEntry();
        ASSERT_NE(marked, nullptr);
        EXPECT_EQ(marked->property("text").toString(), QString::fromLatin1(pick.entry));
        QSignalSpy asked(rowTitled(QStringLiteral("allTasksRow"), title), pick.signal);
        key(Qt::Key_Return);
        EXPECT_EQ(asked.count(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menuEntry(QStringLiteral("Open details")); }, 2000));
        // Only the entry with no steps, "Open details", is held to giving focus back to its row.
        if (pick.downs == 0) {
            EXPECT_TRUE(QTest::qWaitFor(focusOnRow, 2000)) << label(focused()).toStdString();
        }
    }
    loader.expectClean();
}

// A personal task ticked done from its row's menu leaves the All Tasks personal table; the keyboard goes on to the
// row that followed it, and to the row before when it was the last.
TEST_F(KeyboardAccessTest, TickingAPersonalRowFromItsMenuPutsFocusOnTheNextRow)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    app().navigation()->setAllTasksTargetTab(QStringLiteral("personal"));
    ASSERT_NO_FATAL_FAILURE(chooseModule(QStringLiteral("allTasks")));
    const auto titleOf = [](QQuickItem* row) { return QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name); };
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "the last row" : "a row with one after it");
        // Two rows at least in either round, so that the ticked row has a neighbour to pass focus
        // to.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(QStringLiteral("allTasksRow")).size() >= 2; }, 3000));
        settle();
        const QList<QQuickItem*> rows = shown(QStringLiteral("allTasksRow"));
        // The open row to tick, and the one the keyboard should reach then.
        qsizetype picked = -1;
        // One loop for both directions: from the last row upwards or from the first downwards,
        // with the bounds checked at both ends. Of five rows it tries 4, 3, 2 or 0, 1, 2 until one
        // can be ticked.
        for (qsizetype i = last ? rows.size() - 1 : 0; i >= 0 && i < rows.size(); i += last ? -1 : 1) {
            QQuickItem* check = checkButtonOf(rows[i]);
            if (check && !check->property("isOn").toBool() && !check->property("isRecurring").toBool()) {
                picked = i;
                break;
            }
        }
        ASSERT_GE(picked, 0);
        // For the second round the row found must be the very last, since a row further up would
        // have one after it and test the first case again.
        ASSERT_TRUE(last ? picked == rows.size() - 1 : picked + 1 < rows.size()) << "the demo has such a row";
        const QString title = titleOf(rows[picked]);
        // The row that should inherit focus, remembered by title before the tick changes the list:
        // of five rows, ticking row 0 expects row 1, and ticking row 4 expects row 3.
        const QString heir = titleOf(rows[last ? picked - 1 : picked + 1]);
        rows[picked]->forceActiveFocus(Qt::TabFocusReason);
        settle();
        key(Qt::Key_Menu);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menuEntry(QStringLiteral("Mark as done")) != nullptr; }, 2000));
        // One step down from the first entry, which the menu marks by itself when it opens.
        key(Qt::Key_Down);
        ASSERT_EQ(highlightedEntry(), menuEntry(QStringLiteral("Mark as done")));
        key(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !rowTitled(QStringLiteral("allTasksRow"), title); }, 3000))
            << "the done task leaves the open list";
        // Looked up by title in each poll, as the list closes the gap and may use other items for
        // the rows that remain.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QQuickItem* next = rowTitled(QStringLiteral("allTasksRow"), heir);
            return next && next->hasActiveFocus();
        }, 2000)) << label(focused()).toStdString();
    }
    loader.expectClean();
}

// A project's task ticked done from the keyboard leaves the open list; the keyboard goes on to the row that
// followed it, and to the row before when it was the table's last: Space on a middle row's check, the Menu key's
// "Mark as Done" on the last row.
TEST_F(KeyboardAccessTest, TickingAProjectTaskRowPutsFocusOnTheNextRow)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    ASSERT_NO_FATAL_FAILURE(openProject(QStringLiteral("Lumen Mobile Beta")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("taskTable")) != nullptr; }, 3000));
    QQuickItem* table = find(QStringLiteral("taskTable"));
    const auto titleOf = [](QQuickItem* row) { return QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name); };
    // The rows on screen from top to bottom.
    const auto rowsInOrder = [&] {
        QList<QQuickItem*> rows = shown(QStringLiteral("taskRow"));
        // Sorted by their place in the scene, because the order of a list view's child items need
        // not be the order of its rows, and "next" here means next to the eye.
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return rows;
    };
    const auto isTickable = [](QQuickItem* row) {
        QQuickItem* check = checkButtonOf(row);
        return check && !check->property("isOn").toBool() && !check->property("isRecurring").toBool();
    };
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "the last row, by its menu" : "a row with one after it, by its check");
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowsInOrder().size() >= 3; }, 3000));
        if (last)
            QMetaObject::invokeMethod(table, "positionViewAtEnd");
        settle();
        const QList<QQuickItem*> rows = rowsInOrder();
        qsizetype picked = -1;
        if (last) {
            picked = rows.size() - 1;
            QQuickItem* lastLine = nullptr;
            // Asks the table for its last entry and checks that the lowest row lies inside it.
            // Without this, the lowest row on screen could be taken for the table's last while
            // more follow.
            QMetaObject::invokeMethod(table, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, lastLine),
                                      Q_ARG(int, table->property("count").toInt() - 1));
            ASSERT_TRUE(lastLine && lastLine->isAncestorOf(rows[picked])) << "the table ends with a task row";
            ASSERT_TRUE(isTickable(rows[picked])) << "the demo's last task is open and does not repeat";
        } else {
            // Starts at 1 and stops before the last, so the row picked has neighbours on both
            // sides: of five rows, 1, 2 and 3 are tried.
            for (qsizetype i = 1; i + 1 < rows.size() && picked < 0; ++i) {
                if (isTickable(rows[i]))
                    picked = i;
            }
            ASSERT_GE(picked, 1) << "the demo has such a row";
        }
        const QString title = titleOf(rows[picked]);
        const QString heir = titleOf(rows[last ? picked - 1 : picked + 1]);
        if (last) {
            rows[picked]->forceActiveFocus(Qt::TabFocusReason);
            settle();
            key(Qt::Key_Menu);
            ASSERT_TRUE(QTest::qWaitFor([&] { return menuEntry(QStringLiteral("Mark as Done")) != nullptr; }, 2000));
            ASSERT_EQ(highlightedEntry(), menuEntry(QStringLiteral("Mark as Done")));
            key(Qt::Key_Return);
        } else {
            // Focus goes to the check button inside the row, not to the row, so Space ticks the
            // task directly without the menu.
            checkButtonOf(rows[picked])->forceActiveFocus(Qt::TabFocusReason);
            settle();
            key(Qt::Key_Space);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !rowTitled(QStringLiteral("taskRow"), title); }, 3000))
            << "the done task leaves the open list";
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QQuickItem* next = rowTitled(QStringLiteral("taskRow"), heir);
            return next && next->hasActiveFocus();
        }, 2000)) << label(focused()).toStdString();
    }
    loader.expectClean();
}

// Each menu of the menu bar, opened by F10 and the arrows: the entries that have keys show them, and each shown
// key does what its entry does with the menu closed.
struct ShownShortcut {
    // The keys are both what the menu must show and what is pressed. "before" may be empty and
    // sets the scene; "done" tells whether the entry's effect is there.
    const char* action;
    const char* keys;
    std::function<void(KeyboardAccessTest&)> before;
    std::function<bool(KeyboardAccessTest&)> done;
};
struct MenuShortcuts {
    // The position is how many times Right is pressed after F10 has opened the File menu, so it
    // must follow the order of the menu bar.
    const char* menu;
    int position;
    std::vector<ShownShortcut> shortcuts;
};
// GoogleTest finds this by the type's namespace and prints the menu's name for a case, where it
// would otherwise print the bytes of the struct.
void PrintTo(const MenuShortcuts& menu, std::ostream* out) { *out << menu.menu; }

class MenuShortcutTest : public KeyboardAccessTest, public ::testing::WithParamInterface<MenuShortcuts> {
public:
    // The table's checks read these two: the test body fills them after the menu has closed and
    // before the first key, so a check must not run earlier.
    std::unique_ptr<QSignalSpy> quits;
    double wideSidebar = 0;
};

// Makes a check out of a module's name. The returned lambda keeps only the pointer, so the name
// has to outlive it, as a string literal does.
const auto module = [](const char* name) {
    return [name](KeyboardAccessTest& test) { return test.app().navigation()->selectedModule() == QLatin1String(name); };
};
// Leaves for a module none of these shortcuts leads to, so that even "home" is not selected before
// its key is pressed.
const auto fromAgenda = [](KeyboardAccessTest& test) {
    test.app().navigation()->setSelectedModule(QStringLiteral("agenda"));
};

TEST_P(MenuShortcutTest, TheMenuShowsEachKeyAndTheKeyDoesWhatItsEntryDoes)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    settle();
    const MenuShortcuts& menu = GetParam();
    QObject* opened = window()->findChild<QObject*>(QString::fromLatin1(menu.menu));
    ASSERT_NE(opened, nullptr);
    key(Qt::Key_F10);
    // Position 2, for example, goes from File past View to Navigate.
    for (int step = 0; step < menu.position; ++step)
        key(Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened->property("opened").toBool(); }, 2000));
    settle();
    for (const ShownShortcut& shortcut : menu.shortcuts) {
        SCOPED_TRACE(shortcut.action);
        auto* entry = window()->findChild<QQuickItem*>(QStringLiteral("menuItem_") + QString::fromLatin1(shortcut.action));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isVisible());
        auto* text = entry->findChild<QQuickItem*>(QStringLiteral("shortcutText"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isVisible());
        // Compared as key sequences, so the way the menu writes the keys may differ as long as it
        // means the same ones.
        EXPECT_EQ(QKeySequence(text->property("text").toString()), QKeySequence(QString::fromLatin1(shortcut.keys)));
    }
    key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened->property("visible").toBool(); }, 2000));

    quits = std::make_unique<QSignalSpy>(&loader.engine(), &QQmlEngine::quit);
    wideSidebar = find(QStringLiteral("sidebar"))->width();
    for (const ShownShortcut& shortcut : menu.shortcuts) {
        SCOPED_TRACE(shortcut.action);
        if (shortcut.before)
            shortcut.before(*this);
        settle();
        // The effect must be missing before the key is pressed; a check that was already true
        // would pass without the shortcut doing anything.
        EXPECT_FALSE(shortcut.done(*this));
        QTest::keySequence(window(), QKeySequence(QString::fromLatin1(shortcut.keys)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shortcut.done(*this); }, 2000));
    }
    loader.expectClean();
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuShortcutTest,
    ::testing::Values(
        MenuShortcuts{"fileMenu", 0,
                      {{"quit", "Ctrl+Q", {}, [](KeyboardAccessTest& test) {
                            // The cast down is valid because the checks are called from the
                            // MenuShortcutTest body alone, with the test itself.
                            return static_cast<MenuShortcutTest&>(test).quits->count() == 1;
                        }}}},
        MenuShortcuts{"viewMenu", 1,
                      {{"toggleSidebar", "F9", {}, [](KeyboardAccessTest& test) {
                            auto& self = static_cast<MenuShortcutTest&>(test);
                            return self.find(QStringLiteral("sidebar"))->width() < self.wideSidebar;
                        }}}},
        MenuShortcuts{"navigateMenu", 2,
                      {{"navigateHome", "Ctrl+1", fromAgenda, module("home")},
                       {"navigateProfile", "Ctrl+2", fromAgenda, module("profile")},
                       {"navigateSettings", "Ctrl+,", fromAgenda, module("settings")}}}),
    [](const ::testing::TestParamInfo<MenuShortcuts>& info) { return std::string(info.param.menu); });

// The Appearance menu has no keys of its own: none is shown, and its themes are picked with the arrows and Return.
TEST_F(KeyboardAccessTest, TheAppearanceMenuShowsNoKeysAndItsThemesArePickedWithTheArrows)
{
    startDemo();
    ASSERT_NE(window(), nullptr);
    settle();
    QObject* appearance = window()->findChild<QObject*>(QStringLiteral("appearanceMenu"));
    QObject* themes = window()->findChild<QObject*>(QStringLiteral("themeMenu"));
    ASSERT_NE(appearance, nullptr);
    ASSERT_NE(themes, nullptr);
    const auto before = app().preferences()->user().themePreset;
    key(Qt::Key_F10);
    // Three steps from File, past View and Navigate, to Appearance.
    for (int step = 0; step < 3; ++step)
        key(Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return appearance->property("opened").toBool(); }, 2000));
    settle();
    // Down marks the first entry, the themes, and Right opens it as a submenu, since the mark now
    // stands on an entry that has one.
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return themes->property("opened").toBool(); }, 2000));
    settle();
    QStringList withKeys;
    // The search covers the entries of all menus made so far, so only texts that are visible, in a
    // visible entry, count as shown.
    for (auto* text : window()->findChildren<QQuickItem*>(QStringLiteral("shortcutText"))) {
        if (text->isVisible() && text->parentItem() && text->parentItem()->isVisible())
            withKeys.append(text->property("text").toString());
    }
    EXPECT_TRUE(withKeys.isEmpty()) << withKeys.join(u' ').toStdString();
    // The submenu opens on its first preset that can be picked; Down moves on past the one in use.
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return app().preferences()->user().themePreset != before; }, 2000));
    // Picking a theme must close the submenu and the menu it hangs from, not the submenu alone.
    EXPECT_FALSE(themes->property("visible").toBool());
    EXPECT_FALSE(appearance->property("visible").toBool());
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
