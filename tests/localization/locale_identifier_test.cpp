/*
 * Checks the locale side of the localization code: identifiers built from language, country and
 * hour cycle, the default region of each language, weekday names, and dates in the styles a person
 * can choose. The identifiers have the form "de_CH@hours=h23", and the date test passes the same
 * form on to the pattern and the formatter. Unsupported languages take the English route
 * throughout. Apart from the list of default regions, the tests are tables of independent rows.
 */
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "model/locale_preferences.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>

namespace yorvane {
namespace {

// Country and time format are optional, so a row can tell "not set" from a blank text; both lead
// to the default region.
struct IdentifierCase {
    const char* name;
    QString language;
    std::optional<QString> country;
    std::optional<TimeFormatStyle> timeFormat;
    QString expected;
};

TEST(AppLocalizationLocale, BuildsIdentifiersWithCountryAndHourCycle)
{
    // " ch " is trimmed and put in capitals, and the 24-hour clock adds its suffix:
    // "de_CH@hours=h23". Only a two-letter country counts, so "USA" falls back to "fr_FR".
    // Language and country are resolved separately: "nl" becomes English while its country stays,
    // giving "en_NL".
    const IdentifierCase cases[] = {
        {"24-hour clock is h23", "de", " ch ", TimeFormatStyle::h24, "de_CH@hours=h23"},
        {"12-hour clock", "English", "us", TimeFormatStyle::h12, "en_US@hours=h12"},
        {"Korean, 24 hours", "ko", "KR", TimeFormatStyle::h24, "ko_KR@hours=h23"},
        {"three-letter country ignored", "fr", "USA", std::nullopt, "fr_FR"},
        {"no country, no time format", "fr", std::nullopt, std::nullopt, "fr_FR"},
        {"country blank after trimming", "de", " \n", std::nullopt, "de_DE"},
        {"empty country keeps the hour cycle", "ja", "", TimeFormatStyle::h12, "ja_JP@hours=h12"},
        {"unsupported language", "nl", std::nullopt, std::nullopt, "en_GB"},
        {"unsupported language with a country", "nl", "NL", std::nullopt, "en_NL"},
        {"language name", "Türkçe", "tr", std::nullopt, "tr_TR"},
        {"Chinese keeps its simplified script in any region", "zh", "US", std::nullopt, "zh_Hans_US"},
        {"Chinese in Taiwan too", "zh", "TW", TimeFormatStyle::h12, "zh_Hans_TW@hours=h12"},
    };
    for (const IdentifierCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppLocalization::localeIdentifier(c.language, c.country, c.timeFormat), c.expected);
    }
}

TEST(AppLocalizationLocale, GivesEachLanguageItsDefaultRegion)
{
    // Paired by position with the supported codes, so both lists must change together when a
    // language is added or moved.
    const QStringList expected = {"en_GB", "fr_FR", "it_IT", "de_DE", "es_ES", "ja_JP", "zh_CN",
                                  "pl_PL", "sv_SE", "ru_RU", "pt_PT", "ko_KR", "tr_TR"};
    const QStringList& codes = AppLocalization::supportedLanguageCodes();
    // An ASSERT, because the loop below reads `expected` by the index of the other list and would
    // run past its end if it were shorter.
    ASSERT_EQ(codes.size(), expected.size());
    for (qsizetype i = 0; i < codes.size(); ++i)
        EXPECT_EQ(AppLocalization::defaultLocaleIdentifier(codes[i]), expected[i]) << codes[i].toStdString();
    EXPECT_EQ(AppLocalization::defaultLocaleIdentifier("nl"), "en_GB");
}

struct WeekdayCase {
    const char* name;
    AppLocalizedFormat::WeekdaySymbolWidth width;
    QString language;
    QString country;
    QStringList expected;
};

TEST(AppLocalizedFormatWeekdays, NamesTheDaysSundayFirstInFourWidths)
{
    using Width = AppLocalizedFormat::WeekdaySymbolWidth;
    // The lists start with Sunday whatever the country. German shows why short names come in two
    // widths: "So" standing alone, "So." with a full stop inside a date.
    const WeekdayCase cases[] = {
        {"German full", Width::Full, "de", "DE",
         {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"}},
        {"German very short", Width::VeryShortStandalone, "de", "DE", {"S", "M", "D", "M", "D", "F", "S"}},
        {"German short standalone", Width::ShortStandalone, "de", "DE", {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}},
        {"German short format", Width::ShortFormat, "de", "DE", {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."}},
        {"Turkish full", Width::Full, "tr", "TR",
         {"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"}},
        {"English for an unsupported language", Width::Full, "nl", "GB",
         {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},
    };
    for (const WeekdayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New preferences for each row, so only the country differs from the defaults.
        LocalePreferences preferences;
        preferences.countryCode = c.country;
        EXPECT_EQ(AppLocalizedFormat::weekdaySymbols(c.width, c.language, preferences), c.expected);
    }
}

} // namespace
} // namespace yorvane

namespace yorvane {
namespace {

// `locale` is a full identifier and may carry the hour suffix, which must not change how a date is
// written.
struct DateStyleCase {
    const char* name;
    DateFormatStyle style;
    const char* locale;
    bool shortYear;
    QString expected;
};

TEST(AppLocalizedFormatDates, WritesTheLongStyleAsTheLocaleDoes)
{
    const QDate day(2026, 5, 15);
    // The long style follows the locale, while the numeric styles have an order and separator of
    // their own: day first gives 15/05/2026, month first with a short year 05/15/26. Year first
    // keeps four digits even when the short year is asked for. In the Thai region the year must
    // stay 2026 and not become the Buddhist 2569.
    const DateStyleCase cases[] = {
        {"long, British English", DateFormatStyle::longDMY, "en_GB@hours=h23", false, "15 May 2026"},
        {"long, German", DateFormatStyle::longDMY, "de_DE@hours=h23", false, "15. Mai 2026"},
        {"long, Japanese", DateFormatStyle::longDMY, "ja_JP", false, "2026年5月15日"},
        {"long, Korean", DateFormatStyle::longDMY, "ko_KR", false, "2026년 5월 15일"},
        {"long, German, two-digit year", DateFormatStyle::longDMY, "de_DE", true, "15. Mai 26"},
        {"long, Thai region keeps the Gregorian year", DateFormatStyle::longDMY, "th_TH", false, "15 พ.ค. 2026"},
        {"day first", DateFormatStyle::dmy, "de_DE", false, "15/05/2026"},
        {"month first, two-digit year", DateFormatStyle::mdy, "en_US", true, "05/15/26"},
        {"year first ignores the short year", DateFormatStyle::ymd, "ja_JP", true, "2026-05-15"},
    };
    for (const DateStyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString locale = QString::fromLatin1(c.locale);
        // Takes two steps, first the pattern for the style and then the date written with it. Both
        // need the same locale, since the month name comes from the second step.
        EXPECT_EQ(icu::formatPattern(day, AppLocalizedFormat::datePattern(c.style, locale, c.shortYear), locale),
                  c.expected);
    }
}

} // namespace
} // namespace yorvane
