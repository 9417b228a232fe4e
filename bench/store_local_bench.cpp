// The local overview at the sizes accounts reach (10, 50 and 200 projects of 500 tasks, a tenth of them
// repeating, for a 31-day window), each beside its baseline in the same run: a bare sqlite3 read of the same
// task rows (every column of every task of those projects, on a connection of its own). The overview should
// stay within 3x its baseline and grow no faster than the data; BM_OverviewOverRawRead reports both. The
// agenda (the overview plus its dated filter) runs at the middle size.
//
// Task progress of every project (what the projects list shows) in one call, against one task-list read per
// project, at the same three sizes.
//
// deleteProject of a project with 6,000 tasks (with their checklist items, completions and notes) in a store
// that holds 10 other projects: the whole call is one write transaction, so its time is how long another
// copy of Yorvane on the same file waits for the write lock (the busy timeout is 5 s).

#include "store/local/local_project_data_store.h"
#include "store/local/local_records.h"

#include "raw_rows.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <QUuid>

#include <chrono>
#include <iterator>
#include <map>
#include <memory>

namespace {

using namespace yorvane;

class BenchStore : public LocalProjectDataStore {
public:
    using LocalProjectDataStore::LocalProjectDataStore;
    using LocalProjectDataStore::perform;
};

const QDateTime kBase = QDateTime::fromString(QStringLiteral("2026-02-01T09:00:00Z"), Qt::ISODate);
const QString kFrom = QStringLiteral("2026-03-01");
const QString kTo = QStringLiteral("2026-03-31");

QUuid projectIdFor(int series, int project)
{
    return QUuid(uint(series), ushort(project), 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 1);
}

// One project's tasks as people keep them: due days spread over three months, a quarter done, a tenth
// repeating (daily or twice a week) with a completed day, titles from a mix of repeated and unique words;
// a few subscriptions, vault records, roadmap targets and finance records beside them.
void addProject(LocalStoreContext& ctx, int series, int project, int taskCount, int checklistPerTask = 0)
{
    static const char* words[] = {"Call",   "Review", "Order", "Écrire", "water", "Plan",  "Draft",
                                  "invoice", "Zinc",  "Ship",  "Book",   "ärger", "Update", "Fix"};
    const QUuid projectId = projectIdFor(series, project);
    ctx.insert(LocalProjectRecord{projectId, QStringLiteral("Project %1").arg(project), QStringLiteral("local"),
                                  QStringLiteral("in_progress"), std::nullopt, false, std::nullopt,
                                  kBase.addSecs(project), kBase.addSecs(project * 60)});
    for (int i = 0; i < taskCount; ++i) {
        LocalTaskRecord task;
        task.id = QUuid::createUuid();
        task.scopeRaw = QStringLiteral("project");
        task.projectId = projectId;
        task.title = QString::fromUtf8(words[(i * 7 + project) % 14]) + u' ' + QString::fromUtf8(words[i % 13])
            + u' ' + QString::number(i % 40);
        task.statusRaw = i % 4 == 0 ? QStringLiteral("done") : QStringLiteral("todo");
        task.position = i;
        task.dueAt = kBase.addSecs(qint64((i * 37) % 90) * 86400 + (i % 24) * 3600);
        if (i % 10 == 0)
            task.recurrence = i % 20 == 0 ? QStringLiteral("FREQ=DAILY") : QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TH");
        task.createdAt = kBase;
        task.updatedAt = kBase;
        ctx.insert(task);
        if (task.recurrence) {
            const QString day = QStringLiteral("2026-03-1%1").arg(i % 10);
            ctx.insert(LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(task.id, day),
                                                 QUuid::createUuid(), task.id, day});
        }
        for (int c = 0; c < checklistPerTask; ++c)
            ctx.insert(LocalChecklistItemRecord{QUuid::createUuid(), task.id, QStringLiteral("Step"), c == 0, c});
        if (checklistPerTask > 0 && i % 10 == 0)
            ctx.insert(LocalNoteRecord{QUuid::createUuid(), QStringLiteral("task"), task.id, std::nullopt,
                                       QStringLiteral("Note"), kBase, kBase});
    }
    for (int s = 0; s < 3; ++s) {
        const QUuid subscription = QUuid::createUuid();
        ctx.insert(LocalSubscriptionRecord{subscription, QStringLiteral("project"), projectId,
                                           QStringLiteral("Plan %1").arg(s), QStringLiteral("Provider"),
                                           QStringLiteral("active"), QStringLiteral("monthly"), 1, 1200,
                                           QStringLiteral("EUR"), QStringLiteral("2026-03-1%1").arg(s), std::nullopt,
                                           std::nullopt, std::nullopt, kBase, kBase, std::nullopt});
        ctx.insert(LocalVaultRecordRecord{QUuid::createUuid(), QStringLiteral("project"), projectId, std::nullopt,
                                          std::nullopt, subscription, QStringLiteral("domain"),
                                          QStringLiteral("site%1.example").arg(s), QStringLiteral("Registrar"),
                                          std::nullopt, QStringLiteral("2026-03-2%1").arg(s), std::nullopt, {}, kBase,
                                          kBase, std::nullopt});
        ctx.insert(LocalRoadmapItemRecord{QUuid::createUuid(), projectId, QStringLiteral("milestone"),
                                          QStringLiteral("Milestone %1").arg(s), std::nullopt,
                                          QStringLiteral("planned"), s, std::nullopt,
                                          QStringLiteral("2026-03-0%1").arg(s + 1), 0, kBase, kBase, std::nullopt});
    }
    for (int f = 0; f < 5; ++f)
        ctx.insert(LocalFinanceRecordRecord{QUuid::createUuid(), QStringLiteral("project"), projectId,
                                            f % 2 ? QStringLiteral("income") : QStringLiteral("expense"),
                                            QStringLiteral("Entry"), 1000 + f, QStringLiteral("EUR"),
                                            QStringLiteral("2026-03-0%1").arg(f + 1), std::nullopt, kBase, kBase,
                                            std::nullopt});
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<BenchStore> store;
    sqlite3* raw = nullptr;

