// Two paths of the cloud store that grow with data.
// - The overview load against the loopback backend, beside decoding the same reply bytes with the wire format
//   alone, the way the backend client decodes every reply (parse with keys to camelCase, reply record, domain
//   values). The store adds the request and the transfer over the loopback connection; the goal is at most
//   1.5 times the baseline.
// - Moving a local project of many tasks to the cloud, whose one request body is the whole project: its time
//   beside encoding that body alone, and the peak memory it takes beside the body's size.

#include "platform/in_memory_secret_store.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/local_project_to_cloud_import_body.h"
#include "store/overview_wire.h"
#include "support/backend/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace yorvane;
using yorvane::test::LoopbackBackend;
using yorvane::test::ScriptedReply;

const QString kProject = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

// An overview of `count` items as the backend writes it: tasks, reminders and payments of a month, in
// snake_case.
QByteArray overviewReply(int count)
{
    const QStringList kinds{QStringLiteral("task"), QStringLiteral("reminder"),
                            QStringLiteral("subscription_payment")};
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
        QJsonObject item{{QStringLiteral("id"), QStringLiteral("task:") + id},
                         {QStringLiteral("kind"), kinds.at(i % kinds.size())},
                         {QStringLiteral("source_id"), id},
                         {QStringLiteral("title"), QStringLiteral("Item number %1").arg(i)},
                         {QStringLiteral("date"),
                          QStringLiteral("2026-12-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))},
                         {QStringLiteral("due_at"), QStringLiteral("2026-12-01T09:30:00.000Z")},
                         {QStringLiteral("scope"), i % 2 ? QStringLiteral("project") : QStringLiteral("personal")},
                         {QStringLiteral("project_id"), kProject},
                         {QStringLiteral("project_name"), QStringLiteral("Atlas")},
                         {QStringLiteral("status"), QStringLiteral("todo")},
                         {QStringLiteral("completed"), false},
                         {QStringLiteral("amount_minor"), 1299},
                         {QStringLiteral("currency"), QStringLiteral("EUR")},
                         {QStringLiteral("metadata"),
                          QJsonObject{{QStringLiteral("priority"), QStringLiteral("low")}}}};
        items.append(item);
    }
    const QJsonObject counts{{QStringLiteral("total_open_tasks"), count}, {QStringLiteral("due_today"), 1},
                             {QStringLiteral("overdue"), 2}, {QStringLiteral("upcoming"), 3},
                             {QStringLiteral("reminders_due_soon"), 0}};
    const QJsonObject window{{QStringLiteral("from"), QStringLiteral("2026-12-01")},
                             {QStringLiteral("to"), QStringLiteral("2026-12-31")},
                             {QStringLiteral("today"), QStringLiteral("2026-12-05")}};
    return QJsonDocument(QJsonObject{{QStringLiteral("window"), window},
                                     {QStringLiteral("items"), items},
                                     {QStringLiteral("counts"), counts},
                                     {QStringLiteral("finance_totals"), QJsonArray{}},
                                     {QStringLiteral("recent_projects"), QJsonArray{}}})
        .toJson(QJsonDocument::Compact);
}

void BM_LoadOverview_CloudStore(benchmark::State& state)
{
    const QByteArray bytes = overviewReply(int(state.range(0)));
    LoopbackBackend backend;
    // A type the test server does not compress: its compressor, slow at its highest level, is the server's
    // time, not the store's.
    backend.on(QStringLiteral("GET"), QStringLiteral("overview"),
               ScriptedReply::text(200, bytes, "application/vnd.yorvane.overview+json"));
    auto client = std::make_shared<APIClient>(
        APIConfiguration{backend.baseURL(), backend.healthURL(), QStringLiteral("https://app.test")},
        std::make_shared<HttpSession>(), KeychainSessionTokenStore(std::make_shared<InMemorySecretStore>()));
    CloudProjectDataStore store(client);
    const QString from = QStringLiteral("2026-12-01");
    const QString to = QStringLiteral("2026-12-31");
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.loadOverview(from, to));
        // The backend keeps what it was asked; the store does not, and neither should the measurement.
        state.PauseTiming();
        backend.clearRequests();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Baseline: the same bytes through the wire format alone.
void BM_LoadOverview_WireDecodeBaseline(benchmark::State& state)
{
    const QByteArray bytes = overviewReply(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            APIClient::decodeReply<OverviewSnapshotResponseDTO>(bytes, QStringLiteral("overview")).toModel());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

LocalProjectExportSnapshot projectOfTasks(int count)
{
    LocalProjectExportSnapshot snapshot;
    snapshot.project.id = QUuid::fromString(kProject);
    snapshot.project.name = QStringLiteral("Atlas");
    snapshot.project.mode = ProjectMode::local;
    snapshot.project.createdAt = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    snapshot.project.updatedAt = snapshot.project.createdAt;
    for (int i = 0; i < count; ++i) {
        YTask task;
        task.id = QUuid::createUuid();
        task.scope = YTaskScope::project;
        task.projectId = snapshot.project.id;
        task.title = QStringLiteral("Task number %1").arg(i);
        task.description = QStringLiteral("Some longer text describing what is to be done.");
        task.position = i;
        task.dueAt = snapshot.project.createdAt;
        task.checklistItems = {YChecklistItem{QUuid::createUuid(), task.id, QStringLiteral("Step"), false, 0}};
        task.createdAt = snapshot.project.createdAt;
        task.updatedAt = snapshot.project.createdAt;
        snapshot.tasks.append(task);
    }
    return snapshot;
}

// Resident memory in KiB: now, or the peak since the last reset.
qint64 residentKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_ImportLocalProject_CloudStore(benchmark::State& state)
{
    const LocalProjectExportSnapshot snapshot = projectOfTasks(int(state.range(0)));
    const QByteArray body = APIClient::encode(LocalProjectToCloudImportBody(snapshot).toJson());
    const QJsonObject report = QJsonDocument::fromJson(R"({"created":{"projects":1,"categories":0,"tasks":0,
        "checklistItems":0,"taskCompletions":0,"notes":0,"financeRecords":0,"subscriptions":0,"subscriptionPrices":0,
        "subscriptionPaymentOccurrences":0,"companies":0,"projectCompanies":0,"vaultRecords":0},
        "reused":{"categories":0},"remapped":{"categories":[]},"conflicts":[],"warnings":[]})").object();
    LoopbackBackend backend;
    backend.on(QStringLiteral("POST"), QStringLiteral("projects/sync/local-to-cloud"),
               ScriptedReply::envelope(QJsonObject{
                   {QStringLiteral("project"),
                    QJsonObject{{QStringLiteral("id"), kProject}, {QStringLiteral("name"), QStringLiteral("Atlas")}}},
                   {QStringLiteral("category_id_map"), QJsonObject{}},
                   {QStringLiteral("report"), report}}));
    auto client = std::make_shared<APIClient>(
        APIConfiguration{backend.baseURL(), backend.healthURL(), QStringLiteral("https://app.test")},
        std::make_shared<HttpSession>(), KeychainSessionTokenStore(std::make_shared<InMemorySecretStore>()));
    CloudProjectDataStore store(client);
    qint64 peakKiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        backend.clearRequests();
        resetPeak();
        const qint64 before = residentKiB("VmRSS:");
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.importLocalProject(snapshot));
        state.PauseTiming();
        peakKiB = std::max(peakKiB, residentKiB("VmHWM:") - before);
        state.ResumeTiming();
    }
    // The peak includes the test server's own copies of the body it received (two of them).
    state.counters[QStringLiteral("body_MiB").toStdString()] = double(body.size()) / (1024 * 1024);
    state.counters[QStringLiteral("peak_MiB").toStdString()] = double(peakKiB) / 1024;
}

// Baseline: the body encoded from the snapshot, nothing sent.
void BM_ImportLocalProject_EncodeBaseline(benchmark::State& state)
{
    const LocalProjectExportSnapshot snapshot = projectOfTasks(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(APIClient::encode(LocalProjectToCloudImportBody(snapshot).toJson()));
}

BENCHMARK(BM_LoadOverview_CloudStore)
    ->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadOverview_WireDecodeBaseline)
    ->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportLocalProject_CloudStore)
    ->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportLocalProject_EncodeBaseline)
    ->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
