/*
 * Checks how money is shown, edited and read, both as whole minor units and as decimal text.
 * Table-driven cases pair an input with the exact text or number expected, many of them at
 * rounding ties, at the 64-bit limits or on malformed input. Some calls take an explicit locale;
 * others follow the current locale and number separators, which are shared state that outlives a
 * test. Tests that change this state therefore put it back or end on the empty locale, and later
 * expectations with a decimal point depend on that.
 */
#include "model/finance/money_format.h"
#include "model/current_locale.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace yorvane {
namespace {

// ICU writes a no-break space between a code and the amount; the tables spell it "_".
QString spaced(const char* text) { return QString::fromUtf8(text).replace(u'_', QChar(0x00A0)); }

// Passed explicitly where a test must not depend on whichever locale is current.
const QString kUs = QStringLiteral("en_US");

TEST(MoneyFormat, NormalizesCurrencyCodes)
{
    struct Case {
        std::optional<QString> code;
        QString fallback;
        QString expected;
    };
    // A code is trimmed and put in capitals, and it counts if exactly three letters remain;
    // letters outside ASCII are accepted, so "äöü" gives "ÄÖÜ". Otherwise the fallback is returned
    // untouched: "x" with "usd" gives "usd", not "USD".
    const std::vector<Case> cases{
        {" eur ", "USD", "EUR"},   {"\neur\t", "USD", "EUR"}, {"us", "USD", "USD"},  {"usd1", "USD", "USD"},
        {std::nullopt, "USD", "USD"}, {"x", "usd", "usd"},    {"", "GBP", "GBP"},    {"u d", "USD", "USD"},
        {"1AB", "EUR", "EUR"},     {"äöü", "USD", "ÄÖÜ"},    {"abcd", "USD", "USD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.value_or("<absent>").toStdString());
        EXPECT_EQ(MoneyFormat::normalizedCurrency(c.code, c.fallback), c.expected);
    }
}

TEST(MoneyFormat, FractionDigitsFollowTheCurrencyTable)
{
    // The code is normalized before the lookup, so "krw" and " tnd " find their entries. Unlisted
    // codes such as "ABC" and unusable ones such as "us" get two digits.
    const std::vector<std::pair<const char*, int>> cases{
        {"JPY", 0}, {"krw", 0}, {"XPF", 0}, {"KWD", 3}, {" tnd ", 3}, {"BHD", 3},
        {"EUR", 2}, {"ABC", 2}, {"us", 2},  {"", 2},
    };
    for (const auto& [code, digits] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(MoneyFormat::fractionDigits(QString::fromUtf8(code)), digits);
    }
    // Fixing the sizes makes an accidental addition to or removal from either table fail here,
    // even for a currency without a case above.
    EXPECT_EQ(MoneyFormat::zeroDecimalCurrencies().size(), 16);
    EXPECT_EQ(MoneyFormat::threeDecimalCurrencies().size(), 5);
}

TEST(MoneyFormat, DisplaysMinorUnitsWithTheSignInFront)
{
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    struct Case {
        qint64 amount;
        const char* currency;
        MoneyFormatSign sign;
        const char* expected;
    };
    // The sign argument overrides the amount's own sign: -123456 with plus gives "+$1,234.56", and
    // with none the minus is dropped. Only automatic looks at the amount, and it never writes a
    // plus. An explicit minus stays even on zero.
    const std::vector<Case> cases{
        {123456, "usd", MoneyFormatSign::none, "$1,234.56"},
        {123456, "usd", MoneyFormatSign::plus, "+$1,234.56"},
        {123456, "usd", MoneyFormatSign::minus, "-$1,234.56"},
        {123456, "usd", MoneyFormatSign::automatic, "$1,234.56"},
        {-123456, "usd", MoneyFormatSign::automatic, "-$1,234.56"},
        {-123456, "usd", MoneyFormatSign::plus, "+$1,234.56"},
        {0, "USD", MoneyFormatSign::minus, "-$0.00"},
        {0, "USD", MoneyFormatSign::automatic, "$0.00"},
        {-500, "USD", MoneyFormatSign::none, "$5.00"},
        {1500, "JPY", MoneyFormatSign::none, "¥1,500"},
        {1234, "KWD", MoneyFormatSign::none, "KWD_1.234"},
        {-1234, "KWD", MoneyFormatSign::automatic, "-KWD_1.234"},
        {100, "us", MoneyFormatSign::none, "$1.00"},
        {5, "EUR", MoneyFormatSign::none, "€0.05"},
        // A code ICU cannot format falls back to the code and the plain magnitude.
        {-1234, "äöü", MoneyFormatSign::automatic, "-ÄÖÜ 12.34"},
        // The lowest value has no positive counterpart in 64 bits; its magnitude is still exact.
        {lowest, "USD", MoneyFormatSign::automatic, "-$92,233,720,368,547,758.08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " " + c.currency);
        EXPECT_EQ(MoneyFormat::displayMinor(c.amount, QString::fromUtf8(c.currency), c.sign, kUs), spaced(c.expected));
    }
}

TEST(MoneyFormat, DisplaysInTheCurrentLocaleByDefault)
{
    const QString saved = currentLocaleId();
    setCurrentLocaleId(QStringLiteral("de_DE"));
    // Taken before the locale is restored and compared afterwards, so the shared locale is already
    // back when the check runs.
    const QString text = MoneyFormat::displayMinor(123456, QStringLiteral("EUR"));
    setCurrentLocaleId(saved);
    EXPECT_EQ(text, spaced("1.234,56_€"));
}

TEST(MoneyFormat, ByDefaultFollowsThePersonsLocaleAndSeparatorsNotTheProcess)
{
    // Whatever LANG says (C.UTF-8 under the test runner), the person's locale and separators decide.
    const QLocale saved;
    // With the process default set to the C locale, a formatter that consulted it instead of the
    // person's settings would miss the expected texts. The previous default is put back at the
    // end.
    QLocale::setDefault(QLocale::c());
    struct Case {
        const char* localeId;
        std::optional<NumberFormatStyle> separators;
        qint64 amount;
        const char* decimal; // the same amount as the decimal text the ledgers hold
        const char* currency;
        const char* expected;
    };
    // The locale decides where the symbol stands and the style decides the separators, so de_DE
    // with commaDot gives "1,234.56_€". Without a style the locale's own separators apply. The
    // decimal "12535" is padded to the currency's two digits and matches 1253500 minor units.
    const Case cases[] = {
        {"en_US", NumberFormatStyle::commaDot, 1253500, "12535", "USD", "$12,535.00"},
        {"de_DE", NumberFormatStyle::dotComma, 123456, "1234.56", "EUR", "1.234,56_€"},
        {"en_US", NumberFormatStyle::spaceComma, 1253500, "12535.00", "USD", "$12 535,00"},
        {"de_DE", NumberFormatStyle::commaDot, 123456, "1234.56", "EUR", "1,234.56_€"},
        {"de_DE", std::nullopt, 123456, "1234.56", "EUR", "1.234,56_€"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localeId);
        setCurrentLocale(QString::fromUtf8(c.localeId), c.separators);
        EXPECT_EQ(MoneyFormat::displayMinor(c.amount, QString::fromUtf8(c.currency)), spaced(c.expected));
        // Savings and investment figures, held as decimal text, read with the same separators.
        EXPECT_EQ(FinanceDecimalInput::displayDecimal(QString::fromUtf8(c.decimal), QString::fromUtf8(c.currency)),
                  spaced(c.expected));
        EXPECT_EQ(currentLocaleId(), QString::fromUtf8(c.localeId));
    }
    // An explicit locale is used as it is, without the person's separators.
    setCurrentLocale(QStringLiteral("en_US"), NumberFormatStyle::dotComma);
    EXPECT_EQ(MoneyFormat::displayMinor(123456, QStringLiteral("USD"), MoneyFormatSign::none, QStringLiteral("en_US")), QStringLiteral("$1,234.56"));
    // An empty id falls back to en_GB, and the separators passed with it are dropped instead of
    // being kept for that fallback.
    setCurrentLocale({}, NumberFormatStyle::dotComma);
    EXPECT_EQ(currentLocaleId(), QStringLiteral("en_GB"));
    EXPECT_EQ(currentNumberFormat(), std::nullopt);
    QLocale::setDefault(saved);
}

TEST(MoneyFormat, EditableTextHasExactlyTheCurrencyDigits)
{
    // The text has no symbol and no grouping, and it keeps its trailing zeros: 100000000 cents is
    // "1000000.00". The decimal mark follows the current separators, so the points expected here
    // need a current locale that uses them, such as the empty one left by the preceding test.
    const std::vector<std::tuple<qint64, const char*, const char*>> cases{
        {123456, "USD", "1234.56"},     {-5, "USD", "-0.05"},          {1500, "JPY", "1500"},
        {1234, "BHD", "1.234"},         {0, "EUR", "0.00"},            {100000000, "USD", "1000000.00"},
        {-1500, "jpy", "-1500"},        {7, "xx", "0.07"},
        {std::numeric_limits<qint64>::min(), "USD", "-92233720368547758.08"},
    };
    for (const auto& [amount, currency, expected] : cases) {
        SCOPED_TRACE(std::to_string(amount) + " " + currency);
        EXPECT_EQ(MoneyFormat::editableMinor(amount, QString::fromUtf8(currency)), expected);
    }
}

TEST(MoneyFormat, DecimalStringKeepsBetweenMinimumAndMaximumDigits)
{
    struct Case {
        const char* value;
        int minimum;
        int maximum;
        const char* expected;
    };
    // Ties go to the even digit: -3.25 becomes -3.2, 3.35 becomes 3.4 and 2.5 becomes 2. A value
    // that rounds to zero loses its minus. When the minimum exceeds the maximum, the maximum wins,
    // and a negative maximum acts as zero, so 1.123456789 with 2 and -4 gives "1".
    const std::vector<Case> cases{
        {"12.5", 1, 1, "12.5"},       {"12", 1, 1, "12.0"},           {"-3.25", 1, 1, "-3.2"},
        {"3.35", 0, 1, "3.4"},        {"1234567.891", 0, 2, "1234567.89"}, {"0.001", 0, 2, "0"},
        {"-0.001", 2, 2, "0.00"},     {"5", 0, 0, "5"},               {"2.5", 0, 0, "2"},
        {"1.5", 3, 1, "1.5"},         {"1.123456789", 2, -4, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Dereferenced without a check, so every value in the table has to be a readable decimal.
        const Decimal value = *Decimal::fromString(QString::fromUtf8(c.value));
        EXPECT_EQ(MoneyFormat::decimalString(value, c.minimum, c.maximum), c.expected);
    }
}

TEST(MoneyFormat, DisplaysMajorUnitsWithThePreferredSeparators)
{
    struct Case {
        const char* amount;
        const char* currency;
        NumberFormatStyle style;
        const char* expected;
    };
    // A whole amount is shown without a fraction ("$1.234"), any other with all of the currency's
    // digits ("$1,234.50"). Yen has none, so 1234.5 is a tie and goes to the even 1,234. The
    // unusable code "x" is shown as dollars.
    const std::vector<Case> cases{
        {"1234", "USD", NumberFormatStyle::dotComma, "$1.234"},
        {"1234.5", "EUR", NumberFormatStyle::spaceComma, "€1 234,50"},
        {"1234.5", "USD", NumberFormatStyle::commaDot, "$1,234.50"},
        {"1234.5", "JPY", NumberFormatStyle::commaDot, "¥1,234"},
        {"1234.5678", "KWD", NumberFormatStyle::dotComma, "KWD_1.234,568"},
        {"-1234.5", "usd", NumberFormatStyle::commaDot, "-$1,234.50"},
        {"1234.5", "x", NumberFormatStyle::commaDot, "$1,234.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.currency);
        const Decimal amount = *Decimal::fromString(QString::fromUtf8(c.amount));
        EXPECT_EQ(MoneyFormat::displayMajor(amount, QString::fromUtf8(c.currency), kUs, c.style), spaced(c.expected));
    }
}

TEST(MoneyFormat, RanksCurrenciesByLargerSumThenCode)
{
    using A = MoneyFormat::CurrencyAmount;
    const QList<A> sums{{"USD", 500}, {"EUR", 500}, {"GBP", 700}, {"CHF", -10}};
    // EUR and USD tie at 500, so the code decides, in alphabetical order. A negative sum ranks
    // below the positive ones.
    EXPECT_EQ(MoneyFormat::ranked(sums), (QList<A>{{"GBP", 700}, {"EUR", 500}, {"USD", 500}, {"CHF", -10}}));
    EXPECT_TRUE(MoneyFormat::ranksBefore({"EUR", 500}, {"USD", 500}));
    // An entry must not rank before its equal; sorting needs such a strict order.
    EXPECT_FALSE(MoneyFormat::ranksBefore({"USD", 500}, {"USD", 500}));
}

TEST(FinanceMoney, ReadsTypedAmountsInThePersonsFormatWithoutRounding)
{
    struct Case {
        const char* text;
        const char* currency;
        std::optional<qint64> expected;
    };
    // The person's separators as their preferences set them (1,234.56).
    setCurrentLocale(QStringLiteral("en_GB"), NumberFormatStyle::commaDot);
    // The currency sets the scale: "10" is 10000 for TND with three digits and 1000 for "us",
    // which counts as two. The largest readable dollar amount, 92233720368547758.07, is exactly
    // the 64-bit maximum; one cent more is refused instead of wrapping. Signs and zero are refused
    // too, so a result is always positive.
    const std::vector<Case> cases{
        {" 12.5 ", "EUR", 1250},
        {"10", "TND", 10000},
        {"10", "us", 1000},
        {".5", "USD", 50},
        {"1,234", "USD", 123400},
        {"1,234.56", "USD", 123456},
        {"1,234,567", "USD", 123456700},
        {"0.005", "KWD", 5},
        {"92233720368547758.07", "USD", std::numeric_limits<qint64>::max()},
        // More digits than the currency has are refused, never rounded (1.005 once became 1.01).
        {"1.005", "USD", std::nullopt},
        {"2.5", "JPY", std::nullopt},
        {"0.0005", "KWD", std::nullopt},
        // Grouping only in whole threes; anything but digits and the separators is no amount.
        {"12,5", "USD", std::nullopt},
        {"1,23", "USD", std::nullopt},
        {"1.234,56", "USD", std::nullopt},
        {"12abc", "USD", std::nullopt},
        {"1e3", "USD", std::nullopt},
        {"\u0661\u0662", "USD", std::nullopt},
        {"+5", "USD", std::nullopt},
        {"-5", "USD", std::nullopt},
        {"92233720368547758.08", "USD", std::nullopt},
        {"0", "USD", std::nullopt},
        {"0.00", "USD", std::nullopt},
        {"", "USD", std::nullopt},
        {"   ", "USD", std::nullopt},
        {",", "USD", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' " + c.currency);
        EXPECT_EQ(FinanceMoney::amountMinor(QString::fromUtf8(c.text), QString::fromUtf8(c.currency)), c.expected);
    }
    // Without separators of their own, those of their locale: German reads "1.234" as a thousand.
    setCurrentLocale(QStringLiteral("de_DE"), std::nullopt);
    EXPECT_EQ(MoneyInput::currentStyle(), NumberFormatStyle::dotComma);
    // Under the earlier comma and point style the same text would have three decimals and be
    // refused for dollars. Here the point groups, giving 1234 dollars or 123400 cents.
    EXPECT_EQ(FinanceMoney::amountMinor(u"1.234", QStringLiteral("USD")), 123400);
    EXPECT_EQ(MoneyFormat::editableMinor(123456, QStringLiteral("USD")), QStringLiteral("1234,56"));
    setCurrentLocale(QStringLiteral("fr_FR"), std::nullopt);
    EXPECT_EQ(MoneyInput::currentStyle(), NumberFormatStyle::spaceComma);
    // Also leaves the shared locale at its fallback, so that tests running after this one see a
    // decimal point again.
    setCurrentLocale({}, std::nullopt);
    EXPECT_EQ(MoneyInput::currentStyle(), NumberFormatStyle::commaDot);
}

TEST(FinanceDecimalInput, WritesEditableDecimals)
{
    struct Case {
        std::optional<QString> text;
        int maximum;
        QString expected;
    };
    // Leading and trailing zeros go, and rounding can carry over: 99999.999 at two digits is
    // "100000". A single comma is taken as the decimal mark, but "1,234.5" is not readable and
    // comes back unchanged, as do "abc" and blanks. A number followed by other text keeps the
    // number, so "12.5xyz" gives "12.5".
    const std::vector<Case> cases{
        {std::nullopt, 2, ""},       {" 12,50 ", 2, "12.5"},     {"0012.300", 4, "12.3"},
        {"99999.999", 2, "100000"},  {"abc", 2, "abc"},          {"   ", 2, "   "},
        {"-0.5", 6, "-0.5"},         {"0.12345678901", 10, "0.123456789"},
        {"1.5e3", 2, "1500"},        {"12.5xyz", 2, "12.5"},     {"1,234.5", 2, "1,234.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("<absent>").toStdString());
        EXPECT_EQ(FinanceDecimalInput::editableDecimal(c.text, c.maximum), c.expected);
    }
}

TEST(FinanceDecimalInput, DisplaysDecimalsWithTheCurrencyDigits)
{
    struct Case {
        std::optional<QString> text;
        const char* currency;
        const char* display;
        const char* signedDisplay;
    };
    // The two functions differ here only for an absent text, which is "USD 0.00" in one and
    // "$0.00" in the other. Unreadable text shows the code and a zero with the currency's digits.
    // Ties go to the even digit: 1.2345 KWD gives 1.234 and 0.125 USD gives 0.12. For a code that
    // cannot be formatted the number stays "12.5", without padding to two digits.
    const std::vector<Case> cases{
        {std::nullopt, "usd", "USD 0.00", "$0.00"},
        {"abc", "eur", "EUR 0.00", "EUR 0.00"},
        {"12.5", "USD", "$12.50", "$12.50"},
        {"12.50", "usd", "$12.50", "$12.50"},
        {"-12.5", "USD", "-$12.50", "-$12.50"},
        {"1500", "JPY", "¥1,500", "¥1,500"},
        {"abc", "JPY", "JPY 0", "JPY 0"},
        {"1.2345", "KWD", "KWD_1.234", "KWD_1.234"},
        {"0.125", "USD", "$0.12", "$0.12"},
        // Not trimmed: a leading blank is no number.
        {" 12", "USD", "USD 0.00", "USD 0.00"},
        {"12.5", "ÄÖÜ", "ÄÖÜ 12.5", "ÄÖÜ 12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("<absent>").toStdString() + " " + c.currency);
        const QString currency = QString::fromUtf8(c.currency);
        EXPECT_EQ(FinanceDecimalInput::displayDecimal(c.text, currency, kUs), spaced(c.display));
        EXPECT_EQ(FinanceDecimalInput::signedDisplayDecimal(c.text, currency, kUs), spaced(c.signedDisplay));
    }
    // A negative amount reads "-" and the magnitude whatever the locale's own negative pattern.
    EXPECT_EQ(FinanceDecimalInput::signedDisplayDecimal(QStringLiteral("-12.5"), QStringLiteral("USD"),
                                                        QStringLiteral("en_NL")),
              "-" + FinanceDecimalInput::displayDecimal(QStringLiteral("12.5"), QStringLiteral("USD"),
                                                        QStringLiteral("en_NL")));
}

TEST(FinanceDecimalInput, CleansOptionalText)
{
    EXPECT_EQ(FinanceDecimalInput::cleanedOptional(u" 12 \n"), QString("12"));
    // Text made up of white space alone counts as absent, the same as an empty one, so a caller
    // never receives an empty string.
    EXPECT_EQ(FinanceDecimalInput::cleanedOptional(u" \t\n"), std::nullopt);
    EXPECT_EQ(FinanceDecimalInput::cleanedOptional(u""), std::nullopt);
}

} // namespace
} // namespace yorvane
