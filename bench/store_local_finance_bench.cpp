// Local finance and project moves, each beside its baseline in the same run, at three sizes.
//
// loadFinanceOverview of a project with 2,500, 5,000 and 10,000 finance records and 50, 100 and 200
// subscriptions (the store also holds another project of the same size) against a bare sqlite3 read of the
// same rows (every column of the project's finance record and subscription rows). Goal: at most 3x.
//
// A project move through this computer: exportProjectSnapshot from one store and importCloudProjectSnapshot
// into another, for a project of 2,500 / 5,000 / 10,000 tasks with a fifth as many notes and finance
// records, against a bare sqlite3 read of the same rows and their insert into a second file, in one
// transaction. Goal: at most 3x.
//
// Both sides run in turn in every iteration, so the load of the machine weighs on them alike; "ratio" is our
// time over the baseline's.

#include "store/local/local_project_data_store.h"
#include "store/local/local_records.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <QUuid>

#include <chrono>
#include <map>
#include <memory>

namespace {

using namespace yorvane;
using SteadyClock = std::chrono::steady_clock;

class BenchStore : public LocalProjectDataStore {
public:
    using LocalProjectDataStore::LocalProjectDataStore;
    using LocalProjectDataStore::perform;
};

const QDateTime kBase = QDateTime::fromString(QStringLiteral("2026-02-01T09:00:00Z"), Qt::ISODate);

QUuid projectIdFor(int series, int project)
{
    return QUuid(uint(series), ushort(project), 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 1);
}

void addProject(LocalStoreContext& ctx, const QUuid& projectId)
{
    ctx.insert(LocalProjectRecord{projectId, QStringLiteral("Project"), QStringLiteral("local"),
                                  QStringLiteral("in_progress"), std::nullopt, false, std::nullopt, kBase, kBase});
}

// Finance records over two years (a third income, three currencies) and monthly, weekly and yearly
// subscriptions, a few of them paused, each with its first price.
void addFinance(LocalStoreContext& ctx, const QUuid& projectId, int records, int subscriptions)
{
    static const char* currencies[] = {"EUR", "USD", "GBP"};
    for (int i = 0; i < records; ++i) {
        const QDate day = QDate(2024, 3, 1).addDays(i % 730);
        ctx.insert(LocalFinanceRecordRecord{QUuid::createUuid(), QStringLiteral("project"), projectId,
                                            i % 3 == 0 ? QStringLiteral("income") : QStringLiteral("expense"),
                                            QStringLiteral("Entry %1").arg(i % 97), 100 + (i * 37) % 90000,
                                            QString::fromLatin1(currencies[i % 3]), day.toString(Qt::ISODate),
                                            i % 5 == 0 ? std::optional(QStringLiteral("note")) : std::nullopt,
                                            kBase.addSecs(i), kBase.addSecs(i), std::nullopt});
    }
    static const char* intervals[] = {"monthly", "weekly", "yearly"};
    for (int s = 0; s < subscriptions; ++s) {
        const QUuid id = QUuid::createUuid();
        ctx.insert(LocalSubscriptionRecord{
            id, QStringLiteral("project"), projectId, QStringLiteral("Plan %1").arg(s), QStringLiteral("Provider"),
            s % 10 == 0 ? QStringLiteral("paused") : QStringLiteral("active"), QString::fromLatin1(intervals[s % 3]),
            1, 1200 + s, QString::fromLatin1(currencies[s % 3]),
            QDate(2026, 2, 1).addDays(s % 60).toString(Qt::ISODate), QStringLiteral("2025-01-01"), std::nullopt,
            std::nullopt, kBase, kBase, std::nullopt});
        ctx.insert(LocalSubscriptionPriceRecord{QUuid::createUuid(), id, 1200 + s, QString::fromLatin1(currencies[s % 3]),
                                                QStringLiteral("2025-01-01"), kBase, kBase, std::nullopt});
    }
}

void addTasksAndNotes(LocalStoreContext& ctx, const QUuid& projectId, int tasks, int notes)
{
    for (int i = 0; i < tasks; ++i) {
        LocalTaskRecord task;
        task.id = QUuid::createUuid();
        task.scopeRaw = QStringLiteral("project");
        task.projectId = projectId;
        task.title = QStringLiteral("Task %1").arg(i);
        task.statusRaw = i % 4 == 0 ? QStringLiteral("done") : QStringLiteral("todo");
        task.position = i;
        task.dueAt = kBase.addSecs(qint64(i % 90) * 86400);
        task.createdAt = kBase;
        task.updatedAt = kBase;
        ctx.insert(task);
    }
    for (int n = 0; n < notes; ++n)
        ctx.insert(LocalNoteRecord{QUuid::createUuid(), QStringLiteral("project"), std::nullopt, projectId,
                                   QStringLiteral("Note body %1").arg(n), kBase.addSecs(n), kBase.addSecs(n)});
}

struct Database {
    sqlite3* handle = nullptr;
    explicit Database(const QString& file, int flags)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &handle, flags, nullptr);
        sqlite3_busy_timeout(handle, 5000);
    }
    ~Database() { sqlite3_close_v2(handle); }
    void exec(const char* sql) { sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); }
};

