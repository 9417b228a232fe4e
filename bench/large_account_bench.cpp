// A large account on the store of this computer: 10, 50 and 200 projects of 500 tasks each (one in ten
// repeating weekly), seeded through the store's own CSV import. Each path beside the raw read of the same rows
// in the same run:
//
//   BareSearchRead   loadOverview of the search's window (180 days back, 365 ahead): the baseline.
//   SearchCatalogue  what the search field's worker does with it: the same read, one item kept per record
//                    and their search texts made (the GUI thread only takes the result).
//   BareAgendaRead   loadAgenda of the Agenda's window: the baseline.
//   AgendaDayRows    a fresh Agenda model loading that window until the selected day's timeline lines (and
//                    every other row) are published.
//
// The counters say how many items the search read and how many its catalogue keeps.

#include "bench_ratios.h"
#include "task_csv_text.h"

#include "app/toolbar_search.h"
#include "core/async.h"
#include "core/days.h"
#include "features/agenda/agenda_model.h"
#include "store/local/local_project_data_store.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <map>
#include <memory>

namespace {

using namespace yorvane;

constexpr int kTasksPerProject = 500;
const QTimeZone kZone(QByteArrayLiteral("Europe/Berlin"));
// Inside the year the seeded tasks are due in.
const QDateTime kNow(QDate(2026, 6, 15), QTime(10, 0), kZone);

struct FixedDevice {
    FixedDevice()
    {
        Clock::setCurrent(&clock);
        DeviceTimeZone::setOverride(kZone);
    }
    FixedClock clock{kNow.toUTC()};
};

struct Account {
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> store;
};

Account& accountOf(int projects)
{
    static std::map<int, std::unique_ptr<Account>> made;
    std::unique_ptr<Account>& account = made[projects];
    if (account)
        return *account;
    account = std::make_unique<Account>();
    account->store = std::make_shared<LocalProjectDataStore>(QStringLiteral("bench"),
                                                             account->dir.filePath(QStringLiteral("store.sqlite")));
    const QString csv = bench::taskCsv(kTasksPerProject);
    for (int p = 0; p < projects; ++p) {
        const QUuid id = account->store
                             ->createProject(QUuid::createUuid(), QStringLiteral("Project %1").arg(p), ProjectMode::local)
                             .id;
        account->store->importTasksCSV(TaskListContext::project(id), csv);
    }
    return *account;
}

QString dayOffset(int days) { return toolbar_search::offsetDay(days, kNow, kZone); }

void BareSearchRead(benchmark::State& state)
{
    FixedDevice device;
    Account& account = accountOf(int(state.range(0)));
    qsizetype read = 0;
    for (auto _ : state) {
        const QList<YOverviewItem> items = account.store->loadOverview(dayOffset(-180), dayOffset(365)).items;
        read = items.size();
        benchmark::DoNotOptimize(read);
    }
    state.counters["read"] = double(read);
}

void SearchCatalogue(benchmark::State& state)
{
    FixedDevice device;
    Account& account = accountOf(int(state.range(0)));
    qsizetype kept = 0;
    for (auto _ : state) {
        const ToolbarSearchItems items(toolbar_search::searchedOccurrences(
            account.store->loadOverview(dayOffset(-180), dayOffset(365)).items, dayOffset(0)));
        kept = items.items.size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = double(kept);
}

void BareAgendaRead(benchmark::State& state)
{
    FixedDevice device;
    Account& account = accountOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(account.store->loadAgenda(dayOffset(-45), dayOffset(90)));
}

void AgendaDayRows(benchmark::State& state)
{
    FixedDevice device;
    Account& account = accountOf(int(state.range(0)));
    InlineAsyncScope inlineCalls;
    qsizetype lines = 0;
    for (auto _ : state) {
        AgendaModuleModel model({account.store, account.store, account.store, account.store});
        model.loadWindow();
        lines = model.timelineEntries().items().size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
}

void sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BareSearchRead)->Apply(sizes);
BENCHMARK(SearchCatalogue)->Apply(sizes);
BENCHMARK(BareAgendaRead)->Apply(sizes);
BENCHMARK(AgendaDayRows)->Apply(sizes);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("SearchCatalogue", "BareSearchRead", 0, false);
    reporter.printRatio("AgendaDayRows", "BareAgendaRead", 0, false);
    benchmark::Shutdown();
    return 0;
}
