#include "app/state/workspace_state.h"

#include "app/state/backend_outcome.h"
#include "backend/account_mapping.h"
#include "backend/yorvane_cloud_write_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

WorkspaceState::WorkspaceState(AccountContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)), workspace_(placeholder(SyncMode::yorvaneCloud))
{
}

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
    if (actionMessage_ == message && actionIsLoading_ == loading)
        return;
    actionMessage_ = message;
    actionIsLoading_ = loading;
    Q_EMIT actionChanged();
}

void WorkspaceState::clearAction()
{
    setAction({}, false);
}

void WorkspaceState::saveName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        setAction(u"Workspace name is required."_s, actionIsLoading_);
        return;
    }
    if (trimmed == workspace_.name) {
        setAction(u"Workspace name is already current."_s, actionIsLoading_);
        return;
    }
    // The demo workspace is kept on this computer only: its name changes here and nowhere else.
    if (context_.demo()) {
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
    runAsync(
        this,
        [client = context_.client, trimmed] {
            return attemptBackend([&] { return YorvaneCloudWriteStore(client).updateCurrentWorkspace(trimmed); });
        },
        [this, previous](const BackendOutcome<WorkspaceOverviewDTO>& outcome) {
            if (outcome.ok() && outcome.value->workspace) {
                const WorkspaceDTO& record = *outcome.value->workspace;
                Workspace renamed = workspaceFromBackend(record, std::nullopt);
                // A reply that names no mode keeps the one the workspace had.
                if (!record.mode && !record.syncMode && !record.workspaceMode)
                    renamed.syncMode = previous.syncMode;
                setWorkspace(renamed);
                setAction(u"Workspace name saved."_s, false);
                return;
            }
            setWorkspace(previous);
            const BackendFailure failure = outcome.ok()
                ? BackendFailure{u"Workspace response did not include a workspace."_s, 0, false, {}}
                : outcome.failure;
            setAction(failure.message, false);
            context_.report(failure.message, failure.authenticationFailure);
        },
        [](const QString&) {});
}

} // namespace yorvane
