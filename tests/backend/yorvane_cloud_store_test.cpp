// The start-up account load against the loopback backend.

#include "backend_fixture.h"

#include "core/days.h"
#include "support/message_capture.h"

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Runs loadCloudShell against a scripted HTTP server on the loopback and checks both the snapshot
// it returns and the requests it sent. The load goes through stages: the health check, the session
// read, the exchange of that session for an API token, then the account reads that are merged into
// one AppDataSnapshot. A failing health check, an expired session or an unusable user id ends it
// with an error, while a failed account read leaves its part of the snapshot at a default. Routes
// are scripted before load() runs, and a test that needs other addresses replaces the client
// first.
const QString kUserId = QStringLiteral("7d444840-9dc0-11d1-b245-5ffdce74fad2");
const QString kWorkspaceId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

// The id is a parameter so that a test can pass one that is not a UUID. The same record shape
// serves the session, bootstrap and profile replies.
QJsonObject user(const QString& id = kUserId)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("email"), QStringLiteral("ann@example.test")},
            {QStringLiteral("name"), QStringLiteral("Ann")}};
}

// The id is the same for each workspace built here, so tests tell the sources apart by name.
QJsonObject workspace(const QString& name, const QString& mode = QStringLiteral("cloud_sync"))
{
    return {{QStringLiteral("id"), kWorkspaceId}, {QStringLiteral("name"), name}, {QStringLiteral("sync_mode"), mode}};
}

class CloudStoreTest : public BackendTest {
protected:
    // A full sign-in takes both routes: the session reply must carry a user, and the exchange then
    // supplies the token for the reads that follow. The session is answered as plain JSON, the
    // token inside the backend's envelope.
    void signedInSession()
    {
        backend.on(QStringLiteral("GET"), QStringLiteral("auth/get-session"),
                   ScriptedReply::json(QJsonObject{{QStringLiteral("user"), user()}}));
        backend.on(QStringLiteral("POST"), QStringLiteral("dev-auth/access-token"),
                   ScriptedReply::envelope(QJsonObject{{QStringLiteral("token"), QStringLiteral("fresh.api.token")}}));
    }
    int count(const QString& method, const QString& path) const { return int(backend.requests(method, path).size()); }
    AppDataSnapshot load(SyncMode mode = SyncMode::yorvaneCloud) { return cloudStore().loadCloudShell(mode); }
};

TEST_F(CloudStoreTest, AnUnreachableBackendFailsTheLoadBeforeAnythingElse)
{
    QString closedHealth;
    {
        // The inner scope destroys this second backend as soon as its health address is known,
        // which leaves an address where nothing listens any more.
        LoopbackBackend gone;
        closedHealth = gone.healthURL();
    }
    // Only the health address is dead. The base address still points at the live backend, so a
    // load that went on regardless would show up in its recorded requests, and the empty list
    // below proves that it stopped.
    client = makeClient({backend.baseURL(), closedHealth, kOrigin});
    try {
        load();
        ADD_FAILURE() << "the load went through";
    } catch (const APIClientError& error) {
        EXPECT_EQ(error.message(), u"The connection to the cloud failed."_s);
    }
    EXPECT_TRUE(backend.requests().isEmpty());

    // Here the server answers, but with 503. The text of the reply becomes the error message, and
    // the session route is still not asked.
    backend.on(QStringLiteral("GET"), QStringLiteral("/health"), ScriptedReply::text(503, "down"));
    client = makeClient(configuration());
    EXPECT_EQ(errorOf([&] { load(); }), QStringLiteral("down"));
    EXPECT_EQ(count(QStringLiteral("GET"), QStringLiteral("auth/get-session")), 0);
}

