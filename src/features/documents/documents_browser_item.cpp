/*
 * Wraps a document, a folder link or a file of a linked folder as one kind of item that can be
 * listed, searched, sorted and filtered by source. Each constructor moves its value into a shared
 * Data and has derive work out the id, source, labels and search text once. The name's sort key is
 * the exception: it is built on first request and kept for one locale under a lock.
 * DocumentsSources decides whether an item belongs to a selected source, and the selection itself
 * converts to an id string and back.
 */
#include "features/documents/documents_browser_item.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "features/documents/documents_file_types.h"
#include "features/documents/documents_paths.h"
#include "localization/app_localization.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane {

// The part goes in after the lookup, so the key stays a fixed text: "%1 · On this computer" is
// looked up the same way for every folder name. Without a part arg is skipped, as it would log a
// warning for a text that has no place marker.
QString DocumentsLabelRow::in(const QString& languageCode) const
{
    const QString shown = AppLocalization::localized(pattern, languageCode);
    return part.isEmpty() ? shown : shown.arg(part);
}

namespace {

// QUuid writes lower case. Item and source ids are both built through here, so one UUID has one
// spelling in them.
QString upperId(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

const QString kOnThisComputer = u"On this computer"_s;

} // namespace

// ---- DocumentsLocalFileItem ----

QString DocumentsLocalFileItem::id() const { return u"local-file-"_s + upperId(folderId) + u'-' + path; }

QString DocumentsLocalFileItem::relativePath() const
{
    const std::optional<QString> inside = DocumentsPaths::relativeInside(rootPath, path);
    // No relative path and an empty one are treated alike: both fall back to the name.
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
    // Comparing with id() keeps the strings in one place. A new fixed kind has to join this list
    // too, or its id will not parse back.
    for (const Kind kind : {Kind::all, Kind::cloud, Kind::local, Kind::documents, Kind::images, Kind::recent}) {
        if (of(kind).id() == id)
            return of(kind);
    }
    if (id.startsWith(u"folder-"_s)) {
        // 7 is the length of "folder-". Text that is no UUID parses to a null one, so "folder-abc"
        // ends in nullopt. A lower case UUID is accepted, and id() then returns it in upper case.
        const QUuid folderId = QUuid::fromString(QStringView(id).mid(7));
        if (!folderId.isNull())
            return folder(folderId);
    }
    return std::nullopt;
}

// ---- DocumentsBrowserItem ----

QString DocumentsBrowserItem::documentItemId(const QUuid& id) { return u"document-"_s + upperId(id); }
QString DocumentsBrowserItem::folderItemId(const QUuid& id) { return u"folder-"_s + upperId(id); }

// The date for an item without a modification date. Lying in the year 1, it sorts before ordinary
// file dates and falls short of the recent cutoff, so callers need not handle an invalid date.
QDateTime DocumentsBrowserItem::distantPast()
{
    static const QDateTime past(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return past;
}

DocumentsBrowserItem::DocumentsBrowserItem(YDocument document)
    : data_(std::make_shared<Data>())
{
    // derive reads the stored value, so the move has to come first.
    data_->value = std::move(document);
    derive(*data_);
}

DocumentsBrowserItem::DocumentsBrowserItem(YLocalFolder folder)
    : data_(std::make_shared<Data>())
{
    data_->value = std::move(folder);
    derive(*data_);
}

DocumentsBrowserItem::DocumentsBrowserItem(DocumentsLocalFileItem file)
    : data_(std::make_shared<Data>())
{
    data_->value = std::move(file);
    derive(*data_);
}

// Order matters within each branch: the English labels come from typeName and subtitleRow, and the
// search text then reads those labels. Code that adds a searchable field must set it before
// searchText is joined.
void DocumentsBrowserItem::derive(Data& data)
{
    namespace Types = DocumentsFileTypes;
    if (const YDocument* d = std::get_if<YDocument>(&data.value)) {
        data.id = documentItemId(d->id);
        // A document kept on this computer counts as local, so the cloud source leaves it out.
        data.source = d->isLocalCopy() ? DocumentsItemSource::local : DocumentsItemSource::cloud;
        data.typeName = Types::documentTypeLabel(*d);
        data.typeLabel = data.typeName.english();
        data.systemImage = Types::documentSystemImage(*d);
        data.subtitleRow = {d->projectId ? u"Project Docs"_s : u"Personal Docs"_s, {}};
        data.subtitle = data.subtitleRow.english();
        data.isImage = Types::documentIsImage(*d);
        data.isDocumentType = Types::documentIsPDF(*d) || Types::documentIsTable(*d) || Types::documentIsTextCode(*d)
                              || Types::documentIsOfficeLike(*d);
        data.searchText = QStringList{d->name, d->mimeType, data.typeLabel, data.subtitle,
                                      data.source == DocumentsItemSource::local ? u"Local"_s : u"Cloud"_s}
                              .join(u' ');
    } else if (const YLocalFolder* f = std::get_if<YLocalFolder>(&data.value)) {
        data.id = folderItemId(f->id);
        data.source = DocumentsItemSource::local;
        data.typeName = {u"Folder"_s, {}};
        data.typeLabel = data.typeName.english();
        data.systemImage = u"folder.fill"_s;
        data.subtitleRow = {u"Folder link · On this computer"_s, {}};
        data.subtitle = data.subtitleRow.english();
        // The joined text is searched as a whole, so a query can span two fields: "folder on this"
        // finds every folder link.
        data.searchText = QStringList{f->name, u"local folder"_s, kOnThisComputer, u"Local"_s}.join(u' ');
    } else {
        const DocumentsLocalFileItem& file = std::get<DocumentsLocalFileItem>(data.value);
        data.id = file.id();
        data.source = DocumentsItemSource::local;
        data.typeName = Types::localFileTypeLabel(file);
        data.typeLabel = data.typeName.english();
        data.systemImage = Types::localFileSystemImage(file);
        data.subtitleRow = {u"%1 · On this computer"_s, file.folderName};
        data.subtitle = data.subtitleRow.english();
        data.isImage = Types::localFileIsImage(file);
        data.isDocumentType = Types::localFileIsPDF(file) || Types::localFileIsTable(file)
                              || Types::localFileIsTextCode(file) || Types::localFileIsOfficeLike(file);
        data.searchText = QStringList{file.name, data.typeLabel, file.folderName, file.relativePath(), file.path, u"Local"_s,
                                      kOnThisComputer}
                              .join(u' ');
    }
    // Folded once here, so that a search is a plain contains. The query has to be folded the same
    // way.
    data.searchText = data.searchText.toCaseFolded();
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

// An unknown size sorts as 0, level with folder links and empty files; only sizeLabel() shows the
// difference.
qint64 DocumentsBrowserItem::sortableSizeBytes() const
{
    if (const YDocument* d = document())
        return d->sizeBytes;
    if (folder())
        return 0;
    return localFile()->sizeBytes.value_or(0);
}

QString DocumentsBrowserItem::sizeLabel() const
{
    if (folder())
        return u"Linked"_s;
    // The test is whether a size is present, not whether it is above zero: an empty file still
    // goes through byteCount, and only an unknown size shows "--".
    if (const DocumentsLocalFileItem* file = localFile())
        return file->sizeBytes ? DocumentsFileTypes::byteCount(*file->sizeBytes) : u"--"_s;
    return DocumentsFileTypes::byteCount(document()->sizeBytes);
}

bool DocumentsBrowserItem::matches(const QString& query) const { return matchesFolded(query.trimmed().toCaseFolded()); }

// Expects a query already trimmed and folded, which a caller can do once for many items. An
// unfolded "PDF" would find nothing, since the search text holds "pdf". An empty query matches
// every item.
bool DocumentsBrowserItem::matchesFolded(const QString& foldedQuery) const
{
    return foldedQuery.isEmpty() || data_->searchText.contains(foldedQuery);
}

QByteArray DocumentsBrowserItem::nameSortKey(const QString& localeId) const
{
    // The method is const yet writes the cached key, so the lock keeps two threads from reading
    // and replacing it at once. The returned copy is made before the lock is released.
    const std::lock_guard lock(data_->keyLock);
    // A null key means none was built yet. Only the last locale's key is kept, so alternating
    // between two locales rebuilds it on every call.
    if (data_->keyLocale != localeId || data_->nameKey.isNull()) {
        data_->nameKey = icu::sortKey(name(), localeId);
        data_->keyLocale = localeId;
    }
    return data_->nameKey;
}

// ---- Sources ----

namespace DocumentsSources {

// The zone is set before the days are subtracted, so the time of day is kept: if clocks went
// forward in between, 10:00 on the 30th gives 10:00 on the 23rd, 167 hours earlier instead of 168.
QDateTime recentCutoff(const QDateTime& now)
{
    // Calendar days in the person's zone: across a clock change the window is still seven days by the calendar.
    return now.toTimeZone(PersonTimeZone::current()).addDays(-7);
}

// The cutoff matters for the recent kind alone; the other kinds ignore it.
bool matches(const DocumentsSourceSelection& selection, const DocumentsBrowserItem& item, const QDateTime& cutoff)
{
    using Kind = DocumentsSourceSelection::Kind;
    const YDocument* document = item.document();
    const DocumentsLocalFileItem* file = item.localFile();
    switch (selection.kind()) {
    case Kind::all: return true;
    case Kind::cloud: return document && item.source() == DocumentsItemSource::cloud;
    case Kind::local: return item.source() == DocumentsItemSource::local;
    case Kind::documents: return item.isDocumentType();
    case Kind::images: return item.isImage();
    // An item changed exactly at the cutoff still counts as recent.
    case Kind::recent: return item.updatedAt() >= cutoff;
    // Takes the files of the folder but not the folder link itself, for which file is null.
    case Kind::folder: return file && file->folderId == selection.folderId();
    }
    return false;
}

} // namespace DocumentsSources

} // namespace yorvane
