#pragma once

#include "app/state/workspace_state.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// The image uploaded for the current workspace, drawn to fill a rounded square. It draws nothing while the
// workspace has no uploaded image, while the image loads and when it cannot be loaded; whoever places it
// shows the workspace's symbol underneath. A new upload, or another workspace, is loaded afresh.
class WorkspaceIconImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The WorkspaceState to follow; typed as an object, as QML knows the state's classes only as objects.
    Q_PROPERTY(QObject* workspace READ workspaceObject WRITE setWorkspaceObject NOTIFY workspaceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)

public:
    explicit WorkspaceIconImage(QQuickItem* parent = nullptr);

    WorkspaceState* workspace() const { return workspace_; }
    void setWorkspace(WorkspaceState* workspace);
    QObject* workspaceObject() const { return workspace_; }
    void setWorkspaceObject(QObject* workspace) { setWorkspace(qobject_cast<WorkspaceState*>(workspace)); }
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    bool isLoaded() const { return !image_.isNull(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void workspaceChanged();
    void radiusChanged();
    void loadedChanged();

private:
    // Which upload an image belongs to: a change of the name or the symbol keeps it.
    struct Upload {
        QUuid workspaceId;
        std::optional<QDateTime> updatedAt;
        std::optional<qint64> sizeBytes;

        bool operator==(const Upload&) const = default;
    };

    void follow();
    void setImage(const QImage& image);

    QPointer<WorkspaceState> workspace_;
    qreal radius_ = 0;
    QImage image_;
    std::optional<Upload> upload_;
    // Only the answer to the latest request is drawn.
    quint64 generation_ = 0;
};

} // namespace yorvane
