#pragma once

// The roadmap's rules shared by its operations and the overview: progress defaults and clamping, the
// application of a partial update, and the live items of one project in list order.

#include "model/roadmap/y_roadmap_item.h"
#include "store/local/local_records.h"
#include "store/local/local_store_context.h"
#include "store/wire/roadmap_wire.h"

#include <QHash>
#include <QList>
#include <QUuid>

namespace yorvane {

class LocalRoadmapRules {
public:
    // Within 0...100.
    static qint64 clampedProgress(qint64 percent);
    // The progress of a new item created without one: done 100, in progress 50, otherwise 0.
    static qint64 defaultProgress(YRoadmapItemStatus status);

    // Applies every field the body carries. A new status without a progress of the body moves the progress
    // (planned 0, done 100; in progress and blocked keep it); a progress of the body always wins, clamped.
    // updatedAt is the caller's.
    static void apply(const UpdateRoadmapItemBody& body, LocalRoadmapItemRecord& record);

    // The project's items that are not deleted, by position, then creation (stable).
    static QList<YRoadmapItem> liveItems(const QUuid& projectId, LocalStoreContext& context);
    // The same for every project at once, by project id.
    static QHash<QUuid, QList<YRoadmapItem>> liveItemsByProject(LocalStoreContext& context);
};

} // namespace yorvane
