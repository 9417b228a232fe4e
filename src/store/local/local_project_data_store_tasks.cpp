#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/text_limits.h"
#include "model/local_recurrence_engine.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"
#include "store/local/local_store_helpers.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

// Tasks of a project's list or of the personal list, and the completion of single days of repeating tasks.
// Every task that leaves here has its next occurrence computed; every change of a task in a project moves the
// project's updatedAt. A repeating task is never "done" as a whole: its days are completed one by one.

namespace {

QString anchorDayOf(const LocalTaskRecord& record)
{
    return LocalStoreHelpers::anchorDayOf(record.anchorDay, record.dueAt, record.createdAt);
}

// The SQL condition on task rows that picks a list's tasks: a project's by its id (the scope text is not
// looked at), the personal list's by the exact scope text "personal" and no project.
QString listCondition(const TaskListContext& list)
{
    return list.isPersonal() ? u"\"scopeRaw\" = 'personal' AND \"projectId\" IS NULL"_s : u"\"projectId\" IS ?1"_s;
}

// Records matching a condition made by listCondition (which binds the project as ?1).
template <LocalRecord R> QList<R> fetchOfList(const TaskListContext& list, const QString& where, LocalStoreContext& ctx)
{
    if (list.isPersonal())
        return ctx.fetchMatching<R>(where, {});
    return ctx.fetchMatching<R>(where, {sqlValue(*list.projectId())});
}

// The list's tasks with their checklist items and completions, read with three queries whatever the number
// of tasks, so a list costs what its own rows cost and not what the account holds.
QList<YTask> tasksOf(const TaskListContext& list, LocalStoreContext& ctx)
{
    const QString condition = listCondition(list);
    const QString ofTheList = u"\"taskId\" IN (SELECT \"id\" FROM "_s + LocalRecordTable<LocalTaskRecord>::tableName()
        + u" WHERE "_s + condition + u")"_s;

    QHash<QUuid, QList<LocalChecklistItemRecord>> items;
    for (LocalChecklistItemRecord& item : fetchOfList<LocalChecklistItemRecord>(list, ofTheList, ctx))
        items[item.taskId].append(std::move(item));
    QHash<QUuid, QList<LocalTaskCompletionRecord>> completions;
    for (LocalTaskCompletionRecord& completion : fetchOfList<LocalTaskCompletionRecord>(list, ofTheList, ctx))
        completions[completion.taskId].append(std::move(completion));

    const QString today = personTodayKey();
    const QList<LocalTaskRecord> records = fetchOfList<LocalTaskRecord>(list, condition, ctx);
    QList<YTask> tasks;
    tasks.reserve(records.size());
    for (const LocalTaskRecord& record : records) {
        tasks.append(LocalStoreHelpers::normalized(
            LocalRecordMapper::taskModel(record, items.value(record.id), completions.value(record.id)),
            anchorDayOf(record), today));
    }
    // Position, then creation, then the id's upper-case text: a total order that no fetch order can change.
    std::sort(tasks.begin(), tasks.end(), [](const YTask& a, const YTask& b) {
        if (a.position != b.position)
            return a.position < b.position;
        if (a.createdAt != b.createdAt)
            return a.createdAt < b.createdAt;
        return ids::upper(a.id) < ids::upper(b.id);
    });
    return tasks;
}

void requireList(const TaskListContext& list, LocalStoreContext& ctx)
{
    if (list.isProject())
        LocalRecordLookup::required<LocalProjectRecord>(*list.projectId(), ctx);
}

// The category a task of the list may carry: one of the list's own, or a legacy one.
void requireListCategory(const QUuid& categoryId, const TaskListContext& list, const QString& refusal,
                         LocalStoreContext& ctx)
{
    const std::optional<LocalTaskCategoryRecord> category = ctx.fetchById<LocalTaskCategoryRecord>(categoryId);
    if (!category || !LocalRecordLookup::categoryBelongs(*category, list, true))
        throw LocalProjectStoreError::conflict(refusal);
}

// An instant the store can keep; a value that is no point in time would be stored as garbage.
QDateTime storableInstant(const QDateTime& instant)
{
    if (!instant.isValid())
        throw LocalProjectStoreError::conflict(u"The due date is not a valid date and time."_s);
    return instant.toUTC();
}

bool isRecurring(const LocalTaskRecord& record) { return record.recurrence && !record.recurrence->isEmpty(); }

YTask taskValue(const LocalTaskRecord& record, LocalStoreContext& ctx)
{
    return LocalStoreHelpers::normalized(LocalRecordMapper::taskModel(record, ctx), anchorDayOf(record));
}

// Finds the repeating task, checks that the day is one its rule generates (in canonical form only), runs the
// change and moves the project. Every check comes before the change.
template <class Change>
YTask mutateRecurringTask(const QUuid& taskId, const QString& occurrenceDate, LocalStoreContext& ctx, Change change)
{
    LocalTaskRecord record = LocalRecordLookup::required<LocalTaskRecord>(taskId, ctx);
    if (!isRecurring(record))
        throw LocalProjectStoreError::unsupported(u"Task is not recurring."_s);
    const LocalRecurrenceRule rule = LocalRecurrenceEngine::parse(*record.recurrence);
    const QString anchorDay = anchorDayOf(record);
    const QStringList days = LocalRecurrenceEngine::occurrences(rule, anchorDay, occurrenceDate, occurrenceDate, 1);
    if (!days.contains(occurrenceDate))
        throw LocalProjectStoreError::unsupported(u"Occurrence date is not generated by this recurrence rule."_s);

    change(LocalTaskCompletionRecord::occurrenceKeyFor(record.id, occurrenceDate));
    record.updatedAt = Clock::current().now();
    ctx.updateField(record, &LocalTaskRecord::updatedAt);
    if (record.projectId)
        LocalRecordLookup::touchProject(*record.projectId, ctx);
    return taskValue(record, ctx);
}

} // namespace

