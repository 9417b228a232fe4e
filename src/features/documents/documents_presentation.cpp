/*
 * Turns the board's counts, usage and selected item into the cards, rows, menus and sizes that the
 * documents views show. Nearly everything is a static function that works from its arguments; the
 * one value held is the day and zone, which is refreshed by a notice. Functions that take the
 * board accept null. Most titles leave as English keys, while values such as dates and type names
 * are already in the language asked for.
 */
#include "features/documents/documents_presentation.h"

#include "core/days.h"
#include "core/new_day_notice.h"
#include "features/documents/documents_board_model.h"
#include "features/documents/documents_file_types.h"
#include "features/documents/documents_view_state.h"
#include "localization/app_localization.h"
#include "platform/folder_bookmark.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// translate is true where the value is a fixed English text that still has to be looked up. Names,
// paths and finished labels keep it false, so that a file called "Local" is not translated.
DocumentsInspectorRow row(const QString& title, const QString& value, bool translate = false)
{
    return {title, value, translate};
}

QVariantMap action(const QString& title, const QString& symbol, const QString& name, bool destructive, bool pair)
{
    return {{u"title"_s, title},
            {u"symbol"_s, symbol},
            {u"action"_s, name},
            {u"destructive"_s, destructive},
            {u"pair"_s, pair}};
}

QVariantMap entry(const QString& title, const QString& name, bool destructive = false, bool separatorBefore = false)
{
    return {{u"title"_s, title},
            {u"action"_s, name},
            {u"destructive"_s, destructive},
            {u"separatorBefore"_s, separatorBefore}};
}

const QString kOnThisComputer = u"On this computer"_s;

} // namespace

DocumentsPresentation::DocumentsPresentation(QObject* parent)
    : QObject(parent)
    , dayAndZone_(currentDayAndZone())
{
    // With this object as the context, the connection ends when the object is destroyed, so the
    // lambda never runs on a dead one.
    connect(&NewDayNotice::instance(), &NewDayNotice::dayChanged, this, [this] {
        const QString now = currentDayAndZone();
        // The notice may come while day and zone are the same; without this check each one would
        // make the bound date labels evaluate again.
        if (now == dayAndZone_)
            return;
        dayAndZone_ = now;
        Q_EMIT dayAndZoneChanged();
    });
}

// Either part changing makes a different string, so a move to another zone on the same date counts
// as a change too.
QString DocumentsPresentation::currentDayAndZone()
{
    return personTodayKey() + u' ' + QString::fromUtf8(PersonTimeZone::current().id());
}

DocumentsHeaderText DocumentsPresentation::header(bool localProject)
{
    if (localProject) {
        return {u"folder.fill"_s, u"warning"_s, u"Local Docs"_s, u"Files stay on this computer"_s,
                u"Add Local File"_s};
    }
    return {u"doc.on.doc.fill"_s, u"accent"_s, u"Docs"_s, u"Cloud files and folders on this computer"_s,
            u"Upload File"_s};
}

QString DocumentsPresentation::rowWith(const QString& row, const QString& part, const QString& languageCode)
{
    return DocumentsLabelRow{row, part}.in(languageCode);
}

