#include "features/alltasks/alltasks_row_window.h"

#include "core/gadget_list_model.h"

#include <algorithm>

namespace yorvane {

AllTasksRowWindow::AllTasksRowWindow(QObject* parent)
    : QAbstractProxyModel(parent)
{
}

void AllTasksRowWindow::setRows(QAbstractItemModel* rows)
{
    if (rows == sourceModel())
        return;
    setSourceModel(rows);
    Q_EMIT rowsChanged();
}

void AllTasksRowWindow::setSourceModel(QAbstractItemModel* source)
{
    if (source == sourceModel())
        return;
    beginResetModel();
    for (const QMetaObject::Connection& connection : connections_)
        disconnect(connection);
    connections_.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        connections_ = {
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &AllTasksRowWindow::sourceAboutToRemove),
            connect(source, &QAbstractItemModel::rowsRemoved, this, &AllTasksRowWindow::sourceRemoved),
            connect(source, &QAbstractItemModel::rowsInserted, this, &AllTasksRowWindow::sourceInserted),
            connect(source, &QAbstractItemModel::dataChanged, this, &AllTasksRowWindow::sourceChanged),
            // A list that starts again, moves rows or orders them anew is read again as a whole.
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::modelReset, this, [this] { resetFromSource(); endResetModel(); }),
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::layoutChanged, this, [this] { resetFromSource(); endResetModel(); }),
            connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::rowsMoved, this, [this] { resetFromSource(); endResetModel(); }),
            connect(source, &QObject::destroyed, this, [this] {
                beginResetModel();
                shapes_.clear();
                tops_.clear();
                shown_.clear();
                endResetModel();
            }),
        };
    }
    resetFromSource();
    endResetModel();
}

void AllTasksRowWindow::setRowHeights(const QList<double>& heights)
{
    if (heights == rowHeights_)
        return;
    rowHeights_ = heights;
    layOut();
    sync();
    Q_EMIT rowHeightsChanged();
}

QVariantList AllTasksRowWindow::rowHeightList() const
{
    QVariantList heights;
    for (const double height : rowHeights_)
        heights.append(height);
    return heights;
}

void AllTasksRowWindow::setRowHeightList(const QVariantList& heights)
{
    QList<double> values;
    for (const QVariant& height : heights)
        values.append(height.toDouble());
    setRowHeights(values);
}

void AllTasksRowWindow::setTop(double top)
{
    if (top == top_)
        return;
    top_ = top;
    sync();
    Q_EMIT windowChanged();
}

void AllTasksRowWindow::setBottom(double bottom)
{
    if (bottom == bottom_)
        return;
    bottom_ = bottom;
    sync();
    Q_EMIT windowChanged();
}

double AllTasksRowWindow::topOf(int sourceRow) const
{
    if (sourceRow < 0 || size_t(sourceRow) >= tops_.size())
        return 0;
    return tops_[size_t(sourceRow)];
}

double AllTasksRowWindow::heightOf(int sourceRow) const
{
    if (sourceRow < 0 || size_t(sourceRow) >= shapes_.size())
        return 0;
    const int shape = shapes_[size_t(sourceRow)];
    if (shape < rowHeights_.size())
        return rowHeights_.at(shape);
    return rowHeights_.isEmpty() ? 0 : rowHeights_.front();
}

QModelIndex AllTasksRowWindow::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= count() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex AllTasksRowWindow::parent(const QModelIndex&) const
{
    return {};
}

int AllTasksRowWindow::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int AllTasksRowWindow::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : 1;
}

bool AllTasksRowWindow::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && count() > 0;
}

QVariant AllTasksRowWindow::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= count())
        return {};
    const int sourceRow = shown_[size_t(index.row())];
    switch (role) {
    case RowTopRole:
        return topOf(sourceRow);
    case RowHeightRole:
        return heightOf(sourceRow);
    case ShapeRole:
        return int(shapes_[size_t(sourceRow)]);
    default:
        return QAbstractProxyModel::data(index, role);
    }
}

QHash<int, QByteArray> AllTasksRowWindow::roleNames() const
{
    QHash<int, QByteArray> roles = sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray>{};
    roles.insert(RowTopRole, QByteArrayLiteral("rowTop"));
    roles.insert(RowHeightRole, QByteArrayLiteral("rowHeight"));
    roles.insert(ShapeRole, QByteArrayLiteral("shape"));
    return roles;
}

QModelIndex AllTasksRowWindow::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || proxyIndex.row() >= count() || !sourceModel())
        return {};
    return sourceModel()->index(shown_[size_t(proxyIndex.row())], proxyIndex.column());
}

QModelIndex AllTasksRowWindow::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid())
        return {};
    const auto at = std::lower_bound(shown_.begin(), shown_.end(), sourceIndex.row());
    if (at == shown_.end() || *at != sourceIndex.row())
        return {};
    return index(int(at - shown_.begin()), sourceIndex.column());
}

char AllTasksRowWindow::shapeAt(int sourceRow) const
{
    const QModelIndex at = sourceModel()->index(sourceRow, 0);
    const bool badges = badgesRole_ >= 0 && at.data(badgesRole_).toBool();
    const bool twoDateLines = dateLine2Role_ >= 0 && !at.data(dateLine2Role_).toString().isEmpty();
    const bool pill = (repeatRole_ >= 0 && !at.data(repeatRole_).toString().isEmpty())
        || (inProgressRole_ >= 0 && at.data(inProgressRole_).toBool());
    return char((badges ? 1 : 0) | (twoDateLines ? 2 : 0) | (pill ? 4 : 0));
}

