#pragma once

// One thing the documents browser lists: a document the store keeps, a folder of this computer linked into
// the screen, or a file found inside such a folder. Every property the views, the sort and the search read is
// derived from the value it wraps, on each call.

#include "model/documents/y_document.h"
#include "model/documents/y_local_folder.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <variant>

namespace yorvane {

enum class DocumentsItemSource { cloud, local };

// A file found inside a linked folder by the folder scan.
struct DocumentsLocalFileItem {
    QUuid folderId;
    QString folderName;
    // The linked folder's path when the scan found the file.
    QString rootPath;
    QByteArray folderBookmarkData;
    // The file's absolute path.
    QString path;
    QString name;
    std::optional<qint64> sizeBytes;
    std::optional<QDateTime> updatedAt;
    // The MIME type name that the file's name gives.
    std::optional<QString> contentType;

    bool operator==(const DocumentsLocalFileItem&) const = default;

    // "local-file-" + the folder id in upper case + "-" + the path.
    QString id() const;
    // The path below the linked folder, compared by whole components (/Work2/a is not inside /Work); the
    // file's name when the path is not inside it.
    QString relativePath() const;
};

// The source filter of the browser.
class DocumentsSourceSelection {
public:
    enum class Kind { all, cloud, local, documents, images, recent, folder };

    DocumentsSourceSelection() = default;
    static DocumentsSourceSelection of(Kind kind) { return DocumentsSourceSelection(kind, {}); }
    static DocumentsSourceSelection folder(const QUuid& id) { return DocumentsSourceSelection(Kind::folder, id); }
    // From id(); nothing for any other text.
    static std::optional<DocumentsSourceSelection> fromId(const QString& id);

    Kind kind() const { return kind_; }
    // The folder of a `folder` selection; null otherwise.
    const QUuid& folderId() const { return folderId_; }
    // "all", "cloud", …, or "folder-" + the folder id in upper case.
    QString id() const;

    bool operator==(const DocumentsSourceSelection&) const = default;

private:
    DocumentsSourceSelection(Kind kind, const QUuid& folderId)
        : kind_(kind)
        , folderId_(folderId)
    {
    }

    Kind kind_ = Kind::all;
    QUuid folderId_;
};

class DocumentsBrowserItem {
public:
    enum class Kind { document, folder, localFile };

    explicit DocumentsBrowserItem(YDocument document)
        : value_(std::move(document))
    {
    }
    explicit DocumentsBrowserItem(YLocalFolder folder)
        : value_(std::move(folder))
    {
    }
    explicit DocumentsBrowserItem(DocumentsLocalFileItem file)
        : value_(std::move(file))
    {
    }

    Kind kind() const { return Kind(value_.index()); }
    const YDocument* document() const { return std::get_if<YDocument>(&value_); }
    const YLocalFolder* folder() const { return std::get_if<YLocalFolder>(&value_); }
    const DocumentsLocalFileItem* localFile() const { return std::get_if<DocumentsLocalFileItem>(&value_); }

    static QString documentItemId(const QUuid& id);
    static QString folderItemId(const QUuid& id);

    QString id() const;
    const QString& name() const;
    // A folder file without a modification date has distantPast() for both dates.
    QDateTime updatedAt() const;
    QDateTime createdAt() const;
    DocumentsItemSource source() const;
    // English texts and symbol names, the keys the views look up.
    QString typeLabel() const;
    QString systemImage() const;
    QString subtitle() const;
    qint64 sortableSizeBytes() const;
    // The size as a byte count; "Linked" for a folder link; "--" for a folder file of unknown size.
    QString sizeLabel() const;
    bool isImage() const;
    QString searchText() const;
    // The query trimmed; an empty query matches everything, any other must be in searchText() (any case).
    bool matches(const QString& query) const;

    // Earlier than any real date.
    static QDateTime distantPast();

    bool operator==(const DocumentsBrowserItem&) const = default;

private:
    std::variant<YDocument, YLocalFolder, DocumentsLocalFileItem> value_;
};

namespace DocumentsSources {

// The start of "recent": seven calendar days before `now` in the device's time zone.
QDateTime recentCutoff(const QDateTime& now);
// Whether the selection keeps the item; `recentCutoff` serves the recent selection.
bool matches(const DocumentsSourceSelection& selection, const DocumentsBrowserItem& item,
             const QDateTime& recentCutoff);

} // namespace DocumentsSources

} // namespace yorvane
