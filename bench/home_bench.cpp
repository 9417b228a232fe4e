// The home dashboard, beside baselines measured in the same run:
//
//   FullLoad          a full load over 200 projects on stores that take 10 ms a call, on the worker pool, until
//                     the loading state ends (goal: ≤ 1.3× SequentialChain).
//   SequentialChain   what no load can beat: the project list, then the 50 rounds of four finance calls.
//
// On 1,000, 5,000 and 20,000 overview items:
//
//   Cards             what the cards are given from a new overview: the day's items, the roadmap targets,
//                     the renewals and the day's timeline with its lanes (goal: ≤ 3× OnePass).
//   Tick              one item ticked on the long list: the snapshot made again and the cards with it
//                     (goal: ≤ 3× OnePass).
//   OnePass           one pass over the items that reads each one's day and due instant: the baseline.
//
// And the screen on the software renderer:
//
//   ResizeFrame       one frame after the width moves to the next arrangement (wide, medium, narrow)
//                     (goal: ≤ 16 ms).

#include "quick_bench_main.h"

#include "core/async.h"
#include "core/json.h"
#include "features/home/home_cards.h"
#include "features/home/home_dashboard_model.h"
#include "features/home/home_lists.h"
#include "store/local/local_project_data_store.h"
#include "support/mock_document_store.h"
#include "support/mock_finance_store.h"
#include "support/mock_overview_store.h"
#include "support/mock_project_store.h"
#include "support/mock_task_store.h"
#include "support/mock_vault_store.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <QtQml/qqmlextensionplugin.h>

#include <map>
#include <memory>

