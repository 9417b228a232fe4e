#include "features/alltasks/alltasks_section_rows.h"

#include <algorithm>

namespace yorvane {

AllTasksSectionRows::AllTasksSectionRows(QObject* parent)
    : QAbstractProxyModel(parent)
{
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &AllTasksSectionRows::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &AllTasksSectionRows::countChanged);
}

void AllTasksSectionRows::setRows(QAbstractItemModel* rows)
{
    if (rows == sourceModel())
        return;
    setSourceModel(rows);
    Q_EMIT rowsChanged();
}

void AllTasksSectionRows::setSourceModel(QAbstractItemModel* source)
{
    if (source == sourceModel())
        return;
    beginResetModel();
    for (const QMetaObject::Connection& connection : connections_)
        disconnect(connection);
    connections_.clear();
    QAbstractProxyModel::setSourceModel(source);
    sectionKeyRole_ = source ? source->roleNames().key(QByteArrayLiteral("sectionKey"), -1) : -1;
    if (source) {
        connections_ = {
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &AllTasksSectionRows::sourceAboutToRemove),
            connect(source, &QAbstractItemModel::rowsRemoved, this, &AllTasksSectionRows::sourceRemoved),
            connect(source, &QAbstractItemModel::rowsInserted, this, &AllTasksSectionRows::sourceInserted),
            connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, &AllTasksSectionRows::sourceAboutToMove),
            connect(source, &QAbstractItemModel::rowsMoved, this, &AllTasksSectionRows::sourceMoved),
            connect(source, &QAbstractItemModel::dataChanged, this, &AllTasksSectionRows::sourceChanged),
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::modelReset, this, [this] { rebuild(); endResetModel(); }),
            // A new order the list does not spell out is read again as a whole.
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::layoutChanged, this, [this] { rebuild(); endResetModel(); }),
            connect(source, &QObject::destroyed, this, [this] {
                beginResetModel();
                member_.clear();
                shown_.clear();
                endResetModel();
            }),
        };
    }
    rebuild();
    endResetModel();
}

void AllTasksSectionRows::setSectionKey(const QString& key)
{
    if (key == sectionKey_)
        return;
    sectionKey_ = key;
    readAll();
    sync();
    Q_EMIT sectionKeyChanged();
}

void AllTasksSectionRows::setLimit(int limit)
{
    limit = std::max(limit, -1);
    if (limit == limit_)
        return;
    const int before = considered();
    limit_ = limit;
    const int after = considered();
    if (after > before) {
        // Every shown row lies before the old end: the rows that join come after them all.
        std::vector<int> joining;
        for (int row = before; row < after; ++row) {
            if (member_[size_t(row)])
                joining.push_back(row);
        }
        if (!joining.empty()) {
            const int at = count();
            beginInsertRows({}, at, at + int(joining.size()) - 1);
            shown_.insert(shown_.end(), joining.begin(), joining.end());
            endInsertRows();
        }
    } else if (after < before) {
        sync();
    }
    Q_EMIT limitChanged();
}

QModelIndex AllTasksSectionRows::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= count() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex AllTasksSectionRows::parent(const QModelIndex&) const
{
    return {};
}

int AllTasksSectionRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int AllTasksSectionRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : 1;
}

bool AllTasksSectionRows::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && count() > 0;
}

QModelIndex AllTasksSectionRows::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || proxyIndex.row() >= count() || !sourceModel())
        return {};
    return sourceModel()->index(shown_[size_t(proxyIndex.row())], proxyIndex.column());
}

QModelIndex AllTasksSectionRows::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid())
        return {};
    const int at = shownFrom(sourceIndex.row());
    if (at >= count() || shown_[size_t(at)] != sourceIndex.row())
        return {};
    return index(at, sourceIndex.column());
}

bool AllTasksSectionRows::inSection(int sourceRow) const
{
    return sectionKeyRole_ >= 0
        && sourceModel()->index(sourceRow, 0).data(sectionKeyRole_).toString() == sectionKey_;
}

int AllTasksSectionRows::considered() const
{
    const int rows = int(member_.size());
    return limit_ < 0 ? rows : std::min(limit_, rows);
}

int AllTasksSectionRows::shownFrom(int sourceRow) const
{
    return int(std::lower_bound(shown_.begin(), shown_.end(), sourceRow) - shown_.begin());
}

