/*
 * Measures turning a large snake_case reply into typed rows, and times its first two steps
 * separately. One generator makes the bytes for all the benchmarks; the full path parses them,
 * rewrites the keys to camelCase and then reads each task's fields. Comparing the three at 10,000
 * rows shows how much is left for reading the fields.
 */
#include "core/json.h"

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A reply shaped like a large task list from the backend: snake_case keys, nested checklist rows.
QByteArray largeReply(int rows)
{
    QJsonArray items;
    for (int i = 0; i < rows; ++i) {
        QJsonArray checklist;
        // Three checklist rows per task, so 1,000 tasks carry 3,000 nested objects whose keys must
        // be rewritten too.
        for (int c = 0; c < 3; ++c)
            checklist.append(QJsonObject{{"id", QStringLiteral("item-%1-%2").arg(i).arg(c)},
                                         {"is_done", c % 2 == 0},
                                         {"sort_order", c}});
        items.append(QJsonObject{{"id", QStringLiteral("0f8fad5b-d9cb-469f-a165-%1").arg(i, 12, 10, QLatin1Char('0'))},
                                 {"title", QStringLiteral("Task number %1").arg(i)},
                                 {"due_date", QStringLiteral("2026-03-01T09:30:00.000Z")},
                                 {"estimated_minutes", i % 90},
                                 {"checklist_items", checklist}});
    }
    return yorvane::json::compact(QJsonObject{{"success", true}, {"data", QJsonObject{{"tasks", items}}}});
}

struct Row {
    QString id;
    QString title;
    // Optional, unlike the other fields, which are read with required.
    std::optional<qint64> minutes;
    qsizetype checklist = 0;
};

void BM_DecodeLargeReply(benchmark::State& state)
{
    const QByteArray bytes = largeReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The keys must be rewritten before any lookup, since the code below asks for
        // estimatedMinutes where the bytes say estimated_minutes.
        const QJsonObject root = yorvane::json::camelCaseKeys(yorvane::json::parseObject(bytes));
        const QJsonArray tasks = root.value(QStringLiteral("data")).toObject().value(QStringLiteral("tasks")).toArray();
        std::vector<Row> rows;
        // Reserving up front keeps the vector's regrowth out of the measured time.
        rows.reserve(tasks.size());
        for (const QJsonValue& v : tasks) {
            const QJsonObject o = v.toObject();
            rows.push_back({yorvane::json::required<QString>(o, QStringLiteral("id")),
                            yorvane::json::required<QString>(o, QStringLiteral("title")),
                            yorvane::json::optional<qint64>(o, QStringLiteral("estimatedMinutes")),
                            yorvane::json::required<QJsonArray>(o, QStringLiteral("checklistItems")).size()});
        }
        benchmark::DoNotOptimize(rows);
    }
    // Input bytes times iterations gives a throughput that can be set against the one of
    // BM_ParseOnly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_DecodeLargeReply)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The two halves of the above, to see where the time goes.
void BM_ParseOnly(benchmark::State& state)
{
    const QByteArray bytes = largeReply(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(yorvane::json::parseObject(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ParseOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CamelCaseKeys(benchmark::State& state)
{
    // Parsed once outside the loop, so only the rewriting is timed. The root is const, so each
    // iteration starts from the same snake_case keys.
    const QJsonObject root = yorvane::json::parseObject(largeReply(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(yorvane::json::camelCaseKeys(root));
}
BENCHMARK(BM_CamelCaseKeys)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
