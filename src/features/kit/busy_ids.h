#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>

namespace yorvane {

// The ids of the rows an operation is running on: a second action on one of them is dropped rather than sent
// twice, and views mark the rows. `changed`, when given, hears of every mark that changed the set.
//
// A counted set is for rows that take a second action while the first runs (a status menu that takes a second
// choice): each mark is cleared by its own end, and the row stays busy until the last one has ended.
template <class Id> class BasicBusyIds {
public:
    enum class Marks { single, counted };

    explicit BasicBusyIds(std::function<void()> changed = {})
        : changed_(std::move(changed))
    {
    }
    explicit BasicBusyIds(Marks marks, std::function<void()> changed = {})
        : changed_(std::move(changed))
        , counted_(marks == Marks::counted)
    {
    }

    // Marks the id busy or clears it; true when the set changed.
    bool mark(const Id& id, bool busy = true)
    {
        if (counted_ && !count(id, busy))
            return false;
        if (ids_.contains(id) == busy)
            return false;
        if (busy)
            ids_.insert(id);
        else
            ids_.remove(id);
        if (changed_)
            changed_();
        return true;
    }
    bool contains(const Id& id) const { return ids_.contains(id); }
    bool isEmpty() const { return ids_.isEmpty(); }
    const QSet<Id>& ids() const { return ids_; }

private:
    // Counts a mark of a counted set; true when it is the first mark of the id or the end of its last.
    bool count(const Id& id, bool busy)
    {
        if (busy)
            return ++marks_[id] == 1;
        const auto it = marks_.find(id);
        if (it == marks_.end())
            return false;
        if (--*it > 0)
            return false;
        marks_.erase(it);
        return true;
    }

    QSet<Id> ids_;
    QHash<Id, int> marks_;
    std::function<void()> changed_;
    bool counted_ = false;
};

using BusyIds = BasicBusyIds<QUuid>;
// For rows whose ids are texts (the items of an overview).
using BusyKeys = BasicBusyIds<QString>;

} // namespace yorvane
