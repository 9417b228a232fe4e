/*
 * Gets page sizes and page pictures of a PDF from a bounded child and shows one page as a Qt Quick
 * item. A new path, page, item size, scene or pixel ratio ends up in requestRender(), which starts
 * a child. The child's outcome is decoded by a background task and then kept for paint(). The
 * counter request_ ties these steps together: an answer that carries an older number is dropped.
 */
#include "features/documents/documents_pdf.h"

#include "core/async.h"
#include "model/images/checked_image_reader.h"
#include "ui/item_sight.h"

#include <QPainter>
#include <QPointer>
#include <QQuickWindow>

#include <cmath>

namespace yorvane {

namespace DocumentsPdf {

QList<QSizeF> pageSizes(const QString& path)
{
    const BoundedRender::Outcome outcome = BoundedRender::run({BoundedRender::Task::pdfPageSizes, path, 0, {}, false});
    // An unreadable file and one over the limit both give an empty list, so a caller cannot tell
    // them apart here.
    return outcome.status == BoundedRender::Status::drawn ? BoundedRender::pageSizesFrom(outcome.output) : QList<QSizeF>();
}

QImage pageFrom(const BoundedRender::Outcome& outcome, QSize box)
{
    if (outcome.status != BoundedRender::Status::drawn)
        return {};
    return CheckedImageReader::readBytes(outcome.output, box, Qt::KeepAspectRatio);
}

QImage renderPage(const QString& path, int page, QSize box)
{
    if (box.isEmpty() || page < 0)
        return {};
    return pageFrom(BoundedRender::run({BoundedRender::Task::pdfPage, path, page, box, false}), box);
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

// Both flags share one signal. Leaving out overLimit clears it, so each new drawing or success
// also ends an earlier over-limit state.
void DocumentsPdfPage::setReady(bool ready, bool overLimit)
{
    if (ready == ready_ && overLimit == overLimit_)
        return;
    ready_ = ready;
    overLimit_ = overLimit;
    Q_EMIT readyChanged();
}

bool DocumentsPdfPage::inSight() const
{
    return ItemSight::inSight(*this);
}

void DocumentsPdfPage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A move alone, as when a list scrolls, needs no new drawing.
    if (newGeometry.size() != oldGeometry.size())
        requestRender();
}

void DocumentsPdfPage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // The window supplies the pixel ratio, so joining a scene or changing ratio can change the
    // pixels needed: 300 by 400 becomes 600 by 800 at ratio 2.
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        requestRender();
}

void DocumentsPdfPage::requestRender()
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so that the picture covers a partial pixel: 100.5 wide at ratio 1.5 is 150.75, so
    // 151.
    const QSize size(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (path_.isEmpty() || size.isEmpty()) {
        // The new number drops an answer already on its way, and the cleared requested_ lets the
        // same page be drawn again once the item has a size.
        ++request_;
        child_.cancel();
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
    child_ = BoundedRender::start(
        this, {BoundedRender::Task::pdfPage, wanted.path, wanted.page, wanted.size, false},
        [guard = QPointer<DocumentsPdfPage>(this)] { return guard && guard->inSight(); },
        [this, request, size](BoundedRender::Outcome outcome) {
            if (request != request_)
                return;
            if (outcome.status == BoundedRender::Status::overLimit) {
                // No white page stands for a page that was never drawn.
                image_ = {};
                setReady(false, true);
                update();
                return;
            }
            runAsync(
                this, [outcome = std::move(outcome), size] { return DocumentsPdf::pageFrom(outcome, size); },
                [this, request](QImage image) {
                    // Checked a second time, since another request may have come while the picture
                    // was being decoded.
                    if (request != request_)
                        return;
                    image_ = std::move(image);
                    setReady(!image_.isNull());
                    update();
                },
                [](const QString&) {});
        });
}

void DocumentsPdfPage::paint(QPainter* painter)
{
    if (image_.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // A 600 by 800 picture in a 300 by 300 item is drawn 225 by 300, with 37.5 left free on each
    // side.
    const QSizeF fitted = QSizeF(image_.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->drawImage(target, image_);
}

} // namespace yorvane
