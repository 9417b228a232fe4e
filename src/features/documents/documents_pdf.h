#pragma once

#include "platform/bounded_render.h"

#include <QImage>
#include <QList>
#include <QQuickPaintedItem>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

namespace DocumentsPdf {

// A PDF is read and drawn only by the bounded child (platform/bounded_render.h): a file of a few kilobytes
// can draw for hours or unpack to gigabytes.

// The size of each page in points; empty when the file is no PDF that can be read or its child went over a
// limit. Blocks: call it off the GUI thread.
QList<QSizeF> pageSizes(const QString& path);
// One page drawn on white to fit inside `box` (pixels), its proportions kept; null when the page cannot be drawn.
// Blocks: call it off the GUI thread.
QImage renderPage(const QString& path, int page, QSize box);
// The page the child drew, read through the checked reader no larger than `box`; null for any other outcome.
// Blocks: call it off the GUI thread.
QImage pageFrom(const BoundedRender::Outcome& outcome, QSize box);

} // namespace DocumentsPdf

// One page of a PDF file, drawn off the GUI thread at the size the item has on screen (device pixels) and
// drawn again when that size changes; a drawing for an earlier file, page or size is dropped. Views use it
// inside lazy lists, so that only the pages in sight are held in memory.
class DocumentsPdfPage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    // The page has been drawn for the current file and page.
    Q_PROPERTY(bool isReady READ isReady NOTIFY readyChanged)
    // The page needs more memory or time than a preview may take: it is not drawn.
    Q_PROPERTY(bool isOverLimit READ isOverLimit NOTIFY readyChanged)

public:
    explicit DocumentsPdfPage(QQuickItem* parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString& path);
    int page() const { return page_; }
    void setPage(int page);
    bool isReady() const { return ready_; }
    bool isOverLimit() const { return overLimit_; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void pathChanged();
    void pageChanged();
    void readyChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void requestRender();
    void setReady(bool ready, bool overLimit = false);
    bool inSight() const;

    QString path_;
    int page_ = 0;
    QImage image_;
    bool ready_ = false;
    bool overLimit_ = false;
    // The child drawing the page; killed when the page goes or asks for another drawing.
    BoundedRender::Ticket child_;
    struct Request {
        QString path;
        int page = 0;
        QSize size;
        bool operator==(const Request&) const = default;
    };
    // The latest drawing asked for; only its answer is shown.
    Request requested_;
    quint64 request_ = 0;
};

} // namespace yorvane
