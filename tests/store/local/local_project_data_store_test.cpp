/*
 * Exercises the operations of the local store, its lookups by kind and id, and its refusals, on an
 * open store and on one that could not open. Test code reaches records through perform, which
 * hands a context to a callback, commits when the callback returns and rolls back when it throws;
 * the hooks registered on the context follow the same outcome. Some tests reopen the store to see
 * what really reached the file. The refusals stand in one table, so that an open and an unopened
 * store are held to the same sentences.
 */
#include "local_store_fixture.h"

#include "store/local/local_record_lookup.h"
#include "store/local/local_store_schema.h"
#include "store/local/sqlite_database.h"
#include "store/local_project_store_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <functional>
#include <stdexcept>
#include <thread>

namespace yorvane {
namespace {

using test::LocalStoreTest;
using test::OpenLocalStore;

// The calls that need the store's data, run on any store: each must answer with the same refusal.
void expectUnavailable(OpenLocalStore& store, const QString& expectedMessage)
{
    try {
        store.perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalProjectRecord>(); });
        FAIL() << "an unavailable store ran an operation";
    } catch (const LocalProjectStoreError& error) {
        EXPECT_EQ(error.kind(), LocalProjectStoreError::Kind::unavailable);
        EXPECT_EQ(error.message(), expectedMessage);
    }
}

TEST_F(LocalStoreTest, CommittedRecordsSurviveReopening)
{
    // The times carry 678 milliseconds, so a store that kept whole seconds would fail the
    // comparison of the full record.
    const LocalProjectRecord project{uuid("11111111-2222-3333-4444-555555555555"),
                                     "Atlas",
                                     "local",
                                     "planning",
                                     std::nullopt,
                                     false,
                                     std::nullopt,
                                     at("2025-01-02T03:04:05.678Z"),
                                     at("2025-01-02T03:04:05.678Z")};
    store().perform([&](LocalStoreContext& ctx) { ctx.insert(project); });
    // Without reopening, the fetch could be answered by the connection that made the insert and
    // would prove nothing about the file.
    reopen();
    EXPECT_EQ(store().perform([&](LocalStoreContext& ctx) { return ctx.fetchById<LocalProjectRecord>(project.id); }),
              project);
}

TEST_F(LocalStoreTest, AFailedOperationLeavesNoTrace)
{
    const QUuid first = uuid("00000000-0000-0000-0000-000000000001");
    const QUuid second = uuid("00000000-0000-0000-0000-000000000002");
    const auto project = [&](const QUuid& id) {
        return LocalProjectRecord{
            id, "P", "local", "planning", {}, false, {}, at("2025-01-01T00:00:00Z"), at("2025-01-01T00:00:00Z")};
    };
    QStringList events;
    // Each entry inserts before it fails, so an operation that was not rolled back would leave a
    // row for the check below to find.
    const std::function<void(LocalStoreContext&)> failures[] = {
        // Our own refusal after a write.
        [&](LocalStoreContext& ctx) {
            ctx.insert(project(first));
            throw LocalProjectStoreError::conflict("Project already exists.");
        },
        // SQLite's refusal after a write: the unique id is taken by the operation's own first insert.
        [&](LocalStoreContext& ctx) {
            ctx.insert(project(second));
            ctx.insert(project(second));
        },
        // Anything else.
        [&](LocalStoreContext& ctx) {
            ctx.insert(project(first));
            // Two hooks are registered to show their order: the last one added runs first, so a
            // later step is undone before the step it followed.
            ctx.onRollback([&] { events.append("undo 1"); });
            ctx.onRollback([&] { events.append("undo 2"); });
            ctx.afterCommit([&] { events.append("after commit"); });
            throw std::runtime_error("unexpected");
        },
    };
    for (const auto& failure : failures) {
        // The read that follows uses the same store, so a failed operation must also leave it
        // ready for the next one.
        EXPECT_ANY_THROW(store().perform(failure));
        EXPECT_TRUE(
            store().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalProjectRecord>(); }).isEmpty());
    }
    // Only the third failure records events. Its after-commit hook is dropped with the rollback,
    // hence two entries and not three.
    EXPECT_EQ(events, QStringList({"undo 2", "undo 1"}));

    events.clear();
    // The same hooks on an operation that succeeds: the rollback hook is discarded and the other
    // one runs. The insert also needs the id of the failed attempts to be free again.
    store().perform([&](LocalStoreContext& ctx) {
        ctx.insert(project(first));
        ctx.onRollback([&] { events.append("undo"); });
        ctx.afterCommit([&] { events.append("after commit"); });
    });
    EXPECT_EQ(events, QStringList({"after commit"}));
    reopen();
    EXPECT_TRUE(store().containsProject(first));
    // The first of the two inserts under this id had succeeded, so its absence shows that the
    // whole operation was undone and not just the failing statement.
    EXPECT_FALSE(store().containsProject(second));
}

