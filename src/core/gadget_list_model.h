#pragma once

// A list of Q_GADGET values shown to QML. Roles come from the gadget's Q_PROPERTYs, named after them, plus
// "modelData" holding the whole value, so a delegate reads `required property string title` or
// `modelData.title` and features never write role tables by hand.
//
//   GadgetListModel<TaskRow> rows;        // TaskRow is a Q_GADGET
//   rows.setItems(loadedRows);
//   Q_PROPERTY(yorvane::GadgetListModelBase* rows READ rows CONSTANT)

#include "core/async.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QVariant>

#include <algorithm>
#include <concepts>
#include <utility>

namespace yorvane {

// The QObject half (templates cannot carry Q_OBJECT): roles, data() and the count property.
class GadgetListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Property roles follow from Qt::UserRole + 1 in the gadget's property order.
    static constexpr int ModelDataRole = Qt::UserRole;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    // The whole value of a row as a QVariant holding the gadget; invalid for a row out of range.
    Q_INVOKABLE QVariant get(int row) const;

Q_SIGNALS:
    void countChanged();

protected:
    GadgetListModelBase(const QMetaObject& gadget, QObject* parent);

    virtual int size() const = 0;
    virtual QVariant valueAt(int row) const = 0;
    virtual const void* gadgetAt(int row) const = 0;

private:
    const QMetaObject& gadget_;
};

template <typename T>
class GadgetListModel final : public GadgetListModelBase {
public:
    explicit GadgetListModel(QObject* parent = nullptr)
        : GadgetListModelBase(T::staticMetaObject, parent)
    {
    }

    ~GadgetListModel() override
    {
        if (releasesInBackground_)
            releaseInBackground(std::move(items_));
    }

    // The rows are let go on the pool when the list goes: for a long list of values that hold no QObject, so
    // that leaving its screen costs the next one nothing.
    void setReleasedInBackground(bool released) { releasesInBackground_ = released; }

    const QList<T>& items() const { return items_; }
    const T& at(int row) const { return items_.at(row); }

    // Replaces the whole list with one reset; an identical list changes nothing, so views keep their state.
    void setItems(QList<T> items)
    {
        if constexpr (std::equality_comparable<T>) {
            if (items == items_)
                return;
        }
        const qsizetype before = items_.size();
        beginResetModel();
        items_ = std::move(items);
        endResetModel();
        if (items_.size() != before)
            Q_EMIT countChanged();
    }

    // Publishes a new list keeping the rows views hold: rows are matched by `sameRow(shown, next)` (say by
    // id). When the new list is the shown one with one run of rows inserted or removed, or with one row moved
    // from one end of the changed run to the other, only that is told; then the rows whose value differs are
    // replaced, so that views keep their delegates and scroll position. Any other list is set as a whole.
    template <typename SameRow> void setItemsKeepingRows(QList<T> items, SameRow sameRow)
    {
        const int shown = int(items_.size());
        const int next = int(items.size());
        int head = 0;
        while (head < shown && head < next && sameRow(items_.at(head), items.at(head)))
            ++head;
        int tail = 0;
        while (tail < shown - head && tail < next - head
               && sameRow(items_.at(shown - 1 - tail), items.at(next - 1 - tail)))
            ++tail;
        const int removed = shown - head - tail;
        const int added = next - head - tail;
        const auto sameRun = [&](int from, int to, int count) {
            for (int k = 0; k < count; ++k) {
                if (!sameRow(items_.at(from + k), items.at(to + k)))
                    return false;
            }
            return true;
        };
        if (removed > 0 && added == 0) {
            beginRemoveRows({}, head, head + removed - 1);
            items_.remove(head, removed);
            endRemoveRows();
            Q_EMIT countChanged();
        } else if (added > 0 && removed == 0) {
            beginInsertRows({}, head, head + added - 1);
            for (int k = 0; k < added; ++k)
                items_.insert(head + k, items.at(head + k));
            endInsertRows();
            Q_EMIT countChanged();
        } else if (removed > 1 && removed == added && sameRow(items_.at(head + removed - 1), items.at(head))
                   && sameRun(head, head + 1, removed - 1)) {
            move(head + removed - 1, head);
        } else if (removed > 1 && removed == added && sameRow(items_.at(head), items.at(head + added - 1))
                   && sameRun(head + 1, head, removed - 1)) {
            move(head, head + removed - 1);
        } else if (removed > 0 || added > 0) {
            setItems(std::move(items));
            return;
        }
        // Runs of changed rows are told as one range each: a change that touches every row (a renumbering)
        // is one signal, not one per row.
        for (int row = 0; row < next;) {
            if (items_.at(row) == items.at(row)) {
                ++row;
                continue;
            }
            const int first = row;
            for (; row < next && !(items_.at(row) == items.at(row)); ++row)
                items_[row] = std::move(items[row]);
            Q_EMIT dataChanged(index(first), index(row - 1));
        }
    }

    void replaceAt(int row, T value)
    {
        Q_ASSERT(row >= 0 && row < items_.size());
        items_[row] = std::move(value);
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
    }

    // row may be count() to append.
    void insert(int row, T value)
    {
        Q_ASSERT(row >= 0 && row <= items_.size());
        beginInsertRows({}, row, row);
        items_.insert(row, std::move(value));
        endInsertRows();
        Q_EMIT countChanged();
    }

    void removeAt(int row)
    {
        Q_ASSERT(row >= 0 && row < items_.size());
        beginRemoveRows({}, row, row);
        items_.removeAt(row);
        endRemoveRows();
        Q_EMIT countChanged();
    }

    // Moves the row at `from` so that it ends up at index `to` (QList::move semantics).
    void move(int from, int to)
    {
        Q_ASSERT(from >= 0 && from < items_.size() && to >= 0 && to < items_.size());
        if (from == to)
            return;
        // Qt's destination is the row the item goes before, counted before the move.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        items_.move(from, to);
        endMoveRows();
    }

protected:
    int size() const override { return int(items_.size()); }
    QVariant valueAt(int row) const override { return QVariant::fromValue(items_.at(row)); }
    const void* gadgetAt(int row) const override { return &items_.at(row); }

private:
    QList<T> items_;
    bool releasesInBackground_ = false;
};

// Calls `read` on `receiver`'s thread whenever `source`'s rows change in any way: for an owner that follows another
// owner's row model and reads it whole. The connections are returned so that the follower can let go of a source.
template <typename Read>
QList<QMetaObject::Connection> followRows(QAbstractItemModel* source, QObject* receiver, Read read)
{
    return {QObject::connect(source, &QAbstractItemModel::modelReset, receiver, read),
            QObject::connect(source, &QAbstractItemModel::dataChanged, receiver, read),
            QObject::connect(source, &QAbstractItemModel::rowsInserted, receiver, read),
            QObject::connect(source, &QAbstractItemModel::rowsRemoved, receiver, read),
            QObject::connect(source, &QAbstractItemModel::rowsMoved, receiver, read)};
}

} // namespace yorvane
