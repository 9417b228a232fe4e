/*
 * Delivers the computer's position from Qt's GeoClue source, with one request under way at a time.
 * `request` makes the source on first use, tries its last known position, then parks the callback
 * in `pending_` and starts the source. A position, an error or the time-out all end in `finish`,
 * which hands over one result. All of this belongs on the provider's own thread; `currentLocation`
 * is the blocking form for other threads, which queues a request there and waits. That the person
 * was asked is stored in the defaults, while a refusal is held in memory.
 */
#include "platform/desktop_location_provider.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGeoPositionInfoSource>
#include <QLoggingCategory>
#include <QThread>

#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcLocation, "yorvane.weather-location")

const QString kGeoClueService = u"org.freedesktop.GeoClue2"_s;

const char* authorizationName(LocationAuthorization authorization)
{
    switch (authorization) {
    case LocationAuthorization::notDetermined:
        return "notDetermined";
    case LocationAuthorization::denied:
        return "denied";
    case LocationAuthorization::authorized:
        return "authorized";
    }
    return "unknown";
}

} // namespace

const QString DesktopLocationProvider::requestedKey = u"weather/locationRequested"_s;

DesktopLocationProvider::DesktopLocationProvider(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : DesktopLocationProvider(std::move(defaults), Options{}, parent)
{
}

DesktopLocationProvider::DesktopLocationProvider(std::shared_ptr<UserDefaults> defaults, Options options,
                                                 QObject* parent)
    : QObject(parent), defaults_(std::move(defaults)), options_(std::move(options))
{
    // One shot per request: `requestForCurrentAuthorization` starts the timer and `finish` stops
    // it.
    timeout_.setSingleShot(true);
    timeout_.setTimerType(Qt::CoarseTimer);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        qCCritical(lcLocation) << "Location request timed out after" << options_.timeout.count() << "ms";
        finish(LocationError(LocationError::Reason::unavailable));
    });
}

// The callback still runs with all members alive, because they are destroyed after this body. With
// no request under way, `finish` does nothing.
DesktopLocationProvider::~DesktopLocationProvider()
{
    // A caller still waiting hears that no position came.
    finish(LocationError(LocationError::Reason::unavailable));
}

// Returns null when there is no system bus or no GeoClue, which `request` reports as
// `servicesDisabled`. A source that is made belongs to `parent`.
QGeoPositionInfoSource* DesktopLocationProvider::makeDesktopSource(QObject* parent)
{
    // GeoClue is started on demand by the system bus, so it is either running or activatable; without it
    // Qt's plugin would still make a source that only ever fails.
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.interface())
        return nullptr;
    const QDBusConnectionInterface* interface = bus.interface();
    // The list of activatable services is fetched only if the service is not already running.
    const bool present = interface->isServiceRegistered(kGeoClueService).value()
        || interface->activatableServiceNames().value().contains(kGeoClueService);
    if (!present)
        return nullptr;
    // GeoClue refuses a client that names no desktop id.
    return QGeoPositionInfoSource::createSource(u"geoclue2"_s, {{u"desktopId"_s, u"yorvane"_s}}, parent);
}

// `authorized` means that access was asked for and no refusal is known to this object, not that
// the desktop has granted it. The refusal is tested first because the stored flag stays set after
// one.
LocationAuthorization DesktopLocationProvider::authorization() const
{
    if (denied_)
        return LocationAuthorization::denied;
    return defaults_->flag(requestedKey) ? LocationAuthorization::authorized : LocationAuthorization::notDetermined;
}

QGeoPositionInfoSource* DesktopLocationProvider::source()
{
    // A separate flag, since a null `source_` is a valid outcome: a missing service is looked up
    // once and not again for this provider's lifetime.
    if (!sourceMade_) {
        sourceMade_ = true;
        source_ = options_.makeSource ? options_.makeSource(this) : nullptr;
        if (source_) {
            source_->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
            connect(source_, &QGeoPositionInfoSource::positionUpdated, this, &DesktopLocationProvider::positionArrived);
            connect(source_, &QGeoPositionInfoSource::errorOccurred, this,
                    [this](QGeoPositionInfoSource::Error error) { sourceFailed(int(error)); });
        }
    }
    return source_;
}

