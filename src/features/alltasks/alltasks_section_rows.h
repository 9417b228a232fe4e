#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The rows of one section of a row list (its rows whose sectionKey is `sectionKey`), in the list's order, for a
// view that shows each section apart: each view makes only its own section's rows, and a change to the list
// reaches it as the rows its section gains, loses or changes, so its delegates stay.
class AllTasksSectionRows : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT

    // A list with a "sectionKey" role (AllTasksRows.rows).
    Q_PROPERTY(QAbstractItemModel* rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(QString sectionKey READ sectionKey WRITE setSectionKey NOTIFY sectionKeyChanged)
    // Only the list's first `limit` rows are considered (for a view that makes its rows a few at a time);
    // negative for all of them.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit AllTasksSectionRows(QObject* parent = nullptr);

    QAbstractItemModel* rows() const { return sourceModel(); }
    void setRows(QAbstractItemModel* rows);
    const QString& sectionKey() const { return sectionKey_; }
    void setSectionKey(const QString& key);
    int limit() const { return limit_; }
    void setLimit(int limit);
    int count() const { return rowCount(); }

Q_SIGNALS:
    void rowsChanged();
    void sectionKeyChanged();
    void limitChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString sectionKey_;
    int sectionKeyRole_ = -1;
    int limit_ = -1;
};

} // namespace yorvane
