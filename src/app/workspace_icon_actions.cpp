/*
 * Forwards icon operations to a WorkspaceState and turns its answers of error text and status into
 * the optional Failure that the icon views expect. Without a workspace, the operations that take a
 * callback answer it with kNoWorkspace before they return, while policy falls back to a default
 * and loadPolicy does nothing. A new workspace, a changed icon policy and a changed signed-in flag
 * all end in changed(), the signal on which views read the policy and the flag again.
 */
#include "app/workspace_icon_actions.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

EntityIconActions::Failure failureOf(const QString& error, int status)
{
    // The text alone decides: an empty one means success whatever the status, while "Too large"
    // with 413 becomes EntityIconFailure{"Too large", 413}.
    if (error.isEmpty())
        return std::nullopt;
    return EntityIconFailure{error, status};
}

// An operation asked after the state went away: there is nobody to ask.
const EntityIconFailure kNoWorkspace{u"Custom icon upload requires Yorvane Cloud."_s, 0};

} // namespace

WorkspaceIconActions::WorkspaceIconActions(QObject* parent)
    : EntityIconActions(parent)
{
}

void WorkspaceIconActions::setWorkspace(WorkspaceState* workspace)
{
    if (workspace_ == workspace)
        return;
    // Without this, policy changes of the earlier state would still emit changed() here after the
    // switch.
    if (workspace_)
        disconnect(workspace_, nullptr, this, nullptr);
    workspace_ = workspace;
    if (workspace_)
        connect(workspace_, &WorkspaceState::iconPolicyChanged, this, &EntityIconActions::changed);
    Q_EMIT workspaceChanged();
    // The policy is read from the workspace, so a listener that knows only changed() must hear of
    // the switch too.
    Q_EMIT changed();
}

void WorkspaceIconActions::setSignedIn(bool signedIn)
{
    if (signedIn_ == signedIn)
        return;
    signedIn_ = signedIn;
    Q_EMIT changed();
}

EntityIconUploadPolicy WorkspaceIconActions::policy() const
{
    return workspace_ ? workspace_->iconPolicy() : EntityIconUploadPolicy::defaultPolicy();
}

void WorkspaceIconActions::loadPolicy()
{
    if (workspace_)
        workspace_->loadIconPolicy();
}

void WorkspaceIconActions::loadImage(EntityIconEntityType, const QUuid& entityId,
                                     std::function<void(const QByteArray& png, const Failure& failure)> done)
{
    if (!workspace_) {
        done({}, kNoWorkspace);
        return;
    }
    // The lambda holds a copy of `done` and not `this`, so an answer may arrive after this object
    // is gone.
    workspace_->loadIconImage(entityId, [done](const QByteArray& png, const QString& error, int status) {
        done(png, failureOf(error, status));
    });
}

void WorkspaceIconActions::upload(EntityIconEntityType, const QUuid& entityId, const QByteArray& png, Done done)
{
    if (!workspace_) {
        done(kNoWorkspace);
        return;
    }
    workspace_->uploadIcon(entityId, png, [done](const QString& error, int status) { done(failureOf(error, status)); });
}

void WorkspaceIconActions::reset(EntityIconEntityType, const QUuid& entityId,
                                 std::function<void(const EntityIconState& icon, const Failure& failure)> done)
{
    if (!workspace_) {
        // The callback takes an icon in every case, so a failure without a workspace passes the
        // empty one.
        done(EntityIconState::empty(), kNoWorkspace);
        return;
    }
    workspace_->deleteIcon(entityId, [done](const EntityIconState& icon, const QString& error, int status) {
        done(icon, failureOf(error, status));
    });
}

void WorkspaceIconActions::setDefault(EntityIconEntityType, const QUuid& entityId, const QString& key,
                                      const QString& colorHex, Done done)
{
    if (!workspace_) {
        done(kNoWorkspace);
        return;
    }
    workspace_->setDefaultIcon(entityId, key, colorHex,
                               [done](const QString& error, int status) { done(failureOf(error, status)); });
}

} // namespace yorvane