void AllTasksSectionRows::readAll()
{
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    member_.assign(size_t(rows), 0);
    for (int row = 0; row < rows; ++row)
        member_[size_t(row)] = inSection(row);
}

void AllTasksSectionRows::rebuild()
{
    readAll();
    shown_.clear();
    const int end = considered();
    for (int row = 0; row < end; ++row) {
        if (member_[size_t(row)])
            shown_.push_back(row);
    }
}

void AllTasksSectionRows::sync()
{
    const int end = considered();
    const auto stays = [&](int at) { return shown_[size_t(at)] < end && member_[size_t(shown_[size_t(at)])]; };
    // Leavers first, from the end, so that the rows before keep their places.
    for (int at = count() - 1; at >= 0;) {
        if (stays(at)) {
            --at;
            continue;
        }
        const int last = at;
        while (at >= 0 && !stays(at))
            --at;
        beginRemoveRows({}, at + 1, last);
        shown_.erase(shown_.begin() + at + 1, shown_.begin() + last + 1);
        endRemoveRows();
    }
    // The shown rows are now all in the section: each run of rows that join between two of them is one insert.
    size_t at = 0;
    for (int row = 0; row < end;) {
        if (at < shown_.size() && shown_[at] == row) {
            ++at;
            ++row;
            continue;
        }
        std::vector<int> joining;
        for (; row < end && (at >= shown_.size() || row < shown_[at]); ++row) {
            if (member_[size_t(row)])
                joining.push_back(row);
        }
        if (joining.empty())
            continue;
        beginInsertRows({}, int(at), int(at + joining.size()) - 1);
        shown_.insert(shown_.begin() + qsizetype(at), joining.begin(), joining.end());
        endInsertRows();
        at += joining.size();
    }
}

void AllTasksSectionRows::removeShown(int first, int last)
{
    const int from = shownFrom(first);
    const int to = shownFrom(last + 1);
    if (from >= to)
        return;
    beginRemoveRows({}, from, to - 1);
    shown_.erase(shown_.begin() + from, shown_.begin() + to);
    endRemoveRows();
}

void AllTasksSectionRows::sourceAboutToRemove(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid())
        removeShown(first, last);
}

void AllTasksSectionRows::sourceRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int removed = last - first + 1;
    for (int& row : shown_) {
        if (row > last)
            row -= removed;
    }
    member_.erase(member_.begin() + first, member_.begin() + last + 1);
    // Under a limit, rows after it move up into it.
    sync();
}

void AllTasksSectionRows::sourceInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int added = last - first + 1;
    for (int& row : shown_) {
        if (row >= first)
            row += added;
    }
    member_.insert(member_.begin() + first, size_t(added), 0);
    for (int row = first; row <= last; ++row)
        member_[size_t(row)] = inSection(row);
    sync();
}

void AllTasksSectionRows::sourceAboutToMove(const QModelIndex& parent, int first, int last, const QModelIndex& to,
                                            int)
{
    // A moved row leaves and joins again where it lands; a move to another parent cannot happen in a list.
    if (!parent.isValid() && !to.isValid())
        removeShown(first, last);
}

void AllTasksSectionRows::sourceMoved(const QModelIndex& parent, int first, int last, const QModelIndex& to, int row)
{
    if (parent.isValid() || to.isValid())
        return;
    const int moved = last - first + 1;
    for (int& shown : shown_) {
        if (row > last && shown > last && shown < row)
            shown -= moved;
        else if (row < first && shown >= row && shown < first)
            shown += moved;
    }
    if (row > last)
        std::rotate(member_.begin() + first, member_.begin() + last + 1, member_.begin() + row);
    else if (row < first)
        std::rotate(member_.begin() + row, member_.begin() + first, member_.begin() + last + 1);
    sync();
}

void AllTasksSectionRows::sourceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                        const QList<int>& roles)
{
    if (!topLeft.isValid() || topLeft.parent().isValid())
        return;
    bool joinsOrLeaves = false;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const char member = inSection(row);
        joinsOrLeaves = joinsOrLeaves || member != member_[size_t(row)];
        member_[size_t(row)] = member;
    }
    if (joinsOrLeaves)
        sync();
    const int from = shownFrom(topLeft.row());
    const int to = shownFrom(bottomRight.row() + 1);
    if (from < to)
        Q_EMIT dataChanged(index(from, 0), index(to - 1, 0), roles);
}

} // namespace yorvane
