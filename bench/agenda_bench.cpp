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
//
// GUI-thread work (CPU time of the main thread, the read and the index running on the pool as in the
// application) on a window of 5,000 items over its days with 0, 500, 2,500 and 10,000 more on one day; 0 is
// the baseline, an ordinary day of about 40 items (goal: each size within a few times the baseline, not
// growing with the day):
//
//   OpenOnCrowdedDay    a fresh Agenda model loading the window on that day until its rows are published.
//   ChooseCrowdedDay    choosing that day from a quiet day of the window held.
//   PickOnCrowdedDay    picking another item of that day.
//   ReloadOnCrowdedDay  the window read again with one item of that day at another time, its first screen
//                       read as the view does.
//   OpenListAndCompact  a fresh Agenda model loading the window, then switched to the list and to the compact
//                       cards, the first screen of each read as the views do.
//   ChangeOneInList     the window read again with one item of the crowded day at another time while the list
//                       shows, its first screen read as the view does.
// Each of these prints its GUI-thread time over that of 0 ("vsEmpty").

#include "core/async.h"
#include "core/days.h"
#include "features/agenda/agenda_lists.h"
#include "features/agenda/agenda_model.h"
#include "store/local/local_project_data_store.h"
#include "store/overview_store.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <QCoreApplication>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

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

// ---- A crowded day ----

// The store of the Agenda's window handing out one window held in memory, as fast as a read can be, so that
// what is measured is what the model does with it.
class HeldWindowStore final : public OverviewStore {
public:
    explicit HeldWindowStore(YOverviewSnapshot window)
        : window_(std::move(window))
    {
    }
    void setWindow(YOverviewSnapshot window) { window_ = std::move(window); }
    YOverviewSnapshot loadOverview(const QString&, const QString&) override { return window_; }
    YOverviewSnapshot loadAgenda(const QString&, const QString&) override { return window_; }
    ManualReminder getManualReminder(const QUuid&) override { throw std::logic_error("not in this bench"); }
    ManualReminder createManualReminder(const QUuid&, const TaskListContext&, const ManualReminderDraft&) override
    {
        throw std::logic_error("not in this bench");
    }
    ManualReminder updateManualReminder(const QUuid&, const ManualReminderDraft&) override
    {
        throw std::logic_error("not in this bench");
    }
    ManualReminder completeManualReminder(const QUuid&) override { throw std::logic_error("not in this bench"); }
    ManualReminder snoozeManualReminder(const QUuid&, const QDateTime&) override
    {
        throw std::logic_error("not in this bench");
    }
    void deleteManualReminder(const QUuid&) override { throw std::logic_error("not in this bench"); }

private:
    YOverviewSnapshot window_;
};

const QString kCrowdedDay = QStringLiteral("2025-03-15");
const QString kQuietDay = QStringLiteral("2025-03-10");

// 5,000 items of every kind over the window's days, then `crowd` project tasks on the crowded day, two in
// three with a time spread over the day.
YOverviewSnapshot crowdedWindow(int crowd)
{
    YOverviewSnapshot snapshot;
    snapshot.window = {QStringLiteral("2025-01-29"), QStringLiteral("2025-06-13"), kCrowdedDay};
    snapshot.items = windowItems(5000);
    const QUuid project = QUuid::fromString(QStringLiteral("5a000000-0000-4000-8000-000000000003"));
    const QDate day(2025, 3, 15);
    for (int i = 0; i < crowd; ++i) {
        YOverviewItem item;
        item.id = QStringLiteral("crowd-") + QString::number(i);
        item.title = kWords[i % kWords.size()] + QStringLiteral(" step ") + QString::number(i);
        item.date = kCrowdedDay;
        item.scope = YTaskScope::project;
        item.projectId = project;
        item.projectName = QStringLiteral("Launch");
        item.status = i % 2 ? QStringLiteral("in_progress") : QStringLiteral("todo");
        if (i % 3 != 0)
            item.dueAt = QDateTime(day, QTime(6 + (i * 7) % 17, (i * 11) % 60), kZone).toUTC().toString(Qt::ISODate);
        snapshot.items.append(item);
    }
    return snapshot;
}

struct CrowdedStores {
    std::shared_ptr<HeldWindowStore> window;
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> rest;
    AgendaModuleModel::Stores stores() const { return {window, rest, rest, rest}; }
};