QList<DocumentsMetricCard> DocumentsPresentation::metricCards(const DocumentsBoardModel* board,
                                                             const QString& languageCode)
{
    const DocumentsLists::Counts counts = board ? board->counts() : DocumentsLists::Counts{};
    const std::optional<YDocumentUsage> usage = board ? board->usage() : std::nullopt;
    // -1 marks a card with no progress to show. It stays when usage is unknown or the quota is
    // below 1, which also keeps the division away from zero. Use above the quota stops at 1: 15
    // used of 10 gives 1.0, not 1.5.
    double progress = -1;
    if (usage && usage->quotaBytes >= 1)
        progress = std::min(1.0, double(usage->usedBytes) / double(usage->quotaBytes));
    // The text is looked up here, but a "%1" stays in it; the values for it travel separately in
    // the card's arguments.
    const auto t = [&languageCode](const QString& text) { return AppLocalization::localized(text, languageCode); };
    // The count stands as the card's value above; the line below it takes the noun's form for that count.
    const auto counted = [&languageCode](qint64 count, const QString& one, const QString& other) {
        return AppLocalization::localizedCount(count, one, other, languageCode);
    };
    const auto card = [](const QString& title, const QString& value, const QString& detail, const QStringList& arguments,
                         const QString& badge, const QString& symbol, const QString& tint, double bar) {
        return DocumentsMetricCard{title, value, detail, arguments, badge, symbol, tint, bar};
    };
    return {
        card(u"Cloud Files"_s, QString::number(counts.cloud),
             counted(counts.cloud, u"uploaded document"_s, u"uploaded documents"_s), {}, u"Cloud"_s, u"doc.fill"_s,
             u"accent"_s, -1),
        usage ? card(u"Storage"_s, DocumentsFileTypes::byteCount(usage->usedBytes), t(u"of %1 used"_s),
                     {DocumentsFileTypes::byteCount(usage->quotaBytes)}, u"Quota"_s, u"externaldrive.fill"_s,
                     u"info"_s, progress)
              : card(u"Storage"_s, u"--"_s, t(u"Usage unavailable"_s), {}, u"Quota"_s, u"externaldrive.fill"_s,
                     u"info"_s, -1),
        card(u"Local Folders"_s, QString::number(counts.local),
             counted(counts.local, u"item on this computer"_s, u"items on this computer"_s), {}, u"Local"_s,
             u"folder.fill"_s, u"warning"_s, -1),
        card(u"Recent"_s, QString::number(counts.recent), t(u"%1 cloud · %2 local"_s),
             {QString::number(counts.recentCloud), QString::number(counts.recentLocal)}, u"7 days"_s,
             u"clock.fill"_s, u"success"_s, -1),
    };
}

QList<DocumentsRailRow> DocumentsPresentation::railRows(const DocumentsBoardModel* board)
{
    // Unlike the metric cards, which show zeros without a board, the rail then has no rows at all.
    if (!board)
        return {};
    const DocumentsLists::Counts& counts = board->counts();
    const auto rail = [](const QString& id, const QString& title, const QString& symbol, int count) {
        return DocumentsRailRow{id, title, symbol, count};
    };
    return {
        rail(u"all"_s, board->libraryTitle(), u"tray.full"_s, board->totalCount()),
        rail(u"cloud"_s, u"Cloud Documents"_s, u"icloud"_s, counts.cloud),
        rail(u"local"_s, u"Local Folders"_s, u"folder"_s, counts.local),
        rail(u"documents"_s, u"Documents"_s, u"doc.text"_s, counts.documents),
        rail(u"images"_s, u"Images"_s, u"photo"_s, counts.images),
        rail(u"recent"_s, u"Recent"_s, u"clock"_s, counts.recent),
    };
}

DocumentsSourcePill DocumentsPresentation::sourcePill(const QString& selectionId)
{
    using Kind = DocumentsSourceSelection::Kind;
    const auto pill = [](const QString& symbol, const QString& label) { return DocumentsSourcePill{symbol, label}; };
    const std::optional<DocumentsSourceSelection> selection = DocumentsSourceSelection::fromId(selectionId);
    // An id that cannot be read is shown as all files, so the pill is never blank for it.
    switch (selection ? selection->kind() : Kind::all) {
    case Kind::all: return pill(u"tray.full"_s, u"All Files"_s);
    case Kind::cloud: return pill(u"icloud"_s, u"Cloud"_s);
    case Kind::local: return pill(u"folder"_s, u"Local Folders"_s);
    case Kind::documents: return pill(u"doc.text"_s, u"Documents"_s);
    case Kind::images: return pill(u"photo"_s, u"Images"_s);
    case Kind::recent: return pill(u"clock"_s, u"Recent"_s);
    // Only the id is at hand here, so a linked folder gets a general label and not its own name.
    case Kind::folder: return pill(u"folder.fill"_s, u"Folder"_s);
    }
    return {};
}