TEST_F(CloudStoreTest, FailedReadsLeaveASignedOutSnapshotAndAreLoggedWithoutDetails)
{
    // The token is in place before the load so that the checks below can tell a dropped connection
    // from a refusal: only a refusal may cost the user the token.
    storeToken(kToken);
    ScriptedReply dropped = ScriptedReply::json(QJsonObject());
    // The connection breaks instead of giving a status, so the session read ends without any
    // answer about whether the token is good.
    dropped.dropConnection = true;
    backend.on(QStringLiteral("GET"), QStringLiteral("auth/get-session"), dropped);
    backend.on(QStringLiteral("GET"), QStringLiteral("profile"),
               ScriptedReply::failure(500, QStringLiteral("boom"), QStringLiteral("ann@example.test broke it")));

    // The capture has to exist before the load, since it can only hold messages logged during its
    // lifetime.
    MessageCapture log(MessageCapture::category("yorvane.cloud-snapshot"));
    const AppDataSnapshot snapshot = load(SyncMode::local);
    EXPECT_FALSE(snapshot.isAuthenticated);
    EXPECT_EQ(snapshot.workspace.name, QStringLiteral("Yorvane Workspace"));
    EXPECT_EQ(snapshot.workspace.syncMode, SyncMode::local);
    EXPECT_EQ(snapshot.storage, StorageStatus::empty());
    EXPECT_EQ(snapshot.cloudUsage, CloudUsageStatus::empty());
    // Without a session there is nothing to exchange, so no new token is requested and the old one
    // stays both in the client and in the store.
    EXPECT_EQ(count(QStringLiteral("POST"), QStringLiteral("dev-auth/access-token")), 0);
    EXPECT_EQ(api().bearerToken(), kToken);
    EXPECT_EQ(storedToken(), kToken);

    const QStringList lines = log.messages().filter(QStringLiteral("Optional snapshot read failed for"));
    // One of the six lines belongs to the profile, as the next check shows. The other five come
    // from reads that have no reply scripted in this test.
    EXPECT_EQ(lines.size(), 6) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("profile : HTTP 500")).size() == 1) << lines.join(u'\n').toStdString();
    // This goes through everything captured in the category, not just the filtered lines. The
    // scripted 500 reply has the email address in its message, so a log line that quoted the
    // server's text would fail here.
    for (const QString& line : log.messages()) {
        EXPECT_FALSE(line.contains(u"ann@example.test")) << line.toStdString();
        EXPECT_FALSE(line.contains(kToken)) << line.toStdString();
    }
}

