#pragma once

#include "platform/location_provider.h"

#include <QList>

#include <mutex>
#include <variant>

namespace yorvane {

// The location provider of callers' tests: every call answers with the set position or error and is recorded
// with its requestsAuthorization flag.
class InMemoryLocationProvider : public LocationProvider {
public:
    GeoFix currentLocation(bool requestsAuthorization, const CancellationToken& cancel = {}) override;
    LocationAuthorization authorization() const override;

    void setAnswer(std::variant<GeoFix, LocationError> answer);
    void setAuthorization(LocationAuthorization authorization);
    // The requestsAuthorization flag of each call, in order.
    QList<bool> calls() const;

private:
    mutable std::mutex mutex_;
    std::variant<GeoFix, LocationError> answer_ = LocationError(LocationError::Reason::unavailable);
    LocationAuthorization authorization_ = LocationAuthorization::notDetermined;
    QList<bool> calls_;
};

} // namespace yorvane
