#pragma once

#include "core/async.h"
#include "core/error.h"

#include <QDateTime>
#include <QString>

namespace yorvane {

// One position of this computer, as the desktop's location service gave it.
struct GeoFix {
    double latitude = 0;
    double longitude = 0;
    // When the service measured it (UTC).
    QDateTime timestamp;

    bool operator==(const GeoFix&) const = default;
};

// What this application may do with the desktop's location service. Nobody asked yet (notDetermined), the
// service refused us (denied), or it answered (authorized).
enum class LocationAuthorization { notDetermined, denied, authorized };

// Why no position came. `failed` carries the location service's own error (its domain and code).
class LocationError : public Error {
public:
    enum class Reason {
        servicesDisabled,
        permissionNotRequested,
        permissionDenied,
        unavailable,
        requestInFlight,
        failed,
    };

    explicit LocationError(Reason reason);
    LocationError(QString domain, int code, QString message);

    Reason reason() const noexcept { return reason_; }
    // "LocationError" with the reason's number for our own reasons; the service's domain for `failed`.
    const QString& domain() const noexcept { return domain_; }
    int code() const noexcept { return code_; }

    // The sentence of each of our reasons ("Current location is unavailable.").
    static QString description(Reason reason);

private:
    Reason reason_;
    QString domain_;
    int code_;
};

// Where this computer is, roughly. Implementations are thread-safe.
class LocationProvider {
public:
    virtual ~LocationProvider();

    // One position, or a LocationError. `requestsAuthorization` allows the desktop to ask the person; without
    // it a provider that was never allowed to ask fails with permissionNotRequested. Blocks the calling thread
    // until the answer comes; the desktop implementation must not be called on its own thread.
    virtual GeoFix currentLocation(bool requestsAuthorization, const CancellationToken& cancel = {}) = 0;
    virtual LocationAuthorization authorization() const = 0;
};

} // namespace yorvane
