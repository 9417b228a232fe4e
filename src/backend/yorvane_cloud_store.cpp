/*
 * Builds the application's snapshot from a series of backend requests. load() insists on a health
 * check, reads the session, asks for a new API token if there is one, and then reads the account
 * records in parallel and merges whatever arrived. The order matters, because the token step
 * changes the bearer token held by the shared client before the parallel reads start. A refused
 * token can lead to one repeat of the whole load.
 */
#include "backend/yorvane_cloud_store.h"

#include "backend/account_mapping.h"
#include "backend/http_methods.h"
#include "core/days.h"
#include "store/wire/account_wire.h"
#include "store/wire/auth_session_wire.h"
#include "store/wire/cloud_usage_wire.h"

#include <QLoggingCategory>

#include <future>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcSnapshot, "yorvane.cloud-snapshot")

// What went wrong, without anything the reply said: messages may echo personal data.
QString kindOf(const std::exception& error)
{
    // The pointer form of dynamic_cast gives null for other exception types. Of the API errors,
    // only a server error adds a detail, its status number.
    const auto* api = dynamic_cast<const APIClientError*>(&error);
    if (!api)
        return u"unexpected error"_s;
    switch (api->kind()) {
    case APIClientError::Kind::invalidURL: return u"invalid URL"_s;
    case APIClientError::Kind::transport: return u"transport"_s;
    case APIClientError::Kind::server: return u"HTTP %1"_s.arg(api->status());
    case APIClientError::Kind::api: return u"refused"_s;
    case APIClientError::Kind::decoding: return u"undecodable reply"_s;
    case APIClientError::Kind::sessionExpired: return u"session expired"_s;
    }
    return {};
}

// An account read that never fails: a failure leaves its record absent and is logged.
template <class T>
std::future<std::optional<T>> readLater(const APIClient& client, const QString& path, const CancellationToken& cancel)
{
    // launch::async starts the read at once instead of waiting for get(). The client is captured
    // by reference and must outlive the read, while path and token are copies.
    return std::async(std::launch::async, [&client, path, cancel]() -> std::optional<T> {
        try {
            return client.requestOptional<T>(path, http::get, {}, std::nullopt, cancel);
        } catch (const std::exception& error) {
            qCWarning(lcSnapshot).noquote() << "Optional snapshot read failed for" << path << ":" << kindOf(error);
            return std::nullopt;
        }
    });
}

Workspace defaultWorkspace(SyncMode mode)
{
    // The id is random, so each call makes a different workspace.
    Workspace workspace;
    workspace.id = QUuid::createUuid();
    workspace.name = u"Yorvane Workspace"_s;
    workspace.syncMode = mode;
    workspace.createdAt = Clock::current().now();
    workspace.icon = EntityIconState::empty();
    return workspace;
}

StorageStatus storageFromPolicy(const std::optional<DocumentUploadPolicyDTO>& policy)
{
    if (!policy)
        return StorageStatus::empty();
    StorageStatus storage;
    storage.provider = policy->provider;
    storage.maxUploadBytes = policy->maxUploadBytes;
    storage.workspaceQuotaBytes = policy->quotaBytes;
    // The strategy is fixed here and the time below is the local clock's; neither comes from the
    // policy.
    storage.supportedStrategies = {u"direct_upload"_s};
    storage.generatedAt = Clock::current().now();
    return storage;
}

} // namespace

YorvaneCloudStore::YorvaneCloudStore(std::shared_ptr<APIClient> client)
    : client_(std::move(client))
{
}

AppDataSnapshot YorvaneCloudStore::loadCloudShell(SyncMode requestedMode, const CancellationToken& cancel) const
{
    return load(requestedMode, true, cancel);
}

void YorvaneCloudStore::requestAccessToken(const CancellationToken& cancel) const
{
    try {
        const auto reply = client_->request<YorvaneAccessTokenDTO>(u"dev-auth/access-token"_s, u"POST"_s, {},
                                                                   std::nullopt, cancel);
        client_->setBearerToken(reply.token);
    } catch (const std::exception& error) {
        // Without a new token the stored one stays; the account reads will tell whether it still works.
        qCInfo(lcSnapshot).noquote() << "No new API token:" << kindOf(error);
    }
}

