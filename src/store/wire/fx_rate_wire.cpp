#include "store/wire/fx_rate_wire.h"

#include "core/backend_values.h"
#include "core/days.h"
#include "core/json.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
YFxRate convert(const FxRateDTO& dto, const QDateTime& now)
{
    return {dto.provider,
            wire::currency(dto.baseCurrency),
            wire::currency(dto.quoteCurrency),
            dto.rateDate,
            dto.rate,
            BackendDate::parse(dto.fetchedAt).value_or(now)};
}
} // namespace

FxRateDTO FxRateDTO::fromJson(const QJsonObject& object)
{
    FxRateDTO d;
    d.provider = json::required<QString>(object, u"provider"_s);
    d.baseCurrency = json::required<QString>(object, u"baseCurrency"_s);
    d.quoteCurrency = json::required<QString>(object, u"quoteCurrency"_s);
    d.rateDate = json::required<QString>(object, u"rateDate"_s);
    d.rate = json::required<QString>(object, u"rate"_s);
    d.fetchedAt = json::optional<QString>(object, u"fetchedAt"_s);
    return d;
}

YFxRate FxRateDTO::toModel() const { return convert(*this, Clock::current().now()); }

FxRateRangeCacheResponseDTO FxRateRangeCacheResponseDTO::fromJson(const QJsonObject& object)
{
    return {json::required<QList<FxRateDTO>>(object, u"rates"_s)};
}

QList<YFxRate> FxRateRangeCacheResponseDTO::toModel() const
{
    const QDateTime now = Clock::current().now();
    QList<YFxRate> out;
    out.reserve(rates.size());
    for (const FxRateDTO& dto : rates)
        out.append(convert(dto, now));
    return out;
}

} // namespace yorvane
