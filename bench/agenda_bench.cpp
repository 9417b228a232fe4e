// The Agenda's window work beside baselines measured in the same run.
//
// On the store of this computer (a real SQLite file) with 1,000, 5,000 and 10,000 dated tasks:
//
//   BareLoad        loadAgenda of the window: the baseline of a load.
//   LoadToRows      a fresh Agenda model loading the window until its rows are published.
//   QuickAction     one task ticked off or reopened on that window: the store call, the reload and the rows
//                   published again (the change path).
//
// On a window of 1,000, 10,000 and 50,000 items made in memory:
//
//   StableSortOnly  one stable sort of the dated items with the Agenda order alone: the baseline of an index.
//   IndexWindow     the whole index of a window: order, items, counts and days per kind (goal: ≤ 3× the sort).
//   DayLookups      what a redraw reads at 50,000 items: the selected day's items, its timed and anytime
//                   items, the day's count and every kind's count (goal: ≤ 1 ms).

#include "core/async.h"
#include "core/days.h"
#include "features/agenda/agenda_lists.h"
#include "features/agenda/agenda_model.h"
#include "store/local/local_project_data_store.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <map>
#include <memory>

namespace {

using namespace yorvane;

const QTimeZone kZone(QByteArrayLiteral("Europe/Berlin"));
const QDateTime kNow(QDate(2025, 3, 15), QTime(10, 0), kZone);

// The device's clock and zone fixed for the whole run, so every size sees the same window.
struct FixedDevice {
    FixedDevice()
    {
        Clock::setCurrent(&clock);
        DeviceTimeZone::setOverride(kZone);
    }
    FixedClock clock{kNow.toUTC()};
};

const QStringList kWords{QStringLiteral("invoice"), QStringLiteral("Review"), QStringLiteral("call"),
                         QStringLiteral("Design"),  QStringLiteral("renew"),  QStringLiteral("plan")};

// One store per size for the whole run: filling it costs more than the measurements.
struct Store {
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> store;
    QList<QUuid> tasks;
};

Store& storeOf(int count)
{
    static std::map<int, std::unique_ptr<Store>> made;
    std::unique_ptr<Store>& store = made[count];
    if (store)
        return *store;
    store = std::make_unique<Store>();
    store->store = std::make_shared<LocalProjectDataStore>(QStringLiteral("bench"), store->dir.filePath(QStringLiteral("store.sqlite")));
    // The store of this computer keeps project work; its agenda reads the tasks of its projects.
    const QUuid project = store->store->createProject(QUuid::createUuid(), QStringLiteral("Launch"), ProjectMode::local).id;
    for (int i = 0; i < count; ++i) {
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = TaskListContext::project(project);
        body.title = kWords[i % kWords.size()] + u' ' + QString::number(i);
        body.position = i;
        body.dueAt = kNow.addDays(i % 120 - 40).addSecs((i % 48) * 1800).toUTC();
        store->store->createTask(body);
        store->tasks.append(body.id);
    }
    return *store;
}

AgendaModuleModel::Stores storesOf(const std::shared_ptr<LocalProjectDataStore>& store)
{
    return {store, store, store, store};
}

void BareLoad(benchmark::State& state)
{
    FixedDevice device;
    Store& store = storeOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.store->loadAgenda(QStringLiteral("2025-01-29"), QStringLiteral("2025-06-13")));
}

void LoadToRows(benchmark::State& state)
{
    FixedDevice device;
    Store& store = storeOf(int(state.range(0)));
    InlineAsyncScope inlineCalls;
    for (auto _ : state) {
        AgendaModuleModel model(storesOf(store.store));
        model.loadWindow();
        benchmark::DoNotOptimize(model.filterEntries().items().size());
    }
}

void QuickAction(benchmark::State& state)
{
    FixedDevice device;
    Store& store = storeOf(int(state.range(0)));
    InlineAsyncScope inlineCalls;
    AgendaModuleModel model(storesOf(store.store));
    model.loadWindow();
    for (auto _ : state) {
        const std::optional<YOverviewItem> item = model.selectedItem();
        if (!item) {
            state.SkipWithError("no item on the selected day");
            return;
        }
        model.toggleCompletion(*item);
        benchmark::DoNotOptimize(model.selectedItem());
    }
}

// A window of `count` items over 136 days, of every kind, two in three with a time.
QList<YOverviewItem> windowItems(int count)
{
    static std::map<int, QList<YOverviewItem>> made;
    QList<YOverviewItem>& items = made[count];
    if (!items.isEmpty())
        return items;
    const YOverviewItemKind kinds[] = {YOverviewItemKind::task, YOverviewItemKind::reminder, YOverviewItemKind::task,
                                       YOverviewItemKind::vaultRenewal, YOverviewItemKind::subscriptionPayment,
                                       YOverviewItemKind::roadmapTarget};
    const QDate first(2025, 1, 29);
    for (int i = 0; i < count; ++i) {
        YOverviewItem item;
        item.id = QString::number(i);
        item.kind = kinds[i % 6];
        item.title = kWords[(i * 7) % kWords.size()] + u' ' + QString::number(count - i);
        const QDate day = first.addDays((i * 37) % 136);
        item.date = days::dayKey(day);
        if (i % 3 != 0)
            item.dueAt = QDateTime(day, QTime((i * 5) % 24, (i * 13) % 60), kZone).toUTC().toString(Qt::ISODate);
        items.append(item);
    }
    return items;
}

void StableSortOnly(benchmark::State& state)
{
    const QList<YOverviewItem> items = windowItems(int(state.range(0)));
    for (auto _ : state) {
        QList<YOverviewItem> sorted = items;
        std::stable_sort(sorted.begin(), sorted.end(), [](const YOverviewItem& a, const YOverviewItem& b) {
            return agenda::areInIncreasingOrder(a, b, QStringLiteral("en_US"), kZone);
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}

void IndexWindow(benchmark::State& state)
{
    const QList<YOverviewItem> items = windowItems(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(agenda::buildWindowIndex(items, QStringLiteral("en_US"), kZone));
}

void DayLookups(benchmark::State& state)
{
    const agenda::WindowIndex index = agenda::buildWindowIndex(windowItems(int(state.range(0))), QStringLiteral("en_US"), kZone);
    const QString day = QStringLiteral("2025-03-15");
    for (auto _ : state) {
        const QList<YOverviewItem> items = index.itemsOn(day, AgendaKindFilter::all);
        int timed = 0;
        for (const YOverviewItem& item : items)
            timed += agenda::minuteOfDay(item, kZone).has_value() ? 1 : 0;
        int counts = index.count(day, AgendaKindFilter::all);
        for (const AgendaKindFilter filter : agenda::kAllFilters)
            counts += index.count(filter);
        benchmark::DoNotOptimize(timed + counts);
    }
}

} // namespace

BENCHMARK(BareLoad)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadToRows)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickAction)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSortOnly)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexWindow)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(DayLookups)->Arg(50000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
