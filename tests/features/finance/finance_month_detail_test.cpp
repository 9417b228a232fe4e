// The month sheet's sums and lines: totals in the rail's currency only, a booked payment counted once in the
// spending, skipped payments in no total, and what each line shows.

#include "features/finance/finance_month_detail.h"

#include "finance_fixture.h"
#include "model/finance/money_format.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using Status = YSubscriptionPaymentOccurrenceStatus;

// Each case hands plain lists to the static totals call, so no clock or store is involved. The
// rail's code and each row's code are both upper-cased before they are compared, which is why
// "eur", "Eur" and "EUR" add up together, while " EUR" with its leading space stays outside.
TEST(FinanceMonthDetail, TotalsTakeTheRailCurrencyOnlyAndCountABookedPaymentOnce)
{
    struct Case {
        const char* name;
        QString currency;
        QList<YFinanceRecord> incomes;
        QList<YFinanceRecord> expenses;
        QList<YSubscriptionPaymentOccurrence> payments;
        // The three numbers are income, spending and payments, in that order. Spending already
        // contains the payments that no record books, so the second and third must not be added up
        // again.
        FinanceMonthTotals expected;
    };
    // In the skipped case, spending is 300 + 1000 + 2000 = 3300 and payments are 1000 + 2000 =
    // 3000, with the skipped 4000 in neither. In the booked case, the payments figure still holds
    // the 1200, giving 1200 + 500 = 1700, but spending takes it from the expense record and adds
    // only the pending 500, which also gives 1700.
    const Case cases[] = {
        {"nothing in the month", u"EUR"_s, {}, {}, {}, {0, 0, 0}},
        {"the code is compared upper-cased", u"eur"_s,
         {income(100, u"EUR"_s), income(20, u"eur"_s)}, {expense(7, u"Eur"_s)}, {}, {120, 7, 0}},
        {"rows in another currency count nowhere", u"EUR"_s,
         {income(500, u"USD"_s), income(40, u"EUR"_s)}, {expense(9, u"USD"_s)},
         {occurrence(300, u"USD"_s, u"2025-03-01"_s, Status::paid)}, {40, 0, 0}},
        {"skipped payments are left out, pending and paid count", u"EUR"_s, {}, {expense(300, u"EUR"_s)},
         {occurrence(1000, u"EUR"_s, u"2025-03-01"_s, Status::pending),
          occurrence(2000, u"EUR"_s, u"2025-03-02"_s, Status::paid),
          occurrence(4000, u"EUR"_s, u"2025-03-03"_s, Status::skipped)},
         {0, 3300, 3000}},
        {"a booked payment is spent through its record only", u"EUR"_s, {}, {expense(1200, u"EUR"_s)},
         {occurrence(1200, u"EUR"_s, u"2025-03-01"_s, Status::paid, true),
          occurrence(500, u"EUR"_s, u"2025-03-05"_s, Status::pending)},
         {0, 1700, 1700}},
        {"the code is not trimmed", u"EUR"_s, {income(5, u" EUR"_s)}, {}, {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The case name is attached to a failure inside this turn of the loop, and EXPECT lets the
        // remaining cases run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FinanceMonthDetail::totals(c.currency, c.incomes, c.expenses, c.payments), c.expected);
    }
}

// Unlike the totals, the lines are not filtered by currency: a dollar record gets its own line
// with a dollar amount. A payment's line keeps the day it is due as its day, and the day it was
// paid goes into the detail.
TEST(FinanceMonthDetail, RecordAndPaymentLinesShowTheirOwnCurrencyAndState)
{
    YFinanceRecord dollars = income(50000, u"USD"_s, u"2025-03-04"_s);
    dollars.title = u"Consulting"_s;
    YFinanceRecord noted = expense(4599, u"EUR"_s, u"2025-03-12"_s);
    noted.notes = u"For the new desk"_s;
    // No day is passed here, so the line must show the fixture's default, 2025-03-10.
    YFinanceRecord blankNotes = expense(1, u"EUR"_s);
    blankNotes.notes = QString();
    YSubscriptionPaymentOccurrence paid = occurrence(999, u"EUR"_s, u"2025-03-10"_s, Status::paid);
    // The paid day differs from the due day, so a line that mixed the two up would fail:
    // 2025-03-10 belongs in the day and 2025-03-11 in the detail.
    paid.paidOn = u"2025-03-11"_s;

    struct Case {
        const char* name;
        FinanceMonthLine line;
        QString day, pill, tint, title, detail, amount;
        // Records colour the amount like the pill, so they leave this empty. Payments fill it,
        // because the pill's tint follows the status while the amount stays "warning" as money
        // going out, even when the pill is "success" for a paid one.
        QString amountTint; // when not the pill's
    };
    // Expected amounts go through MoneyFormat as well, so these cases hold the choice of currency
    // and sign and not the formatter's layout. Income takes a plus; expenses and payments take a
    // minus, a skipped payment included.
    const Case cases[] = {
        {"income in another currency", FinanceMonthDetail::recordLine(dollars), u"2025-03-04"_s, u"Income"_s,
         u"success"_s, u"Consulting"_s, {}, MoneyFormat::displayMinor(50000, u"USD"_s, MoneyFormatSign::plus), {}},
        {"expense with notes", FinanceMonthDetail::recordLine(noted), u"2025-03-12"_s, u"Expense"_s, u"warning"_s,
         {}, u"For the new desk"_s, MoneyFormat::displayMinor(4599, u"EUR"_s, MoneyFormatSign::minus), {}},
        {"empty notes give no second line", FinanceMonthDetail::recordLine(blankNotes), u"2025-03-10"_s,
         u"Expense"_s, u"warning"_s, {}, {}, MoneyFormat::displayMinor(1, u"EUR"_s, MoneyFormatSign::minus), {}},
        {"paid payment", FinanceMonthDetail::occurrenceLine(paid, u"Cloud"_s, u"en"_s), u"2025-03-10"_s, u"Paid"_s,
         u"success"_s, u"Cloud"_s, u"Paid 2025-03-11"_s, MoneyFormat::displayMinor(999, u"EUR"_s, MoneyFormatSign::minus), u"warning"_s},
        {"pending payment",
         FinanceMonthDetail::occurrenceLine(occurrence(5, u"usd"_s, u"2025-03-20"_s, Status::pending), u"Music"_s, u"en"_s),
         u"2025-03-20"_s, u"Pending"_s, u"warning"_s, u"Music"_s, u"Not paid"_s,
         MoneyFormat::displayMinor(5, u"usd"_s, MoneyFormatSign::minus), u"warning"_s},
        {"skipped payment stays listed",
         FinanceMonthDetail::occurrenceLine(occurrence(5, u"EUR"_s, u"2025-03-21"_s, Status::skipped), u"Gym"_s, u"en"_s),
         u"2025-03-21"_s, u"Skipped"_s, u"textTertiary"_s, u"Gym"_s, u"Not paid"_s,
         MoneyFormat::displayMinor(5, u"EUR"_s, MoneyFormatSign::minus), u"warning"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line.day, c.day);
        EXPECT_EQ(c.line.pill, c.pill);
        EXPECT_EQ(c.line.pillTint, c.tint);
        // An empty expected title means "not checked", as in the two expense cases that set none.
        // The detail below has no such exception: empty there means the line must have no detail.
        if (!c.title.isEmpty()) {
            EXPECT_EQ(c.line.title, c.title);
        }
        EXPECT_EQ(c.line.detail, c.detail);
        EXPECT_EQ(c.line.amountText, c.amount);
        EXPECT_EQ(c.line.amountTint, c.amountTint.isEmpty() ? c.tint : c.amountTint);
    }
    // Only the difference from English is asserted, so the German wording may change freely, but a
    // sentence that ignored the language code would fail.
    EXPECT_NE(FinanceMonthDetail::occurrenceLine(paid, u"Cloud"_s, u"de"_s).detail, u"Paid 2025-03-11"_s)
        << "the paid day is put into the looked-up sentence";
}

// A holding's line is built from optional fields, so the cases separate a symbol that is absent
// from one that is present but empty.
TEST(FinanceMonthDetail, HoldingLinesNameTheClassAndThePresentSymbols)
{
    // Passing {} leaves an optional without a value, while QString() gives it an empty one. The
    // parameters are taken by value and then moved into the holding.
    auto holding = [](YFinanceInvestmentAssetClass assetClass, std::optional<QString> symbol,
                      std::optional<QString> chart, std::optional<QString> bought) {
        YFinanceInvestmentHolding h;
        h.id = QUuid::createUuid();
        h.assetName = u"World index"_s;
        h.assetClass = assetClass;
        h.assetSymbol = std::move(symbol);
        h.tradingViewSymbol = std::move(chart);
        h.purchaseDate = std::move(bought);
        h.currency = u"EUR"_s;
        // The cost is a decimal string, not minor units, and is the same for every case, so one
        // expected amount serves them all.
        h.totalCost = u"1250.5"_s;
        return h;
    };
    using Class = YFinanceInvestmentAssetClass;
    struct Case {
        const char* name;
        YFinanceInvestmentHolding holding;
        QString day, pill, detail;
    };
    // Present symbols are joined with " · ". An absent one drops out together with the separator,
    // giving "XAU", but an empty one still counts as present, giving " · BTCEUR". Without a
    // purchase day the line shows "--".
    const Case cases[] = {
        {"both symbols", holding(Class::fund, u"IWDA"_s, u"AMS:IWDA"_s, u"2025-03-02"_s), u"2025-03-02"_s, u"Fund"_s,
         u"IWDA · AMS:IWDA"_s},
        {"neither symbol, no purchase day", holding(Class::stock, {}, {}, {}), u"--"_s, u"Stock"_s, {}},
        {"an empty symbol keeps its place", holding(Class::crypto, QString(), u"BTCEUR"_s, u"2025-03-09"_s),
         u"2025-03-09"_s, u"Crypto"_s, u" · BTCEUR"_s},
        {"chart symbol only", holding(Class::commodity, {}, u"XAU"_s, u"2025-03-09"_s), u"2025-03-09"_s,
         u"Commodity"_s, u"XAU"_s},
        {"fx", holding(Class::fx, u"EURUSD"_s, {}, u"2025-03-09"_s), u"2025-03-09"_s, u"FX"_s, u"EURUSD"_s},
        {"other", holding(Class::other, {}, {}, u"2025-03-09"_s), u"2025-03-09"_s, u"Other"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FinanceMonthLine line = FinanceMonthDetail::holdingLine(c.holding);
        EXPECT_EQ(line.day, c.day);
        EXPECT_EQ(line.pill, c.pill);
        // The pill's tint does not depend on the asset class; only its text does. The amount is
        // likewise "textPrimary" throughout, since a holding is neither income nor spending.
        EXPECT_EQ(line.pillTint, u"accent"_s);
        EXPECT_EQ(line.title, u"World index"_s);
        EXPECT_EQ(line.detail, c.detail);
        EXPECT_EQ(line.amountText, FinanceDecimalInput::displayDecimal(u"1250.5"_s, u"EUR"_s));
        EXPECT_EQ(line.amountTint, u"textPrimary"_s);
    }
}

} // namespace
} // namespace yorvane::test
