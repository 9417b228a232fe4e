/*
 * Merges documents, folder links and folder files into one item type and derives order, selection,
 * filtering, counts and header texts from the merged list. visibleItems() narrows a list without
 * reordering it, sort() orders in place, and displayedItems() and selectedItem() take the list
 * after both steps. The sorts all go through sortByKeys(), which differs per mode only in its key
 * and comparison. visibleItems() and counts() derive the cutoff for recent items from the time
 * they are given, so they agree only when passed the same time.
 */
#include "features/documents/documents_lists.h"

#include "core/icu_locale.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane::DocumentsLists {

namespace {

// Sorts by keys made once per item: one collator call per name instead of one per comparison.
template <class T, class MakeKey, class Less>
void sortByKeys(QList<T>& items, MakeKey makeKey, Less less)
{
    using Key = decltype(makeKey(items.front()));
    if (items.size() < 2)
        return;
    // Each key travels with its item's old index; the items themselves stay put until the order is
    // known.
    std::vector<std::pair<Key, qsizetype>> keyed;
    keyed.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keyed.emplace_back(makeKey(items.at(i)), i);
    // The index is not compared, so it is stable_sort that keeps items with equal keys in their
    // given order.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    // The order is applied in place, one cycle of the permutation at a time: no second list of items is made.
    std::vector<qsizetype> from;
    // from[i] is the old index of the item that belongs at i: for C, A, B sorted to A, B, C it
    // holds 1, 2, 0.
    from.reserve(keyed.size());
    for (const auto& entry : keyed)
        from.push_back(entry.second);
    // data() detaches a list that shares its storage, so the moves below do not reach other copies
    // of it.
    T* data = items.data();
    for (qsizetype start = 0; start < qsizetype(from.size()); ++start) {
        // A place that points to itself is done: its item was there from the start, or an earlier
        // cycle put it there.
        if (from[size_t(start)] == start)
            continue;
        // Lifting out the first item leaves a gap for the next one to move into. With 1, 2, 0 over
        // C, A, B, C is held, A moves to 0 and B to 1; place 2 takes its item from the start, so
        // the walk ends and C is put down there.
        T held = std::move(data[start]);
        qsizetype at = start;
        while (from[size_t(at)] != start) {
            // Read before the place is marked as done, since the mark overwrites this link.
            const qsizetype next = from[size_t(at)];
            data[at] = std::move(data[next]);
            from[size_t(at)] = at;
            at = next;
        }
        data[at] = std::move(held);
        from[size_t(at)] = at;
    }
}

// The name is a collation key, not readable text: comparing two of them byte by byte gives the
// locale's order.
struct DateNameKey {
    qint64 date;
    QByteArray name;
};

bool newestThenName(const DateNameKey& a, const DateNameKey& b)
{
    // Dates run downwards and names upwards; the name counts only when the dates match to the
    // millisecond.
    if (a.date != b.date)
        return a.date > b.date;
    return a.name < b.name;
}

} // namespace

QList<DocumentsBrowserItem> allItems(const QList<YDocument>& documents, const QList<YLocalFolder>& folders,
                                     const QList<DocumentsLocalFileItem>& files)
{
    // This order shows through in the board: the sorts are stable, so with equal date and name a
    // document precedes a folder link, and a folder link precedes a file.
    QList<DocumentsBrowserItem> items;
    items.reserve(documents.size() + folders.size() + files.size());
    for (const YDocument& document : documents)
        items.append(DocumentsBrowserItem(document));
    for (const YLocalFolder& folder : folders)
        items.append(DocumentsBrowserItem(folder));
    for (const DocumentsLocalFileItem& file : files)
        items.append(DocumentsBrowserItem(file));
    return items;
}

void sortInBoardOrder(QList<DocumentsBrowserItem>& items, const QString& localeId)
{
    sortByKeys(
        items,
        [&](const DocumentsBrowserItem& item) {
            return DateNameKey{item.updatedAt().toMSecsSinceEpoch(), item.nameSortKey(localeId)};
        },
        newestThenName);
}

