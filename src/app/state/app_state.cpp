#include "app/state/app_state.h"

#include "app/state/active_invite_state.h"
#include "app/state/backend_outcome.h"
#include "app/state/navigation_state.h"
#include "app/state/notification_center_state.h"
#include "app/state/preferences_state.h"
#include "app/state/workspace_state.h"
#include "backend/api_client.h"
#include "backend/cloud_calendar_integration_store.h"
#include "backend/yorvane_cloud_store.h"
#include "backend/yorvane_cloud_write_store.h"
#include "core/days.h"
#include "features/auth/auth_flow_model.h"
#include "features/kit/store_wording.h"
#include "features/vault/vault_password_store.h"
#include "localization/app_localization.h"
#include "notifications/overview_notification_scheduler.h"
#include "platform/dbus_desktop_notifier.h"
#include "platform/ical_calendar_reader.h"
#include "platform/secret_service_store.h"
#include "platform/ini_user_defaults.h"
#include "session/external_link_router.h"
#include "session/session_service.h"
#include "session/session_store.h"
#include "store/local/local_data_scope.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcAppState, "yorvane.app.state")

constexpr int kActivationRefreshSeconds = 300;

// The updates of the demo workspace: none configured, so nothing ever asks the update feed.
class DemoUpdateEngine : public UpdateEngine {
public:
    const UpdateSetup& setup() const override { return setup_; }
    FeedPreflight preflight(const CancellationToken&) override { return {0, setup_.reason}; }
    std::optional<UpdateItem> check() override { return std::nullopt; }
    QString download(const UpdateItem&, const CancellationToken&) override { throw refusal(); }
    QString stage(const UpdateItem&, const QString&) override { throw refusal(); }
    void installOnQuit(const QString&) override {}

private:
    UpdateError refusal() const { return UpdateError(UpdateError::Kind::invalidFeed, setup_.reason); }

    const UpdateSetup setup_ = UpdateSetup::off(u"The demo workspace looks for no updates."_s);
};

// Older builds gave look-alike e-mails one key: before the account's store opens, its folder, and with it what
// goes by its key, takes the account's own key.
void adoptAccountData(const UserProfile& user, const VaultKeyringHandle& keyring,
                      const std::function<void(const QString&, const QString&)>& moveCaches)
{
    const LocalDataScope::Adoption adoption = LocalDataScope::adopt(user);
    if (adoption.movedFrom.isEmpty())
        return;
    if (!keyring.isNull()) {
        try {
            VaultPasswordStore(keyring.keyring, adoption.key, keyring.pendingRemovals).adoptItemsOf(adoption.movedFrom);
        } catch (const SecretStoreError& error) {
            qCWarning(lcAppState) << "Vault passwords could not move to the account's own key:" << int(error.reason());
        }
    }
    if (moveCaches)
        moveCaches(adoption.movedFrom, adoption.key);
}

} // namespace