QVariantList DocumentsPresentation::inspectorTabs()
{
    QVariantList tabs;
    for (const DocumentsInspectorTab tab : DocumentsViewState::allInspectorTabs()) {
        tabs.append(QVariantMap{{u"id"_s, DocumentsViewState::rawValue(tab)},
                                {u"title"_s, DocumentsViewState::label(tab)}});
    }
    return tabs;
}

QString DocumentsPresentation::inspectorTabTitle(const QString& tab)
{
    // An unknown tab name falls back to the details tab.
    return DocumentsViewState::label(DocumentsViewState::inspectorTab(tab).value_or(DocumentsInspectorTab::details));
}

QString DocumentsPresentation::sortLabel(const QString& sortMode)
{
    // An unknown sort mode falls back to the label of "modified".
    return DocumentsViewState::label(DocumentsViewState::sortMode(sortMode).value_or(DocumentsSortMode::modified));
}

// The board's tab picks the set of rows, and inside a tab the item's kind picks the variant:
// document, linked folder, or a file in a linked folder. Without a board or a selected item there
// are no rows.
QList<DocumentsInspectorRow> DocumentsPresentation::inspectorRows(const DocumentsBoardModel* board, const QString& languageCode,
                                                                  const LocalePreferences& preferences)
{
    if (!board || !board->selectedItem())
        return {};
    const DocumentsBrowserItem item = *board->selectedItem();
    const bool local = item.source() == DocumentsItemSource::local;
    switch (board->inspectorTabValue()) {
    case DocumentsInspectorTab::details: {
        QList<DocumentsInspectorRow> rows{
            row(u"Name"_s, DocumentsFileTypes::oneLine(item.name())),
            row(u"Source"_s, local ? u"Local"_s : u"Cloud"_s, true),
            row(u"Type"_s, item.typeName().in(languageCode)),
            row(u"Size"_s, item.sizeLabel(), item.folder() != nullptr),
            row(u"Created"_s, DocumentsFileTypes::dateLabel(item.createdAt(), languageCode, preferences)),
            row(u"Updated"_s, DocumentsFileTypes::dateLabel(item.updatedAt(), languageCode, preferences)),
        };
        // Only a file from a linked folder has this seventh row; its path is relative.
        if (const DocumentsLocalFileItem* file = item.localFile())
            rows.append(row(u"Path"_s, file->relativePath()));
        return rows;
    }
    case DocumentsInspectorTab::preview:
        // A document can itself have a local source, so the provider row tests for that before it
        // names a storage provider.
        if (const YDocument* document = item.document()) {
            return {row(u"MIME"_s, document->mimeType),
                    row(u"Thumbnail"_s, document->hasThumbnail ? u"Available"_s : u"Not available"_s, true),
                    local ? row(u"Provider"_s, u"File on this computer"_s, true)
                          : row(u"Provider"_s, document->storageProvider)};
        }
        if (const YLocalFolder* folder = item.folder()) {
            // The bookmark is resolved each time the rows are built, so a folder that can no
            // longer be reached shows "Access unavailable" in place of a path. That text is looked
            // up; a real path is not.
            const std::optional<QString> path = FolderBookmark::resolve(folder->bookmarkData);
            return {row(u"Folder"_s, folder->name),
                    path ? row(u"Path"_s, *path) : row(u"Path"_s, u"Access unavailable"_s, true),
                    row(u"Storage"_s, kOnThisComputer, true)};
        }
        // What is neither a document nor a folder is taken to be a folder's file. A new kind of
        // item needs its own branch before this line.
        return {row(u"File"_s, item.localFile()->name), row(u"Folder"_s, item.localFile()->folderName),
                row(u"Path"_s, item.localFile()->relativePath()), row(u"Storage"_s, kOnThisComputer, true)};
    case DocumentsInspectorTab::linked:
        if (item.document()) {
            QList<DocumentsInspectorRow> rows{
                row(u"Cloud"_s, local ? u"Local file reference"_s : u"Available for open/download"_s, true)};
            // The quota row is left out while the usage is unknown.
            if (const std::optional<YDocumentUsage>& usage = board->usage()) {
                rows.append(row(u"Quota"_s, DocumentsFileTypes::byteCount(usage->usedBytes) + u" / "_s
                                                 + DocumentsFileTypes::byteCount(usage->quotaBytes)));
            }
            return rows;
        }
        if (item.folder())
            return {row(kOnThisComputer, u"Not uploaded"_s, true), row(u"Access"_s, u"Linked folder record"_s, true)};
        // The same reasoning as in the preview tab: by now the item can only be a folder's file.
        return {row(kOnThisComputer, u"Not uploaded"_s, true), row(u"Quota"_s, u"Does not use cloud storage"_s, true)};
    }
    return {};
}

