/*
 * Converts the finance overview and its parts between JSON and typed values.
 * YFinanceOverview::fromJson reads the top-level keys, and the nested windows, totals, payments
 * and summaries are read by their own types; toJson walks the same tree back. Figures are carried
 * over as received: nothing here adds up, compares or cross-checks them. Key names are written out
 * separately in each direction, so both sides have to change together.
 */
#include "model/finance/finance_overview.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Finds the enumerator whose underlying value equals the number. A plain cast would accept any
// number and yield a value that no enumerator stands for; the search returns nothing instead.
std::optional<YFinanceOverviewMonths> financeOverviewMonths(qint64 rawValue)
{
    for (const YFinanceOverviewMonths months : allFinanceOverviewMonths()) {
        if (static_cast<qint64>(months) == rawValue)
            return months;
    }
    return std::nullopt;
}

// This list also decides what can be parsed: an enumerator added to the type but not here would be
// rejected by financeOverviewMonths.
QList<YFinanceOverviewMonths> allFinanceOverviewMonths()
{
    return {YFinanceOverviewMonths::one, YFinanceOverviewMonths::three, YFinanceOverviewMonths::six,
            YFinanceOverviewMonths::nine, YFinanceOverviewMonths::twelve};
}

// Lets the generic JSON readers handle the month span, as needed for selectedMonths.
std::optional<YFinanceOverviewMonths> json::JsonTraits<YFinanceOverviewMonths>::from(const QJsonValue& v)
{
    // Two steps can each end in nothing: the value may not read as a whole number, or the number
    // may not belong to a listed span.
    const std::optional<qint64> raw = JsonTraits<qint64>::from(v);
    return raw ? financeOverviewMonths(*raw) : std::nullopt;
}

YFinanceOverviewMonthWindow YFinanceOverviewMonthWindow::fromJson(const QJsonObject& object)
{
    // Braces fill the fields by position, not by key. As from and to are both strings, swapping
    // them would still compile and silently reverse the window. Both stay text and are not parsed
    // as dates here.
    return {json::required<QString>(object, u"from"_s), json::required<QString>(object, u"to"_s),
            json::required<QList<YFinanceCurrencyTotal>>(object, u"totalsByCurrency"_s)};
}

QJsonObject YFinanceOverviewMonthWindow::toJson() const
{
    return {{u"from"_s, from}, {u"to"_s, to}, {u"totalsByCurrency"_s, json::toJson(totalsByCurrency)}};
}

YFinanceOverviewMonthTotals YFinanceOverviewMonthTotals::fromJson(const QJsonObject& object)
{
    // The month is kept as the text received, with no check of its form or of its place among the
    // other buckets.
    return {json::required<QString>(object, u"month"_s),
            json::required<QList<YFinanceCurrencyTotal>>(object, u"totalsByCurrency"_s)};
}

QJsonObject YFinanceOverviewMonthTotals::toJson() const
{
    return {{u"month"_s, month}, {u"totalsByCurrency"_s, json::toJson(totalsByCurrency)}};
}

YFinanceOverviewComparisonByCurrency YFinanceOverviewComparisonByCurrency::fromJson(const QJsonObject& object)
{
    // Three integers of the same type follow each other, so their order must match the struct:
    // income, expense, balance. The differences are signed, and the balance is read on its own,
    // not worked out from the other two.
    return {json::required<QString>(object, u"currency"_s), json::required<qint64>(object, u"incomeDeltaMinor"_s),
            json::required<qint64>(object, u"expenseDeltaMinor"_s),
            json::required<qint64>(object, u"balanceDeltaMinor"_s)};
}

QJsonObject YFinanceOverviewComparisonByCurrency::toJson() const
{
    return {{u"currency"_s, currency},
            {u"incomeDeltaMinor"_s, incomeDeltaMinor},
            {u"expenseDeltaMinor"_s, expenseDeltaMinor},
            {u"balanceDeltaMinor"_s, balanceDeltaMinor}};
}

