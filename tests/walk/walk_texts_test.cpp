// The walks' text checks on a window made for them: what they count as a clipped label, and what not.

#include "walk_texts.h"

#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

namespace yorvane::test {
namespace {

TEST(WalkTexts, FindsLabelsThatDoNotFitAndLetsElidedNamesAndTippedLabelsPass)
{
    QmlLoader loader;
    // "Einstellungen" and the sentence are texts of the German tables; "Lumen Mobile Beta" is a name of the
    // person's own.
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Window {
            width: 400; height: 300; visible: true
            Column {
                Text { objectName: "runsOver"; width: 20; text: "Einstellungen" }
                Text { objectName: "fits"; text: "Einstellungen" }
                Text { objectName: "elidedName"; width: 20; elide: Text.ElideRight; text: "Lumen Mobile Beta" }
                Text {
                    objectName: "cutThoughItWraps"; width: 80; wrapMode: Text.WordWrap; maximumLineCount: 1
                    elide: Text.ElideRight; text: "So erscheinen Beträge mit deinen Einstellungen."
                }
                Text { objectName: "hidden"; visible: false; width: 20; text: "Einstellungen" }
                Text { objectName: "elidedFixed"; width: 20; elide: Text.ElideRight; text: "Einstellungen" }
                Text {
                    objectName: "elidedWithTip"; width: 20; elide: Text.ElideRight; text: "Einstellungen"
                    ToolTip { text: parent.text }
                }
                Control {
                    objectName: "tipOfItsControl"; width: 20; height: 20
                    ToolTip.text: "Einstellungen"
                    contentItem: Text { elide: Text.ElideRight; text: "Einstellungen" }
                }
                Text {
                    objectName: "tipOfAnotherText"; width: 20; elide: Text.ElideRight; text: "Einstellungen"
                    ToolTip { text: "Einstell" }
                }
            }
        }
    )"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QStringList faults = clippedLabels(*window, u"de"_s);
    ASSERT_EQ(faults.size(), 4) << faults.join(u'\n').toStdString();
    const std::pair<QString, QString> expected[] = {
        {u"wider than its box"_s, u"runsOver"_s},
        {u"cut short though it wraps"_s, u"cutThoughItWraps"_s},
        {u"elided with no tip"_s, u"elidedFixed"_s},
        {u"elided with no tip"_s, u"tipOfAnotherText"_s},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(faults[i].startsWith(expected[i].first) && faults[i].endsWith(expected[i].second))
            << faults[i].toStdString();
    }
}

// A lookup the screen leaves English is a fault, a fixed label with a digit in it too; a name, a value filled
// in, a text the tables already gave and the walk's own lookups are not.
TEST(WalkTexts, RecordsOnlyFixedTextsLeftInEnglish)
{
    LookupMisses misses;
    for (const char* text : {"Quarterly report", "Storage line 2", "Yorvane", "EUR", "Europe/Berlin", "15 May 2026",
                             "12.50", "Einstellungen", "Settings"})
        AppLocalization::localized(QString::fromUtf8(text), u"de"_s);
    {
        const LookupMisses::Quiet walkersOwn;
        AppLocalization::localized(u"Another report"_s, u"de"_s);
    }
    EXPECT_EQ(misses.takeFaults(), QStringList({u"de: Quarterly report"_s, u"de: Storage line 2"_s}));
    EXPECT_TRUE(misses.takeFaults().isEmpty()) << "each miss is told once";
}

// A text a screen shows in German with its row is a fault in each other language whose tables lack it, though
// the walk never shows that language: here French, in tables made for the test. A count is looked up by its
// pattern for many, whichever form the count took.
TEST(WalkTexts, RecordsTheRowsOtherLanguagesLackForTheTextsLookedUp)
{
    const LookupMisses::KeysOf tables = [](const QString& language) -> const QSet<QString>& {
        static const QSet<QString> french{u"Settings"_s};
        static const QSet<QString> others{u"Available"_s, u"Settings"_s, u"%1 images"_s};
        return language == u"fr"_s ? french : others;
    };
    LookupMisses misses(tables);
    for (const char* text : {"Available", "Settings", "Available"})
        AppLocalization::localized(QString::fromUtf8(text), u"de"_s);
    AppLocalization::localized(u"Available"_s, u"en"_s);
    AppLocalization::localizedCount(1, u"%1 image"_s, u"%1 images"_s, u"de"_s);
    EXPECT_EQ(misses.takeFaults(), QStringList({u"fr: %1 images"_s, u"fr: Available"_s}));
}

} // namespace
} // namespace yorvane::test