    explicit Fixture(int projects)
    {
        const QString file = dir.filePath(QStringLiteral("local-projects-v2.store"));
        store = std::make_unique<BenchStore>(QStringLiteral("bench@example.com"), file);
        store->perform([&](LocalStoreContext& ctx) {
            for (int p = 0; p < projects; ++p)
                addProject(ctx, 1, p, 500);
        });
        sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Fixture() { sqlite3_close_v2(raw); }
};

Fixture& fixture(int projects)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& slot = fixtures[projects];
    if (!slot)
        slot = std::make_unique<Fixture>(projects);
    return *slot;
}

// Every column of every task row of the projects, read as SQLite hands them out; the number of rows.
qint64 readRawTaskRows(sqlite3* raw)
{
    return yorvane::bench::readEveryColumn(raw, "SELECT * FROM \"LocalTaskRecord\" WHERE \"projectId\" IS NOT NULL");
}

void BM_RawTaskRows(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    qint64 rows = 0;
    for (auto _ : state)
        rows = readRawTaskRows(f.raw);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_RawTaskRows)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_LoadOverview(benchmark::State& state)
{
    BenchStore& store = *fixture(int(state.range(0))).store;
    qsizetype items = 0;
    for (auto _ : state) {
        const YOverviewSnapshot snapshot = store.loadOverview(kFrom, kTo);
        items = snapshot.items.size();
        benchmark::DoNotOptimize(snapshot);
    }
    state.counters["items"] = double(items);
}
BENCHMARK(BM_LoadOverview)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// Per size, the overview and its raw read in turn in every iteration, so that the load of the machine weighs
// on both alike (the sizes are not mixed in one iteration: what a larger overview leaves to the allocator
// would be paid by the smaller one after it).
// - ratio: the overview's time over its raw read's (the goal is at most 3 at every size);
// - growth (from the size before, which runs first): how much longer the overview takes than at that size,
//   over how many more task rows there are: at most 1 when the time grows no faster than the data;
// - rawGrowth: the same for the raw read, what the machine itself does with more data.
void BM_OverviewOverRawRead(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    struct Measured {
        double overview = 0;
        double raw = 0;
        qint64 rows = 0;
    };
    static std::map<int, Measured> measured;
    const int size = int(state.range(0));
    Fixture& f = fixture(size);
    Clock::duration raw{};
    Clock::duration overview{};
    qint64 rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        rows = readRawTaskRows(f.raw);
        const auto between = Clock::now();
        {
            const YOverviewSnapshot snapshot = f.store->loadOverview(kFrom, kTo);
            benchmark::DoNotOptimize(snapshot);
        }
        const auto end = Clock::now();
        raw += between - start;
        overview += end - between;
    }
    const Measured now{double(overview.count()) / double(state.iterations()),
                       double(raw.count()) / double(state.iterations()), rows};
    state.counters["ratio"] = now.overview / now.raw;
    const auto previous = measured.lower_bound(size);
    if (previous != measured.begin()) {
        const Measured& smaller = std::prev(previous)->second;
        const double moreData = double(now.rows) / double(smaller.rows);
        state.counters["growth"] = now.overview / smaller.overview / moreData;
        state.counters["rawGrowth"] = now.raw / smaller.raw / moreData;
    }
    measured[size] = now;
}
BENCHMARK(BM_OverviewOverRawRead)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(3);

