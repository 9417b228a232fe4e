#pragma once

#include "platform/location_provider.h"
#include "platform/user_defaults.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QGeoPositionInfo;
class QGeoPositionInfoSource;

namespace yorvane {

// The position of this computer through Qt Positioning (GeoClue on the desktop). Lives on the GUI thread,
// where the position source delivers its answers; one request runs at a time, a fix younger than half an hour
// is reused, and a request that gets no fix in time fails with `unavailable`.
//
// The desktop asks the person itself when GeoClue is first started for us; so that this never happens
// unasked, the source is only started once a caller allowed asking (the user default requestedKey records
// that, "not determined" until then).
class DesktopLocationProvider : public QObject, public LocationProvider {
    Q_OBJECT

public:
    using Result = std::variant<GeoFix, LocationError>;
    // Makes the position source, owned by `parent`; null when the desktop has no location service.
    using SourceFactory = std::function<QGeoPositionInfoSource*(QObject* parent)>;

    struct Options {
        std::chrono::milliseconds timeout{12'000};
        std::chrono::seconds recentFixAge{1800};
        SourceFactory makeSource = &DesktopLocationProvider::makeDesktopSource;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    };

    static const QString requestedKey;

    explicit DesktopLocationProvider(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);
    DesktopLocationProvider(std::shared_ptr<UserDefaults> defaults, Options options, QObject* parent = nullptr);
    ~DesktopLocationProvider() override;

    // GeoClue's source with this application's desktop id, or null when no GeoClue service is on the system bus.
    static QGeoPositionInfoSource* makeDesktopSource(QObject* parent);

    // From another thread: hands the request to this object's thread and waits for its answer.
    GeoFix currentLocation(bool requestsAuthorization, const CancellationToken& cancel = {}) override;
    LocationAuthorization authorization() const override;

    // On this object's thread. `done` runs exactly once: at once for a cached fix or a refusal, later for an
    // answer of the location service.
    void request(bool requestsAuthorization, std::function<void(Result)> done);

private:
    std::optional<GeoFix> recentFix() const;
    QGeoPositionInfoSource* source();
    void requestForCurrentAuthorization(bool requestsAuthorization);
    void finish(Result result);
    void positionArrived(const QGeoPositionInfo& info);
    void sourceFailed(int error);

    std::shared_ptr<UserDefaults> defaults_;
    Options options_;
    QGeoPositionInfoSource* source_ = nullptr;
    bool sourceMade_ = false;
    std::function<void(Result)> pending_;
    QTimer timeout_;
    std::atomic_bool denied_ = false;
};

} // namespace yorvane
