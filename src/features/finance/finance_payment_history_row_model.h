#pragma once

#include "features/finance/finance_payment_history_lists.h"
#include "model/finance/payment_history.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>

namespace yorvane {

// The payment list as the list view reads it. It holds the rows of the chosen month as they came and formats
// a row (date, amounts, chips, status) only when a view asks for it, keeping what it formatted for the next
// month picked in the same reply: a list view asks only for the rows in view, so picking a month of 10,000
// payments formats a screenful. Role "modelData" is the whole FinancePaymentHistoryRowEntry.
class FinancePaymentHistoryRowModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int ModelDataRole = Qt::UserRole;

    explicit FinancePaymentHistoryRowModel(QObject* parent = nullptr);

    // The rows to show. A list equal to the shown one, formatted alike, changes nothing, so views keep their
    // scroll position; any other is one reset. A change of the locale or language drops what was formatted.
    void setRows(QList<YFinancePaymentHistoryEntry> rows, const QString& localeId, const QString& languageCode);
    // What was formatted belongs to one reply; a new reply starts again (a row may keep its id and change).
    void forgetFormatted();

    int count() const { return int(rows_.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    FinancePaymentHistoryRowEntry entryAt(int row) const;
    int formattedCount() const { return int(formatted_.size()); }

Q_SIGNALS:
    void countChanged();

private:
    QList<YFinancePaymentHistoryEntry> rows_;
    QString localeId_;
    QString languageCode_;
    // By row id; filled as views ask.
    mutable QHash<QString, FinancePaymentHistoryRowEntry> formatted_;
};

} // namespace yorvane
