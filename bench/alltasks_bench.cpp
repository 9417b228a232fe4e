// All Tasks on the store of this computer (a real SQLite file), beside bare store reads in the same run:
//
//   OverviewAlone   loadOverview of the window: the baseline of a load.
//   ModelLoad       a fresh model loading the window with its projects and the categories of every project
//                   in it (goal: ≤ 2× OverviewAlone).
//
// On 20, 100 and 200 projects of 500 tasks each. The rows, on 1,000, 10,000 and 50,000 items of every kind:
//
//   SortOnly        one stable sort in the row order: the baseline.
//   PresentRows     the same sort and every row's cells decided (goal: ≤ 3× SortOnly).
//
// The work tab's rows, on the same sizes:
//
//   SortTab         one stable sort of the tab's rows: the baseline of the tab's pipeline.
//   TabPipeline     the tab's rows, one per task for the status, the project and category filters, the time
//                   of day groups and the counts (goal: ≤ 3× SortTab).
//   EditOneRow      one row ticked: the pipeline again, every row decided and the list published keeping its
//                   rows, as the screen does after an edit (goal: ≤ 3× PresentRows of the tab's rows).

#include "core/async.h"
#include "core/days.h"
#include "core/gadget_list_model.h"
#include "features/alltasks/alltasks_model.h"
#include "features/alltasks/alltasks_pipeline.h"
#include "features/alltasks/alltasks_row_entry.h"
#include "store/local/local_project_data_store.h"

#include "task_csv_text.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

using namespace yorvane;

const QTimeZone kZone(QByteArrayLiteral("Europe/Berlin"));

// Mid-June: the tasks' due days fall in every month of the year, so a quarter of them lie in the window.
void fixToday()
{
    static FixedClock clock(QDateTime(QDate(2026, 6, 15), QTime(9, 0), kZone));
    Clock::setCurrent(&clock);
    DeviceTimeZone::setOverride(kZone);
}

struct Workspace {
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> store;
};

// One store per size for the whole run: importing 100,000 tasks costs more than the measurements.
Workspace& workspaceOf(int projects)
{
    static std::map<int, std::unique_ptr<Workspace>> made;
    std::unique_ptr<Workspace>& workspace = made[projects];
    if (workspace)
        return *workspace;
    fixToday();
    workspace = std::make_unique<Workspace>();
    workspace->store = std::make_shared<LocalProjectDataStore>(QStringLiteral("bench"),
                                                               workspace->dir.filePath(QStringLiteral("store.sqlite")));
    const QString csv = bench::taskCsv(500);
    for (int p = 0; p < projects; ++p) {
        const QUuid id = workspace->store->createProject(QUuid::createUuid(), QStringLiteral("Project %1").arg(p),
                                                         ProjectMode::local).id;
        workspace->store->importTasksCSV(TaskListContext::project(id), csv);
    }
    return *workspace;
}

void BM_OverviewAlone(benchmark::State& state)
{
    Workspace& workspace = workspaceOf(int(state.range(0)));
    const QString from = days::addDays(personTodayKey(), -30).value();
    const QString to = days::addDays(personTodayKey(), 30).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(workspace.store->loadOverview(from, to));
}

void BM_ModelLoad(benchmark::State& state)
{
    Workspace& workspace = workspaceOf(int(state.range(0)));
    InlineAsyncScope inlineCalls;
    for (auto _ : state) {
        AllTasksModel model;
        model.setStore(DataStoreHandle(workspace.store));
        model.load();
        benchmark::DoNotOptimize(model.items().size());
    }
}