void sortInBoardOrder(QList<DocumentsLocalFileItem>& files, const QString& localeId)
{
    sortByKeys(
        files,
        [&](const DocumentsLocalFileItem& file) {
            // A file without a date takes the distant past and so falls behind files with later
            // dates.
            return DateNameKey{file.updatedAt.value_or(DocumentsBrowserItem::distantPast()).toMSecsSinceEpoch(),
                               icu::sortKey(file.name, localeId)};
        },
        newestThenName);
}

void sort(QList<DocumentsBrowserItem>& items, DocumentsSortMode mode, const QString& localeId)
{
    switch (mode) {
    case DocumentsSortMode::modified:
        sortInBoardOrder(items, localeId);
        return;
    case DocumentsSortMode::name:
        // Equal names keep the order they came in, so a list already in board order shows the
        // newest of them first.
        sortByKeys(
            items, [&](const DocumentsBrowserItem& item) { return item.nameSortKey(localeId); },
            [](const QByteArray& a, const QByteArray& b) { return a < b; });
        return;
    case DocumentsSortMode::type: {
        struct TypeKey {
            QString label;
            QByteArray labelKey;
            QByteArray name;
        };
        // A handful of labels among many items: each label's key is made once.
        QHash<QString, QByteArray> labelKeys;
        sortByKeys(
            items,
            [&](const DocumentsBrowserItem& item) {
                const QString& label = item.typeLabel();
                // The key is copied into the result before a later call can insert into the hash
                // and invalidate the iterator.
                auto key = labelKeys.constFind(label);
                if (key == labelKeys.cend())
                    key = labelKeys.insert(label, icu::sortKey(label, localeId));
                return TypeKey{label, *key, item.nameSortKey(localeId)};
            },
            // Identical labels order by name; labels that differ only in case stay as they are.
            [](const TypeKey& a, const TypeKey& b) {
                if (a.label == b.label)
                    return a.name < b.name;
                return a.labelKey < b.labelKey;
            });
        return;
    }
    case DocumentsSortMode::size: {
        struct SizeKey {
            qint64 size;
            QByteArray name;
        };
        sortByKeys(
            items,
            [&](const DocumentsBrowserItem& item) {
                return SizeKey{item.sortableSizeBytes(), item.nameSortKey(localeId)};
            },
            [](const SizeKey& a, const SizeKey& b) {
                // Larger sizes come first: 900 bytes precedes 20, and two items of 900 bytes go by
                // name.
                if (a.size != b.size)
                    return a.size > b.size;
                return a.name < b.name;
            });
        return;
    }
    }
}

QList<DocumentsBrowserItem> boardItems(const QList<YDocument>& documents, const QList<YLocalFolder>& folders,
                                       const QList<DocumentsLocalFileItem>& files, const QString& localeId)
{
    QList<DocumentsBrowserItem> items = allItems(documents, folders, files);
    sortInBoardOrder(items, localeId);
    return items;
}

std::optional<QString> defaultSelection(const QList<DocumentsBrowserItem>& boardItems,
                                        const std::optional<QString>& selectedId)
{
    // The list must already be in board order, because the fallback is simply its first item. An
    // id whose item is gone is replaced, so the result is empty only for an empty list.
    if (selectedId) {
        for (const DocumentsBrowserItem& item : boardItems) {
            if (item.id() == *selectedId)
                return selectedId;
        }
    }
    if (boardItems.isEmpty())
        return std::nullopt;
    return boardItems.front().id();
}

QList<DocumentsBrowserItem> visibleItems(const QList<DocumentsBrowserItem>& items,
                                         const DocumentsSourceSelection& selection, const QString& searchText,
                                         const QDateTime& now)
{
    const QDateTime cutoff = DocumentsSources::recentCutoff(now);
    // Trimmed and case-folded once for the whole pass; matchesFolded() gets the query in this
    // form.
    const QString query = searchText.trimmed().toCaseFolded();
    QList<DocumentsBrowserItem> kept;
    for (const DocumentsBrowserItem& item : items) {
        if (DocumentsSources::matches(selection, item, cutoff) && item.matchesFolded(query))
            kept.append(item);
    }
    return kept;
}

