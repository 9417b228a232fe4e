#include "features/documents/documents_thumbnails.h"

#include "core/async.h"
#include "features/documents/documents_board_model.h"
#include "features/documents/document_open_cache.h"
#include "model/images/checked_image_reader.h"
#include "store/document_store.h"
#include "ui/item_sight.h"

#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcThumbnails, "yorvane.documents.thumbnails")

constexpr auto kOwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto kOwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;

// A picture is decoded through the checked reader, whatever its source (a folder's file, a local copy, a
// server's thumbnail, our own cache file), at the size that covers the tile.
QImage readPicture(const QString& path, QSize box)
{
    return CheckedImageReader::readFile(path, box, Qt::KeepAspectRatioByExpanding);
}

QImage decodeBytes(const QByteArray& data, QSize box)
{
    return CheckedImageReader::readBytes(data, box, Qt::KeepAspectRatioByExpanding);
}

// How a picture of the request is decoded: here, in a child, or not at all (bytes the checks refuse, or a
// decode that would hold more than even a child may).
enum class Route { here, child, refused, tooCostly };

Route routeOf(const QString& path, QSize box)
{
    const std::optional<CheckedImageReader::Header> header = CheckedImageReader::inspectFile(path);
    if (!header)
        return Route::refused;
    const qint64 cost = CheckedImageReader::decodeBytes(*header, box, Qt::KeepAspectRatioByExpanding);
    if (cost <= CheckedImageReader::Limits{}.maximumDecodedBytes)
        return Route::here;
    return cost <= CheckedImageReader::kChildDecodeBytes ? Route::child : Route::tooCostly;
}

// A refusal kept beside the pictures: the file needs more than a preview may take, and is not drawn again
// until it changes.
QString refusalFile(const QString& name) { return name + u".refused"_s; }

// Opaque pictures are kept as JPEG: for a photograph's thumbnail it reads in a tenth of the time of PNG and is
// written in a hundredth, which the worker that makes a screen of new tiles would otherwise spend. A picture
// that may hold transparency stays PNG.
QString fileOf(const QString& name, const QImage& image)
{
    return name + (image.hasAlphaChannel() ? u".png"_s : u".jpg"_s);
}

void write(const QString& path, const QImage& image)
{
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcThumbnails) << "No thumbnail folder:" << folder;
        return;
    }
    QFile::setPermissions(folder, kOwnerOnlyFolder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcThumbnails) << "A thumbnail could not be written:" << path << file.errorString();
        return;
    }
    file.setPermissions(kOwnerOnlyFile);
    const bool jpeg = path.endsWith(u".jpg");
    if (!image.save(&file, jpeg ? "JPEG" : "PNG", jpeg ? 90 : -1) || !file.commit()) {
        qCWarning(lcThumbnails) << "A thumbnail could not be written:" << path << file.errorString();
        return;
    }
    QFile::setPermissions(path, kOwnerOnlyFile);
}

// The pictures read or made lately, by cache file name, so that a tile scrolled back into sight takes its
// picture from memory, without a file read and a decode (some thirty times as long). The name holds
// the item's version, as on disk, so a changed item is never served its old picture. Shared by every board and
// worker; a picture's cost is its size in KiB.
class RecentPictures {
public:
    static RecentPictures& shared()
    {
        static RecentPictures pictures;
        return pictures;
    }
    QImage find(const QString& path)
    {
        const QMutexLocker lock(&mutex_);
        const QImage* image = pictures_.object(path);
        return image ? *image : QImage();
    }
    void keep(const QString& path, const QImage& image)
    {
        const QMutexLocker lock(&mutex_);
        pictures_.insert(path, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    }
    void clear()
    {
        const QMutexLocker lock(&mutex_);
        pictures_.clear();
    }

private:
    QMutex mutex_;
    // About 190 pictures made for a screen of ratio 1, 48 for one of ratio 2: several screens of the grid.
    QCache<QString, QImage> pictures_{64 * 1024};
};

} // namespace

namespace DocumentsThumbnails {

void forgetRecentPictures() { RecentPictures::shared().clear(); }

void purgeAll(const QString& root)
{
    DocumentOpenCache::purgeAll(root);
    RecentPictures::shared().clear();
}

QString defaultRoot()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir(base).filePath(u"Yorvane/Thumbnails"_s);
}

