/*
 * Reads and changes whole projects in the local SQLite store: the list, creation, edits, the icon,
 * removal and the demo team. Store work runs in a lambda handed to read or perform, which supplies
 * the context the records are fetched and written through. Removal has one core, removeProject,
 * reached by two routes: deleteProject takes the folder rows along, while
 * removeProjectKeepingFolders leaves them and clears the project's move mark. Marks of unfinished
 * moves also shape the list, which skips partial copies.
 */
#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "core/text_limits.h"
#include "store/local/local_default_categories.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_demo_team.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"
#include "store/local/local_store_helpers.h"
#include "store/local/local_unfinished_moves.h"


#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Everything of a project goes in one statement per table, each finding its rows through an index: a project
// of thousands of tasks must not hold the write lock (which another copy of Yorvane waits for) for long.
// Soft-deleted records go too. ?1 is the project's id.
const QString kProjectRemoval[] = {
    u"DELETE FROM \"LocalChecklistItemRecord\" WHERE \"taskId\" IN "
    u"(SELECT \"id\" FROM \"LocalTaskRecord\" WHERE \"projectId\" = ?1)"_s,
    u"DELETE FROM \"LocalTaskCompletionRecord\" WHERE \"taskId\" IN "
    u"(SELECT \"id\" FROM \"LocalTaskRecord\" WHERE \"projectId\" = ?1)"_s,
    u"DELETE FROM \"LocalNoteRecord\" WHERE \"projectId\" = ?1 OR \"taskId\" IN "
    u"(SELECT \"id\" FROM \"LocalTaskRecord\" WHERE \"projectId\" = ?1)"_s,
    u"DELETE FROM \"LocalTaskRecord\" WHERE \"projectId\" = ?1"_s,
    u"DELETE FROM \"LocalTaskCategoryRecord\" WHERE \"projectId\" = ?1"_s,
    u"DELETE FROM \"LocalFinanceRecordRecord\" WHERE \"projectId\" = ?1"_s,
    u"DELETE FROM \"LocalSubscriptionPriceRecord\" WHERE \"subscriptionId\" IN "
    u"(SELECT \"id\" FROM \"LocalSubscriptionRecord\" WHERE \"projectId\" = ?1)"_s,
    u"DELETE FROM \"LocalSubscriptionPaymentOccurrenceRecord\" WHERE \"subscriptionId\" IN "
    u"(SELECT \"id\" FROM \"LocalSubscriptionRecord\" WHERE \"projectId\" = ?1)"_s,
    u"DELETE FROM \"LocalSubscriptionRecord\" WHERE \"projectId\" = ?1"_s,
    // A company goes with its last link to any project.
    u"DELETE FROM \"LocalCompanyRecord\" WHERE \"id\" IN "
    u"(SELECT \"companyId\" FROM \"LocalProjectCompanyRecord\" WHERE \"projectId\" = ?1) AND NOT EXISTS "
    u"(SELECT 1 FROM \"LocalProjectCompanyRecord\" AS \"link\" WHERE \"link\".\"companyId\" = "
    u"\"LocalCompanyRecord\".\"id\" AND \"link\".\"projectId\" <> ?1)"_s,
    u"DELETE FROM \"LocalProjectCompanyRecord\" WHERE \"projectId\" = ?1"_s,
    u"DELETE FROM \"LocalVaultRecordRecord\" WHERE \"projectId\" = ?1"_s,
    u"DELETE FROM \"LocalRoadmapItemRecord\" WHERE \"projectId\" = ?1"_s,
    u"DELETE FROM \"LocalDocumentRecord\" WHERE \"projectId\" = ?1"_s,
    u"DELETE FROM \"LocalProjectRecord\" WHERE \"id\" = ?1"_s,
};
// Kept out of the list above because a project that was moved away leaves its folder rows behind.
const QString kFolderRemoval = u"DELETE FROM \"LocalFolderRecord\" WHERE \"projectId\" = ?1"_s;

enum class LinkedFolders { remove, keep };

// Works inside the caller's transaction and opens none itself. The order matters: the project is
// looked up, the document paths are collected while their rows still exist, and then the rows go.
void removeProject(const QUuid& id, LinkedFolders folders, LocalStoreContext& ctx)
{
    // The returned record is dropped; the call is here to refuse an unknown id before a file is
    // queued or a row deleted.
    LocalRecordLookup::required<LocalProjectRecord>(id, ctx);
    // Files go only once the deletion is committed: a rolled-back deletion keeps its documents whole.
    for (const LocalDocumentRecord& document : ctx.fetchWhere(&LocalDocumentRecord::projectId, id)) {
        // Copied into the callback by value, since the document record is gone by the time the
        // commit runs it.
        const QString path = document.localFilePath;
        ctx.afterCommit([path] { LocalStoreHelpers::deleteLocalDocumentFile(path); });
    }
    // One bind is enough even where a statement names the id several times, because each mention
    // is the same numbered parameter ?1.
    auto run = [&](const QString& sql) {
        SqliteStatement& statement = ctx.database().cached(sql);
        statement.bind(1, sqlValue(id));
        statement.run();
    };
    // Array order is part of the logic. Checklist items, completions, prices and occurrences are
    // found through their task or subscription, so those parents go later. Companies are judged
    // while the link rows still exist: if company X is linked to this project and another, and Y
    // to this one alone, Y is deleted and X stays.
    for (const QString& sql : kProjectRemoval)
        run(sql);
    if (folders == LinkedFolders::remove)
        run(kFolderRemoval);
}

} // namespace

