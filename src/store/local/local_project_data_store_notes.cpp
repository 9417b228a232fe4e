/*
 * Serves the note calls of the local store: listing, creating, changing and deleting notes, and
 * building a project's notes board. The public methods first refuse arguments that local notes
 * cannot hold, then pass a lambda to read() or perform(), and the helpers in the unnamed namespace
 * work on the context it receives. Both ways to create a note end in createLocalNote and both ways
 * to change one end in changeBody, so plain and project notes follow the same rules. An owner or
 * note id is looked up before anything is written.
 */
#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "core/ids.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

// Notes of a task, of a project and of personal space. A local note is plain text with its place and two
// timestamps: titles, pinning, note categories and positions live only in the cloud and are refused before
// anything is read. A task note is stored against its task only and reaches a project's board through it.
// Creating, changing or deleting a note inside a project moves the project's updatedAt.

namespace {

// The refusals are returned, not thrown, so that each caller's throw stays visible where it leaves
// the method.
LocalProjectStoreError notesMetadataRefusal()
{
    return LocalProjectStoreError::unsupported(u"Local notes do not support title or pinned state in this build."_s);
}

// Carries a Refusal value beside the text, unlike notesMetadataRefusal, so this case can be told
// apart without reading the message.
LocalProjectStoreError boardMetadataRefusal()
{
    return LocalProjectStoreError::unsupported(
        LocalProjectStoreError::Refusal::noteBoardMetadata,
        u"Project Notes v2 metadata is cloud-backed. Move this local project to Cloud first."_s);
}

LocalProjectStoreError noteCategoryRefusal()
{
    return LocalProjectStoreError::unsupported(
        LocalProjectStoreError::Refusal::noteCategories,
        u"Project note categories are cloud-backed. Move this local project to Cloud first."_s);
}

// The list's owner must exist: the task of a task list, the project of a project list.
void requireNoteList(const NoteListContext& list, LocalStoreContext& ctx)
{
    // A personal list has neither id, so nothing is looked up for it.
    if (const std::optional<QUuid> task = list.taskId())
        LocalRecordLookup::required<LocalTaskRecord>(*task, ctx);
    else if (const std::optional<QUuid> project = list.projectId())
        LocalRecordLookup::required<LocalProjectRecord>(*project, ctx);
}

// Must run inside perform(), since it inserts and may touch a project. The owner is checked before
// the id, so a missing owner is what gets reported when both checks would fail.
YNote createLocalNote(const QUuid& id, const NoteListContext& context, const QString& body, LocalStoreContext& ctx)
{
    requireNoteList(context, ctx);
    // A note id names one note for good: creating it again never replaces what is stored.
    if (ctx.fetchById<LocalNoteRecord>(id))
        throw LocalProjectStoreError::conflict(u"Note already exists."_s);
    // The clock is read once, so a new note has createdAt equal to updatedAt.
    const QDateTime now = Clock::current().now();
    LocalNoteRecord record;
    record.id = id;
    // Sets the scope text together with at most one owner id. isNoteOfList and loadProjectNotes
    // depend on the two agreeing: a task note gets no projectId here, even when its task belongs
    // to a project.
    switch (context.kind()) {
    case NoteListContext::Kind::task:
        record.scopeRaw = u"task"_s;
        record.taskId = context.taskId();
        break;
    case NoteListContext::Kind::project:
        record.scopeRaw = u"project"_s;
        record.projectId = context.projectId();
        break;
    case NoteListContext::Kind::personal:
        record.scopeRaw = u"personal"_s;
        break;
    }
    record.body = body;
    record.createdAt = now;
    record.updatedAt = now;
    ctx.insert(record);
    // A new note moves its project, or its task's project; unlike a later change, it leaves the task as it is.
    if (record.projectId) {
        LocalRecordLookup::touchProject(*record.projectId, ctx);
    } else if (record.taskId) {
        // A task outside any project leaves nothing to touch.
        if (const std::optional<LocalTaskRecord> task = ctx.fetchById<LocalTaskRecord>(*record.taskId);
            task && task->projectId)
            LocalRecordLookup::touchProject(*task->projectId, ctx);
    }
    return LocalRecordMapper::noteModel(record);
}

// An absent body means no change: the stored note comes back with its timestamps as they were. An
// empty string is a real body and replaces the text.
YNote changeBody(const QUuid& id, const std::optional<QString>& body, LocalStoreContext& ctx)
{
    LocalNoteRecord record = LocalRecordLookup::required<LocalNoteRecord>(id, ctx);
    if (!body)
        return LocalRecordMapper::noteModel(record);
    record.body = *body;
    record.updatedAt = Clock::current().now();
    ctx.update(record);
    LocalRecordLookup::touchProjectForNote(record, ctx);
    return LocalRecordMapper::noteModel(record);
}

// The project case compares the note's own projectId, so notes written on a project's tasks, which
// createLocalNote stores without one, are not in the project's plain list; loadProjectNotes is
// what gathers both.
bool isNoteOfList(const LocalNoteRecord& note, const NoteListContext& list)
{
    switch (list.kind()) {
    case NoteListContext::Kind::task: return note.taskId == list.taskId();
    case NoteListContext::Kind::project: return note.projectId == list.projectId();
    case NoteListContext::Kind::personal:
        return note.scopeRaw == u"personal"_s && !note.taskId && !note.projectId;
    }
    return false;
}

} // namespace