// Operations from many threads run one after another on the one connection.
TEST_F(LocalStoreTest, OperationsFromManyThreadsAreSerialised)
{
    constexpr int threads = 4;
    constexpr int perThread = 25;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([this] {
            for (int i = 0; i < perThread; ++i) {
                store().perform([](LocalStoreContext& ctx) {
                    // The position is the number of rows seen within the same operation. If two
                    // operations overlapped, both could count 7 rows and write position 7 twice;
                    // run one by one, the 100 operations give 0 to 99 without a gap.
                    const qint64 before = ctx.fetchAll<LocalChecklistItemRecord>().size();
                    ctx.insert(LocalChecklistItemRecord{QUuid::createUuid(), QUuid(), "x", false, before});
                });
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    // The loop below compares a position with its index, so it also relies on fetchAll returning
    // rows in the order of insertion.
    const QList<LocalChecklistItemRecord> items
        = store().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalChecklistItemRecord>(); });
    ASSERT_EQ(items.size(), threads * perThread);
    // Each operation saw every earlier one complete.
    for (qsizetype i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].position, i);
}

// Each kind is found, and its project named (a checklist item's and a task note's by their task's).
TEST_F(LocalStoreTest, RoutingQueriesFindEveryKindAlsoWhenSoftDeletedAndNameItsProject)
{
    const QDateTime t = at("2025-05-01T10:00:00Z");
    const QUuid project = QUuid::createUuid(), task = QUuid::createUuid(), item = QUuid::createUuid(),
                note = QUuid::createUuid(), finance = QUuid::createUuid(), subscription = QUuid::createUuid(),
                vault = QUuid::createUuid(), document = QUuid::createUuid(), roadmap = QUuid::createUuid(),
                taskNote = QUuid::createUuid(), personal = QUuid::createUuid();
    store().perform([&](LocalStoreContext& ctx) {
        ctx.insert(LocalProjectRecord{project, "P", "local", "planning", {}, false, {}, t, t});
        ctx.insert(LocalTaskRecord{task, "project", project, {}, "T", {}, "todo", 0, {}, {}, t, t, {}});
        ctx.insert(LocalChecklistItemRecord{item, task, "C", false, 0});
        // The finance, subscription, vault, document and roadmap rows below end in a third time,
        // the soft deletion of the test's name. They must still be found, so routing may not
        // filter on it.
        ctx.insert(LocalNoteRecord{note, "project", {}, project, "B", t, t});
        ctx.insert(
            LocalFinanceRecordRecord{finance, "project", project, "income", "F", 1, "EUR", "2025-05-01", {}, t, t, t});
        ctx.insert(LocalSubscriptionRecord{
            subscription, "project", project, "S", {}, "active", "monthly", 1, 100, "EUR", {}, {}, {}, {}, t, t, t});
        ctx.insert(
            LocalVaultRecordRecord{vault, "project", project, {}, {}, {}, "domain", "V", {}, {}, {}, {}, {}, t, t, t});
        ctx.insert(LocalDocumentRecord{document, "project", project, "D", "text/plain", 1, "/x", t, t, t});
        ctx.insert(LocalRoadmapItemRecord{roadmap, project, "phase", "R", {}, "planned", 0, {}, {}, 0, t, t, t});
        // A task note leaves its project field empty and holds the task's id instead, so its
        // project cannot be read from the note itself.
        ctx.insert(LocalNoteRecord{taskNote, "task", task, {}, "N", t, t});
        ctx.insert(LocalTaskRecord{personal, "personal", {}, {}, "T", {}, "todo", 0, {}, {}, t, t, {}});
    });
    // Pairs a kind with its named query as a pointer to member, so that the loop can hold the
    // named query and the general contains to the same answers.
    const struct {
        RoutedRecord kind;
        QUuid id;
        bool (LocalProjectDataStore::*query)(const QUuid&);
    } cases[] = {
        {RoutedRecord::project, project, &LocalProjectDataStore::containsProject},
        {RoutedRecord::task, task, &LocalProjectDataStore::containsTask},
        {RoutedRecord::checklistItem, item, &LocalProjectDataStore::containsChecklistItem},
        {RoutedRecord::note, note, &LocalProjectDataStore::containsNote},
        {RoutedRecord::financeRecord, finance, &LocalProjectDataStore::containsFinanceRecord},
        {RoutedRecord::subscription, subscription, &LocalProjectDataStore::containsSubscription},
        {RoutedRecord::vaultRecord, vault, &LocalProjectDataStore::containsVaultRecord},
        {RoutedRecord::document, document, &LocalProjectDataStore::containsDocument},
        {RoutedRecord::roadmapItem, roadmap, &LocalProjectDataStore::containsRoadmapItem},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        EXPECT_TRUE((store().*c.query)(c.id));
        EXPECT_TRUE(store().contains(c.kind, c.id));
        EXPECT_FALSE((store().*c.query)(QUuid::createUuid()));
        // A record of another kind under the id is not this kind's.
        EXPECT_EQ(store().contains(c.kind, project), c.kind == RoutedRecord::project);
        // For the project kind the record is its own project: there c.id and the expected id are
        // the same.
        EXPECT_EQ(store().projectOf(c.kind, c.id), project);
        EXPECT_EQ(store().projectOf(c.kind, QUuid::createUuid()), std::nullopt);
    }
    EXPECT_EQ(store().projectOf(RoutedRecord::note, taskNote), project) << "a task note by its task";
    EXPECT_EQ(store().projectOf(RoutedRecord::task, personal), std::nullopt) << "a personal task has none";
    // projectOf gives nullopt for an unknown id and also for a record outside any project. A
    // caller that must tell them apart needs contains, which finds this task.
    EXPECT_TRUE(store().contains(RoutedRecord::task, personal));
}