YFinanceOverviewSubscriptionPayment YFinanceOverviewSubscriptionPayment::fromJson(const QJsonObject& object)
{
    // Fields are assigned by name here, which avoids mixing up the many neighbouring strings and
    // ids that positional braces would allow.
    YFinanceOverviewSubscriptionPayment p;
    p.id = json::required<QString>(object, u"id"_s);
    p.source = json::required<QString>(object, u"source"_s);
    p.subscriptionId = json::required<QUuid>(object, u"subscriptionId"_s);
    p.subscriptionName = json::required<QString>(object, u"subscriptionName"_s);
    p.providerName = json::optional<QString>(object, u"providerName"_s);
    p.scope = json::required<YTaskScope>(object, u"scope"_s);
    p.projectId = json::optional<QUuid>(object, u"projectId"_s);
    // The id and the type of the vault record are read independently, so code using one must still
    // test whether the other is present.
    p.vaultRecordId = json::optional<QUuid>(object, u"vaultRecordId"_s);
    p.vaultRecordType = json::optional<YVaultRecordType>(object, u"vaultRecordType"_s);
    p.financeRecordId = json::optional<QUuid>(object, u"financeRecordId"_s);
    // Kept as text like the window bounds, so sorting or comparing due dates works on strings
    // unless the caller parses them.
    p.dueOn = json::required<QString>(object, u"dueOn"_s);
    p.status = json::required<YSubscriptionPaymentOccurrenceStatus>(object, u"status"_s);
    p.amountMinor = json::required<qint64>(object, u"amountMinor"_s);
    p.currency = json::required<QString>(object, u"currency"_s);
    return p;
}

QJsonObject YFinanceOverviewSubscriptionPayment::toJson() const
{
    // The nine required keys come first and the five optional ones are added below. The order does
    // not affect the output, since QJsonObject keeps its keys sorted.
    QJsonObject o{{u"id"_s, id},
                  {u"source"_s, source},
                  {u"subscriptionId"_s, valuejson::uuid(subscriptionId)},
                  {u"subscriptionName"_s, subscriptionName},
                  {u"scope"_s, wireString(scope)},
                  {u"dueOn"_s, dueOn},
                  {u"status"_s, wireString(status)},
                  {u"amountMinor"_s, amountMinor},
                  {u"currency"_s, currency}};
    json::putOptional(o, u"providerName"_s, providerName);
    valuejson::putUuid(o, u"projectId"_s, projectId);
    valuejson::putUuid(o, u"vaultRecordId"_s, vaultRecordId);
    json::putOptional(o, u"vaultRecordType"_s, vaultRecordType);
    valuejson::putUuid(o, u"financeRecordId"_s, financeRecordId);
    return o;
}

QVariant YFinanceOverviewSubscriptionPayment::providerNameValue() const { return optionalVariant(providerName); }
QVariant YFinanceOverviewSubscriptionPayment::projectIdValue() const { return optionalVariant(projectId); }
QVariant YFinanceOverviewSubscriptionPayment::vaultRecordIdValue() const { return optionalVariant(vaultRecordId); }
QVariant YFinanceOverviewSubscriptionPayment::vaultRecordTypeValue() const
{
    // The enum is handed out as its wire text, the same string that toJson writes; an absent type
    // becomes an invalid variant.
    return vaultRecordType ? QVariant(wireString(*vaultRecordType)) : QVariant();
}
QVariant YFinanceOverviewSubscriptionPayment::financeRecordIdValue() const { return optionalVariant(financeRecordId); }

// Takes in all fourteen fields that fromJson fills. Two payments that compare equal must also hash
// equal, so a field that equality ignores must not be added here.
size_t qHash(const YFinanceOverviewSubscriptionPayment& p, size_t seed)
{
    // The optional enum becomes an optional text first, so that it can go through the same helper
    // as providerName; an absent type stays absent.
    const std::optional<QString> vaultType = p.vaultRecordType ? std::optional(wireString(*p.vaultRecordType))
                                                               : std::nullopt;
    seed = qHashMulti(seed, p.id, p.source, p.subscriptionId, p.subscriptionName,
                      valuehash::optional(p.providerName), valuehash::wire(p.scope),
                      valuehash::optional(p.projectId));
    // Seeded with the first result, so the fields above still count. Starting again from the
    // original seed would drop them from the hash.
    return qHashMulti(seed, valuehash::optional(p.vaultRecordId), valuehash::optional(vaultType),
                      valuehash::optional(p.financeRecordId), p.dueOn, valuehash::wire(p.status),
                      p.amountMinor, p.currency);
}

YFinanceOverviewRunRateByCurrency YFinanceOverviewRunRateByCurrency::fromJson(const QJsonObject& object)
{
    // One entry per object, with its currency beside the amount; amounts of different currencies
    // are never combined here.
    return {json::required<QString>(object, u"currency"_s), json::required<qint64>(object, u"monthlyExpenseMinor"_s)};
}

QJsonObject YFinanceOverviewRunRateByCurrency::toJson() const
{
    return {{u"currency"_s, currency}, {u"monthlyExpenseMinor"_s, monthlyExpenseMinor}};
}

