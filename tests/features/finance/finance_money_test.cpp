// The display-currency resolver and the overview calculator: which currency a screen shows, and one month's
// totals of one currency, with a paid subscription counted once (by its expense record).

#include "finance_fixture.h"

#include "features/kit/amount_input.h"
#include "features/finance/finance_currency_resolver.h"
#include "features/finance/finance_draft_currency.h"
#include "features/finance/finance_overview_calculator.h"

#include <limits>

namespace yorvane::test {
namespace {

using Status = YSubscriptionPaymentOccurrenceStatus;

// A preference of at least three letters wins when some input holds its code. Otherwise codes
// compete by the sum of their amounts, so the unused JPY preference in many rows leaves the choice
// to the weights.
TEST(FinanceCurrencyResolver, PicksThePreferredCodeElseTheHeaviest)
{
    // Rows are filled by position, so the field order must match the braces below. Several
    // neighbouring fields are lists that often stand as {}, and a swapped pair of those would
    // still compile.
    struct Case {
        const char* name;
        const char* preferred;
        QList<YFinanceCurrencyTotal> totals;
        QList<YFinanceRecord> records;
        QList<YSubscriptionMonthlyTotal> runRates;
        QList<YSubscription> subscriptions;
        QList<YSubscriptionPaymentOccurrence> occurrences;
        const char* expected;
    };
    // Used to push a sum past the range: USD adds max four times, which would wrap to -4 in 64
    // bits and lose. EUR adds max - 2 and 1, giving max - 1, which fits, so USD wins by staying at
    // the top of the range.
    const qint64 max = std::numeric_limits<qint64>::max();
    // Worked weights: CHF has 100 + 300 + 200 = 600 against 599, so dropping any of the three
    // parts or keeping the balance's sign would give USD. With every input counted, EUR has 4 + 5
    // + 2 = 11 against 10. The merged USD has 300 + 300 = 600 against 500, while 300 alone would
    // lose.
    const Case cases[] = {
        {"preferred in lower case wins over larger amounts", "eur", {}, {expense(500000, "USD"), expense(1, "EUR")},
         {}, {}, {}, "EUR"},
        {"a four-letter preference is cut to three", "EURO", {}, {expense(500000, "USD")}, {}, {},
         {occurrence(5, "EUR", "2025-03-01", Status::skipped)}, "EUR"},
        {"a two-letter preference is never chosen", "EU", {}, {expense(1, "EU"), expense(2, "GBP")}, {}, {}, {},
         "GBP"},
        {"a two-letter preference without data gives USD", "EU", {}, {}, {}, {}, {}, "USD"},
        {"no data gives the preference", "gbp", {}, {}, {}, {}, {}, "GBP"},
        {"equal weights go to the lower code", "JPY", {}, {expense(500, "USD"), expense(500, "EUR")}, {}, {}, {},
         "EUR"},
        {"zero amounts still name their codes", "JPY", {}, {expense(0, "USD"), expense(0, "CAD")}, {}, {}, {}, "CAD"},
        {"a total weighs income, expense and balance", "JPY", {total("CHF", 100, 300, -200)},
         {expense(599, "USD")}, {}, {}, {}, "CHF"},
        {"a negative amount counts by its magnitude", "JPY", {}, {expense(-900, "SEK"), expense(800, "NOK")}, {}, {},
         {}, "SEK"},
        {"cases merge, a blank makes another code", "JPY", {},
         {expense(300, "usd"), expense(300, "USD"), expense(500, " AUD")}, {}, {}, {}, "USD"},
        {"every input counts, paused subscriptions and skipped payments too", "JPY", {}, {expense(10, "USD")},
         {runRate("EUR", 4)}, {subscription(5, "EUR", YSubscriptionStatus::paused)},
         {occurrence(2, "EUR", "2025-03-01", Status::skipped)}, "EUR"},
        {"an overflowing sum stays the largest", "JPY", {total("USD", max, max, max)},
         {expense(max, "USD"), expense(max - 2, "EUR"), expense(1, "EUR")}, {}, {}, {}, "USD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preference goes in as written in the row, so cutting it to three letters and putting
        // it in upper case is the resolver's work, as is merging the codes of the data.
        EXPECT_EQ(FinanceCurrencyResolver::primaryCurrency(c.preferred, c.totals, c.records, c.runRates,
                                                           c.subscriptions, c.occurrences),
                  c.expected);
    }
}

// total() filters by type, currency and month and then adds signed amounts. That differs from the
// resolver above, where a negative amount weighs by its magnitude.
TEST(FinanceOverviewCalculator, TotalsSelectTypeCurrencyAndMonth)
{
    // March expenses in USD are 1000 + 2000 - 500 = 2500. The first and last day of the month both
    // belong to it, lower case matches, and the 8000 stays out because the blank in its code makes
    // it a different currency.
    const QList<YFinanceRecord> records{
        expense(1000, "usd", "2025-03-01"), expense(2000, "USD", "2025-03-31"), expense(4000, "USD", "2025-04-01"),
        expense(8000, " USD", "2025-03-05"), income(16000, "USD", "2025-03-05"), expense(-500, "USD", "2025-03-07"),
    };
    struct Case {
        YFinanceRecordType type;
        const char* month;
        qint64 expected;
    };
    // The 6500 is March and April together, 2500 + 4000. A month that has no records gives 0.
    const Case cases[] = {
        {YFinanceRecordType::expense, "2025-03", 2500},
        {YFinanceRecordType::income, "2025-03", 16000},
        {YFinanceRecordType::expense, "2025-04", 4000},
        {YFinanceRecordType::expense, "", 6500},
        {YFinanceRecordType::expense, "2025-05", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        EXPECT_EQ(FinanceOverviewCalculator::total(records, c.type, "USD", c.month), c.expected);
    }

    // Several months in one pass give each month what total() gives it, overlapping keys included.
    const QStringList months{"2025-03", "2025-04", "", "2025-05"};
    // The currency is asked in lower case here and in upper case in the total() calls below, so
    // the comparison also shows that the case of the requested code makes no difference.
    const QList<FinanceOverviewCalculator::MonthTotals> sums =
        FinanceOverviewCalculator::monthTotals(records, "usd", months);
    // This must stop the test rather than only record a failure, because the loop and the checks
    // after it index into sums.
    ASSERT_EQ(sums.size(), months.size());
    // Results are matched to months by position: sums[m] belongs to months[m], in the order asked.
    for (qsizetype m = 0; m < months.size(); ++m) {
        SCOPED_TRACE(months[m].toStdString());
        EXPECT_EQ(sums[m].incomeMinor,
                  FinanceOverviewCalculator::total(records, YFinanceRecordType::income, "USD", months[m]));
        EXPECT_EQ(sums[m].expenseMinor,
                  FinanceOverviewCalculator::total(records, YFinanceRecordType::expense, "USD", months[m]));
    }
    // Fixed numbers anchor the comparison above, which would also pass if both functions were
    // wrong in the same way.
    EXPECT_EQ(sums[0].expenseMinor, 2500);
    EXPECT_EQ(sums[2].incomeMinor, 16000);
}

// The result leaves out a paid payment that has its expense record, since total() already counts
// that record. Screens can then add the two figures without counting a bill twice.
TEST(FinanceOverviewCalculator, SubscriptionExpenseCountsEachSubscriptionOnce)
{
    // Each subscription counts its payments of the month, else (this month only) its run rate.
    auto withRunRate = [](qint64 runRate, const QString& currency,
                          YSubscriptionStatus status = YSubscriptionStatus::active) {
        YSubscription s = subscription(runRate, currency, status);
        // Set explicitly so that the expected sums below depend on this number and not on what the
        // fixture derives from the price.
        s.monthlyEquivalentMinor = runRate;
        return s;
    };
    // Ties a payment to its subscription by id, which is how the calculator knows whose run rate
    // the payment replaces. The payment is taken by value, so the caller's object stays as it was.
    auto of = [](const YSubscription& s, YSubscriptionPaymentOccurrence o) {
        o.subscriptionId = s.id;
        return o;
    };
    const YSubscription notes = withRunRate(1000, "USD");
    const YSubscription mail = withRunRate(1800, "USD");
    const YSubscription euro = withRunRate(1500, "EUR");
    // The lower-case code checks that run rates are matched without regard to case: asked for EUR,
    // this one joins euro for 1500 + 500 = 2000.
    const YSubscription euroToo = withRunRate(500, "eur");
    const YSubscription paused = withRunRate(700, "USD", YSubscriptionStatus::paused);
    // The last argument gives the payment a record id although it is pending. It must still count
    // its 2000, because a record stands for a payment only while that payment is paid.
    YSubscriptionPaymentOccurrence setBack = occurrence(2000, "USD", "2025-03-09", Status::pending, true);
    // Next month's bill paid early: its record is dated this month, the bill is due in the next.
    YSubscriptionPaymentOccurrence paidEarly = of(notes, occurrence(1000, "USD", "2025-04-02", Status::paid, true));
    // Three dates can place this payment: due on 2 April, paid on 30 March, and the date of its
    // record. The rows below show the order: the record's date decides if the record is in the
    // list, otherwise the payment day, and the due date does not bring it into April.
    paidEarly.paidOn = QStringLiteral("2025-03-30");
    YFinanceRecord earlyRecord = expense(1000, "USD", "2025-03-30");
    // The shared id is what links record and payment. The dereference relies on the payment having
    // been built with a record id.
    earlyRecord.id = *paidEarly.financeRecordId;
    // The record keeps the day it was first booked when a payment is set back and paid again later.
    YFinanceRecord reusedRecord = earlyRecord;
    // Same id as earlyRecord but dated in February, so each row passes one or the other. With this
    // one the payment belongs to February, and March goes back to both run rates: 1000 + 1800 =
    // 2800.
    reusedRecord.occurredOn = QStringLiteral("2025-02-27");
    struct Case {
        const char* name;
        QList<YSubscriptionPaymentOccurrence> occurrences;
        QList<YSubscription> subscriptions;
        const char* currency;
        const char* month;
        qint64 expected;
        // Rows that leave this out run with an empty record list. A paid payment that carries a
        // record id is still left out of the sum there, so the id alone is enough.
        QList<YFinanceRecord> records = {};
    };
    // How the sums arise: a pending 1800 for mail plus the run rate of notes gives 1800 + 1000 =
    // 2800. A skipped payment adds nothing but still uses up its subscription's month, leaving
    // 1800. A EUR payment does not show up in a USD sum and does not touch the USD run rates.
    const Case cases[] = {
        {"pending and paid count, skipped not",
         {occurrence(1000, "USD", "2025-03-02", Status::pending), occurrence(2000, "USD", "2025-03-09", Status::paid),
          occurrence(5000, "USD", "2025-03-12", Status::skipped)},
         {}, "USD", "2025-03", 3000},
        {"one subscription paid with its record leaves the other's run rate",
         {of(notes, occurrence(1000, "USD", "2025-03-02", Status::paid, true))}, {notes, mail}, "USD", "2025-03", 1800},
        {"a pending payment stands in for its own run rate only",
         {of(mail, occurrence(1800, "USD", "2025-03-20", Status::pending))}, {notes, mail}, "USD", "2025-03", 2800},
        {"a skipped payment is its subscription's month: no run rate",
         {of(notes, occurrence(1000, "USD", "2025-03-02", Status::skipped))}, {notes, mail}, "USD", "2025-03", 1800},
        {"a payment set back to pending counts although it keeps its record", {of(notes, setBack)}, {notes}, "USD",
         "2025-03", 2000},
        {"the run rates of a currency add up, in any case", {}, {euro, euroToo, notes}, "EUR", "2025-03", 2000},
        {"a paused subscription has no run rate", {}, {paused}, "USD", "2025-03", 0},
        {"no run rate for a past month", {}, {euro}, "EUR", "2025-02", 0},
        {"another currency's payment leaves this currency's run rate",
         {of(euro, occurrence(300, "EUR", "2025-03-02", Status::pending))}, {euro, notes}, "USD", "2025-03", 1000},
        {"next month's bill paid this month leaves only the other run rate", {paidEarly}, {notes, mail}, "USD",
         "2025-03", 1800, {earlyRecord}},
        {"without its record the payment day places it", {paidEarly}, {notes, mail}, "USD", "2025-03", 1800},
        {"the month the bill is due counts it no more", {paidEarly}, {notes, mail}, "USD", "2025-04", 0,
         {earlyRecord}},
        {"a record kept from an earlier month leaves this month's run rate", {paidEarly}, {notes, mail}, "USD",
         "2025-03", 2800, {reusedRecord}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument is the current month, fixed here so the result does not depend on the
        // clock. Run rates are added only when the requested month equals it, which is why
        // February gives 0.
        EXPECT_EQ(FinanceOverviewCalculator::subscriptionExpense(c.occurrences, c.subscriptions, c.records,
                                                                 c.currency, c.month, "2025-03"),
                  c.expected);
        // With the records total() counts, March holds each subscription once: 1000 + 1800.
        if (!c.records.isEmpty() && QString::fromLatin1(c.month) == QStringLiteral("2025-03")) {
            // Two rows reach this check. With the March record it is 1000 + 1800, with the
            // February record 0 + 2800. A bill counted in both figures, or in neither, would break
            // the sum.
            EXPECT_EQ(FinanceOverviewCalculator::total(c.records, YFinanceRecordType::expense, c.currency, c.month)
                          + c.expected,
                      2800);
        }
    }
}

// readMinor gives either an amount in minor units or a refusal, and AmountInput::problem turns
// that reading into the sentence shown to the person. An accepted amount gives an empty sentence.
TEST(AmountInput, TypedAmountsReadInThePersonsFormatOrSayWhyNot)
{
    using Style = NumberFormatStyle;
    const Style styles[] = {Style::commaDot, Style::dotComma, Style::spaceComma};
    // What every edit field is given is read back as it was, in each format and currency.
    for (Style style : styles) {
        // The three currencies have 2, 0 and 3 decimal places, so the same minor amount is written
        // differently: 123456 is 1234.56 in USD, 123456 in JPY and 123.456 in KWD before grouping.
        for (const char* currency : {"USD", "JPY", "KWD"}) {
            // The values run from an amount below one unit, which needs leading zeros in USD and
            // KWD, up to one with several thousands groups.
            for (qint64 minor : {qint64(1), qint64(123), qint64(123456), qint64(1234567890)}) {
                const QString code = QString::fromLatin1(currency);
                const QString written = MoneyInput::writeMinor(minor, code, style);
                SCOPED_TRACE(written.toStdString() + " " + currency);
                EXPECT_EQ(MoneyInput::readMinor(written, code, style).amountMinor, minor);
            }
        }
    }

    struct Case {
        Style style;
        const char* currency;
        const char* text;
        // Holds no value when the text is refused. Such a row must then give the sentence in both
        // languages.
        std::optional<qint64> minor;
        const char* sentence; // in English and in German
        const char* german;
    };
    // The same text can mean different amounts: "1,234" is 123400 minor units in USD with
    // commaDot, but 1234 in KWD with dotComma, where the comma starts the decimals. The row that
    // is too large comes to 9223372036854775808 minor units, one more than qint64 can hold.
    const Case cases[] = {
        // 1,234.56
        {Style::commaDot, "USD", "1,234.56", 123456, "", ""},
        {Style::commaDot, "USD", "1,234", 123400, "", ""},
        {Style::commaDot, "JPY", "1,234", 1234, "", ""},
        {Style::commaDot, "KWD", "1,234.567", 1234567, "", ""},
        {Style::commaDot, "USD", "1.234", std::nullopt, "USD has 2 decimal places", "USD hat 2 Nachkommastellen"},
        {Style::commaDot, "USD", "12,5", std::nullopt, "Use . for decimals, for example 12.5",
         "Verwende . für Dezimalstellen, zum Beispiel 12.5"},
        {Style::commaDot, "USD", "1.234,56", std::nullopt, "Use . for decimals, for example 1,234.56",
         "Verwende . für Dezimalstellen, zum Beispiel 1,234.56"},
        {Style::commaDot, "JPY", "1234.5", std::nullopt, "JPY has no decimal places", "JPY hat keine Nachkommastellen"},
        {Style::commaDot, "KWD", "12.3456", std::nullopt, "KWD has 3 decimal places", "KWD hat 3 Nachkommastellen"},
        {Style::commaDot, "USD", "12 $", std::nullopt, "Enter a number, for example 12.50.",
         "Gib eine Zahl ein, zum Beispiel 12.50."},
        {Style::commaDot, "USD", "12 345", std::nullopt, "Write thousands as in 12,345",
         "Schreibe Tausender wie in 12,345"},
        // 1.234,56
        {Style::dotComma, "USD", "1.234", 123400, "", ""},
        {Style::dotComma, "USD", "1.234,56", 123456, "", ""},
        {Style::dotComma, "JPY", "5.000", 5000, "", ""},
        {Style::dotComma, "KWD", "1,234", 1234, "", ""},
        {Style::dotComma, "KWD", "1.234,567", 1234567, "", ""},
        {Style::dotComma, "USD", "1.23", std::nullopt, "Use , for decimals, for example 1,23",
         "Verwende , für Dezimalstellen, zum Beispiel 1,23"},
        {Style::dotComma, "USD", "1,234.56", std::nullopt, "Use , for decimals, for example 1.234,56",
         "Verwende , für Dezimalstellen, zum Beispiel 1.234,56"},
        {Style::dotComma, "USD", "1,234", std::nullopt, "USD has 2 decimal places", "USD hat 2 Nachkommastellen"},
        {Style::dotComma, "KWD", "12,3456", std::nullopt, "KWD has 3 decimal places", "KWD hat 3 Nachkommastellen"},
        {Style::dotComma, "JPY", "12,5", std::nullopt, "JPY has no decimal places", "JPY hat keine Nachkommastellen"},
        {Style::dotComma, "USD", "-5", std::nullopt, "Enter the amount without a sign.",
         "Gib den Betrag ohne Vorzeichen ein."},
        {Style::dotComma, "USD", "abc", std::nullopt, "Enter a number, for example 12,50.",
         "Gib eine Zahl ein, zum Beispiel 12,50."},
        {Style::dotComma, "USD", "0,00", std::nullopt, "Enter an amount above zero.", "Gib einen Betrag über null ein."},
        // 1 234,56, also with the no-break space a formatted amount carries
        {Style::spaceComma, "USD", "1 234,56", 123456, "", ""},
        {Style::spaceComma, "USD", "1\u00A0234,56", 123456, "", ""},
        {Style::spaceComma, "JPY", "1 234", 1234, "", ""},
        {Style::spaceComma, "KWD", "1 234,567", 1234567, "", ""},
        // Three digits after the mark cannot be cents: the mark grouped thousands.
        {Style::spaceComma, "USD", "1.234", std::nullopt, "Write thousands as in 1 234",
         "Schreibe Tausender wie in 1 234"},
        {Style::spaceComma, "KWD", "1.234", std::nullopt, "Use , for decimals, for example 1,234",
         "Verwende , für Dezimalstellen, zum Beispiel 1,234"},
        {Style::spaceComma, "USD", "1.234,56", std::nullopt, "Use , for decimals, for example 1 234,56",
         "Verwende , für Dezimalstellen, zum Beispiel 1 234,56"},
        {Style::spaceComma, "KWD", "0,1234", std::nullopt, "KWD has 3 decimal places", "KWD hat 3 Nachkommastellen"},
        {Style::spaceComma, "USD", "92 233 720 368 547 758,08", std::nullopt, "The amount is too large.",
         "Der Betrag ist zu groß."},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString code = QString::fromLatin1(c.currency);
        SCOPED_TRACE(std::string("'") + c.text + "' " + c.currency + " in " + wireString(c.style).toStdString());
        // Read once and used for both languages, so the reason for a refusal is independent of the
        // language and only its wording changes.
        const MoneyInput::Reading reading = MoneyInput::readMinor(text, code, c.style);
        EXPECT_EQ(reading.amountMinor, c.minor);
        EXPECT_EQ(AmountInput::problem(reading, code, c.style, QStringLiteral("en")), QString::fromUtf8(c.sentence));
        EXPECT_EQ(AmountInput::problem(reading, code, c.style, QStringLiteral("de")), QString::fromUtf8(c.german));
        // An example, typed back as the sentence shows it, is taken, and it is the amount of the digits typed.
        if (!reading.example.isEmpty()) {
            // Strips marks and leading zeros so that amounts in different formats can be compared
            // by their digits: ".5" becomes 5 and "0.50" becomes 50.
            const auto digitsOf = [](const QString& t) {
                QString out;
                for (QChar ch : t)
                    if (ch.isDigit() && (!out.isEmpty() || ch != u'0'))
                        out += ch;
                return out;
            };
            const MoneyInput::Reading followed = MoneyInput::readMinor(reading.example, code, c.style);
            // A failure here does not stop the test, so the amount may be missing in the next
            // step.
            EXPECT_EQ(followed.refusal, MoneyInput::Refusal::none) << "the example " << reading.example.toStdString();
            // The fallback to 0 avoids reading an empty optional when the example was refused. Its
            // digits are then empty, so the prefix check fails for any text with a digit other
            // than zero.
            const QString written = digitsOf(MoneyInput::writeMinor(followed.amountMinor.value_or(0), code, c.style));
            // A prefix is enough because writing fills up the decimals: "12,5" leads to the
            // example 12.5, which is written back as 12.50, and 1250 starts with 125.
            EXPECT_TRUE(written.startsWith(digitsOf(text)))
                << "the example " << reading.example.toStdString() << " reads as " << written.toStdString();
        }
    }
    // A field left empty says nothing yet.
    EXPECT_EQ(AmountInput::problem(MoneyInput::readMinor(u"  ", QStringLiteral("USD"), Style::dotComma),
                                          QStringLiteral("USD"), Style::dotComma, QStringLiteral("de")),
              QString());
}

// A record is dropped when payments point to it and none of them is paid. A record that no payment
// points to is an ordinary expense and stays.
TEST(FinanceRecords, ARecordCountsOnlyWhileItsPaymentIsPaid)
{
    // No payment refers to this one, so it has to survive the filter.
    YFinanceRecord kept = expense(500, "USD");
    YFinanceRecord paidFor = expense(1000, "USD");
    YFinanceRecord setBack = expense(1800, "USD");
    YFinanceRecord skipped = expense(700, "USD");
    YSubscriptionPaymentOccurrence paid = occurrence(1000, "USD", "2025-03-02", Status::paid);
    // The link runs from the payment to the record. The record itself carries nothing here that
    // tells whether its payment is paid.
    paid.financeRecordId = paidFor.id;
    YSubscriptionPaymentOccurrence pending = occurrence(1800, "USD", "2025-03-05", Status::pending);
    pending.financeRecordId = setBack.id;
    YSubscriptionPaymentOccurrence skip = occurrence(700, "USD", "2025-03-06", Status::skipped);
    skip.financeRecordId = skipped.id;
    // Of the four records, the ones behind the pending and the skipped payment go. The remaining
    // two keep their order, which the index checks below rely on.
    const QList<YFinanceRecord> counted = countedFinanceRecords({kept, paidFor, setBack, skipped}, {paid, pending, skip});
    // Stops the test on a wrong size, since the next lines index the list.
    ASSERT_EQ(counted.size(), 2);
    EXPECT_EQ(counted[0].id, kept.id);
    EXPECT_EQ(counted[1].id, paidFor.id);
    // A record another payment still books stays.
    YSubscriptionPaymentOccurrence again = paid;
    // A copy of the paid payment with an id of its own, pointed at the record that the pending
    // payment also names. One paid payment is enough to keep a record, whatever the others say.
    again.id = QUuid::createUuid();
    again.financeRecordId = setBack.id;
    EXPECT_EQ(countedFinanceRecords({setBack}, {pending, again}).size(), 1);
}

// Three strengths of the same text: the input is cut to three characters and put in upper case,
// the label may show another form of the code, and a draft exists only for three letters.
TEST(FinanceDraftCurrency, InputsAreCutAndUpperCasedAndDraftsKeepOnlyLetters)
{
    struct Case {
        const char* text;
        const char* input;
        const char* label;
        // Holds no value when the text is no usable code yet, as for "ch" with two letters or "e
        // u" with a blank. The input field still keeps such text so that typing can go on.
        std::optional<QString> draft;
    };
    const Case cases[] = {
        {"eur", "EUR", "EUR", QStringLiteral("EUR")},
        {"euro", "EUR", "EUR", QStringLiteral("EUR")},
        {"ch", "CH", "CH", std::nullopt},
        {"", "", "USD", std::nullopt},
        {"12$", "12$", "12$", std::nullopt},
        {"e u", "E U", "E U", std::nullopt},
        {"try", "TRY", "TL", QStringLiteral("TRY")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(FinanceDraftCurrency::normalizedInput(text), c.input);
        // The label goes through two steps, and the display step can change the code: TRY is shown
        // as TL, while the draft below keeps TRY. A shown label must therefore not be stored as
        // the currency.
        EXPECT_EQ(FinanceDraftCurrency::displayCode(FinanceDraftCurrency::labelCode(text)), c.label);
        const std::optional<CurrencyCode> draft = FinanceDraftCurrency::draftCurrency(text);
        // Turns the draft into its raw code, so that a missing draft and a present one can be
        // compared with the row in a single check.
        EXPECT_EQ(draft ? std::optional<QString>(draft->rawValue()) : std::nullopt, c.draft);
    }
}

// A row is the display code, a middle dot and the currency's name in the given language.
TEST(FinanceDraftCurrency, MenuRowsNameTheCurrencyInTheAppLanguage)
{
    // fromRawValue returns an optional, and the dereference requires the code to be a known one.
    EXPECT_EQ(FinanceDraftCurrency::menuRowText(*CurrencyCode::fromRawValue(u"EUR"), "de"),
              QString::fromUtf8("EUR \u00B7 Euro"));
    EXPECT_EQ(FinanceDraftCurrency::menuRowText(*CurrencyCode::fromRawValue(u"USD"), "de"),
              QString::fromUtf8("USD \u00B7 US-Dollar"));
    // The row starts with the display form TL, not the raw code TRY. Checking just the beginning
    // leaves the wording of the name open.
    EXPECT_TRUE(FinanceDraftCurrency::menuRowText(*CurrencyCode::fromRawValue(u"TRY"), "en")
                    .startsWith(QString::fromUtf8("TL \u00B7 ")));
}

TEST(FinanceDraftCurrency, TypingInTheMenuFindsCodesFirstThenNamesAndSymbols)
{
    // The size of the full list is the yardstick: each query below must return fewer codes, and a
    // blank search must return all of them.
    const qsizetype all = CurrencyCode::allCases().size();
    struct Case {
        const char* query;
        const char* language;
        // The best match, which has to lead the list. It is empty where nothing should be found.
        const char* first;
        // A code the list must hold, and one it must not.
        const char* holds;
        const char* lacks;
    };
    // Queries match in either case and with blanks around them, as "  yen " shows, and the euro
    // sign finds EUR by its symbol. "Kuwait" must not bring in MWK, although "KW" does.
    const Case cases[] = {
        // A code's beginning leads: the kwachas, whose names hold "kw", come after the dinar.
        {"KW", "en", "KWD", "MWK", "USD"},
        {"kw", "de", "KWD", "ZMW", "EUR"},
        {"Kuwait", "en", "KWD", "KWD", "MWK"},
        // The name in the application language, and the English one in any language.
        {"Schweizer", "de", "CHF", "CHF", "USD"},
        {"Swiss", "de", "CHF", "CHF", "EUR"},
        {"  yen ", "en", "JPY", "JPY", "CNY"},
        {"\u20AC", "fr", "EUR", "EUR", "USD"},
        {"zzzz", "en", "", "", "USD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const QStringList found
            = FinanceDraftCurrency::matchingCodes(QString::fromUtf8(c.query), QString::fromLatin1(c.language));
        // value(0) gives an empty string for an empty list instead of failing, so the row without
        // a match needs no branch of its own.
        EXPECT_EQ(found.value(0), QString::fromLatin1(c.first)) << found.join(u' ').toStdString();
        // Skips the row that expects no match, where there is no code to look for.
        if (*c.holds) {
            EXPECT_TRUE(found.contains(QString::fromLatin1(c.holds))) << found.join(u' ').toStdString();
        }
        EXPECT_FALSE(found.contains(QString::fromLatin1(c.lacks))) << found.join(u' ').toStdString();
        // Guards against a search that only reorders the list: the expected code could lead it
        // while nothing was filtered out.
        EXPECT_LT(found.size(), all);
    }
    EXPECT_EQ(FinanceDraftCurrency::matchingCodes(u" ", QStringLiteral("en")).size(), all) << "a blank search lists every code";
}

} // namespace
} // namespace yorvane::test
