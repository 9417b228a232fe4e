/*
 * Answers location calls with a position or error set beforehand; one mutex covers the answer, the
 * authorization and the call record, so a test can set them while another thread asks.
 */
#include "platform/in_memory_location_provider.h"

namespace yorvane {

GeoFix InMemoryLocationProvider::currentLocation(bool requestsAuthorization, const CancellationToken&)
{
    const std::lock_guard lock(mutex_);
    // Recorded before the answer is looked at, so a call that throws is in the list too.
    calls_.append(requestsAuthorization);
    if (const auto* error = std::get_if<LocationError>(&answer_))
        throw *error;
    return std::get<GeoFix>(answer_);
}

LocationAuthorization InMemoryLocationProvider::authorization() const
{
    const std::lock_guard lock(mutex_);
    return authorization_;
}

void InMemoryLocationProvider::setAnswer(std::variant<GeoFix, LocationError> answer)
{
    const std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
}

// Changes only what authorization() reports; currentLocation() still gives the set answer.
void InMemoryLocationProvider::setAuthorization(LocationAuthorization authorization)
{
    const std::lock_guard lock(mutex_);
    authorization_ = authorization;
}

QList<bool> InMemoryLocationProvider::calls() const
{
    const std::lock_guard lock(mutex_);
    return calls_;
}

} // namespace yorvane
