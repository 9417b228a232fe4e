#pragma once

// Small pictures of the documents library's items, kept as JPEG files (PNG for those with transparency),
// owner-only, in <cache folder>/Yorvane/Thumbnails/<hash of the account scope>/, so that a tile scrolled back into sight reads
// its picture from disk instead of asking the store or decoding the file again. A document's picture is named
// by its id and update time, a file's by a hash of its path, its modification time and its size: a changed
// item gets a new name, and the old file is simply no longer read.

#include "features/documents/documents_board_model.h"
#include "features/documents/documents_browser_entry.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace yorvane {

class DocumentStore;

namespace DocumentsThumbnails {

// The size a picture is made at, in device-independent pixels; multiplied by the device pixel ratio.
inline constexpr QSize kBox{360, 240};

enum class Kind { none, stored, picture, pdf };

// What one tile asks for. Equal requests share one picture.
struct Request {
    Kind kind = Kind::none;
    QString folder;
    QString documentId;
    QDateTime updatedAt;
    QString filePath;
    QSize box;
    bool operator==(const Request&) const = default;
};

// The XDG cache folder's Yorvane/Thumbnails, or the same below the temporary folder when there is none.
QString defaultRoot();
// What picture the entry gets: a file of this computer that is a picture or a PDF, else a document whose
// store keeps a thumbnail; Kind::none otherwise. `folder` is the account's thumbnail folder.
Request requestFor(const DocumentsBrowserEntry& entry, const QString& folder, QSize box);
// The cache file of the request without its ending (.jpg, or .png for a picture with transparency); empty
// when a file of this computer is gone. Reads the file's details: call it off the GUI thread.
QString cacheFile(const Request& request);
// The cached picture when there is one (from memory when it was read or made lately, else from its file),
// else made (the store is asked only for Kind::stored) and written to the cache; null when nothing could be
// made. Blocks: call it off the GUI thread.
QImage load(const Request& request, const std::shared_ptr<DocumentStore>& store);
// Drops the pictures kept in memory; their files stay. For a start of the application without them.
void forgetRecentPictures();
// Removes every cached picture below `root`, the files and those kept in memory: they belong to the account
// that fetched them, and go with it at a sign-out or a switch of account.
void purgeAll(const QString& root);

} // namespace DocumentsThumbnails

// The picture of one library entry, made or read on the worker pool whenever the entry (or its update time)
// changes. A picture that arrives for an entry the item no longer shows is dropped.
class DocumentsThumbnail : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DocumentsBoardModel* board READ board WRITE setBoard NOTIFY boardChanged)
    // A DocumentsBrowserEntry; anything else shows nothing.
    Q_PROPERTY(QVariant entry READ entry WRITE setEntry NOTIFY entryChanged)
    Q_PROPERTY(bool isReady READ isReady NOTIFY readyChanged)

public:
    explicit DocumentsThumbnail(QQuickItem* parent = nullptr);

    DocumentsBoardModel* board() const { return board_; }
    void setBoard(DocumentsBoardModel* board);
    QVariant entry() const { return entry_; }
    void setEntry(const QVariant& entry);
    bool isReady() const { return !image_.isNull(); }
    const QImage& image() const { return image_; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void boardChanged();
    void entryChanged();
    void readyChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void request();
    void show(QImage image);

    QPointer<DocumentsBoardModel> board_;
    QVariant entry_;
    DocumentsThumbnails::Request requested_;
    quint64 ticket_ = 0;
    QImage image_;
};

} // namespace yorvane
