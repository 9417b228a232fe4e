/*
 * Mirrors part of a flat list by holding, in ascending order, the list row behind each shown row,
 * so mapping to the list is a lookup and mapping back a binary search. The list's signals drive
 * it: shown rows leave before the list removes or moves them, and afterwards the remaining numbers
 * and the kept values are shifted to the new positions. Only then does resync() let the subclass
 * add or drop rows. Resets and layout changes skip these steps and read the list again between
 * beginResetModel() and endResetModel().
 */
#include "features/alltasks/alltasks_shown_rows.h"

#include <algorithm>

namespace yorvane {

AllTasksShownRows::AllTasksShownRows(Moves moves, QObject* parent)
    : QAbstractProxyModel(parent)
    , moves_(moves)
{
}

void AllTasksShownRows::setSourceModel(QAbstractItemModel* source)
{
    if (source == sourceModel())
        return;
    beginResetModel();
    for (const QMetaObject::Connection& connection : connections_)
        disconnect(connection);
    connections_.clear();
    // Inside the reset, and before resetFromSource(), which reads through sourceModel() and so
    // needs the new list in place.
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        connections_ = {
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &AllTasksShownRows::sourceAboutToRemove),
            connect(source, &QAbstractItemModel::rowsRemoved, this, &AllTasksShownRows::sourceRemoved),
            connect(source, &QAbstractItemModel::rowsInserted, this, &AllTasksShownRows::sourceInserted),
            connect(source, &QAbstractItemModel::dataChanged, this, &AllTasksShownRows::sourceChanged),
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::modelReset, this, [this] { resetFromSource(); endResetModel(); }),
            // A new order the list does not spell out is read again as a whole.
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::layoutChanged, this, [this] { resetFromSource(); endResetModel(); }),
            connect(source, &QObject::destroyed, this, [this] {
                // The list is already being destroyed here, so the kept state is emptied directly
                // instead of through resetFromSource(), which would read rows.
                beginResetModel();
                values_.clear();
                sourceGone();
                shown_.clear();
                endResetModel();
            }),
        };
        if (moves_ == Moves::Follow) {
            connections_.push_back(connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this,
                                           &AllTasksShownRows::sourceAboutToMove));
            connections_.push_back(
                connect(source, &QAbstractItemModel::rowsMoved, this, &AllTasksShownRows::sourceMoved));
        } else {
            // The reset opens before the move and closes after it, so the two handlers must stay a
            // pair.
            connections_.push_back(
                connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, [this] { beginResetModel(); }));
            connections_.push_back(connect(source, &QAbstractItemModel::rowsMoved, this, [this] {
                resetFromSource();
                endResetModel();
            }));
        }
    }
    resetFromSource();
    endResetModel();
}

QModelIndex AllTasksShownRows::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= count() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex AllTasksShownRows::parent(const QModelIndex&) const
{
    return {};
}

int AllTasksShownRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int AllTasksShownRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : 1;
}

bool AllTasksShownRows::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && count() > 0;
}

QModelIndex AllTasksShownRows::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || proxyIndex.row() >= count() || !sourceModel())
        return {};
    return sourceModel()->index(shown_[size_t(proxyIndex.row())], proxyIndex.column());
}

QModelIndex AllTasksShownRows::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid())
        return {};
    // The search gives the first shown row at or after the asked one, so a hidden row lands on its
    // successor. The comparison turns that into an invalid index.
    const int at = shownFrom(sourceIndex.row());
    if (at >= count() || shown_[size_t(at)] != sourceIndex.row())
        return {};
    return index(at, sourceIndex.column());
}

// Relies on shown_ being ascending. With shown_ = {2, 5, 9}, list row 5 gives 1, list row 6 gives
// 2, and list row 10 gives 3, which equals count().
int AllTasksShownRows::shownFrom(int sourceRow) const
{
    return int(std::lower_bound(shown_.begin(), shown_.end(), sourceRow) - shown_.begin());
}

void AllTasksShownRows::readValues()
{
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    values_.assign(size_t(rows), 0);
    for (int row = 0; row < rows; ++row)
        values_[size_t(row)] = valueOf(row);
}

bool AllTasksShownRows::rereadValues(int first, int last)
{
    bool differs = false;
    // The loop runs on after the first difference, since each value in the range has to be stored.
    for (int row = first; row <= last; ++row) {
        const char value = valueOf(row);
        differs = differs || value != values_[size_t(row)];
        values_[size_t(row)] = value;
    }
    return differs;
}

void AllTasksShownRows::tellChanged(int first, int last, const QList<int>& roles)
{
    // The two searches give a half-open range of shown rows. With shown_ = {2, 5, 9}, a change to
    // list rows 3 to 6 gives from 1 and to 2, so shown row 1 is reported; rows 6 to 8 give 2 and
    // 2, and nothing is sent.
    const int from = shownFrom(first);
    const int to = shownFrom(last + 1);
    if (from < to)
        Q_EMIT dataChanged(index(from, 0), index(to - 1, 0), roles);
}

