// The local task store where it grows with data:
// - the CSV task import of 12,500 to 50,000 rows into a fresh project, beside bare SQLite inserts of the same
//   rows in one transaction on the same file (one prepared statement, values bound as the store stores them;
//   the goal: at least half the bare rate at every size) and beside the insert of the same task records
//   through the store's own writer, with the import's peak resident memory over the CSV file's size (the
//   goal: at most 5); after the run, the rates are set against each other and the growth from the smallest
//   to the largest size is checked to be linear;
// - listTasks of one project of 125 to 500 tasks among 99 projects of 500 tasks, beside the bare read of that
//   project's task rows and the bare read of all its rows the list shows (tasks, checklist items and
//   completions); the goal: at most twice the bare read, growing with the project, not the account.

#include "store/csv/task_csv_import_parser.h"
#include "store/local/local_project_data_store.h"
#include "store/local/local_records.h"

#include "bench_ratios.h"
#include "task_csv_text.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <QUuid>

#include <atomic>
#include <cerrno>
#include <memory>

#include <malloc.h>

namespace {

using namespace yorvane;
using bench::taskCsv;

class BenchStore : public LocalProjectDataStore {
public:
    using LocalProjectDataStore::LocalProjectDataStore;
    using LocalProjectDataStore::perform;
};

const QDateTime kBase = QDateTime::fromString(QStringLiteral("2026-02-01T09:00:00Z"), Qt::ISODate);

struct FreshStore {
    QTemporaryDir dir;
    std::unique_ptr<BenchStore> store;
    QUuid project = QUuid::createUuid();

    FreshStore()
    {
        store = std::make_unique<BenchStore>(QStringLiteral("bench@example.com"),
                                             dir.filePath(QStringLiteral("local-projects-v2.store")));
        store->createProject(project, QStringLiteral("Bench"), ProjectMode::local);
    }
};

// The records the import writes for the same file, made beforehand.
QList<LocalTaskRecord> taskRecords(int rows, const QUuid& project)
{
    QList<LocalTaskRecord> records;
    for (const TaskCSVImportDraft& draft : TaskCSVImportParser::parse(taskCsv(rows)).drafts) {
        records.append(LocalTaskRecord{draft.id, QStringLiteral("project"), project, {}, draft.title, draft.description,
                                       wireString(draft.status), draft.row, draft.dueAt, draft.recurrence, kBase,
                                       kBase, {}});
    }
    return records;
}

// Heap accounting: every malloc of the process (Qt's containers, SQLite and ours) passes through these, so
// the peak of the live bytes during the import is what the import really held at once.
std::atomic<qint64> liveBytes{0};
std::atomic<qint64> peakBytes{0};

void account(qint64 delta)
{
    const qint64 now = liveBytes.fetch_add(delta, std::memory_order_relaxed) + delta;
    qint64 peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

} // namespace

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void __libc_free(void* pointer);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size)
{
    void* pointer = __libc_malloc(size);
    if (pointer)
        account(qint64(malloc_usable_size(pointer)));
    return pointer;
}
void* calloc(size_t count, size_t size)
{
    void* pointer = __libc_calloc(count, size);
    if (pointer)
        account(qint64(malloc_usable_size(pointer)));
    return pointer;
}
void* realloc(void* pointer, size_t size)
{
    const qint64 old = pointer ? qint64(malloc_usable_size(pointer)) : 0;
    void* moved = __libc_realloc(pointer, size);
    if (moved)
        account(qint64(malloc_usable_size(moved)) - old);
    else if (size == 0)
        account(-old);
    return moved;
}
void* memalign(size_t alignment, size_t size)
{
    void* pointer = __libc_memalign(alignment, size);
    if (pointer)
        account(qint64(malloc_usable_size(pointer)));
    return pointer;
}
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, size_t alignment, size_t size)
{
    void* pointer = memalign(alignment, size);
    if (!pointer)
        return ENOMEM;
    *out = pointer;
    return 0;
}
void free(void* pointer)
{
    if (pointer)
        account(-qint64(malloc_usable_size(pointer)));
    __libc_free(pointer);
}
}

