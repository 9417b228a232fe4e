// Clearing and seeding the demo workspace (what every demo start does before its first frame), beside its
// baseline in the same run: bare sqlite3 on the same store file, deleting the same tables and inserting the
// same rows (bound column by column from a copy taken once) in one transaction, and writing the same
// fourteen files the same way (plainly, without waiting for the disk). Three sizes: the store holds the
// previous demo workspace and 0, 2,000 or 20,000 further tasks someone added during a demo run (an imported
// CSV file). Goal: at most 50 ms for a start, and time that grows no faster than what is cleared. Neither
// side waits for the disk at its commit (synchronous NORMAL in WAL mode, as the demo's commit); the
// checkpoints of a large clearing still do, so compare the CPU times too.

#include "demo/demo_workspace.h"
#include "demo/marketing_demo_mode.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_project_data_store.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using namespace yorvane;

const char* const kTables[] = {"LocalChecklistItemRecord", "LocalTaskCompletionRecord", "LocalNoteRecord",
                               "LocalRoadmapItemRecord", "LocalSubscriptionPaymentOccurrenceRecord",
                               "LocalSubscriptionPriceRecord", "LocalVaultRecordRecord", "LocalFinanceRecordRecord",
                               "LocalSubscriptionRecord", "LocalProjectCompanyRecord", "LocalCompanyRecord",
                               "LocalDocumentRecord", "LocalTaskRecord", "LocalTaskCategoryRecord",
                               "LocalProjectRecord"};

void exec(sqlite3* db, const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

sqlite3* openRaw(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_busy_timeout(db, 5000);
    return db;
}

// `count` personal tasks added to a store file, as someone's import during a demo run would.
void addTasks(const QString& storeFile, int count)
{
    if (count == 0)
        return;
    sqlite3* db = openRaw(storeFile);
    exec(db, QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < %1) "
                            "INSERT INTO \"LocalTaskRecord\" SELECT lower(hex(randomblob(16))), 'personal', NULL, "
                            "NULL, 'Imported task ' || i, NULL, 'todo', i, NULL, NULL, 0, 0 FROM c")
                 .arg(count));
    sqlite3_close(db);
}

// A fresh data folder whose demo store holds one seeded demo workspace.
struct DemoFolder {
    QTemporaryDir dir;
    std::unique_ptr<LocalProjectDataStore> store;
    QString storeFile;

    DemoFolder()
    {
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        store = std::make_unique<LocalProjectDataStore>(MarketingDemoMode::localScopeKey());
        storeFile = store->storeFilePath();
        DemoWorkspace::prepare(*store);
    }
};

void BM_DemoPrepare(benchmark::State& state)
{
    DemoFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        addTasks(folder.storeFile, int(state.range(0)));
        state.ResumeTiming();
        DemoWorkspace::prepare(*folder.store);
    }
}
BENCHMARK(BM_DemoPrepare)->Arg(0)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// What a demo start's worker does before the first picture can show the workspace: open the demo scope's
// store on its file (holding the previous workspace, or none at the very first start) and prepare it. Set it
// against BM_DemoPrepare/0 to see what opening the store adds.
void BM_DemoStartSeeding(benchmark::State& state)
{
    const bool firstStart = state.range(0) != 0;
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    const QString scopeDirectory = LocalDataScope::defaultDirectory(MarketingDemoMode::localScopeKey());
    for (auto _ : state) {
        if (firstStart) {
            state.PauseTiming();
            QDir(scopeDirectory).removeRecursively();
            state.ResumeTiming();
        }
        LocalProjectDataStore store(MarketingDemoMode::localScopeKey());
        DemoWorkspace::prepare(store);
    }
}
BENCHMARK(BM_DemoStartSeeding)->ArgName("firstStart")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same work on bare sqlite3: the rows and files of one seeding, copied once, written again each time.
void BM_DemoPrepareBaseline(benchmark::State& state)
{
    DemoFolder folder;
    struct Table {
        QString name;
        int columns = 0;
        std::vector<std::vector<sqlite3_value*>> rows;
    };
    std::vector<Table> tables;
    sqlite3* db = openRaw(folder.storeFile);
    exec(db, "PRAGMA synchronous = NORMAL");
    for (const char* name : kTables) {
        Table table{QString::fromLatin1(name), 0, {}};
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM \"%1\"").arg(table.name).toUtf8().constData(), -1,
                           &select, nullptr);
        table.columns = sqlite3_column_count(select);
        while (sqlite3_step(select) == SQLITE_ROW) {
            std::vector<sqlite3_value*> row;
            for (int c = 0; c < table.columns; ++c)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(select, c)));
            table.rows.push_back(std::move(row));
        }
        sqlite3_finalize(select);
        tables.push_back(std::move(table));
    }
    std::vector<std::pair<QString, QByteArray>> files;
    const QString documents = LocalDataScope::documentsDirectory(QFileInfo(folder.storeFile).absolutePath() + "/..");
    for (QDirIterator it(documents, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.emplace_back(folder.dir.path() + "/baseline/" + QDir(documents).relativeFilePath(path), file.readAll());
    }

    for (auto _ : state) {
        state.PauseTiming();
        addTasks(folder.storeFile, int(state.range(0)));
        state.ResumeTiming();
        exec(db, "BEGIN IMMEDIATE");
        for (const Table& table : tables)
            exec(db, QStringLiteral("DELETE FROM \"%1\"").arg(table.name));
        for (const Table& table : tables) {
            QStringList params;
            for (int c = 1; c <= table.columns; ++c)
                params.append(QStringLiteral("?%1").arg(c));
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(
                db, QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table.name, params.join(',')).toUtf8().constData(),
                -1, &insert, nullptr);
            for (const auto& row : table.rows) {
                for (int c = 0; c < table.columns; ++c)
                    sqlite3_bind_value(insert, c + 1, row[std::size_t(c)]);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
        }
        for (const auto& [path, bytes] : files) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        exec(db, "COMMIT");
    }
    for (Table& table : tables)
        for (auto& row : table.rows)
            for (sqlite3_value* value : row)
                sqlite3_value_free(value);
    sqlite3_close(db);
}
BENCHMARK(BM_DemoPrepareBaseline)->Arg(0)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