CrowdedStores& crowdedStoresOf(int crowd)
{
    static std::map<int, std::unique_ptr<CrowdedStores>> made;
    std::unique_ptr<CrowdedStores>& stores = made[crowd];
    if (!stores) {
        stores = std::make_unique<CrowdedStores>();
        stores->window = std::make_shared<HeldWindowStore>(crowdedWindow(crowd));
        // Only the window is read; the quick actions' areas are never reached.
        stores->rest = std::make_shared<LocalProjectDataStore>(QStringLiteral("bench"),
                                                               stores->dir.filePath(QStringLiteral("store.sqlite")));
    }
    return *stores;
}

// The CPU time of the calling thread: the GUI thread's own work, not the pool's nor the time spent waiting.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Loads the window as the screen does, the read and the index on the pool, and waits for its rows.
void loadAndWait(AgendaModuleModel& model)
{
    model.loadWindow();
    while (model.isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void OpenOnCrowdedDay(benchmark::State& state)
{
    FixedDevice device;
    const CrowdedStores& stores = crowdedStoresOf(int(state.range(0)));
    for (auto _ : state) {
        const double start = threadSeconds();
        auto model = std::make_unique<AgendaModuleModel>(stores.stores());
        loadAndWait(*model);
        state.SetIterationTime(threadSeconds() - start);
        benchmark::DoNotOptimize(model->timedCount());
    }
    state.counters["dayItems"] = double(state.range(0));
}

void ChooseCrowdedDay(benchmark::State& state)
{
    FixedDevice device;
    const CrowdedStores& stores = crowdedStoresOf(int(state.range(0)));
    for (auto _ : state) {
        // Opened on a quiet day of the same window, so nothing of the crowded day was made before.
        auto model = std::make_unique<AgendaModuleModel>(stores.stores());
        model->selectDay(kQuietDay);
        while (model->isLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double start = threadSeconds();
        model->selectDay(kCrowdedDay);
        state.SetIterationTime(threadSeconds() - start);
        if (model->isLoading()) {
            state.SkipWithError("the crowded day lies outside the window held");
            return;
        }
    }
}

void PickOnCrowdedDay(benchmark::State& state)
{
    FixedDevice device;
    const CrowdedStores& stores = crowdedStoresOf(int(state.range(0)));
    AgendaModuleModel model(stores.stores());
    loadAndWait(model);
    const agenda::ItemsView day = model.index().runOn(kCrowdedDay, AgendaKindFilter::all);
    const QString first = day.at(0).id;
    const QString middle = day.at(day.size() / 2).id;
    bool flip = false;
    for (auto _ : state) {
        const double start = threadSeconds();
        model.selectItem((flip = !flip) ? middle : first);
        state.SetIterationTime(threadSeconds() - start);
    }
}

// A window that changes back and forth, held where the bench swaps it: the crowded window, and the same with
// the crowded day's first timed item (an item of the window's own when the day holds no crowd) moved to the
// evening. The rest is in a store of its own.
struct ChangingWindow {
    explicit ChangingWindow(int crowd)
        : window(crowdedWindow(crowd))
        , moved(window)
    {
        for (YOverviewItem& item : moved.items) {
            if (item.date == kCrowdedDay && item.dueAt) {
                item.dueAt = QDateTime(QDate(2025, 3, 15), QTime(21, 5), kZone).toUTC().toString(Qt::ISODate);
                break;
            }
        }
        stores.window = std::make_shared<HeldWindowStore>(window);
        stores.rest = std::make_shared<LocalProjectDataStore>(QStringLiteral("bench"),
                                                              stores.dir.filePath(QStringLiteral("store.sqlite")));
    }
    // The other of the two windows each time.
    void swap() { stores.window->setWindow((flip = !flip) ? moved : window); }

    CrowdedStores stores;
    YOverviewSnapshot window;
    YOverviewSnapshot moved;
    bool flip = false;
};

void ReloadOnCrowdedDay(benchmark::State& state)
{
    FixedDevice device;
    const int crowd = int(state.range(0));
    ChangingWindow changing(crowd);
    AgendaModuleModel model(changing.stores.stores());
    loadAndWait(model);
    // The timeline's band where a view at the page's top holds it (an 820 high screen and half of one below),
    // so each reload also places the lines the view shows.
    model.timelineBand()->setRange(-410, 1640, 0);
    const AgendaTimelineRows& timeline = model.timelineEntries();
    const auto readFirstScreen = [&] {
        qsizetype read = 0;
        for (int row = 0; row < std::min(24, timeline.lineCount()); ++row)
            read += timeline.at(row).key.size();
        return read;
    };
    readFirstScreen();
    for (auto _ : state) {
        changing.swap();
        const double start = threadSeconds();
        loadAndWait(model);
        benchmark::DoNotOptimize(readFirstScreen());
        state.SetIterationTime(threadSeconds() - start);
    }
}

// The first screen of the list (the first day cards and their first rows) and of the compact cards, read as
// the views do.
qsizetype readListScreen(const AgendaModuleModel& model)
{
    qsizetype read = 0;
    const GadgetListModel<AgendaGroupEntry>& groups = model.groupEntries();
    int rows = 0;
    for (int group = 0; group < groups.count() && rows < 12; ++group) {
        const auto* items = model.groupItemEntries(groups.at(group).date);
        for (int row = 0; items && row < items->count() && rows < 12; ++row, ++rows)
            read += items->at(row).title.size();
    }
    return read;
}

qsizetype readCompactScreen(const AgendaModuleModel& model)
{
    qsizetype read = 0;
    const auto& cards = model.compactEntries();
    for (int row = 0; row < std::min(24, cards.count()); ++row)
        read += cards.at(row).title.size();
    return read;
}

// The GUI-thread time of an iteration at crowd 0, which the other crowds are told against.
void tellAgainstEmpty(benchmark::State& state, const std::string& name, double seconds)
{
    static std::map<std::string, double> empty;
    const double perIteration = seconds / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (state.range(0) == 0)
        empty[name] = perIteration;
    else if (const auto base = empty.find(name); base != empty.end() && base->second > 0)
        state.counters["vsEmpty"] = perIteration / base->second;
}

void OpenListAndCompact(benchmark::State& state)
{
    FixedDevice device;
    const CrowdedStores& stores = crowdedStoresOf(int(state.range(0)));
    double total = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        auto model = std::make_unique<AgendaModuleModel>(stores.stores());
        loadAndWait(*model);
        model->selectDay(kCrowdedDay);
        model->setViewMode(QStringLiteral("list"));
        benchmark::DoNotOptimize(readListScreen(*model));
        model->setViewMode(QStringLiteral("compact"));
        benchmark::DoNotOptimize(readCompactScreen(*model));
        const double spent = threadSeconds() - start;
        state.SetIterationTime(spent);
        total += spent;
    }
    tellAgainstEmpty(state, "OpenListAndCompact", total);
}

void ChangeOneInList(benchmark::State& state)
{
    FixedDevice device;
    const int crowd = int(state.range(0));
    ChangingWindow changing(crowd);
    AgendaModuleModel model(changing.stores.stores());
    loadAndWait(model);
    model.selectDay(kCrowdedDay);
    model.setViewMode(QStringLiteral("list"));
    readListScreen(model);
    double total = 0;
    for (auto _ : state) {
        changing.swap();
        const double start = threadSeconds();
        loadAndWait(model);
        benchmark::DoNotOptimize(readListScreen(model));
        const double spent = threadSeconds() - start;
        state.SetIterationTime(spent);
        total += spent;
    }
    tellAgainstEmpty(state, "ChangeOneInList", total);
}

void crowds(benchmark::internal::Benchmark* bench)
{
    // A fixed count: GUI work a small part of each iteration's time, a count chosen by it would run long.
    bench->Arg(0)->Arg(500)->Arg(2500)->Arg(10000)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BareLoad)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadToRows)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickAction)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSortOnly)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexWindow)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(DayLookups)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenOnCrowdedDay)->Apply(crowds);
BENCHMARK(ChooseCrowdedDay)->Apply(crowds);
BENCHMARK(PickOnCrowdedDay)->Apply(crowds);
BENCHMARK(ReloadOnCrowdedDay)->Apply(crowds);
BENCHMARK(OpenListAndCompact)->Apply(crowds);
BENCHMARK(ChangeOneInList)->Apply(crowds);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
