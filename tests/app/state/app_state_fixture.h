#pragma once

#include "backend/backend_fixture.h"

#include "app/state/app_state.h"
#include "core/async.h"
#include "core/ids.h"
#include "platform/in_memory_desktop_notifier.h"
#include "store/local/local_project_data_store.h"

#include <QJsonArray>
#include <QStringList>
#include <QUrlQuery>

#include <optional>

namespace yorvane::test {

inline const QString kUserId = QStringLiteral("7d444840-9dc0-11d1-b245-5ffdce74fad2");
inline const QString kFreshToken = QStringLiteral("fresh.api.token");

// A backend that knows Ann (kUserId): the session, the token exchange and her workspace. `more` adds to or
// replaces what the session says of her.
inline void scriptSignedInBackend(LoopbackBackend& backend, const QJsonObject& more = {},
                                  const QString& workspaceName = QStringLiteral("Ann's Desk"))
{
    QJsonObject user{{"id", kUserId}, {"email", "ann@example.test"}, {"name", "Ann"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        user.insert(it.key(), it.value());
    backend.on("GET", "auth/get-session", ScriptedReply::json(QJsonObject{{"user", user}}));
    backend.on("POST", "dev-auth/access-token", ScriptedReply::envelope(QJsonObject{{"token", kFreshToken}}));
    backend.on("GET", "workspaces/current",
               ScriptedReply::envelope(QJsonObject{
                   {"workspace", QJsonObject{{"id", "5b0e6c4e-3f1d-4c55-9c1a-0b7f0d7e8a11"}, {"name", workspaceName}}}}));
}

// A backend that holds one cloud project of the person's own, `name`, whose task list holds one task to do,
// `title`: the project list and each project's tasks.
inline void scriptCloudProject(LoopbackBackend& backend, const QUuid& project, const QString& name, const QUuid& task,
                               const QString& title)
{
    const QString projectId = ids::lower(project);
    const QJsonObject listed{{"id", projectId},
                             {"name", name},
                             {"mode", "cloud"},
                             {"status", "in_progress"},
                             {"createdAt", "2026-02-01T08:00:00.000Z"},
                             {"updatedAt", "2026-03-01T08:00:00.000Z"},
                             {"access", QJsonObject{{"role", "owner"}, {"sections", QJsonObject{}}}}};
    backend.on("GET", "projects", ScriptedReply::envelope(QJsonObject{{"projects", QJsonArray{listed}}}));
    const QJsonObject todo{{"id", ids::lower(task)}, {"scope", "project"}, {"projectId", projectId},
                           {"title", title},         {"status", "todo"},   {"position", 0}};
    backend.handle("GET", "tasks", [todo, projectId](const RecordedRequest& request) {
        const bool ofProject = QUrlQuery(request.rawQuery).queryItemValue("projectId") == projectId;
        return ScriptedReply::envelope(QJsonObject{{"tasks", ofProject ? QJsonArray{todo} : QJsonArray{}}});
    });
}

// The application state over a client of the loopback backend, with a local data store in a temporary
// folder whose scope switches are recorded. Work runs inline: an action's outcome is published when the
// call returns.
class AppStateTest : public BackendTest {
public:
    // Public, so that the cases of a table can reach into it.
    using BackendTest::backend;
    using BackendTest::client;
    using BackendTest::makeClient;
    using BackendTest::storedToken;
    using BackendTest::storeToken;

    // The state, made on first use so that a test can script the backend and the keyring first.
    AppState& app()
    {
        if (!state) {
            api();
            AppStateSetup setup;
            setup.client = client;
            setup.makeProjectData = [this](const std::shared_ptr<APIClient>&) {
                auto store = std::make_shared<LocalProjectDataStore>(localScope, path(QStringLiteral("local.store")));
                return ProjectDataBinding{store, [this](const QString& key) { scopes.append(key); },
                                          [this](const QString& localeId) { storeLocales.append(localeId); }};
            };
            setup.browser = [this](const QUrl& url) {
                browsed.append(url);
                return true;
            };
            setup.demo.isEnabled = [this] { return demo; };
            setup.demo.scopeKey = QStringLiteral("marketing-demo");
            setup.demo.seed = [this](const QTimeZone& zone) {
                ++demoSeeds;
                demoSeedZones.append(zone.id());
            };
            setup.demo.snapshot = [this] {
                AppDataSnapshot snapshot;
                snapshot.isAuthenticated = true;
                snapshot.user.id = QUuid::createUuid();
                snapshot.user.email = QStringLiteral("demo@example.test");
                snapshot.user.displayName = demoDisplayName;
                snapshot.user.timezone = demoTimeZone;
                snapshot.workspace.id = QUuid::createUuid();
                snapshot.workspace.name = demoWorkspaceName;
                return snapshot;
            };
            setup.preferencesFile = path(QStringLiteral("preferences.ini"));
            setup.onboardingFlagsFile = path(QStringLiteral("onboarding.ini"));
            setup.clock = [this] { return now; };
            setup.notificationServiceProbe = [this] {
                ++notificationProbes;
                return notificationServiceRuns;
            };
            setup.desktopNotifier = notifier;
            setup.updates = updates;
            setup.remindersFile = [this](const QString& scopeKey) { return path(scopeKey + QStringLiteral("-reminders.json")); };
            setup.vaultKeyring = vaultKeyring;
            setup.moveAccountCaches = [this](const QString& from, const QString& to) { movedCaches.append({from, to}); };
            state = std::make_unique<AppState>(std::move(setup));
        }
        return *state;
    }

    // A backend that knows the person: the session, the token exchange and the workspace.
    void signedInBackend() { scriptSignedInBackend(backend); }

    // Signed in and started.
    void startSignedIn()
    {
        storeToken(kToken);
        signedInBackend();
        app().start();
        ASSERT_TRUE(app().isAuthenticated());
    }

    int requestsTo(const QString& method, const QString& path) const
    {
        return static_cast<int>(backend.requests(method, path).size());
    }

    // Reset by a test that lets requests run on the worker pool, to overlap them.
    std::optional<InlineAsyncScope> inlineAsync{std::in_place};
    bool demo = false;
    // The scope of the local store's file; a test that seeds the file first opens it in the same scope.
    QString localScope = QStringLiteral("signed-out");
    QString demoDisplayName = QStringLiteral("Demo");
    QString demoWorkspaceName = QStringLiteral("Demo Workspace");
    QString demoTimeZone;
    int demoSeeds = 0;
    QList<QByteArray> demoSeedZones;
    bool notificationServiceRuns = true;
    int notificationProbes = 0;
    // What popped up on the desktop.
    std::shared_ptr<InMemoryDesktopNotifier> notifier = std::make_shared<InMemoryDesktopNotifier>();
    // Updating is off unless a test hands an engine.
    std::shared_ptr<UpdateEngine> updates;
    QStringList scopes;
    // The vault's keyring; the desktop's unless a test hands one.
    std::shared_ptr<SecretStore> vaultKeyring;
    // The documents' caches moved from an older key to an account's own, in order.
    QList<std::pair<QString, QString>> movedCaches;
    QStringList storeLocales;
    // The addresses the browser was asked to open.
    QList<QUrl> browsed;
    QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    std::unique_ptr<AppState> state;
};

} // namespace yorvane::test
