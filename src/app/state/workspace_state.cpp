/*
 * Holds one workspace value and replaces it whole through setWorkspace(), which signals only a
 * real change. Each operation first sorts out the demo and signed-out cases, which finish before
 * the call returns, and otherwise sends a request whose callback applies the reply later. Since
 * the account or workspace may have changed by then, the rename checks the sign-in again and icon
 * replies are matched by workspace id. Icon operations report through the caller's callback, the
 * rename through the action message.
 */
#include "app/state/workspace_state.h"

#include "app/state/backend_outcome.h"
#include "backend/account_mapping.h"
#include "backend/yorvane_cloud_write_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Starting from a placeholder means the views have a name and a mode to show before any account is
// loaded.
WorkspaceState::WorkspaceState(AccountContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)), workspace_(placeholder(SyncMode::yorvaneCloud))
{
}

// The id is new at each call, so an icon reply meant for an earlier workspace cannot match the
// placeholder.
Workspace WorkspaceState::placeholder(SyncMode mode)
{
    Workspace workspace;
    workspace.id = QUuid::createUuid();
    workspace.name = u"Yorvane Workspace"_s;
    workspace.syncMode = mode;
    workspace.createdAt = QDateTime::currentDateTimeUtc();
    return workspace;
}

void WorkspaceState::setWorkspace(const Workspace& workspace)
{
    if (workspace_ == workspace)
        return;
    workspace_ = workspace;
    Q_EMIT workspaceChanged();
}

void WorkspaceState::setAction(const QString& message, bool loading)
{
    // Both values are compared, so the same text with a different loading state still signals.
    if (actionMessage_ == message && actionIsLoading_ == loading)
        return;
    actionMessage_ = message;
    actionIsLoading_ = loading;
    Q_EMIT actionChanged();
}

// Also ends a rename's progress, which saveName()'s callback relies on when it returns early after
// a sign-out. The upload limits read earlier are kept.
void WorkspaceState::clearAction()
{
    setAction({}, false);
    demoIconImage_.clear();
    if (!iconActionMessage_.isEmpty()) {
        iconActionMessage_.clear();
        Q_EMIT iconPolicyChanged();
    }
}

void WorkspaceState::saveName(const QString& name)
{
    // Compared and sent trimmed: "  Studio " is the same name as "Studio" and makes no request.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        // The refusals pass the loading state through unchanged, so a refused second attempt does
        // not hide the progress of a rename still running.
        setAction(u"Workspace name is required."_s, actionIsLoading_);
        return;
    }
    if (trimmed == workspace_.name) {
        setAction(u"Workspace name is already current."_s, actionIsLoading_);
        return;
    }
    // The demo workspace is kept on this computer only: its name changes here and nowhere else.
    if (context_.demo()) {
        // Changed in a copy: editing workspace_ in place would make setWorkspace() find both equal
        // and send no signal.
        Workspace renamed = workspace_;
        renamed.name = trimmed;
        setWorkspace(renamed);
        setAction(u"Workspace name saved."_s, false);
        return;
    }
    if (!context_.signedIn()) {
        setAction(u"Workspace rename requires Yorvane Cloud. No local rename was saved."_s, actionIsLoading_);
        return;
    }
    const Workspace previous = workspace_;
    setAction(u"Saving workspace name..."_s, true);
    // The work gets the client and the name by value and builds its store there, touching no
    // member of this object.
    runAsync(
        this,
        [client = context_.client, trimmed] {
            return attemptBackend([&] { return YorvaneCloudWriteStore(client).updateCurrentWorkspace(trimmed); });
        },
        [this, previous](const BackendOutcome<WorkspaceOverviewDTO>& outcome) {
            // Signed out while the request ran: the placeholder stays, and the sign-out already ended the
            // rename's progress.
            if (!context_.signedIn())
                return;
            // A successful reply without a workspace is not a rename; it falls through to the
            // failure branch with a message of its own.
            if (outcome.ok() && outcome.value->workspace) {
                const WorkspaceDTO& record = *outcome.value->workspace;
                Workspace renamed = workspaceFromBackend(record, std::nullopt);
                // A reply that names no mode keeps the one the workspace had.
                if (!record.mode && !record.syncMode && !record.workspaceMode)
                    renamed.syncMode = previous.syncMode;
                setWorkspace(renamed);
                setAction(u"Workspace name saved."_s, false);
                context_.succeeded();
                return;
            }
            setWorkspace(previous);
            const BackendFailure failure = outcome.ok()
                ? BackendFailure::saying(u"Workspace response did not include a workspace."_s)
                : outcome.failure;
            setAction(failure.message, false);
            context_.report(failure.message, failure.authenticationFailure);
        },
        [](const QString&) {});
}