QList<YTask> LocalProjectDataStore::listTasks(const TaskListContext& in)
{
    return read([&](LocalStoreContext& ctx) {
        requireList(in, ctx);
        return tasksOf(in, ctx);
    });
}

QHash<QUuid, YTaskProgress> LocalProjectDataStore::taskProgress(const QList<QUuid>& projectIds, const QString& day)
{
    if (projectIds.isEmpty())
        return {};
    // The projects travel as one JSON array of ids, so that any number of them is one cached statement.
    QJsonArray wanted;
    for (const QUuid& id : projectIds)
        wanted.append(ids::lower(id));
    const QString projects = LocalRecordTable<LocalProjectRecord>::tableName();
    const QString tasks = LocalRecordTable<LocalTaskRecord>::tableName();
    const QString completions = LocalRecordTable<LocalTaskCompletionRecord>::tableName();
    // The rule of YTaskProgress::of: a repeating task by its completion of the day, any other by its status.
    const QString sql = u"SELECT p.\"id\", COUNT(t.\"id\"), COALESCE(SUM(CASE"_s
        u" WHEN t.\"recurrence\" IS NOT NULL AND t.\"recurrence\" <> '' THEN EXISTS (SELECT 1 FROM "_s + completions
        + u" c WHERE c.\"taskId\" = t.\"id\" AND c.\"occurrenceDate\" = ?1)"_s
          u" ELSE t.\"statusRaw\" = 'done' END), 0) FROM "_s + projects + u" p LEFT JOIN "_s + tasks
        + u" t ON t.\"projectId\" = p.\"id\" WHERE p.\"id\" IN (SELECT value FROM json_each(?2))"_s
          u" GROUP BY p.\"id\""_s;
    const QString wantedText = QString::fromUtf8(QJsonDocument(wanted).toJson(QJsonDocument::Compact));
    return read([&](LocalStoreContext& ctx) {
        SqliteStatement& statement = ctx.database().cached(sql);
        statement.bind(1, day);
        statement.bind(2, wantedText);
        QHash<QUuid, YTaskProgress> progress;
        while (statement.step()) {
            if (const std::optional<QUuid> id = ids::parse(statement.text(0)))
                progress.insert(*id, YTaskProgress{int(statement.int64(2)), int(statement.int64(1))});
        }
        return progress;
    });
}

YTask LocalProjectDataStore::createTask(const CreateTaskBody& body)
{
    TextTooLongError::check(body.title, u"title"_s, TextKind::name);
    if (body.description)
        TextTooLongError::check(*body.description, u"description"_s, TextKind::body);
    return perform([&](LocalStoreContext& ctx) {
        requireList(body.context, ctx);
        if (ctx.fetchById<LocalTaskRecord>(body.id))
            throw LocalProjectStoreError::conflict(u"Task already exists."_s);
        if (body.categoryId)
            requireListCategory(*body.categoryId, body.context, u"Choose a category from this project."_s, ctx);
        if (body.recurrence)
            LocalRecurrenceEngine::parse(*body.recurrence); // only a check: its error is the refusal

        const QDateTime now = Clock::current().now();
        LocalTaskRecord record;
        record.id = body.id;
        record.scopeRaw = body.context.isPersonal() ? u"personal"_s : u"project"_s;
        record.projectId = body.context.projectId();
        record.categoryId = body.categoryId;
        record.title = body.title;
        // The local store keeps no assignee.
        record.taskDescription = body.description;
        record.statusRaw = wireString(YTaskStatus::todo);
        record.position = body.position;
        record.dueAt = body.dueAt ? std::optional(storableInstant(*body.dueAt)) : std::nullopt;
        record.recurrence = body.recurrence;
        record.createdAt = now;
        record.updatedAt = now;
        record.anchorDay = LocalStoreHelpers::anchorDayFor(record.recurrence, record.dueAt, record.createdAt);
        ctx.insert(record);
        if (record.projectId)
            LocalRecordLookup::touchProject(*record.projectId, ctx);
        return taskValue(record, ctx);
    });
}

YTask LocalProjectDataStore::updateTask(const QUuid& id, const UpdateTaskBody& body)
{
    return perform([&](LocalStoreContext& ctx) { return updateTaskIn(id, body, ctx); });
}

