#pragma once

// What the documents board and its library derive from the three lists they hold (documents, linked folders,
// files found in those folders): the board's own order, the default selection, the library's filtered,
// searched and sorted items, the selected item, the counts and the header texts. Pure functions, so tests
// and benchmarks reach them without a model.

#include "features/documents/documents_browser_item.h"
#include "features/documents/documents_view_state.h"
#include "model/documents/y_document.h"
#include "model/documents/y_local_folder.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace yorvane::DocumentsLists {

// Documents, then folder links, then folder files, each in its list's order.
QList<DocumentsBrowserItem> allItems(const QList<YDocument>& documents, const QList<YLocalFolder>& folders,
                                     const QList<DocumentsLocalFileItem>& files);

// Newest first; equal dates by name (case-insensitive, in the locale's order); stable otherwise.
void sortInBoardOrder(QList<DocumentsBrowserItem>& items, const QString& localeId);
void sortInBoardOrder(QList<DocumentsLocalFileItem>& files, const QString& localeId);
// The library's sort; stable.
void sort(QList<DocumentsBrowserItem>& items, DocumentsSortMode mode, const QString& localeId);

// The board's list: allItems in board order.
QList<DocumentsBrowserItem> boardItems(const QList<YDocument>& documents, const QList<YLocalFolder>& folders,
                                       const QList<DocumentsLocalFileItem>& files, const QString& localeId);

// The selection after a reload: kept while its item is listed, else the first of the board's list, else none.
std::optional<QString> defaultSelection(const QList<DocumentsBrowserItem>& boardItems,
                                        const std::optional<QString>& selectedId);

// The items the source and the search keep, in the order given.
QList<DocumentsBrowserItem> visibleItems(const QList<DocumentsBrowserItem>& items,
                                         const DocumentsSourceSelection& selection, const QString& searchText,
                                         const QDateTime& now);
// In gallery mode only the images: those from the cloud first, then those on this computer, each in list order.
QList<DocumentsBrowserItem> displayedItems(const QList<DocumentsBrowserItem>& sortedVisible, DocumentsViewMode mode);

// The stored selection when its item is still listed (visible or not), else the first sorted visible item.
std::optional<DocumentsBrowserItem> selectedItem(const QList<DocumentsBrowserItem>& items,
                                                 const QList<DocumentsBrowserItem>& sortedVisible,
                                                 const std::optional<QString>& selectedId);

// Each source's count over every item, whatever the source and search; cloud and local count what those
// filters show.
struct Counts {
    int cloud = 0;
    int local = 0;
    int folders = 0;
    int files = 0;
    int images = 0;
    int documents = 0;
    int recent = 0;
    int recentCloud = 0;
    int recentLocal = 0;

    bool operator==(const Counts&) const = default;
};
Counts counts(const QList<DocumentsBrowserItem>& items, const QDateTime& now);

// English texts, keys of the localization lookup (the counts are put in by the caller).
QString libraryTitle(bool personal);
QString librarySubtitle(const DocumentsSourceSelection& selection, DocumentsViewMode mode, const QString& searchText);
struct EmptyText {
    QString title;
    QString message;
};
EmptyText emptyText(const QString& searchText, bool localProject);

} // namespace yorvane::DocumentsLists
