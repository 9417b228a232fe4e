/*
 * Checks the catalogs of languages, countries, time zones and currencies: their size and order,
 * and how they read raw text with stray blanks, odd case, aliases or unknown words. Each test runs
 * in a fixture that sets the current locale to en_US and puts the former one back, because that
 * locale is state shared by the whole process. The time zone test also replaces the clock, since
 * an offset depends on the moment it is read. Input that a catalog doesn't know is either passed
 * through, replaced by a default or refused, depending on the catalog.
 */
#include "core/json.h"
#include "model/app_country_catalog.h"
#include "model/app_language_catalog.h"
#include "model/app_timezone_catalog.h"
#include "model/currency_code.h"
#include "model/current_locale.h"
#include "scoped_device_zone.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTimeZone>

namespace yorvane {
namespace {

// The catalogs order by the current locale; pin it to English.
class Catalogs : public ::testing::Test {
protected:
    // The old id has to be read before the new one is set, or TearDown would restore en_US.
    void SetUp() override
    {
        saved_ = currentLocaleId();
        setCurrentLocaleId(QStringLiteral("en_US"));
    }
    // gtest runs this even after a fatal assertion, so a test that switches the locale midway
    // can't pass it on to the next one.
    void TearDown() override { setCurrentLocaleId(saved_); }

private:
    QString saved_;
};

TEST_F(Catalogs, LanguagesAreSortedByLabel)
{
    const QStringList labels = appLanguages();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(labels.size(), 13);
    // The labels are each language's own name, so German sorts under D, ahead of English.
    EXPECT_EQ(labels.first(), "Deutsch");
    EXPECT_EQ(labels.indexOf("English"), 1);
    EXPECT_EQ(appLanguageOptions().at(1), (AppLanguageOption{"en", "English"}));
    EXPECT_EQ(AppLanguageCatalog::aliases().size(), 28);
}

TEST_F(Catalogs, BackendCodeAndDisplayName)
{
    struct Case {
        const char* value;
        const char* code;
    };
    // Blanks at the ends and case are ignored, and names, codes and aliases such as "turkce" are
    // all understood. An unknown word comes back as it is, while a blank text means "en".
    for (const Case& c : {Case{"Deutsch", "de"}, Case{"  FRANÇAIS ", "fr"}, Case{"English", "en"}, Case{"EN", "en"},
                          Case{"日本語", "ja"}, Case{"turkce", "tr"}, Case{"Latin", "Latin"}, Case{"   ", "en"},
                          Case{" Português ", "pt"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AppLanguageCatalog::backendCode(QString::fromUtf8(c.value)), QString::fromUtf8(c.code));
    }

    struct NameCase {
        std::optional<QString> value;
        const char* name;
    };
    // An absent or empty value shows as English. An unknown name is trimmed but keeps its case, so
    // " Klingon " becomes "Klingon".
    const std::vector<NameCase> names{{std::nullopt, "English"},         {QString(), "English"},
                                      {QStringLiteral("de"), "Deutsch"}, {QStringLiteral("JA"), "日本語"},
                                      {QStringLiteral("turkce"), "Türkçe"}, {QStringLiteral("polski"), "Polski"},
                                      {QStringLiteral("SVENSKA"), "Svenska"}, {QStringLiteral(" Klingon "), "Klingon"}};
    for (const NameCase& c : names) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppLanguageCatalog::displayName(c.value), QString::fromUtf8(c.name));
    }
}

TEST_F(Catalogs, Countries)
{
    const QList<CountryOption> english = AppCountryCatalog::options("en");
    ASSERT_GT(english.size(), 200);
    QSet<QString> codes;
    for (const CountryOption& option : english) {
        EXPECT_EQ(option.code, option.code.toUpper());
        codes.insert(option.code);
    }
    // The set drops duplicates, so equal sizes prove that each code occurs once.
    EXPECT_EQ(codes.size(), english.size());
    EXPECT_EQ(english.first().name, "Afghanistan");

    // A code is found in any case, and so is a country's name in the language passed along: "
    // dEUTSCHLAND " with "de" leads to DE.
    EXPECT_EQ(AppCountryCatalog::option(QStringLiteral("gb"), "en").code, "GB");
    EXPECT_EQ(AppCountryCatalog::option(QStringLiteral("gb"), "de").name, "Vereinigtes Königreich");
    EXPECT_EQ(AppCountryCatalog::option(QStringLiteral("  dEUTSCHLAND "), "de").code, "DE");
    // Unknown text isn't lost: once trimmed, it serves as both code and name. Absent or blank text
    // falls back on the first entry of the list.
    EXPECT_EQ(AppCountryCatalog::option(QStringLiteral(" Atlantis "), "en"), (CountryOption{"Atlantis", "Atlantis"}));
    EXPECT_EQ(AppCountryCatalog::option(std::nullopt, "en"), english.first());
    EXPECT_EQ(AppCountryCatalog::option(QStringLiteral("  "), "en"), english.first());

    const CountryOption uk{"GB", "United Kingdom"};
    EXPECT_EQ(CountryOption::fromJson(uk.toJson()), uk);
    // A missing name is an error and doesn't decode to an empty one.
    EXPECT_THROW(CountryOption::fromJson(QJsonObject{{"code", "GB"}}), DecodingError);
}

TEST_F(Catalogs, TimeZones)
{
    const QStringList& all = AppTimezoneCatalog::allIdentifiers();
    EXPECT_EQ(all.size(), QTimeZone::availableTimeZoneIds().size());
    // Compares addresses: both functions must return the very same list, not an equal copy.
    EXPECT_EQ(&commonTimezones(), &all);
    // Taken once, so that all neighbours are compared at the same moment even if a zone changes
    // its offset while the loop runs.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Checks each entry against the one before it; zones with the same offset may follow each
    // other in any order.
    for (qsizetype i = 1; i < all.size(); ++i) {
        ASSERT_LE(QTimeZone(all.at(i - 1).toUtf8()).offsetFromUtc(now), QTimeZone(all.at(i).toUtf8()).offsetFromUtc(now))
            << all.at(i - 1).toStdString() << " before " << all.at(i).toStdString();
    }

    struct Case {
        const char* zone;
        const char* text;
    };
    // The offsets of zones without daylight saving, read in winter and in summer.
    for (const QDateTime& when : {QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC),
                                  QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC)}) {
        // Each pass installs its own clock, which lasts until the end of the pass.
        test::ScopedClock clock(when);
        // Covers offsets with 30 and 45 minutes and a negative one. An identifier that isn't a
        // zone reads as GMT+00:00 instead of failing.
        for (const Case& c : {Case{"Asia/Kolkata", "GMT+05:30"}, Case{"America/Sao_Paulo", "GMT-03:00"},
                              Case{"GMT", "GMT+00:00"}, Case{"Not/AZone", "GMT+00:00"}, Case{"Asia/Kathmandu", "GMT+05:45"}}) {
            SCOPED_TRACE(c.zone);
            EXPECT_EQ(AppTimezoneCatalog::offsetText(QString::fromLatin1(c.zone)), QString::fromLatin1(c.text));
        }
    }
    // A zone with daylight saving reads its offset at the moment of the call.
    test::ScopedClock summer(QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(AppTimezoneCatalog::offsetText("Europe/London"), QString("GMT+01:00"));
    // Moves the clock that is already installed. The second reading would still be GMT+01:00 if
    // the offset were remembered from the first.
    summer.clock().set(QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(AppTimezoneCatalog::offsetText("Europe/London"), QString("GMT+00:00"));
}

TEST_F(Catalogs, CurrencyCodes)
{
    struct Case {
        const char* text;
        std::optional<QString> code;
    };
    // A code is three letters once blanks and line breaks at the ends are removed, and it is
    // stored in capitals. Two letters, four letters or a digit are refused.
    const std::vector<Case> cases{{" usd ", QStringLiteral("USD")}, {"us", std::nullopt}, {"USDX", std::nullopt},
                                  {"U5D", std::nullopt},            {"", std::nullopt},   {"\neur\t", QStringLiteral("EUR")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<CurrencyCode> code = CurrencyCode::fromRawValue(QString::fromLatin1(c.text));
        // Mapping a refused code to nullopt lets one comparison cover both accepted and refused
        // input.
        EXPECT_EQ(code ? std::optional<QString>(code->rawValue()) : std::nullopt, c.code);
    }

    const QList<CurrencyCode> all = CurrencyCode::allCases();
    QStringList raw;
    for (const CurrencyCode& code : all)
        raw.append(code.rawValue());
    // The preferred codes open the list in their own order. The next check shows that they aren't
    // repeated further down.
    EXPECT_EQ(raw.mid(0, 11), CurrencyCode::preferredCodes());
    EXPECT_EQ(QSet<QString>(raw.begin(), raw.end()).size(), raw.size());
    EXPECT_TRUE(raw.contains("TRY"));
    EXPECT_GT(raw.size(), 100);

    // Dereferencing is valid only because these codes are accepted; an empty optional here would
    // be undefined behaviour.
    const CurrencyCode lira = *CurrencyCode::fromRawValue(u"TRY");
    const CurrencyCode cad = *CurrencyCode::fromRawValue(u"CAD");
    // The symbols don't follow the locale. Even in fr_CA, where the Canadian dollar is the local
    // currency, it stays "C$" and can't be mistaken for another dollar.
    for (const char* locale : {"en_US", "de_DE", "fr_CA"}) {
        SCOPED_TRACE(locale);
        setCurrentLocaleId(QString::fromLatin1(locale));
        EXPECT_EQ(lira.symbol(), "₺");
        EXPECT_EQ(cad.symbol(), "C$");
    }
    setCurrentLocaleId(QStringLiteral("en_US"));
    // A currency without a sign of its own shows its code as the symbol.
    EXPECT_EQ(CurrencyCode::fromRawValue(u"CHF")->symbol(), "CHF");
    // The lira is shown by its customary short form and not by its ISO code, so displayCode must
    // not be stored or parsed in place of rawValue.
    EXPECT_EQ(lira.displayCode(), "TL");
    EXPECT_EQ(cad.displayCode(), "CAD");
    EXPECT_EQ(lira.localizedName("de"), "Türkische Lira");
    EXPECT_EQ(CurrencyCode::fromRawValue(u"EUR")->localizedName("en"), "Euro");
    // XYZ has the right shape and is accepted, but no name is known for it, so the code itself is
    // returned.
    EXPECT_EQ(CurrencyCode::fromRawValue(u"XYZ")->localizedName("en"), "XYZ");
}

TEST_F(Catalogs, CurrencyCodeJson)
{
    EXPECT_EQ(json::convert<CurrencyCode>(QJsonValue("eur"), "currency").rawValue(), "EUR");
    // Written as try and catch because the text of the error is checked too, which EXPECT_THROW
    // can't do. The failure line is reached if nothing was thrown.
    try {
        json::convert<CurrencyCode>(QJsonValue("EURO"), "currency");
        ADD_FAILURE() << "accepted";
    } catch (const DecodingError& error) {
        // Compares the end of the message, so whatever precedes it may change freely.
        EXPECT_TRUE(error.message().endsWith("Invalid ISO currency code: EURO")) << error.message().toStdString();
    }
    // A JSON number is refused and not turned into text first.
    EXPECT_THROW(json::convert<CurrencyCode>(QJsonValue(840), "currency"), DecodingError);
}

} // namespace
} // namespace yorvane
