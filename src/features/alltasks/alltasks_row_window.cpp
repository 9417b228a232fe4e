/*
 * Gives a scrolling view just the source rows that meet the stretch between top and bottom. Each
 * source row is reduced to a small shape number; layOut adds up the heights given for the shapes
 * into running starts, stretch searches those starts, and sync passes the found range to the base
 * class. Shapes, places and shown range must be brought up to date in that order, since each step
 * reads the one before. Scrolling needs sync alone, while new heights or shapes need layOut first.
 */
#include "features/alltasks/alltasks_row_window.h"

#include "core/gadget_list_model.h"

#include <algorithm>
#include <utility>

namespace yorvane {

AllTasksRowWindow::AllTasksRowWindow(QObject* parent)
    : AllTasksShownRows(Moves::Reset, parent)
{
}

void AllTasksRowWindow::setRows(QAbstractItemModel* rows)
{
    if (rows == sourceModel())
        return;
    setSourceModel(rows);
    Q_EMIT rowsChanged();
}

void AllTasksRowWindow::setRowHeights(const QList<double>& heights)
{
    if (heights == rowHeights_)
        return;
    rowHeights_ = heights;
    // The places have to be renewed before sync, which searches them for the rows to show.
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

// Top and bottom take effect one at a time, so between the two setters the stretch joins a new
// edge to an old one.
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

// The table has one entry more than there are rows, so asking for the row just past the last gives
// the end of the list.
double AllTasksRowWindow::topOf(int sourceRow) const
{
    if (sourceRow < 0 || size_t(sourceRow) >= tops_.size())
        return 0;
    return tops_[size_t(sourceRow)];
}

// Checks against the shapes, not the places, because layOut calls this while the table of places
// is still the old one.
double AllTasksRowWindow::heightOf(int sourceRow) const
{
    if (sourceRow < 0 || size_t(sourceRow) >= values_.size())
        return 0;
    const int shape = values_[size_t(sourceRow)];
    if (shape < rowHeights_.size())
        return rowHeights_.at(shape);
    return rowHeights_.isEmpty() ? 0 : rowHeights_.front();
}

QVariant AllTasksRowWindow::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= count())
        return {};
    // The index counts shown rows, while places and shapes are kept per source row.
    const int sourceRow = shown_[size_t(index.row())];
    switch (role) {
    case RowTopRole:
        return topOf(sourceRow);
    case RowHeightRole:
        return heightOf(sourceRow);
    case ShapeRole:
        return int(values_[size_t(sourceRow)]);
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

char AllTasksRowWindow::shapeAt(int sourceRow) const
{
    const QModelIndex at = sourceModel()->index(sourceRow, 0);
    const bool badges = badgesRole_ >= 0 && at.data(badgesRole_).toBool();
    const bool twoDateLines = dateLine2Role_ >= 0 && !at.data(dateLine2Role_).toString().isEmpty();
    const bool pill = (repeatRole_ >= 0 && !at.data(repeatRole_).toString().isEmpty())
        || (inProgressRole_ >= 0 && at.data(inProgressRole_).toBool());
    return char((badges ? 1 : 0) | (twoDateLines ? 2 : 0) | (pill ? 4 : 0));
}

void AllTasksRowWindow::layOut()
{
    const double before = contentHeight();
    std::vector<double> tops(values_.size() + 1, 0.0);
    for (size_t row = 0; row < values_.size(); ++row)
        tops[row + 1] = tops[row] + heightOf(int(row));
    // Looks at both the start and the end of each shown row, so a row that keeps its place but
    // changes height is told too. A row the old table did not reach counts as moved.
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

std::pair<int, int> AllTasksRowWindow::stretch() const
{
    // Without the rows' heights nothing is placed yet, so nothing is shown.
    if (values_.empty() || bottom_ <= top_ || rowHeights_.isEmpty())
        return {0, 0};
    // The rows whose span meets the stretch.
    const int from = int(std::upper_bound(tops_.begin() + 1, tops_.end(), top_) - (tops_.begin() + 1));
    // With three rows of 40 the starts are 0, 40, 80 and the end is 120. A stretch from 40 to 90
    // gives {1, 3}: row 0 ends exactly at 40 and is left out, rows 1 and 2 are shown.
    const int to = int(std::lower_bound(tops_.begin(), tops_.end() - 1, bottom_) - tops_.begin());
    return {from, std::max(from, to)};
}

void AllTasksRowWindow::sync()
{
    const auto [from, to] = stretch();
    const int firstBefore = first();
    const int countBefore = count();
    showOnly(from, to, [](int) { return true; });
    if (first() != firstBefore || count() != countBefore)
        Q_EMIT shownChanged();
}

void AllTasksRowWindow::resync()
{
    layOut();
    sync();
}

void AllTasksRowWindow::sourceRowsChanged(int first, int last, const QList<int>& roles)
{
    // An empty role list means anything may have changed. Shapes are reread only when a role they
    // rest on is concerned, and rows are placed again only if that reread reports a change.
    const bool reshaped = (roles.isEmpty() || roles.contains(badgesRole_) || roles.contains(dateLine2Role_)
                           || roles.contains(repeatRole_) || roles.contains(inProgressRole_)
                           || roles.contains(GadgetListModelBase::ModelDataRole))
        && rereadValues(first, last);
    tellChanged(first, last, roles);
    if (reshaped)
        resync();
}

void AllTasksRowWindow::resetFromSource()
{
    // A list that passes on another's rows knows their roles only once it has that list.
    const QHash<int, QByteArray> roles = sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray>{};
    badgesRole_ = roles.key(QByteArrayLiteral("hasSecondaryBadges"), -1);
    dateLine2Role_ = roles.key(QByteArrayLiteral("dateLine2"), -1);
    repeatRole_ = roles.key(QByteArrayLiteral("repeatText"), -1);
    inProgressRole_ = roles.key(QByteArrayLiteral("showsInProgress"), -1);
    readValues();
    // With no shown rows, layOut finds none that moved and so sends no dataChanged in the middle
    // of the reset.
    shown_.clear();
    tops_.clear();
    layOut();
    // Inside a reset: the rows of the stretch are taken without telling each.
    const auto [from, to] = stretch();
    for (int row = from; row < to; ++row)
        shown_.push_back(row);
    Q_EMIT shownChanged();
}

} // namespace yorvane