// One store call with the exact sentence it must be refused with; the name goes into the trace, so
// a failure shows which call it was.
struct Refusal {
    const char* name;
    std::function<void(LocalProjectDataStore&)> call;
    const char* sentence;
};

const char* const kTeam = "Team is available for cloud projects. Move this local project to Cloud first.";
// Shared by five of the six reminder calls; creating a reminder has a longer sentence, written out
// in the table.
const char* const kReminders = "Manual reminders are cloud-backed in this build.";

std::vector<Refusal> refusals()
{
    // A random id that belongs to no record, so a refusal must come before any lookup could report
    // the record as not found. The lambdas copy it because they outlive this function.
    const QUuid id = QUuid::createUuid();
    return {
        {"createProjectInvite", [=](auto& s) { s.createProjectInvite(id, {"a@b.c", {}, {}, {}}); }, kTeam},
        {"updateProjectMember", [=](auto& s) { s.updateProjectMember(id, "m", {}, {}, {}); }, kTeam},
        {"removeProjectMember", [=](auto& s) { s.removeProjectMember(id, "m"); }, kTeam},
        {"getManualReminder", [=](auto& s) { s.getManualReminder(id); }, kReminders},
        {"createManualReminder", [=](auto& s) { s.createManualReminder(id, TaskListContext::project(id), {}); },
         "Manual reminders are cloud-backed in this build. Move this local project to Cloud first."},
        {"updateManualReminder", [=](auto& s) { s.updateManualReminder(id, {}); }, kReminders},
        {"completeManualReminder", [=](auto& s) { s.completeManualReminder(id); }, kReminders},
        {"snoozeManualReminder", [=](auto& s) { s.snoozeManualReminder(id, QDateTime::currentDateTimeUtc()); },
         kReminders},
        {"deleteManualReminder", [=](auto& s) { s.deleteManualReminder(id); }, kReminders},
    };
}

