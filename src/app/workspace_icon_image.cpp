/*
 * Paints the custom icon of a WorkspaceState, cropped to cover the item and clipped to rounded
 * corners. Each workspaceChanged signal of the state runs follow(), which compares the upload now
 * described with the one last requested and, where they differ, clears the picture and asks for
 * the new one. The answer reaches setImage only while generation_ still has the number taken for
 * that request, and paint draws whatever image_ then holds.
 */
#include "app/workspace_icon_image.h"

#include "model/workspace.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>

namespace yorvane {
namespace {

Q_LOGGING_CATEGORY(lcWorkspaceIcon, "yorvane.app.workspaceicon")

// The part of the image that fills `target` without distorting it, cut evenly from both sides.
QRectF coveringSource(const QSizeF& image, const QSizeF& target)
{
    // An empty size could lead to a division by zero below, so the whole image is returned
    // instead.
    if (target.isEmpty() || image.isEmpty())
        return QRectF(QPointF(0, 0), image);
    // The larger ratio is the one at which both sides cover the target. A 200x100 image on a 50x50
    // target gives max(0.25, 0.5) = 0.5, so a 100x100 part is shown, starting at (50, 0).
    const qreal scale = std::max(target.width() / image.width(), target.height() / image.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    return QRectF(QPointF((image.width() - shown.width()) / 2, (image.height() - shown.height()) / 2), shown);
}

} // namespace

WorkspaceIconImage::WorkspaceIconImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void WorkspaceIconImage::setWorkspace(WorkspaceState* workspace)
{
    if (workspace_ == workspace)
        return;
    if (workspace_)
        disconnect(workspace_, nullptr, this, nullptr);
    workspace_ = workspace;
    if (workspace_)
        connect(workspace_, &WorkspaceState::workspaceChanged, this, &WorkspaceIconImage::follow);
    Q_EMIT workspaceChanged();
    // The new state may already have an icon, and no signal would announce it.
    follow();
}

void WorkspaceIconImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius_, radius))
        return;
    radius_ = radius;
    Q_EMIT radiusChanged();
    update();
}

void WorkspaceIconImage::follow()
{
    std::optional<Upload> upload;
    if (workspace_) {
        const Workspace& workspace = workspace_->workspace();
        if (workspace.icon.mode == EntityIconMode::custom)
            upload = Upload{workspace.id, workspace.icon.customUpdatedAt, workspace.icon.customSizeBytes};
    }
    // Two empty values are equal as well, so a workspace without a custom icon causes no request.
    if (upload == upload_)
        return;
    upload_ = upload;
    // Counted up even when the icon is gone, so that a late answer for the earlier upload is
    // dropped.
    const quint64 generation = ++generation_;
    setImage({});
    if (!upload)
        return;
    QPointer<WorkspaceIconImage> self(this);
    workspace_->loadIconImage(upload->workspaceId, [self, generation](const QByteArray& png, const QString& error, int) {
        if (!self || self->generation_ != generation)
            return;
        QImage image;
        if (!error.isEmpty())
            qCInfo(lcWorkspaceIcon).noquote() << "workspace image not loaded:" << error;
        else if (!image.loadFromData(png))
            qCInfo(lcWorkspaceIcon) << "workspace image is not a readable image";
        // After either failure `image` is null, so the item stays unloaded and paints nothing.
        self->setImage(image);
    });
}

void WorkspaceIconImage::setImage(const QImage& image)
{
    // Read before image_ is replaced, because loadedChanged is due only when the item goes from no
    // image to one or back.
    const bool wasLoaded = isLoaded();
    image_ = image;
    update();
    if (wasLoaded != isLoaded())
        Q_EMIT loadedChanged();
}

void WorkspaceIconImage::paint(QPainter* painter)
{
    if (image_.isNull())
        return;
    const QRectF target = boundingRect();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath outline;
    outline.addRoundedRect(target, radius_, radius_);
    painter->setClipPath(outline);
    painter->drawImage(target, image_, coveringSource(image_.size(), target.size()));
}

} // namespace yorvane
