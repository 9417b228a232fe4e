/*
 * Keeps a roadmap item's progress in line with its status and turns stored roadmap rows into
 * ordered domain values. The update path changes just the record handed to it and writes nothing
 * to the store. The two readers both leave out soft-deleted rows, map the rest through
 * LocalRecordMapper and end in the same sort.
 */
#include "store/local/local_roadmap_rules.h"

#include "store/local/local_record_mapper.h"

#include <algorithm>

namespace yorvane {

qint64 LocalRoadmapRules::clampedProgress(qint64 percent)
{
    return std::clamp<qint64>(percent, 0, 100);
}

qint64 LocalRoadmapRules::defaultProgress(YRoadmapItemStatus status)
{
    switch (status) {
    case YRoadmapItemStatus::done: return 100;
    case YRoadmapItemStatus::inProgress: return 50;
    case YRoadmapItemStatus::planned:
    case YRoadmapItemStatus::blocked: break;
    }
    return 0;
}

void LocalRoadmapRules::apply(const UpdateRoadmapItemBody& body, LocalRoadmapItemRecord& record)
{
    if (body.kind)
        record.kindRaw = wireString(*body.kind);
    if (body.title)
        record.title = *body.title;
    // Three cases: an absent field leaves the column alone, a present one without a value clears
    // it, and a value replaces it. The two day fields below work alike.
    if (!body.description.isAbsent())
        record.itemDescription = body.description.hasValue() ? std::optional(body.description.get()) : std::nullopt;
    if (body.position)
        record.position = *body.position;
    if (!body.startOn.isAbsent())
        record.startOn = body.startOn.hasValue() ? std::optional(body.startOn.get()) : std::nullopt;
    if (!body.targetOn.isAbsent())
        record.targetOn = body.targetOn.hasValue() ? std::optional(body.targetOn.get()) : std::nullopt;
    if (body.status) {
        record.statusRaw = wireString(*body.status);
        // Skipped when the body has its own progress: done with 40 ends at 40. Moving an item at
        // 30 to in progress keeps 30, not the 50 of defaultProgress.
        if (!body.progressPercent) {
            if (*body.status == YRoadmapItemStatus::planned)
                record.progressPercent = 0;
            else if (*body.status == YRoadmapItemStatus::done)
                record.progressPercent = 100;
        }
    }
    if (body.progressPercent)
        record.progressPercent = clampedProgress(*body.progressPercent);
}

namespace {

void sortForList(QList<YRoadmapItem>& items)
{
    // Items equal in position and creation time keep the order in which they were fetched.
    std::stable_sort(items.begin(), items.end(), [](const YRoadmapItem& a, const YRoadmapItem& b) {
        if (a.position != b.position)
            return a.position < b.position;
        return a.createdAt < b.createdAt;
    });
}

} // namespace

QList<YRoadmapItem> LocalRoadmapRules::liveItems(const QUuid& projectId, LocalStoreContext& context)
{
    QList<YRoadmapItem> items;
    for (const LocalRoadmapItemRecord& record : context.fetchWhere(&LocalRoadmapItemRecord::projectId, projectId)) {
        if (!record.deletedAt)
            items.append(LocalRecordMapper::roadmapItemModel(record));
    }
    sortForList(items);
    return items;
}

QHash<QUuid, QList<YRoadmapItem>> LocalRoadmapRules::liveItemsByProject(LocalStoreContext& context)
{
    QHash<QUuid, QList<YRoadmapItem>> byProject;
    // The rowid order settles such ties. A project without live items gets no entry in the hash.
    for (const LocalRoadmapItemRecord& record :
         context.fetchMatching<LocalRoadmapItemRecord>(u"\"deletedAt\" IS NULL ORDER BY rowid", {}))
        byProject[record.projectId].append(LocalRecordMapper::roadmapItemModel(record));
    for (QList<YRoadmapItem>& items : byProject)
        sortForList(items);
    return byProject;
}

} // namespace yorvane
