// The rules the walks hold every screen to, each on a small window made to break it: what each finds, and what
// each lets pass.

#include "language_checks.h"
#include "support/accessibility_checks.h"
#include "support/known_faults.h"
#include "support/layout_checks.h"
#include "support/person_window.h"
#include "support/popup_checks.h"
#include "support/visual_items.h"
#include "support/qml_loader.h"
#include "walk_fixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace yorvane::test {
namespace {

QQuickWindow* shownWindow(QmlLoader& loader, const char* qml)
{
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(qml));
    if (window && QTest::qWaitForWindowExposed(window))
        settleWindow(*window);
    return window;
}

// Whether exactly one fault of `faults` starts with `kind` and names `item`.
::testing::AssertionResult findsOnce(const QStringList& faults, const QString& kind, const QString& item)
{
    qsizetype found = 0;
    for (const QString& fault : faults)
        found += fault.startsWith(kind) && fault.contains(item) ? 1 : 0;
    if (found == 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << found << " faults \"" << kind.toStdString() << "\" for "
                                         << item.toStdString() << " in:\n" << faults.join(u'\n').toStdString();
}

// Whether some fault starts with `kind` and names `item` (a control and the label it draws both may).
::testing::AssertionResult finds(const QStringList& faults, const QString& kind, const QString& item)
{
    for (const QString& fault : faults) {
        if (fault.startsWith(kind) && fault.contains(item))
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no fault \"" << kind.toStdString() << "\" for " << item.toStdString()
                                         << " in:\n" << faults.join(u'\n').toStdString();
}

::testing::AssertionResult findsNothingOf(const QStringList& faults, const QString& item)
{
    for (const QString& fault : faults) {
        if (fault.contains(item))
            return ::testing::AssertionFailure() << "found " << fault.toStdString();
    }
    return ::testing::AssertionSuccess();
}

// Each visible text of a German screen is a row, a row filled in, the person's own text or a value the locale
// wrote; English joined around the lookup is not, nor a row filled with English.
TEST(ScreenRules, TextsNotInTheLanguageAreFound)
{
    QmlLoader loader;
    QQuickWindow* window = shownWindow(loader, R"(
        import QtQuick
        Window {
            width: 600; height: 500; visible: true
            Column {
                Text { objectName: "row"; text: "Einstellungen" }
                Text { objectName: "filledRow"; text: "Aufgaben: 3 von 5" }
                Text { objectName: "rowFilledWithEnglish"; text: "Aufgaben: 3 von Unassigned" }
                Text { objectName: "joined"; text: "Add a task to Billing Ops Dashboard…" }
                Text { objectName: "countWord"; text: "0 payments" }
                Text { objectName: "labelWithDigit"; text: "Address line 1" }
                Text { objectName: "demoName"; text: "Lumen Mobile Beta" }
                Text { objectName: "germanDate"; text: "15. Mai 2026" }
                Text { objectName: "englishDate"; text: "15 May 2026" }
                Text { objectName: "amount"; text: "12,00 €" }
                Text { objectName: "currency"; text: "EUR" }
                Text { objectName: "typed"; text: "Groceries for Sunday" }
                Text { objectName: "hidden"; visible: false; text: "Hidden English" }
            }
        }
    )");
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    const QStringList faults = textsNotInLanguage(*window, u"de"_s, {u"Groceries for Sunday"_s});
    for (const char* item : {"rowFilledWithEnglish", "joined", "countWord", "labelWithDigit", "englishDate"})
        EXPECT_TRUE(findsOnce(faults, u"not de"_s, QString::fromLatin1(item)));
    for (const char* item : {"/row", "filledRow", "demoName", "germanDate", "amount", "currency", "typed", "hidden"})
        EXPECT_TRUE(findsNothingOf(faults, QString::fromLatin1(item)));
    EXPECT_TRUE(textsNotInLanguage(*window, u"en"_s).isEmpty()) << "English is the keys themselves";
}

// Values the locale wrote beside a row, a colour, a zone and what the demo seeds from code belong on the screen;
// an English word beside the same values, or an English row beside them, does not.
TEST(ScreenRules, RowsBesideLocaleValuesBelong)
{
    struct Case {
        const char16_t* language;
        const char16_t* text;
        bool belongs;
    };
    const Case cases[] = {
        {u"de", u"Dez. 2026 Einnahmen", true},
        {u"de", u"Einnahmen USD", true},
        {u"de", u"Währungen USD / EUR / GBP", true},
        {u"de", u"1.234,50 $ netto", true},
        {u"de", u"Vormonat: 12,50 $", true},
        {u"de", u"Hauptwährung: USD · 5 Einträge", true},
        {u"de", u"3 Zahlungen - Dez. 2026 - Alle Einträge", true},
        {u"de", u"#A1A2AC", true},
        {u"de", u"America/New York", true},
        {u"de", u"Development", true},
        {u"ru", u"через 3 дн.", true},
        {u"zh", u"12月30日周三", true},
        {u"de", u"Aktie  Ersparnisse", true},
        {u"de", u"Marketing", true},
        // A person of the language in another region: ICU writes the language's own names, not its default region's.
        {u"pt", u"USD — Dólar americano ($)", true},
        {u"de", u"Dez. 2026 Income", false},
        {u"de", u"Payments USD", false},
        {u"de", u"Einnahmen pending", false},
        {u"de", u"Währungen USD / EUR / Pounds", false},
        {u"de", u"#A1A2AG", false},
        {u"zh", u"12月30日 Wed", false},
        {u"de", u"Aktie  Savings", false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(belongsIn(text, QString::fromUtf16(c.language), {}), c.belongs) << text.toStdString();
    }
}

// A label that fits in German is measured in the other languages' rows, in its own font and its own room.
TEST(ScreenRules, TextsCutInOtherLanguagesAreFound)
{
    QmlLoader loader;
    QQuickWindow* window = shownWindow(loader, R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import QtQuick.Layouts
        Window {
            width: 600; height: 300; visible: true
            Column {
                Text { objectName: "narrow"; width: 40; elide: Text.ElideRight; text: "Info" }
                Text { objectName: "wraps"; width: 40; wrapMode: Text.WordWrap; text: "Info" }
                Text {
                    objectName: "tipped"; width: 40; elide: Text.ElideRight; text: "Info"
                    ToolTip { text: "Info" }
                }
                Text { objectName: "roomy"; width: 400; elide: Text.ElideRight; text: "Info" }
                RowLayout {
                    width: 600
                    Text { Layout.fillWidth: true; elide: Text.ElideRight; text: "Lumen Mobile Beta Lumen Mobile" }
                    Text { objectName: "besideAValueThatGivesWay"; text: "Info" }
                }
                RowLayout {
                    x: 360; width: 240
                    Text { Layout.fillWidth: true; text: "Lumen Mobile Beta Lumen Mobile" }
                    Text { objectName: "besideAValueThatStays"; text: "Info" }
                }
                RowLayout {
                    width: 600
                    Text { text: "Lumen Mobile Beta Lumen Mobile" }
                    Item { Layout.fillWidth: true }
                    Text { objectName: "afterASpacer"; text: "Info" }
                }
            }
        }
    )");
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    const QStringList faults = cutInOtherLanguages(*window, u"de"_s);
    EXPECT_TRUE(findsOnce(faults, u"cut in ru: \"Информация\""_s, u"narrow"_s));
    EXPECT_TRUE(findsOnce(faults, u"cut in ru: \"Информация\""_s, u"besideAValueThatStays"_s));
    EXPECT_TRUE(findsNothingOf(faults, u"cut in fr"_s)) << "French writes it as German does";
    for (const char* item : {"wraps", "tipped", "roomy", "besideAValueThatGivesWay", "afterASpacer"})
        EXPECT_TRUE(findsNothingOf(faults, QString::fromLatin1(item)));
}

// A row that does not fit where a text stands now is shown for a moment, and the layouts that make room for it
// do: a menu as wide as its widest entry, a group placed against the right edge, a row whose spacer is a divider,
// a grid that moves its button under the tabs. What is still cut then, is.
TEST(ScreenRules, TextsCutInOtherLanguagesAreMeasuredInTheLayoutThatMakesRoom)
{
    QmlLoader loader;
    QQuickWindow* window = shownWindow(loader, R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import QtQuick.Layouts
        Window {
            width: 600; height: 400; visible: true
            property string word: "Info"
            Item {
                width: 600; height: 30
                RowLayout {
                    objectName: "handPlacedGroup"; anchors.right: parent.right
                    Text { text: "Lumen" }
                    Text { text: "Info" }
                }
            }
            RowLayout {
                x: 300; y: 40; width: 300
                Text { text: "Lumen Mobile Beta" }
                Rectangle { Layout.fillWidth: true; height: 1; color: "grey" }
                Row { objectName: "groupAfterDivider"; Text { text: "Info" } }
            }
            GridLayout {
                id: bar
                x: 300; y: 80; width: 300
                columns: tabs.implicitWidth + exportButton.implicitWidth + columnSpacing <= width ? 2 : 1
                Rectangle { id: tabs; implicitWidth: 230; implicitHeight: 20 }
                Button {
                    id: exportButton; objectName: "wrapsUnderTabs"; text: "Info"
                    contentItem: Text { text: exportButton.text }
                    background: Item {}
                }
            }
            Button {
                id: fixed
                objectName: "fixedButton"; y: 160; width: 50
                text: "Info"
                contentItem: Text { text: fixed.text; elide: Text.ElideRight }
            }
            Text { objectName: "bound"; y: 200; width: 30; elide: Text.ElideRight; text: word }
            Popup {
                x: 100; y: 240; visible: true; padding: 4
                Column { Text { objectName: "menuEntry"; text: "Info" } }
            }
            // At the window's edge: a chip of a strip that scrolls, with its bar, and one of a row that only clips.
            ListView {
                id: strip
                x: 560; y: 280; width: 40; height: 30
                orientation: ListView.Horizontal; clip: true
                model: 1
                delegate: Text { objectName: "chipOfAScrollingStrip"; text: "Info" }
                ScrollBar.horizontal: ScrollBar {
                    policy: strip.contentWidth > strip.width + 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }
            }
            Item {
                x: 560; y: 340; width: 40; height: 30; clip: true
                Row { Text { objectName: "chipOfAClippingRow"; text: "Info" } }
            }
        }
    )");
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    QQuickItem* exportButton = window->findChild<QQuickItem*>(u"wrapsUnderTabs"_s);
    ASSERT_NE(exportButton, nullptr);
    ASSERT_EQ(exportButton->y(), 0) << "beside the tabs in German";
    const QStringList faults = cutInOtherLanguages(*window, u"de"_s);
    EXPECT_TRUE(finds(faults, u"cut in ru: \"Информация\""_s, u"fixedButton"_s));
    EXPECT_TRUE(finds(faults, u"cut in ru: \"Информация\""_s, u"bound"_s));
    EXPECT_TRUE(finds(faults, u"cut in ru: \"Информация\""_s, u"chipOfAClippingRow"_s));
    for (const char* item : {"handPlacedGroup", "groupAfterDivider", "wrapsUnderTabs", "menuEntry", "chipOfAScrollingStrip"})
        EXPECT_TRUE(findsNothingOf(faults, QString::fromLatin1(item)));

    // The screen is left as it was: each text shows its own language's row and follows it when it changes.
    QQuickItem* bound = window->findChild<QQuickItem*>(u"bound"_s);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->property("text").toString(), u"Info"_s);
    EXPECT_EQ(exportButton->y(), 0);
    window->setProperty("word", u"Auskunft"_s);
    EXPECT_EQ(bound->property("text").toString(), u"Auskunft"_s);
}

// Every place a click acts on is, or sits in, a control with a role and a name that Tab reaches, or says it is a
// second way to one; what only hovers, follows a drag, is disabled or hidden is no such place.
TEST(ScreenRules, ClicksTheKeyboardCannotReachAreFound)
{
    QmlLoader loader;
    QQuickWindow* window = shownWindow(loader, R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Window {
            width: 400; height: 500; visible: true
            Column {
                Item { objectName: "bareArea"; width: 50; height: 20; MouseArea { anchors.fill: parent; onClicked: {} } }
                Rectangle { objectName: "bareTap"; width: 50; height: 20; TapHandler { onTapped: {} } }
                Item {
                    objectName: "namedButNoTab"; width: 50; height: 20
                    Accessible.role: Accessible.Button; Accessible.name: "Refresh"
                    MouseArea { anchors.fill: parent; onClicked: {} }
                }
                Item {
                    objectName: "keyboardControl"; width: 50; height: 20; activeFocusOnTab: true
                    Accessible.role: Accessible.Button; Accessible.name: "Upload"
                    MouseArea { anchors.fill: parent; onClicked: {} }
                }
                Button { objectName: "stockButton"; text: "Inside"; MouseArea { anchors.fill: parent; onClicked: {} } }
                Item {
                    objectName: "secondWay"; width: 50; height: 20
                    readonly property bool secondWayToControl: true
                    MouseArea { anchors.fill: parent; onClicked: {} }
                }
                Item {
                    objectName: "hoverOnly"; width: 50; height: 20
                    MouseArea { anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor }
                }
                Item { objectName: "disabled"; width: 50; height: 20; MouseArea { anchors.fill: parent; enabled: false; onClicked: {} } }
                Item { objectName: "hidden"; width: 50; height: 20; visible: false; MouseArea { anchors.fill: parent; onClicked: {} } }
                Item {
                    id: handle; objectName: "dragHandle"; width: 50; height: 20
                    MouseArea {
                        anchors.fill: parent
                        onPressed: {}
                        onPositionChanged: {}
                    }
                }
            }
        }
    )");
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    const QStringList faults = clicksOutOfKeyboardReach(window);
    for (const char* item : {"bareArea", "bareTap", "namedButNoTab"})
        EXPECT_TRUE(findsOnce(faults, u"click out of the keyboard's reach"_s, QString::fromLatin1(item)));
    for (const char* item : {"keyboardControl", "stockButton", "secondWay", "hoverOnly", "disabled", "hidden", "dragHandle"})
        EXPECT_TRUE(findsNothingOf(faults, QString::fromLatin1(item)));
}

// Tab all the way round: a control Tab passes over, one that shows no ring and a stop that is no control are
// found; the stock buttons on the way are not.
TEST(ScreenRules, TabRoundFindsControlsMissedUnringedAndStopsOnNothing)
{
    QmlLoader loader;
    QQuickWindow* window = shownWindow(loader, R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Window {
            width: 400; height: 400; visible: true
            Column {
                Button { objectName: "first"; text: "First" }
                Button { objectName: "skipped"; text: "Skipped"; focusPolicy: Qt.NoFocus }
                Item {
                    objectName: "ringless"; width: 40; height: 20; activeFocusOnTab: true
                    Accessible.role: Accessible.Button; Accessible.name: "Ringless"
                }
                Item { objectName: "stopOnNothing"; width: 40; height: 20; activeFocusOnTab: true }
                // A row whose action shows only while the keyboard is in the row: Tab goes on to it.
                Row {
                    Button { id: rowBox; objectName: "rowBox"; text: "Box" }
                    Button {
                        objectName: "rowAction"; text: "Action"
                        visible: rowBox.activeFocus || activeFocus
                    }
                }
                Button { objectName: "last"; text: "Last" }
            }
        }
    )");
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    const QStringList faults = tabRoundFaults(window);
    EXPECT_TRUE(findsOnce(faults, u"Tab never reaches"_s, u"skipped"_s));
    EXPECT_TRUE(findsOnce(faults, u"no focus ring"_s, u"ringless"_s));
    EXPECT_TRUE(findsOnce(faults, u"Tab stops on what is no control"_s, u"stopOnNothing"_s));
    for (const char* item : {"first", "rowBox", "rowAction", "last"})
        EXPECT_TRUE(findsNothingOf(faults, QString::fromLatin1(item)));
}

// Escape after a click that opened something: it must close, and the keyboard must be back on the opener. A
// panel is asked by its type, a task's panel say, and a column of the same make under another type is not.
TEST(ScreenRules, EscapeLeavingThingsOpenOrTheKeyboardElsewhereIsFound)
{
    struct Case {
        const char* opener;
        const char* fault; // empty when Escape does what it should
        qsizetype opens = 1;
    };
    const Case cases[] = {
        {"openClosing", ""},
        {"openStaying", "Escape leaves open: staying"},
        {"openPanel", "Escape leaves open: panel"},
        {"openColumn", "", 0},
        {"openElsewhere", "after Escape the keyboard is not back on"},
    };
    QTemporaryDir types;
    ASSERT_TRUE(types.isValid());
    QFile panelType(types.filePath(u"TaskDetailPanel.qml"_s));
    ASSERT_TRUE(panelType.open(QIODevice::WriteOnly));
    panelType.write("import QtQuick\nRectangle {}\n");
    panelType.close();
    const QByteArray qml = "import QtQuick\nimport QtQuick.Controls.Basic\nimport \""
                           + QUrl::fromLocalFile(types.path()).toEncoded() + "\"\n" + R"(
            Window {
                width: 500; height: 400; visible: true
                Column {
                    Button { id: openClosing; objectName: "openClosing"; text: "A"; onClicked: closing.open() }
                    Button { objectName: "openStaying"; text: "B"; onClicked: staying.open() }
                    Button { objectName: "openPanel"; text: "C"; onClicked: panel.visible = true }
                    Button { objectName: "openColumn"; text: "F"; onClicked: column.visible = true }
                    Button { objectName: "openElsewhere"; text: "D"; onClicked: elsewhere.open() }
                    Button { id: other; objectName: "other"; text: "E" }
                }
                Popup {
                    id: closing; objectName: "closing"; focus: true; width: 80; height: 80
                    onClosed: openClosing.forceActiveFocus()
                }
                Popup { id: staying; objectName: "staying"; focus: true; width: 80; height: 80; closePolicy: Popup.NoAutoClose }
                Popup { id: elsewhere; objectName: "elsewhere"; focus: true; width: 80; height: 80; onClosed: other.forceActiveFocus() }
                TaskDetailPanel { id: panel; objectName: "panel"; x: 300; width: 100; height: 100; visible: false }
                Rectangle { id: column; objectName: "column"; x: 300; y: 150; width: 100; height: 100; visible: false }
            }
        )";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        QmlLoader loader;
        QQuickWindow* window = shownWindow(loader, qml.constData());
        ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
        PersonWindow person(*window, &loader.engine());
        const Overlays before = openOverlays(*window);
        ASSERT_TRUE(person.clickNamed(QString::fromLatin1(c.opener)));
        Overlays opened;
        for (const QPointer<QObject>& open : openOverlays(*window)) {
            if (!before.contains(open))
                opened.append(open);
        }
        ASSERT_EQ(opened.size(), c.opens);
        if (c.opens == 0)
            continue;
        person.escape();
        bool closed = false;
        const QStringList faults =
            escapeFaults(*window, opened, person.named(QString::fromLatin1(c.opener)), nullptr, closed);
        if (*c.fault == 0)
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        else
            EXPECT_TRUE(findsOnce(faults, QString::fromLatin1(c.fault), {}));
    }
}

