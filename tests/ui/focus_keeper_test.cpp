// Where the keyboard goes when what had it is hidden or goes with its loader's item, in a real window driven as a
// person drives it: each case is a small window, a few clicks or keys, and the item that must have the keyboard
// after them. The harness fails any step that leaves it on a hidden item or on an item that tells no role.

#include "support/printers.h"
#include "support/small_window.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// One row of the table. The pointers are kept as they are, so they must point at string literals
// or constants like kPaneWithForm, never at a temporary. The name also becomes the end of the
// test's name, which googletest wants unique and free of spaces and punctuation.
struct KeeperCase {
    const char* name;
    // The window's items, in a Window of 400×300.
    const char* items;
    // Gets the window once it is shown and returns nothing: what the row proves is read from the
    // focus afterwards.
    std::function<void(PersonWindow&)> steps;
    // The object name of the item with the keyboard after the steps.
    const char* keyboardOn;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeeperCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const KeeperCase& row, std::ostream* os) { *os << row.name; }

class FocusKeeperSteps : public ::testing::TestWithParam<KeeperCase> {
protected:
    // Runs once, ahead of the first row's window, because the graphics API can't be changed after
    // that. The software renderer needs no GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

// One body serves all the rows: show the items, run the steps, then look at the focus a single
// time. The body doesn't wait for a focus that arrives later, so a row with a timer does its
// waiting inside its own steps.
TEST_P(FocusKeeperSteps, LeaveTheKeyboardWhereAPersonCanUseIt)
{
    const KeeperCase& row = GetParam();
    SmallWindow shown;
    // An ASSERT that fails inside show() only leaves show(). The macro passes the stop on to this
    // test, before the window and person pointers are used.
    ASSERT_NO_FATAL_FAILURE(shown.show(row.items));
    QQuickWindow* window = shown.window;
    PersonWindow& person = *shown.person;
    row.steps(person);
    // A focus scope with no focused item inside it is itself the active focus item, which is how a
    // row can expect "pane".
    QQuickItem* focus = window->activeFocusItem();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), QString::fromUtf8(row.keyboardOn));
    // isVisible() is also false when an ancestor is hidden, so a field that kept the keyboard
    // inside a hidden form is caught here.
    EXPECT_TRUE(focus->isVisible());
}

// A form of a field and its Close inside a named pane that opens with a button.
constexpr const char* kPaneWithForm =
    "FocusScope { objectName: \"pane\"; width: 400; height: 300; focus: true\n"
    " Accessible.role: Accessible.Pane; Accessible.name: \"Editor\"\n"
    " Column {\n"
    "  Button { objectName: \"opener\"; text: \"Open\"; onClicked: form.visible = true }\n"
    "  Item { id: form; width: 300; height: 90\n"
    "   TextField { objectName: \"field\"; width: 200; focus: true }\n"
    "   Button { objectName: \"close\"; y: 45; text: \"Close\"; onClicked: form.visible = false } } } }\n";

