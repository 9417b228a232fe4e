// The backend client's two paths that grow: the start-up account load against a backend that takes its time
// for every request, beside the same number of requests sent one after another along the longest chain the load
// must wait for (health, session, token, one account read, sync); and the decoding of a large task list reply in
// snake_case, beside parsing the same bytes with QJsonDocument alone.

#include "backend/api_client.h"
#include "backend/yorvane_cloud_store.h"
#include "platform/in_memory_secret_store.h"
#include "store/wire/task_wire.h"
#include "support/backend/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace yorvane;
using yorvane::test::LoopbackBackend;
using yorvane::test::ScriptedReply;

// The same id is used for the user, for the workspace and for the project_id of the tasks built
// further down.
const QString kUser = QStringLiteral("7d444840-9dc0-11d1-b245-5ffdce74fad2");

// A local server and a client pointed at it. Replies are registered before the client exists, and
// each one is held back by delayMs, so a run's time is mostly waiting and shows how many requests
// had to follow one another.
struct SlowBackend {
    explicit SlowBackend(int delayMs)
    {
        const std::chrono::milliseconds delay(delayMs);
        // Wraps the data in the backend's reply envelope and adds the delay. Capturing by
        // reference is fine because the lambda is used only inside this constructor.
        const auto reply = [&](const QJsonValue& data) { return ScriptedReply::envelope(data).withDelay(delay); };
        const QJsonObject user{{QStringLiteral("id"), kUser}, {QStringLiteral("email"), QStringLiteral("a@x.io")}};
        const QJsonObject workspace{{QStringLiteral("id"), kUser}, {QStringLiteral("name"), QStringLiteral("W")}};
        backend.on(QStringLiteral("GET"), QStringLiteral("/health"), reply(QJsonObject()));
        // The session reply is plain JSON with user at the top level, not an envelope, so it
        // bypasses the lambda and has to add the delay itself.
        backend.on(QStringLiteral("GET"), QStringLiteral("auth/get-session"),
                   ScriptedReply::json(QJsonObject{{QStringLiteral("user"), user}}).withDelay(delay));
        backend.on(QStringLiteral("POST"), QStringLiteral("dev-auth/access-token"),
                   reply(QJsonObject{{QStringLiteral("token"), QStringLiteral("a.b.c")}}));
        backend.on(QStringLiteral("GET"), QStringLiteral("users/me/bootstrap"), reply(QJsonObject{{QStringLiteral("user"), user}}));
        backend.on(QStringLiteral("GET"), QStringLiteral("profile"), reply(QJsonObject{{QStringLiteral("profile"), user}}));
        backend.on(QStringLiteral("GET"), QStringLiteral("settings/public"), reply(QJsonObject()));
        backend.on(QStringLiteral("GET"), QStringLiteral("documents/upload-policy"), reply(QJsonObject()));
        backend.on(QStringLiteral("GET"), QStringLiteral("usage/cloud"), reply(QJsonObject()));
        backend.on(QStringLiteral("GET"), QStringLiteral("workspaces/current"), reply(QJsonObject{{QStringLiteral("workspace"), workspace}}));
        backend.on(QStringLiteral("GET"), QStringLiteral("workspaces/current/sync"), reply(QJsonObject()));
        // The client takes both of its addresses from the running server, with health passed
        // separately from the base URL. The token store sits on an in-memory secret store, so a
        // run does not depend on secrets kept on the machine.
        client = std::make_shared<APIClient>(APIConfiguration{backend.baseURL(), backend.healthURL(), QStringLiteral("https://app.test")},
                                             std::make_shared<HttpSession>(),
                                             KeychainSessionTokenStore(std::make_shared<InMemorySecretStore>()));
    }

    // Declared before client because members are destroyed in reverse order: the struct lets go of
    // the client while the server still exists.
    LoopbackBackend backend;
    std::shared_ptr<APIClient> client;
};

