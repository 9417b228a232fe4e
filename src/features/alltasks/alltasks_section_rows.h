#pragma once

#include <QAbstractProxyModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace yorvane {

// The rows of one section of a row list (its rows whose sectionKey is `sectionKey`), in the list's order, for a
// view that shows each section apart: each view makes only its own section's rows, and a change to the list
// reaches it as the rows its section gains, loses or changes, so its delegates stay. Each row's section is
// read once, when the row arrives or changes, so raising the limit step by step costs only the rows it adds.
class AllTasksSectionRows : public QAbstractProxyModel {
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
    int count() const { return int(shown_.size()); }

    void setSourceModel(QAbstractItemModel* source) override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

Q_SIGNALS:
    void rowsChanged();
    void sectionKeyChanged();
    void limitChanged();
    void countChanged();

private:
    bool inSection(int sourceRow) const;
    int considered() const;
    // The first shown row whose list row is `sourceRow` or later.
    int shownFrom(int sourceRow) const;
    void readAll();
    void rebuild();
    // Tells the rows that leave and join so that the shown rows are again every considered row in the section.
    void sync();
    void removeShown(int first, int last);
    void sourceAboutToRemove(const QModelIndex& parent, int first, int last);
    void sourceRemoved(const QModelIndex& parent, int first, int last);
    void sourceInserted(const QModelIndex& parent, int first, int last);
    void sourceAboutToMove(const QModelIndex& parent, int first, int last, const QModelIndex& to, int row);
    void sourceMoved(const QModelIndex& parent, int first, int last, const QModelIndex& to, int row);
    void sourceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    QString sectionKey_;
    int sectionKeyRole_ = -1;
    int limit_ = -1;
    // Per list row: whether it belongs to the section.
    std::vector<char> member_;
    // The list rows shown, ascending.
    std::vector<int> shown_;
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace yorvane