QList<YNote> LocalProjectDataStore::listNotes(const NoteListContext& in)
{
    return read([&](LocalStoreContext& ctx) {
        requireNoteList(in, ctx);
        QList<YNote> notes;
        for (const LocalNoteRecord& record : ctx.fetchAll<LocalNoteRecord>()) {
            if (isNoteOfList(record, in))
                notes.append(LocalRecordMapper::noteModel(record));
        }
        // Oldest first; notes with the same createdAt keep the order in which they were fetched.
        std::stable_sort(notes.begin(), notes.end(),
                         [](const YNote& a, const YNote& b) { return a.createdAt < b.createdAt; });
        return notes;
    });
}

YNote LocalProjectDataStore::createNote(const QUuid& id, const NoteListContext& context, const QString& body,
                                        const std::optional<QString>& title, const std::optional<bool>& pinned)
{
    // Presence is tested, not value: pinned given as false is refused just like true.
    if (title || pinned)
        throw notesMetadataRefusal();
    return perform([&](LocalStoreContext& ctx) { return createLocalNote(id, context, body, ctx); });
}

YNote LocalProjectDataStore::updateNote(const QUuid& id, const Patch<QString>& title,
                                        const std::optional<QString>& body, const std::optional<bool>& pinned)
{
    if (!title.isAbsent() || pinned)
        throw notesMetadataRefusal();
    return perform([&](LocalStoreContext& ctx) { return changeBody(id, body, ctx); });
}

void LocalProjectDataStore::deleteNote(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        const LocalNoteRecord record = LocalRecordLookup::required<LocalNoteRecord>(id, ctx);
        // The project is reached through the record, so the record is read in full before it is
        // removed.
        LocalRecordLookup::touchProjectForNote(record, ctx);
        ctx.remove(record);
    });
}