// What a person sees cut or crowded: out of the window or its card, cut by a view that does not show it scrolls,
// drawn over a neighbour, a control's label elided, and a text elided to a few letters.
TEST(ScreenRules, CutCrowdedAndElidedItemsAreFound)
{
    QmlLoader loader;
    QQuickWindow* window = shownWindow(loader, R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import Yorvane.UI
        Window {
            width: 400; height: 400; visible: true
            Item {
                objectName: "card"; x: 10; y: 10; width: 200; height: 190
                YSurface { anchors.fill: parent }
                Text { objectName: "outsideCard"; x: 180; y: 4; text: "Aktualisieren" }
                Text { objectName: "under"; x: 4; y: 30; text: "Betrag" }
                Text { objectName: "over"; x: 10; y: 32; text: "Datum" }
                Button {
                    objectName: "elidedButton"; x: 4; y: 60; width: 60; text: "Ereignisse aktualisieren"
                    contentItem: Text { objectName: "buttonLabel"; text: parent.text; elide: Text.ElideRight }
                }
                Text { objectName: "shortElided"; x: 4; y: 120; width: 30; elide: Text.ElideRight; text: "Close pilot invoicing" }
                Text {
                    objectName: "longElided"; x: 4; y: 150; width: 120; elide: Text.ElideRight
                    text: "Close pilot invoicing for the whole quarter"
                }
            }
            Button { objectName: "pastWindow"; x: 360; y: 210; text: "Speichern" }
            Flickable {
                objectName: "chips"; x: 10; y: 270; width: 100; height: 40; clip: true; contentWidth: row.width
                Row { id: row; Button { text: "Alle" } Button { text: "Bezahlt" } Button { objectName: "hiddenChip"; text: "Offen" } }
            }
            Flickable {
                objectName: "barChips"; x: 10; y: 330; width: 100; height: 40; clip: true; contentWidth: row2.width
                ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AlwaysOn }
                Row { id: row2; Button { text: "Alle" } Button { text: "Bezahlt" } Button { text: "Offen" } }
            }
        }
    )");
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    const QStringList faults = layoutFaults(*window);
    EXPECT_TRUE(findsOnce(faults, u"outside its card"_s, u"outsideCard"_s));
    EXPECT_TRUE(findsOnce(faults, u"overlap in card"_s, u"over"_s));
    EXPECT_TRUE(findsOnce(faults, u"elided on a control"_s, u"buttonLabel"_s));
    EXPECT_TRUE(findsOnce(faults, u"elided to"_s, u"shortElided"_s));
    EXPECT_TRUE(finds(faults, u"outside the window"_s, u"pastWindow"_s));
    EXPECT_TRUE(finds(faults, u"cut by chips"_s, u"hiddenChip"_s));
    for (const char* item : {"barChips", "longElided"})
        EXPECT_TRUE(findsNothingOf(faults, QString::fromLatin1(item)));
}

