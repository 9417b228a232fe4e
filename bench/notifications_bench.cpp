// Planning reminders from an overview and replacing an account's set with them, at 1,000, 10,000 and 50,000
// items, beside the baseline of reading every item's due time with the backend's date rule alone.

#include "core/async.h"
#include "notifications/overview_notification_candidate.h"
#include "notifications/overview_notification_planner.h"
#include "notifications/overview_notification_scheduler.h"
#include "platform/in_memory_desktop_notifier.h"
#include "store/wire/backend_values.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

using namespace yorvane;

const QTimeZone kZone(QByteArrayLiteral("Europe/Berlin"));
const QDateTime kNow(QDate(2030, 4, 1), QTime(8, 0), QTimeZone::utc());

// Items over the sixty days around today, each with a day and a due time, a fifth of them completed.
YOverviewSnapshot overview(int count)
{
    YOverviewSnapshot snapshot;
    snapshot.window = {QStringLiteral("2030-03-02"), QStringLiteral("2030-04-30"), QStringLiteral("2030-04-01")};
    snapshot.items.reserve(count);
    for (int i = 0; i < count; ++i) {
        YOverviewItem item;
        item.id = QString::number(i);
        item.kind = allCases<YOverviewItemKind>().at(i % 5);
        item.title = QStringLiteral("Water plants");
        const QDateTime due = kNow.addSecs(qint64(i % 86400) * 60 - 30 * 86400);
        item.date = due.date().toString(Qt::ISODate);
        item.dueAt = due.toString(Qt::ISODateWithMs);
        item.scope = i % 3 ? YTaskScope::project : YTaskScope::personal;
        if (item.scope == YTaskScope::project)
            item.projectName = QStringLiteral("Atlas");
        item.completed = i % 5 == 0;
        snapshot.items.append(item);
    }
    return snapshot;
}

void BM_ReadDueTimesBaseline(benchmark::State& state)
{
    const YOverviewSnapshot snapshot = overview(int(state.range(0)));
    for (auto _ : state) {
        qint64 sum = 0;
        for (const YOverviewItem& item : snapshot.items) {
            if (const auto due = BackendDate::parse(item.dueAt))
                sum += due->toMSecsSinceEpoch();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlanRequests(benchmark::State& state)
{
    const YOverviewSnapshot snapshot = overview(int(state.range(0)));
    for (auto _ : state) {
        QList<OverviewNotificationCandidate> candidates;
        candidates.reserve(snapshot.items.size());
        for (const YOverviewItem& item : snapshot.items)
            candidates.append(OverviewNotificationCandidate::from(item));
        benchmark::DoNotOptimize(OverviewNotificationPlanner::notificationRequests(candidates, kNow, kZone));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole run a screen's load causes: plan, replace the window's reminders and save the account's file.
void BM_ScheduleAndReplace(benchmark::State& state)
{
    const YOverviewSnapshot snapshot = overview(int(state.range(0)));
    // The plan is made within the call, as on the worker, so that each run is measured whole.
    InlineAsyncScope inlineCalls;
    QTemporaryDir dir;
    InMemoryDesktopNotifier notifier;
    OverviewNotificationScheduler scheduler(notifier);
    scheduler.setClock([] { return kNow; });
    scheduler.setZone([] { return kZone; });
    scheduler.setAccess(OverviewNotificationScheduler::Access::granted);
    scheduler.openAccount(dir.filePath(QStringLiteral("reminders.json")));
    YOverviewSnapshot empty = snapshot;
    empty.items.clear();
    for (auto _ : state) {
        // An empty window first, so that every run really replaces and writes.
        state.PauseTiming();
        scheduler.schedule(empty);
        state.ResumeTiming();
        scheduler.schedule(snapshot);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ReadDueTimesBaseline)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanRequests)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScheduleAndReplace)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
