/*
 * Turns the finance overview reply into model values in two separate steps: fromJson copies JSON
 * keys into plain structs, and toModel converts those structs later. FinanceOverviewResponseDTO
 * drives both, as reading its windows, lists and savings runs the nested fromJson functions, and
 * its toModel maps each part directly or through wire::mapRows. Words with a fixed set of values,
 * such as scope and status, stay raw text until toModel, so an unknown one is a mapping matter and
 * does not fail the read. Amounts are carried over as received and never recomputed from one
 * another.
 */
#include "store/wire/finance_overview_wire.h"

#include "core/ids.h"
#include "model/currency_code.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

FinanceOverviewMonthWindowDTO FinanceOverviewMonthWindowDTO::fromJson(const QJsonObject& object)
{
    // The braced list fills the members in the order they are declared. from and to are both
    // strings, so swapping them, here or in the struct, would still compile and silently reverse
    // the window.
    return {json::required<QString>(object, u"from"_s), json::required<QString>(object, u"to"_s),
            json::required<QList<FinanceCurrencyTotalDTO>>(object, u"totalsByCurrency"_s)};
}

YFinanceOverviewMonthWindow FinanceOverviewMonthWindowDTO::toModel() const
{
    return {from, to, wire::mapRows(totalsByCurrency)};
}

FinanceOverviewMonthTotalsDTO FinanceOverviewMonthTotalsDTO::fromJson(const QJsonObject& object)
{
    // The month stays text all the way to the model; neither step parses it.
    return {json::required<QString>(object, u"month"_s),
            json::required<QList<FinanceCurrencyTotalDTO>>(object, u"totalsByCurrency"_s)};
}

YFinanceOverviewMonthTotals FinanceOverviewMonthTotalsDTO::toModel() const
{
    return {month, wire::mapRows(totalsByCurrency)};
}

FinanceOverviewComparisonByCurrencyDTO FinanceOverviewComparisonByCurrencyDTO::fromJson(const QJsonObject& object)
{
    // The three deltas share one type and are matched by position only: income, expense, balance.
    // Keep this order in line with the struct.
    return {json::required<QString>(object, u"currency"_s), json::required<qint64>(object, u"incomeDeltaMinor"_s),
            json::required<qint64>(object, u"expenseDeltaMinor"_s),
            json::required<qint64>(object, u"balanceDeltaMinor"_s)};
}

YFinanceOverviewComparisonByCurrency FinanceOverviewComparisonByCurrencyDTO::toModel() const
{
    // The deltas are not derived from the two month windows. For example "usd" with an income
    // delta of -2500 gives "USD" and -2500, sign kept.
    return {CurrencyCode::upperCased(currency), incomeDeltaMinor, expenseDeltaMinor, balanceDeltaMinor};
}

