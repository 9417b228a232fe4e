/*
 * Derives the texts of a row from its item on each read, through the shared id and label helpers;
 * nothing is cached, so they follow the item.
 */
#include "features/roadmap/roadmap_entry.h"

#include "features/kit/view_ids.h"
#include "features/roadmap/roadmap_rules.h"

namespace yorvane {

QString RoadmapEntry::itemId() const { return viewIdText(item.id); }
QString RoadmapEntry::kindLabel() const { return roadmap::kindLabel(item.kind); }
QString RoadmapEntry::kindSymbol() const { return roadmap::kindSymbol(item.kind); }
QString RoadmapEntry::statusLabel() const { return roadmap::statusLabel(item.status); }
QString RoadmapEntry::statusTint() const { return roadmap::statusTint(item.status); }

} // namespace yorvane