// Takes two passes, so each announced range is contiguous and matches shown_ at that moment. With
// shown_ = {1, 4}, from 0, to 6 and rows 0, 2 and 4 wanted, the first pass removes row 1, and the
// second inserts 0 and 2 as one run before 4. Shown rows outside the range from `from` to before
// `to` leave as well, which is how a lowered limit takes effect.
void AllTasksShownRows::showOnly(int from, int to, const std::function<bool(int)>& wanted)
{
    const auto stays = [&](int at) {
        const int row = shown_[size_t(at)];
        return row >= from && row < to && wanted(row);
    };
    // Leavers first, from the end, so that the rows before keep their places.
    for (int at = count() - 1; at >= 0;) {
        if (stays(at)) {
            --at;
            continue;
        }
        const int last = at;
        // Neighbouring leavers are gathered into one removal. The loop stops at the last row that
        // stays, or at -1, so the run is at + 1 to last.
        while (at >= 0 && !stays(at))
            --at;
        beginRemoveRows({}, at + 1, last);
        shown_.erase(shown_.begin() + at + 1, shown_.begin() + last + 1);
        endRemoveRows();
    }
    // The shown rows now all stay: each run of rows that join between two of them is one insert.
    size_t at = 0;
    for (int row = from; row < to;) {
        if (at < shown_.size() && shown_[at] == row) {
            ++at;
            ++row;
            continue;
        }
        std::vector<int> joining;
        // The scan also steps over unwanted rows and stops at the next shown one, so `row` has
        // advanced even when nothing joins and the outer loop cannot stall.
        for (; row < to && (at >= shown_.size() || row < shown_[at]); ++row) {
            if (wanted(row))
                joining.push_back(row);
        }
        if (joining.empty())
            continue;
        beginInsertRows({}, int(at), int(at + joining.size()) - 1);
        shown_.insert(shown_.begin() + qsizetype(at), joining.begin(), joining.end());
        endInsertRows();
        // Skips the rows just inserted, so `at` again points to the first shown row not yet
        // passed.
        at += joining.size();
    }
}

void AllTasksShownRows::removeShown(int first, int last)
{
    const int from = shownFrom(first);
    const int to = shownFrom(last + 1);
    if (from >= to)
        return;
    beginRemoveRows({}, from, to - 1);
    shown_.erase(shown_.begin() + from, shown_.begin() + to);
    endRemoveRows();
}

// Done while the list still holds the rows, so that the indexes views use during the removal still
// map to the right list rows.
void AllTasksShownRows::sourceAboutToRemove(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid())
        removeShown(first, last);
}

void AllTasksShownRows::sourceRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int removed = last - first + 1;
    // None of the removed rows is left in shown_, so only later ones need shifting: after list
    // rows 2 and 3 go, {1, 5} becomes {1, 3}.
    for (int& row : shown_) {
        if (row > last)
            row -= removed;
    }
    values_.erase(values_.begin() + first, values_.begin() + last + 1);
    // A removal can also make rows join: one that lay just past a limit may now lie before it.
    resync();
}

void AllTasksShownRows::sourceInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int added = last - first + 1;
    // Old rows are renumbered first, and values_ gets its gap at the same place, so both agree
    // with the list before resync() compares them. Inserting two rows at 3 turns {1, 3} into {1,
    // 5}.
    for (int& row : shown_) {
        if (row >= first)
            row += added;
    }
    values_.insert(values_.begin() + first, size_t(added), 0);
    for (int row = first; row <= last; ++row)
        values_[size_t(row)] = valueOf(row);
    resync();
}

void AllTasksShownRows::sourceAboutToMove(const QModelIndex& parent, int first, int last, const QModelIndex& to, int)
{
    // A moved row leaves and joins again where it lands; a move to another parent cannot happen in a list.
    if (!parent.isValid() && !to.isValid())
        removeShown(first, last);
}

void AllTasksShownRows::sourceMoved(const QModelIndex& parent, int first, int last, const QModelIndex& to, int row)
{
    if (parent.isValid() || to.isValid())
        return;
    const int moved = last - first + 1;
    // The moved rows have already left shown_, so only the rows they jump over shift. `row` is the
    // destination counted before the move: moving rows 1 and 2 to 5 brings rows 3 and 4 up to 1
    // and 2.
    for (int& shown : shown_) {
        if (row > last && shown > last && shown < row)
            shown -= moved;
        else if (row < first && shown >= row && shown < first)
            shown += moved;
    }
    // The rotation gives values_ the list's new order without reading any row again: for rows 1
    // and 2 moved to 5, the values a b c d e f become a d e b c f.
    if (row > last)
        std::rotate(values_.begin() + first, values_.begin() + last + 1, values_.begin() + row);
    else if (row < first)
        std::rotate(values_.begin() + row, values_.begin() + first, values_.begin() + last + 1);
    // Moved rows that are still wanted come back here as inserts at their new places.
    resync();
}

void AllTasksShownRows::sourceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QList<int>& roles)
{
    if (!topLeft.isValid() || topLeft.parent().isValid())
        return;
    sourceRowsChanged(topLeft.row(), bottomRight.row(), roles);
}

} // namespace yorvane
