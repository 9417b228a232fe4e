/*
 * Serves payment rows to a list view and formats each on first request. setRows() replaces the
 * rows, data() passes a valid index to entryAt(), and entryAt() fills a cache by row id that
 * outlives a change of rows but not one of locale or language.
 */
#include "features/finance/finance_payment_history_row_model.h"

#include <QVariant>

namespace yorvane {

FinancePaymentHistoryRowModel::FinancePaymentHistoryRowModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void FinancePaymentHistoryRowModel::setRows(QList<YFinancePaymentHistoryEntry> rows, const QString& localeId,
                                            const QString& languageCode)
{
    const bool sameFormat = localeId == localeId_ && languageCode == languageCode_;
    if (sameFormat && rows == rows_)
        return;
    // Cached texts were made for the old locale or language. With the format unchanged they stay,
    // so going back to a month reuses them.
    if (!sameFormat)
        formatted_.clear();
    const qsizetype before = rows_.size();
    beginResetModel();
    rows_ = std::move(rows);
    localeId_ = localeId;
    languageCode_ = languageCode;
    endResetModel();
    if (rows_.size() != before)
        Q_EMIT countChanged();
}

void FinancePaymentHistoryRowModel::forgetFormatted() { formatted_.clear(); }

int FinancePaymentHistoryRowModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a row has no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

FinancePaymentHistoryRowEntry FinancePaymentHistoryRowModel::entryAt(int row) const
{
    if (row < 0 || row >= rows_.size())
        return {};
    const YFinancePaymentHistoryEntry& entry = rows_.at(row);
    // Rows without an id would all share one cache key and show the first one's text, so they are
    // formatted on every call.
    if (entry.id.isEmpty())
        return FinancePaymentHistoryLists::rowEntry(entry, localeId_, languageCode_);
    auto found = formatted_.constFind(entry.id);
    if (found == formatted_.cend())
        found = formatted_.insert(entry.id, FinancePaymentHistoryLists::rowEntry(entry, localeId_, languageCode_));
    return *found;
}

QVariant FinancePaymentHistoryRowModel::data(const QModelIndex& index, int role) const
{
    if (role != ModelDataRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(entryAt(index.row()));
}

QHash<int, QByteArray> FinancePaymentHistoryRowModel::roleNames() const
{
    return {{ModelDataRole, QByteArrayLiteral("modelData")}};
}

} // namespace yorvane