// The projects list's task progress: one taskProgress call for every project against the per-project reads it
// replaced (each project's whole task list, counted), both in every iteration of one size.
// - ratio: the per-project reads' time over the one call's (how many times faster the call is);
// - aggregateMs, perProjectMs: the mean time of each, per iteration.
void BM_TaskProgressOverPerProjectReads(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const int size = int(state.range(0));
    Fixture& f = fixture(size);
    QList<QUuid> projects;
    for (int p = 0; p < size; ++p)
        projects.append(projectIdFor(1, p));
    Clock::duration aggregate{};
    Clock::duration perProject{};
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            const QHash<QUuid, YTaskProgress> progress = f.store->taskProgress(projects, kFrom);
            benchmark::DoNotOptimize(progress);
        }
        const auto between = Clock::now();
        {
            QHash<QUuid, YTaskProgress> progress;
            for (const QUuid& id : projects)
                progress.insert(id, YTaskProgress::of(f.store->listTasks(TaskListContext::project(id)), kFrom));
            benchmark::DoNotOptimize(progress);
        }
        const auto end = Clock::now();
        aggregate += between - start;
        perProject += end - between;
    }
    const double iterations = double(state.iterations());
    state.counters["ratio"] = double(perProject.count()) / double(aggregate.count());
    state.counters["aggregateMs"] = std::chrono::duration<double, std::milli>(aggregate).count() / iterations;
    state.counters["perProjectMs"] = std::chrono::duration<double, std::milli>(perProject).count() / iterations;
}
BENCHMARK(BM_TaskProgressOverPerProjectReads)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_LoadAgenda(benchmark::State& state)
{
    BenchStore& store = *fixture(int(state.range(0))).store;
    for (auto _ : state) {
        const YOverviewSnapshot snapshot = store.loadAgenda(kFrom, kTo);
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_LoadAgenda)->Arg(50)->Unit(benchmark::kMillisecond);

// The time of the call is the time the write lock is held.
void BM_DeleteProject6000Tasks(benchmark::State& state)
{
    QTemporaryDir dir;
    BenchStore store(QStringLiteral("bench@example.com"), dir.filePath(QStringLiteral("local-projects-v2.store")));
    store.perform([&](LocalStoreContext& ctx) {
        for (int p = 0; p < 10; ++p)
            addProject(ctx, 2, p, 500);
    });
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        store.perform([&](LocalStoreContext& ctx) { addProject(ctx, 3, round, 6000, 2); });
        state.ResumeTiming();
        store.deleteProject(projectIdFor(3, round));
    }
}
BENCHMARK(BM_DeleteProject6000Tasks)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
BENCHMARK_MAIN();
