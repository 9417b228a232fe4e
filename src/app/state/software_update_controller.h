#pragma once

#include "core/async.h"
#include "platform/update_engine.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

// The one object of the application that updates it: it checks the signed feed quietly a moment after the
// start, when the window becomes active and when checking becomes possible again (at most every 900 s unless
// forced, never while an update is known), runs the person's explicit checks and downloads, and publishes
// where an update stands as a few flags, one found update and one last message. The Help menu, the top bar's
// update pill and the Updates settings page read it. A downloaded build is checked and staged while the
// application runs and switched in when it quits; nothing is installed or restarted while it runs.
class SoftwareUpdateController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY changed)
    // The runtime state: ready with the feed address, or not configured with the reason.
    Q_PROPERTY(bool configured READ isConfigured CONSTANT)
    Q_PROPERTY(QUrl feedURL READ feedURL CONSTANT)
    Q_PROPERTY(QString notConfiguredReason READ notConfiguredReason CONSTANT)
    // Empty while there is none.
    Q_PROPERTY(QString lastCheckMessage READ lastCheckMessage NOTIFY changed)
    Q_PROPERTY(bool hasAvailableUpdate READ hasAvailableUpdate NOTIFY changed)
    Q_PROPERTY(bool isCheckingForUpdateInformation READ isCheckingForUpdateInformation NOTIFY changed)
    Q_PROPERTY(bool isDownloadingUpdate READ isDownloadingUpdate NOTIFY changed)
    Q_PROPERTY(bool isInstallingUpdate READ isInstallingUpdate NOTIFY changed)
    Q_PROPERTY(bool isReadyToInstallOnQuit READ isReadyToInstallOnQuit NOTIFY changed)
    Q_PROPERTY(bool isUpdateActionVisible READ isUpdateActionVisible NOTIFY changed)
    Q_PROPERTY(bool canStartUpdateDownload READ canStartUpdateDownload NOTIFY changed)
    Q_PROPERTY(QString updateActionTitle READ updateActionTitle NOTIFY changed)
    Q_PROPERTY(QString updateActionDetail READ updateActionDetail NOTIFY changed)
    // "0.1.0 (7)": this program's version and build.
    Q_PROPERTY(QString currentBuildLabel READ currentBuildLabel CONSTANT)
    // The two apart, as the About dialog shows them: "0.1.0" and "7".
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    Q_PROPERTY(QString currentBuild READ currentBuild CONSTANT)

public:
    // The update the feed last offered.
    struct AvailableUpdate {
        QString title;
        QString displayVersion;
        QString build;
        QUrl downloadURL;
        QUrl releaseNotesURL;
        quint64 contentLength = 0;

        bool operator==(const AvailableUpdate&) const = default;
    };

    struct Options {
        std::shared_ptr<UpdateEngine> engine;
        std::function<QDateTime()> clock;
        RunningBuild running;
        // The lookup for the one detail that carries a version ("Yorvane %1 is available."); the views look up
        // the fixed ones. Unset: English.
        std::function<QString(const QString&)> translate;
    };

    explicit SoftwareUpdateController(Options options, QObject* parent = nullptr);
    ~SoftwareUpdateController() override;

    // Schedules the first probe (1.5 s from now). Does nothing when updating is not configured.
    void start();

    bool canCheckForUpdates() const { return canCheckForUpdates_; }
    bool isConfigured() const { return engine_ && engine_->setup().configuration.has_value(); }
    QUrl feedURL() const;
    QString notConfiguredReason() const;
    const QString& lastCheckMessage() const { return lastCheckMessage_; }
    const std::optional<AvailableUpdate>& availableUpdate() const { return availableUpdate_; }
    bool hasAvailableUpdate() const { return availableUpdate_.has_value(); }
    bool isCheckingForUpdateInformation() const { return checking_; }
    bool isDownloadingUpdate() const { return downloading_; }
    bool isInstallingUpdate() const { return installing_; }
    bool isReadyToInstallOnQuit() const { return readyOnQuit_; }
    bool isUpdateActionVisible() const;
    bool canStartUpdateDownload() const;
    QString updateActionTitle() const;
    QString updateActionDetail() const;
    // What the configuration means for the person, by runtime state.
    QString configurationText() const;
    QString currentBuildLabel() const { return running_.label(); }
    QString currentVersion() const { return running_.version.trimmed().isEmpty() ? QStringLiteral("0.0.0") : running_.version; }
    QString currentBuild() const { return running_.build.trimmed().isEmpty() ? QStringLiteral("0") : running_.build; }

    // The person's explicit check; an update it finds is downloaded and staged at once.
    Q_INVOKABLE void checkForUpdates();
    // The person's request to fetch the update found. Nothing once one is ready on quit.
    Q_INVOKABLE void downloadAvailableUpdate();
    Q_INVOKABLE void refreshUpdateAvailabilityIfStale(bool force);
    // The application quits: work under way is abandoned (a download is cut off, so that quitting does not
    // wait for it), and a staged build is switched in.
    void finishOnQuit();

    static constexpr int kProbeIntervalSeconds = 900;
    static constexpr int kFirstProbeDelayMs = 1500;

Q_SIGNALS:
    void changed();
    // A check the person asked for could not reach the feed: the application shows "Update Server Unavailable".
    void feedUnavailable(const QString& message);

private:
    enum class Mode { user, probe };

    void preflightAndRun(Mode mode);
    void runCheck(Mode mode);
    void startDownload(const UpdateItem& item);
    // A sentence with a placeholder, in the person's language before it is filled.
    QString worded(const QString& pattern) const;
    void finishUnavailable(Mode mode, const QString& message);
    void flagsOff();
    void setBusy(bool busy);
    void publish();
    static AvailableUpdate availableFrom(const UpdateItem& item);

    std::shared_ptr<UpdateEngine> engine_;
    std::function<QDateTime()> clock_;
    RunningBuild running_;
    std::function<QString(const QString&)> translate_;

    bool canCheckForUpdates_ = false;
    QString lastCheckMessage_;
    std::optional<AvailableUpdate> availableUpdate_;
    bool checking_ = false;
    bool downloading_ = false;
    bool installing_ = false;
    bool readyOnQuit_ = false;

    std::optional<QDateTime> lastAvailabilityProbeAt_;
    bool userRequestedDownload_ = false;
    // An engine call is under way; the engine takes one at a time.
    bool busy_ = false;
    QString stagedFolder_;
    CancellationToken work_;
};

} // namespace yorvane