// Each read gets a distinct value so that the snapshot shows where a field came from. Keys are
// mixed on purpose between snake_case and camelCase, as in max_upload_bytes and syncMode.
TEST_F(CloudStoreTest, ASignedInLoadMergesTheAccountReadsWithTheNewToken)
{
    signedInSession();
    backend.on(QStringLiteral("GET"), QStringLiteral("users/me/bootstrap"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("workspace"), workspace(QStringLiteral("Bootstrap"))}}));
    backend.on(QStringLiteral("GET"), QStringLiteral("profile"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("profile"), user()}}));
    backend.on(QStringLiteral("GET"), QStringLiteral("settings/public"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("default_currency"), QStringLiteral("eur")}}));
    backend.on(QStringLiteral("GET"), QStringLiteral("documents/upload-policy"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("provider"), QStringLiteral("r2")},
                                                   {QStringLiteral("max_upload_bytes"), 1024},
                                                   {QStringLiteral("thumbnailMaxDimensionPx"), 64}}));
    backend.on(QStringLiteral("GET"), QStringLiteral("usage/cloud"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("used_bytes"), 10}, {QStringLiteral("warning_level"), QStringLiteral("notice")}}));
    backend.on(QStringLiteral("GET"), QStringLiteral("workspaces/current"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("workspace"), workspace(QStringLiteral("Current"), QStringLiteral("local"))}}));
    backend.on(QStringLiteral("GET"), QStringLiteral("workspaces/current/sync"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("syncMode"), QStringLiteral("local")}}));

    FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC));
    // The clock is a process-wide setting that points at a local object, so it is put back to
    // nullptr right after the load. Leaving it set past the end of the test would leave a dangling
    // pointer for the next one.
    Clock::setCurrent(&clock);
    const AppDataSnapshot snapshot = load(SyncMode::yorvaneCloud);
    Clock::setCurrent(nullptr);

    EXPECT_TRUE(snapshot.isAuthenticated);
    EXPECT_EQ(snapshot.user.id, QUuid::fromString(kUserId));
    EXPECT_EQ(snapshot.user.displayName, QStringLiteral("Ann"));
    // The public settings sent "eur"; the currency code is upper-cased on the way into the user's
    // locale.
    EXPECT_EQ(snapshot.user.locale.currency.rawValue(), QStringLiteral("EUR"));
    // The current workspace wins over the bootstrap's, and the requested mode over the backend's.
    EXPECT_EQ(snapshot.workspace.name, QStringLiteral("Current"));
    EXPECT_EQ(snapshot.workspace.id, QUuid::fromString(kWorkspaceId));
    EXPECT_EQ(snapshot.workspace.syncMode, SyncMode::yorvaneCloud);
    // The whole struct is compared, so the fields not set here must keep their default values. The
    // upload strategy is not in the reply and is filled in by the load, and generatedAt is the
    // time of the fixed clock, 09:30 UTC.
    StorageStatus storage;
    storage.provider = QStringLiteral("r2");
    storage.maxUploadBytes = 1024;
    storage.supportedStrategies = {QStringLiteral("direct_upload")};
    storage.generatedAt = clock.now();
    EXPECT_EQ(snapshot.storage, storage);
    EXPECT_EQ(snapshot.cloudUsage.usedBytes, 10);
    EXPECT_EQ(snapshot.cloudUsage.warningLevel, CloudUsageWarningLevel::notice);

    EXPECT_EQ(api().bearerToken(), QStringLiteral("fresh.api.token"));
    EXPECT_EQ(storedToken(), QStringLiteral("fresh.api.token"));
    // One request per path, each with the new token, shows that the exchange finishes before the
    // first account read. A read started earlier would have no token or an older one.
    for (const char* read : {"users/me/bootstrap", "profile", "settings/public", "documents/upload-policy", "usage/cloud",
                             "workspaces/current", "workspaces/current/sync"}) {
        const QList<RecordedRequest> sent = backend.requests(QStringLiteral("GET"), QString::fromLatin1(read));
        // This must be an ASSERT, because first() on an empty list is not allowed.
        ASSERT_EQ(sent.size(), 1) << read;
        EXPECT_EQ(sent.first().header(QStringLiteral("Authorization")), QStringLiteral("Bearer fresh.api.token")) << read;
    }
}

TEST_F(CloudStoreTest, AnyUserRecordSignsIn)
{
    // No session, but the bootstrap's account carries a user.
    backend.on(QStringLiteral("GET"), QStringLiteral("users/me/bootstrap"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("account"), QJsonObject{{QStringLiteral("user"), user()}}}}));
    EXPECT_TRUE(load().isAuthenticated);

    // The profile read alone, with the bootstrap failing.
    backend.on(QStringLiteral("GET"), QStringLiteral("users/me/bootstrap"), ScriptedReply::text(500, "x"));
    backend.on(QStringLiteral("GET"), QStringLiteral("profile"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("profile"), user()}}));
    const AppDataSnapshot snapshot = load();
    EXPECT_TRUE(snapshot.isAuthenticated);
    EXPECT_EQ(snapshot.user.email, QStringLiteral("ann@example.test"));
}