Request requestFor(const DocumentsBrowserEntry& entry, const QString& folder, QSize box)
{
    Request request;
    request.folder = folder;
    request.box = box;
    if (!entry.filePath.isEmpty() && entry.isImage)
        request.kind = Kind::picture;
    else if (!entry.filePath.isEmpty() && entry.systemImage == u"doc.richtext.fill")
        request.kind = Kind::pdf;
    else if (entry.kind == u"document" && entry.hasThumbnail && !entry.documentId.isEmpty())
        request.kind = Kind::stored;
    if (request.kind == Kind::none || folder.isEmpty() || box.isEmpty())
        return {};
    if (request.kind == Kind::stored) {
        request.documentId = entry.documentId;
        request.updatedAt = entry.updatedAt;
    } else {
        request.filePath = entry.filePath;
    }
    return request;
}

QString cacheFile(const Request& request)
{
    // The size is part of the name: the same item on a screen of another pixel ratio gets its own picture.
    const QString size = QString::number(request.box.width()) + u'x' + QString::number(request.box.height());
    if (request.kind == Kind::stored) {
        return request.folder + u"/document-"_s + request.documentId.toLower() + u'-'
               + QString::number(request.updatedAt.toMSecsSinceEpoch()) + u'-' + size;
    }
    const QFileInfo file(request.filePath);
    if (!file.isFile())
        return {};
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(file.absoluteFilePath()), QCryptographicHash::Sha256);
    return request.folder + u"/file-"_s + QString::fromLatin1(hash.toHex().left(32)) + u'-'
           + QString::number(file.lastModified().toMSecsSinceEpoch()) + u'-' + QString::number(file.size()) + u'-'
           + size;
}

Prepared prepare(const Request& request, const std::shared_ptr<DocumentStore>& store)
{
    if (request.kind == Kind::none)
        return {};
    const QString name = cacheFile(request);
    if (name.isEmpty())
        return {};
    RecentPictures& recent = RecentPictures::shared();
    if (QImage shown = recent.find(name); !shown.isNull())
        return {{shown, false}, std::nullopt};
    for (const QString& path : {name + u".jpg"_s, name + u".png"_s}) {
        if (!QFileInfo::exists(path))
            continue;
        QImage cached = readPicture(path, {});
        if (!cached.isNull()) {
            recent.keep(name, cached);
            return {{cached, false}, std::nullopt};
        }
    }
    if (QFileInfo::exists(refusalFile(name)))
        return {{{}, true}, std::nullopt};
    QImage image;
    switch (request.kind) {
    case Kind::stored:
        if (store)
            image = decodeBytes(store->downloadDocumentThumbnail(QUuid::fromString(request.documentId)), request.box);
        break;
    case Kind::picture:
        switch (routeOf(request.filePath, request.box)) {
        case Route::here: image = readPicture(request.filePath, request.box); break;
        case Route::child:
            return {{}, BoundedRender::Job{BoundedRender::Task::picture, request.filePath, 0, request.box, true}};
        case Route::refused: break;
        case Route::tooCostly: return {{{}, true}, std::nullopt};
        }
        break;
    case Kind::pdf: return {{}, BoundedRender::Job{BoundedRender::Task::pdfPage, request.filePath, 0, request.box, false}};
    case Kind::none: break;
    }
    if (!image.isNull()) {
        write(fileOf(name, image), image);
        recent.keep(name, image);
    }
    return {{image, false}, std::nullopt};
}

Picture finish(const Request& request, const BoundedRender::Outcome& outcome)
{
    const QString name = cacheFile(request);
    if (name.isEmpty())
        return {};
    switch (outcome.status) {
    case BoundedRender::Status::drawn: {
        // The child's answer is bytes like any other: read through the checked reader, no larger than asked.
        const QImage image = decodeBytes(outcome.output, request.box);
        if (!image.isNull()) {
            write(fileOf(name, image), image);
            RecentPictures::shared().keep(name, image);
        }
        return {image, false};
    }
    case BoundedRender::Status::overLimit: {
        QSaveFile marker(refusalFile(name));
        if (QDir().mkpath(QFileInfo(name).path()) && marker.open(QIODevice::WriteOnly)) {
            marker.setPermissions(kOwnerOnlyFile);
            marker.write("over a limit\n");
            marker.commit();
        }
        return {{}, true};
    }
    case BoundedRender::Status::unreadable:
    case BoundedRender::Status::unavailable:
    case BoundedRender::Status::cancelled: break;
    }
    return {};
}

Picture loadPicture(const Request& request, const std::shared_ptr<DocumentStore>& store)
{
    const Prepared prepared = prepare(request, store);
    if (!prepared.child)
        return prepared.picture;
    return finish(request, BoundedRender::run(*prepared.child));
}

