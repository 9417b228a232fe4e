#pragma once

#include "app/state/workspace_state.h"
#include "features/workspace/entity_icon_actions.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The icon operations of the current workspace's state, handed to the icon views and editor, which cannot
// see the application's state themselves. Whoever places it says whether someone is signed in.
class WorkspaceIconActions : public EntityIconActions {
    Q_OBJECT
    QML_ELEMENT
    // The WorkspaceState to act through; typed as an object, as QML knows the state's classes only as objects.
    Q_PROPERTY(QObject* workspace READ workspaceObject WRITE setWorkspaceObject NOTIFY workspaceChanged)
    Q_PROPERTY(bool signedIn READ signedIn WRITE setSignedIn NOTIFY changed)

public:
    explicit WorkspaceIconActions(QObject* parent = nullptr);

    WorkspaceState* workspace() const { return workspace_; }
    void setWorkspace(WorkspaceState* workspace);
    QObject* workspaceObject() const { return workspace_; }
    void setWorkspaceObject(QObject* workspace) { setWorkspace(qobject_cast<WorkspaceState*>(workspace)); }
    void setSignedIn(bool signedIn);

    bool signedIn() const override { return signedIn_; }
    EntityIconUploadPolicy policy() const override;
    void loadPolicy() override;
    void loadImage(EntityIconEntityType type, const QUuid& entityId,
                   std::function<void(const QByteArray& png, const Failure& failure)> done) override;
    void upload(EntityIconEntityType type, const QUuid& entityId, const QByteArray& png, Done done) override;
    void reset(EntityIconEntityType type, const QUuid& entityId,
               std::function<void(const EntityIconState& icon, const Failure& failure)> done) override;
    void setDefault(EntityIconEntityType type, const QUuid& entityId, const QString& key, const QString& colorHex,
                    Done done) override;

Q_SIGNALS:
    void workspaceChanged();

private:
    QPointer<WorkspaceState> workspace_;
    bool signedIn_ = false;
};

} // namespace yorvane