TEST_F(CloudStoreTest, TheBootstrapAccountCarriesTheCompanyMembership)
{
    // The account is taken by value, so the user is added to a copy. Without that user the load
    // would count as signed out, and the test would no longer be about the membership of a
    // signed-in account.
    const auto bootstrapAccount = [&](QJsonObject account) {
        account.insert(QStringLiteral("user"), user());
        backend.on(QStringLiteral("GET"), QStringLiteral("users/me/bootstrap"),
                   ScriptedReply::envelope(QJsonObject{{QStringLiteral("account"), account}}));
    };
    bootstrapAccount({{QStringLiteral("enterprise_membership"),
                       QJsonObject{{QStringLiteral("account_id"), QStringLiteral("acc-1")},
                                   {QStringLiteral("company_name"), QStringLiteral("Northwind")},
                                   {QStringLiteral("role"), QStringLiteral("admin")},
                                   {QStringLiteral("member_status"), QStringLiteral("active")}}}});
    const std::optional<EnterpriseBillingSummary> membership = load().enterpriseMembership;
    ASSERT_TRUE(membership.has_value());
    EXPECT_EQ(membership->accountId, QStringLiteral("acc-1"));
    EXPECT_EQ(membership->companyName, QStringLiteral("Northwind"));
    // The reply has no such flag. It is worked out from the membership that was sent, an active
    // member with the admin role.
    EXPECT_TRUE(membership->canUpdateProfile);

    // An account with a user but no membership signs in and leaves the optional empty, instead of
    // giving a summary with blank fields.
    bootstrapAccount({});
    EXPECT_FALSE(load().enterpriseMembership.has_value());
}

TEST_F(CloudStoreTest, ASignedInAccountWithoutAUsableUserIdFailsTheLoad)
{
    // "42" is enough to make this a user record, so the load treats the account as signed in, but
    // it does not parse as a UUID. The load then throws and does not fall back to the signed-out
    // snapshot.
    backend.on(QStringLiteral("GET"), QStringLiteral("profile"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("profile"), user(QStringLiteral("42"))}}));
    EXPECT_EQ(errorOf([&] { load(); }), QStringLiteral("User profile response could not be mapped."));
}

// The order of preference within the bootstrap is its own workspace, then the first entry of the
// list, then a local placeholder. The route workspaces/current has no reply here, so it cannot
// override the choice.
TEST_F(CloudStoreTest, WorkspaceChoice)
{
    const auto bootstrapWith = [&](QJsonObject body) {
        body.insert(QStringLiteral("user"), user());
        backend.on(QStringLiteral("GET"), QStringLiteral("users/me/bootstrap"), ScriptedReply::envelope(body));
    };
    bootstrapWith({{QStringLiteral("workspace"), workspace(QStringLiteral("Own"))},
                   {QStringLiteral("workspaces"), QJsonArray{workspace(QStringLiteral("First"))}}});
    EXPECT_EQ(load().workspace.name, QStringLiteral("Own"));

    bootstrapWith({{QStringLiteral("workspaces"), QJsonArray{workspace(QStringLiteral("First")), workspace(QStringLiteral("Second"))}}});
    EXPECT_EQ(load().workspace.name, QStringLiteral("First"));

    // The two loads above may have asked the sync route, so the record is emptied to make the
    // count below cover this load alone.
    backend.clearRequests();
    bootstrapWith({{QStringLiteral("workspaces"), QJsonArray()}});
    const AppDataSnapshot first = load(SyncMode::local);
    EXPECT_EQ(first.workspace.name, QStringLiteral("Yorvane Workspace"));
    EXPECT_EQ(first.workspace.syncMode, SyncMode::local);
    EXPECT_EQ(count(QStringLiteral("GET"), QStringLiteral("workspaces/current/sync")), 0);
    // The placeholder gets a new id on every load, so its id must not be used to recognise it
    // later.
    EXPECT_NE(load(SyncMode::local).workspace.id, first.workspace.id);
}

TEST_F(CloudStoreTest, ABackendWorkspaceIsNotShownWhileSignedOut)
{
    backend.on(QStringLiteral("GET"), QStringLiteral("workspaces/current"),
               ScriptedReply::envelope(QJsonObject{{QStringLiteral("workspace"), workspace(QStringLiteral("Theirs"))}}));
    const AppDataSnapshot snapshot = load();
    EXPECT_FALSE(snapshot.isAuthenticated);
    EXPECT_EQ(snapshot.workspace.name, QStringLiteral("Yorvane Workspace"));
    // The id is checked as well as the name, so that the backend's id cannot slip into the
    // placeholder.
    EXPECT_NE(snapshot.workspace.id, QUuid::fromString(kWorkspaceId));
}