QList<YOverviewItem> itemsOf(int count)
{
    fixToday();
    static const YOverviewItemKind kinds[] = {YOverviewItemKind::task, YOverviewItemKind::task, YOverviewItemKind::reminder,
                                              YOverviewItemKind::subscriptionPayment, YOverviewItemKind::vaultRenewal,
                                              YOverviewItemKind::roadmapTarget};
    QList<YOverviewItem> items;
    items.reserve(count);
    const QUuid project = QUuid::createUuid();
    for (int i = 0; i < count; ++i) {
        YOverviewItem item;
        item.id = QString::number(i);
        item.sourceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.kind = kinds[i % 6];
        item.title = QStringLiteral("Item number %1 of the overview").arg(count - i);
        if (i % 7 != 0)
            item.date = days::addDays(personTodayKey(), i % 61 - 30).value();
        if (i % 3 == 0)
            item.dueAt = *item.date + QStringLiteral("T%1:15:00Z").arg(i % 24, 2, 10, QLatin1Char('0'));
        if (i % 2 == 0) {
            item.scope = YTaskScope::project;
            item.projectId = project;
            item.projectName = QStringLiteral("Spring launch");
        }
        item.completed = i % 5 == 0;
        if (i % 4 == 0)
            item.status = QStringLiteral("in_progress");
        if (i % 11 == 0)
            item.recurrence = QStringLiteral("FREQ=WEEKLY;BYDAY=MO");
        if (i % 3 == 1) {
            item.metadata.insert(QStringLiteral("checklistTotal"), QStringLiteral("8"));
            item.metadata.insert(QStringLiteral("checklistDone"), QString::number(i % 9));
        }
        items.append(item);
    }
    return items;
}

void BM_SortOnly(benchmark::State& state)
{
    const QList<YOverviewItem> items = itemsOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(alltasks::sorted(items, QStringLiteral("en_US")));
}

void BM_PresentRows(benchmark::State& state)
{
    const QList<YOverviewItem> items = itemsOf(int(state.range(0)));
    alltasks::RowInput input;
    input.tab = alltasks::Tab::work;
    input.today = personTodayKey();
    input.localeId = QStringLiteral("en_US");
    for (auto _ : state) {
        QList<AllTasksRowEntry> rows;
        rows.reserve(items.size());
        for (const YOverviewItem& item : alltasks::sorted(items, QStringLiteral("en_US")))
            rows.append(alltasks::presentRow(item, input));
        benchmark::DoNotOptimize(rows.size());
    }
}

QList<YOverviewItem> workItemsOf(int count)
{
    QList<YOverviewItem> items;
    for (const YOverviewItem& item : itemsOf(count)) {
        if (alltasks::tabMatches(alltasks::Tab::work, item))
            items.append(item);
    }
    return items;
}

// The tab's rows as the list shows them, with the counts beside them.
QList<YOverviewItem> pipeline(const QList<YOverviewItem>& tabItems, const QString& today)
{
    using namespace alltasks;
    const QString locale = QStringLiteral("en_US");
    const QList<YOverviewItem> status = displayItems(Tab::work, tabItems, today, StatusFilter::upcoming, locale);
    const QList<YOverviewItem> projects = projectFiltered(status, std::nullopt);
    const auto noLabel = [](const YOverviewItem&) { return std::optional<QString>(); };
    benchmark::DoNotOptimize(tabCounts(Tab::work, tabItems, today, locale));
    benchmark::DoNotOptimize(detailPreloadKey(projects));
    return groupedBySection(categoryFiltered(projects, std::nullopt, noLabel), Tab::work, locale);
}

void BM_SortTab(benchmark::State& state)
{
    const QList<YOverviewItem> items = workItemsOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(alltasks::sorted(items, QStringLiteral("en_US")));
    state.counters["rows"] = double(items.size());
}

void BM_TabPipeline(benchmark::State& state)
{
    const QList<YOverviewItem> items = workItemsOf(int(state.range(0)));
    const QString today = personTodayKey();
    for (auto _ : state)
        benchmark::DoNotOptimize(pipeline(items, today));
}

void BM_EditOneRow(benchmark::State& state)
{
    QList<YOverviewItem> items = workItemsOf(int(state.range(0)));
    const QString today = personTodayKey();
    alltasks::RowInput input;
    input.tab = alltasks::Tab::work;
    input.today = today;
    input.localeId = QStringLiteral("en_US");
    GadgetListModel<AllTasksRowEntry> list;
    const auto publish = [&] {
        QList<AllTasksRowEntry> rows;
        for (const YOverviewItem& item : pipeline(items, today))
            rows.append(alltasks::presentRow(item, input));
        list.setItemsKeepingRows(std::move(rows),
                                 [](const AllTasksRowEntry& a, const AllTasksRowEntry& b) { return a.itemId == b.itemId; });
    };
    publish();
    qsizetype edited = 0;
    for (auto _ : state) {
        items[edited].completed = !items[edited].completed;
        edited = (edited + 7) % items.size();
        publish();
    }
}

BENCHMARK(BM_OverviewAlone)->Arg(20)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelLoad)->Arg(20)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOnly)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentRows)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTab)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabPipeline)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditOneRow)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
