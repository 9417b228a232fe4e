#pragma once

#include "app/state/account_context.h"
#include "model/workspace.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The current workspace as the shell shows it, and its rename.
class WorkspaceState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application state owns the workspace.")
    Q_PROPERTY(yorvane::Workspace workspace READ workspace NOTIFY workspaceChanged)
    Q_PROPERTY(QString name READ name NOTIFY workspaceChanged)
    // "local" or "yorvaneCloud".
    Q_PROPERTY(QString dataMode READ dataModeText NOTIFY workspaceChanged)
    Q_PROPERTY(QString actionMessage READ actionMessage NOTIFY actionChanged)
    Q_PROPERTY(bool actionIsLoading READ actionIsLoading NOTIFY actionChanged)

public:
    explicit WorkspaceState(AccountContext context, QObject* parent = nullptr);

    // A workspace that stands in until an account is loaded, keeping the data mode it is given.
    static Workspace placeholder(SyncMode mode);

    const Workspace& workspace() const { return workspace_; }
    void setWorkspace(const Workspace& workspace);
    QString name() const { return workspace_.name; }
    SyncMode dataMode() const { return workspace_.syncMode; }
    QString dataModeText() const { return wireString(workspace_.syncMode); }
    const QString& actionMessage() const { return actionMessage_; }
    bool actionIsLoading() const { return actionIsLoading_; }

    Q_INVOKABLE void saveName(const QString& name);
    void clearAction();

Q_SIGNALS:
    void workspaceChanged();
    void actionChanged();

private:
    void setAction(const QString& message, bool loading);

    AccountContext context_;
    Workspace workspace_;
    QString actionMessage_;
    bool actionIsLoading_ = false;
};

} // namespace yorvane
