#pragma once

// Small pictures of the documents library's items, kept as JPEG files (PNG for those with transparency),
// owner-only, in <cache folder>/Yorvane/Thumbnails/<hash of the account scope>/, so that a tile scrolled back into sight reads
// its picture from disk instead of asking the store or decoding the file again. A document's picture is named
// by its id and update time, a file's by a hash of its path, its modification time and its size: a changed
// item gets a new name, and the old file is simply no longer read.

#include "features/documents/documents_board_model.h"
#include "features/documents/documents_browser_entry.h"
#include "platform/bounded_render.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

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
// What a tile gets: its picture, or the word that none can be made within the limits a preview may take.
struct Picture {
    QImage image;
    // The file needs more memory or time than a preview may take (a PDF that draws for ever, a picture whose
    // decode would hold too much): the tile says so instead of showing a picture.
    bool overLimit = false;
};

// What the worker found for a request: the picture (or the refusal) at once, or the job a bounded child must
// draw first.
struct Prepared {
    Picture picture;
    std::optional<BoundedRender::Job> child;
};

// The cached picture or refusal when there is one (from memory when it was read or made lately, else from its
// file); else a picture the checked reader may decode in the program, made (the store is asked only for
// Kind::stored) and written to the cache; else the child's job, for a PDF page or a picture that would hold
// more than the program's decodes may. Blocks: call it off the GUI thread.
Prepared prepare(const Request& request, const std::shared_ptr<DocumentStore>& store);
// The picture of the child's answer for the request, written to the cache with it (a refusal too, so that
// the file is not drawn again at every visit). Blocks: call it off the GUI thread.
Picture finish(const Request& request, const BoundedRender::Outcome& outcome);
// prepare(), then the child's drawing and finish(), waiting for it. Blocks: call it off the GUI thread.
Picture loadPicture(const Request& request, const std::shared_ptr<DocumentStore>& store);
// The picture of loadPicture(); null when none could be made.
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
    // No picture is made because the file needs more memory or time than a preview may take.
    Q_PROPERTY(bool isOverLimit READ isOverLimit NOTIFY readyChanged)

public:
    explicit DocumentsThumbnail(QQuickItem* parent = nullptr);

    DocumentsBoardModel* board() const { return board_; }
    void setBoard(DocumentsBoardModel* board);
    QVariant entry() const { return entry_; }
    void setEntry(const QVariant& entry);
    bool isReady() const { return !image_.isNull(); }
    bool isOverLimit() const { return overLimit_; }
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
    void show(DocumentsThumbnails::Picture picture);
    void drawInChild(quint64 ticket, BoundedRender::Job job);
    // Whether the tile is on screen now, inside every clipping view that holds it.
    bool inSight() const;

    QPointer<DocumentsBoardModel> board_;
    QVariant entry_;
    DocumentsThumbnails::Request requested_;
    quint64 ticket_ = 0;
    QImage image_;
    bool overLimit_ = false;
    // The child drawing the tile's picture; it goes (killed if it still runs) with the tile or its request.
    BoundedRender::Ticket child_;
};

} // namespace yorvane
