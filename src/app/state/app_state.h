#pragma once

#include "app/state/account_context.h"
#include "app/state/account_status_state.h"
#include "app/state/active_invite_state.h"
#include "app/state/enterprise_state.h"
#include "app/state/invite_links.h"
#include "app/state/local_notification_access.h"
#include "app/state/navigation_state.h"
#include "app/state/notification_center_state.h"
#include "app/state/preferences_state.h"
#include "app/state/software_update_controller.h"
#include "app/state/workspace_state.h"
#include "features/auth/auth_flow_model.h"
#include "features/calendar/calendar_services.h"
#include "features/vault/vault_keyring_handle.h"
#include "backend/app_data_snapshot.h"
#include "notifications/overview_notifications_handle.h"
#include "session/social_auth_coordinator.h"
#include "store/data_store_handle.h"
#include "weather/weather_services.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

class APIClient;
class DesktopNotifier;
class ExternalLinkRouter;
class OverviewNotificationScheduler;
class ProjectDataStore;
class SessionService;

// The data store the features get, with the switch of its local data: one scope per account, "signed-out"
// while nobody is, the demo's own scope in the demo workspace.
struct ProjectDataBinding {
    std::shared_ptr<ProjectDataStore> store;
    std::function<void(const QString& scopeKey)> configureLocalDataScope;
    // The ICU locale the store sorts names and titles with: the person's language and region.
    std::function<void(const QString& localeId)> setLocaleId;
};

// What the state needs of the demo workspace: when it is on (asked on every read), the account comes from
// here and nothing goes to the backend.
struct DemoWorkspaceHooks {
    std::function<bool()> isEnabled;
    QString scopeKey;
    // Writes the demo data into the demo scope, its days counted from today in `zone`; blocks, so it runs off
    // the GUI thread.
    std::function<void(const QTimeZone& zone)> seed;
    std::function<AppDataSnapshot()> snapshot;
};

// What the application hands the state when it starts.
struct AppStateSetup {
    std::shared_ptr<APIClient> client;
    std::function<ProjectDataBinding(const std::shared_ptr<APIClient>&)> makeProjectData;
    // Opens a social sign-in page in the browser.
    SocialAuthCoordinator::Browser browser;
    DemoWorkspaceHooks demo;
    // The file of the preferences kept on this computer; the user's configuration folder when absent.
    std::optional<QString> preferencesFile;
    // Which accounts finished the region sheet here; the user's configuration folder when absent.
    std::optional<QString> onboardingFlagsFile;
    std::function<QDateTime()> clock;
    // Whether the desktop shows notifications; the session bus is asked when absent.
    LocalNotificationAccess::Probe notificationServiceProbe;
    // Where reminders pop up; the desktop's notification service on the session bus when absent.
    std::shared_ptr<DesktopNotifier> desktopNotifier;
    // The file of an account's pending reminders, by its data scope key; a file of the scope's folder when absent.
    std::function<QString(const QString& scopeKey)> remindersFile;
    // Moves the documents' caches of an account from an older key to its own; nothing moves when absent.
    std::function<void(const QString& fromKey, const QString& toKey)> moveAccountCaches;
    // The weather's services; the weather views show no weather without them.
    WeatherServices weather;
    // Where signed builds come from; updating is off when absent.
    std::shared_ptr<UpdateEngine> updates;
    // Where the calendar files the person chose are kept; the user defaults file when absent.
    std::shared_ptr<UserDefaults> calendarSettings;
    // Where the vault keeps signed-in accounts' passwords; the desktop keyring through the Secret Service when
    // absent (the demo keeps its passwords in memory and reaches no keyring).
    std::shared_ptr<SecretStore> vaultKeyring;
};

