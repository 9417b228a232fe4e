/*
 * Checks, word for word, the sentence that AppLocalizedFormat::repeatRuleText builds from a
 * recurrence rule and a language code. A small factory turns positional arguments into a
 * RecurrenceSpec. One test walks a table that pairs each rule with its English, German, Russian
 * and Japanese text, and a second one asks for Polish and Chinese directly. The expected texts are
 * compared whole, so punctuation, spacing and the order of the parts count too.
 */
#include "localization/app_localized_format.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

using Frequency = RecurrenceSpec::Frequency;
using Weekday = RecurrenceSpec::Weekday;

// The defaulted arguments let a row give just the parts its frequency uses. A yearly date passes
// {} for the weekdays to reach the last two: rule(yearly, 1, {}, 15, 5) is 15 May, with the day
// before the month.
RecurrenceSpec rule(Frequency frequency, qint64 interval, RecurrenceSpec::WeekdaySet days = {},
                    std::optional<int> monthDay = std::nullopt, std::optional<int> month = std::nullopt)
{
    RecurrenceSpec rule;
    rule.frequency = frequency;
    rule.interval = interval;
    rule.weekdays = days;
    rule.monthDay = monthDay;
    rule.month = month;
    return rule;
}

struct RuleCase {
    const char* name;
    RecurrenceSpec rule;
    // English, German, Russian, Japanese.
    QString en, de, ru, ja;
};

TEST(RepeatRuleText, ReadsEachRuleAsOneSentenceInTheLanguage)
{
    // Wednesday is given before Monday, yet the text reads "Mon, Wed", so the order of the
    // weekdays in a row has no effect. The week counts 2, 5 and 21 take three different Russian
    // forms, and 21 changes the word before the number as well. A yearly rule shows its date when
    // the month is usable: with no month, or with month 13, the day 3 is dropped and the bare
    // "Every 10 years" or "Yearly" remains.
    const RuleCase cases[] = {
        {"every day", rule(Frequency::daily, 1), "Daily", "Täglich", "Ежедневно", "毎日"},
        {"every third day", rule(Frequency::daily, 3), "Every 3 days", "Alle 3 Tage", "Каждые 3 дня", "3 日ごと"},
        {"every week", rule(Frequency::weekly, 1), "Weekly", "Wöchentlich", "Еженедельно", "毎週"},
        {"weekly on two days", rule(Frequency::weekly, 1, {Weekday::wednesday, Weekday::monday}),
         "Weekly on Mon, Wed", "Wöchentlich am Mo., Mi.", "Еженедельно: пн, ср", "毎週 月、水"},
        {"every 2 weeks on Sunday", rule(Frequency::weekly, 2, {Weekday::sunday}), "Every 2 weeks on Sun",
         "Alle 2 Wochen am So.", "Каждые 2 недели: вс", "2 週ごと 日"},
        {"every 5 weeks, Russian many", rule(Frequency::weekly, 5), "Every 5 weeks", "Alle 5 Wochen",
         "Каждые 5 недель", "5 週ごと"},
        {"every 21 weeks, Russian one", rule(Frequency::weekly, 21, {Weekday::friday}), "Every 21 weeks on Fri",
         "Alle 21 Wochen am Fr.", "Каждую 21 неделю: пт", "21 週ごと 金"},
        {"monthly on a day", rule(Frequency::monthly, 1, {}, 15), "Monthly on day 15", "Monatlich am 15.",
         "Ежемесячно, 15-го числа", "毎月 15 日"},
        {"every 3 months on a day", rule(Frequency::monthly, 3, {}, 1), "Every 3 months on day 1",
         "Alle 3 Monate am 1.", "Каждые 3 месяца, 1-го числа", "3 か月ごと 1 日"},
        {"yearly on a date", rule(Frequency::yearly, 1, {}, 15, 5), "Yearly on May 15", "Jährlich am 15. Mai",
         "Ежегодно, 15 мая", "毎年 5月15日"},
        {"every 2 years on a date", rule(Frequency::yearly, 2, {}, 3, 1), "Every 2 years on January 3",
         "Alle 2 Jahre am 3. Januar", "Каждые 2 года, 3 января", "2 年ごと 1月3日"},
        {"every 10 years without a month", rule(Frequency::yearly, 10, {}, 3), "Every 10 years", "Alle 10 Jahre",
         "Каждые 10 лет", "10 年ごと"},
        {"month out of range", rule(Frequency::yearly, 1, {}, 3, 13), "Yearly", "Jährlich", "Ежегодно", "毎年"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // These are non-fatal checks, so one wrong language still lets the other three of the row
        // report.
        EXPECT_EQ(AppLocalizedFormat::repeatRuleText(c.rule, u"en"_s), c.en);
        EXPECT_EQ(AppLocalizedFormat::repeatRuleText(c.rule, u"de"_s), c.de);
        EXPECT_EQ(AppLocalizedFormat::repeatRuleText(c.rule, u"ru"_s), c.ru);
        EXPECT_EQ(AppLocalizedFormat::repeatRuleText(c.rule, u"ja"_s), c.ja);
    }
}

TEST(RepeatRuleText, TakesPolishPluralFormsAndTheListSeparatorOfTheLanguage)
{
    // The same rule serves both languages to show the separators: Polish joins the days with a
    // comma and a blank, Chinese with "、".
    const RecurrenceSpec twoWeeks = rule(Frequency::weekly, 2, {Weekday::monday, Weekday::thursday});
    EXPECT_EQ(AppLocalizedFormat::repeatRuleText(twoWeeks, u"pl"_s), u"Co 2 tygodnie: pon., czw."_s);
    EXPECT_EQ(AppLocalizedFormat::repeatRuleText(rule(Frequency::daily, 12), u"pl"_s), u"Co 12 dni"_s);
    EXPECT_EQ(AppLocalizedFormat::repeatRuleText(twoWeeks, u"zh"_s), u"每 2 周 周一、周四"_s);
}

} // namespace
} // namespace yorvane