// Value has to be named at the call, as in requestIcon<QByteArray>, because it cannot be deduced
// from a lambda; Work is deduced. The work is copied into the background call, so it should
// capture by value.
template <class Value, class Work>
void WorkspaceState::requestIcon(Work work, std::function<void(const Value&)> onValue,
                                 std::function<void(const QString& error, int status)> onError)
{
    runAsync(
        this,
        [client = context_.client, work] {
            return attemptBackend([&] { return work(YorvaneCloudWriteStore(client)); });
        },
        [this, onValue, onError](const BackendOutcome<Value>& outcome) {
            if (outcome.ok()) {
                onValue(*outcome.value);
                return;
            }
            // The caller hears the outcome first, and only an authentication failure then goes on
            // to the account context. Other failures stay with the caller.
            onError(outcome.failure.message, outcome.failure.status);
            if (outcome.failure.authenticationFailure)
                context_.report(outcome.failure.message, true);
        },
        [](const QString&) {});
}

void WorkspaceState::applyIcon(const QUuid& entityId, const EntityIconState& icon)
{
    // Checked when the reply arrives, not when the request was sent: if another workspace became
    // current meanwhile, its icon is left alone, though the caller still hears of success.
    if (entityId != workspace_.id)
        return;
    Workspace changed = workspace_;
    changed.icon = icon;
    setWorkspace(changed);
}

void WorkspaceState::loadIconPolicy()
{
    // Shares the policy's signal, so it stays quiet when the text is unchanged.
    const auto setMessage = [this](const QString& message) {
        if (iconActionMessage_ == message)
            return;
        iconActionMessage_ = message;
        Q_EMIT iconPolicyChanged();
    };
    // The demo has no backend to ask; the built-in limits serve it.
    if (context_.demo() || !context_.signedIn()) {
        setMessage({});
        return;
    }
    runAsync(
        this,
        [client = context_.client] {
            return attemptBackend([&] { return YorvaneCloudWriteStore(client).fetchWorkspaceIconPolicy(); });
        },
        [this, setMessage](const BackendOutcome<EntityIconUploadPolicy>& outcome) {
            if (outcome.ok()) {
                // The new limits are in place before the old message is cleared, so clearing it
                // never announces success with stale limits.
                if (iconPolicy_ != *outcome.value) {
                    iconPolicy_ = *outcome.value;
                    Q_EMIT iconPolicyChanged();
                }
                setMessage({});
                return;
            }
            const BackendFailure& failure = outcome.failure;
            QString text = failure.message;
            // The reworded text also goes to the account context below: a 401 shows "Sign in again
            // to load workspace icon policy." rather than the server's words.
            if (failure.status == 403 || failure.status == 404)
                text = u"Workspace icon policy is not available for this workspace."_s;
            else if (failure.status == 401)
                text = u"Sign in again to load workspace icon policy."_s;
            setMessage(text);
            if (failure.authenticationFailure)
                context_.report(text, true);
        },
        [](const QString&) {});
}

