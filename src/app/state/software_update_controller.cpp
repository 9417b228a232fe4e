/*
 * Drives an update through one chain: preflight, check, download and staging, where the success
 * handler of each step starts the next. busy_ is raised once in preflightAndRun and stays up
 * across the chain, so the entry points turn away a second run until it ends. Each way out settles
 * the flags, then calls setBusy(false), then publish(), so that views reading on changed() see the
 * final state. A probe and a person's request share this path and differ in the flags they show
 * and in whether a found update is fetched.
 */
#include "app/state/software_update_controller.h"

#include "core/async.h"

#include <QLoggingCategory>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace yorvane {

Q_LOGGING_CATEGORY(lcUpdates, "yorvane.updates")

namespace {

const QString kLatestBuild = u"You already have the latest signed Yorvane build."_s;
const QString kCheckFailed = u"Update check failed. Please try again."_s;
const QString kReadyOnQuitMessage = u"Update downloaded. It will install after you quit Yorvane."_s;

} // namespace

// Without a clock in the options the current UTC time serves, so clock_ can be called unchecked.
// engine_ may be null, and isConfigured() covers that.
SoftwareUpdateController::SoftwareUpdateController(Options options, QObject* parent)
    : QObject(parent)
    , engine_(std::move(options.engine))
    , clock_(options.clock ? std::move(options.clock) : [] { return QDateTime::currentDateTimeUtc(); })
    , running_(std::move(options.running))
    , translate_(std::move(options.translate))
{
    // With a configured engine this turns canCheckForUpdates_ from false to true, which already
    // queues an unforced probe for the first turn of the event loop.
    setBusy(false);
}

SoftwareUpdateController::~SoftwareUpdateController()
{
    // The download holds a copy of this token, so cancelling here reaches a download still
    // running.
    work_.cancel();
}

void SoftwareUpdateController::start()
{
    if (!isConfigured())
        return;
    // Forced, because the probe queued by the constructor has usually stamped its time by now and
    // the 900 s rule would drop this one. If that probe is still running, busy_ drops it all the
    // same.
    QTimer::singleShot(kFirstProbeDelayMs, this, [this] { refreshUpdateAvailabilityIfStale(true); });
}

QUrl SoftwareUpdateController::feedURL() const
{
    return isConfigured() ? engine_->setup().configuration->feedURL : QUrl();
}

// A null engine has no setup to ask, so it gets a fixed sentence; otherwise the reason comes from
// the setup as it stands.
QString SoftwareUpdateController::notConfiguredReason() const
{
    if (!engine_)
        return u"Update configuration has not been checked yet."_s;
    return engine_->setup().reason;
}

bool SoftwareUpdateController::isUpdateActionVisible() const
{
    return availableUpdate_.has_value() || downloading_ || installing_ || readyOnQuit_;
}

bool SoftwareUpdateController::canStartUpdateDownload() const
{
    return canCheckForUpdates_ && !readyOnQuit_ && !downloading_ && !installing_;
}

QString SoftwareUpdateController::updateActionTitle() const
{
    // The order ranks the states from furthest along to least, so a staged update wins over
    // whatever the other flags say. updateActionDetail() keeps the same order, so title and detail
    // agree.
    if (readyOnQuit_)
        return u"Ready on Quit"_s;
    if (installing_)
        return u"Preparing"_s;
    if (downloading_)
        return u"Downloading"_s;
    return u"Download Update"_s;
}

QString SoftwareUpdateController::updateActionDetail() const
{
    if (readyOnQuit_)
        return u"The update will install after you quit Yorvane normally."_s;
    if (installing_)
        return u"Preparing the downloaded update for the next app launch."_s;
    if (downloading_)
        return u"Downloading the update in the background."_s;
    if (availableUpdate_) {
        // The build is added only when it tells something more: version "0.1.0" with build "7"
        // reads "0.1.0 (7)", while "7" with build "7" reads just "7".
        const QString version = availableUpdate_->displayVersion == availableUpdate_->build
                                    ? availableUpdate_->displayVersion
                                    : availableUpdate_->displayVersion + u" ("_s + availableUpdate_->build + u")"_s;
        return worded(u"Yorvane %1 is available."_s).arg(version);
    }
    if (checking_)
        return u"Checking for a newer signed build."_s;
    return configurationText();
}