std::optional<GeoFix> DesktopLocationProvider::recentFix() const
{
    // Reads the member and never makes the source, so `request` has to call `source()` beforehand.
    if (!source_)
        return std::nullopt;
    const QGeoPositionInfo last = source_->lastKnownPosition();
    if (!last.isValid() || !last.timestamp().isValid())
        return std::nullopt;
    // The absolute value treats a timestamp ahead of the clock like one equally far behind: 30
    // seconds in the future counts as 30 seconds old.
    const qint64 age = std::abs(last.timestamp().secsTo(options_.now()));
    // The limit itself is already too old: with a limit of 60 seconds, 59 passes and 60 does not.
    if (age >= options_.recentFixAge.count())
        return std::nullopt;
    return GeoFix{last.coordinate().latitude(), last.coordinate().longitude(), last.timestamp().toUTC()};
}

// `done` may run before this returns: for a cached fix, a missing service, a request already under
// way or access not yet asked for. A cached fix is handed out even while another request waits,
// and without looking at the stored flag.
void DesktopLocationProvider::request(bool requestsAuthorization, std::function<void(Result)> done)
{
    // Making the source asks the person nothing; only starting it may.
    const bool hasSource = source() != nullptr;
    if (const std::optional<GeoFix> fix = recentFix()) {
        qCInfo(lcLocation) << "Using a recent cached desktop location";
        done(*fix);
        return;
    }
    if (!hasSource) {
        qCCritical(lcLocation) << "Location request stopped because the desktop location service is not available";
        done(LocationError(LocationError::Reason::servicesDisabled));
        return;
    }
    qCInfo(lcLocation).nospace() << "Location request started authorization=" << authorizationName(authorization())
                                 << " requestsAuthorization=" << requestsAuthorization;
    // The newcomer is turned away and the earlier request keeps waiting undisturbed.
    if (pending_) {
        done(LocationError(LocationError::Reason::requestInFlight));
        return;
    }
    // Stored before the next call, because `finish` delivers through `pending_` and would drop a
    // result without it.
    pending_ = std::move(done);
    requestForCurrentAuthorization(requestsAuthorization);
}

void DesktopLocationProvider::requestForCurrentAuthorization(bool requestsAuthorization)
{
    // The flag separates a first use from later ones. A caller that may not prompt stops here
    // until some other request has been allowed to ask.
    if (!defaults_->flag(requestedKey)) {
        if (!requestsAuthorization) {
            qCInfo(lcLocation) << "Location authorization has not been requested";
            finish(LocationError(LocationError::Reason::permissionNotRequested));
            return;
        }
        qCInfo(lcLocation) << "Requesting desktop location access";
        // Set before the source starts, so access counts as asked for even if this request then
        // times out.
        defaults_->setFlag(requestedKey, true);
    }
    // A refusal is asked again: the desktop remembers the person's answer and may have been told otherwise
    // since; only the settings button reads the refusal.
    timeout_.start(options_.timeout);
    // Called after the timer starts: an error raised during the call reaches `finish`, which stops
    // the timer again. The source gets the same limit, so whichever reports first ends the request
    // and the other finds `pending_` empty.
    source_->requestUpdate(int(options_.timeout.count()));
}

void DesktopLocationProvider::positionArrived(const QGeoPositionInfo& info)
{
    if (!pending_)
        return; // a late answer after a time-out
    if (!info.isValid()) {
        qCCritical(lcLocation) << "The desktop location service returned an empty location update";
        finish(LocationError(LocationError::Reason::unavailable));
        return;
    }
    qCInfo(lcLocation) << "The desktop location service returned a location update";
    // A position proves that access is granted now, so an earlier refusal is lifted. This comes
    // before `finish`, so that a callback reading `authorization()` sees the new state.
    denied_ = false;
    // A position without a valid timestamp is dated with the current time instead of being
    // dropped.
    const QDateTime when = info.timestamp().isValid() ? info.timestamp().toUTC() : options_.now();
    finish(GeoFix{info.coordinate().latitude(), info.coordinate().longitude(), when});
}