FinanceOverviewSubscriptionPaymentDTO FinanceOverviewSubscriptionPaymentDTO::fromJson(const QJsonObject& object)
{
    // An unknown status word is accepted here and costs only this row in toModel, while a missing
    // status key fails the read of the whole overview.
    FinanceOverviewSubscriptionPaymentDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.source = json::required<QString>(object, u"source"_s);
    dto.subscriptionId = json::required<QString>(object, u"subscriptionId"_s);
    dto.subscriptionName = json::required<QString>(object, u"subscriptionName"_s);
    dto.providerName = json::optional<QString>(object, u"providerName"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    dto.vaultRecordId = json::optional<QString>(object, u"vaultRecordId"_s);
    dto.vaultRecordType = json::optional<QString>(object, u"vaultRecordType"_s);
    dto.financeRecordId = json::optional<QString>(object, u"financeRecordId"_s);
    dto.dueOn = json::required<QString>(object, u"dueOn"_s);
    dto.status = json::required<QString>(object, u"status"_s);
    dto.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    dto.currency = json::required<QString>(object, u"currency"_s);
    return dto;
}

std::optional<YFinanceOverviewSubscriptionPayment> FinanceOverviewSubscriptionPaymentDTO::toModel() const
{
    // These three checks come before the payment is built because the dereferences further down
    // rely on them; dereferencing an empty optional is undefined.
    const std::optional<QUuid> mappedSubscription = ids::parse(subscriptionId);
    if (!mappedSubscription)
        return std::nullopt;
    const std::optional<YTaskScope> mappedScope = fromWireString<YTaskScope>(scope);
    if (!mappedScope)
        return std::nullopt;
    const std::optional<YSubscriptionPaymentOccurrenceStatus> mappedStatus =
        fromWireString<YSubscriptionPaymentOccurrenceStatus>(status);
    if (!mappedStatus)
        return std::nullopt;

    YFinanceOverviewSubscriptionPayment p;
    // The payment's own id is copied as text and never parsed, so a payment whose id is no UUID
    // still maps, unlike one with a bad subscription id.
    p.id = id;
    p.source = source;
    p.subscriptionId = *mappedSubscription;
    p.subscriptionName = subscriptionName;
    p.providerName = providerName;
    p.scope = *mappedScope;
    p.projectId = ids::parse(projectId);
    p.vaultRecordId = ids::parse(vaultRecordId);
    // The test guards the dereference. A missing type and an unknown one both end up absent, so
    // the model cannot tell them apart.
    p.vaultRecordType = vaultRecordType ? fromWireString<YVaultRecordType>(*vaultRecordType) : std::nullopt;
    p.financeRecordId = ids::parse(financeRecordId);
    p.dueOn = dueOn;
    p.status = *mappedStatus;
    p.amountMinor = amountMinor;
    p.currency = CurrencyCode::upperCased(currency);
    return p;
}

FinanceOverviewRunRateByCurrencyDTO FinanceOverviewRunRateByCurrencyDTO::fromJson(const QJsonObject& object)
{
    return {json::required<QString>(object, u"currency"_s), json::required<qint64>(object, u"monthlyExpenseMinor"_s)};
}

YFinanceOverviewRunRateByCurrency FinanceOverviewRunRateByCurrencyDTO::toModel() const
{
    return {CurrencyCode::upperCased(currency), monthlyExpenseMinor};
}

FinanceOverviewSavingsTotalsDTO FinanceOverviewSavingsTotalsDTO::fromJson(const QJsonObject& object)
{
    // FinanceDecimalStringDTO::required is used because it accepts null as "0"; json::required
    // would fail the overview on a null amount.
    return {FinanceDecimalStringDTO::required(object, u"cashSavingsTotal"_s),
            FinanceDecimalStringDTO::required(object, u"investmentSavingsTotal"_s),
            FinanceDecimalStringDTO::required(object, u"totalSavings"_s)};
}

YFinanceOverviewSavingsTotals FinanceOverviewSavingsTotalsDTO::toModel() const
{
    // The total is not the sum of the other two: "10", "5" and a total of "16" reach the model as
    // just that.
    return {cashSavingsTotal.value, investmentSavingsTotal.value, totalSavings.value};
}

FinanceOverviewResponseDTO FinanceOverviewResponseDTO::fromJson(const QJsonObject& object)
{
    FinanceOverviewResponseDTO dto;
    dto.generatedAt = json::optional<QString>(object, u"generatedAt"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    // Any whole number is accepted at this point. A value such as 7 reads fine and is turned down
    // only in toModel.
    dto.selectedMonths = json::required<qint64>(object, u"selectedMonths"_s);
    dto.currentMonth = json::required<FinanceOverviewMonthWindowDTO>(object, u"currentMonth"_s);
    dto.previousMonth = json::required<FinanceOverviewMonthWindowDTO>(object, u"previousMonth"_s);
    dto.comparisonByCurrency =
        json::required<QList<FinanceOverviewComparisonByCurrencyDTO>>(object, u"comparisonByCurrency"_s);
    dto.monthBuckets = json::required<QList<FinanceOverviewMonthTotalsDTO>>(object, u"monthBuckets"_s);
    // Unlike the record listing, these two lists do not go through wire::readRows, so one
    // unreadable record fails the overview instead of dropping out.
    dto.topExpenses = json::required<QList<FinanceRecordDTO>>(object, u"topExpenses"_s);
    dto.recentExpenses = json::required<QList<FinanceRecordDTO>>(object, u"recentExpenses"_s);
    dto.upcomingSubscriptionPayments =
        json::required<QList<FinanceOverviewSubscriptionPaymentDTO>>(object, u"upcomingSubscriptionPayments"_s);
    dto.subscriptionMonthlyRunRateByCurrency = json::required<QList<FinanceOverviewRunRateByCurrencyDTO>>(
        object, u"subscriptionMonthlyRunRateByCurrency"_s);
    dto.investments = json::required<FinanceInvestmentSummaryDTO>(object, u"investments"_s);
    dto.savings = json::required<FinanceOverviewSavingsTotalsDTO>(object, u"savings"_s);
    return dto;
}

std::optional<YFinanceOverview> FinanceOverviewResponseDTO::toModel() const
{
    // Scope and window are checked first, so a reply that will be rejected costs no row mapping.
    const std::optional<YTaskScope> mappedScope = fromWireString<YTaskScope>(scope);
    if (!mappedScope)
        return std::nullopt;
    const std::optional<YFinanceOverviewMonths> window = financeOverviewMonths(selectedMonths);
    if (!window)
        return std::nullopt;

    YFinanceOverview o;
    o.scope = *mappedScope;
    o.selectedMonths = *window;
    o.generatedAt = wire::instantOrNow(generatedAt);
    o.projectId = ids::parse(projectId);
    o.currentMonth = currentMonth.toModel();
    o.previousMonth = previousMonth.toModel();
    // Comparisons, month buckets and run rates have a toModel that always gives a value, so these
    // lists keep their length. The record and payment lists can shrink.
    o.comparisonByCurrency = wire::mapRows(comparisonByCurrency);
    o.monthBuckets = wire::mapRows(monthBuckets);
    // Five records of which one has an unknown type give four here, with no sign in the result
    // that one was left out.
    o.topExpenses = wire::mapRows(topExpenses);
    o.recentExpenses = wire::mapRows(recentExpenses);
    o.upcomingSubscriptionPayments = wire::mapRows(upcomingSubscriptionPayments);
    o.subscriptionMonthlyRunRateByCurrency = wire::mapRows(subscriptionMonthlyRunRateByCurrency);
    o.investments = investments.toModel();
    o.savings = savings.toModel();
    return o;
}

} // namespace yorvane
