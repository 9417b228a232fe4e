#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtGlobal>

namespace yorvane::bench {

// Every column of every row a query gives, read as SQLite hands them out: the floor any store read stands on.
// Returns the number of rows.
inline qint64 readEveryColumn(sqlite3* raw, const char* query)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, query, -1, &statement, nullptr);
    qint64 rows = 0;
    qint64 sink = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_INTEGER)
                sink += sqlite3_column_int64(statement, c);
            else
                sink += sqlite3_column_bytes(statement, c) + (sqlite3_column_text(statement, c) != nullptr);
        }
    }
    sqlite3_finalize(statement);
    benchmark::DoNotOptimize(sink);
    return rows;
}

} // namespace yorvane::bench