TEST_F(CloudStoreTest, APolicyWithoutDataGivesNoStorageStatus)
{
    // The envelope itself is valid and its data is null. That gives the empty status, without the
    // default upload strategy that a real policy receives.
    backend.on(QStringLiteral("GET"), QStringLiteral("documents/upload-policy"), ScriptedReply::envelope(QJsonValue()));
    EXPECT_EQ(load().storage, StorageStatus::empty());
}

TEST_F(CloudStoreTest, ARefusedTokenIsDroppedAndTheSessionReadOnceMore)
{
    struct Case {
        const char* name;
        ScriptedReply secondSession;
        const char* error; // nullptr: the nested load's snapshot is the result
    };
    const Case cases[] = {
        {"session gone", ScriptedReply::text(401, "{}"), "session expired"},
        {"no user", ScriptedReply::json(QJsonObject{{QStringLiteral("session"), QJsonObject()}}), "session expired"},
        {"cookie session still valid", ScriptedReply::json(QJsonObject{{QStringLiteral("user"), user()}}), nullptr},
    };
    // With its own backend, each case starts with no recorded requests and an unused reply
    // sequence, so the counts below are totals for one case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackBackend fresh;
        client = makeClient({fresh.baseURL(), fresh.healthURL(), kOrigin});
        api().setBearerToken(kToken);
        // The nested load meets a refused session again; it does not retry a second time.
        const ScriptedReply refused = ScriptedReply::failure(401, "unauthorized", "Unauthorized");
        // The replies are used up in order. The first load is refused and drops its token, then
        // reads the session again. With a user in that second reply it gets a new token and starts
        // the nested load, which takes the third reply.
        fresh.onSequence(QStringLiteral("GET"), QStringLiteral("auth/get-session"), {refused, c.secondSession, refused});
        fresh.on(QStringLiteral("POST"), QStringLiteral("dev-auth/access-token"),
                 ScriptedReply::envelope(QJsonObject{{QStringLiteral("token"), QStringLiteral("renewed.api.token")}}));

        const QString error = errorOf([&] { cloudStore().loadCloudShell(SyncMode::yorvaneCloud); });
        if (c.error) {
            EXPECT_EQ(error, QString::fromLatin1(c.error));
            EXPECT_EQ(api().bearerToken(), std::nullopt);
            EXPECT_EQ(storedToken(), std::nullopt);
            // A session that has expired ends the load at the second session read, so the health
            // check ran once.
            EXPECT_EQ(fresh.requests(QStringLiteral("GET"), QStringLiteral("/health")).size(), 1);
        } else {
            EXPECT_EQ(error, QStringLiteral("<no error>"));
            EXPECT_EQ(api().bearerToken(), QStringLiteral("renewed.api.token"));
            // The nested load begins again at the health check, hence two of them, and three
            // session reads: the refused one, the repeated one and the nested one.
            EXPECT_EQ(fresh.requests(QStringLiteral("GET"), QStringLiteral("/health")).size(), 2);
            EXPECT_EQ(fresh.requests(QStringLiteral("GET"), QStringLiteral("auth/get-session")).size(), 3);
        }
        // The client belongs to the fixture and would outlive this case's backend, so it is
        // released first.
        client.reset();
    }
}

// Dropping a token and reading again makes sense only if there was a token to refuse. Without one,
// the 401 simply means signed out, and a single health check and session read are all that is
// sent.
TEST_F(CloudStoreTest, ARefusedSessionWithoutAStoredTokenIsNoReasonToRetry)
{
    backend.on(QStringLiteral("GET"), QStringLiteral("auth/get-session"), ScriptedReply::failure(401, "unauthorized", "Unauthorized"));
    const AppDataSnapshot snapshot = load();
    EXPECT_FALSE(snapshot.isAuthenticated);
    EXPECT_EQ(count(QStringLiteral("GET"), QStringLiteral("auth/get-session")), 1);
    EXPECT_EQ(count(QStringLiteral("GET"), QStringLiteral("/health")), 1);
}

} // namespace
} // namespace yorvane::test
