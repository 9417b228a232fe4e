#pragma once

#include "store/local/sqlite_value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <concepts>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace yorvane {

// A prepared statement of one connection. Values reach SQL only through bind(): statement text is always
// fixed text of ours, never built from outside input. Parameters are numbered from 1 (as "?1" in SQL),
// result columns from 0, as SQLite numbers them.
//
//     SqliteStatement st = db.prepare(u"SELECT name FROM t WHERE id = ?1");
//     st.bind(1, id);
//     while (st.step())
//         names.append(st.text(0));
class SqliteStatement {
public:
    SqliteStatement(sqlite3* connection, QStringView sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bindNull(int index);
    SqliteStatement& bind(int index, std::integral auto value) { return bindInt64(index, static_cast<qint64>(value)); }
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind(int index, const QString& value);
    SqliteStatement& bind(int index, QStringView value) { return bind(index, value.toString()); }
    // An empty array binds a zero-length BLOB, never NULL.
    SqliteStatement& bind(int index, const QByteArray& value);
    SqliteStatement& bind(int index, const SqliteValue& value);
    template <class T> SqliteStatement& bind(int index, const std::optional<T>& value)
    {
        return value ? bind(index, *value) : bindNull(index);
    }

    // Runs to the next row: true when a row is ready to read, false when the statement is done.
    bool step();
    // Runs a statement that returns no rows (or whose rows do not matter) to its end.
    void run();
    // Makes the statement ready to run again and clears its bindings.
    void reset();

    int columnCount() const;
    bool isNull(int column) const;
    qint64 int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    // The column's UTF-8 text without a copy; valid until the next step, reset or read of the same column
    // as another type.
    QByteArrayView utf8(int column) const;
    QByteArray blob(int column) const;
    SqliteValue value(int column) const;

    std::optional<qint64> optionalInt64(int column) const;
    std::optional<QString> optionalText(int column) const;
    std::optional<QByteArray> optionalBlob(int column) const;

private:
    SqliteStatement& bindInt64(int index, qint64 value);
    void check(int resultCode) const;

    sqlite3* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace yorvane
