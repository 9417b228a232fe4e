/*
 * Turns finance rows into plain values for display: one function sums a month's amounts, and three
 * others each turn a single record, payment or holding into a line of ready text and colour names.
 * The functions keep no state and don't call one another, so they can run in any order. None of
 * them checks dates, so the caller must pass rows that already belong to the month.
 */
#include "features/finance/finance_month_detail.h"

#include "localization/app_localization.h"
#include "model/finance/money_format.h"

using namespace Qt::StringLiterals;

namespace yorvane::FinanceMonthDetail {

FinanceMonthTotals totals(const QString& currency, const QList<YFinanceRecord>& incomeRecords,
                          const QList<YFinanceRecord>& expenseRecords,
                          const QList<YSubscriptionPaymentOccurrence>& occurrences)
{
    const QString wanted = currency.toUpper();
    auto counts = [&](const QString& own) { return own.toUpper() == wanted; };
    FinanceMonthTotals out;
    for (const YFinanceRecord& r : incomeRecords)
        if (counts(r.currency))
            out.income += r.amountMinor;
    // The list a record arrives in decides its total; its own type is not looked at here, so the
    // caller must split income from expenses.
    for (const YFinanceRecord& r : expenseRecords)
        if (counts(r.currency))
            out.spending += r.amountMinor;
    for (const YSubscriptionPaymentOccurrence& o : occurrences) {
        // A skipped payment counts in neither total. With expenses of 500 that include a booked
        // payment of 200, plus an unbooked one of 300 and a skipped one of 900, spending is 800
        // and recurring is 500.
        if (o.status == YSubscriptionPaymentOccurrenceStatus::skipped || !counts(o.currency))
            continue;
        out.recurring += o.amountMinor;
        // A booked payment is already in the spending through its record.
        if (!o.booksRecord())
            out.spending += o.amountMinor;
    }
    return out;
}

FinanceMonthLine recordLine(const YFinanceRecord& record)
{
    const bool income = record.type == YFinanceRecordType::income;
    FinanceMonthLine line;
    // The prefix keeps row ids apart between the three kinds of line, even if two rows shared a
    // UUID.
    line.rowId = u"record-"_s + record.id.toString(QUuid::WithoutBraces).toUpper();
    line.day = record.occurredOn;
    line.pill = income ? u"Income"_s : u"Expense"_s;
    line.pillTint = income ? u"success"_s : u"warning"_s;
    line.title = record.title;
    line.detail = record.notes.value_or(QString());
    line.amountText = MoneyFormat::displayMinor(record.amountMinor, record.currency,
                                                income ? MoneyFormatSign::plus : MoneyFormatSign::minus);
    line.amountTint = line.pillTint;
    return line;
}

FinanceMonthLine occurrenceLine(const YSubscriptionPaymentOccurrence& occurrence, const QString& subscriptionName,
                                const QString& languageCode)
{
    FinanceMonthLine line;
    line.rowId = u"payment-"_s + occurrence.id.toString(QUuid::WithoutBraces).toUpper();
    line.day = occurrence.dueOn;
    // There is no default branch, so a status outside these three would leave the pill and its
    // tint empty.
    switch (occurrence.status) {
    case YSubscriptionPaymentOccurrenceStatus::pending:
        line.pill = u"Pending"_s;
        line.pillTint = u"warning"_s;
        break;
    case YSubscriptionPaymentOccurrenceStatus::paid:
        line.pill = u"Paid"_s;
        line.pillTint = u"success"_s;
        break;
    case YSubscriptionPaymentOccurrenceStatus::skipped:
        line.pill = u"Skipped"_s;
        line.pillTint = u"textTertiary"_s;
        break;
    }
    line.title = subscriptionName;
    // The text follows the paid date, not the status. It is looked up before the date goes in, so
    // the lookup key stays the same for every date.
    line.detail = occurrence.paidOn ? AppLocalization::localized(u"Paid %1"_s, languageCode).arg(*occurrence.paidOn)
                                    : AppLocalization::localized(u"Not paid"_s, languageCode);
    line.detailWraps = true;
    line.amountText = MoneyFormat::displayMinor(occurrence.amountMinor, occurrence.currency, MoneyFormatSign::minus);
    // Unlike a record's, this tint is independent of the pill: a paid payment has a "success" pill
    // beside a "warning" amount.
    line.amountTint = u"warning"_s;
    return line;
}

FinanceMonthLine holdingLine(const YFinanceInvestmentHolding& holding)
{
    FinanceMonthLine line;
    line.rowId = u"holding-"_s + holding.id.toString(QUuid::WithoutBraces).toUpper();
    // Only an absent date becomes "--"; a date that is present but empty stays empty.
    line.day = holding.purchaseDate.value_or(u"--"_s);
    switch (holding.assetClass) {
    case YFinanceInvestmentAssetClass::stock: line.pill = u"Stock"_s; break;
    case YFinanceInvestmentAssetClass::crypto: line.pill = u"Crypto"_s; break;
    case YFinanceInvestmentAssetClass::fund: line.pill = u"Fund"_s; break;
    case YFinanceInvestmentAssetClass::commodity: line.pill = u"Commodity"_s; break;
    case YFinanceInvestmentAssetClass::fx: line.pill = u"FX"_s; break;
    case YFinanceInvestmentAssetClass::other: line.pill = u"Other"_s; break;
    }
    line.pillTint = u"accent"_s;
    line.title = holding.assetName;
    // An empty symbol that is present still takes its place, so the reader sees which one is blank.
    QStringList symbols;
    if (holding.assetSymbol)
        symbols.append(*holding.assetSymbol);
    if (holding.tradingViewSymbol)
        symbols.append(*holding.tradingViewSymbol);
    // An empty first symbol with "ABC" gives " · ABC", an absent one gives just "ABC", and with
    // both absent the detail is empty.
    line.detail = symbols.join(u" · "_s);
    line.amountText = FinanceDecimalInput::displayDecimal(holding.totalCost, holding.currency);
    line.amountTint = u"textPrimary"_s;
    return line;
}

} // namespace yorvane::FinanceMonthDetail