namespace {

void rowsPerSecond(benchmark::State& state)
{
    state.counters["rows/s"] = benchmark::Counter(double(state.iterations() * state.range(0)),
                                                  benchmark::Counter::kIsRate);
}

// The same rows as the import writes, by the C API: one transaction, one statement bound and stepped per row.
bool bareSqliteInsert(const QString& file, const QList<LocalTaskRecord>& records)
{
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(raw);
        return false;
    }
    // As the store's connection commits an import.
    sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO \"LocalTaskRecord\" (\"id\", \"scopeRaw\", \"projectId\", \"categoryId\", "
                       "\"title\", \"taskDescription\", \"statusRaw\", \"position\", \"dueAt\", \"recurrence\", "
                       "\"createdAt\", \"updatedAt\") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
                       -1, &statement, nullptr);
    bool ok = statement && sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    const auto text = [statement](int column, const QString& value) {
        const QByteArray bytes = value.toUtf8();
        sqlite3_bind_text(statement, column, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    };
    const auto optionalText = [&text, statement](int column, const std::optional<QString>& value) {
        if (value)
            text(column, *value);
        else
            sqlite3_bind_null(statement, column);
    };
    for (const LocalTaskRecord& record : records) {
        if (!ok)
            break;
        text(1, record.id.toString(QUuid::WithoutBraces));
        text(2, record.scopeRaw);
        if (record.projectId)
            text(3, record.projectId->toString(QUuid::WithoutBraces));
        else
            sqlite3_bind_null(statement, 3);
        if (record.categoryId)
            text(4, record.categoryId->toString(QUuid::WithoutBraces));
        else
            sqlite3_bind_null(statement, 4);
        text(5, record.title);
        optionalText(6, record.taskDescription);
        text(7, record.statusRaw);
        sqlite3_bind_int64(statement, 8, record.position);
        if (record.dueAt)
            sqlite3_bind_int64(statement, 9, record.dueAt->toMSecsSinceEpoch());
        else
            sqlite3_bind_null(statement, 9);
        optionalText(10, record.recurrence);
        sqlite3_bind_int64(statement, 11, record.createdAt.toMSecsSinceEpoch());
        sqlite3_bind_int64(statement, 12, record.updatedAt.toMSecsSinceEpoch());
        ok = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    ok = ok && sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(raw);
    return ok;
}

void BM_BareSqliteTaskInsert(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshStore>();
        const QList<LocalTaskRecord> records = taskRecords(int(state.range(0)), fresh->project);
        state.ResumeTiming();
        if (!bareSqliteInsert(fresh->dir.filePath(QStringLiteral("local-projects-v2.store")), records))
            state.SkipWithError("the bare insert failed");
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    rowsPerSecond(state);
}

void BM_BareTaskInsert(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshStore>();
        const QList<LocalTaskRecord> records = taskRecords(int(state.range(0)), fresh->project);
        state.ResumeTiming();
        fresh->store->perform([&](LocalStoreContext& ctx) {
            for (const LocalTaskRecord& record : records)
                ctx.insert(record);
        });
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    rowsPerSecond(state);
}

void BM_CsvTaskImport(benchmark::State& state)
{
    const QString csv = taskCsv(int(state.range(0)));
    const double fileBytes = double(csv.toUtf8().size());
    double peakRatio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshStore>();
        const qint64 before = liveBytes.load();
        peakBytes.store(before);
        state.ResumeTiming();
        const YImportApplyResult result = fresh->store->importTasksCSV(TaskListContext::project(fresh->project), csv);
        state.PauseTiming();
        peakRatio = std::max(peakRatio, double(peakBytes.load() - before) / fileBytes);
        if (result.summary.importedRows != state.range(0))
            state.SkipWithError("rows were not imported");
        fresh.reset();
        state.ResumeTiming();
    }
    rowsPerSecond(state);
    state.counters["peak/file"] = peakRatio;
}

