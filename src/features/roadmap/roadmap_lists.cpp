/*
 * Computes the roadmap's order, positions and progress steps without any state of its own. The
 * patching functions take the list by value and return it, so a caller can move its list in and
 * assign the result back.
 */
#include "features/roadmap/roadmap_lists.h"

#include <algorithm>

namespace yorvane::roadmap {

void sortItems(QList<YRoadmapItem>& items)
{
    std::stable_sort(items.begin(), items.end(), [](const YRoadmapItem& a, const YRoadmapItem& b) {
        if (a.position != b.position)
            return a.position < b.position;
        return a.createdAt < b.createdAt;
    });
}

qint64 nextPosition(const QList<YRoadmapItem>& items)
{
    if (items.isEmpty())
        return 0;
    // Scans the whole list, so the result does not depend on the items being sorted.
    const auto highest = std::max_element(items.cbegin(), items.cend(), [](const YRoadmapItem& a, const YRoadmapItem& b) {
        return a.position < b.position;
    });
    return highest->position + 1;
}

qint64 steppedProgress(qint64 current, qint64 delta)
{
    // With a step of 10, 95 gives 100 rather than 105; with -10, 5 gives 0.
    return std::clamp<qint64>(current + delta, 0, 100);
}

QList<YRoadmapItem> withUpdated(QList<YRoadmapItem> items, const YRoadmapItem& updated)
{
    const auto it = std::find_if(items.begin(), items.end(), [&](const YRoadmapItem& item) { return item.id == updated.id; });
    if (it != items.end())
        *it = updated;
    sortItems(items);
    return items;
}

QList<YRoadmapItem> withCreated(QList<YRoadmapItem> items, const YRoadmapItem& created)
{
    items.append(created);
    sortItems(items);
    return items;
}

QList<YRoadmapItem> withoutItem(QList<YRoadmapItem> items, const QUuid& id)
{
    items.removeIf([&](const YRoadmapItem& item) { return item.id == id; });
    return items;
}

} // namespace yorvane::roadmap