void BM_StartupLoad(benchmark::State& state)
{
    // Built outside the loop, so starting the server and registering replies is not timed. One
    // client serves all iterations of a run.
    SlowBackend slow(int(state.range(0)));
    const YorvaneCloudStore store(slow.client);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.loadCloudShell(SyncMode::yorvaneCloud));
}

// Baseline: the chain the load cannot shorten, one request after another.
void BM_StartupLoad_LongestChainBaseline(benchmark::State& state)
{
    SlowBackend slow(int(state.range(0)));
    APIClient& c = *slow.client;
    const QString get = QStringLiteral("GET");
    // Five requests, each sent after the previous one returns, so the delays add up: with a delay
    // of 50 ms an iteration takes at least 250 ms. The replies are dropped because only the
    // waiting matters.
    for (auto _ : state) {
        c.requestData(c.healthURL(), get);
        c.requestData(c.endpointURL(QStringLiteral("auth/get-session")), get);
        c.requestData(c.endpointURL(QStringLiteral("dev-auth/access-token")), QStringLiteral("POST"));
        c.requestData(c.endpointURL(QStringLiteral("users/me/bootstrap")), get);
        c.requestData(c.endpointURL(QStringLiteral("workspaces/current/sync")), get);
    }
}

QByteArray taskReply(int count)
{
    QJsonArray tasks;
    for (int i = 0; i < count; ++i) {
        // The index is padded to twelve decimal digits to fill the last group of the UUID, so 42
        // gives 000000000042 and each task gets its own well-formed id.
        const QString id = QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
        tasks.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("scope"), QStringLiteral("project")},
            {QStringLiteral("project_id"), kUser},
            {QStringLiteral("category_id"), QJsonValue::Null},
            {QStringLiteral("title"), QStringLiteral("Task number %1").arg(i)},
            {QStringLiteral("description"), QStringLiteral("Some longer text describing what is to be done.")},
            {QStringLiteral("status"), i % 3 ? QStringLiteral("todo") : QStringLiteral("done")},
            {QStringLiteral("position"), i},
            {QStringLiteral("due_at"), QStringLiteral("2026-03-01T09:30:00.000Z")},
            {QStringLiteral("checklist_items"), QJsonArray{QJsonObject{{QStringLiteral("id"), id},
                                                                       {QStringLiteral("task_id"), id},
                                                                       {QStringLiteral("title"), QStringLiteral("Step")},
                                                                       {QStringLiteral("done"), false},
                                                                       {QStringLiteral("position"), 0}}}},
            {QStringLiteral("created_at"), QStringLiteral("2026-01-01T00:00:00Z")},
            {QStringLiteral("updated_at"), QStringLiteral("2026-01-02T00:00:00Z")},
        });
    }
    // The data field holds the task array directly.
    return QJsonDocument(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("data"), tasks}})
        .toJson(QJsonDocument::Compact);
}

void BM_DecodeTaskReply(benchmark::State& state)
{
    // The bytes are made once, before timing starts, so the loop measures decoding alone.
    const QByteArray bytes = taskReply(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(APIClient::decodeReply<QList<TaskDTO>>(bytes, QStringLiteral("tasks")));
    // Counts tasks rather than replies, so the reported rate is tasks per second: 10 iterations
    // over 1,000 tasks count as 10,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Baseline: QJsonDocument's parse of the same bytes, nothing else.
void BM_DecodeTaskReply_ParseBaseline(benchmark::State& state)
{
    const QByteArray bytes = taskReply(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
    // The same count as in the decoding benchmark, so the two rates can be compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Wall time is used because the load mostly waits, which CPU time would hardly show. The iteration
// count is fixed at five to keep slow runs short.
BENCHMARK(BM_StartupLoad)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// The delays must match those of the load above, so that each row has its partner. At 100 ms, five
// iterations of five requests take at least 2.5 seconds.
BENCHMARK(BM_StartupLoad_LongestChainBaseline)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DecodeTaskReply)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTaskReply_ParseBaseline)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

} // namespace

// Written out instead of using BENCHMARK_MAIN because Qt's event handling needs an application
// object, which must exist before a benchmark starts the server or sends a request.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