// Every column of the project's rows of a table, as SQLite hands them out; each row is passed to `row`.
template <class Row> qint64 readRows(sqlite3* db, const char* table, const QUuid& projectId, Row&& row)
{
    const QByteArray sql = QByteArray("SELECT * FROM \"") + table + "\" WHERE \"projectId\" = ?1";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    const QByteArray id = projectId.toString(QUuid::WithoutBraces).toLatin1();
    sqlite3_bind_text(statement, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
    qint64 rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        row(statement);
    }
    sqlite3_finalize(statement);
    return rows;
}

qint64 sumColumns(sqlite3_stmt* statement)
{
    qint64 sink = 0;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        if (sqlite3_column_type(statement, c) == SQLITE_INTEGER)
            sink += sqlite3_column_int64(statement, c);
        else
            sink += sqlite3_column_bytes(statement, c) + (sqlite3_column_text(statement, c) != nullptr);
    }
    return sink;
}

// ---- Finance overview ----

struct FinanceFixture {
    QTemporaryDir dir;
    std::unique_ptr<BenchStore> store;
    std::unique_ptr<Database> raw;
    QUuid projectId = projectIdFor(1, 1);

    explicit FinanceFixture(int records)
    {
        const QString file = dir.filePath(QStringLiteral("local-projects-v2.store"));
        store = std::make_unique<BenchStore>(QStringLiteral("bench@example.com"), file);
        store->perform([&](LocalStoreContext& ctx) {
            for (int p = 1; p <= 2; ++p) {
                addProject(ctx, projectIdFor(1, p));
                addFinance(ctx, projectIdFor(1, p), records, records / 50);
            }
        });
        raw = std::make_unique<Database>(file, SQLITE_OPEN_READONLY);
    }
};

FinanceFixture& financeFixture(int records)
{
    static std::map<int, std::unique_ptr<FinanceFixture>> fixtures;
    auto& slot = fixtures[records];
    if (!slot)
        slot = std::make_unique<FinanceFixture>(records);
    return *slot;
}

qint64 readFinanceRows(FinanceFixture& f)
{
    qint64 sink = 0;
    const auto add = [&](sqlite3_stmt* statement) { sink += sumColumns(statement); };
    qint64 rows = readRows(f.raw->handle, "LocalFinanceRecordRecord", f.projectId, add);
    rows += readRows(f.raw->handle, "LocalSubscriptionRecord", f.projectId, add);
    benchmark::DoNotOptimize(sink);
    return rows;
}

void BM_FinanceOverviewOverRawRead(benchmark::State& state)
{
    FinanceFixture& f = financeFixture(int(state.range(0)));
    SteadyClock::duration raw{};
    SteadyClock::duration ours{};
    for (auto _ : state) {
        const auto start = SteadyClock::now();
        benchmark::DoNotOptimize(readFinanceRows(f));
        const auto between = SteadyClock::now();
        {
            const YFinanceOverview overview
                = f.store->loadFinanceOverview(FinanceContext::project(f.projectId), YFinanceOverviewMonths::twelve);
            benchmark::DoNotOptimize(overview);
        }
        ours += SteadyClock::now() - between;
        raw += between - start;
    }
    state.counters["ratio"] = double(ours.count()) / double(raw.count());
    state.counters["ours_ms"] = std::chrono::duration<double, std::milli>(ours).count() / double(state.iterations());
    state.counters["raw_ms"] = std::chrono::duration<double, std::milli>(raw).count() / double(state.iterations());
}
BENCHMARK(BM_FinanceOverviewOverRawRead)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// ---- Project move: export + import against a bare read + insert ----