QString SoftwareUpdateController::configurationText() const
{
    return isConfigured() ? u"Automatic updates are configured for the selected release channel."_s
                          : u"Update configuration is incomplete for this build."_s;
}

void SoftwareUpdateController::checkForUpdates()
{
    if (!isConfigured() || busy_)
        return;
    // Set before the chain starts, since runCheck() reads it later to decide on downloading at
    // once, whatever the configuration says about automatic downloads.
    userRequestedDownload_ = true;
    preflightAndRun(Mode::user);
}

void SoftwareUpdateController::downloadAvailableUpdate()
{
    if (!isConfigured() || readyOnQuit_ || busy_)
        return;
    userRequestedDownload_ = true;
    // Shown at once, before the preflight answers; checkForUpdates() shows downloading only after
    // the feed was reached.
    downloading_ = true;
    installing_ = false;
    publish();
    preflightAndRun(Mode::user);
}

void SoftwareUpdateController::refreshUpdateAvailabilityIfStale(bool force)
{
    // The engine's own flag, not the published copy, which follows it a turn of the event loop later.
    if (!isConfigured() || busy_ || readyOnQuit_)
        return;
    // One reading serves both the comparison and the stamp. A probe at 12:00:00 blocks an unforced
    // one at 12:14:59 (899 s) and lets one at 12:15:00 (900 s) through.
    const QDateTime now = clock_();
    if (!force) {
        if (availableUpdate_)
            return;
        // A clock set back gives a negative span, which counts as too soon as well.
        if (lastAvailabilityProbeAt_ && lastAvailabilityProbeAt_->secsTo(now) < kProbeIntervalSeconds)
            return;
    }
    // Stamped before the answer is known, so a failed probe counts too. Its ending calls
    // setBusy(false), which queues another unforced probe; without the stamp an unreachable server
    // would be asked again without pause.
    lastAvailabilityProbeAt_ = now;
    preflightAndRun(Mode::probe);
}

void SoftwareUpdateController::preflightAndRun(Mode mode)
{
    if (mode == Mode::probe)
        checking_ = true;
    setBusy(true);
    publish();
    // The work captures the engine's shared pointer rather than this, so the engine outlives a
    // controller destroyed while the call runs.
    runAsync(
        this, [engine = engine_] { return engine->preflight(); },
        [this, mode](const FeedPreflight& answer) {
            if (!answer.reached())
                return finishUnavailable(mode, worded(u"Yorvane could not reach the update server. %1"_s).arg(answer.failure));
            if (answer.status == 0)
                return finishUnavailable(mode, u"The update server did not return a valid response."_s);
            // Only 2xx goes on to the check: 204 passes, 304 ends here as "HTTP 304".
            if (answer.status < 200 || answer.status > 299)
                return finishUnavailable(mode, worded(u"The update server returned HTTP %1."_s).arg(answer.status));
            lastCheckMessage_.clear();
            if (mode == Mode::user)
                downloading_ = userRequestedDownload_; // the interactive check has started
            publish();
            runCheck(mode);
        },
        [this, mode](const QString& message) {
            finishUnavailable(mode, worded(u"Yorvane could not reach the update server. %1"_s).arg(message));
        });
}

QString SoftwareUpdateController::worded(const QString& pattern) const
{
    return translate_ ? translate_(pattern) : pattern;
}

// Ends a run that never got to the check. A probe clears only its own flag and leaves its message
// without a signal; a person's request also gives up the download and raises feedUnavailable. An
// update found earlier stays offered.
void SoftwareUpdateController::finishUnavailable(Mode mode, const QString& message)
{
    if (mode == Mode::probe) {
        checking_ = false;
    } else {
        downloading_ = false;
        installing_ = false;
        userRequestedDownload_ = false;
    }
    lastCheckMessage_ = message;
    setBusy(false);
    publish();
    if (mode == Mode::user)
        Q_EMIT feedUnavailable(message);
}

