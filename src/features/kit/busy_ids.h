#pragma once

#include <QSet>
#include <QUuid>

#include <functional>

namespace yorvane {

// The ids of the rows an operation is running on: a second action on one of them is dropped rather than sent
// twice, and views mark the rows. `changed`, when given, hears of every mark that changed the set.
class BusyIds {
public:
    explicit BusyIds(std::function<void()> changed = {})
        : changed_(std::move(changed))
    {
    }

    // Marks the id busy or clears it; true when the set changed.
    bool mark(const QUuid& id, bool busy = true)
    {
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
    bool contains(const QUuid& id) const { return ids_.contains(id); }
    bool isEmpty() const { return ids_.isEmpty(); }
    const QSet<QUuid>& ids() const { return ids_; }

private:
    QSet<QUuid> ids_;
    std::function<void()> changed_;
};

} // namespace yorvane
