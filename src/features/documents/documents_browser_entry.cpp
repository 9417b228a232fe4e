/*
 * Flattens a browser item, which holds a document, a folder link or a folder file, into a plain
 * value for views. What the item answers for every kind is copied first, then the branch for the
 * kind it holds fills in the rest. Fields a branch does not set keep their defaults, such as
 * sizeBytes -1 for a folder link.
 */
#include "features/documents/documents_browser_entry.h"

#include "core/ids.h"
#include "features/documents/documents_file_types.h"

using namespace Qt::StringLiterals;

namespace yorvane {

DocumentsBrowserEntry DocumentsBrowserEntry::of(const DocumentsBrowserItem& item)
{
    DocumentsBrowserEntry entry;
    entry.id = item.id();
    entry.name = item.name();
    entry.lineName = DocumentsFileTypes::oneLine(entry.name);
    entry.typeLabel = item.typeName().pattern;
    entry.typeExtension = item.typeName().part;
    entry.systemImage = item.systemImage();
    entry.subtitle = item.subtitleRow().pattern;
    entry.subtitlePart = item.subtitleRow().part;
    entry.source = item.source() == DocumentsItemSource::cloud ? u"cloud"_s : u"local"_s;
    entry.isImage = item.isImage();
    entry.sizeLabel = item.sizeLabel();
    if (const YDocument* document = item.document()) {
        entry.kind = u"document"_s;
        entry.updatedAt = document->updatedAt;
        entry.createdAt = document->createdAt;
        entry.sizeBytes = document->sizeBytes;
        entry.mimeType = document->mimeType;
        // Lower case here, while the item's own id carries the same UUID in upper case, so the two
        // do not compare equal as text.
        entry.documentId = ids::lower(document->id);
        entry.hasThumbnail = document->hasThumbnail;
        entry.filePath = document->localFilePath.value_or(QString());
    } else if (const YLocalFolder* folder = item.folder()) {
        entry.kind = u"folder"_s;
        entry.updatedAt = folder->updatedAt;
        entry.createdAt = folder->createdAt;
        entry.folderId = ids::lower(folder->id);
        entry.folderName = folder->name;
    } else {
        // With the other two kinds ruled out the item must hold a folder file, so the pointer is
        // not checked.
        const DocumentsLocalFileItem& file = *item.localFile();
        entry.kind = u"localFile"_s;
        // A missing date stays invalid here, unlike in the item's updatedAt(), which answers with
        // the year 1.
        entry.updatedAt = file.updatedAt.value_or(QDateTime());
        entry.createdAt = entry.updatedAt;
        // Keeps an unknown size apart from an empty file's 0.
        entry.sizeBytes = file.sizeBytes.value_or(-1);
        entry.mimeType = file.contentType.value_or(QString());
        entry.folderId = ids::lower(file.folderId);
        entry.folderName = file.folderName;
        entry.relativePath = file.relativePath();
        entry.filePath = file.path;
    }
    return entry;
}

} // namespace yorvane