AppState::AppState(AppStateSetup setup, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), client_(setup_.client)
{
    if (!setup_.clock)
        setup_.clock = [] { return QDateTime::currentDateTimeUtc(); };
    if (setup_.makeProjectData)
        projectData_ = setup_.makeProjectData(client_);
    // Every failed call a screen publishes reads in the person's language, worded by its kind.
    setErrorWording(&storewording::inPersonsLanguage);

    sessionService_ = std::make_shared<SessionService>(client_);
    // The demo keeps everything on this computer: its calendar page reads the calendar files only, and it
    // looks for no updates.
    if (!isDemo())
        calendar_.store = std::make_shared<CloudCalendarIntegrationStore>(client_);
    calendar_.reader = std::make_shared<IcalCalendarReader>();
    calendar_.settings = setup_.calendarSettings ? setup_.calendarSettings : std::make_shared<IniUserDefaults>();
    if (!isDemo()) {
        vaultKeyring_.keyring = setup_.vaultKeyring ? setup_.vaultKeyring : std::make_shared<SecretServiceStore>();
        vaultKeyring_.pendingRemovals = std::make_shared<IniUserDefaults>();
    }
    coordinator_ = new SocialAuthCoordinator(setup_.browser, this);
    session_ = new AuthFlowModel(sessionService_, coordinator_, this);
    navigation_ = new NavigationState(this);
    notifications_ = new NotificationCenterState(accountContext(), this);
    preferences_ = new PreferencesState(accountContext(), LocalPreferencesStore(setup_.preferencesFile),
                                        setup_.onboardingFlagsFile.value_or(PreferencesState::defaultFlagsFile()), this);
    workspace_ = new WorkspaceState(accountContext(), this);
    invite_ = new ActiveInviteState(accountContext(), this);
    localNotifications_ = new LocalNotificationAccess(setup_.notificationServiceProbe, this);
    accountStatus_ = new AccountStatusState(this);
    enterprise_ = new EnterpriseState(accountContext(), [this] { return preferences_->user().id; }, this);
    // Asked by a section as it appears, while its view is still being made: the reload starts from the event loop,
    // so the snapshot it publishes does not change what that view's making reads.
    enterprise_->setSnapshotRefresh([this](int seconds) {
        QMetaObject::invokeMethod(
            this, [this, seconds] { refreshAccountSnapshotIfStale(seconds); }, Qt::QueuedConnection);
    });
    const auto inPersonsLanguage = [this](const QString& text) { return worded(text); };
    enterprise_->setTranslate(inPersonsLanguage);
    updates_ = new SoftwareUpdateController(
        {isDemo() ? std::make_shared<DemoUpdateEngine>() : setup_.updates, setup_.clock, RunningBuild::compiledIn(),
         inPersonsLanguage},
        this);
    // The update's detail line is worded in the person's language: a language change words it again.
    connect(preferences_, &PreferencesState::userChanged, updates_, &SoftwareUpdateController::changed);
    notifier_ = setup_.desktopNotifier ? setup_.desktopNotifier : std::make_shared<DBusDesktopNotifier>();
    overviewScheduler_ = new OverviewNotificationScheduler(*notifier_, this);
    overviewScheduler_->setClock(setup_.clock);
    overviewScheduler_->setTranslate(inPersonsLanguage);
    // Reminders go out only where the desktop shows them; until it has been looked for, overviews wait.
    connect(localNotifications_, &LocalNotificationAccess::changed, overviewScheduler_, [this] {
        const QString& status = localNotifications_->status();
        overviewScheduler_->setAccess(status == u"available"_s ? OverviewNotificationScheduler::Access::granted
                                      : status == u"notDetermined"_s ? OverviewNotificationScheduler::Access::unknown
                                                                    : OverviewNotificationScheduler::Access::refused);
    });
    router_ = std::make_unique<ExternalLinkRouter>(
        *coordinator_, [this](const QString& url) { handleCalendarCallback(url); },
        [this](const QString& url) {
            if (auto route = InviteLinks::route(QUrl(url)))
                newestInvite_ = std::move(route);
        });

    // A sign-in of the flow is finished by the account load here, which also applies the account.
    session_->setAccountLoad([this](std::function<void(bool signedIn)> done) {
        loadInitialData(true, [this, done] {
            if (isAuthenticated() && invite_->isOpen()) {
                notifications_->setDrawerPresented(true);
                notifications_->loadIfNeeded();
                invite_->reloadQuietly();
            }
            done(isAuthenticated());
        });
    });
    session_->setInviteOpen([this] { return invite_->isOpen(); });
    session_->setLocalAccount([this] { return isDemo(); });
    connect(session_, &AuthFlowModel::signedOut, this, [this] {
        clearRuntimeData(false);
        navigation_->select(NavigationState::Module::home);
    });
    connect(session_, &AuthFlowModel::authenticatedChanged, this, &AppState::screenChanged);
    connect(session_, &AuthFlowModel::connectionStateChanged, this, &AppState::connectionIssueChanged);
    // The backend answers again: a locale choice it has not taken yet goes once more.
    connect(session_, &AuthFlowModel::connectionStateChanged, preferences_, [this] {
        if (session_->connectionState().kind == BackendConnectionState::Kind::online)
            preferences_->resendUnsynced();
    });
    connect(session_, &AuthFlowModel::lastBackendErrorChanged, this, &AppState::connectionIssueChanged);
    connect(session_, &AuthFlowModel::routeChanged, this, [this] {
        // A new account goes through the setup wizard first; the region sheet waits for another start.
        if (session_->authRoute().kind == AuthRoute::Kind::setupWizard)
            preferences_->setRegionSheetPresented(false);
        Q_EMIT screenChanged();
    });
    connect(invite_, &ActiveInviteState::changed, this, &AppState::screenChanged);
    // The store sorts as the person reads: a new language or region reorders what it hands out next.
    handStoreLocale();
    connect(preferences_, &PreferencesState::userChanged, this, &AppState::handStoreLocale);
    // A change made just before quitting is kept like any other.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, preferences_, &PreferencesState::savePending);
    // The wizard shows while the route asks for it; once its choices are kept the shell follows.
    connect(preferences_, &PreferencesState::setupIsSavingChanged, this, [this] {
        if (!preferences_->setupIsSaving())
            return;
        session_->setConnectionState(BackendConnectionState::loading(u"Saving account setup..."_s));
        session_->setLastBackendError(std::nullopt);
    });
    connect(preferences_, &PreferencesState::setupSaved, this, [this] {
        session_->setAuthRoute(AuthRoute::login());
        session_->setConnectionState(BackendConnectionState::online());
        session_->setLastBackendError(std::nullopt);
    });
}

