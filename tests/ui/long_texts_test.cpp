// Texts longer than their place, in the design system's rows, in a real window at 1280×820: a settings title of
// one long German word, a key-value row's value of a hundred characters.

#include "localization/localization_environment.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "word_breaks.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Shared ground for tests that put a piece of QML in a real window and measure the text drawn
// there. A test calls show() first, which fills window and person; after that it finds items
// through person and reads their properties. TearDown() puts the language back and then has the
// loader check the run, even for a test that stopped at an ASSERT.
class LongTexts : public ::testing::Test {
protected:
    // The graphics API has to be chosen before the first QQuickWindow sets up its scene graph, so
    // it is set once for the suite and not in show().
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // The body is pasted in as children of the Window, so it may use the four modules imported
    // here without importing them itself. On failure this returns null and person stays null, so
    // callers assert on the result before they use either.
    QQuickWindow* show(const QByteArray& body)
    {
        window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport QtQuick.Layouts\nimport Yorvane.UI\nimport Yorvane.Localization\n"
            "Window {\n width: 1280; height: 820; visible: true\n YPageBackground { anchors.fill: parent }\n"
            + body + "\n}\n"));
        // An ASSERT cannot be used in a function that returns a value; the null return lets the
        // caller stop instead.
        EXPECT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
        if (window) {
            person = std::make_unique<PersonWindow>(*window, &loader.engine());
            person->show(PersonWindow::compact);
        }
        return window;
    }

    void TearDown() override
    {
        if (auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
                qmlTypeId("Yorvane.Localization", 1, 0, "Loc")))
            localization->setLanguageCode(u"en"_s);
        // Comes after the language is put back, so the bindings that run again for English have
        // run before the check.
        loader.expectClean();
    }

    // The order of the members matters: person is destroyed before loader, whose engine it was
    // given a pointer to.
    QmlLoader loader;
    QQuickWindow* window = nullptr;
    std::unique_ptr<PersonWindow> person;
};

// The settings sub-sidebar breaks a title only between words: a German word wider than the row is drawn smaller
// until it fits, selected or not, and one wider still stays on its line, cut at its end.
TEST_F(LongTexts, ASubSidebarTitleBreaksOnlyBetweenWords)
{
    ASSERT_TRUE(show("Column { x: 12; width: YTheme.subSidebarWidth - 2 * YTheme.spaceM; spacing: 4\n"
                     " SubSidebarRow { objectName: \"selected\"; width: parent.width; title: \"Enterprise Management\"; "
                     "systemImage: \"building.2\"; isSelected: true }\n"
                     " SubSidebarRow { objectName: \"plain\"; width: parent.width; title: \"Enterprise Management\"; "
                     "systemImage: \"building.2\" }\n"
                     " SubSidebarRow { objectName: \"longer\"; width: parent.width; "
                     "title: \"Donaudampfschifffahrtsgesellschaftskapitänswitwenrente\"; systemImage: \"building.2\" }\n"
                     " SubSidebarRow { objectName: \"words\"; width: parent.width; "
                     "title: \"Kalender und Termine aus Dateien auf diesem Computer\"; systemImage: \"calendar\" }\n}\n"));
    auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    // The language changes with the rows already loaded, so the titles have to follow it live; the
    // window then settles before anything is measured.
    localization->setLanguageCode(u"de"_s);
    settleWindow(*window);
    // Guards the checks below: if the title stayed English, its two short words would be measured
    // in place of the one long word.
    EXPECT_TRUE(person->showsText(u"Unternehmensverwaltung"_s));
    const QStringList faults = wordBreakFaults(window->contentItem());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const char* name : {"selected", "plain"}) {
        QQuickItem* title = findVisual(person->named(QString::fromLatin1(name)), u"subSidebarRowTitle"_s);
        ASSERT_NE(title, nullptr) << name;
        // Both checks are needed: a title cut at its end also has one line, so only the line count
        // and the truncated flag together show that the word was made to fit.
        EXPECT_EQ(title->property("lineCount").toInt(), 1) << name << ": the word whole on one line";
        EXPECT_FALSE(title->property("truncated").toBool()) << name;
    }
    QQuickItem* longer = findVisual(person->named(u"longer"_s), u"subSidebarRowTitle"_s);
    ASSERT_NE(longer, nullptr);
    EXPECT_TRUE(longer->property("truncated").toBool()) << "a word too long to shrink is cut at its end";
    QQuickItem* words = findVisual(person->named(u"words"_s), u"subSidebarRowTitle"_s);
    ASSERT_NE(words, nullptr);
    // Exactly two lines show that keeping single words whole has not switched wrapping off for a
    // title of several words.
    EXPECT_EQ(words->property("lineCount").toInt(), 2) << "words still wrap";
}

// A key-value row takes its width from what holds it: a value of a hundred characters neither widens its card nor
// leaves the window; it is cut at its end, with the whole value in the tip.
TEST_F(LongTexts, AKeyValueRowCutsALongValueWithTheWholeInItsTip)
{
    // The value is pasted between quotes in the QML below, so it must hold no double quote or
    // backslash.
    const QString value =
        u"Lumenworks Studio Gesellschaft für nachhaltige Produktentwicklung und Kommunikationsdesign mbH & Co. KG Berlin"_s;
    ASSERT_TRUE(show("ColumnLayout { objectName: \"card\"; x: 40; width: 520\n"
                     " KVRow { objectName: \"row\"; label: \"Current workspace\"; labelWidth: 130; value: \""
                     + value.toUtf8() + "\" }\n"
                     " KVRow { objectName: \"short\"; label: \"Mode\"; labelWidth: 130; value: \"Local\" }\n}\n"));
    QQuickItem* card = person->named(u"card"_s);
    QQuickItem* row = person->named(u"row"_s);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(row, nullptr);
    // The card's width is fixed at 520, so width() could not show the fault; a layout's implicit
    // width comes from its children and would grow with the value.
    EXPECT_LE(card->implicitWidth(), 520) << "the value does not widen what holds it";
    EXPECT_DOUBLE_EQ(row->width(), 520);
    QQuickItem* shown = findVisual(row, u"kvValue"_s);
    ASSERT_NE(shown, nullptr);
    const QRectF rect = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
    // The card starts at x 40 and is 520 wide, so the value must end by 560; the half pixel allows
    // for rounding.
    EXPECT_LE(rect.right(), 40 + 520 + 0.5) << "the value stays in its row";
    EXPECT_TRUE(shown->property("truncated").toBool());
    QObject* tip = nullptr;
    // The tip is recognised by its "shown" property, looked for among the QObject children because
    // a tip need not be a visual child.
    for (QObject* child : shown->children()) {
        if (child->property("shown").isValid())
            tip = child;
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->property("text").toString(), value);
    // The rectangle is in scene coordinates, which are the window's own, as mouseMove expects. The
    // tip may come after a delay, hence the wait of up to two seconds.
    QTest::mouseMove(window, rect.center().toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip->property("shown").toBool(); }, 2000)) << "hovered, the whole value shows";
    QQuickItem* shortValue = findVisual(person->named(u"short"_s), u"kvValue"_s);
    ASSERT_NE(shortValue, nullptr);
    EXPECT_FALSE(shortValue->property("truncated").toBool());
    EXPECT_EQ(shortValue->property("horizontalAlignment").toInt(), int(Qt::AlignRight))
        << "a short value still ends at the row's right edge";
}

} // namespace
} // namespace yorvane::test
