/*
 * Owns one prepared SQLite statement and moves values into its parameters and out of its rows. The
 * usual course is to bind, call step() while it returns true, read columns of the current row in
 * between, and reset() before another round. Parameters are numbered from 1 and columns from 0.
 * Failures in preparing, binding and stepping throw SqliteError, whereas column reads report none.
 */
#include "store/local/sqlite_statement.h"

#include "store/local/sqlite_error.h"

#include <sqlite3.h>

#include <utility>

namespace yorvane {

SqliteStatement::SqliteStatement(sqlite3* connection, QStringView sql)
    : connection_(connection)
{
    const QByteArray text = sql.toUtf8();
    // Only the first statement in the text is compiled, and the rest is ignored because no tail
    // pointer is passed. The persistent flag tells SQLite that the statement may be kept and
    // reused for long.
    const int rc = sqlite3_prepare_v3(connection, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                      &statement_, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        throw SqliteError::fromConnection(connection, rc);
    }
}

SqliteStatement::~SqliteStatement()
{
    // Finalising null does nothing, so a moved-from statement can be destroyed.
    sqlite3_finalize(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr))
    , statement_(std::exchange(other.statement_, nullptr))
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    // Without this test, moving a statement onto itself would finalise it and then keep the dead
    // pointer.
    if (this != &other) {
        sqlite3_finalize(statement_);
        connection_ = std::exchange(other.connection_, nullptr);
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

void SqliteStatement::check(int resultCode) const
{
    // Binding fails, for instance, with SQLITE_RANGE for an index the SQL lacks, or SQLITE_MISUSE
    // when the statement has been stepped and not reset.
    if (resultCode != SQLITE_OK)
        throw SqliteError::fromConnection(connection_, resultCode);
}

SqliteStatement& SqliteStatement::bindNull(int index)
{
    check(sqlite3_bind_null(statement_, index));
    return *this;
}

SqliteStatement& SqliteStatement::bindInt64(int index, qint64 value)
{
    check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value)
{
    check(sqlite3_bind_double(statement_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const QString& value)
{
    // This buffer ends with the call, so SQLITE_TRANSIENT below makes SQLite take its own copy.
    const QByteArray utf8 = value.toUtf8();
    // An empty text binds as '' (a null data pointer would bind NULL).
    check(sqlite3_bind_text64(statement_, index, utf8.isEmpty() ? "" : utf8.constData(), sqlite3_uint64(utf8.size()),
                              SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const QByteArray& value)
{
    // A zero-length blob keeps empty bytes distinct from NULL, so a NOT NULL column accepts them.
    if (value.isEmpty())
        check(sqlite3_bind_zeroblob(statement_, index, 0));
    else
        check(
            sqlite3_bind_blob64(statement_, index, value.constData(), sqlite3_uint64(value.size()), SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const SqliteValue& value)
{
    // Picks the binding by the type the variant holds. The empty state, std::monostate, becomes
    // NULL.
    return std::visit(
        [&](const auto& v) -> SqliteStatement& {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return bindNull(index);
            else
                return bind(index, v);
        },
        value);
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The statement is not reset here. One from the database's cache is reset when it is next
    // asked for.
    throw SqliteError::fromConnection(connection_, rc);
}

void SqliteStatement::run()
{
    // Any rows are discarded. Stepping to the end matters because a statement such as INSERT is
    // finished only when step() returns false.
    while (step()) { }
}

void SqliteStatement::reset()
{
    // The result of reset repeats the last step's error, which step() has already reported.
    sqlite3_reset(statement_);
    // sqlite3_reset keeps the bound values. Clearing them makes a parameter that is not bound
    // again NULL rather than the value from the previous run.
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(statement_);
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

qint64 SqliteStatement::int64(int column) const
{
    // NULL reads as 0, so optionalInt64() or isNull() is needed to tell the two apart.
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(statement_, column);
}

QString SqliteStatement::text(int column) const
{
    // The text is fetched before its size because fetching may convert the value, and the size
    // must be that of the converted UTF-8. Passing the size also keeps any zero characters inside
    // the text.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data ? QString::fromUtf8(data, size) : QString();
}

QByteArrayView SqliteStatement::utf8(int column) const
{
    // The view points into SQLite's own memory. It ends with the next step, reset or destruction
    // of the statement, or when another read converts the column, so text() is the one to use for
    // a value that must last.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return data ? QByteArrayView(data, sqlite3_column_bytes(statement_, column)) : QByteArrayView();
}

QByteArray SqliteStatement::blob(int column) const
{
    // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both read as
    // empty here. optionalBlob() separates them by checking the column's type first.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data ? QByteArray(data, size) : QByteArray();
}

SqliteValue SqliteStatement::value(int column) const
{
    // The type is asked for before any read, since it is undefined once a read has converted the
    // value.
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
        return int64(column);
    case SQLITE_FLOAT:
        return real(column);
    case SQLITE_TEXT:
        return text(column);
    case SQLITE_BLOB:
        return blob(column);
    default:
        return std::monostate();
    }
}

std::optional<qint64> SqliteStatement::optionalInt64(int column) const
{
    return isNull(column) ? std::nullopt : std::optional(int64(column));
}

std::optional<QString> SqliteStatement::optionalText(int column) const
{
    // An empty text '' gives a present, empty string, and only NULL gives no value.
    return isNull(column) ? std::nullopt : std::optional(text(column));
}

std::optional<QByteArray> SqliteStatement::optionalBlob(int column) const
{
    return isNull(column) ? std::nullopt : std::optional(blob(column));
}

} // namespace yorvane
