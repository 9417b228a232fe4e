/*
 * Lists, creates, copies, edits and deletes the roadmap items of a project. Creating fills gaps
 * with defaults and stamps the current time, while copying carries over an existing item's values
 * and times. Deletion only sets deletedAt, and later edits or deletions look items up through
 * requiredLive, which treats such an item as missing. Progress rules and the choice of live items
 * are left to LocalRoadmapRules.
 */
#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"
#include "store/local/local_roadmap_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

// None of the roadmap operations moves the project's updatedAt: the roadmap is planning around the project,
// not a change of its content.

QList<YRoadmapItem> LocalProjectDataStore::listRoadmapItems(const QUuid& projectId)
{
    return read([&](LocalStoreContext& ctx) {
        // Makes an unknown project an error, which an empty list would otherwise hide.
        LocalRecordLookup::required<LocalProjectRecord>(projectId, ctx);
        return LocalRoadmapRules::liveItems(projectId, ctx);
    });
}

YRoadmapItem LocalProjectDataStore::createRoadmapItem(const CreateRoadmapItemBody& body)
{
    return perform([&](LocalStoreContext& ctx) {
        LocalRecordLookup::required<LocalProjectRecord>(body.projectId, ctx);
        // fetchById also finds soft-deleted rows, so the id of a deleted item cannot be used again
        // while its row remains.
        if (ctx.fetchById<LocalRoadmapItemRecord>(body.id))
            throw LocalProjectStoreError::conflict(u"Roadmap item already exists."_s);
        const QDateTime now = Clock::current().now();
        // Settled before the record is filled, because the default progress below depends on it as
        // well.
        const YRoadmapItemStatus effectiveStatus = body.status.value_or(YRoadmapItemStatus::planned);
        LocalRoadmapItemRecord record;
        record.id = body.id;
        record.projectId = body.projectId;
        record.kindRaw = wireString(body.kind);
        record.title = body.title;
        record.itemDescription = body.description;
        record.statusRaw = wireString(effectiveStatus);
        record.position = body.position.value_or(0);
        record.startOn = body.startOn;
        record.targetOn = body.targetOn;
        // The test is for presence, not value: a given 0 is kept as the caller's choice. With
        // neither status nor progress in the body, the item becomes planned and gets the default
        // progress for planned.
        record.progressPercent = body.progressPercent ? LocalRoadmapRules::clampedProgress(*body.progressPercent)
                                                      : LocalRoadmapRules::defaultProgress(effectiveStatus);
        record.createdAt = now;
        record.updatedAt = now;
        ctx.insert(record);
        return LocalRecordMapper::roadmapItemModel(record);
    });
}

// Keeps the item's id, position and both times, and only places it under the given project.
// Progress is clamped here too, since the item need not have come through createRoadmapItem.
YRoadmapItem LocalProjectDataStore::copyRoadmapItem(const YRoadmapItem& item, const QUuid& projectId)
{
    return perform([&](LocalStoreContext& ctx) {
        LocalRecordLookup::required<LocalProjectRecord>(projectId, ctx);
        if (ctx.fetchById<LocalRoadmapItemRecord>(item.id))
            throw LocalProjectStoreError::conflict(u"Roadmap item already exists."_s);
        // Values are matched to fields by position, so this list must follow the record's
        // declaration order; swapping the two times would still compile. The closing nullopt
        // leaves the copy live.
        const LocalRoadmapItemRecord record{item.id,
                                            projectId,
                                            wireString(item.kind),
                                            item.title,
                                            item.description,
                                            wireString(item.status),
                                            item.position,
                                            item.startOn,
                                            item.targetOn,
                                            LocalRoadmapRules::clampedProgress(item.progressPercent),
                                            item.createdAt,
                                            item.updatedAt,
                                            std::nullopt};
        ctx.insert(record);
        return LocalRecordMapper::roadmapItemModel(record);
    });
}

YRoadmapItem LocalProjectDataStore::updateRoadmapItem(const QUuid& id, const UpdateRoadmapItemBody& body)
{
    return perform([&](LocalStoreContext& ctx) {
        // A deleted item is refused here, so an edit cannot bring it back or change it.
        LocalRoadmapItemRecord record = LocalRecordLookup::requiredLive<LocalRoadmapItemRecord>(id, ctx);
        LocalRoadmapRules::apply(body, record);
        record.updatedAt = Clock::current().now();
        ctx.update(record);
        return LocalRecordMapper::roadmapItemModel(record);
    });
}

void LocalProjectDataStore::deleteRoadmapItem(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        LocalRoadmapItemRecord record = LocalRecordLookup::requiredLive<LocalRoadmapItemRecord>(id, ctx);
        const QDateTime now = Clock::current().now();
        // The row stays, and removing the whole project is what erases it. A second deletion of
        // the same item fails in the lookup above and leaves the first deletion time as it was.
        record.deletedAt = now;
        record.updatedAt = now;
        ctx.update(record);
    });
}

} // namespace yorvane