AppState::~AppState() = default;

void AppState::handStoreLocale()
{
    const QString localeId = preferences_->localizationLocaleId();
    if (localeId == storeLocaleId_ || !projectData_.setLocaleId)
        return;
    storeLocaleId_ = localeId;
    projectData_.setLocaleId(localeId);
}

OverviewNotificationsHandle AppState::overviewNotifications() const
{
    return OverviewNotificationsHandle(overviewScheduler_);
}

void AppState::openReminders(const QString& scopeKey)
{
    QString file;
    if (setup_.remindersFile) {
        file = setup_.remindersFile(scopeKey);
    } else if (const QString folder = LocalDataScope::defaultDirectory(scopeKey); !folder.isEmpty()) {
        file = folder + u"/overview-reminders.json"_s;
    }
    if (file.isEmpty())
        overviewScheduler_->closeAccount();
    else
        overviewScheduler_->openAccount(file);
}

AccountContext AppState::accountContext()
{
    return {client_, [this] { return isDemo(); }, [this] { return isAuthenticated(); },
            [this](const QString& message) { signOutEverywhere(message); },
            [this](const QString& message) { reportFailure(message); },
            [this] {
                session_->setLastBackendError(std::nullopt);
                // An answer came: whatever cut the connection before is over.
                if (session_->connectionState().kind == BackendConnectionState::Kind::offline)
                    session_->setConnectionState(BackendConnectionState::online());
            }};
}

bool AppState::isDemo() const
{
    return setup_.demo.isEnabled && setup_.demo.isEnabled();
}

bool AppState::isAuthenticated() const
{
    return session_->isAuthenticated();
}

QString AppState::screen() const
{
    if (bootstrapping_)
        return u"startup"_s;
    if (!isAuthenticated())
        return invite_->isOpen() ? u"invite"_s : u"signIn"_s;
    if (session_->authRoute().kind == AuthRoute::Kind::setupWizard)
        return u"setupWizard"_s;
    return u"shell"_s;
}

void AppState::start()
{
    loadInitialData(false, [this] { localNotifications_->refresh(); });
    updates_->start();
}

void AppState::finishBootstrap()
{
    if (!bootstrapping_)
        return;
    bootstrapping_ = false;
    Q_EMIT screenChanged();
}

QString AppState::worded(const QString& text) const
{
    return AppLocalization::localized(text, preferences_->user().language);
}

void AppState::reportFailure(const QString& message)
{
    // A failed call arrives as the sentence of its kind, which has a row in every language.
    const QString shown = worded(message);
    session_->setConnectionState(BackendConnectionState::offline(shown));
    session_->setLastBackendError(shown);
}

void AppState::loadInitialData(bool selectHomeOnSuccess, std::function<void()> done)
{
    if (isDemo()) {
        loadDemo(selectHomeOnSuccess, std::move(done));
        return;
    }
    const SyncMode mode = workspace_->dataMode();
    // The mode's name stands as it is in every language; the views look the whole line up.
    session_->setConnectionState(BackendConnectionState::loading(mode == SyncMode::local ? u"Loading Local..."_s
                                                                                         : u"Loading Yorvane Cloud..."_s));
    session_->setLastBackendError(std::nullopt);
    // Later loads run behind the screens already open: only the first one shows the start-up status, and
    // a refresh updates the state objects in place.
    runAsync(
        this,
        [client = client_, mode] {
            return attemptBackend([&] { return YorvaneCloudStore(client).loadCloudShell(mode); });
        },
        [this, selectHomeOnSuccess, done](const BackendOutcome<AppDataSnapshot>& outcome) {
            if (outcome.ok()) {
                apply(*outcome.value, false);
                session_->setConnectionState(BackendConnectionState::online());
                // The sign-in holds for this run, but the keyring could not keep it for the next.
                if (const std::optional<KeyringProblem> problem = client_->tokenStorageProblem())
                    session_->setLastBackendError(storewording::keyringProblemText(*problem, preferences_->user().language));
                afterLoad(selectHomeOnSuccess);
            } else if (outcome.failure.authenticationFailure) {
                // Only a refused sign-in ends the session on this computer.
                clearRuntimeData(true);
                session_->setAuthRoute(AuthRoute::login());
                reportFailure(outcome.failure.message);
            } else {
                // The backend is out of reach or failing: the token stays for the next try and what is
                // shown stays as it is.
                qCInfo(lcAppState) << "account load failed, staying as we are";
                reportFailure(outcome.failure.message);
            }
            finishBootstrap();
            if (done)
                done();
        },
        [](const QString&) {});
}