YProjectNotesAggregate LocalProjectDataStore::loadProjectNotes(const QUuid& projectId,
                                                               YProjectNotesSourceFilter source,
                                                               const std::optional<QUuid>& categoryId,
                                                               const std::optional<QString>& query)
{
    return read([&](LocalStoreContext& ctx) {
        // Checked ahead of the category shortcut below, so a category filter does not hide an
        // unknown project.
        LocalRecordLookup::required<LocalProjectRecord>(projectId, ctx);
        YProjectNotesAggregate aggregate;
        // Local notes have no categories, so no note is in any of them.
        if (categoryId)
            return aggregate;

        // The project's tasks by id, for matching each task note without another query. The hash
        // is not changed after this loop, so the pointers taken into it below stay valid.
        QHash<QUuid, LocalTaskRecord> tasks;
        for (LocalTaskRecord& task : ctx.fetchWhere(&LocalTaskRecord::projectId, projectId))
            tasks.insert(task.id, std::move(task));
        // A query of spaces alone trims to nothing and then filters nothing.
        const QString needle = query ? query->trimmed().toLower() : QString();

        for (const LocalNoteRecord& record : ctx.fetchAll<LocalNoteRecord>()) {
            const YNoteScope scope = LocalRecordMapper::decode<YNoteScope>(record.scopeRaw);
            const LocalTaskRecord* task = nullptr;
            if (record.taskId) {
                const auto found = tasks.constFind(*record.taskId);
                task = found == tasks.cend() ? nullptr : &*found;
            }
            // A task note belongs through its task, whatever its own projectId says; a project
            // note belongs through its projectId; a personal note never does.
            const bool member = scope == YNoteScope::task ? task != nullptr
                : scope == YNoteScope::project           ? record.projectId == projectId
                                                         : false;
            if (!member)
                continue;
            if ((source == YProjectNotesSourceFilter::project && scope != YNoteScope::project)
                || (source == YProjectNotesSourceFilter::task && scope != YNoteScope::task))
                continue;
            if (!needle.isEmpty()) {
                // Body and task title are searched as one text: body "Call bank" on task "Tax
                // return" gives "call bank tax return", which the query "bank tax" finds.
                const QString haystack = (record.body + u' ' + (task ? task->title : QString())).toLower();
                if (!haystack.contains(needle))
                    continue;
            }

            YNote note = LocalRecordMapper::noteModel(record);
            // Fills in the project for task notes too, as their records need not hold it.
            note.projectId = projectId;
            note.source = scope == YNoteScope::task ? YNoteSource::task : YNoteSource::project;
            if (task) {
                YNoteTaskSummary summary;
                summary.id = task->id;
                summary.title = task->title;
                summary.status = task->statusRaw;
                note.task = summary;
            }
            aggregate.notes.append(note);
        }
        // Pinned first, then the latest change: a note updated at 10:05 comes before one of 10:00.
        // The id settles equal times, so the order does not depend on how rows were fetched.
        std::stable_sort(aggregate.notes.begin(), aggregate.notes.end(), [](const YNote& a, const YNote& b) {
            if (a.pinned != b.pinned)
                return a.pinned;
            if (a.updatedAt != b.updatedAt)
                return a.updatedAt > b.updatedAt;
            return ids::upper(a.id) < ids::upper(b.id);
        });
        return aggregate;
    });
}

YNoteCategory LocalProjectDataStore::createNoteCategory(const QUuid& /*id*/, const QUuid& /*projectId*/,
                                                        const QString& /*name*/,
                                                        const std::optional<qint64>& /*position*/)
{
    // Thrown outside read() and perform(), so the refusal does not depend on whether the project
    // or category exists.
    throw noteCategoryRefusal();
}

YNoteCategory LocalProjectDataStore::updateNoteCategory(const QUuid& /*projectId*/, const QUuid& /*categoryId*/,
                                                        const std::optional<QString>& /*name*/,
                                                        const std::optional<qint64>& /*position*/)
{
    throw noteCategoryRefusal();
}

YNoteCategory LocalProjectDataStore::archiveNoteCategory(const QUuid& /*projectId*/, const QUuid& /*categoryId*/)
{
    throw noteCategoryRefusal();
}

YNote LocalProjectDataStore::createProjectNote(const QUuid& id, const QUuid& projectId,
                                               const std::optional<QString>& title, const QString& body,
                                               const std::optional<QUuid>& categoryId, bool pinned,
                                               const std::optional<qint64>& position)
{
    // Here pinned is a plain bool, so false means unpinned and passes, while any given title,
    // category or position is refused, even position 0.
    if (title || categoryId || pinned || position)
        throw boardMetadataRefusal();
    return perform([&](LocalStoreContext& ctx) {
        // The project context makes the shared helper require this project and touch it after the
        // insert.
        return createLocalNote(id, NoteListContext::project(projectId), body, ctx);
    });
}

YNote LocalProjectDataStore::updateProjectNote(const QUuid& id, const Patch<QString>& title,
                                               const std::optional<QString>& body, const Patch<QUuid>& categoryId,
                                               const std::optional<bool>& pinned, const Patch<qint64>& position)
{
    if (!title.isAbsent() || !categoryId.isAbsent() || !position.isAbsent() || pinned)
        throw boardMetadataRefusal();
    // The note is found by id alone, whatever its scope.
    return perform([&](LocalStoreContext& ctx) { return changeBody(id, body, ctx); });
}

} // namespace yorvane
