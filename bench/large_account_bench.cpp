// A large account on the store of this computer: 10, 50 and 200 projects of 500 tasks each (one in ten
// repeating weekly, every title its own, as people write them), seeded through the store's own CSV import
// (large_account_seed.h).
// Each path beside the raw read of the same rows in the same run:
//
//   RawTaskRows      every column of every task row, read as SQLite hands them out: the baseline of the
//                    overview.
//   HomeWindowRead   loadOverview of Home's window (30 days back, 30 ahead): the overview as most screens
//                    read it, with fewer occurrences than rows.
//   HomeFirstRead    loadNearestOccurrences of Home's window: what Home's first screen reads, one occurrence
//                    of each dated record, of the tasks only today's.
//   BareSearchRead   loadOverview of the search's window (180 days back, 365 ahead): the whole local overview
//                    of a long window, every occurrence of every repeating task.
//   SearchRead       loadNearestOccurrences of that window: what the search reads, one occurrence of each
//                    record, and the baseline of the search.
//   OverviewAfterOneEdit  one task renamed, then the same overview read again: the change path of a list
//                    that shows the overview.
//   OverviewOrder    the item order of that read's items alone, their titles new to the process (each run
//                    renames them all) or as the last read had them: what ordering adds to a first and to a
//                    repeated read.
//   SearchCatalogue  what the search field's worker does: that read and the items' search texts made (the
//                    GUI thread only takes the result).
//   BareAgendaRead   loadAgenda of the Agenda's window: the baseline.
//   AgendaDayRows    a fresh Agenda model until the selected day's timeline is published and the lines of its
//                    first screen are read, as the view does (the window around the day is read after it).
//   AgendaDemoDayRows  the same on a demo-sized account (5 projects of 30 tasks): the goal of AgendaDayRows.
//   AgendaAfterOneEdit  an open Agenda on the selected day: one of its tasks renamed, then the window read
//                    again, every row published anew (the rows the edit did not touch are kept) and the
//                    first screen's lines read again.
//
// The counters say how many items the search read and how many its catalogue keeps. The overview's reads also time the
// raw read right after their own (raw_ms) and give their time over it (x_raw): a baseline beside each read, which holds
// where the machine's speed changes from one benchmark to the next. Each figure is the median of five repetitions of
// three reads: a machine's speed can change for a while (other work, the host of a virtual machine), and one repetition
// caught in it would move a mean. The paths run one after another, not interleaved: the change paths and the order of
// known titles measure what the last read left behind, and a read of another size in between would take it away.

#include "bench_ratios.h"
#include "raw_rows.h"
#include "large_account_seed.h"

#include "app/toolbar_search.h"
#include "core/async.h"
#include "core/days.h"
#include "features/agenda/agenda_model.h"
#include "store/local/local_project_data_store.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QTimeZone>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

namespace {

using namespace yorvane;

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
    sqlite3* raw = nullptr;
    // A task with an occurrence on the selected day of the Agenda, renamed by the change paths.
    QUuid editedTask;
    int edits = 0;

    ~Account() { sqlite3_close_v2(raw); }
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
    const QList<QUuid> projectIds = bench::seedProjects(*account->store, projects);
    if (!projectIds.isEmpty()) {
        for (const YTask& task : account->store->listTasks(TaskListContext::project(projectIds.first()))) {
            // A Monday rule that started before: it has an occurrence on the selected day (a Monday).
            if (task.isRecurring() && task.dueAt && task.dueAt->toTimeZone(kZone).date() < kNow.date()) {
                account->editedTask = task.id;
                break;
            }
        }
    }
    const QByteArray file = account->dir.filePath(QStringLiteral("store.sqlite")).toUtf8();
    sqlite3_open_v2(file.constData(), &account->raw, SQLITE_OPEN_READONLY, nullptr);
    return *account;
}

// The demo's size, for the Agenda's first day: a handful of projects of a few dozen tasks, made as the large
// account's are.
constexpr int kDemoProjects = 5;
constexpr int kDemoTasksPerProject = 30;

