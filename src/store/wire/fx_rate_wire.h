#pragma once

// The backend's JSON for exchange rates. Replies are read after the backend client has turned snake_case keys
// into camelCase (json::camelCaseKeys); decoding is strict by JSON type and a missing required key fails the
// whole reply; other keys are ignored.

#include "model/finance/fx_rate.h"
#include "store/wire/wire_reply.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace yorvane {

struct FxRateDTO {
    QString provider;
    QString baseCurrency;
    QString quoteCurrency;
    QString rateDate;
    // Must arrive as a JSON string; a number fails the reply rather than passing through a double.
    QString rate;
    std::optional<QString> fetchedAt;

    bool operator==(const FxRateDTO&) const = default;

    // Required: provider, baseCurrency, quoteCurrency, rateDate, rate.
    static FxRateDTO fromJson(const QJsonObject& object);

    // Codes upper-cased (nothing else checked), the rate text and day unchanged; a fetch time that is missing,
    // empty or unreadable becomes the time of conversion.
    YFxRate toModel() const;
    // The same with `now` standing in for a missing or unreadable fetch time.
    YFxRate toModel(const QDateTime& now) const;
};

// Reply of a rate range request.
using FxRateRangeCacheResponseDTO = wire::ListReply<FxRateDTO, u"rates">;

} // namespace yorvane
