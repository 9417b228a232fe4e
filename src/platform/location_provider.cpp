/*
 * Gives each location failure its sentence, domain and code, either from a reason of our own or as
 * the location service reported them.
 */
#include "platform/location_provider.h"

using namespace Qt::StringLiterals;

namespace yorvane {

QString LocationError::description(Reason reason)
{
    switch (reason) {
    case Reason::servicesDisabled:
        return u"Location services are off."_s;
    case Reason::permissionNotRequested:
        return u"Weather location is not set."_s;
    case Reason::permissionDenied:
        return u"Location permission is not granted."_s;
    case Reason::unavailable:
        return u"Current location is unavailable."_s;
    case Reason::requestInFlight:
        return u"A location request is already running."_s;
    // Shares the sentence after the switch; with no default label, compilers can warn about a
    // reason that was forgotten.
    case Reason::failed:
        break;
    }
    return u"The location service failed."_s;
}

// The code is the reason's position in the enum (servicesDisabled 0, unavailable 3), so reordering
// the enum changes the codes.
LocationError::LocationError(Reason reason)
    : Error(description(reason)), reason_(reason), domain_(u"LocationError"_s), code_(int(reason))
{
}

LocationError::LocationError(QString domain, int code, QString message)
    : Error(std::move(message)), reason_(Reason::failed), domain_(std::move(domain)), code_(code)
{
}

LocationProvider::~LocationProvider() = default;

} // namespace yorvane