QList<YProject> LocalProjectDataStore::listProjects()
{
    return read([&](LocalStoreContext& ctx) {
        QList<YProject> projects;
        // A project still being copied here has a row already, but showing it would offer a
        // project that may lack part of its content.
        const QList<QUuid> unfinished = LocalUnfinishedMoves::partialCopies(ctx.database());
        for (const LocalProjectRecord& record : ctx.fetchAll<LocalProjectRecord>()) {
            if (!unfinished.contains(record.id))
                projects.append(LocalRecordMapper::projectModel(record));
        }
        // Oldest first; projects with equal creation times keep the order they were fetched in.
        std::stable_sort(projects.begin(), projects.end(),
                         [](const YProject& a, const YProject& b) { return a.createdAt < b.createdAt; });
        return projects;
    });
}

YProject LocalProjectDataStore::createProject(const QUuid& id, const QString& name, ProjectMode mode)
{
    // Checked ahead of perform, so a name that is too long is refused before any store work
    // starts.
    TextTooLongError::check(name, u"name"_s, TextKind::name);
    return perform([&](LocalStoreContext& ctx) {
        if (mode != ProjectMode::local)
            throw LocalProjectStoreError::unsupported(u"Local store can only create local projects."_s);
        // The id comes from the caller, so a repeated request ends in a conflict instead of a
        // second project or an overwritten one.
        if (ctx.fetchById<LocalProjectRecord>(id))
            throw LocalProjectStoreError::conflict(u"Project already exists."_s);
        // Read once, so that a new project's createdAt and updatedAt are exactly equal.
        const QDateTime now = Clock::current().now();
        LocalProjectRecord record;
        record.id = id;
        record.name = name;
        record.modeRaw = wireString(ProjectMode::local);
        record.statusRaw = wireString(YProjectStatus::planning);
        record.hasCustomIcon = false;
        record.createdAt = now;
        record.updatedAt = now;
        ctx.insert(record);
        // Seeding shares the transaction with the insert: if it throws, the project is not created
        // either.
        LocalDefaultCategories::seedDefaultCategoriesIfNeeded(ctx, id);
        return LocalRecordMapper::projectModel(record);
    });
}

// Fields missing from the body keep their stored value, yet updatedAt moves even when the body is
// empty.
YProject LocalProjectDataStore::updateProject(const QUuid& id, const UpdateProjectBody& body)
{
    if (body.name)
        TextTooLongError::check(*body.name, u"name"_s, TextKind::name);
    return perform([&](LocalStoreContext& ctx) {
        LocalProjectRecord record = LocalRecordLookup::required<LocalProjectRecord>(id, ctx);
        const QDateTime now = Clock::current().now();
        if (body.name)
            record.name = *body.name;
        if (body.status)
            record.statusRaw = wireString(*body.status);
        // Three cases: absent leaves the archive state alone, true stamps the current time (also
        // on a project archived before, whose earlier time is replaced), and false clears it.
        if (body.archived)
            record.archivedAt = *body.archived ? std::optional<QDateTime>(now) : std::nullopt;
        record.updatedAt = now;
        ctx.update(record);
        return LocalRecordMapper::projectModel(record);
    });
}

void LocalProjectDataStore::deleteProject(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) { removeProject(id, LinkedFolders::remove, ctx); });
}

// The local end of a completed move: the project's rows and its move mark go in one operation, and
// the folder rows stay.
void LocalProjectDataStore::removeMovedProject(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) { removeProjectKeepingFolders(id, ctx); });
}

std::optional<LocalUnfinishedMoves::Step> LocalProjectDataStore::unfinishedMoveStep(const QUuid& id)
{
    return read([&](LocalStoreContext& ctx) { return LocalUnfinishedMoves::stepOf(ctx.database(), id); });
}

// Takes a context instead of calling perform, so the snapshot import and the tidying after opening
// can run it within their own transaction. It throws for an unknown project, so a caller that may
// hold a mark without a project has to check first.
void LocalProjectDataStore::removeProjectKeepingFolders(const QUuid& id, LocalStoreContext& context)
{
    removeProject(id, LinkedFolders::keep, context);
    LocalUnfinishedMoves::clear(context.database(), id);
}

QByteArray LocalProjectDataStore::fetchProjectIcon(const QUuid& id)
{
    return read([&](LocalStoreContext& ctx) {
        const std::optional<LocalProjectRecord> record = ctx.fetchById<LocalProjectRecord>(id);
        // Goes by the stored bytes, not by hasCustomIcon; an unknown project and a project without
        // an icon give the same error.
        if (!record || !record->iconData)
            throw LocalProjectStoreError::notFound(u"Project icon"_s);
        return *record->iconData;
    });
}

YProject LocalProjectDataStore::uploadProjectIcon(const QUuid& id, const QByteArray& pngData)
{
    return perform([&](LocalStoreContext& ctx) {
        LocalProjectRecord record = LocalRecordLookup::required<LocalProjectRecord>(id, ctx);
        // Bytes and flag change in the same update, so neither is stored without the other; an
        // earlier icon is replaced.
        record.iconData = pngData;
        record.hasCustomIcon = true;
        record.updatedAt = Clock::current().now();
        ctx.update(record);
        return LocalRecordMapper::projectModel(record);
    });
}

YProjectTeam LocalProjectDataStore::loadProjectTeam(const QUuid& projectId)
{
    // Comes before the lookup: with demo access off, even an unknown project id gets this error
    // and not a missing-project one.
    if (!LocalDemoAccess::isEnabled())
        throw LocalProjectStoreError::unsupported(
            u"Team is available for cloud projects. Move this local project to Cloud first."_s);
    return read([&](LocalStoreContext& ctx) {
        const LocalProjectRecord record = LocalRecordLookup::required<LocalProjectRecord>(projectId, ctx);
        return LocalDemoTeam::build(LocalRecordMapper::projectModel(record), Clock::current().now());
    });
}

} // namespace yorvane
