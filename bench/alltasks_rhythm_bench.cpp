// The personal tab's time-of-day table on the store of this computer, with 30, 300 and 1,000 open personal
// tasks; GUI-thread CPU time (ms) of:
//
//   RhythmOpen      the table made from the tab's rows, slice after slice until the rows near the screen are
//                   made, and drawn once (goal: about the same at every size: only those rows are made).
//   RhythmEdit      one task moved to another part of the day: the store's change, the window read again and
//                   the table following it; against EditNoTable, the same edit with no table shown (goal: the
//                   table's part grows like the rows, not like their square).
//   EditNoTable     the baseline of RhythmEdit.

#include "quick_bench_main.h"

#include "core/async.h"
#include "core/days.h"
#include "features/alltasks/alltasks_model.h"
#include "features/alltasks/alltasks_rows.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_project_data_store.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <ctime>
#include <map>
#include <memory>

Q_IMPORT_QML_PLUGIN(Yorvane_AllTasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_TasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace {

using namespace yorvane;

const QTimeZone kZone(QByteArrayLiteral("Europe/Berlin"));

double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Space {
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> store;
    QList<QUuid> tasks;
};

// One personal space per size, its tasks due over the next days at every hour.
Space& spaceOf(int count)
{
    static FixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(6, 0), kZone));
    Clock::setCurrent(&clock);
    DeviceTimeZone::setOverride(kZone);
    static std::map<int, std::unique_ptr<Space>> made;
    std::unique_ptr<Space>& space = made[count];
    if (space)
        return *space;
    space = std::make_unique<Space>();
    space->store = std::make_shared<LocalProjectDataStore>(QStringLiteral("bench-rhythm-%1").arg(count),
                                                           space->dir.filePath(QStringLiteral("store.sqlite")));
    const QUuid project = space->store->createProject(QUuid::createUuid(), QStringLiteral("Home"), ProjectMode::local).id;
    for (int i = 0; i < count; ++i) {
        CreateTaskBody body;
        body.id = QUuid::createUuid();
        body.context = TaskListContext::personal();
        body.title = QStringLiteral("Personal task %1").arg(i);
        body.dueAt = QDateTime(QDate(2026, 3, 10 + i % 5), QTime((i * 7) % 24, 15), kZone);
        space->tasks.append(space->store->createTask(body).id);
    }
    // The store of this computer reads personal tasks into the window for the demo's account only.
    LocalDemoAccess::setDemoProjectIds({project});
    return *space;
}

const QByteArray kTable = R"(
import QtQuick
import Yorvane.UI
import Yorvane.AllTasks
Item {
    width: 1280; height: 820
    property AllTasksRows rows
    YPageBackground { anchors.fill: parent }
    Flickable {
        anchors.fill: parent
        contentHeight: table.height
        AllTasksPersonalRhythmTable { id: table; objectName: "table"; x: 28; width: 1224; rows: parent.parent.parent.rows }
    }
}
)";

struct Tab {
    InlineAsyncScope inlineCalls;
    Space& space;
    std::unique_ptr<AllTasksModel> model;
    AllTasksRows rows;

    explicit Tab(int count)
        : space(spaceOf(count))
    {
        const auto& store = space.store;
        model = std::make_unique<AllTasksModel>(AllTasksModel::Stores{store, store, store, store, store});
        model->setLocaleId(QStringLiteral("en_US"));
        model->load();
        rows.setModel(model.get());
        rows.setTab(QStringLiteral("personal"));
        if (rows.itemCount() < count / 2)
            qFatal("the personal tab holds %d rows of %d", rows.itemCount(), count);
    }
};

// Lets the table make its rows near the screen, slice after slice, until it has made them all.
void settle(bench::QuickScreen& screen)
{
    QObject* table = screen.find(QStringLiteral("table"));
    if (!QTest::qWaitFor([&] { return table->property("reach_").toDouble() > 0 && !table->property("growing_").toBool(); }, 60000))
        qFatal("the table did not finish its rows");
}

void BM_RhythmOpen(benchmark::State& state)
{
    Tab tab(int(state.range(0)));
    for (auto _ : state) {
        const double started = threadMs();
        bench::QuickScreen screen(kTable, {{QStringLiteral("rows"), QVariant::fromValue<QObject*>(&tab.rows)}});
        settle(screen);
        screen.window->grabWindow();
        state.SetIterationTime((threadMs() - started) / 1e3);
    }
    state.counters["rows"] = double(tab.rows.itemCount());
}

// One task's time moved between the morning and the evening, back and forth.
void edit(benchmark::State& state, bool shown)
{
    Tab tab(int(state.range(0)));
    std::unique_ptr<bench::QuickScreen> screen;
    if (shown) {
        screen = std::make_unique<bench::QuickScreen>(kTable, QVariantMap{{QStringLiteral("rows"), QVariant::fromValue<QObject*>(&tab.rows)}});
        settle(*screen);
    }
    const QUuid task = tab.space.tasks.at(tab.space.tasks.size() / 2);
    bool evening = false;
    for (auto _ : state) {
        evening = !evening;
        const double started = threadMs();
        UpdateTaskBody body;
        body.dueAt = Patch<QDateTime>::value(QDateTime(QDate(2026, 3, 12), evening ? QTime(18, 0) : QTime(8, 0), kZone));
        tab.space.store->updateTask(task, body);
        tab.model->load();
        QCoreApplication::processEvents();
        if (screen)
            screen->window->grabWindow();
        state.SetIterationTime((threadMs() - started) / 1e3);
    }
}

void BM_RhythmEdit(benchmark::State& state) { edit(state, true); }
void BM_EditNoTable(benchmark::State& state) { edit(state, false); }

} // namespace

BENCHMARK(BM_RhythmOpen)->Arg(30)->Arg(300)->Arg(1000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RhythmEdit)->Arg(30)->Arg(300)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditNoTable)->Arg(30)->Arg(300)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return yorvane::bench::runQuickBenchmarks(argc, argv);
}
