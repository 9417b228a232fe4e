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

QByteArray readSchemaGolden()
{
    QString root = qEnvironmentVariable("YORVANE_SOURCE_DIR");
    if (root.isEmpty())
        root = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../../..";
    QFile file(root + "/tests/data/store/local/schema-v1.sql");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString schemaDump(SqliteDatabase& db)
{
    QString out;
    SqliteStatement st = db.prepare(
        u"SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY type DESC, name");
    while (st.step())
        out += st.text(0) + ";\n";
    return out;
}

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

TEST_F(LocalStoreTest, OpensAStoreFileWithTheSchemaOfVersionOne)
{
    EXPECT_TRUE(QFileInfo::exists(storePath()));
    EXPECT_EQ(store().dataScopeKey(), "test@example.com");

    SqliteDatabase db(storePath());
    EXPECT_EQ(db.userVersion(), LocalStoreSchema::version);
    const QByteArray golden = readSchemaGolden();
    ASSERT_FALSE(golden.isEmpty()) << "tests/data/store/local/schema-v1.sql is missing";
    // A change here changes the file format: it needs a new schema version and a migration.
    EXPECT_EQ(schemaDump(db), QString::fromUtf8(golden));

    QStringList tables;
    SqliteStatement st = db.prepare(u"SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
    while (st.step())
        tables.append(st.text(0));
    EXPECT_EQ(tables, LocalStoreSchema::tableNames());
    EXPECT_EQ(tables.size(), 16);
}

// Every id and every column that points at another record can be found without reading the whole table.
TEST_F(LocalStoreTest, EveryIdAndLinkColumnIsIndexed)
{
    SqliteDatabase db(storePath());
    for (const QString& table : LocalStoreSchema::tableNames()) {
        SCOPED_TRACE(table.toStdString());
        QSet<QString> indexed;
        SqliteStatement indexes
            = db.prepare(u"SELECT ii.name FROM pragma_index_list(?1) AS il JOIN pragma_index_info(il.name) AS ii");
        indexes.bind(1, table);
        while (indexes.step())
            indexed.insert(indexes.text(0));
        SqliteStatement columns = db.prepare(u"SELECT name FROM pragma_table_info(?1)");
        columns.bind(1, table);
        int linkColumns = 0;
        while (columns.step()) {
            const QString column = columns.text(0);
            if (column == "id" || column.endsWith("Id")) {
                ++linkColumns;
                EXPECT_TRUE(indexed.contains(column)) << column.toStdString();
            }
        }
        EXPECT_GE(linkColumns, 1);
    }
}

TEST_F(LocalStoreTest, CommittedRecordsSurviveReopening)
{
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
            ctx.onRollback([&] { events.append("undo 1"); });
            ctx.onRollback([&] { events.append("undo 2"); });
            ctx.afterCommit([&] { events.append("after commit"); });
            throw std::runtime_error("unexpected");
        },
    };
    for (const auto& failure : failures) {
        EXPECT_ANY_THROW(store().perform(failure));
        EXPECT_TRUE(
            store().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalProjectRecord>(); }).isEmpty());
    }
    EXPECT_EQ(events, QStringList({"undo 2", "undo 1"}));

    events.clear();
    store().perform([&](LocalStoreContext& ctx) {
        ctx.insert(project(first));
        ctx.onRollback([&] { events.append("undo"); });
        ctx.afterCommit([&] { events.append("after commit"); });
    });
    EXPECT_EQ(events, QStringList({"after commit"}));
    reopen();
    EXPECT_TRUE(store().containsProject(first));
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
                    const qint64 before = ctx.fetchAll<LocalChecklistItemRecord>().size();
                    ctx.insert(LocalChecklistItemRecord{QUuid::createUuid(), QUuid(), "x", false, before});
                });
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    const QList<LocalChecklistItemRecord> items
        = store().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalChecklistItemRecord>(); });
    ASSERT_EQ(items.size(), threads * perThread);
    // Each operation saw every earlier one complete.
    for (qsizetype i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].position, i);
}

