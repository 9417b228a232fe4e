// What the roadmap views derive: the content under the composer, the date pill, the date fields' texts and
// days, and the composer's arrangement.

#include "core/days.h"
#include "features/roadmap/roadmap_presentation.h"
#include "features/roadmap/roadmap_rules.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace yorvane::test {
namespace {

using roadmap::Content;
using roadmap::ContentChoice;

// Items win over everything, so a refresh or an error never takes a shown timeline away. Without
// items, loading comes first, then a failed load, then the empty state. The second value tells
// whether the banner shows: it does for an error that has not already filled the whole area.
TEST(RoadmapRules, WhatStandsUnderTheComposer)
{
    struct Case {
        const char* name;
        bool loading;
        bool hasItems;
        bool hasError;
        bool errorFromLoad;
        ContentChoice expected;
    };
    // The same failed load gives two answers: with no items it is loadError without a banner, with
    // items it is the timeline with one.
    const Case cases[] = {
        {"loading an empty roadmap", true, false, false, false, {Content::loading, false}},
        {"loading over a message", true, false, true, true, {Content::loading, false}},
        {"a failed first load", false, false, true, true, {Content::loadError, false}},
        {"a failed add on an empty roadmap", false, false, true, false, {Content::empty, true}},
        {"a failed change over items", false, true, true, false, {Content::timeline, true}},
        {"a failed refresh over items", false, true, true, true, {Content::timeline, true}},
        {"a refresh over items", true, true, false, false, {Content::timeline, false}},
        {"nothing yet", false, false, false, false, {Content::empty, false}},
        {"items", false, true, false, false, {Content::timeline, false}},
    };
    // The case name is printed on failure, since the four flags alone would not tell which row
    // broke.
    for (const Case& c : cases)
        EXPECT_EQ(roadmap::contentFor(c.loading, c.hasItems, c.hasError, c.errorFromLoad), c.expected) << c.name;
}

TEST(RoadmapRules, TheDatePillShowsTheStoredDays)
{
    // The stored days go into the pill unchanged, with no formatting by locale. Only the words
    // around them depend on the language code.
    const QString both = RoadmapPresentation::rangeText(QStringLiteral("2025-03-01"), QStringLiteral("2025-04-15"), QStringLiteral("en"));
    EXPECT_EQ(both, QStringLiteral("2025-03-01 - 2025-04-15"));
    EXPECT_EQ(RoadmapPresentation::rangeText(QStringLiteral("2025-03-01"), {}, QStringLiteral("en")), QStringLiteral("Starts 2025-03-01"));
    EXPECT_EQ(RoadmapPresentation::rangeText({}, QStringLiteral("2025-03-01"), QStringLiteral("en")), QStringLiteral("Target 2025-03-01"));
    // Without either day the text is empty rather than a lone separator or a label.
    EXPECT_EQ(RoadmapPresentation::rangeText({}, {}, QStringLiteral("en")), QString());
    // Each language places the day where its own word order puts it.
    EXPECT_EQ(RoadmapPresentation::rangeText(QStringLiteral("2025-03-01"), {}, QStringLiteral("ja")), QStringLiteral("2025-03-01 開始"));
    EXPECT_EQ(RoadmapPresentation::rangeText({}, QStringLiteral("2025-03-01"), QStringLiteral("ru")), QStringLiteral("Цель: 2025-03-01"));
}

// The numeric styles come out the same for both languages, slashes included. Only the long style
// follows the language, in its month name and the German dot after the day.
TEST(RoadmapRules, ADateFieldShowsItsDayInThePersonsFormatAndLanguage)
{
    struct Case {
        DateFormatStyle style;
        const char* language;
        const char* country;
        const char* expected;
    };
    const Case cases[] = {
        {DateFormatStyle::dmy, "en", "GB", "01/03/2025"},  {DateFormatStyle::mdy, "en", "GB", "03/01/2025"},
        {DateFormatStyle::ymd, "en", "GB", "2025-03-01"},  {DateFormatStyle::longDMY, "en", "GB", "1 Mar 2025"},
        {DateFormatStyle::dmy, "de", "DE", "01/03/2025"},  {DateFormatStyle::mdy, "de", "DE", "03/01/2025"},
        {DateFormatStyle::ymd, "de", "DE", "2025-03-01"},  {DateFormatStyle::longDMY, "de", "DE", "1. März 2025"},
    };
    for (const Case& c : cases) {
        // A fresh set of preferences for each case, so nothing but the format and the country
        // differs from the defaults. The label Start is passed as well but must not appear,
        // because the day is valid.
        LocalePreferences preferences;
        preferences.dateFormat = c.style;
        preferences.countryCode = QString::fromUtf8(c.country);
        EXPECT_EQ(roadmap::dateFieldText(QStringLiteral("2025-03-01"), QStringLiteral("Start"), QString::fromUtf8(c.language), preferences),
                  QString::fromUtf8(c.expected))
            << c.language << " " << int(c.style);
    }
}

// Blanks and line breaks around a day are ignored, but the day itself must be a real date with
// padded digits: month 13 and "2025-3-1" both fall back to the field's label.
TEST(RoadmapRules, ADateFieldReadsOnlyAStrictDayBetweenBlanks)
{
    LocalePreferences preferences;
    preferences.dateFormat = DateFormatStyle::ymd;
    struct Case {
        const char* value;
        bool hasDay;
        const char* shown;
    };
    const Case cases[] = {
        {"", false, "Target"},
        {"   ", false, "Target"},
        {" 2025-03-01", true, "2025-03-01"},
        {"2025-03-01\n", true, "2025-03-01"},
        {"2025-13-01", false, "Target"},
        {"2025-3-1", false, "Target"},
        {"next week", false, "Target"},
    };
    for (const Case& c : cases) {
        const QString value = QString::fromUtf8(c.value);
        // hasDay and the shown text are checked on the same value because they must agree: a field
        // that says it has no day shows its label.
        EXPECT_EQ(RoadmapPresentation::hasDay(value), c.hasDay) << c.value;
        EXPECT_EQ(RoadmapPresentation::dateFieldText(value, QStringLiteral("Target"), QStringLiteral("en"), preferences),
                  QString::fromUtf8(c.shown))
            << c.value;
    }
}

TEST(RoadmapRules, APickedMomentWritesItsDayInThisDevicesZone)
{
    // Auckland is at UTC+13 on this date, so 11:30 UTC reads 00:30 on the next day there. A
    // conversion that stayed in UTC would give the 1st.
    DeviceTimeZone::setOverride(QTimeZone(QByteArrayLiteral("Pacific/Auckland")));
    // 11:30 UTC on the 1st is already the 2nd in Auckland.
    EXPECT_EQ(RoadmapPresentation::dayText(QDateTime(QDate(2025, 3, 1), QTime(11, 30), QTimeZone::utc())), QStringLiteral("2025-03-02"));
    // A field's day opens as that day, whatever the zone.
    EXPECT_EQ(RoadmapPresentation::dayText(RoadmapPresentation::selectionFor(QStringLiteral(" 2025-03-01"))), QStringLiteral("2025-03-01"));
    // The override is static and would outlive this test, so it is cleared for the ones that
    // follow.
    DeviceTimeZone::setOverride(std::nullopt);
}

TEST(RoadmapRules, TheComposerTakesTheFirstArrangementThatFits)
{
    // The two widths are what the one-row and two-row forms need. A form is taken when the
    // available width is at least its need: 900 still gives wide, 760 is short of 900 but covers
    // 470, and 400 covers neither, which leaves stacked.
    const double wide = 900;
    const double twoRows = 470;
    EXPECT_EQ(RoadmapPresentation::composerArrangement(1100, wide, twoRows), QStringLiteral("wide"));
    EXPECT_EQ(RoadmapPresentation::composerArrangement(900, wide, twoRows), QStringLiteral("wide"));
    EXPECT_EQ(RoadmapPresentation::composerArrangement(760, wide, twoRows), QStringLiteral("twoRows"));
    EXPECT_EQ(RoadmapPresentation::composerArrangement(400, wide, twoRows), QStringLiteral("stacked"));
}

// Line breaks and tabs count as blanks too, while blanks around real text do not prevent adding.
TEST(RoadmapRules, OnlyATitleWithSomethingBesideBlanksCanBeAdded)
{
    EXPECT_FALSE(RoadmapPresentation::canAdd(QString()));
    EXPECT_FALSE(RoadmapPresentation::canAdd(QStringLiteral(" \n\t ")));
    EXPECT_TRUE(RoadmapPresentation::canAdd(QStringLiteral(" Launch ")));
}

TEST(RoadmapRules, ATargetBeforeTheStartIsRefusedAndSaid)
{
    // A missing day on either side is in order, and so are two equal days. Just a target earlier
    // than the start is refused. The last case has blanks around the start, which must be trimmed
    // before the two are compared.
    const struct {
        const char* start;
        const char* target;
        bool inOrder;
    } cases[] = {
        {"", "", true},
        {"2027-01-06", "", true},
        {"", "2026-12-30", true},
        {"2026-12-30", "2026-12-30", true},
        {"2026-12-30", "2027-01-06", true},
        {"2027-01-06", "2026-12-30", false},
        {" 2027-01-06\n", "2027-01-05", false},
    };
    for (const auto& c : cases) {
        // The trace carries both days, so that a failure of either check names its pair.
        SCOPED_TRACE(std::string(c.start) + " - " + c.target);
        const QString start = QString::fromLatin1(c.start);
        const QString target = QString::fromLatin1(c.target);
        // With a title that is fine, the days alone decide. The two calls must agree, so that
        // adding is blocked exactly when there is a problem to tell.
        EXPECT_EQ(RoadmapPresentation::canAddWithDays(QStringLiteral("Beta"), start, target), c.inOrder);
        EXPECT_EQ(RoadmapPresentation::daysProblem(start, target).isEmpty(), c.inOrder);
    }
    // Days that raise no problem do not make up for a blank title.
    EXPECT_FALSE(RoadmapPresentation::canAddWithDays(QStringLiteral(" "), QString(), QString()));
}

} // namespace
} // namespace yorvane::test