struct MoveFixture {
    QTemporaryDir dir;
    std::unique_ptr<BenchStore> source;
    std::unique_ptr<BenchStore> target;
    std::unique_ptr<Database> rawSource;
    std::unique_ptr<Database> rawTarget;
    QUuid projectId = projectIdFor(2, 1);

    explicit MoveFixture(int tasks)
    {
        const QString sourceFile = dir.filePath(QStringLiteral("source.store"));
        const QString rawFile = dir.filePath(QStringLiteral("raw.store"));
        source = std::make_unique<BenchStore>(QStringLiteral("bench@example.com"), sourceFile);
        source->perform([&](LocalStoreContext& ctx) {
            addProject(ctx, projectId);
            addTasksAndNotes(ctx, projectId, tasks, tasks / 5);
            addFinance(ctx, projectId, tasks / 5, 0);
        });
        target = std::make_unique<BenchStore>(QStringLiteral("other@example.com"), dir.filePath(QStringLiteral("target.store")));
        // The baseline's file gets the same tables from a store of its own.
        {
            const BenchStore schema(QStringLiteral("raw@example.com"), rawFile);
        }
        rawSource = std::make_unique<Database>(sourceFile, SQLITE_OPEN_READONLY);
        rawTarget = std::make_unique<Database>(rawFile, SQLITE_OPEN_READWRITE);
    }
};

MoveFixture& moveFixture(int tasks)
{
    static std::map<int, std::unique_ptr<MoveFixture>> fixtures;
    auto& slot = fixtures[tasks];
    if (!slot)
        slot = std::make_unique<MoveFixture>(tasks);
    return *slot;
}

// Reads the project's rows of a table and inserts each, column by column, into the same table of `to`.
void copyRows(sqlite3* from, sqlite3* to, const char* table, const QUuid& projectId)
{
    sqlite3_stmt* insert = nullptr;
    int columns = 0;
    readRows(from, table, projectId, [&](sqlite3_stmt* row) {
        if (!insert) {
            columns = sqlite3_column_count(row);
            QByteArray sql = QByteArray("INSERT INTO \"") + table + "\" VALUES (";
            for (int c = 0; c < columns; ++c)
                sql += c ? ",?" : "?";
            sql += ")";
            sqlite3_prepare_v2(to, sql.constData(), -1, &insert, nullptr);
        }
        for (int c = 0; c < columns; ++c)
            sqlite3_bind_value(insert, c + 1, sqlite3_column_value(row, c));
        sqlite3_step(insert);
        sqlite3_reset(insert);
    });
    sqlite3_finalize(insert);
}

void rawMove(MoveFixture& f)
{
    sqlite3* to = f.rawTarget->handle;
    f.rawTarget->exec("BEGIN IMMEDIATE");
    for (const char* table : {"LocalTaskRecord", "LocalNoteRecord", "LocalFinanceRecordRecord"})
        copyRows(f.rawSource->handle, to, table, f.projectId);
    f.rawTarget->exec("COMMIT");
}

void BM_ProjectMoveOverRawCopy(benchmark::State& state)
{
    MoveFixture& f = moveFixture(int(state.range(0)));
    SteadyClock::duration raw{};
    SteadyClock::duration ours{};
    for (auto _ : state) {
        const auto start = SteadyClock::now();
        rawMove(f);
        const auto between = SteadyClock::now();
        f.target->importCloudProjectSnapshot(f.source->exportProjectSnapshot(f.projectId));
        ours += SteadyClock::now() - between;
        raw += between - start;
        // Both targets emptied again, outside the measured parts.
        f.target->deleteProject(f.projectId);
        f.rawTarget->exec("DELETE FROM \"LocalTaskRecord\"; DELETE FROM \"LocalNoteRecord\"; "
                          "DELETE FROM \"LocalFinanceRecordRecord\";");
    }
    state.counters["ratio"] = double(ours.count()) / double(raw.count());
    state.counters["ours_ms"] = std::chrono::duration<double, std::milli>(ours).count() / double(state.iterations());
    state.counters["raw_ms"] = std::chrono::duration<double, std::milli>(raw).count() / double(state.iterations());
}
BENCHMARK(BM_ProjectMoveOverRawCopy)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