// 100 projects: 99 of 500 tasks and the measured one of range(0) tasks, each with a few checklist items and
// completions. The account stays the same size while the measured project grows.
struct Account {
    FreshStore fresh;
    QUuid measured;

    explicit Account(int tasksPerProject)
    {
        fresh.store->perform([&](LocalStoreContext& ctx) {
            for (int p = 0; p < 100; ++p) {
                LocalProjectRecord project{QUuid::createUuid(), QStringLiteral("P%1").arg(p), QStringLiteral("local"),
                                           QStringLiteral("planning"), {}, false, {}, kBase, kBase};
                ctx.insert(project);
                if (p == 50)
                    measured = project.id;
                for (int i = 0, count = p == 50 ? tasksPerProject : 500; i < count; ++i) {
                    LocalTaskRecord task{QUuid::createUuid(), QStringLiteral("project"), project.id, {},
                                         QStringLiteral("Task %1").arg(i), {}, QStringLiteral("todo"), i,
                                         kBase.addDays(i % 40), {}, kBase, kBase, {}};
                    if (i % 10 == 0)
                        task.recurrence = QStringLiteral("FREQ=DAILY");
                    ctx.insert(task);
                    if (i % 4 == 0) {
                        ctx.insert(LocalChecklistItemRecord{QUuid::createUuid(), task.id, QStringLiteral("step"),
                                                            false, 0});
                    }
                    if (task.recurrence) {
                        const QString day = QStringLiteral("2026-02-0%1").arg(1 + i % 9);
                        ctx.insert(LocalTaskCompletionRecord{
                            LocalTaskCompletionRecord::occurrenceKeyFor(task.id, day), QUuid::createUuid(), task.id,
                            day});
                    }
                }
            }
        });
    }
};

void BM_BareProjectTaskRead(benchmark::State& state)
{
    Account account(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(account.fresh.store->perform([&](LocalStoreContext& ctx) {
            return ctx.fetchWhere(&LocalTaskRecord::projectId, account.measured);
        }));
    }
    rowsPerSecond(state);
}

// All of the project's rows that its task list shows: the tasks, their checklist items and completions.
void BM_BareProjectRowsRead(benchmark::State& state)
{
    Account account(int(state.range(0)));
    const QString ofTheProject = QStringLiteral("\"taskId\" IN (SELECT \"id\" FROM \"LocalTaskRecord\" WHERE "
                                                "\"projectId\" IS ?1)");
    for (auto _ : state) {
        account.fresh.store->perform([&](LocalStoreContext& ctx) {
            benchmark::DoNotOptimize(ctx.fetchWhere(&LocalTaskRecord::projectId, account.measured));
            benchmark::DoNotOptimize(
                ctx.fetchMatching<LocalChecklistItemRecord>(ofTheProject, {sqlValue(account.measured)}));
            benchmark::DoNotOptimize(
                ctx.fetchMatching<LocalTaskCompletionRecord>(ofTheProject, {sqlValue(account.measured)}));
        });
    }
    rowsPerSecond(state);
}

void BM_ListTasks(benchmark::State& state)
{
    Account account(int(state.range(0)));
    for (auto _ : state) {
        const QList<YTask> tasks = account.fresh.store->listTasks(TaskListContext::project(account.measured));
        if (tasks.size() != state.range(0))
            state.SkipWithError("wrong task count");
        benchmark::DoNotOptimize(tasks);
    }
    rowsPerSecond(state);
}

BENCHMARK(BM_BareSqliteTaskInsert)->Arg(12500)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareTaskInsert)->Arg(12500)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvTaskImport)->Arg(12500)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareProjectTaskRead)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareProjectRowsRead)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListTasks)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    yorvane::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio("BM_CsvTaskImport", "BM_BareSqliteTaskInsert", 0.5, true);
    reporter.printRatio("BM_ListTasks", "BM_BareProjectRowsRead", 2.0, false);
    reporter.printGrowth();
    return 0;
}