Account& demoAccount()
{
    static std::unique_ptr<Account> account;
    if (account)
        return *account;
    account = std::make_unique<Account>();
    account->store = std::make_shared<LocalProjectDataStore>(QStringLiteral("bench"),
                                                             account->dir.filePath(QStringLiteral("store.sqlite")));
    const QString csv = bench::taskCsv(kDemoTasksPerProject);
    for (int p = 0; p < kDemoProjects; ++p) {
        const QUuid id = account->store
                             ->createProject(QUuid::createUuid(), QStringLiteral("Demo %1").arg(p), ProjectMode::local)
                             .id;
        QString titled = csv;
        titled.replace(QStringLiteral("Task number "), QStringLiteral("Demo %1 task ").arg(p));
        account->store->importTasksCSV(TaskListContext::project(id), titled);
    }
    return *account;
}

QString dayOffset(int days) { return toolbar_search::offsetDay(days, kNow, kZone); }

// Renames the edited task to a title it has not had yet.
void editOneTask(Account& account)
{
    UpdateTaskBody body;
    body.title = QStringLiteral("Renamed task %1").arg(++account.edits);
    account.store->updateTask(account.editedTask, body);
}

qint64 readRawTaskRows(const Account& account)
{
    return yorvane::bench::readEveryColumn(account.raw, "SELECT * FROM \"LocalTaskRecord\"");
}

void RawTaskRows(benchmark::State& state)
{
    Account& account = accountOf(int(state.range(0)));
    qint64 rows = 0;
    for (auto _ : state)
        rows = readRawTaskRows(account);
    state.counters["rows"] = double(rows);
}

// A path's reads timed from its start, then as many raw reads of the same rows right after them. The ratio of
// the two ("x_raw") holds where the machine's speed changes from one benchmark to the next; the ratio to
// RawTaskRows, measured apart, takes that change in with it.
class BesideRawRead {
public:
    explicit BesideRawRead(const Account& account) : account_(account) {}