// The action names are what the views act on, so a title may change freely but a name may not. For
// a document, Preview and Rename share a row and Delete stands alone below. An unknown kind gets
// no buttons.
QVariantList DocumentsPresentation::inspectorActions(const QString& kind)
{
    if (kind == u"document") {
        return {action(u"Preview"_s, u"eye"_s, u"open"_s, false, true),
                action(u"Rename"_s, u"pencil"_s, u"rename"_s, false, true),
                action(u"Delete"_s, u"trash"_s, u"delete"_s, true, false)};
    }
    if (kind == u"folder") {
        // The folder's "delete" carries the title "Remove Link", so whoever handles that name has
        // to look at the kind of item as well.
        return {action(u"Browse in Docs"_s, u"folder"_s, u"browse"_s, false, false),
                action(u"Remove Link"_s, u"trash"_s, u"delete"_s, true, false)};
    }
    if (kind == u"localFile") {
        return {action(u"Preview"_s, u"eye"_s, u"open"_s, false, true),
                action(u"Show"_s, u"folder"_s, u"reveal"_s, false, true)};
    }
    return {};
}

// The menu offers more than the buttons do: a document can also be revealed, and a folder can be
// opened and revealed. A destructive entry comes last, set off by a separator. A folder's file has
// none.
QVariantList DocumentsPresentation::menuEntries(const QString& kind)
{
    if (kind == u"document") {
        return {entry(u"Preview"_s, u"open"_s), entry(u"Rename"_s, u"rename"_s),
                entry(u"Show in file manager"_s, u"reveal"_s), entry(u"Delete"_s, u"delete"_s, true, true)};
    }
    if (kind == u"folder") {
        return {entry(u"Preview"_s, u"open"_s), entry(u"Show in file manager"_s, u"reveal"_s),
                entry(u"Remove Link"_s, u"delete"_s, true, true)};
    }
    if (kind == u"localFile")
        return {entry(u"Preview"_s, u"open"_s), entry(u"Show in file manager"_s, u"reveal"_s)};
    return {};
}

QString DocumentsPresentation::oneLine(const QString& name) { return DocumentsFileTypes::oneLine(name); }

// Builds the id through the same class that sourcePill() reads it with, so the two stay in step.
QString DocumentsPresentation::folderSelectionId(const QUuid& folderId)
{
    return DocumentsSourceSelection::folder(folderId).id();
}

// The last parameter has no name because nothing here reads it. It exists so that a QML binding
// which passes dayAndZone is evaluated again when that property changes.
QString DocumentsPresentation::dateLabel(const QDateTime& date, const QString& languageCode,
                                         const LocalePreferences& preferences, const QString&)
{
    // distantPast() stands for a date that is not known, so it shows as "--" just as an invalid
    // date does.
    if (!date.isValid() || date == DocumentsBrowserItem::distantPast())
        return u"--"_s;
    return DocumentsFileTypes::dateLabel(date, languageCode, preferences);
}