// In the demo and when signed out, `done` runs before this returns; with the backend it runs after
// the reply. Callers must cope with both.
void WorkspaceState::uploadIcon(const QUuid& entityId, const QByteArray& pngData, IconDone done)
{
    if (context_.demo()) {
        EntityIconState icon = workspace_.icon;
        icon.mode = EntityIconMode::custom;
        icon.customUpdatedAt = QDateTime::currentDateTimeUtc();
        icon.customSizeBytes = pngData.size();
        // Stored before applyIcon() signals the change, so a view that reacts by calling
        // loadIconImage() already gets the new image.
        if (entityId == workspace_.id)
            demoIconImage_ = pngData;
        applyIcon(entityId, icon);
        done({}, 0);
        return;
    }
    if (!context_.signedIn()) {
        done(u"Custom icon upload requires Yorvane Cloud."_s, 0);
        return;
    }
    requestIcon<EntityIconState>(
        [entityId, pngData](const YorvaneCloudWriteStore& store) { return store.uploadWorkspaceIcon(entityId, pngData); },
        [this, entityId, done](const EntityIconState& icon) {
            applyIcon(entityId, icon);
            done({}, 0);
        },
        done);
}

// Unlike an upload, this also works signed out, where it only resets the icon held here.
void WorkspaceState::deleteIcon(const QUuid& entityId,
                                std::function<void(const EntityIconState& icon, const QString& error, int status)> done)
{
    if (context_.demo() || !context_.signedIn()) {
        if (entityId == workspace_.id)
            demoIconImage_.clear();
        applyIcon(entityId, EntityIconState::empty());
        done(EntityIconState::empty(), {}, 0);
        return;
    }
    requestIcon<EntityIconState>(
        [entityId](const YorvaneCloudWriteStore& store) { return store.deleteWorkspaceIcon(entityId); },
        [this, entityId, done](const EntityIconState& icon) {
            applyIcon(entityId, icon);
            done(icon, {}, 0);
        },
        [this, done](const QString& error, int status) { done(workspace_.icon, error, status); });
}

// Hands the bytes to the caller and keeps none here. The demo can serve an image only for its own
// workspace id and only after an upload; otherwise the caller gets the same refusal as when signed
// out, with status 0.
void WorkspaceState::loadIconImage(const QUuid& entityId,
                                   std::function<void(const QByteArray& png, const QString& error, int status)> done)
{
    if (context_.demo()) {
        if (entityId == workspace_.id && !demoIconImage_.isEmpty())
            done(demoIconImage_, {}, 0);
        else
            done({}, u"Custom icon image is only available from Yorvane Cloud."_s, 0);
        return;
    }
    if (!context_.signedIn()) {
        done({}, u"Custom icon image is only available from Yorvane Cloud."_s, 0);
        return;
    }
    requestIcon<QByteArray>(
        [entityId](const YorvaneCloudWriteStore& store) { return store.downloadWorkspaceIconImage(entityId); },
        [done](const QByteArray& png) { done(png, {}, 0); },
        [done](const QString& error, int status) { done({}, error, status); });
}

// Both parts are optional and are handed on as given, so an unset key or colour stays unset.
void WorkspaceState::setDefaultIcon(const QUuid& entityId, const std::optional<QString>& iconKey,
                                    const std::optional<QString>& iconColor, IconDone done)
{
    if (context_.demo() || !context_.signedIn()) {
        // Built from a fresh state instead of the current icon, so nothing of an earlier custom
        // image carries over; the demo's stored image is dropped with it.
        EntityIconState icon;
        icon.key = iconKey;
        icon.colorHex = iconColor;
        if (entityId == workspace_.id)
            demoIconImage_.clear();
        applyIcon(entityId, icon);
        done({}, 0);
        return;
    }
    requestIcon<EntityIconState>(
        [entityId, iconKey, iconColor](const YorvaneCloudWriteStore& store) {
            return store.setWorkspaceDefaultIcon(entityId, iconKey, iconColor);
        },
        [this, entityId, done](const EntityIconState& icon) {
            // What the server returned is shown, not the key and colour that were asked for.
            applyIcon(entityId, icon);
            done({}, 0);
        },
        done);
}

} // namespace yorvane