    void finish(benchmark::State& state) const
    {
        const auto pathEnd = std::chrono::steady_clock::now();
        const auto reads = qint64(state.iterations());
        for (qint64 i = 0; i < reads; ++i)
            readRawTaskRows(account_);
        const std::chrono::duration<double, std::milli> path = pathEnd - start_;
        const std::chrono::duration<double, std::milli> raw = std::chrono::steady_clock::now() - pathEnd;
        state.counters["raw_ms"] = raw.count() / double(reads);
        state.counters["x_raw"] = path.count() / raw.count();
    }

private:
    const Account& account_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// loadOverview of the days from `back` days before today to `ahead` after it.
void readWindow(benchmark::State& state, int back, int ahead)
{
    FixedDevice device;
    Account& account = accountOf(int(state.range(0)));
    qsizetype read = 0;
    const BesideRawRead beside(account);
    for (auto _ : state) {
        const QList<YOverviewItem> items = account.store->loadOverview(dayOffset(-back), dayOffset(ahead)).items;
        read = items.size();
        benchmark::DoNotOptimize(read);
    }
    beside.finish(state);
    state.counters["read"] = double(read);
}

void BareSearchRead(benchmark::State& state) { readWindow(state, 180, 365); }

void HomeWindowRead(benchmark::State& state) { readWindow(state, 30, 30); }

// loadNearestOccurrences of the days from `back` days before today to `ahead` after it.
void readNearest(benchmark::State& state, int back, int ahead, OverviewStore::Days days)
{
    FixedDevice device;
    Account& account = accountOf(int(state.range(0)));
    qsizetype read = 0;
    const BesideRawRead beside(account);
    for (auto _ : state) {
        read = account.store->loadNearestOccurrences(dayOffset(-back), dayOffset(ahead), dayOffset(0), days).size();
        benchmark::DoNotOptimize(read);
    }
    beside.finish(state);
    state.counters["read"] = double(read);
}

void HomeFirstRead(benchmark::State& state) { readNearest(state, 30, 30, OverviewStore::Days::tasksOfToday); }

void SearchRead(benchmark::State& state) { readNearest(state, 180, 365, OverviewStore::Days::all); }

void SearchCatalogue(benchmark::State& state)
{
    FixedDevice device;
    Account& account = accountOf(int(state.range(0)));
    qsizetype kept = 0;
    for (auto _ : state) {
        const ToolbarSearchItems items(
            account.store->loadNearestOccurrences(dayOffset(-180), dayOffset(365), dayOffset(0),
                                                  OverviewStore::Days::all));
        kept = items.items.size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = double(kept);
}

void OverviewAfterOneEdit(benchmark::State& state)
{
    FixedDevice device;
    Account& account = accountOf(int(state.range(0)));
    for (auto _ : state) {
        editOneTask(account);
        benchmark::DoNotOptimize(account.store->loadOverview(dayOffset(-180), dayOffset(365)).items.size());
    }
}

// The search window's items of an account, read once per size.
const QList<YOverviewItem>& overviewItemsOf(int projects)
{
    static std::map<int, QList<YOverviewItem>> read;
    QList<YOverviewItem>& items = read[projects];
    if (items.isEmpty())
        items = accountOf(projects).store->loadOverview(dayOffset(-180), dayOffset(365)).items;
    return items;
}

void orderItems(benchmark::State& state, bool newTitles)
{
    FixedDevice device;
    const QList<YOverviewItem>& items = overviewItemsOf(int(state.range(0)));
    std::vector<QString> titles(size_t(items.size()));
    int run = 0;
    for (auto _ : state) {
        // The occurrences of one task share its title, as they do when the store makes them.
        state.PauseTiming();
        const QString mark = QStringLiteral(" #%1").arg(++run);
        QHash<QString, QString> renamed;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString& title = items.at(i).title;
            if (!newTitles) {
                titles[size_t(i)] = title;
                continue;
            }
            auto found = renamed.find(title);
            if (found == renamed.end())
                found = renamed.insert(title, title + mark);
            titles[size_t(i)] = *found;
        }
        state.ResumeTiming();
        const std::vector<quint32> order = YOverviewSnapshot::itemOrder(
            items.size(),
            [&](qsizetype i) {
                const YOverviewItem& item = items.at(i);
                return YOverviewSnapshot::SortFields{item.date ? QStringView(*item.date) : QStringView(),
                                                     bool(item.date), item.completed, item.kind,
                                                     QStringView(titles[size_t(i)])};
            },
            QStringLiteral("en_US"));
        benchmark::DoNotOptimize(order.data());
    }
}

void OverviewOrderNewTitles(benchmark::State& state) { orderItems(state, true); }
void OverviewOrderKnownTitles(benchmark::State& state) { orderItems(state, false); }

void BareAgendaRead(benchmark::State& state)
{
    FixedDevice device;
    Account& account = accountOf(int(state.range(0)));
    const BesideRawRead beside(account);
    for (auto _ : state)
        benchmark::DoNotOptimize(account.store->loadAgenda(dayOffset(-45), dayOffset(90)));
    beside.finish(state);
}

// The lines of the timeline a screen shows at its top, with those the view makes just beyond it.
qsizetype readFirstScreen(const AgendaModuleModel& model)
{
    constexpr int kScreenLines = 24;
    const AgendaTimelineRows& timeline = model.timelineEntries();
    const int lines = std::min(kScreenLines, timeline.lineCount());
    qsizetype read = 0;
    for (int row = 0; row < lines; ++row)
        read += timeline.at(row).key.size();
    return read;
}

// A fresh Agenda until its first day is shown; the rest of its window is read after, from the event loop.
void agendaDayRows(benchmark::State& state, Account& account)
{
    InlineAsyncScope inlineCalls;
    qsizetype lines = 0;
    for (auto _ : state) {
        AgendaModuleModel model({account.store, account.store, account.store, account.store});
        model.loadWindow();
        benchmark::DoNotOptimize(readFirstScreen(model));
        lines = model.timelineEntries().lineCount();
    }
    state.counters["lines"] = double(lines);
}

void AgendaDayRows(benchmark::State& state)
{
    FixedDevice device;
    agendaDayRows(state, accountOf(int(state.range(0))));
}

// The demo's first day, the goal of the large account's: its size argument is the demo's projects.
void AgendaDemoDayRows(benchmark::State& state)
{
    FixedDevice device;
    agendaDayRows(state, demoAccount());
}

void AgendaAfterOneEdit(benchmark::State& state)
{
    FixedDevice device;
    Account& account = accountOf(int(state.range(0)));
    InlineAsyncScope inlineCalls;
    AgendaModuleModel model({account.store, account.store, account.store, account.store});
    model.loadWindow();
    for (auto _ : state) {
        editOneTask(account);
        model.refresh();
        benchmark::DoNotOptimize(readFirstScreen(model));
    }
}

void sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(RawTaskRows)->Apply(sizes);
BENCHMARK(HomeWindowRead)->Apply(sizes);
BENCHMARK(HomeFirstRead)->Apply(sizes);
BENCHMARK(BareSearchRead)->Apply(sizes);
BENCHMARK(SearchRead)->Apply(sizes);
BENCHMARK(OverviewAfterOneEdit)->Apply(sizes);
BENCHMARK(OverviewOrderNewTitles)->Apply(sizes);
BENCHMARK(OverviewOrderKnownTitles)->Apply(sizes);
BENCHMARK(SearchCatalogue)->Apply(sizes);
BENCHMARK(BareAgendaRead)->Apply(sizes);
BENCHMARK(AgendaDayRows)->Apply(sizes);
BENCHMARK(AgendaDemoDayRows)
    ->Arg(kDemoProjects)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(AgendaAfterOneEdit)->Apply(sizes);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("HomeWindowRead", "RawTaskRows", 2.0, false);
    reporter.printRatio("HomeFirstRead", "RawTaskRows", 2.0, false);
    reporter.printRatio("BareSearchRead", "RawTaskRows", 0, false);
    reporter.printRatio("SearchRead", "RawTaskRows", 2.0, false);
    reporter.printRatio("OverviewAfterOneEdit", "RawTaskRows", 0, false);
    reporter.printRatio("OverviewOrderNewTitles", "RawTaskRows", 0, false);
    reporter.printRatio("OverviewOrderKnownTitles", "RawTaskRows", 0, false);
    reporter.printRatio("SearchCatalogue", "SearchRead", 0, false);
    reporter.printRatio("BareAgendaRead", "RawTaskRows", 2.0, false);
    reporter.printRatio("AgendaDayRows", "BareAgendaRead", 0, false);
    reporter.printRatio("AgendaAfterOneEdit", "BareAgendaRead", 0, false);
    // The Agenda's first day on a large account costs what the demo's does.
    if (reporter.seconds.contains("AgendaDayRows") && reporter.seconds.contains("AgendaDemoDayRows")) {
        const double demo = reporter.seconds["AgendaDemoDayRows"][kDemoProjects];
        std::printf("\nAgendaDayRows against the demo's (%d projects of %d tasks, %.2f ms) (goal: <= 1.20x)\n",
                    kDemoProjects, kDemoTasksPerProject, demo * 1000);
        for (const auto& [size, time] : reporter.seconds["AgendaDayRows"]) {
            if (demo > 0)
                std::printf("  %8lld  %6.2fx  %s\n", size, time / demo, time / demo <= 1.2 ? "met" : "missed");
        }
    }
    // The same goals against the raw read made right after each path's own reads.
    for (const char* path : {"HomeWindowRead", "HomeFirstRead", "SearchRead", "BareAgendaRead"})
        reporter.printCounterRatio(path, "x_raw", "the raw read beside it", 2.0);
    reporter.printGrowth();
    // From 50 to 200 projects the rows grow four times.
    reporter.printGrowthBetween(50, 200, 4.4, "RawTaskRows",
                                {"HomeWindowRead", "HomeFirstRead", "SearchRead", "BareAgendaRead"});
    benchmark::Shutdown();
    return 0;
}
