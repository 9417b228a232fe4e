#pragma once

// How each kind of record value is kept in an SQLite column of the local store, and read back:
//
//   QUuid          TEXT     lower-case hyphenated ("0f8fad5b-d9cb-469f-a165-70867728950e")
//   QString        TEXT
//   qint64         INTEGER
//   bool           INTEGER  0 or 1
//   QDateTime      INTEGER  milliseconds since 1970-01-01T00:00:00Z; read back as UTC
//   QByteArray     BLOB
//   QMap<QString, QString>  TEXT  one JSON object (keys sorted); text that is no object reads as empty
//   std::optional<T>        the column of T, NULL for no value
//
// Reading is total: a value that does not read (a NULL in a column that should hold one, text that is no
// UUID) gives the type's empty value rather than an error.

#include "store/local/sqlite_statement.h"
#include "store/local/sqlite_value.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>
#include <string_view>

namespace yorvane {

template <class T> struct LocalValueCodec;

template <> struct LocalValueCodec<QUuid> {
    static constexpr std::u16string_view sqlType = u"TEXT";
    static constexpr bool nullable = false;
    static SqliteValue toSql(const QUuid& value);
    static QUuid read(const SqliteStatement& statement, int column);
};

template <> struct LocalValueCodec<QString> {
    static constexpr std::u16string_view sqlType = u"TEXT";
    static constexpr bool nullable = false;
    static SqliteValue toSql(const QString& value) { return value; }
    static QString read(const SqliteStatement& statement, int column) { return statement.text(column); }
};

template <> struct LocalValueCodec<qint64> {
    static constexpr std::u16string_view sqlType = u"INTEGER";
    static constexpr bool nullable = false;
    static SqliteValue toSql(qint64 value) { return value; }
    static qint64 read(const SqliteStatement& statement, int column) { return statement.int64(column); }
};

template <> struct LocalValueCodec<bool> {
    static constexpr std::u16string_view sqlType = u"INTEGER";
    static constexpr bool nullable = false;
    static SqliteValue toSql(bool value) { return qint64(value ? 1 : 0); }
    static bool read(const SqliteStatement& statement, int column) { return statement.int64(column) != 0; }
};

template <> struct LocalValueCodec<QDateTime> {
    static constexpr std::u16string_view sqlType = u"INTEGER";
    static constexpr bool nullable = false;
    // An invalid instant has no stored form; it binds NULL, which a required column refuses.
    static SqliteValue toSql(const QDateTime& value);
    static QDateTime read(const SqliteStatement& statement, int column);
};

template <> struct LocalValueCodec<QByteArray> {
    static constexpr std::u16string_view sqlType = u"BLOB";
    static constexpr bool nullable = false;
    static SqliteValue toSql(const QByteArray& value) { return value; }
    static QByteArray read(const SqliteStatement& statement, int column) { return statement.blob(column); }
};

template <> struct LocalValueCodec<QMap<QString, QString>> {
    static constexpr std::u16string_view sqlType = u"TEXT";
    static constexpr bool nullable = false;
    static SqliteValue toSql(const QMap<QString, QString>& value);
    static QMap<QString, QString> read(const SqliteStatement& statement, int column);
};

template <class T> struct LocalValueCodec<std::optional<T>> {
    static constexpr std::u16string_view sqlType = LocalValueCodec<T>::sqlType;
    static constexpr bool nullable = true;
    static SqliteValue toSql(const std::optional<T>& value)
    {
        return value ? LocalValueCodec<T>::toSql(*value) : SqliteValue();
    }
    static std::optional<T> read(const SqliteStatement& statement, int column)
    {
        if (statement.isNull(column))
            return std::nullopt;
        return LocalValueCodec<T>::read(statement, column);
    }
};

// The stored form of a value, for the parameters of hand-written queries:
// `ctx.fetchMatching<LocalTaskRecord>(u"\"dueAt\" < ?1", {sqlValue(instant)})`.
template <class T> SqliteValue sqlValue(const T& value)
{
    return LocalValueCodec<T>::toSql(value);
}

} // namespace yorvane
