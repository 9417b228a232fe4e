#include "features/alltasks/alltasks_section_rows.h"

#include <algorithm>

namespace yorvane {

AllTasksSectionRows::AllTasksSectionRows(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &AllTasksSectionRows::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &AllTasksSectionRows::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &AllTasksSectionRows::countChanged);
}

void AllTasksSectionRows::setRows(QAbstractItemModel* rows)
{
    if (rows == sourceModel())
        return;
    sectionKeyRole_ = rows ? rows->roleNames().key(QByteArrayLiteral("sectionKey"), -1) : -1;
    setSourceModel(rows);
    Q_EMIT rowsChanged();
}

void AllTasksSectionRows::setSectionKey(const QString& key)
{
    if (key == sectionKey_)
        return;
    sectionKey_ = key;
    invalidateRowsFilter();
    Q_EMIT sectionKeyChanged();
}

void AllTasksSectionRows::setLimit(int limit)
{
    limit = std::max(limit, -1);
    if (limit == limit_)
        return;
    limit_ = limit;
    invalidateRowsFilter();
    Q_EMIT limitChanged();
}

bool AllTasksSectionRows::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sectionKeyRole_ < 0 || (limit_ >= 0 && sourceRow >= limit_))
        return false;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return row.data(sectionKeyRole_).toString() == sectionKey_;
}

} // namespace yorvane