void AppState::afterLoad(bool selectHomeOnSuccess)
{
    if (!isAuthenticated())
        return;
    if (selectHomeOnSuccess)
        navigation_->select(NavigationState::Module::home);
    notifications_->load();
    if (invite_->isOpen()) {
        notifications_->setDrawerPresented(true);
        notifications_->loadIfNeeded();
    }
}

void AppState::loadDemo(bool selectHomeOnSuccess, std::function<void()> done)
{
    session_->setConnectionState(BackendConnectionState::loading(u"Loading marketing demo..."_s));
    session_->setLastBackendError(std::nullopt);
    if (projectData_.configureLocalDataScope)
        projectData_.configureLocalDataScope(setup_.demo.scopeKey);
    // The demo account is applied once: what the person changed in it since lives only here and must survive
    // a refresh.
    const auto demoAccount = [this] { return setup_.demo.snapshot ? setup_.demo.snapshot() : AppDataSnapshot{}; };
    std::optional<AppDataSnapshot> account;
    if (!demoApplied_ || !isAuthenticated())
        account = demoAccount();
    // The records lie on days counted from the person's today. At the first load the person is the demo's
    // account, whose zone is applied only once the records are written: a device far from that zone would
    // otherwise find the demo's today on its yesterday or tomorrow.
    const QTimeZone zone =
        account ? PersonTimeZone::of(PreferencesState::timeZoneOf(account->user)) : PersonTimeZone::current();
    runAsync(
        this,
        [seed = setup_.demo.seed, zone] {
            return attemptBackend([&] {
                if (seed)
                    seed(zone);
            });
        },
        [this, selectHomeOnSuccess, done, demoAccount, account = std::move(account)](const BackendOutcome<bool>& outcome) {
            if (outcome.ok()) {
                if (!demoApplied_ || !isAuthenticated()) {
                    apply(account ? *account : demoAccount(), true);
                    demoApplied_ = true;
                }
                session_->setConnectionState(BackendConnectionState::online());
                if (selectHomeOnSuccess || !navigation_->selected())
                    navigation_->select(NavigationState::Module::home);
            } else {
                // The person's own sign-in is no part of the demo and stays.
                clearRuntimeData(false);
                reportFailure(worded(u"Marketing demo could not be loaded: %1"_s).arg(outcome.failure.message));
            }
            finishBootstrap();
            if (done)
                done();
        },
        [](const QString&) {});
}

void AppState::apply(const AppDataSnapshot& snapshot, bool demo)
{
    session_->setAuthenticated(snapshot.isAuthenticated);
    preferences_->setUser(demo ? preferences_->withStoredLocale(snapshot.user) : snapshot.user, demo);
    if (!demo && snapshot.isAuthenticated)
        adoptAccountData(preferences_->user(), vaultKeyring_, setup_.moveAccountCaches);
    if (!demo && projectData_.configureLocalDataScope)
        projectData_.configureLocalDataScope(snapshot.isAuthenticated ? LocalDataScope::scopeKey(preferences_->user())
                                                                      : LocalDataScope::signedOutKey());
    if (!snapshot.isAuthenticated)
        overviewScheduler_->closeAccount();
    else
        openReminders(demo ? setup_.demo.scopeKey : LocalDataScope::scopeKey(preferences_->user()));
    workspace_->setWorkspace(snapshot.workspace);
    enterprise_->applyMembership(snapshot.enterpriseMembership);
    accountStatus_->setStatus(snapshot.storage, snapshot.cloudUsage);
    preferences_->refreshRegionSheet();
}