ProjectDataStore::TaskUpdates LocalProjectDataStore::updateTasks(const QList<std::pair<QUuid, UpdateTaskBody>>& updates)
{
    try {
        return perform([&](LocalStoreContext& ctx) {
            TaskUpdates out;
            for (const auto& [id, body] : updates)
                out.returned.append(updateTaskIn(id, body, ctx));
            return out;
        });
    } catch (...) {
        // Rolled back whole: one by one, the updates before the failing one go in and it fails again.
        return TaskStore::updateTasks(updates);
    }
}

YTask LocalProjectDataStore::updateTaskIn(const QUuid& id, const UpdateTaskBody& body, LocalStoreContext& ctx)
{
    // Only a text the call sets is checked: one already kept past the limit stays as it is.
    if (body.title)
        TextTooLongError::check(*body.title, u"title"_s, TextKind::name);
    if (body.description.hasValue())
        TextTooLongError::check(body.description.get(), u"description"_s, TextKind::body);
    LocalTaskRecord record = LocalRecordLookup::required<LocalTaskRecord>(id, ctx);
    if (!body.categoryId.isAbsent()) {
        if (body.categoryId.hasValue()) {
            const TaskListContext ownList = record.projectId ? TaskListContext::project(*record.projectId)
                                                             : TaskListContext::personal();
            requireListCategory(body.categoryId.get(), ownList, u"Choose a category from this task list."_s, ctx);
            record.categoryId = body.categoryId.get();
        } else {
            record.categoryId.reset();
        }
    }
    if (body.title)
        record.title = *body.title;
    if (!body.description.isAbsent())
        record.taskDescription = body.description.hasValue() ? std::optional(body.description.get()) : std::nullopt;
    if (body.status) {
        // The rule the task has before this call decides, whatever the same body does to it.
        if (*body.status == YTaskStatus::done && isRecurring(record))
            throw LocalProjectStoreError::unsupported(u"Recurring tasks use occurrence completion."_s);
        record.statusRaw = wireString(*body.status);
    }
    if (body.position)
        record.position = *body.position;
    if (!body.dueAt.isAbsent()) {
        record.dueAt = body.dueAt.hasValue() ? std::optional(storableInstant(body.dueAt.get())) : std::nullopt;
        // The moment the day stands for, sent back as it was shown, leaves the task due on its day; any other
        // time is a time of its own.
        if (record.dueDay && record.dueAt != LocalStoreHelpers::dueMomentOf(*record.dueDay))
            record.dueDay.reset();
    }
    if (body.recurrence.hasValue()) {
        LocalRecurrenceEngine::parse(body.recurrence.get());
        record.recurrence = body.recurrence.get();
        // A task that starts repeating is open again: its days are completed one by one from now on.
        if (record.statusRaw == wireString(YTaskStatus::done))
            record.statusRaw = wireString(YTaskStatus::todo);
    } else if (body.recurrence.isNull()) {
        record.recurrence.reset();
    }
    // A new due time or rule sets the series' first day anew, in the person's zone now; anything else keeps it.
    if (!body.dueAt.isAbsent() || !body.recurrence.isAbsent() || !isRecurring(record))
        record.anchorDay = LocalStoreHelpers::anchorDayFor(record.recurrence, record.dueAt, record.createdAt);
    record.updatedAt = Clock::current().now();
    ctx.update(record);
    if (record.projectId)
        LocalRecordLookup::touchProject(*record.projectId, ctx);
    return taskValue(record, ctx);
}

void LocalProjectDataStore::deleteTask(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        const LocalTaskRecord record = LocalRecordLookup::required<LocalTaskRecord>(id, ctx);
        ctx.removeWhere(&LocalChecklistItemRecord::taskId, id);
        ctx.removeWhere(&LocalTaskCompletionRecord::taskId, id);
        ctx.removeWhere(&LocalNoteRecord::taskId, std::optional<QUuid>(id));
        ctx.remove(record);
        if (record.projectId)
            LocalRecordLookup::touchProject(*record.projectId, ctx);
    });
}

YTask LocalProjectDataStore::completeOccurrence(const QUuid& taskId, const QString& occurrenceDate)
{
    return perform([&](LocalStoreContext& ctx) {
        return mutateRecurringTask(taskId, occurrenceDate, ctx, [&](const QString& key) {
            // Completing a completed day changes nothing and is no error.
            if (!ctx.fetchFirst(&LocalTaskCompletionRecord::occurrenceKey, key))
                ctx.insert(LocalTaskCompletionRecord{key, QUuid::createUuid(), taskId, occurrenceDate});
        });
    });
}

YTask LocalProjectDataStore::uncompleteOccurrence(const QUuid& taskId, const QString& occurrenceDate)
{
    return perform([&](LocalStoreContext& ctx) {
        return mutateRecurringTask(taskId, occurrenceDate, ctx, [&](const QString& key) {
            ctx.removeWhere(&LocalTaskCompletionRecord::occurrenceKey, key);
        });
    });
}

} // namespace yorvane
