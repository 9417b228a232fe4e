#include "store/local/local_project_data_store.h"

#include "core/text_limits.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"

using namespace Qt::StringLiterals;

namespace yorvane {

// Checklist items of a task. Titles and positions are kept as given (no other item is renumbered); every
// change moves the updatedAt of the item's task and of its project, when the task is in one.

YChecklistItem LocalProjectDataStore::createChecklistItem(const CreateChecklistItemBody& body)
{
    TextTooLongError::check(body.title, u"title"_s, TextKind::name);
    return perform([&](LocalStoreContext& ctx) {
        LocalRecordLookup::required<LocalTaskRecord>(body.taskId, ctx);
        if (ctx.fetchById<LocalChecklistItemRecord>(body.id))
            throw LocalProjectStoreError::conflict(u"Checklist item already exists."_s);
        // A new item always starts open.
        const LocalChecklistItemRecord record{body.id, body.taskId, body.title, false, body.position};
        ctx.insert(record);
        LocalRecordLookup::touchProjectForTask(body.taskId, ctx);
        return LocalRecordMapper::checklistItemModel(record);
    });
}

YChecklistItem LocalProjectDataStore::updateChecklistItem(const QUuid& id, const UpdateChecklistItemBody& body)
{
    if (body.title)
        TextTooLongError::check(*body.title, u"title"_s, TextKind::name);
    return perform([&](LocalStoreContext& ctx) {
        LocalChecklistItemRecord record = LocalRecordLookup::required<LocalChecklistItemRecord>(id, ctx);
        if (body.title)
            record.title = *body.title;
        if (body.done)
            record.done = *body.done;
        if (body.position)
            record.position = *body.position;
        ctx.update(record);
        LocalRecordLookup::touchProjectForTask(record.taskId, ctx);
        return LocalRecordMapper::checklistItemModel(record);
    });
}

void LocalProjectDataStore::deleteChecklistItem(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        const LocalChecklistItemRecord record = LocalRecordLookup::required<LocalChecklistItemRecord>(id, ctx);
        ctx.remove(record);
        LocalRecordLookup::touchProjectForTask(record.taskId, ctx);
    });
}

} // namespace yorvane
