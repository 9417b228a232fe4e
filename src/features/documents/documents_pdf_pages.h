#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QPdfDocument;

namespace yorvane {

// A PDF file opened for the preview window: how many pages it has and the shape of each.
class DocumentsPdfPages : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)

public:
    explicit DocumentsPdfPages(QObject* parent = nullptr);
    ~DocumentsPdfPages() override;

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    int pageCount() const;
    // Height over width of a page; 0 for a page that is not there.
    Q_INVOKABLE qreal aspectRatio(int page) const;
    // The page drawn at `size` pixels; a null image for a page that is not there.
    QImage render(int page, const QSize& size) const;

Q_SIGNALS:
    void changed();

private:
    QUrl source_;
    std::unique_ptr<QPdfDocument> document_;
};

// One page of a DocumentsPdfPages, drawn at the item's size.
class DocumentsPdfPageItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DocumentsPdfPages* pages READ pages WRITE setPages NOTIFY changed)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)

public:
    explicit DocumentsPdfPageItem(QQuickItem* parent = nullptr);

    DocumentsPdfPages* pages() const { return pages_; }
    void setPages(DocumentsPdfPages* pages);
    int page() const { return page_; }
    void setPage(int page);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QPointer<DocumentsPdfPages> pages_;
    int page_ = 0;
    // The last drawing, kept while the size stays the same.
    QImage drawn_;
};

} // namespace yorvane
