#include "features/documents/documents_pdf.h"

#include "core/async.h"

#include <QPainter>
#include <QPdfDocument>
#include <QQuickWindow>

#include <cmath>

namespace yorvane {

namespace DocumentsPdf {

QList<QSizeF> pageSizes(const QString& path)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None)
        return {};
    QList<QSizeF> sizes;
    sizes.reserve(document.pageCount());
    for (int page = 0; page < document.pageCount(); ++page)
        sizes.append(document.pagePointSize(page));
    return sizes;
}

QImage renderPage(const QString& path, int page, QSize box)
{
    if (box.isEmpty() || page < 0)
        return {};
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || page >= document.pageCount())
        return {};
    const QSizeF points = document.pagePointSize(page);
    if (points.isEmpty())
        return {};
    const QSize size = points.scaled(QSizeF(box), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
    // The renderer leaves the page transparent where nothing is drawn; a page is white paper in any theme.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage drawn = document.render(page, size);
    if (drawn.isNull())
        return {};
    QPainter painter(&image);
    painter.drawImage(0, 0, drawn);
    return image;
}

} // namespace DocumentsPdf

DocumentsPdfPage::DocumentsPdfPage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void DocumentsPdfPage::setPath(const QString& path)
{
    if (path == path_)
        return;
    path_ = path;
    Q_EMIT pathChanged();
    requestRender();
}

void DocumentsPdfPage::setPage(int page)
{
    if (page == page_)
        return;
    page_ = page;
    Q_EMIT pageChanged();
    requestRender();
}

void DocumentsPdfPage::setReady(bool ready)
{
    if (ready == ready_)
        return;
    ready_ = ready;
    Q_EMIT readyChanged();
}

void DocumentsPdfPage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        requestRender();
}

void DocumentsPdfPage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        requestRender();
}

void DocumentsPdfPage::requestRender()
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize size(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (path_.isEmpty() || size.isEmpty()) {
        ++request_;
        requested_ = {};
        image_ = {};
        setReady(false);
        update();
        return;
    }
    const Request wanted{path_, page_, size};
    if (wanted == requested_)
        return;
    if (wanted.path != requested_.path || wanted.page != requested_.page) {
        image_ = {};
        setReady(false);
        update();
    }
    requested_ = wanted;
    const quint64 request = ++request_;
    // After a resize the old picture stays, stretched, until the new one is there: no empty page flashes.
    runAsync(
        this, [wanted] { return DocumentsPdf::renderPage(wanted.path, wanted.page, wanted.size); },
        [this, request](QImage image) {
            if (request != request_)
                return;
            image_ = std::move(image);
            setReady(!image_.isNull());
            update();
        },
        [](const QString&) {});
}

void DocumentsPdfPage::paint(QPainter* painter)
{
    if (image_.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF fitted = QSizeF(image_.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->drawImage(target, image_);
}

} // namespace yorvane