YFinanceOverviewSavingsTotals YFinanceOverviewSavingsTotals::fromJson(const QJsonObject& object)
{
    // These totals are strings, unlike the integer amounts elsewhere in the overview, and pass
    // through without conversion. The third is taken as sent, so it is not guaranteed here to
    // equal the sum of the first two. All three share a type, so their order has to follow the
    // struct.
    return {json::required<QString>(object, u"cashSavingsTotal"_s),
            json::required<QString>(object, u"investmentSavingsTotal"_s),
            json::required<QString>(object, u"totalSavings"_s)};
}

QJsonObject YFinanceOverviewSavingsTotals::toJson() const
{
    return {{u"cashSavingsTotal"_s, cashSavingsTotal},
            {u"investmentSavingsTotal"_s, investmentSavingsTotal},
            {u"totalSavings"_s, totalSavings}};
}

YFinanceOverview YFinanceOverview::fromJson(const QJsonObject& object)
{
    // Every key but projectId is required, including the lists.
    YFinanceOverview o;
    o.generatedAt = valuejson::requiredInstant(object, u"generatedAt"_s);
    o.scope = json::required<YTaskScope>(object, u"scope"_s);
    o.projectId = json::optional<QUuid>(object, u"projectId"_s);
    // Goes through the JsonTraits above, so a span outside the fixed list does not become a value.
    o.selectedMonths = json::required<YFinanceOverviewMonths>(object, u"selectedMonths"_s);
    o.currentMonth = json::required<YFinanceOverviewMonthWindow>(object, u"currentMonth"_s);
    o.previousMonth = json::required<YFinanceOverviewMonthWindow>(object, u"previousMonth"_s);
    // Taken from the answer, not computed from the two month windows just read; changing a window
    // afterwards leaves these differences as they were.
    o.comparisonByCurrency =
        json::required<QList<YFinanceOverviewComparisonByCurrency>>(object, u"comparisonByCurrency"_s);
    o.monthBuckets = json::required<QList<YFinanceOverviewMonthTotals>>(object, u"monthBuckets"_s);
    // Both expense lists hold full records of their own, so a record that appears in both exists
    // twice, and a change to one copy does not reach the other.
    o.topExpenses = json::required<QList<YFinanceRecord>>(object, u"topExpenses"_s);
    o.recentExpenses = json::required<QList<YFinanceRecord>>(object, u"recentExpenses"_s);
    o.upcomingSubscriptionPayments =
        json::required<QList<YFinanceOverviewSubscriptionPayment>>(object, u"upcomingSubscriptionPayments"_s);
    o.subscriptionMonthlyRunRateByCurrency = json::required<QList<YFinanceOverviewRunRateByCurrency>>(
        object, u"subscriptionMonthlyRunRateByCurrency"_s);
    o.investments = json::required<YFinanceInvestmentSummary>(object, u"investments"_s);
    o.savings = json::required<YFinanceOverviewSavingsTotals>(object, u"savings"_s);
    return o;
}

QJsonObject YFinanceOverview::toJson() const
{
    // Nested structs write themselves, while lists and the month span go through json::toJson. The
    // span must be written in the numeric form that its JsonTraits reader accepts, or a saved
    // overview could not be read back.
    QJsonObject o{{u"generatedAt"_s, valuejson::instant(generatedAt)},
                  {u"scope"_s, wireString(scope)},
                  {u"selectedMonths"_s, json::toJson(selectedMonths)},
                  {u"currentMonth"_s, currentMonth.toJson()},
                  {u"previousMonth"_s, previousMonth.toJson()},
                  {u"comparisonByCurrency"_s, json::toJson(comparisonByCurrency)},
                  {u"monthBuckets"_s, json::toJson(monthBuckets)},
                  {u"topExpenses"_s, json::toJson(topExpenses)},
                  {u"recentExpenses"_s, json::toJson(recentExpenses)},
                  {u"upcomingSubscriptionPayments"_s, json::toJson(upcomingSubscriptionPayments)},
                  {u"subscriptionMonthlyRunRateByCurrency"_s, json::toJson(subscriptionMonthlyRunRateByCurrency)},
                  {u"investments"_s, investments.toJson()},
                  {u"savings"_s, savings.toJson()}};
    // Added apart from the rest because it is the only optional key of the overview.
    valuejson::putUuid(o, u"projectId"_s, projectId);
    return o;
}

QVariant YFinanceOverview::projectIdValue() const { return optionalVariant(projectId); }

} // namespace yorvane