void AppState::clearRuntimeData(bool forgetSession)
{
    // The last changes of the leaving account are its own, kept before its profile goes.
    preferences_->savePending();
    session_->setAuthenticated(false);
    if (forgetSession)
        SessionStore(client_).forgetLocalSession();
    preferences_->setUser(UserProfile::empty(), true);
    workspace_->setWorkspace(WorkspaceState::placeholder(workspace_->dataMode()));
    workspace_->clearAction();
    accountStatus_->setStatus(StorageStatus::empty(), CloudUsageStatus::empty());
    enterprise_->clear();
    preferences_->setRegionSheetPresented(false);
    notifications_->reset();
    overviewScheduler_->closeAccount();
    invite_->stopActivity();
    if (projectData_.configureLocalDataScope)
        projectData_.configureLocalDataScope(LocalDataScope::signedOutKey());
}

void AppState::signOutEverywhere(const QString& message)
{
    clearRuntimeData(true);
    session_->setAuthRoute(AuthRoute::login());
    session_->setConnectionState(BackendConnectionState::idle());
    session_->setLastBackendError(worded(message));
    navigation_->select(NavigationState::Module::home);
}

bool AppState::hasConnectionIssue() const
{
    using Kind = BackendConnectionState::Kind;
    const Kind kind = session_->connectionState().kind;
    // An empty backend message still counts: it was set, so something went wrong.
    return kind == Kind::offline || kind == Kind::unavailable || session_->lastBackendError().has_value();
}

void AppState::openEnterpriseManagement(const QString& tab, const QString& prefillEmail)
{
    if (!enterprise_->canOpenManagement())
        return;
    enterprise_->requestManagement(tab, prefillEmail);
    navigation_->setSettingsPage(u"enterprise"_s);
    navigation_->select(NavigationState::Module::settings);
}

void AppState::handleAppBecameActive()
{
    localNotifications_->refresh();
    if (isDemo() || !isAuthenticated() || bootstrapping_)
        return;
    refreshAccountSnapshotIfStale(kActivationRefreshSeconds);
}

void AppState::refreshAccountSnapshotIfStale(int minimumIntervalSeconds)
{
    if (!isAuthenticated() || bootstrapping_)
        return;
    const QDateTime now = setup_.clock();
    if (lastRefreshAt_ && lastRefreshAt_->secsTo(now) < minimumIntervalSeconds)
        return;
    // Stamped before the load, so that a second activation meanwhile starts no second one.
    lastRefreshAt_ = now;
    loadInitialData(false);
}

void AppState::handleExternalURL(const QString& url)
{
    handleExternalURLs({url});
}

void AppState::handleExternalURLs(const QStringList& urls)
{
    newestInvite_.reset();
    for (const QString& url : urls)
        router_->route(url);
    if (std::optional<YInviteRoute> invite = std::exchange(newestInvite_, std::nullopt))
        openInvite(*invite);
}

void AppState::openInvite(const YInviteRoute& route)
{
    if (!invite_->open(route))
        return;
    if (isAuthenticated()) {
        notifications_->setDrawerPresented(true);
        notifications_->loadIfNeeded();
    }
}

void AppState::showInviteSignIn(const QString& route)
{
    session_->showRoute(route);
    session_->setLastBackendError(std::nullopt);
}

void AppState::openNotification(const QString& itemId)
{
    const std::optional<YNotificationItem> item = notifications_->item(itemId);
    if (!item)
        return;
    const auto metadata = [&](const QString& key) { return item->metadata.value(key).trimmed(); };
    if (item->isInvite()) {
        const QString token = item->token.value_or(QString()).trimmed();
        if (token.isEmpty()) {
            notifications_->setDrawerPresented(true);
            return;
        }
        openInvite({item->type == YNotificationType::projectInvite ? YInviteTargetKind::project : YInviteTargetKind::enterprise, token});
    } else if (item->type == YNotificationType::reminder) {
        const QString overviewId = metadata(u"overviewItemId"_s);
        navigation_->setAllTasksTargetId(overviewId.isEmpty() ? item->source.id : overviewId);
        navigation_->setAllTasksTargetTab(u"reminders"_s);
        navigation_->select(NavigationState::Module::allTasks);
        notifications_->setDrawerPresented(false);
    } else if (item->type == YNotificationType::taskDue) {
        const QString sourceId = metadata(u"sourceId"_s);
        navigation_->setTaskTargetId(QUuid(sourceId.isEmpty() ? item->source.id : sourceId));
        openNotificationSource(*item, u"tasks"_s, u"tasks"_s);
    } else if (item->type == YNotificationType::vaultRenewal) {
        openNotificationSource(*item, u"vault"_s, u"vault"_s);
    } else if (item->type == YNotificationType::subscriptionPayment) {
        openNotificationSource(*item, u"finance"_s, u"finance"_s);
    } else if (item->type == YNotificationType::roadmapTarget) {
        openNotificationSource(*item, u"roadmap"_s, {});
    } else {
        notifications_->showActionMessage(u"This notification does not include a known destination."_s);
    }
}

