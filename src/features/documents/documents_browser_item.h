#pragma once

// One thing the documents browser lists: a document the store keeps, a folder of this computer linked into
// the screen, or a file found inside such a folder. The texts and tests the views, the filters and the search
// read are worked out once, when the item is made, and shared by its copies: a change of the search field
// or the sort reads them instead of deriving them again.

#include "model/documents/y_document.h"
#include "model/documents/y_local_folder.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace yorvane {

enum class DocumentsItemSource { cloud, local };

// A text of an item as the views show it: a whole row of the tables ("PDF"), or a row with the item's own part
// put in ("%1 image" and "PNG", "%1 · On this computer" and a folder's name), so that each language sets that
// part where its word order wants it.
struct DocumentsLabelRow {
    QString pattern;
    QString part;

    // In English, as search and sorting read it ("PNG image").
    QString english() const { return part.isEmpty() ? pattern : pattern.arg(part); }
    QString in(const QString& languageCode) const;
};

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

} // namespace yorvane

// Its members (implicitly shared texts, an id, optional values of such) may be moved in memory as bytes, so a
// growing list of them moves its block instead of each item.
Q_DECLARE_TYPEINFO(yorvane::DocumentsLocalFileItem, Q_RELOCATABLE_TYPE);

namespace yorvane {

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

    explicit DocumentsBrowserItem(YDocument document);
    explicit DocumentsBrowserItem(YLocalFolder folder);
    explicit DocumentsBrowserItem(DocumentsLocalFileItem file);

    Kind kind() const { return Kind(data_->value.index()); }
    const YDocument* document() const { return std::get_if<YDocument>(&data_->value); }
    const YLocalFolder* folder() const { return std::get_if<YLocalFolder>(&data_->value); }
    const DocumentsLocalFileItem* localFile() const { return std::get_if<DocumentsLocalFileItem>(&data_->value); }

    static QString documentItemId(const QUuid& id);
    static QString folderItemId(const QUuid& id);

    const QString& id() const { return data_->id; }
    const QString& name() const;
    // A folder file without a modification date has distantPast() for both dates.
    QDateTime updatedAt() const;
    QDateTime createdAt() const;
    DocumentsItemSource source() const { return data_->source; }
    // English texts and symbol names, the keys the views look up.
    const QString& typeLabel() const { return data_->typeLabel; }
    // The same as a row of the tables and the extension put in it, for the person's language.
    const DocumentsLabelRow& typeName() const { return data_->typeName; }
    const QString& systemImage() const { return data_->systemImage; }
    const QString& subtitle() const { return data_->subtitle; }
    // The same as a row of the tables and the part put in it ("%1 · On this computer" and the folder's name).
    const DocumentsLabelRow& subtitleRow() const { return data_->subtitleRow; }
    qint64 sortableSizeBytes() const;
    // The size as a byte count; "Linked" for a folder link; "--" for a folder file of unknown size.
    QString sizeLabel() const;
    bool isImage() const { return data_->isImage; }
    // A PDF, table, text or code file, or an office document: what the "documents" source keeps.
    bool isDocumentType() const { return data_->isDocumentType; }
    const QString& searchText() const { return data_->searchText; }
    // The query trimmed; an empty query matches everything, any other must be in searchText() (any case).
    bool matches(const QString& query) const;
    // The same for a query already trimmed and case-folded (QString::toCaseFolded), as a filter over many
    // items prepares it once.
    bool matchesFolded(const QString& foldedQuery) const;
    // The collation key of the name for a locale, made on the first call for that locale and kept.
    QByteArray nameSortKey(const QString& localeId) const;

    // Earlier than any real date.
    static QDateTime distantPast();

    bool operator==(const DocumentsBrowserItem& other) const
    {
        return data_ == other.data_ || data_->value == other.data_->value;
    }

private:
    struct Data {
        std::variant<YDocument, YLocalFolder, DocumentsLocalFileItem> value;
        QString id;
        DocumentsItemSource source = DocumentsItemSource::local;
        QString typeLabel;
        DocumentsLabelRow typeName;
        QString systemImage;
        QString subtitle;
        DocumentsLabelRow subtitleRow;
        bool isImage = false;
        bool isDocumentType = false;
        // Case-folded.
        QString searchText;
        // The last name key made, and its locale; copies on other threads may ask at once.
        mutable std::mutex keyLock;
        mutable QString keyLocale;
        mutable QByteArray nameKey;
    };
    void derive(Data& data);

    std::shared_ptr<Data> data_;
};

namespace DocumentsSources {

// The start of "recent": seven calendar days before `now` in the device's time zone.
QDateTime recentCutoff(const QDateTime& now);
// Whether the selection keeps the item; `recentCutoff` serves the recent selection.
bool matches(const DocumentsSourceSelection& selection, const DocumentsBrowserItem& item,
             const QDateTime& recentCutoff);

} // namespace DocumentsSources

} // namespace yorvane
