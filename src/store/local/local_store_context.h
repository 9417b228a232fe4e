#pragma once

// The unit of work of the local store: typed reads and writes of records over one of its connections (the
// writing one, or for a read() one of the reading ones). An operation gets it from
// LocalProjectDataStore::perform(), which holds the store's mutex and one transaction around the whole
// operation; a write is therefore visible to the operation's later reads at
// once and reaches the file only when the operation commits. There is no separate "save": the commit at the
// end of perform() is it, and an exception anywhere rolls everything back.
//
//     ctx.fetchById<LocalTaskRecord>(id)                                  // one record or nothing
//     ctx.fetchWhere(&LocalChecklistItemRecord::taskId, taskId)          // "taskId" IS ?, in row order
//     ctx.fetchMatching<LocalTaskRecord>(u"\"dueAt\" < ?1", {sqlValue(instant)})
//     ctx.insert(record); ctx.update(record); ctx.updateField(record, &LocalProjectRecord::updatedAt);
//     ctx.remove(record); ctx.removeWhere(&LocalTaskCompletionRecord::taskId, taskId);
//
// Lists come back in row order (the order the records were inserted) unless a hand-written condition adds
// its own ORDER BY. Conditions of fetchMatching are fixed SQL text of ours; values go only through params.

#include "store/local/local_record_traits.h"
#include "store/local/sqlite_database.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace yorvane {

class LocalStoreContext {
public:
    explicit LocalStoreContext(SqliteDatabase& database);
    LocalStoreContext(const LocalStoreContext&) = delete;
    LocalStoreContext& operator=(const LocalStoreContext&) = delete;

    SqliteDatabase& database() { return database_; }

    // ---- Reads ----

    template <LocalRecord R> QList<R> fetchAll() { return run<R>(Table<R>::selectAllSql(), {}); }

    // Records whose column equals the value; an absent optional value matches records without a value.
    template <LocalRecord R, class T, class V> QList<R> fetchWhere(T R::*column, const V& value)
    {
        return run<R>(whereSql<R>(column, false), {sqlValue(T(value))});
    }

    // The first record (in row order) whose column equals the value.
    template <LocalRecord R, class T, class V> std::optional<R> fetchFirst(T R::*column, const V& value)
    {
        QList<R> found = run<R>(whereSql<R>(column, true), {sqlValue(T(value))});
        return found.isEmpty() ? std::nullopt : std::optional<R>(std::move(found.first()));
    }

    // Whether the table holds any record (soft-deleted ones too).
    template <LocalRecord R> bool hasAny()
    {
        SqliteStatement& statement
            = database_.cached(QStringLiteral("SELECT 1 FROM ") + Table<R>::tableName() + QStringLiteral(" LIMIT 1"));
        const bool found = statement.step();
        statement.reset();
        return found;
    }

    // Lookup by id: the first record with this id, deleted (deletedAt set) or not.
    template <LocalRecord R> std::optional<R> fetchById(const QUuid& id) { return fetchFirst(&R::id, id); }

    // SELECT of the record's columns followed by " WHERE " and `condition`, with ?1, ?2 ... bound to `params`.
    template <LocalRecord R> QList<R> fetchMatching(QStringView condition, std::initializer_list<SqliteValue> params)
    {
        return run<R>(Table<R>::selectAllSql() + QStringLiteral(" WHERE ") + condition.toString(), params);
    }

    // ---- Writes (visible at once inside the operation, durable on commit) ----

    // Fails with an SqliteError (constraint) when the unique column's value is taken.
    template <LocalRecord R> void insert(const R& record)
    {
        SqliteStatement& statement = database_.cached(Table<R>::insertSql());
        Table<R>::bindAll(statement, record);
        statement.run();
    }

    // Writes every column of the record with the same key; true when there was one.
    template <LocalRecord R> bool update(const R& record)
    {
        SqliteStatement& statement = database_.cached(Table<R>::updateSql());
        Table<R>::bindAll(statement, record);
        statement.bind(int(Table<R>::columnCount) + 1, sqlValue(record.*(Traits<R>::key)));
        statement.run();
        return database_.changes() > 0;
    }

    // Writes one column of the record with the same key (the touch operations move updatedAt this way).
    template <LocalRecord R, class T> bool updateField(const R& record, T R::*column)
    {
        SqliteStatement& statement = database_.cached(
            QStringLiteral("UPDATE ") + Table<R>::tableName() + QStringLiteral(" SET ") + columnSql<R>(column)
            + QStringLiteral("=?1 WHERE ") + columnSql<R>(Traits<R>::key) + QStringLiteral("=?2"));
        statement.bind(1, sqlValue(record.*column));
        statement.bind(2, sqlValue(record.*(Traits<R>::key)));
        statement.run();
        return database_.changes() > 0;
    }

    // Removes the record with the record's key outright; true when there was one.
    template <LocalRecord R> bool remove(const R& record)
    {
        return removeWhere(Traits<R>::key, record.*(Traits<R>::key)) > 0;
    }

    // Removes every record whose column equals the value; the number removed.
    template <LocalRecord R, class T, class V> qint64 removeWhere(T R::*column, const V& value)
    {
        SqliteStatement& statement
            = database_.cached(QStringLiteral("DELETE FROM ") + Table<R>::tableName() + QStringLiteral(" WHERE ")
                               + columnSql<R>(column) + QStringLiteral(" IS ?1"));
        statement.bind(1, sqlValue(T(value)));
        statement.run();
        return database_.changes();
    }

    // ---- Side effects outside the database ----

    // Runs when the operation rolls back, newest first: removes a file the operation wrote before its commit.
    void onRollback(std::function<void()> undo);
    // Runs after the operation committed, in order: work that must not happen unless the data changed.
    void afterCommit(std::function<void()> action);

private:
    friend class LocalStoreTransaction;
    template <class R> using Table = LocalRecordTable<R>;
    template <class R> using Traits = LocalRecordTraits<R>;

    template <LocalRecord R, class T> static QString columnSql(T R::*column)
    {
        const std::u16string_view name = Table<R>::columnName(column);
        Q_ASSERT(!name.empty());
        return Table<R>::quoted(name);
    }

    template <LocalRecord R, class T> static QString whereSql(T R::*column, bool firstOnly)
    {
        return Table<R>::selectAllSql() + QStringLiteral(" WHERE ") + columnSql<R>(column)
            + (firstOnly ? QStringLiteral(" IS ?1 ORDER BY rowid LIMIT 1") : QStringLiteral(" IS ?1 ORDER BY rowid"));
    }

    template <LocalRecord R> QList<R> run(const QString& sql, std::initializer_list<SqliteValue> params)
    {
        SqliteStatement& statement = database_.cached(sql);
        int index = 0;
        for (const SqliteValue& value : params)
            statement.bind(++index, value);
        QList<R> out;
        while (statement.step())
            out.append(Table<R>::read(statement));
        return out;
    }

    SqliteDatabase& database_;
    std::vector<std::function<void()>> rollbackActions_;
    std::vector<std::function<void()>> commitActions_;
};

} // namespace yorvane
