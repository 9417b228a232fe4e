// Where the keyboard goes as a popup of a window made with the design system closes: back to what had it before
// the popup opened, with its ring when a key closed the popup and without one after the pointer, driven as a
// person drives it.

#include "support/accessibility_checks.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <tuple>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// A dialog that hands the keyboard to its button as it opens, and a menu of Qt's own.
enum class Popup { dialog, menu };
// The popup is opened by Return on a button reached by Tab; by a click on a button, which takes the keyboard
// with the click; or by a click on a button that takes no keyboard, while another control has it.
enum class Opener { keyboard, pointer, pointerWithoutKeyboard };
enum class Close { escape, returnOnItsButton, clickOnItsButton };

using Case = std::tuple<Popup, Opener, Close>;

// Two buttons, one of which opens the popup, and one that takes no keyboard and opens it too.
constexpr char kWindow[] = R"(
import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

Window {
    width: 480; height: 320
    function openPopup() { if (useMenu) menu.popup(opener, 0, opener.height); else dialog.open(); }
    property bool useMenu: false
    Column {
        spacing: 12; x: 20; y: 20
        YButton { objectName: "elsewhere"; text: "Elsewhere" }
        YButton { id: opener; objectName: "opener"; text: "Open"; onClicked: openPopup() }
        YButton { objectName: "noKeyboard"; text: "Open too"; focusPolicy: Qt.NoFocus; onClicked: openPopup() }
    }
    Popup {
        id: dialog
        objectName: "dialog"
        modal: true; focus: true
        x: 200; y: 100; width: 200; height: 120
        onOpened: done.forceActiveFocus(Qt.TabFocusReason)
        YButton { id: done; objectName: "done"; text: "Done"; onClicked: dialog.close() }
    }
    Menu {
        id: menu
        objectName: "menu"
        MenuItem { objectName: "done"; text: "Done" }
    }
}
)";

std::string caseName(const Case& row)
{
    const auto [popup, opener, close] = row;
    std::string name = popup == Popup::dialog ? "aDialog" : "aMenu";
    name += opener == Opener::keyboard  ? "OpenedByTheKeyboard"
            : opener == Opener::pointer ? "OpenedByAClick"
                                        : "OpenedByAClickOnAButtonWithoutKeyboard";
    name += close == Close::escape              ? "ClosedByEscape"
            : close == Close::returnOnItsButton ? "ClosedByReturnOnItsButton"
                                                : "ClosedByAClickOnItsButton";
    return name;
}

void PrintTo(const Case& row, std::ostream* os) { *os << caseName(row); }

class PopupFocusReturnTest : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

TEST_P(PopupFocusReturnTest, TheKeyboardGoesBackWhereItWasWithItsRingAfterAKey)
{
    const auto [popup, opener, close] = GetParam();
    QmlLoader loader;
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(kWindow));
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    window->setProperty("useMenu", popup == Popup::menu);
    PersonWindow person(*window, &loader.engine());
    person.show(QSize(480, 320));
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Where the keyboard should end: on the control that had it as the popup opened.
    QQuickItem* home = nullptr;
    switch (opener) {
    case Opener::keyboard:
        person.tab();
        person.tab();
        home = person.named(u"opener"_s);
        ASSERT_EQ(window->activeFocusItem(), home);
        person.enter();
        break;
    case Opener::pointer:
        home = person.named(u"opener"_s);
        ASSERT_TRUE(person.click(home));
        break;
    case Opener::pointerWithoutKeyboard:
        person.tab();
        home = person.named(u"elsewhere"_s);
        ASSERT_EQ(window->activeFocusItem(), home);
        ASSERT_TRUE(person.clickNamed(u"noKeyboard"_s));
        break;
    }
    QObject* shown = findInWindow<QObject>(*window, popup == Popup::menu ? u"menu"_s : u"dialog"_s);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->property("visible").toBool()) << "the popup is open";

    switch (close) {
    case Close::escape:
        person.escape();
        break;
    case Close::returnOnItsButton:
        // A menu's first entry is reached with Down; the dialog's button has the keyboard already.
        if (popup == Popup::menu)
            person.press(Qt::Key_Down);
        person.enter();
        break;
    case Close::clickOnItsButton:
        ASSERT_TRUE(person.clickNamed(u"done"_s));
        break;
    }
    EXPECT_FALSE(shown->property("visible").toBool()) << "the popup is closed";
    QQuickItem* focus = window->activeFocusItem();
    EXPECT_EQ(focus, home) << "the keyboard is on "
                           << (focus ? describeItem(*focus).toStdString() : std::string("nothing"));
    if (focus == home) {
        EXPECT_EQ(showsFocusRing(home), close != Close::clickOnItsButton)
            << "a ring after a key, none after the pointer";
    }
    loader.expectClean();
}

INSTANTIATE_TEST_SUITE_P(Closes, PopupFocusReturnTest,
                         ::testing::Combine(::testing::Values(Popup::dialog, Popup::menu),
                                            ::testing::Values(Opener::keyboard, Opener::pointer,
                                                              Opener::pointerWithoutKeyboard),
                                            ::testing::Values(Close::escape, Close::returnOnItsButton,
                                                              Close::clickOnItsButton)),
                         [](const auto& info) { return caseName(info.param); });

} // namespace
} // namespace yorvane::test
