/*
 * Decodes one exchange rate from a backend reply and converts it to the app's model. Decoding
 * throws on a bad reply, while conversion always yields a rate.
 */
#include "store/wire/fx_rate_wire.h"

#include "core/days.h"
#include "core/json.h"
#include "model/currency_code.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

FxRateDTO FxRateDTO::fromJson(const QJsonObject& object)
{
    FxRateDTO d;
    d.provider = json::required<QString>(object, u"provider"_s);
    d.baseCurrency = json::required<QString>(object, u"baseCurrency"_s);
    d.quoteCurrency = json::required<QString>(object, u"quoteCurrency"_s);
    d.rateDate = json::required<QString>(object, u"rateDate"_s);
    // Read as strict text, not through the finance decimal decoder, which would also accept a JSON
    // number.
    d.rate = json::required<QString>(object, u"rate"_s);
    d.fetchedAt = json::optional<QString>(object, u"fetchedAt"_s);
    return d;
}

YFxRate FxRateDTO::toModel() const { return toModel(Clock::current().now()); }

YFxRate FxRateDTO::toModel(const QDateTime& now) const
{
    // Values are matched by position, and the first five are all text, so a swapped pair would
    // still compile.
    return {provider, CurrencyCode::upperCased(baseCurrency), CurrencyCode::upperCased(quoteCurrency), rateDate, rate,
            BackendDate::parse(fetchedAt).value_or(now)};
}

} // namespace yorvane