TEST_F(LocalStoreTest, RoutingQueriesFindEveryKindAlsoWhenSoftDeleted)
{
    const QDateTime t = at("2025-05-01T10:00:00Z");
    const QUuid project = QUuid::createUuid(), task = QUuid::createUuid(), item = QUuid::createUuid(),
                note = QUuid::createUuid(), finance = QUuid::createUuid(), subscription = QUuid::createUuid(),
                vault = QUuid::createUuid(), document = QUuid::createUuid(), roadmap = QUuid::createUuid();
    store().perform([&](LocalStoreContext& ctx) {
        ctx.insert(LocalProjectRecord{project, "P", "local", "planning", {}, false, {}, t, t});
        ctx.insert(LocalTaskRecord{task, "project", project, {}, "T", {}, "todo", 0, {}, {}, t, t});
        ctx.insert(LocalChecklistItemRecord{item, task, "C", false, 0});
        ctx.insert(LocalNoteRecord{note, "project", {}, project, "B", t, t});
        ctx.insert(
            LocalFinanceRecordRecord{finance, "project", project, "income", "F", 1, "EUR", "2025-05-01", {}, t, t, t});
        ctx.insert(LocalSubscriptionRecord{
            subscription, "project", project, "S", {}, "active", "monthly", 1, 100, "EUR", {}, {}, {}, {}, t, t, t});
        ctx.insert(
            LocalVaultRecordRecord{vault, "project", project, {}, {}, {}, "domain", "V", {}, {}, {}, {}, {}, t, t, t});
        ctx.insert(LocalDocumentRecord{document, "project", project, "D", "text/plain", 1, "/x", t, t, t});
        ctx.insert(LocalRoadmapItemRecord{roadmap, project, "phase", "R", {}, "planned", 0, {}, {}, 0, t, t, t});
    });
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
    }
}

struct Refusal {
    const char* name;
    std::function<void(LocalProjectDataStore&)> call;
    const char* sentence;
};

const char* const kTeam = "Team is available for cloud projects. Move this local project to Cloud first.";
const char* const kReminders = "Manual reminders are cloud-backed in this build.";

std::vector<Refusal> refusals()
{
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

class LocalStoreOpening : public test::TempDirTest { };

// A store that could not open stays unavailable: every data operation gives the same unavailable sentence,
// routing answers false, and the refusals keep their own sentences.
TEST_F(LocalStoreOpening, AnswersEveryCallWithoutOpening)
{
    const struct {
        const char* name;
        std::function<QString(const QString& dir)> prepare;
        const char* reason;
    } cases[] = {
        {"folder blocked by a file",
         [](const QString& dir) {
             QFile blocker(dir + "/blocked");
             blocker.open(QIODevice::WriteOnly);
             return dir + "/blocked/LocalProjects/local-projects-v2.store";
         },
         "The folder of the local store could not be created."},
        {"file that is no database",
         [](const QString& dir) {
             QFile file(dir + "/garbage.store");
             file.open(QIODevice::WriteOnly);
             file.write(QByteArray(4096, 'x'));
             return dir + "/garbage.store";
         },
         "The local database reported an error: file is not a database."},
        {"file of another schema version",
         [](const QString& dir) {
             SqliteDatabase db(dir + "/newer.store");
             db.exec(u"CREATE TABLE future (x)");
             db.setUserVersion(20000);
             return dir + "/newer.store";
         },
         "The local store file was written by another version of Yorvane and cannot be opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString storePath = c.prepare(path());
        OpenLocalStore store("someone@example.com", storePath);
        EXPECT_FALSE(store.isAvailable());
        EXPECT_EQ(store.initializationError(), QString(c.reason));
        expectUnavailable(store, QString("The local project store failed to open: ") + c.reason);
        EXPECT_FALSE(store.containsProject(QUuid::createUuid()));
        EXPECT_FALSE(store.contains(RoutedRecord::financeRecord, QUuid::createUuid()));
        expectRefusals(store);
    }
}

// The default location: the scope folder under the data folder, made on opening.
TEST_F(LocalStoreOpening, DefaultLocationIsTheScopeFolder)
{
    LocalProjectDataStore store("  Jane@Example.com ");
    ASSERT_TRUE(store.isAvailable());
    EXPECT_EQ(store.dataScopeKey(), "jane@example.com");
    EXPECT_EQ(store.storeFilePath(),
              path("xdg_data_home") + "/Yorvane/Users/jane@example.com/LocalProjects/local-projects-v2.store");
    EXPECT_TRUE(QFileInfo::exists(store.storeFilePath()));
}

// An operation whose local form is not built yet refuses with a sentence a person can read, never with the
// name of a method.
TEST(LocalStoreNotBuiltYet, RefusesWithAPlainSentence)
{
    struct Probe : LocalProjectDataStore {
        using LocalProjectDataStore::notAvailableYet;
    };
    const LocalProjectStoreError error = Probe::notAvailableYet("listFinanceRecords");
    EXPECT_EQ(error.kind(), LocalProjectStoreError::Kind::unsupported);
    EXPECT_EQ(error.message(), "This is not available for local projects yet.");
}

} // namespace
} // namespace yorvane
