// The overview merge and the project transfer mappings at the sizes a large account reaches, each beside a
// baseline of the same data: the merge beside a bare concatenation and beside the item sort alone; the
// transfer mappings beside the domain values' own JSON form of the same tasks.

#include "core/json.h"
#include "store/cloud_project_to_local_export_response_dto.h"
#include "store/local_project_to_cloud_import_body.h"
#include "store/overview_snapshot.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QJsonArray>
#include <QUuid>

namespace {

using namespace yorvane;

QUuid idFor(int series, int n)
{
    return QUuid(uint(series), ushort(n >> 16), ushort(n & 0xffff), 0x80, 0, 0, 0, 0, 0, 0, 1);
}

// Titles are ordered by the locale's collator: one locale for every run, so runs compare.
const QString kLocale = QStringLiteral("en_US");

// 10,000 items over two months: every kind, a fifth completed, a tenth undated, titles from a small pool so
// that many items tie on day, completion and kind and the locale-aware title comparison runs.
YOverviewSnapshot overview(int series)
{
    static const char* titles[] = {"Water plants", "water plants", "Pay rent", "Renew domain", "Call Ana",
        "Order timber", "Étagère", "Zinc roof", "apple tree", "Banana crate"};
    const QDate start(2026, 3, 1);
    QList<YOverviewItem> items;
    items.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        YOverviewItem item;
        item.id = QString::number(series) + u':' + QString::number(i);
        item.kind = allCases<YOverviewItemKind>().at(i % 5);
        item.sourceId = idFor(series, i).toString(QUuid::WithoutBraces);
        item.title = QString::fromUtf8(titles[(i * 7) % 10]);
        if (i % 10 != 0)
            item.date = start.addDays((i * 13) % 60).toString(Qt::ISODate);
        item.scope = i % 3 ? YTaskScope::project : YTaskScope::personal;
        item.completed = i % 5 == 0;
        item.metadata.insert(QStringLiteral("occurrenceDate"), item.date.value_or(QString()));
        items.append(item);
    }
    QList<YOverviewRecentProject> projects;
    for (int i = 0; i < 20; ++i)
        projects.append({idFor(100 + series, i), QStringLiteral("Project"), YProjectStatus::inProgress,
            QDateTime(start.addDays(-i * series), QTime(9, 0), Qt::UTC)});
    return YOverviewSnapshot::make(
        {QStringLiteral("2026-03-01"), QStringLiteral("2026-04-30"), QStringLiteral("2026-03-15")}, items,
        {{QStringLiteral("EUR"), 100, 50, 50}, {QStringLiteral("USD"), 1, 2, -1}}, projects, kLocale);
}

void BM_OverviewMerge10kPlus10k(benchmark::State& state)
{
    const QList<YOverviewSnapshot> inputs{overview(1), overview(2)};
    for (auto _ : state)
        benchmark::DoNotOptimize(YOverviewSnapshot::merged(inputs, kLocale));
}
BENCHMARK(BM_OverviewMerge10kPlus10k)->Unit(benchmark::kMillisecond);

void BM_OverviewSortItems20k(benchmark::State& state)
{
    QList<YOverviewItem> items = overview(1).items + overview(2).items;
    for (auto _ : state)
        benchmark::DoNotOptimize(YOverviewSnapshot::sortedItems(items, kLocale));
}
BENCHMARK(BM_OverviewSortItems20k)->Unit(benchmark::kMillisecond);

