// The routing store where it costs something over the stores it routes to:
// - a call addressed by a task's id (a task update) among 1,000 to 100,000 local tasks, beside the same call
//   on the local store directly: the question "is this task local?" must stay a lookup by id (the goal: at
//   most 1.2 times the direct call);
// - the overview of 1,250 to 5,000 local and as many cloud items, the backend answering after 100 ms, beside
//   the cloud overview alone (the slower side): the local read runs while the backend answers (the goal: at
//   most 1.2 times the slower side).

#include "store/hybrid/cloud_store_side.h"
#include "store/hybrid/hybrid_project_data_store.h"
#include "store/hybrid/local_store_scope.h"
#include "platform/in_memory_secret_store.h"
#include "support/backend/loopback_backend.h"

#include "task_csv_text.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

using namespace yorvane;
using yorvane::test::LoopbackBackend;
using yorvane::test::ScriptedReply;

const QString kFrom = QStringLiteral("2026-01-01");
const QString kTo = QStringLiteral("2026-12-31");

// A local store of one project with `tasks` imported tasks, the cloud store on a loopback backend, and the
// routing store over both (sharing the one local store).
struct Stores {
    explicit Stores(int tasks, int cloudItems = 0, std::chrono::milliseconds cloudDelay = {})
    {
        scope = std::make_shared<LocalStoreScope>(QStringLiteral("bench"), dir.filePath(QStringLiteral("store.sqlite")));
        scope->store().createProject(project, QStringLiteral("Bench"), ProjectMode::local);
        scope->store().importTasksCSV(TaskListContext::project(project), bench::taskCsv(tasks));
        target = scope->store().listTasks(TaskListContext::project(project)).value(tasks / 2).id;

        QJsonArray items;
        for (int i = 0; i < cloudItems; ++i) {
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            items.append(QJsonObject{{QStringLiteral("id"), id},
                                     {QStringLiteral("kind"), QStringLiteral("task")},
                                     {QStringLiteral("sourceId"), id},
                                     {QStringLiteral("title"), QStringLiteral("Cloud task %1").arg(i)},
                                     {QStringLiteral("date"), QStringLiteral("2026-%1-%2")
                                                                  .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                                                  .arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
                                     {QStringLiteral("scope"), QStringLiteral("personal")},
                                     {QStringLiteral("completed"), false}});
        }
        QJsonObject counts;
        for (const char* counter : {"totalOpenTasks", "dueToday", "overdue", "upcoming", "remindersDueSoon"})
            counts.insert(QLatin1String(counter), 0);
        const QJsonObject window{{QStringLiteral("from"), kFrom}, {QStringLiteral("to"), kTo},
                                 {QStringLiteral("today"), QStringLiteral("2026-06-01")}};
        backend.on(QStringLiteral("GET"), QStringLiteral("overview"),
                   ScriptedReply::envelope(QJsonObject{{QStringLiteral("window"), window},
                                                       {QStringLiteral("items"), items},
                                                       {QStringLiteral("counts"), counts},
                                                       {QStringLiteral("financeTotals"), QJsonArray()},
                                                       {QStringLiteral("recentProjects"), QJsonArray()}})
                       .withDelay(cloudDelay));
        auto client = std::make_shared<APIClient>(
            APIConfiguration{backend.baseURL(), backend.healthURL(), QStringLiteral("https://app.test")},
            std::make_shared<HttpSession>(), KeychainSessionTokenStore(std::make_shared<InMemorySecretStore>()));
        cloud = std::make_shared<CloudProjectDataStore>(client);
        hybrid = std::make_unique<HybridProjectDataStore>(
            std::make_shared<CloudStoreSide>(cloud), [this](const QString&) { return scope; }, QStringLiteral("bench"),
            HybridProjectDataStore::DemoMode{[] { return false; }});
    }

    QTemporaryDir dir;
    QUuid project = QUuid::createUuid();
    QUuid target;
    std::shared_ptr<LocalStoreScope> scope;
    LoopbackBackend backend;
    std::shared_ptr<CloudProjectDataStore> cloud;
    std::unique_ptr<HybridProjectDataStore> hybrid;
};

void updateLoop(benchmark::State& state, ProjectDataStore& store, const QUuid& task)
{
    UpdateTaskBody body;
    int round = 0;
    for (auto _ : state) {
        body.title = QStringLiteral("Renamed %1").arg(++round);
        benchmark::DoNotOptimize(store.updateTask(task, body));
    }
}

void BM_UpdateTask_Routed(benchmark::State& state)
{
    Stores stores(int(state.range(0)));
    updateLoop(state, *stores.hybrid, stores.target);
}

void BM_UpdateTask_LocalBaseline(benchmark::State& state)
{
    Stores stores(int(state.range(0)));
    updateLoop(state, stores.scope->store(), stores.target);
}

void BM_Overview_BothSides(benchmark::State& state)
{
    Stores stores(int(state.range(0)), int(state.range(0)), std::chrono::milliseconds(100));
    for (auto _ : state)
        benchmark::DoNotOptimize(stores.hybrid->loadOverview(kFrom, kTo));
}

void BM_Overview_CloudAloneBaseline(benchmark::State& state)
{
    Stores stores(0, int(state.range(0)), std::chrono::milliseconds(100));
    for (auto _ : state)
        benchmark::DoNotOptimize(stores.cloud->loadOverview(kFrom, kTo));
}

BENCHMARK(BM_UpdateTask_Routed)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateTask_LocalBaseline)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Overview_BothSides)->Arg(1'250)->Arg(2'500)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Overview_CloudAloneBaseline)->Arg(1'250)->Arg(2'500)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
