// The person harness's own checks after each step, each over a small window made to show one fault, and one
// window that shows none: where the keyboard is after a click or a key, and what stays open that should close.

#include "support/small_window.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Runs a person's steps in a small window and compares the failures the harness raises with the
// one that is expected. Each row of the table holds a window's items, the steps and a piece of the
// expected message, and a single parameterised test plays every row. The failures are caught while
// the steps run, so a fault that is reported as expected makes the test pass, and a fault that
// goes unreported makes it fail.
struct HarnessCase {
    const char* name;
    // The window's items, in a Window of 400×300.
    const char* items;
    // Called once the window is shown, with failures intercepted, so a check that fails inside the
    // steps is counted among the harness's failures.
    std::function<void(PersonWindow&)> steps;
    // What the failure the steps cause says; none expected when empty.
    const char* fault;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HarnessCase; without it a failing row would be printed as raw bytes.
void PrintTo(const HarnessCase& row, std::ostream* os) { *os << row.name; }

class PersonWindowChecks : public ::testing::TestWithParam<HarnessCase> {
protected:
    // Set before any row creates its window, since the graphics API cannot be changed once a scene
    // graph is running.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

TEST_P(PersonWindowChecks, FailTheStepThatLeavesTheFault)
{
    const HarnessCase& row = GetParam();
    SmallWindow shown;
    // A fatal failure inside show() only leaves show() itself; this macro stops the test too,
    // before person is dereferenced.
    ASSERT_NO_FATAL_FAILURE(shown.show(row.items));
    PersonWindow& person = *shown.person;

    ::testing::TestPartResultArray failures;
    {
        // Failures go to the array only while the reporter lives. The inner block ends it before
        // the checks below, which would otherwise be intercepted as well and could never fail the
        // test.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        row.steps(person);
    }
    QStringList told;
    for (int i = 0; i < failures.size(); ++i)
        told.append(QString::fromUtf8(failures.GetTestPartResult(i).message()));
    // An empty fault means the steps must raise nothing at all, which keeps the harness from
    // reporting faults in a window that has none.
    if (QByteArrayView(row.fault).isEmpty()) {
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    } else {
        // Exactly one failure is wanted: none means the fault was missed, and two means one fault
        // was told twice or a second one came with it. The assert also keeps first() off an empty
        // list.
        ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
        EXPECT_TRUE(told.first().contains(QString::fromUtf8(row.fault))) << told.first().toStdString();
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. The two rows that destroy the focused button differ in what is left: with an
// enabled button remaining, losing the keyboard is a fault; with only a disabled one, the keyboard
// has nowhere to go and nothing is expected. The popups use NoAutoClose so that they cannot close
// themselves and hide the fault.
INSTANTIATE_TEST_SUITE_P(
    Steps, PersonWindowChecks,
    ::testing::Values(
        HarnessCase{"aClickThatKeepsTheKeyboardOnAControlWithItsRing",
                    "Button { objectName: \"go\"; text: \"Go\" }\n",
                    [](PersonWindow& person) {
                        // The same button is reached by pointer and then by keys, so the ring is
                        // looked for only where a key was the last input.
                        person.clickNamed(u"go"_s);
                        person.tab();
                        person.enter();
                    },
                    ""},
        HarnessCase{"aClickThatHidesTheControlWithTheKeyboard",
                    "Button { objectName: \"hider\"; text: \"Hide\"; focus: true; onClicked: visible = false }\n",
                    [](PersonWindow& person) { person.clickNamed(u"hider"_s); },
                    "which is hidden"},
        HarnessCase{"aClickThatTakesAwayTheControlWithTheKeyboard",
                    "Button { objectName: \"gone\"; text: \"Gone\"; focus: true; onClicked: destroy() }\n"
                    "Button { y: 100; text: \"Stays\" }\n",
                    [](PersonWindow& person) { person.clickNamed(u"gone"_s); },
                    "the keyboard went from"},
        HarnessCase{"aClickThatTakesAwayTheWindowsLastControl",
                    "Button { objectName: \"gone\"; text: \"Gone\"; focus: true; onClicked: destroy() }\n"
                    "Button { y: 100; text: \"Off\"; enabled: false }\n",
                    [](PersonWindow& person) { person.clickNamed(u"gone"_s); },
                    ""},
        HarnessCase{"aClickThatGivesTheKeyboardToAnItemWithNoRole",
                    "Button { objectName: \"opener\"; text: \"Open\"; onClicked: pane.forceActiveFocus() }\n"
                    "Item { id: pane; y: 100; width: 100; height: 50 }\n",
                    [](PersonWindow& person) { person.clickNamed(u"opener"_s); },
                    "which tells no role"},
        HarnessCase{"aKeyOnAControlThatDrawsNoRing",
                    "component PlainButton: AbstractButton {}\n"
                    "PlainButton { width: 80; height: 30; text: \"Plain\"; focus: true }\n",
                    [](PersonWindow& person) { person.press(Qt::Key_Space); },
                    "which draws no ring"},
        HarnessCase{"aPopupWhoseOwnerWent",
                    "Item { id: owner; width: 100; height: 40\n"
                    " Popup { objectName: \"left\"; y: 40; width: 60; height: 60; visible: true;"
                    " closePolicy: Popup.NoAutoClose } }\n"
                    "Button { objectName: \"hideOwner\"; x: 200; text: \"Hide\"; onClicked: owner.visible = false }\n",
                    [](PersonWindow& person) { person.clickNamed(u"hideOwner"_s); },
                    "stays open after its owner"},
        HarnessCase{"suggestionsUnderAFieldThatLostTheKeyboard",
                    "TextField { id: field; width: 150; focus: true; placeholderText: \"Find\"\n"
                    " Popup { objectName: \"suggestions\"; y: field.height; width: 150; height: 60; visible: true;"
                    " focus: false; closePolicy: Popup.NoAutoClose } }\n"
                    "Button { x: 200; text: \"Other\" }\n",
                    [](PersonWindow& person) { person.tab(); },
                    "which lost the keyboard"},
        HarnessCase{"aToolTipWhoseOwnerScrolledAway",
                    "Flickable { anchors.fill: parent; contentHeight: 2000; clip: true\n"
                    " Button { id: tipped; objectName: \"tipped\"; text: \"Tipped\"; onClicked: tip.open() }\n"
                    " ToolTip { id: tip; parent: tipped; text: \"A tip\"; closePolicy: Popup.NoAutoClose }\n"
                    " Button { objectName: \"far\"; y: 1800; text: \"Far\" } }\n",
                    [](PersonWindow& person) {
                        // The click opens the tip through onClicked, so the row does not depend on
                        // hovering or a tip's delay.
                        person.clickNamed(u"tipped"_s);
                        // This button lies at y 1800 in a window 300 high, so reaching it means
                        // scrolling, which carries the tip's owner out of view while the tip stays
                        // open.
                        person.clickNamed(u"far"_s);
                    },
                    "is out of sight"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace yorvane::test
