// The local overview over one project of 10,000 tasks (a tenth of them repeating, daily or weekly, with some
// completed days) for a 31-day window, beside the bare read of the same task rows as the baseline, and the
// agenda (the overview plus its dated filter).

#include "store/local/local_project_data_store.h"
#include "store/local/local_records.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QUuid>

#include <memory>

namespace {

using namespace yorvane;

class BenchStore : public LocalProjectDataStore {
public:
    using LocalProjectDataStore::LocalProjectDataStore;
    using LocalProjectDataStore::perform;
};

const QUuid kProject = QUuid::fromString(QLatin1String("11111111-1111-4111-8111-111111111111"));

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<BenchStore> store;

    Fixture()
    {
        store = std::make_unique<BenchStore>(QStringLiteral("bench@example.com"),
                                             dir.filePath(QStringLiteral("local-projects-v2.store")));
        store->createProject(kProject, QStringLiteral("Bench"), ProjectMode::local);
        store->perform([](LocalStoreContext& ctx) {
            const QDateTime base = QDateTime::fromString(QStringLiteral("2026-02-01T09:00:00Z"), Qt::ISODate);
            for (int i = 0; i < 10000; ++i) {
                LocalTaskRecord task;
                task.id = QUuid::createUuid();
                task.scopeRaw = QStringLiteral("project");
                task.projectId = kProject;
                task.title = QStringLiteral("Task %1").arg(i);
                task.statusRaw = i % 4 == 0 ? QStringLiteral("done") : QStringLiteral("todo");
                task.position = i;
                task.dueAt = base.addSecs(qint64(i % 90) * 86400 + (i % 24) * 3600);
                if (i % 10 == 0)
                    task.recurrence = i % 20 == 0 ? QStringLiteral("FREQ=DAILY") : QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TH");
                task.createdAt = base;
                task.updatedAt = base;
                ctx.insert(task);
                if (task.recurrence) {
                    const QString day = QStringLiteral("2026-03-1%1").arg(i % 10);
                    ctx.insert(LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(task.id, day),
                                                         QUuid::createUuid(), task.id, day});
                }
            }
        });
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_TaskRowsOnly(benchmark::State& state)
{
    BenchStore& store = *fixture().store;
    for (auto _ : state) {
        auto rows = store.perform(
            [](LocalStoreContext& ctx) { return ctx.fetchWhere(&LocalTaskRecord::projectId, kProject); });
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_TaskRowsOnly)->Unit(benchmark::kMillisecond);

void BM_LoadOverview10kTasks31Days(benchmark::State& state)
{
    BenchStore& store = *fixture().store;
    qsizetype items = 0;
    for (auto _ : state) {
        const YOverviewSnapshot snapshot = store.loadOverview(QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"));
        items = snapshot.items.size();
        benchmark::DoNotOptimize(snapshot);
    }
    state.counters["items"] = double(items);
}
BENCHMARK(BM_LoadOverview10kTasks31Days)->Unit(benchmark::kMillisecond);

void BM_LoadAgenda10kTasks31Days(benchmark::State& state)
{
    BenchStore& store = *fixture().store;
    for (auto _ : state) {
        const YOverviewSnapshot snapshot = store.loadAgenda(QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"));
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_LoadAgenda10kTasks31Days)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