void expectRefusals(LocalProjectDataStore& store)
{
    for (const Refusal& refusal : refusals()) {
        SCOPED_TRACE(refusal.name);
        try {
            refusal.call(store);
            // Records the failure without leaving the function, so the remaining calls are still
            // tried.
            ADD_FAILURE() << "not refused";
        } catch (const LocalProjectStoreError& error) {
            EXPECT_EQ(error.kind(), LocalProjectStoreError::Kind::unsupported);
            EXPECT_EQ(error.message(), refusal.sentence);
        }
    }
}

TEST_F(LocalStoreTest, TeamChangesAndManualRemindersAreRefusedWithTheirSentences)
{
    expectRefusals(store());
}

// Gives a temporary directory without a ready store, because these tests decide themselves how and
// where the store is opened.
class LocalStoreOpening : public test::TempDirTest { };

// A store that could not open: every data operation gives the same unavailable sentence, routing answers
// false, and the refusals keep their own sentences. (Which files cannot be opened, and what becomes of them:
// local_store_file_test.cpp.)
TEST_F(LocalStoreOpening, AnswersEveryCallWithoutOpening)
{
    const QString storePath = path("newer.store");
    {
        // The database lives in its own block so that it is gone before the store opens the same
        // file.
        SqliteDatabase db(storePath);
        db.exec(u"CREATE TABLE future (x)");
        // One above the version this build knows is the smallest number that counts as newer, so
        // the check is tested right at its edge.
        db.setUserVersion(LocalStoreSchema::version + 1);
    }
    const QString reason = "The data file was written by a newer version of Yorvane. Update Yorvane to open it.";
    OpenLocalStore store("someone@example.com", storePath);
    EXPECT_FALSE(store.isAvailable());
    EXPECT_EQ(store.initializationError(), reason);
    // initializationError gives the bare reason, while an operation puts a sentence of its own in
    // front of it.
    expectUnavailable(store, "The local project store failed to open: " + reason);
    EXPECT_FALSE(store.containsProject(QUuid::createUuid()));
    EXPECT_FALSE(store.contains(RoutedRecord::financeRecord, QUuid::createUuid()));
    expectRefusals(store);
}

// The default location: the scope folder under the data folder, made on opening.
TEST_F(LocalStoreOpening, DefaultLocationIsTheScopeFolder)
{
    // The key is passed with blanks and capitals; the scope key and the folder name must both come
    // from its trimmed, lower-case form.
    LocalProjectDataStore store("  Jane@Example.com ");
    ASSERT_TRUE(store.isAvailable());
    EXPECT_EQ(store.dataScopeKey(), "jane@example.com");
    EXPECT_EQ(store.storeFilePath(),
              path("xdg_data_home") + "/Yorvane/Users/jane@example.com/LocalProjects/local-projects-v2.store");
    EXPECT_TRUE(QFileInfo::exists(store.storeFilePath()));
}

} // namespace
} // namespace yorvane
