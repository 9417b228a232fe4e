#include "features/documents/documents_browser_item.h"

#include "core/days.h"
#include "features/documents/documents_file_types.h"
#include "features/documents/documents_paths.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QString upperId(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

const QString kOnThisComputer = u"On this computer"_s;

} // namespace

// ---- DocumentsLocalFileItem ----

QString DocumentsLocalFileItem::id() const { return u"local-file-"_s + upperId(folderId) + u'-' + path; }

QString DocumentsLocalFileItem::relativePath() const
{
    const std::optional<QString> inside = DocumentsPaths::relativeInside(rootPath, path);
    return inside && !inside->isEmpty() ? *inside : name;
}

// ---- DocumentsSourceSelection ----

QString DocumentsSourceSelection::id() const
{
    switch (kind_) {
    case Kind::all: return u"all"_s;
    case Kind::cloud: return u"cloud"_s;
    case Kind::local: return u"local"_s;
    case Kind::documents: return u"documents"_s;
    case Kind::images: return u"images"_s;
    case Kind::recent: return u"recent"_s;
    case Kind::folder: return u"folder-"_s + upperId(folderId_);
    }
    return {};
}

std::optional<DocumentsSourceSelection> DocumentsSourceSelection::fromId(const QString& id)
{
    for (const Kind kind : {Kind::all, Kind::cloud, Kind::local, Kind::documents, Kind::images, Kind::recent}) {
        if (of(kind).id() == id)
            return of(kind);
    }
    if (id.startsWith(u"folder-"_s)) {
        const QUuid folderId = QUuid::fromString(QStringView(id).mid(7));
        if (!folderId.isNull())
            return folder(folderId);
    }
    return std::nullopt;
}

// ---- DocumentsBrowserItem ----

QString DocumentsBrowserItem::documentItemId(const QUuid& id) { return u"document-"_s + upperId(id); }
QString DocumentsBrowserItem::folderItemId(const QUuid& id) { return u"folder-"_s + upperId(id); }

QDateTime DocumentsBrowserItem::distantPast()
{
    static const QDateTime past(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return past;
}

QString DocumentsBrowserItem::id() const
{
    if (const YDocument* d = document())
        return documentItemId(d->id);
    if (const YLocalFolder* f = folder())
        return folderItemId(f->id);
    return localFile()->id();
}

const QString& DocumentsBrowserItem::name() const
{
    if (const YDocument* d = document())
        return d->name;
    if (const YLocalFolder* f = folder())
        return f->name;
    return localFile()->name;
}

QDateTime DocumentsBrowserItem::updatedAt() const
{
    if (const YDocument* d = document())
        return d->updatedAt;
    if (const YLocalFolder* f = folder())
        return f->updatedAt;
    return localFile()->updatedAt.value_or(distantPast());
}

QDateTime DocumentsBrowserItem::createdAt() const
{
    if (const YDocument* d = document())
        return d->createdAt;
    if (const YLocalFolder* f = folder())
        return f->createdAt;
    // A folder file has no creation date of its own.
    return localFile()->updatedAt.value_or(distantPast());
}

DocumentsItemSource DocumentsBrowserItem::source() const
{
    if (const YDocument* d = document())
        return d->isLocalCopy() ? DocumentsItemSource::local : DocumentsItemSource::cloud;
    return DocumentsItemSource::local;
}

QString DocumentsBrowserItem::typeLabel() const
{
    if (const YDocument* d = document())
        return DocumentsFileTypes::documentTypeLabel(*d);
    if (folder())
        return u"Folder"_s;
    return DocumentsFileTypes::localFileTypeLabel(*localFile());
}

QString DocumentsBrowserItem::systemImage() const
{
    if (const YDocument* d = document())
        return DocumentsFileTypes::documentSystemImage(*d);
    if (folder())
        return u"folder.fill"_s;
    return DocumentsFileTypes::localFileSystemImage(*localFile());
}

QString DocumentsBrowserItem::subtitle() const
{
    if (const YDocument* d = document())
        return d->projectId ? u"Project Docs"_s : u"Personal Docs"_s;
    if (folder())
        return u"Folder link · On this computer"_s;
    return localFile()->folderName + u" · "_s + kOnThisComputer;
}

qint64 DocumentsBrowserItem::sortableSizeBytes() const
{
    if (const YDocument* d = document())
        return d->sizeBytes;
    if (folder())
        return 0;
    return localFile()->sizeBytes.value_or(0);
}

bool DocumentsBrowserItem::isImage() const
{
    if (const YDocument* d = document())
        return DocumentsFileTypes::documentIsImage(*d);
    if (folder())
        return false;
    return DocumentsFileTypes::localFileIsImage(*localFile());
}

QString DocumentsBrowserItem::sizeLabel() const
{
    if (folder())
        return u"Linked"_s;
    if (const DocumentsLocalFileItem* file = localFile())
        return file->sizeBytes ? DocumentsFileTypes::byteCount(*file->sizeBytes) : u"--"_s;
    return DocumentsFileTypes::byteCount(document()->sizeBytes);
}

QString DocumentsBrowserItem::searchText() const
{
    if (const YDocument* d = document()) {
        return QStringList{d->name, d->mimeType, typeLabel(), subtitle(),
                           source() == DocumentsItemSource::local ? u"Local"_s : u"Cloud"_s}
            .join(u' ');
    }
    if (const YLocalFolder* f = folder())
        return f->name + u" local folder "_s + kOnThisComputer + u" Local"_s;
    const DocumentsLocalFileItem& file = *localFile();
    return QStringList{file.name, typeLabel(), file.folderName, file.relativePath(), file.path}.join(u' ')
           + u" Local "_s + kOnThisComputer;
}

bool DocumentsBrowserItem::matches(const QString& query) const
{
    const QString trimmed = query.trimmed();
    return trimmed.isEmpty() || searchText().contains(trimmed, Qt::CaseInsensitive);
}

// ---- Sources ----

namespace DocumentsSources {

QDateTime recentCutoff(const QDateTime& now)
{
    // Calendar days in the device's zone: across a clock change the window is still seven days by the calendar.
    return now.toTimeZone(DeviceTimeZone::current()).addDays(-7);
}

bool matches(const DocumentsSourceSelection& selection, const DocumentsBrowserItem& item, const QDateTime& cutoff)
{
    using Kind = DocumentsSourceSelection::Kind;
    const YDocument* document = item.document();
    const DocumentsLocalFileItem* file = item.localFile();
    switch (selection.kind()) {
    case Kind::all: return true;
    case Kind::cloud: return document && item.source() == DocumentsItemSource::cloud;
    case Kind::local: return item.source() == DocumentsItemSource::local;
    case Kind::documents:
        if (document) {
            return DocumentsFileTypes::documentIsPDF(*document) || DocumentsFileTypes::documentIsTable(*document)
                   || DocumentsFileTypes::documentIsTextCode(*document)
                   || DocumentsFileTypes::documentIsOfficeLike(*document);
        }
        if (file) {
            return DocumentsFileTypes::localFileIsPDF(*file) || DocumentsFileTypes::localFileIsTable(*file)
                   || DocumentsFileTypes::localFileIsTextCode(*file) || DocumentsFileTypes::localFileIsOfficeLike(*file);
        }
        return false;
    case Kind::images: return item.isImage();
    case Kind::recent: return item.updatedAt() >= cutoff;
    case Kind::folder: return file && file->folderId == selection.folderId();
    }
    return false;
}

} // namespace DocumentsSources

} // namespace yorvane