// The state of the application that the shell and every module read: it owns the backend client, the data
// store and the focused state objects below, runs the start-up load and the later refreshes of the account,
// takes the links the desktop hands over, and signs out everywhere at once when the backend refuses the
// sign-in. The root view picks its screen from `screen`.
class AppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the one application state.")
    Q_PROPERTY(yorvane::AuthFlowModel* session READ session CONSTANT)
    Q_PROPERTY(yorvane::NavigationState* navigation READ navigation CONSTANT)
    Q_PROPERTY(yorvane::NotificationCenterState* notifications READ notifications CONSTANT)
    Q_PROPERTY(yorvane::PreferencesState* preferences READ preferences CONSTANT)
    Q_PROPERTY(yorvane::WorkspaceState* workspace READ workspace CONSTANT)
    Q_PROPERTY(yorvane::ActiveInviteState* invite READ invite CONSTANT)
    Q_PROPERTY(yorvane::LocalNotificationAccess* localNotifications READ localNotifications CONSTANT)
    Q_PROPERTY(yorvane::AccountStatusState* accountStatus READ accountStatus CONSTANT)
    Q_PROPERTY(yorvane::EnterpriseState* enterprise READ enterprise CONSTANT)
    Q_PROPERTY(yorvane::DataStoreHandle store READ store CONSTANT)
    // What the Home, Agenda and All Tasks models hand their loaded overviews to.
    Q_PROPERTY(yorvane::OverviewNotificationsHandle overviewNotifications READ overviewNotifications CONSTANT)
    Q_PROPERTY(yorvane::WeatherServices weather READ weather CONSTANT)
    Q_PROPERTY(yorvane::SoftwareUpdateController* updates READ updates CONSTANT)
    // The backend's calendar store, the reader of the chosen calendar files and where their choice is kept.
    Q_PROPERTY(yorvane::CalendarServices calendar READ calendar CONSTANT)
    // The keyring of vault passwords; null in the demo.
    Q_PROPERTY(yorvane::VaultKeyringHandle vaultKeyring READ vaultKeyring CONSTANT)
    Q_PROPERTY(bool bootstrapping READ isBootstrapping NOTIFY screenChanged)
    Q_PROPERTY(bool authenticated READ isAuthenticated NOTIFY screenChanged)
    // "startup", "invite", "setupWizard", "signIn" or "shell".
    Q_PROPERTY(QString screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(int calendarCallbackRevision READ calendarCallbackRevision NOTIFY calendarCallbackChanged)
    Q_PROPERTY(QString calendarCallbackMessage READ calendarCallbackMessage NOTIFY calendarCallbackChanged)
    // Whether the process runs the demo workspace; it does not change while the process runs.
    Q_PROPERTY(bool demoMode READ isDemoMode CONSTANT)
    // Whether the backend connection has something to tell: it is offline or unavailable, or a backend message
    // stands.
    Q_PROPERTY(bool hasConnectionIssue READ hasConnectionIssue NOTIFY connectionIssueChanged)

public:
    explicit AppState(AppStateSetup setup, QObject* parent = nullptr);
    ~AppState() override;

    AuthFlowModel* session() const { return session_; }
    NavigationState* navigation() const { return navigation_; }
    NotificationCenterState* notifications() const { return notifications_; }
    PreferencesState* preferences() const { return preferences_; }
    WorkspaceState* workspace() const { return workspace_; }
    ActiveInviteState* invite() const { return invite_; }
    LocalNotificationAccess* localNotifications() const { return localNotifications_; }
    AccountStatusState* accountStatus() const { return accountStatus_; }
    EnterpriseState* enterprise() const { return enterprise_; }
    DataStoreHandle store() const { return DataStoreHandle(projectData_.store); }
    OverviewNotificationsHandle overviewNotifications() const;
    const WeatherServices& weather() const { return setup_.weather; }
    SoftwareUpdateController* updates() const { return updates_; }
    const CalendarServices& calendar() const { return calendar_; }
    const VaultKeyringHandle& vaultKeyring() const { return vaultKeyring_; }
    OverviewNotificationScheduler* overviewNotificationScheduler() const { return overviewScheduler_; }
    const std::shared_ptr<APIClient>& apiClient() const { return client_; }

    bool isBootstrapping() const { return bootstrapping_; }
    bool isAuthenticated() const;
    QString screen() const;
    int calendarCallbackRevision() const { return calendarRevision_; }
    const QString& calendarCallbackMessage() const { return calendarMessage_; }
    bool isDemoMode() const { return isDemo(); }
    bool hasConnectionIssue() const;

    // The start-up load of the account; the start-up status shows until it ends.
    void start();
    // The window came forward again: the account is read again when its last read is 300 s old.
    Q_INVOKABLE void handleAppBecameActive();
    Q_INVOKABLE void refreshAccountSnapshotIfStale(int minimumIntervalSeconds);
    // Loads the account and applies it; `done` runs once it is applied or failed.
    void loadInitialData(bool selectHomeOnSuccess, std::function<void()> done = {});
    Q_INVOKABLE void handleExternalURL(const QString& url);
    // The links of one start or one message, routed in order. Of the invite links among them only the newest
    // opens: each opening reads the invite from the backend, and the next would replace it at once.
    void handleExternalURLs(const QStringList& urls);
    void openInvite(const YInviteRoute& route);
    // The invite screen's sign-in panel: "login" or "signup", without the message of an earlier attempt.
    Q_INVOKABLE void showInviteSignIn(const QString& route);
    // Goes where a notification of the drawer points: its invite, task, reminder or project section.
    Q_INVOKABLE void openNotification(const QString& itemId);
    // Accepts or declines the invite of a notification, then reads the account and the list again.
    Q_INVOKABLE void respondToNotificationInvite(const QString& itemId, bool accept);
    // The backend refused the sign-in somewhere: signed out everywhere, with the text on the sign-in screen.
    void signOutEverywhere(const QString& message);
    // The company settings, when the person belongs to a company, on the tab asked for ("overview",
    // "members", "access", "profile") and with an address for the add-member form; a null text asks for
    // nothing and leaves an earlier request standing.
    Q_INVOKABLE void openEnterpriseManagement(const QString& tab = QString(), const QString& prefillEmail = QString());

Q_SIGNALS:
    void screenChanged();
    void calendarCallbackChanged();
    void connectionIssueChanged();

private:
    bool isDemo() const;
    // A fixed text in the person's language; a sentence with a placeholder is worded before it is filled.
    QString worded(const QString& text) const;
    AccountContext accountContext();
    void loadDemo(bool selectHomeOnSuccess, std::function<void()> done);
    void apply(const AppDataSnapshot& snapshot, bool demo);
    void afterLoad(bool selectHomeOnSuccess);
    // Back to nobody signed in; the session on this computer (token, cookies) goes too when `forgetSession`.
    void clearRuntimeData(bool forgetSession);
    void reportFailure(const QString& message);
    void finishBootstrap();
    void handleCalendarCallback(const QString& url);
    void openNotificationSource(const YNotificationItem& item, const QString& projectTab, const QString& personalSection);
    void handStoreLocale();
    // The scheduler follows the account: its reminders file while one is signed in, nothing otherwise.
    void openReminders(const QString& scopeKey);

    AppStateSetup setup_;
    std::shared_ptr<APIClient> client_;
    ProjectDataBinding projectData_;
    std::shared_ptr<SessionService> sessionService_;
    SocialAuthCoordinator* coordinator_;
    AuthFlowModel* session_;
    NavigationState* navigation_;
    NotificationCenterState* notifications_;
    PreferencesState* preferences_;
    WorkspaceState* workspace_;
    ActiveInviteState* invite_;
    LocalNotificationAccess* localNotifications_;
    AccountStatusState* accountStatus_;
    EnterpriseState* enterprise_;
    SoftwareUpdateController* updates_;
    std::shared_ptr<DesktopNotifier> notifier_;
    OverviewNotificationScheduler* overviewScheduler_;
    std::unique_ptr<ExternalLinkRouter> router_;
    // The newest invite link of the links being routed.
    std::optional<YInviteRoute> newestInvite_;

    bool bootstrapping_ = true;
    bool demoApplied_ = false;
    std::optional<QDateTime> lastRefreshAt_;
    CalendarServices calendar_;
    VaultKeyringHandle vaultKeyring_;
    int calendarRevision_ = 0;
    QString calendarMessage_;
    QString storeLocaleId_;
};

} // namespace yorvane