// The rows differ in how a control loses the keyboard: its form is hidden, it goes with its
// loader's screen, or it is disabled. Where a surrounding item defines takeKeyboard(), the
// expected name is the item that function focuses. The lambda at the end makes the row's name the
// test's suffix, so one row can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(
    Steps, FocusKeeperSteps,
    ::testing::Values(
        KeeperCase{"aFieldHiddenByAClickOnAControlBesideIt",
                   "Column {\n"
                   " Item { id: form; width: 200; height: 40\n"
                   "  TextField { objectName: \"field\"; width: 200; focus: true } }\n"
                   " Button { objectName: \"hide\"; text: \"Hide\"; focusPolicy: Qt.TabFocus;"
                   " onClicked: form.visible = false } }\n",
                   [](PersonWindow& person) { person.clickNamed(u"hide"_s); },
                   "hide"},
        KeeperCase{"aFormHiddenWithTheCloseClickedGoesToItsPane",
                   kPaneWithForm,
                   [](PersonWindow& person) { person.clickNamed(u"close"_s); },
                   "pane"},
        KeeperCase{"fromThePaneTabReachesItsFirstControl",
                   kPaneWithForm,
                   [](PersonWindow& person) {
                       person.clickNamed(u"close"_s);
                       // The keyboard is on the pane by now, as the row before shows. The field
                       // and Close are hidden with their form and can't take a Tab, which leaves
                       // the opener as the first control.
                       person.tab();
                   },
                   "opener"},
        KeeperCase{"aFormHiddenBySpaceOnItsClose",
                   kPaneWithForm,
                   [](PersonWindow& person) {
                       // The field starts with the keyboard, since it and the pane around it both
                       // have focus: true. One Tab moves on to Close; without it the Space would
                       // be typed into the field.
                       person.tab();
                       // A Button clicks when Space is released, so Close is hidden while it is
                       // still handling its own key.
                       person.press(Qt::Key_Space);
                   },
                   "pane"},
        KeeperCase{"aHiddenPanelsControlGoesWhereItsHolderSays",
                   "Item { objectName: \"holder\"; anchors.fill: parent\n"
                   " function takeKeyboard() { add.forceActiveFocus(Qt.TabFocusReason); }\n"
                   " Button { id: add; objectName: \"add\"; text: \"Add\"; visible: !panel.visible }\n"
                   " Item { id: panel; y: 50; width: 200; height: 100\n"
                   "  Button { objectName: \"done\"; text: \"Done\"; focus: true;"
                   " onClicked: panel.visible = false } } }\n",
                   [](PersonWindow& person) { person.clickNamed(u"done"_s); },
                   "add"},
        KeeperCase{"aLoaderWhoseControlWentGivesItsNextScreensFirstField",
                   "Component { id: second\n"
                   " Column { Text { text: \"Your name\" } TextField { objectName: \"name\"; width: 200 } } }\n"
                   "Loader { id: screens; anchors.fill: parent; focus: true\n"
                   " sourceComponent: Button { objectName: \"next\"; text: \"Next\"; focus: true;"
                   " onClicked: screens.sourceComponent = second } }\n",
                   [](PersonWindow& person) { person.clickNamed(u"next"_s); },
                   "name"},
        KeeperCase{"aLoaderWhoseScreenSaysWhereItsKeyboardGoes",
                   "Loader { anchors.fill: parent; focus: true\n"
                   " sourceComponent: Item {\n"
                   "  function takeKeyboard() { back.forceActiveFocus(Qt.TabFocusReason); }\n"
                   "  Button { id: back; objectName: \"back\"; text: \"Back\" }\n"
                   "  Button { objectName: \"gone\"; x: 150; text: \"Gone\"; focus: true; onClicked: destroy() } } }\n",
                   [](PersonWindow& person) { person.clickNamed(u"gone"_s); },
                   "back"},
        KeeperCase{"aSaveTurnedOffByItsOwnClickGoesWhereItsHolderSays",
                   "Item { objectName: \"editor\"; anchors.fill: parent; property bool saved: false\n"
                   " function takeKeyboard() { text.forceActiveFocus(Qt.OtherFocusReason); }\n"
                   " TextField { id: text; objectName: \"text\"; width: 200 }\n"
                   " Button { objectName: \"save\"; y: 50; text: \"Save\"; enabled: !parent.saved;"
                   " onClicked: parent.saved = true } }\n",
                   [](PersonWindow& person) { person.clickNamed(u"save"_s); },
                   "text"},
        KeeperCase{"aControlBackOnBeforeAnyKeyGetsItsKeyboardBack",
                   "Pane { objectName: \"pane\"; anchors.fill: parent; property bool busy: false\n"
                   " Accessible.role: Accessible.Pane; Accessible.name: \"Sync\"\n"
                   " Timer { id: work; interval: 50; onTriggered: parent.busy = false }\n"
                   " Button { objectName: \"sync\"; text: \"Sync Now\"; enabled: !parent.busy;"
                   " onClicked: { parent.busy = true; work.start() } } }\n",
                   [](PersonWindow& person) {
                       // Sync is the only control here that takes a Tab, so one is enough to reach
                       // it.
                       person.tab();
                       // The click sets busy, which disables the button, and the timer enables it
                       // again 50 ms later. No key follows this Space, so the keyboard has to come
                       // back to the button. The wait runs the event loop, which lets the timer
                       // fire, for up to two seconds.
                       person.press(Qt::Key_Space);
                       // The row's check of where the keyboard is tells a wait that ran out.
                       (void)QTest::qWaitFor(
                           [&] { return person.window().activeFocusItem() == person.named(u"sync"_s); }, 2000);
                   },
                   "sync"},
        KeeperCase{"aControlBackOnKeepsTheKeyboardWhereItsHolderPutIt",
                   "Item { anchors.fill: parent; property bool busy: false\n"
                   " function takeKeyboard() { password.forceActiveFocus(Qt.OtherFocusReason); }\n"
                   " Timer { id: refused; interval: 50; onTriggered: parent.busy = false }\n"
                   " TextField { id: password; objectName: \"password\"; width: 200 }\n"
                   " Button { objectName: \"signIn\"; y: 50; text: \"Sign in\"; enabled: !parent.busy;"
                   " onClicked: { parent.busy = true; refused.start() } } }\n",
                   [](PersonWindow& person) {
                       // The click disables the button that was clicked, and takeKeyboard() moves
                       // the keyboard to the password field. The timer then enables the button
                       // with no key pressed in between, as in the row before, but here the holder
                       // has already placed the keyboard.
                       person.clickNamed(u"signIn"_s);
                       // The row's check of where the keyboard is tells a wait that ran out.
                       (void)QTest::qWaitFor([&] { return person.named(u"signIn"_s)->isEnabled(); }, 2000);
                       // The wait above ends as soon as the button is enabled. These further 50 ms
                       // give a late move back to the button time to happen, so the check shows
                       // that the keyboard stayed and was not merely read too early.
                       QTest::qWait(50);
                   },
                   "password"},
        KeeperCase{"aControlBackOnAfterAKeyLeavesTheKeyboardWhereThePersonIs",
                   "Item { anchors.fill: parent; property bool saved: false\n"
                   " function takeKeyboard() { text.forceActiveFocus(Qt.OtherFocusReason); }\n"
                   " TextField { id: text; objectName: \"text\"; width: 200;"
                   " onTextChanged: parent.saved = false }\n"
                   " Button { objectName: \"save\"; y: 50; text: \"Save\"; enabled: !parent.saved;"
                   " onClicked: parent.saved = true } }\n",
                   [](PersonWindow& person) {
                       // Saving disables the button, and takeKeyboard() puts the keyboard in the
                       // text field, where the typing goes.
                       person.clickNamed(u"save"_s);
                       // The first letter changes the text, which clears saved and enables Save
                       // again. The keyboard must stay in the field all the same, or the letters
                       // after it would go to the button.
                       person.type(u"more"_s);
                   },
                   "text"},
        KeeperCase{"aKeyboardThePersonMovedElsewhereStays",
                   "Column {\n"
                   " Item { id: form; width: 200; height: 40\n"
                   "  TextField { objectName: \"hidden\"; width: 200; focus: true } }\n"
                   " TextField { objectName: \"other\"; width: 200 }\n"
                   " Button { objectName: \"hide\"; text: \"Hide\"; focusPolicy: Qt.NoFocus;"
                   " onClicked: form.visible = false } }\n",
                   [](PersonWindow& person) {
                       // Moves the keyboard off the field that is about to be hidden, so hiding it
                       // takes the keyboard from nobody.
                       person.clickNamed(u"other"_s);
                       // With Qt.NoFocus the click leaves the keyboard where it is. A button that
                       // took focus on a click would end up with the keyboard itself, and the row
                       // would show nothing about the hidden form.
                       person.clickNamed(u"hide"_s);
                   },
                   "other"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace yorvane::test