AppDataSnapshot YorvaneCloudStore::load(SyncMode requestedMode, bool mayRetry, const CancellationToken& cancel) const
{
    // Stands outside any try block: if the health check throws, the load ends here and nothing
    // else is requested.
    client_->requestData(client_->healthURL(), http::get, std::nullopt, cancel);

    // Taken before the session request, because requestAccessToken() may replace the client's
    // token later on.
    const std::optional<QString> heldToken = client_->bearerToken();
    std::optional<BetterAuthSessionDTO> session;
    bool retryAllowed = false;
    try {
        session = client_->request<BetterAuthSessionDTO>(u"auth/get-session"_s, http::get, {}, std::nullopt, cancel);
    } catch (const APIClientError& error) {
        // A retry makes sense only if a token was held and the failure was one of authentication.
        // A time-out, for example, leaves the session absent and the load goes on without a retry.
        retryAllowed = heldToken && !heldToken->isEmpty() && error.isAuthenticationFailure();
    } catch (const std::exception&) {
    }
    if (session)
        requestAccessToken(cancel);

    // All six start at once, after the token step, so each carries the new token.
    auto bootstrapRead = readLater<UserBootstrapDTO>(*client_, u"users/me/bootstrap"_s, cancel);
    auto profileRead = readLater<ProfileResponseDTO>(*client_, u"profile"_s, cancel);
    auto settingsRead = readLater<PublicSettingsDTO>(*client_, u"settings/public"_s, cancel);
    auto policyRead = readLater<DocumentUploadPolicyDTO>(*client_, u"documents/upload-policy"_s, cancel);
    auto usageRead = readLater<CloudUsageSummaryDTO>(*client_, u"usage/cloud"_s, cancel);
    auto workspaceRead = readLater<WorkspaceOverviewDTO>(*client_, u"workspaces/current"_s, cancel);
    // The reads overlap, so waiting for them in turn takes about as long as the slowest one, not
    // the sum.
    const std::optional<UserBootstrapDTO> bootstrap = bootstrapRead.get();
    const std::optional<ProfileResponseDTO> profileReply = profileRead.get();
    const std::optional<PublicSettingsDTO> publicSettings = settingsRead.get();
    const std::optional<DocumentUploadPolicyDTO> policy = policyRead.get();
    const std::optional<CloudUsageSummaryDTO> usage = usageRead.get();
    const std::optional<WorkspaceOverviewDTO> workspaceReply = workspaceRead.get();

    const std::optional<UserProfileDTO> profile = profileReply ? profileReply->profile : std::nullopt;
    std::optional<WorkspaceDTO> workspaceRecord = workspaceReply ? workspaceReply->workspace : std::nullopt;
    // The workspace is taken from the first source that has one: the current workspace, then the
    // bootstrap's own, then the first in the bootstrap's list.
    if (!workspaceRecord && bootstrap)
        workspaceRecord = bootstrap->workspace;
    if (!workspaceRecord && bootstrap && bootstrap->workspaces && !bootstrap->workspaces->isEmpty())
        workspaceRecord = bootstrap->workspaces->first();

    std::optional<WorkspaceSyncDTO> sync;
    // Waits at once, as nothing runs beside it; readLater() is used here for turning a failure
    // into an absent record.
    if (workspaceRecord)
        sync = readLater<WorkspaceSyncDTO>(*client_, u"workspaces/current/sync"_s, cancel).get();

    // Any one of these five signs of a person is enough. Settings, upload policy, usage and
    // workspace do not count as signs of a sign-in.
    const bool signedIn = (session && session->user) || (bootstrap && bootstrap->account && bootstrap->account->user)
        || (bootstrap && bootstrap->user) || (bootstrap && bootstrap->profile) || profile;

    if (!signedIn && retryAllowed && mayRetry) {
        // The stored token was refused and nothing else signs the person in: drop it, and go on only when the
        // session cookie still holds a session. One retry at most.
        client_->setBearerToken(std::nullopt);
        std::optional<BetterAuthSessionDTO> renewed;
        try {
            renewed = client_->request<BetterAuthSessionDTO>(u"auth/get-session"_s, http::get, {}, std::nullopt, cancel);
        } catch (const std::exception&) {
            throw APIClientError::sessionExpired();
        }
        // `renewed` holds a value here, since a failed request has already thrown. A reply without
        // a user still means that the session is over.
        if (!renewed->user)
            throw APIClientError::sessionExpired();
        requestAccessToken(cancel);
        // Passing false keeps the second pass from coming back to this branch. It starts again
        // from the health check, so that all records are read anew.
        return load(requestedMode, false, cancel);
    }

    AppDataSnapshot snapshot;
    snapshot.isAuthenticated = signedIn;
    // A signed-in snapshot demands a user id from the backend, while a signed-out one may get a
    // random id.
    snapshot.user = userProfileFromBackend(bootstrap, session, profile, publicSettings,
                                           signedIn ? UserIdRule::required : UserIdRule::randomWhenAbsent);
    snapshot.storage = storageFromPolicy(policy);
    snapshot.cloudUsage = cloudUsageFromBackend(usage);
    if (signedIn && bootstrap && bootstrap->account)
        snapshot.enterpriseMembership = EnterpriseBillingSummaryDTO::toModel(bootstrap->account->enterpriseMembership);
    // A workspace record is used only for a signed-in person; otherwise the default workspace
    // takes its place. Either way the sync mode is the requested one, overriding what the record
    // says.
    if (signedIn && workspaceRecord) {
        snapshot.workspace = workspaceFromBackend(workspaceRecord, sync);
        snapshot.workspace.syncMode = requestedMode;
    } else {
        snapshot.workspace = defaultWorkspace(requestedMode);
    }
    return snapshot;
}

} // namespace yorvane