QList<DocumentsBrowserItem> displayedItems(const QList<DocumentsBrowserItem>& sortedVisible, DocumentsViewMode mode)
{
    if (mode != DocumentsViewMode::gallery)
        return sortedVisible;
    // The gallery's two sections: the cloud's pictures, then those on this computer, each in the chosen order.
    QList<DocumentsBrowserItem> images;
    // The two passes test opposite sources, so each image lands in exactly one section and keeps
    // its relative order. Cloud b, local a, cloud c becomes b, c, a.
    for (const DocumentsBrowserItem& item : sortedVisible) {
        if (item.isImage() && item.source() == DocumentsItemSource::cloud)
            images.append(item);
    }
    for (const DocumentsBrowserItem& item : sortedVisible) {
        if (item.isImage() && item.source() != DocumentsItemSource::cloud)
            images.append(item);
    }
    return images;
}

std::optional<DocumentsBrowserItem> selectedItem(const QList<DocumentsBrowserItem>& items,
                                                 const QList<DocumentsBrowserItem>& sortedVisible,
                                                 const std::optional<QString>& selectedId)
{
    // Looked up among all the items, so narrowing the search does not change what is selected. The
    // fallback below is not stored here; it follows the top of the list as filter and sort change.
    if (selectedId) {
        for (const DocumentsBrowserItem& item : items) {
            if (item.id() == *selectedId)
                return item;
        }
    }
    if (sortedVisible.isEmpty())
        return std::nullopt;
    return sortedVisible.front();
}

Counts counts(const QList<DocumentsBrowserItem>& items, const QDateTime& now)
{
    using Kind = DocumentsSourceSelection::Kind;
    const QDateTime cutoff = DocumentsSources::recentCutoff(now);
    const auto cloud = DocumentsSourceSelection::of(Kind::cloud);
    const auto local = DocumentsSourceSelection::of(Kind::local);
    const auto documents = DocumentsSourceSelection::of(Kind::documents);
    const auto images = DocumentsSourceSelection::of(Kind::images);
    // The groups overlap, so the counts do not add up to the number of items: a folder file newer
    // than the cutoff raises both files and recent.
    Counts out;
    for (const DocumentsBrowserItem& item : items) {
        // Uses the same test as visibleItems(), so a count cannot drift from what its filter
        // keeps.
        out.cloud += DocumentsSources::matches(cloud, item, cutoff) ? 1 : 0;
        out.local += DocumentsSources::matches(local, item, cutoff) ? 1 : 0;
        out.folders += item.folder() ? 1 : 0;
        out.files += item.localFile() ? 1 : 0;
        out.images += DocumentsSources::matches(images, item, cutoff) ? 1 : 0;
        out.documents += DocumentsSources::matches(documents, item, cutoff) ? 1 : 0;
        // An item updated exactly at the cutoff is still recent. Whatever is not from the cloud
        // counts as local, so recent equals recentCloud plus recentLocal.
        if (item.updatedAt() >= cutoff) {
            ++out.recent;
            if (item.source() == DocumentsItemSource::cloud)
                ++out.recentCloud;
            else
                ++out.recentLocal;
        }
    }
    return out;
}

QString libraryTitle(bool personal) { return personal ? u"Personal Library"_s : u"Project Library"_s; }

QString librarySubtitle(const DocumentsSourceSelection& selection, DocumentsViewMode mode, const QString& searchText)
{
    // The order of the tests is the precedence: a linked folder or the documents source wins over
    // gallery mode, and the search text matters only after all three.
    if (selection.kind() == DocumentsSourceSelection::Kind::folder)
        return u"Showing files inside the selected linked folder"_s;
    if (selection.kind() == DocumentsSourceSelection::Kind::documents)
        return u"PDF, Markdown, HTML, YAML, TOML, CSV, and office files"_s;
    if (mode == DocumentsViewMode::gallery)
        return u"Images from cloud documents and linked folders"_s;
    if (!searchText.trimmed().isEmpty())
        return u"Searching by name, type, extension, and local folder path"_s;
    return u"Cloud documents and folder files on this computer in one browser"_s;
}

EmptyText emptyText(const QString& searchText, bool localProject)
{
    // A search decides first; the kind of project changes the advice only when there is none.
    if (!searchText.isEmpty())
        return {u"No matching files"_s, u"Try a different file name, type, or folder path."_s};
    if (localProject)
        return {u"No documents here"_s, u"Add local files or link folders on this computer."_s};
    return {u"No documents here"_s, u"Upload cloud documents or link folders on this computer."_s};
}

} // namespace yorvane::DocumentsLists