// A picker's hit area laid over its own title is one control, not two things drawn over each other; a button
// over a text beside it is, and so are two marks of one chart that share a path, told apart by their texts.
TEST(ScreenRules, PartsOfOneControlAreNoOverlap)
{
    QmlLoader loader;
    QQuickWindow* window = shownWindow(loader, R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import Yorvane.UI
        Window {
            width: 400; height: 300; visible: true
            Item {
                objectName: "card"; x: 10; y: 10; width: 300; height: 200
                YSurface { anchors.fill: parent }
                Item {
                    objectName: "picker"; x: 4; y: 4; width: 180; height: 32
                    Row {
                        x: 8; y: 6
                        Text { objectName: "pickerTitle"; text: "Deutschland" }
                    }
                    MouseArea {
                        objectName: "pickerButton"; anchors.fill: parent; activeFocusOnTab: true
                        Accessible.role: Accessible.ComboBox; Accessible.name: "Deutschland"
                    }
                }
                Button { objectName: "overTitle"; x: 40; y: 60; width: 90; height: 30; text: "Ändern" }
                Text { objectName: "underButton"; x: 50; y: 66; text: "Region wählen" }
                Repeater {
                    model: ["Januar", "Februar"]
                    Text { required property string modelData; required property int index
                           objectName: "monthLabel"; x: 4 + index * 24; y: 120; text: modelData }
                }
            }
        }
    )");
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    const QStringList faults = layoutFaults(*window);
    for (const QString& fault : faults)
        EXPECT_FALSE(fault.contains(u"pickerTitle"_s) && fault.contains(u"pickerButton"_s)) << fault.toStdString();
    EXPECT_TRUE(finds(faults, u"overlap in card"_s, u"underButton"_s));
    EXPECT_TRUE(findsOnce(faults, u"overlap in card"_s, u"(\"Januar\" and \"Februar\")"_s));
}