void AllTasksRowWindow::readShapes()
{
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    shapes_.assign(size_t(rows), 0);
    for (int row = 0; row < rows; ++row)
        shapes_[size_t(row)] = shapeAt(row);
}

void AllTasksRowWindow::layOut()
{
    const double before = contentHeight();
    std::vector<double> tops(shapes_.size() + 1, 0.0);
    for (size_t row = 0; row < shapes_.size(); ++row)
        tops[row + 1] = tops[row] + heightOf(int(row));
    const bool moved = std::any_of(shown_.begin(), shown_.end(), [&](int row) {
        return size_t(row) + 1 >= tops_.size() || tops_[size_t(row)] != tops[size_t(row)]
            || tops_[size_t(row) + 1] != tops[size_t(row) + 1];
    });
    tops_ = std::move(tops);
    if (moved)
        Q_EMIT dataChanged(index(0, 0), index(count() - 1, 0), {RowTopRole, RowHeightRole});
    if (contentHeight() != before)
        Q_EMIT contentHeightChanged();
}

void AllTasksRowWindow::sync()
{
    const int rows = int(shapes_.size());
    int from = 0;
    int to = 0;
    // Without the rows' heights nothing is placed yet, so nothing is shown.
    if (rows > 0 && bottom_ > top_ && !rowHeights_.isEmpty()) {
        // The rows whose span meets the stretch.
        from = int(std::upper_bound(tops_.begin() + 1, tops_.end(), top_) - (tops_.begin() + 1));
        to = int(std::lower_bound(tops_.begin(), tops_.end() - 1, bottom_) - tops_.begin());
        to = std::max(from, to);
    }
    const int firstBefore = first();
    const int countBefore = count();
    const auto stays = [&](int at) { return shown_[size_t(at)] >= from && shown_[size_t(at)] < to; };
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
    size_t at = 0;
    for (int row = from; row < to;) {
        if (at < shown_.size() && shown_[at] == row) {
            ++at;
            ++row;
            continue;
        }
        const int runFrom = row;
        while (row < to && (at >= shown_.size() || row < shown_[at]))
            ++row;
        beginInsertRows({}, int(at), int(at) + row - runFrom - 1);
        for (int joining = runFrom; joining < row; ++joining)
            shown_.insert(shown_.begin() + qsizetype(at++), joining);
        endInsertRows();
    }
    if (first() != firstBefore || count() != countBefore)
        Q_EMIT shownChanged();
}

void AllTasksRowWindow::sourceAboutToRemove(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const auto from = std::lower_bound(shown_.begin(), shown_.end(), first);
    const auto to = std::upper_bound(shown_.begin(), shown_.end(), last);
    if (from >= to)
        return;
    const int at = int(from - shown_.begin());
    beginRemoveRows({}, at, at + int(to - from) - 1);
    shown_.erase(from, to);
    endRemoveRows();
}

void AllTasksRowWindow::sourceRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int removed = last - first + 1;
    for (int& row : shown_) {
        if (row > last)
            row -= removed;
    }
    shapes_.erase(shapes_.begin() + first, shapes_.begin() + last + 1);
    layOut();
    sync();
}

void AllTasksRowWindow::sourceInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int added = last - first + 1;
    for (int& row : shown_) {
        if (row >= first)
            row += added;
    }
    shapes_.insert(shapes_.begin() + first, size_t(added), 0);
    for (int row = first; row <= last; ++row)
        shapes_[size_t(row)] = shapeAt(row);
    layOut();
    sync();
}

void AllTasksRowWindow::sourceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QList<int>& roles)
{
    if (!topLeft.isValid() || topLeft.parent().isValid())
        return;
    bool reshaped = false;
    if (roles.isEmpty() || roles.contains(badgesRole_) || roles.contains(dateLine2Role_) || roles.contains(repeatRole_)
        || roles.contains(inProgressRole_) || roles.contains(GadgetListModelBase::ModelDataRole)) {
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            const char shape = shapeAt(row);
            reshaped = reshaped || shape != shapes_[size_t(row)];
            shapes_[size_t(row)] = shape;
        }
    }
    const auto from = std::lower_bound(shown_.begin(), shown_.end(), topLeft.row());
    const auto to = std::upper_bound(shown_.begin(), shown_.end(), bottomRight.row());
    if (from < to)
        Q_EMIT dataChanged(index(int(from - shown_.begin()), 0), index(int(to - shown_.begin()) - 1, 0), roles);
    if (reshaped) {
        layOut();
            sync();
    }
}

void AllTasksRowWindow::resetFromSource()
{
    // A list that passes on another's rows knows their roles only once it has that list.
    const QHash<int, QByteArray> roles = sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray>{};
    badgesRole_ = roles.key(QByteArrayLiteral("hasSecondaryBadges"), -1);
    dateLine2Role_ = roles.key(QByteArrayLiteral("dateLine2"), -1);
    repeatRole_ = roles.key(QByteArrayLiteral("repeatText"), -1);
    inProgressRole_ = roles.key(QByteArrayLiteral("showsInProgress"), -1);
    readShapes();
    shown_.clear();
    tops_.clear();
    layOut();
    // Inside a reset: the rows of the stretch are taken without telling each.
    const int rows = int(shapes_.size());
    if (rows > 0 && bottom_ > top_ && !rowHeights_.isEmpty()) {
        const int from = int(std::upper_bound(tops_.begin() + 1, tops_.end(), top_) - (tops_.begin() + 1));
        const int to = std::max(from, int(std::lower_bound(tops_.begin(), tops_.end() - 1, bottom_) - tops_.begin()));
        for (int row = from; row < to; ++row)
            shown_.push_back(row);
    }
    Q_EMIT shownChanged();
}

} // namespace yorvane
