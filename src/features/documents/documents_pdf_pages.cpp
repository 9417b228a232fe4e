/*
 * Opens a local PDF with QPdfDocument and draws its pages on request. The page item asks for a
 * picture while painting and keeps it, so that repaints at the same size cost no new drawing.
 */
#include "features/documents/documents_pdf_pages.h"

#include <QPainter>
#include <QPdfDocument>
#include <QQuickWindow>

namespace yorvane {

DocumentsPdfPages::DocumentsPdfPages(QObject* parent)
    : QObject(parent)
    , document_(std::make_unique<QPdfDocument>())
{
}

// Defined here because the unique_ptr needs the complete QPdfDocument type to delete it.
DocumentsPdfPages::~DocumentsPdfPages() = default;

void DocumentsPdfPages::setSource(const QUrl& source)
{
    if (source == source_)
        return;
    source_ = source;
    // Closed first, so a source that is not a local file leaves no pages of the earlier one.
    document_->close();
    if (source.isLocalFile())
        document_->load(source.toLocalFile());
    Q_EMIT changed();
}

// A file that failed to load counts 0 pages, so the range checks below turn it away too.
int DocumentsPdfPages::pageCount() const { return document_->status() == QPdfDocument::Status::Ready ? document_->pageCount() : 0; }

qreal DocumentsPdfPages::aspectRatio(int page) const
{
    if (page < 0 || page >= pageCount())
        return 0;
    const QSizeF size = document_->pagePointSize(page);
    return size.width() > 0 ? size.height() / size.width() : 0;
}

QImage DocumentsPdfPages::render(int page, const QSize& size) const
{
    if (page < 0 || page >= pageCount() || size.isEmpty())
        return {};
    return document_->render(page, size);
}

DocumentsPdfPageItem::DocumentsPdfPageItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void DocumentsPdfPageItem::setPages(DocumentsPdfPages* pages)
{
    if (pages == pages_)
        return;
    pages_ = pages;
    // paint() compares only sizes, so a picture of the earlier page must be cleared here.
    drawn_ = {};
    Q_EMIT changed();
    update();
}

void DocumentsPdfPageItem::setPage(int page)
{
    if (page == page_)
        return;
    page_ = page;
    drawn_ = {};
    Q_EMIT changed();
    update();
}

void DocumentsPdfPageItem::paint(QPainter* painter)
{
    if (!pages_)
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (QSizeF(width(), height()) * ratio).toSize();
    if (drawn_.size() != pixels) {
        drawn_ = pages_->render(page_, pixels);
        // With the ratio set, 800 by 1200 pixels at ratio 2 cover 400 by 600 units of the item.
        drawn_.setDevicePixelRatio(ratio);
    }
    painter->fillRect(boundingRect(), Qt::white);
    if (!drawn_.isNull())
        painter->drawImage(QPointF(0, 0), drawn_);
}

} // namespace yorvane
