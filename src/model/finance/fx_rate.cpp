/*
 * Maps an exchange rate to and from JSON and builds its list identity, keeping rate and day as the
 * text received.
 */
#include "model/finance/fx_rate.h"

#include "core/json.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// A key to compare, not to take apart: the date has hyphens of its own, so splitting
// "demo-EUR-USD-2025-01-31" at "-" gives six pieces, not four.
QString YFxRate::id() const { return provider + u'-' + baseCurrency + u'-' + quoteCurrency + u'-' + rateDate; }

YFxRate YFxRate::fromJson(const QJsonObject& object)
{
    YFxRate r;
    r.provider = json::required<QString>(object, u"provider"_s);
    r.baseCurrency = json::required<QString>(object, u"baseCurrency"_s);
    r.quoteCurrency = json::required<QString>(object, u"quoteCurrency"_s);
    r.rateDate = json::required<QString>(object, u"rateDate"_s);
    // Read as a string because a double would lose trailing zeros.
    r.rate = json::required<QString>(object, u"rate"_s);
    r.fetchedAt = valuejson::requiredInstant(object, u"fetchedAt"_s);
    return r;
}

QJsonObject YFxRate::toJson() const
{
    return {{u"provider"_s, provider},
            {u"baseCurrency"_s, baseCurrency},
            {u"quoteCurrency"_s, quoteCurrency},
            {u"rateDate"_s, rateDate},
            {u"rate"_s, rate},
            {u"fetchedAt"_s, valuejson::instant(fetchedAt)}};
}

} // namespace yorvane