void SoftwareUpdateController::runCheck(Mode mode)
{
    runAsync(
        this, [engine = engine_] { return engine->check(); },
        [this, mode](const std::optional<UpdateItem>& item) {
            if (!item) {
                // The feed offers nothing now, so an earlier offer is withdrawn, and flagsOff()
                // also drops a ready state. A probe leaves the message empty, as the preflight
                // cleared it.
                availableUpdate_.reset();
                checking_ = false;
                flagsOff();
                if (mode == Mode::user)
                    lastCheckMessage_ = kLatestBuild;
                setBusy(false);
                publish();
                return;
            }
            availableUpdate_ = availableFrom(*item);
            checking_ = false;
            // The configuration can be read without a test here, because a run starts only after
            // isConfigured() held.
            const bool automatic = engine_->setup().configuration->automaticDownload;
            if (!userRequestedDownload_ && !automatic) {
                // Offered, not fetched: the pill offers it.
                setBusy(false);
                publish();
                return;
            }
            // busy_ stays up on this path; the download's own endings lower it.
            startDownload(*item);
        },
        [this](const QString& message) {
            qCInfo(lcUpdates).noquote() << "update check failed:" << message;
            checking_ = false;
            flagsOff();
            lastCheckMessage_ = kCheckFailed;
            setBusy(false);
            publish();
        });
}

// Fetches and then stages one item. The item and the failure handler are copied into the
// callbacks, which run after this function has returned. A failure in either step keeps
// availableUpdate_, so the person can ask again.
void SoftwareUpdateController::startDownload(const UpdateItem& item)
{
    readyOnQuit_ = false;
    downloading_ = true;
    installing_ = false;
    publish();
    const auto failed = [this](const QString& message) {
        qCInfo(lcUpdates).noquote() << "update download failed:" << message;
        flagsOff();
        lastCheckMessage_ = kCheckFailed;
        setBusy(false);
        publish();
    };
    // Only the download takes the cancellation token; preflight, check and staging are not given
    // it.
    runAsync(
        this, [engine = engine_, item, cancel = work_] { return engine->download(item, cancel); },
        [this, item, failed](const QString& archive) {
            availableUpdate_ = availableFrom(item);
            downloading_ = false;
            installing_ = true; // unpacking begins
            publish();
            runAsync(
                this, [engine = engine_, item, archive] { return engine->stage(item, archive); },
                [this](const QString& folder) {
                    stagedFolder_ = folder;
                    downloading_ = false;
                    installing_ = false;
                    // Must be set before setBusy(false): canCheckForUpdates_ then stays false and
                    // no new probe is queued behind the staged build.
                    readyOnQuit_ = true;
                    userRequestedDownload_ = false;
                    lastCheckMessage_ = kReadyOnQuitMessage;
                    setBusy(false);
                    publish();
                },
                failed);
        },
        failed);
}

// stagedFolder_ is filled only after staging succeeded, so a quit during a download or an
// unpacking installs nothing. An Error from the switch is logged and quitting goes on.
void SoftwareUpdateController::finishOnQuit()
{
    work_.cancel();
    if (stagedFolder_.isEmpty() || !engine_)
        return;
    try {
        engine_->installOnQuit(stagedFolder_);
    } catch (const Error& error) {
        qCWarning(lcUpdates).noquote() << "the staged update was not switched in:" << error.message();
    }
}

void SoftwareUpdateController::flagsOff()
{
    downloading_ = false;
    installing_ = false;
    readyOnQuit_ = false;
    userRequestedDownload_ = false;
}

void SoftwareUpdateController::setBusy(bool busy)
{
    busy_ = busy;
    const bool could = canCheckForUpdates_;
    // Derived from busy_ and readyOnQuit_, so callers change readyOnQuit_ first and call this
    // afterwards. Only the step from false to true queues a probe; repeated calls with the same
    // outcome queue none.
    canCheckForUpdates_ = isConfigured() && !busy_ && !readyOnQuit_;
    // Checking becoming possible is a trigger of the background probe, a turn of the event loop later.
    if (canCheckForUpdates_ && !could)
        QTimer::singleShot(0, this, [this] { refreshUpdateAvailabilityIfStale(false); });
}

void SoftwareUpdateController::publish()
{
    Q_EMIT changed();
}

SoftwareUpdateController::AvailableUpdate SoftwareUpdateController::availableFrom(const UpdateItem& item)
{
    // The values follow the member order of AvailableUpdate; swapping two of the strings would
    // still compile.
    return {item.title, item.displayVersion, item.build, item.downloadURL, item.releaseNotesURL,
            quint64(item.contentLength)};
}

} // namespace yorvane
