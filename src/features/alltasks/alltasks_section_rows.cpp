/*
 * Narrows a row list to one section by keeping a yes or no per list row and showing the rows
 * marked yes that lie before the limit. A new list goes through the base class's reset into
 * rebuild(), which fills the shown rows silently. Changes of key, limit or row data instead end in
 * sync() or a direct insert, so views hear of single rows. The kept values must be current before
 * either path reads them.
 */
#include "features/alltasks/alltasks_section_rows.h"

#include <algorithm>

namespace yorvane {

AllTasksSectionRows::AllTasksSectionRows(QObject* parent)
    : AllTasksShownRows(Moves::Follow, parent)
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
    // Looked up before the base class takes the list, because its reset reads every row's value
    // through this role. A list without the role gives -1, and then no row belongs to the section.
    sectionKeyRole_ = source ? source->roleNames().key(QByteArrayLiteral("sectionKey"), -1) : -1;
    AllTasksShownRows::setSourceModel(source);
}

void AllTasksSectionRows::setSectionKey(const QString& key)
{
    if (key == sectionKey_)
        return;
    sectionKey_ = key;
    readValues();
    sync();
    Q_EMIT sectionKeyChanged();
}

void AllTasksSectionRows::setLimit(int limit)
{
    limit = std::max(limit, -1);
    if (limit == limit_)
        return;
    // The ends are compared after clamping to the list's size: with 10 rows, going from limit 20
    // to -1 gives 10 both times, so no rows change and only limitChanged is sent.
    const int before = considered();
    limit_ = limit;
    const int after = considered();
    if (after > before) {
        // Every shown row lies before the old end: the rows that join come after them all.
        std::vector<int> joining;
        for (int row = before; row < after; ++row) {
            if (values_[size_t(row)])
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

bool AllTasksSectionRows::inSection(int sourceRow) const
{
    return sectionKeyRole_ >= 0
        && sourceModel()->index(sourceRow, 0).data(sectionKeyRole_).toString() == sectionKey_;
}

int AllTasksSectionRows::considered() const
{
    const int rows = int(values_.size());
    return limit_ < 0 ? rows : std::min(limit_, rows);
}

void AllTasksSectionRows::rebuild()
{
    readValues();
    shown_.clear();
    const int end = considered();
    for (int row = 0; row < end; ++row) {
        if (values_[size_t(row)])
            shown_.push_back(row);
    }
}

void AllTasksSectionRows::sync()
{
    showOnly(0, considered(), [this](int row) { return values_[size_t(row)] != 0; });
}

void AllTasksSectionRows::sourceRowsChanged(int first, int last, const QList<int>& roles)
{
    // Rows past the limit are reread too, so their values are right when the limit later rises.
    if (rereadValues(first, last))
        sync();
    tellChanged(first, last, roles);
}

} // namespace yorvane
