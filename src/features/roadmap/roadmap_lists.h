#pragma once

#include "model/roadmap/y_roadmap_item.h"

#include <QList>
#include <QUuid>

namespace yorvane::roadmap {

// Position ascending, then creation time ascending; items equal in both keep their order.
void sortItems(QList<YRoadmapItem>& items);

// One more than the highest position present (negative positions count as any other); 0 for no items.
qint64 nextPosition(const QList<YRoadmapItem>& items);

// The progress a step asks for: the stored value plus the step, held within 0 to 100.
qint64 steppedProgress(qint64 current, qint64 delta);

// The list after the store answered an update: the item of the answer's id replaced (only the first one of
// that id; an item deleted meanwhile is not added back), then sorted.
QList<YRoadmapItem> withUpdated(QList<YRoadmapItem> items, const YRoadmapItem& updated);

// The list after a created item arrived: appended, then sorted.
QList<YRoadmapItem> withCreated(QList<YRoadmapItem> items, const YRoadmapItem& created);

// Every item of the id removed; the others keep their order.
QList<YRoadmapItem> withoutItem(QList<YRoadmapItem> items, const QUuid& id);

} // namespace yorvane::roadmap
