#pragma once

#include <QAbstractProxyModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace yorvane {

// A flat list that shows some of another list's rows, in that list's order. It keeps one small value per list row
// (read once, when the row arrives or changes) and the ascending list rows it shows, follows the list's removals,
// insertions and changes row by row, and leaves to the list built on it which rows to show and when.
class AllTasksShownRows : public QAbstractProxyModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    int count() const { return int(shown_.size()); }

    void setSourceModel(QAbstractItemModel* source) override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

protected:
    // Whether moved rows are followed as rows that leave and join again, or the list is read again as a whole.
    enum class Moves { Follow, Reset };

    explicit AllTasksShownRows(Moves moves, QObject* parent = nullptr);

    // The value kept for a list row.
    virtual char valueOf(int sourceRow) const = 0;
    // Inside a reset: reads the list again and takes the rows to show without telling each.
    virtual void resetFromSource() = 0;
    // After rows were removed or inserted (the values and shown rows already follow): shows the right rows again.
    virtual void resync() = 0;
    // List rows `first` to `last` changed their data in `roles`.
    virtual void sourceRowsChanged(int first, int last, const QList<int>& roles) = 0;
    // The list is gone: whatever else was kept per row is dropped too.
    virtual void sourceGone() {}

    // The first shown row whose list row is `sourceRow` or later.
    int shownFrom(int sourceRow) const;
    void readValues();
    // Reads the values of list rows `first` to `last` again; whether any of them differs.
    bool rereadValues(int first, int last);
    // Tells the shown rows among list rows `first` to `last` that their data in `roles` changed.
    void tellChanged(int first, int last, const QList<int>& roles);
    // Tells the rows that leave and join so that the shown rows are again the list rows from `from` to before `to`
    // that `wanted` takes; each run of rows that join between two shown ones is one insert.
    void showOnly(int from, int to, const std::function<bool(int)>& wanted);

    // Per list row: its value.
    std::vector<char> values_;
    // The list rows shown, ascending.
    std::vector<int> shown_;

private:
    void removeShown(int first, int last);
    void sourceAboutToRemove(const QModelIndex& parent, int first, int last);
    void sourceRemoved(const QModelIndex& parent, int first, int last);
    void sourceInserted(const QModelIndex& parent, int first, int last);
    void sourceAboutToMove(const QModelIndex& parent, int first, int last, const QModelIndex& to, int row);
    void sourceMoved(const QModelIndex& parent, int first, int last, const QModelIndex& to, int row);
    void sourceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    Moves moves_;
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace yorvane