void DesktopLocationProvider::sourceFailed(int error)
{
    // Errors that arrive while nobody waits are ignored whole, so they do not change `denied_`
    // either.
    if (!pending_ || error == QGeoPositionInfoSource::NoError)
        return;
    switch (error) {
    case QGeoPositionInfoSource::AccessError:
        qCInfo(lcLocation) << "Location request blocked by the desktop";
        // Set before `finish` runs the callback, which may ask for `authorization()` straight
        // away.
        denied_ = true;
        finish(LocationError(LocationError::Reason::permissionDenied));
        return;
    case QGeoPositionInfoSource::ClosedError:
        qCCritical(lcLocation) << "Location request stopped because desktop location services are off";
        finish(LocationError(LocationError::Reason::servicesDisabled));
        return;
    case QGeoPositionInfoSource::UpdateTimeoutError:
        qCCritical(lcLocation) << "The desktop location service found no position in time";
        finish(LocationError(LocationError::Reason::unavailable));
        return;
    default:
        qCCritical(lcLocation).nospace() << "The desktop location service failed domain=QGeoPositionInfoSource code="
                                         << error;
        // Other codes keep their number and their domain, so the caller can still tell them apart.
        finish(LocationError(u"QGeoPositionInfoSource"_s, error, LocationError::description(LocationError::Reason::failed)));
        return;
    }
}

void DesktopLocationProvider::finish(Result result)
{
    // Makes `finish` harmless to call twice: the first result wins, and later ones find nothing to
    // deliver.
    if (!pending_)
        return;
    // Taken before it runs, so that whatever `done` starts finds the provider idle.
    const std::function<void(Result)> done = std::exchange(pending_, {});
    // Stopped before `done` runs, since `done` may make a new request and start this same timer;
    // stopping it afterwards would leave that request without a limit.
    timeout_.stop();
    done(std::move(result));
}

GeoFix DesktopLocationProvider::currentLocation(bool requestsAuthorization, const CancellationToken& cancel)
{
    if (QThread::currentThread() == thread()) {
        // Waiting here would stop the very thread that delivers the answer.
        qCWarning(lcLocation) << "A blocking location request was made on the location service's own thread";
        throw LocationError(LocationError::Reason::unavailable);
    }
    struct Waiter {
        std::mutex mutex;
        std::condition_variable ready;
        std::optional<Result> result;
    };
    // Shared between both threads because the waiting one may give up first. The queued request
    // then still holds a valid Waiter to write its late result into.
    const auto waiter = std::make_shared<Waiter>();
    QMetaObject::invokeMethod(
        this,
        [this, waiter, requestsAuthorization] {
            request(requestsAuthorization, [waiter](Result result) {
                const std::lock_guard lock(waiter->mutex);
                waiter->result = std::move(result);
                waiter->ready.notify_all();
            });
        },
        Qt::QueuedConnection);

    // The request has its own time-out; this bound only guards against a thread that never gets to it (the
    // application closing). A permission prompt left open is covered by the same bound.
    const auto deadline = std::chrono::steady_clock::now() + options_.timeout + std::chrono::seconds(5);
    std::unique_lock lock(waiter->mutex);
    // The result is tested before cancellation and deadline, so an answer that has already arrived
    // wins. The loop also absorbs spurious wake-ups.
    while (!waiter->result) {
        // Giving up ends just the waiting. The request goes on in the provider's thread and fills
        // `pending_` until it finishes, so a new one may meet `requestInFlight` meanwhile.
        // Cancellation and deadline look the same to the caller: both are `unavailable`.
        if (cancel.isCancelled() || std::chrono::steady_clock::now() >= deadline)
            throw LocationError(LocationError::Reason::unavailable);
        // Waiting releases the lock, which lets the callback store its result. The token wakes
        // nobody, so it is polled: a cancellation is noticed after about 100 ms at most.
        waiter->ready.wait_for(lock, std::chrono::milliseconds(100));
    }
    // An error travels between the threads as a value and is thrown here, on the caller's thread.
    if (const auto* error = std::get_if<LocationError>(&*waiter->result))
        throw *error;
    return std::get<GeoFix>(*waiter->result);
}

} // namespace yorvane