// The rules measure a window at rest: a panel that slides in and a popup that fades in are measured where they
// end, after the work the screen waits for; an animation that loops for ever does not hold the measure up, and
// a window that never rests is measured after a bounded wait.
TEST(ScreenRules, TheWindowIsMeasuredAtRest)
{
    QmlLoader loader;
    QQuickWindow* window = shownWindow(loader, R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Window {
            width: 400; height: 300; visible: true
            property bool out: false
            Item {
                objectName: "slider"; y: 10; width: 120; height: 60; x: parent.Window.window.out ? 270 : 400
                Behavior on x { NumberAnimation { duration: 300 } }
                Text { objectName: "sliderTitle"; text: "Mitteilungen" }
            }
            Popup {
                objectName: "fading"; x: 20; y: 100; width: 100; height: 60
                enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
                Text { text: "Gespeichert" }
            }
            Rectangle {
                objectName: "spinner"; x: 20; y: 200; width: 20; height: 20
                RotationAnimation on rotation { from: 0; to: 360; duration: 500; loops: Animation.Infinite }
            }
        }
    )");
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    QObject* popup = findInWindow(*window, u"fading"_s, QObject::staticMetaObject);
    ASSERT_TRUE(popup && popup->inherits("QQuickPopup"));
    window->setProperty("out", true);
    QMetaObject::invokeMethod(popup, "open");
    int dataStillComing = 3;
    EXPECT_TRUE(settleUntilStill(*window, [&] { return --dataStillComing > 0; }));
    EXPECT_LE(dataStillComing, 0);
    EXPECT_DOUBLE_EQ(findVisual(window->contentItem(), u"slider"_s)->x(), 270);
    EXPECT_TRUE(popup->property("opened").toBool());
    EXPECT_TRUE(findsNothingOf(layoutFaults(*window), u"slider"_s));

    // A text moved on every frame, with no end: moved as each frame animates, since a timer on a loaded
    // machine may let two frames pass unmoved.
    QQuickItem* slider = findVisual(window->contentItem(), u"slider"_s);
    QObject::connect(window, &QQuickWindow::afterAnimating, slider, [slider] { slider->setX(slider->x() - 1); });
    EXPECT_FALSE(settleUntilStill(*window, {}, 300));
}