QVariantList DocumentsPresentation::sortModes()
{
    QVariantList modes;
    for (const DocumentsSortMode mode : DocumentsViewState::allSortModes()) {
        modes.append(QVariantMap{{u"id"_s, DocumentsViewState::rawValue(mode)},
                                 {u"label"_s, DocumentsViewState::label(mode)},
                                 {u"symbol"_s, u"arrow.up.arrow.down"_s}});
    }
    return modes;
}

QVariantList DocumentsPresentation::viewModes()
{
    QVariantList modes;
    for (const DocumentsViewMode mode : DocumentsViewState::allViewModes()) {
        modes.append(QVariantMap{{u"id"_s, DocumentsViewState::rawValue(mode)},
                                 {u"label"_s, DocumentsViewState::label(mode)},
                                 {u"symbol"_s, DocumentsViewState::symbol(mode)}});
    }
    return modes;
}

// A grid size of 200 gives 136. Sizes below about 153 stay at 104, and sizes above about 220 stay
// at 150.
double DocumentsPresentation::gridPictureHeight(double gridSize) { return std::clamp(gridSize * 0.68, 104.0, 150.0); }

// A grid size of 200 gives 264; sizes up to 176 all give 240.
double DocumentsPresentation::galleryColumnSize(double gridSize) { return std::max(gridSize + 64, 240.0); }

double DocumentsPresentation::galleryPictureHeight(double gridSize)
{
    // A grid size of 200 gives a column of 264 and a height of 205.92. As a column is at least 240
    // wide, the heights run from 187.2 to 250.
    return std::clamp(galleryColumnSize(gridSize) * 0.78, 176.0, 250.0);
}

int DocumentsPresentation::columnCount(double width, double minimum, double spacing)
{
    // Keeps the divisor below above zero for any spacing of zero or more.
    if (minimum <= 0)
        return 1;
    // There is one gap fewer than there are columns, so one spacing is added to the width before
    // dividing. With width 700, minimum 220 and spacing 16, 716 / 236 is 3.03, so 3 columns, which
    // need 692. A width too small for one column still gives 1.
    return std::max(1, int(std::floor((width + spacing) / (minimum + spacing))));
}

QList<DocumentsGalleryRow> DocumentsPresentation::galleryRows(int cloud, int local, int columns)
{
    // The loop below steps by this number, so zero would never let it end.
    columns = std::max(1, columns);
    QList<DocumentsGalleryRow> rows;
    const auto section = [&](const QString& title, int first, int count) {
        if (count <= 0)
            return;
        // A title row has a count of 0, which tells it from a card row, whose count is at least 1.
        rows.append(DocumentsGalleryRow{title, first, 0});
        // With 5 cloud pictures, 2 local ones and 3 columns, the rows after the cloud title are
        // (0, 3) and (3, 2), given as first position and count; after the local title comes (5,
        // 2).
        for (int at = 0; at < count; at += columns)
            rows.append(DocumentsGalleryRow{QString(), first + at, std::min(columns, count - at)});
    };
    section(u"Cloud Images"_s, 0, cloud);
    // Local pictures follow the cloud ones in one list of positions, so their first position is
    // the cloud count.
    section(u"Local Folder Images"_s, std::max(0, cloud), local);
    return rows;
}

// Takes its column count from columnCount(), so both must be given the same minimum and spacing to
// agree on a layout.
double DocumentsPresentation::columnWidth(double width, double minimum, double extra, double spacing)
{
    const int columns = columnCount(width, minimum, spacing);
    const double shared = (width - spacing * (columns - 1)) / columns;
    // With minimum 220, extra 40 and spacing 16, a width of 700 gives three columns of about
    // 222.7. A width of 400 gives one column, held at 260 rather than 400. The lower bound of 1
    // keeps the result positive when there is no width yet.
    return std::max(1.0, std::min(shared, minimum + extra));
}

} // namespace yorvane