void BM_OverviewConcatenateBaseline20k(benchmark::State& state)
{
    const YOverviewSnapshot a = overview(1);
    const YOverviewSnapshot b = overview(2);
    for (auto _ : state) {
        QList<YOverviewItem> items;
        items.reserve(a.items.size() + b.items.size());
        items.append(a.items);
        items.append(b.items);
        // Detach, as the merge's sort does.
        items.detach();
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_OverviewConcatenateBaseline20k)->Unit(benchmark::kMillisecond);

// A project of 10,000 tasks: every fourth repeats with three completed days, every task has two checklist
// items; plus a note per hundred tasks and one record of every other kind.
LocalProjectExportSnapshot bigProject()
{
    const QDateTime at(QDate(2026, 1, 5), QTime(8, 15, 30, 125), Qt::UTC);
    LocalProjectExportSnapshot s;
    s.project = {
        idFor(1, 0), QStringLiteral("Big"), ProjectMode::local, YProjectStatus::inProgress, {}, false, at, at, {}};
    s.categories = {YTaskCategory{idFor(2, 0), YTaskScope::project, s.project.id, QStringLiteral("General")}};
    for (int i = 0; i < 10000; ++i) {
        YTask t;
        t.id = idFor(3, i);
        t.scope = YTaskScope::project;
        t.projectId = s.project.id;
        t.categoryId = s.categories[0].id;
        t.title = QStringLiteral("Task %1").arg(i);
        t.description = QStringLiteral("Details of task %1").arg(i);
        t.position = i;
        t.dueAt = at.addDays(i % 90);
        t.checklistItems = {YChecklistItem{idFor(4, 2 * i), t.id, QStringLiteral("First"), true, 0},
            YChecklistItem{idFor(4, 2 * i + 1), t.id, QStringLiteral("Second"), false, 1}};
        if (i % 4 == 0) {
            t.recurrence = QStringLiteral("FREQ=WEEKLY;BYDAY=MO");
            for (int d = 0; d < 3; ++d)
                t.completions.append(YTaskCompletion{t.id, QDate(2026, 1, 5).addDays(7 * d).toString(Qt::ISODate)});
        }
        t.createdAt = at;
        t.updatedAt = at;
        s.tasks.append(t);
        if (i % 100 == 0) {
            YNote n;
            n.id = idFor(5, i);
            n.scope = YNoteScope::task;
            n.taskId = t.id;
            n.body = QStringLiteral("Note on task %1").arg(i);
            n.createdAt = at;
            n.updatedAt = at;
            s.notes.append(n);
        }
    }
    return s;
}

QJsonObject exportReplyOf(const LocalProjectExportSnapshot& snapshot)
{
    return {{QStringLiteral("snapshot"), LocalProjectToCloudImportBody(snapshot).toJson()},
        {QStringLiteral("warnings"), QJsonArray{}}};
}

void BM_SnapshotToImportBody10kTasks(benchmark::State& state)
{
    const LocalProjectExportSnapshot snapshot = bigProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalProjectToCloudImportBody(snapshot));
}
BENCHMARK(BM_SnapshotToImportBody10kTasks)->Unit(benchmark::kMillisecond);

void BM_SnapshotToImportBodyJson10kTasks(benchmark::State& state)
{
    const LocalProjectExportSnapshot snapshot = bigProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalProjectToCloudImportBody(snapshot).toJson());
}
BENCHMARK(BM_SnapshotToImportBodyJson10kTasks)->Unit(benchmark::kMillisecond);

void BM_ExportReplyToSnapshot10kTasks(benchmark::State& state)
{
    const QJsonObject reply = exportReplyOf(bigProject());
    for (auto _ : state) {
        std::optional<CloudProjectToLocalExportResponseDTO::Result> result =
            CloudProjectToLocalExportResponseDTO::fromJson(reply).toSnapshot();
        if (!result || result->snapshot.tasks.size() != 10000)
            state.SkipWithError("the export did not map back");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ExportReplyToSnapshot10kTasks)->Unit(benchmark::kMillisecond);

// Both directions through JSON text, as a real move writes and reads it.
void BM_TransferRoundTripThroughText10kTasks(benchmark::State& state)
{
    const LocalProjectExportSnapshot snapshot = bigProject();
    for (auto _ : state) {
        const QByteArray text = json::compact(exportReplyOf(snapshot));
        benchmark::DoNotOptimize(CloudProjectToLocalExportResponseDTO::fromJson(json::parseObject(text)).toSnapshot());
    }
}
BENCHMARK(BM_TransferRoundTripThroughText10kTasks)->Unit(benchmark::kMillisecond);

// Baseline: the tasks' own JSON form, written and read back, for the same 10,000 tasks.
void BM_TaskValueJsonBaseline10kTasks(benchmark::State& state)
{
    const LocalProjectExportSnapshot snapshot = bigProject();
    for (auto _ : state) {
        QJsonArray array;
        for (const YTask& task : snapshot.tasks)
            array.append(task.toJson());
        QList<YTask> back;
        back.reserve(array.size());
        for (const QJsonValue& value : std::as_const(array))
            back.append(YTask::fromJson(value.toObject()));
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_TaskValueJsonBaseline10kTasks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
