#pragma once

#include "app/state/account_context.h"
#include "model/icons/entity_icon_upload_policy.h"
#include "model/workspace.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace yorvane {

// The current workspace as the shell shows it, its rename and its icon. Signed out, or in the demo workspace,
// nothing goes to the backend: the demo keeps its name and icon here, signed out only the icon's default
// symbol may change, and neither survives the next account load.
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
    Q_PROPERTY(yorvane::EntityIconUploadPolicy iconPolicy READ iconPolicy NOTIFY iconPolicyChanged)
    // Why the upload limits could not be read; empty once they were.
    Q_PROPERTY(QString iconActionMessage READ iconActionMessage NOTIFY iconPolicyChanged)

public:
    // How an icon operation ended: empty when it worked, else the text to show and the HTTP status of a
    // server's refusal (0 for anything else), which the icon editor words by itself.
    using IconDone = std::function<void(const QString& error, int status)>;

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
    // Forgets the messages and the demo's image: nobody is signed in any more.
    void clearAction();

    const EntityIconUploadPolicy& iconPolicy() const { return iconPolicy_; }
    const QString& iconActionMessage() const { return iconActionMessage_; }
    // Reads the upload limits again (the settings page asks each time it is shown); the built-in ones stay
    // until then and whenever the read fails.
    Q_INVOKABLE void loadIconPolicy();
    // The icon operations of an entity; only the current workspace's id changes what is shown.
    void uploadIcon(const QUuid& entityId, const QByteArray& pngData, IconDone done);
    // The icon after the removal goes to `done` with the outcome.
    void deleteIcon(const QUuid& entityId,
                    std::function<void(const EntityIconState& icon, const QString& error, int status)> done);
    void loadIconImage(const QUuid& entityId,
                       std::function<void(const QByteArray& png, const QString& error, int status)> done);
    void setDefaultIcon(const QUuid& entityId, const std::optional<QString>& iconKey,
                        const std::optional<QString>& iconColor, IconDone done);

Q_SIGNALS:
    void workspaceChanged();
    void actionChanged();
    void iconPolicyChanged();

private:
    void setAction(const QString& message, bool loading);
    void applyIcon(const QUuid& entityId, const EntityIconState& icon);
    // Runs one icon request of the backend; a refused sign-in signs out everywhere, as anywhere else.
    template <class Value, class Work>
    void requestIcon(Work work, std::function<void(const Value&)> onValue,
                     std::function<void(const QString& error, int status)> onError);

    AccountContext context_;
    Workspace workspace_;
    QString actionMessage_;
    bool actionIsLoading_ = false;
    EntityIconUploadPolicy iconPolicy_ = EntityIconUploadPolicy::defaultPolicy();
    QString iconActionMessage_;
    // The image the demo workspace was given, which no backend keeps for it.
    QByteArray demoIconImage_;
};

} // namespace yorvane
