/*
 * Builds the investment totals either as a fixed empty value or from JSON, and writes them back
 * together with the holdings. The totals are taken as delivered and not added up from the list, so
 * changing holdings leaves them as they were.
 */
#include "model/finance/investment_summary.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YFinanceInvestmentSummary YFinanceInvestmentSummary::empty()
{
    YFinanceInvestmentSummary s;
    // Zero milliseconds is 1970-01-01 00:00 UTC. A fixed instant instead of the current time makes
    // every call return the same value.
    s.generatedAt = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    // The totals are decimal text, so zero is spelled out with two decimals.
    s.totalCost = u"0.00"_s;
    s.totalCurrentValue = u"0.00"_s;
    s.unrealizedGainLoss = u"0.00"_s;
    return s;
}

YFinanceInvestmentSummary YFinanceInvestmentSummary::fromJson(const QJsonObject& object)
{
    YFinanceInvestmentSummary s;
    s.generatedAt = valuejson::requiredInstant(object, u"generatedAt"_s);
    s.totalCost = json::required<QString>(object, u"totalCost"_s);
    s.totalCurrentValue = json::required<QString>(object, u"totalCurrentValue"_s);
    s.unrealizedGainLoss = json::required<QString>(object, u"unrealizedGainLoss"_s);
    s.unrealizedGainLossPercent = json::optional<double>(object, u"unrealizedGainLossPercent"_s);
    s.manualPriceLastUpdatedAt = valuejson::optionalInstant(object, u"manualPriceLastUpdatedAt"_s);
    // The key is required even when there are no holdings, which is why toJson writes the list
    // unconditionally.
    s.holdings = json::required<QList<YFinanceInvestmentHolding>>(object, u"holdings"_s);
    return s;
}

QJsonObject YFinanceInvestmentSummary::toJson() const
{
    QJsonObject object{{u"generatedAt"_s, valuejson::instant(generatedAt)},
                       {u"totalCost"_s, totalCost},
                       {u"totalCurrentValue"_s, totalCurrentValue},
                       {u"unrealizedGainLoss"_s, unrealizedGainLoss},
                       {u"holdings"_s, json::toJson(holdings)}};
    json::putOptional(object, u"unrealizedGainLossPercent"_s, unrealizedGainLossPercent);
    valuejson::putInstant(object, u"manualPriceLastUpdatedAt"_s, manualPriceLastUpdatedAt);
    return object;
}

QVariant YFinanceInvestmentSummary::unrealizedGainLossPercentValue() const
{
    return optionalVariant(unrealizedGainLossPercent);
}
QVariant YFinanceInvestmentSummary::manualPriceLastUpdatedAtValue() const
{
    return optionalVariant(manualPriceLastUpdatedAt);
}

} // namespace yorvane