// Every rule fails a walk on a fault not on the list, the layout rules and the other languages' measure as much
// as the keyboard's: the list, not the rule, says what may still pass.
TEST(ScreenRules, EveryRuleFailsAWalkOnAFaultNotListed)
{
    const char* const faults[] = {
        "click out of the keyboard's reach: Main/a (QQuickMouseArea in A.qml)",
        "Tab stops on what is no control: Main/a (Item)",
        "Tab never reaches: Main/a (Button)",
        "no focus ring: Main/a (Button)",
        "after Escape the keyboard is not back on Button in Main/a but on Button in Main/b",
        "Escape leaves open: Main/a",
        "Escape after click a: Escape leaves open: Main/a",
        "not de: \"Open\" in Main/a",
        "cut in de: \"Öffnen\" (90 > 80) for \"Open\" in Main/a",
        "cut by Main/a (QQuickFlickable): Main/a/b (Button)",
        "outside the window: Main/a (YText)",
        "outside its card Main/a (Card): Main/a/b (YText)",
        "overlap in Main/a (Card): Main/a/b (YText) and Main/a/c (YText)",
        "elided on a control: \"Open\" in Main/a (YText)",
        "elided to \"Op…\": \"Open things\" in Main/a (YText)",
    };
    // The walk's own report, without its window.
    struct Reporting : WalkTest {
        void TestBody() override {}
    } walk;
    // These made-up faults stay out of a list being recorded.
    const QByteArray recording = qgetenv("YORVANE_RECORD_FAULTS");
    qunsetenv("YORVANE_RECORD_FAULTS");
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        EXPECT_NONFATAL_FAILURE(walk.report(u"click Open"_s, {QString::fromUtf8(fault)}), "after click Open");
    }
    if (!recording.isEmpty())
        qputenv("YORVANE_RECORD_FAULTS", recording);
}

} // namespace
} // namespace yorvane::test