// Measures the home dashboard in three independent groups: loading from slow stores, computing the
// cards, and drawing frames. The load group runs one model over mocks that sleep on each call and
// waits in an event loop for its change signal. The card group shares cached synthetic snapshots,
// so the baseline and the card work read the same items. The frame group fills a temporary SQLite
// store and shows the real QML view at changing widths. The plugin imports link the static QML
// modules into this executable, which the imports in the QML text need.
Q_IMPORT_QML_PLUGIN(Yorvane_HomePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_WeatherPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace {

using namespace yorvane;
using ::testing::_;
using ::testing::NiceMock;

// Also sets the length of the baseline chain, which divides it by 4: 200 projects give 50 rounds.
constexpr int kProjects = 200;
constexpr unsigned long kCallMs = 10;

// Blocks the calling thread, so calls made on one thread add up while calls on different threads
// can overlap.
void slowCall() { QThread::msleep(kCallMs); }

QList<YProject> manyProjects()
{
    QList<YProject> projects;
    for (int i = 0; i < kProjects; ++i) {
        YProject p;
        p.id = QUuid::createUuid();
        p.name = QStringLiteral("Project %1").arg(i);
        // A second apart, so no two projects tie on their update time and the last one made is the
        // newest.
        p.updatedAt = QDateTime(QDate(2026, 5, 1), QTime(9, 0), QTimeZone::utc()).addSecs(i);
        projects.append(p);
    }
    return projects;
}

// Builds the project list once, before the benchmark loop, so its cost stays out of the timings.
// The mocks are shared pointers because the model is handed its stores that way.
struct SlowStores {
    QList<YProject> projects = manyProjects();
    std::shared_ptr<NiceMock<test::MockOverviewStore>> overview = std::make_shared<NiceMock<test::MockOverviewStore>>();
    std::shared_ptr<NiceMock<test::MockProjectStore>> project = std::make_shared<NiceMock<test::MockProjectStore>>();
    std::shared_ptr<NiceMock<test::MockTaskStore>> tasks = std::make_shared<NiceMock<test::MockTaskStore>>();
    std::shared_ptr<NiceMock<test::MockVaultStore>> vault = std::make_shared<NiceMock<test::MockVaultStore>>();
    std::shared_ptr<NiceMock<test::MockDocumentStore>> documents = std::make_shared<NiceMock<test::MockDocumentStore>>();
    std::shared_ptr<NiceMock<test::MockFinanceStore>> finance = std::make_shared<NiceMock<test::MockFinanceStore>>();

    SlowStores()
    {
        ON_CALL(*overview, loadOverview(_, _)).WillByDefault([](const QString& from, const QString& to) {
            slowCall();
            return YOverviewSnapshot::make({from, to, QStringLiteral("2026-05-15")}, {}, {}, {}, QStringLiteral("en_GB"));
        });
        // The handler captures this object to reach its project list, so the object must stay
        // where it is and outlive every call to the mock. BM_FullLoad declares it before the
        // model, which is therefore destroyed first.
        ON_CALL(*project, listProjects()).WillByDefault([this] {
            slowCall();
            return projects;
        });
        ON_CALL(*tasks, listTasks(_)).WillByDefault([](const TaskListContext&) {
            slowCall();
            return QList<YTask>();
        });
        ON_CALL(*vault, listVaultRecords(_, _)).WillByDefault([](const VaultContext&, const std::optional<QUuid>&) {
            slowCall();
            return QList<YVaultRecord>();
        });
        ON_CALL(*documents, listDocuments(_)).WillByDefault([](const DocumentContext&) {
            slowCall();
            return YDocumentList();
        });
        ON_CALL(*finance, listFinanceRecords(_)).WillByDefault([](const FinanceContext&) {
            slowCall();
            return YFinanceRecordList();
        });
    }
};

// The model is built once, so iterations after the first reload one that has already loaded. The
// day it is given, 2026-05-15, is the same day the overview mock puts in its reply.
void BM_FullLoad(benchmark::State& state)
{
    SlowStores stores;
    HomeDashboardModel model({stores.overview, stores.project, stores.tasks, stores.vault, stores.documents,
                              stores.finance},
                             {}, [] { return QStringLiteral("2026-05-15"); });
    for (auto _ : state) {
        QEventLoop loop;
        // Connected before the load starts, so no change is missed. The loop is the connection's
        // context object, so the connection ends with it and later iterations don't call into a
        // dead loop.
        QObject::connect(&model, &HomeDashboardModel::changed, &loop, [&] {
            if (!model.isLoading())
                loop.quit();
        });
        model.loadAll();
        // A load that has already ended must not enter the loop: a quit sent before exec() has no
        // effect, and the wait would never end.
        if (model.isLoading())
            loop.exec();
    }
    // Read after the last load and printed beside the times, it shows how many projects got a
    // finance summary.
    state.counters["summaries"] = double(model.projectFinanceSummaries().size());
}

void BM_SequentialChain(benchmark::State& state)
{
    for (auto _ : state) {
        slowCall();
        // A round costs one sleep rather than four, since its four calls can run side by side.
        // With the list call first, that makes 1 + 50 sleeps of 10 ms, at least 510 ms an
        // iteration.
        for (int round = 0; round < kProjects / 4; ++round)
            slowCall();
    }
}

// Items spread over the 61 days of the window, every kind, most with a due instant; today's share grows with
// the list.
YOverviewSnapshot overviewOf(int count)
{
    // The order matters, as the item number modulo 5 picks the kind.
    const YOverviewItemKind kinds[] = {YOverviewItemKind::task, YOverviewItemKind::reminder,
                                       YOverviewItemKind::vaultRenewal, YOverviewItemKind::subscriptionPayment,
                                       YOverviewItemKind::roadmapTarget};
    const QDate today(2026, 5, 15);
    QList<YOverviewItem> items;
    for (int i = 0; i < count; ++i) {
        YOverviewItem item;
        item.id = QStringLiteral("item-%1").arg(i);
        item.kind = kinds[i % 5];
        // Three consecutive items share a source id: items 3, 4 and 5 all get source-1.
        item.sourceId = QStringLiteral("source-%1").arg(i / 3);
        item.title = QStringLiteral("Overview entry number %1").arg(i);
        // Every fourth item falls on today; the others run from 30 days before to 30 days after,
        // which matches the range given to the snapshot below. Item 5 lands at 5 - 30 = -25 days,
        // on 20 April. At 1,000 items, 250 plus 12 fall on today.
        const QDate day = i % 4 == 0 ? today : today.addDays(i % 61 - 30);
        item.date = day.toString(Qt::ISODate);
        // Every seventh item has no due instant, so the optional field is exercised too. The rest
        // fall between 06:00 and 20:59 UTC; item 5 is due at 11:35.
        if (i % 7 != 0)
            item.dueAt = json::isoSeconds(QDateTime(day, QTime(6 + i % 15, (i * 7) % 60), QTimeZone::utc()));
        item.status = i % 2 ? QStringLiteral("in_progress") : QStringLiteral("planned");
        item.metadata.insert(QStringLiteral("progressPercent"), QString::number(i % 100));
        items.append(item);
    }
    return YOverviewSnapshot::make({QStringLiteral("2026-04-15"), QStringLiteral("2026-06-14"),
                                    QStringLiteral("2026-05-15")},
                                   std::move(items), {}, {}, QStringLiteral("en_GB"));
}

const YOverviewSnapshot& snapshotOf(int count)
{
    // Kept for the whole run, so each size is built once and outside the timed loops. Returned
    // references stay valid when other sizes are added, because inserting into a std::map doesn't
    // move its elements.
    static std::map<int, YOverviewSnapshot> made;
    auto found = made.find(count);
    if (found == made.end())
        found = made.emplace(count, overviewOf(count)).first;
    return found->second;
}

void BM_OnePass(benchmark::State& state)
{
    const YOverviewSnapshot& snapshot = snapshotOf(int(state.range(0)));
    for (auto _ : state) {
        qint64 sum = 0;
        for (const YOverviewItem& item : snapshot.items) {
            sum += item.date ? item.date->size() : 0;
            if (item.dueAt) {
                // Parsing the instant from its text is part of the baseline's cost; a text that
                // doesn't parse adds nothing.
                if (const std::optional<QDateTime> at = json::parseInstant(*item.dueAt))
                    sum += at->time().hour();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The day's items are worked out once and passed on to the timeline, while the roadmap and
// renewals read the full snapshot. Handing each result to DoNotOptimize keeps the compiler from
// dropping the work.
void cards(const YOverviewSnapshot& snapshot)
{
    const QList<YOverviewItem> today = home::todayItems(snapshot);
    benchmark::DoNotOptimize(home::roadmapItems(snapshot));
    benchmark::DoNotOptimize(home::renewalsCount(snapshot));
    benchmark::DoNotOptimize(home::timeline(today, QTimeZone::utc()));
}

void BM_Cards(benchmark::State& state)
{
    const YOverviewSnapshot& snapshot = snapshotOf(int(state.range(0)));
    for (auto _ : state)
        cards(snapshot);
}

void BM_Tick(benchmark::State& state)
{
    // A copy, because the loop replaces it and the cached snapshot must stay as it was for the
    // other benchmarks.
    YOverviewSnapshot snapshot = snapshotOf(int(state.range(0)));
    // Held by value, since the snapshot it comes from is replaced in each iteration.
    const QString id = snapshot.items.at(snapshot.items.size() / 2).id;
    for (auto _ : state) {
        // Each result is the input of the next iteration, so the same item is toggled again and
        // again.
        snapshot = home::withToggled(snapshot, id, QStringLiteral("en_GB"));
        cards(snapshot);
    }
}

// The directory is declared before the store, so on destruction this object gives up its store
// before the directory and the database file in it are removed.
struct Dashboard {
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> store;

    Dashboard()
    {
        store = std::make_shared<LocalProjectDataStore>(QStringLiteral("bench"), dir.filePath(QStringLiteral("store.sqlite")));
        for (int p = 0; p < 5; ++p) {
            const YProject project =
                store->createProject(QUuid::createUuid(), QStringLiteral("Project %1").arg(p), ProjectMode::local);
            for (int t = 0; t < 6; ++t) {
                CreateTaskBody body;
                body.id = QUuid::createUuid();
                body.context = TaskListContext::project(project.id);
                body.title = QStringLiteral("Step %1 of project %2").arg(t).arg(p);
                // Due today at 8:00, 10:00 and so on to 18:00, by the real clock rather than a
                // fixed date, to match the current day the model is given in BM_ResizeFrame.
                body.dueAt = QDateTime(QDate::currentDate(), QTime(8 + t * 2, 0));
                store->createTask(body);
            }
        }
    }
};

// The property name must equal the key under which BM_ResizeFrame passes the model, and the
// starting width must equal the first entry of its width list.
const QByteArray kScreen = R"(
import QtQuick
import Yorvane.UI
import Yorvane.Home
Item {
    width: 1920; height: 820
    property HomeDashboardModel dashboard
    YPageBackground { anchors.fill: parent }
    HomeDashboardView { anchors.fill: parent; model: parent.dashboard }
}
)";

void BM_ResizeFrame(benchmark::State& state)
{
    Dashboard data;
    InlineAsyncScope inlineCalls;
    // One local store fills all six store roles. The data and the inline scope are declared first,
    // so both outlive the model.
    HomeDashboardModel model({data.store, data.store, data.store, data.store, data.store, data.store}, {},
                             [] { return personTodayKey(); });
    bench::QuickScreen screen(kScreen, {{QStringLiteral("dashboard"), QVariant::fromValue<QObject*>(&model)}});
    const int widths[] = {1920, 1000, 700};
    int next = 0;
    for (auto _ : state) {
        // Advances before resizing, so the first frame already leaves the starting 1920 for 1000,
        // then come 700 and 1920 again. No frame repeats the width before it.
        next = (next + 1) % 3;
        screen.window->resize(widths[next], bench::QuickScreen::height);
        // The root item has a fixed width of its own in the QML, so it is set along with the
        // window's.
        screen.root->setWidth(widths[next]);
        // Renders the window and returns its pixels before going on, which puts the layout and
        // drawing for the new width inside the timed iteration.
        QImage frame = screen.window->grabWindow();
        benchmark::DoNotOptimize(frame);
    }
}

} // namespace

// Wall time, because the main thread mostly waits here and its CPU time would say little. The
// fixed count keeps the run short: five baseline chains already take over 2.5 seconds.
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SequentialChain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OnePass)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cards)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tick)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return yorvane::bench::runQuickBenchmarks(argc, argv);
}