void AppState::respondToNotificationInvite(const QString& itemId, bool accept)
{
    const std::optional<YNotificationItem> item = notifications_->item(itemId);
    if (!item)
        return;
    if (!item->isInvite()) {
        notifications_->showActionMessage(u"This action is only available for invite notifications."_s);
        return;
    }
    if (!isAuthenticated()) {
        notifications_->showActionMessage(u"Sign in with the invited email before responding."_s);
        return;
    }
    const QString invitee = item->inviteeEmail.value_or(QString()).trimmed().toLower();
    if (!invitee.isEmpty() && invitee != preferences_->user().email.trimmed().toLower()) {
        notifications_->showActionMessage(
            worded(u"This invite belongs to %1. Sign in with that email to respond."_s).arg(*item->inviteeEmail));
        return;
    }
    if (!item->canRespondToInvite()) {
        notifications_->showActionMessage(u"This invite is not pending anymore."_s);
        return;
    }
    // One answer at a time.
    if (!notifications_->mutatingItemId().isEmpty() || isDemo())
        return;
    const YNotificationAction action
        = *item->action(accept ? YNotificationActionKind::accept : YNotificationActionKind::decline);
    notifications_->beginAction(itemId, accept ? u"Accepting invite..."_s : u"Declining invite..."_s);
    runAsync(
        this,
        [client = client_, action] {
            return attemptBackend(
                [&] { YorvaneCloudWriteStore(client).performNotificationInviteAction(action.method, action.href); });
        },
        [this, accept](const BackendOutcome<bool>& outcome) {
            if (!outcome.ok()) {
                notifications_->finishAction(NotificationCenterState::actionErrorText(outcome.failure));
                if (outcome.failure.authenticationFailure)
                    signOutEverywhere(notifications_->actionMessage());
                return;
            }
            const QString done = accept ? u"Invite accepted. Access will refresh from the cloud."_s
                                        : u"Invite declined. No access was activated."_s;
            notifications_->showActionMessage(done);
            // The new access arrives with the account, whose load also reads the list again.
            loadInitialData(false, [this, done] { notifications_->finishAction(done); });
        },
        [](const QString&) {});
}

void AppState::openNotificationSource(const YNotificationItem& item, const QString& projectTab,
                                      const QString& personalSection)
{
    const QUuid projectId = item.project && item.project->id ? *item.project->id
                                                             : QUuid(item.metadata.value(u"projectId"_s));
    if (!projectId.isNull()) {
        navigation_->setProjectTargetId(projectId);
        navigation_->setProjectTargetTab(projectTab);
        navigation_->select(NavigationState::Module::projects);
    } else if (!personalSection.isEmpty()) {
        navigation_->setPersonalTargetSection(personalSection);
        navigation_->select(NavigationState::Module::personal);
    } else {
        navigation_->select(NavigationState::Module::projects);
    }
    notifications_->setDrawerPresented(false);
}

void AppState::handleCalendarCallback(const QString& url)
{
    const QMap<QString, QString> items = InviteLinks::queryItems(QUrl(url));
    if (!items.contains(u"calendar"_s) && !items.contains(u"calendar_error"_s))
        return;
    navigation_->select(NavigationState::Module::settings);
    navigation_->setSettingsPage(u"calendar"_s);
    const QString error = items.value(u"calendar_error"_s);
    const QString provider = items.value(u"provider"_s);
    if (!error.isEmpty()) {
        calendarMessage_ = worded(u"Calendar connection could not be completed: %1."_s).arg(error);
    } else if (!provider.isEmpty()) {
        QStringList words = provider.split(u' ');
        for (QString& word : words) {
            if (!word.isEmpty())
                word = word.left(1).toUpper() + word.mid(1).toLower();
        }
        calendarMessage_ = worded(u"%1 Calendar connected. Reloading calendar connections."_s).arg(words.join(u' '));
    } else {
        calendarMessage_ = u"Calendar connected. Reloading calendar connections."_s;
    }
    ++calendarRevision_;
    Q_EMIT calendarCallbackChanged();
}

} // namespace yorvane