QImage load(const Request& request, const std::shared_ptr<DocumentStore>& store)
{
    return loadPicture(request, store).image;
}

} // namespace DocumentsThumbnails

DocumentsThumbnail::DocumentsThumbnail(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void DocumentsThumbnail::setBoard(DocumentsBoardModel* board)
{
    if (board == board_)
        return;
    if (board_)
        disconnect(board_, nullptr, this, nullptr);
    board_ = board;
    // The account may change under a tile that stays.
    if (board_)
        connect(board_, &DocumentsBoardModel::changed, this, &DocumentsThumbnail::request);
    Q_EMIT boardChanged();
    request();
}

void DocumentsThumbnail::setEntry(const QVariant& entry)
{
    if (entry == entry_)
        return;
    entry_ = entry;
    Q_EMIT entryChanged();
    request();
}

void DocumentsThumbnail::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // A tile taken out of its window (a view letting it go) shows nothing more: asking for the picture at the
    // size without a window would only ask the store again.
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemSceneChange && value.window))
        request();
}

void DocumentsThumbnail::request()
{
    const qreal ratio = std::max<qreal>(1.0, window() ? window()->effectiveDevicePixelRatio() : 1.0);
    const QSize box(int(std::ceil(DocumentsThumbnails::kBox.width() * ratio)),
                    int(std::ceil(DocumentsThumbnails::kBox.height() * ratio)));
    DocumentsThumbnails::Request wanted;
    if (board_ && entry_.metaType() == QMetaType::fromType<DocumentsBrowserEntry>())
        wanted = DocumentsThumbnails::requestFor(entry_.value<DocumentsBrowserEntry>(), board_->thumbnailFolder(), box);
    if (wanted == requested_)
        return;
    requested_ = wanted;
    const quint64 ticket = ++ticket_;
    child_.cancel();
    show({});
    if (wanted.kind == DocumentsThumbnails::Kind::none)
        return;
    runAsync(
        this, [wanted, store = board_->documentStore()] { return DocumentsThumbnails::prepare(wanted, store); },
        [this, ticket](DocumentsThumbnails::Prepared prepared) {
            // An answer for an entry shown earlier: the tile has moved on.
            if (ticket != ticket_)
                return;
            if (prepared.child)
                drawInChild(ticket, std::move(*prepared.child));
            else
                show(std::move(prepared.picture));
        },
        [this, ticket](const QString&) {
            if (ticket == ticket_)
                show({});
        });
}

void DocumentsThumbnail::drawInChild(quint64 ticket, BoundedRender::Job job)
{
    child_ = BoundedRender::start(
        this, std::move(job), [guard = QPointer<DocumentsThumbnail>(this)] { return guard && guard->inSight(); },
        [this, ticket, wanted = requested_](BoundedRender::Outcome outcome) {
            if (ticket != ticket_)
                return;
            runAsync(
                this, [wanted, outcome = std::move(outcome)] { return DocumentsThumbnails::finish(wanted, outcome); },
                [this, ticket](DocumentsThumbnails::Picture picture) {
                    if (ticket == ticket_)
                        show(std::move(picture));
                },
                [this, ticket](const QString&) {
                    if (ticket == ticket_)
                        show({});
                });
        });
}

bool DocumentsThumbnail::inSight() const
{
    return ItemSight::inSight(*this);
}

void DocumentsThumbnail::show(DocumentsThumbnails::Picture picture)
{
    const bool wasReady = isReady();
    const bool wasOverLimit = overLimit_;
    image_ = std::move(picture.image);
    overLimit_ = image_.isNull() && picture.overLimit;
    if (wasReady != isReady() || wasOverLimit != overLimit_)
        Q_EMIT readyChanged();
    update();
}

void DocumentsThumbnail::paint(QPainter* painter)
{
    if (image_.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds(QPointF(0, 0), size());
    if (requested_.kind == DocumentsThumbnails::Kind::pdf) {
        // A page is shown whole, with room around it.
        const QSizeF fitted = QSizeF(image_.size()).scaled(size() - QSizeF(12, 12), Qt::KeepAspectRatio);
        painter->drawImage(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted),
                           image_);
        return;
    }
    // A picture fills the tile; what overflows is cut off evenly on both sides.
    const QSizeF source = bounds.size().scaled(QSizeF(image_.size()), Qt::KeepAspectRatio);
    painter->drawImage(bounds,
                       image_,
                       QRectF(QPointF((image_.width() - source.width()) / 2, (image_.height() - source.height()) / 2),
                              source));
}

} // namespace yorvane
