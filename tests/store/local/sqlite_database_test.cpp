/*
 * Runs SqliteDatabase with its statements, transactions and errors against a real SQLite file in a
 * temporary folder. SetUp gives each test a fresh connection `db` with one table `t`, and the
 * tests work on it through prepare() and cached(). Parameters are bound from 1 while columns are
 * read from 0, so the value bound at 1 comes back from column 0. Two tests open a second
 * connection on the same file, to see what the first one has really written or locked.
 */
#include "store/local/sqlite_database.h"
#include "store/local/sqlite_error.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <stdexcept>

namespace yorvane {
namespace {

class SqliteDatabaseTest : public test::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        db = std::make_unique<SqliteDatabase>(path("db.sqlite"));
        db->exec(u"CREATE TABLE t (k TEXT UNIQUE, i INTEGER, r REAL, s TEXT, b BLOB)");
    }

    qint64 rowCount()
    {
        SqliteStatement st = db->prepare(u"SELECT count(*) FROM t");
        // count(*) gives one row even for an empty table, so -1 means that the query itself gave
        // nothing and cannot be taken for a count.
        return st.step() ? st.int64(0) : -1;
    }

    std::unique_ptr<SqliteDatabase> db;
};

// Every kind of value comes back as it went in; empty text and empty bytes stay values, not NULL.
TEST_F(SqliteDatabaseTest, TypedValuesRoundTripAndEmptyIsNotNull)
{
    // The length is given because the first byte is zero; read as a C string, the array would be
    // empty.
    const QByteArray bytes("\x00\x01\xff", 3);
    db->prepare(u"INSERT INTO t VALUES (?1, ?2, ?3, ?4, ?5)")
        .bind(1, QString("grüße ✓"))
        .bind(2, qint64(-9223372036854775807LL - 1))
        .bind(3, 2.5)
        .bind(4, QString())
        .bind(5, bytes)
        .run();
    db->prepare(u"INSERT INTO t VALUES (?1, ?2, ?3, ?4, ?5)")
        .bind(1, std::optional<QString>())
        .bind(2, true)
        .bindNull(3)
        .bind(4, std::optional<QString>("x"))
        .bind(5, QByteArray())
        .run();

    SqliteStatement st = db->prepare(u"SELECT k, i, r, s, b FROM t ORDER BY rowid");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), "grüße ✓");
    EXPECT_EQ(st.int64(1), std::numeric_limits<qint64>::min());
    EXPECT_DOUBLE_EQ(st.real(2), 2.5);
    EXPECT_FALSE(st.isNull(3));
    // QString() and QString("") compare equal in Qt, so what this line proves is that an optional
    // with a value came back.
    EXPECT_EQ(st.optionalText(3), QString(""));
    EXPECT_EQ(st.blob(4), bytes);
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.optionalText(0), std::nullopt);
    EXPECT_EQ(st.int64(1), 1);
    EXPECT_EQ(st.value(2), SqliteValue());
    EXPECT_EQ(st.optionalText(3), QString("x"));
    EXPECT_EQ(st.optionalBlob(4), QByteArray());
    EXPECT_FALSE(st.step());
}

// A value is only ever a value: text that looks like SQL is stored, not run.
TEST_F(SqliteDatabaseTest, BoundTextNeverRunsAsSql)
{
    const QString hostile = "x'); DROP TABLE t; --";
    db->prepare(u"INSERT INTO t (k) VALUES (?1)").bind(1, hostile).run();
    SqliteStatement st = db->prepare(u"SELECT k FROM t WHERE k = ?1");
    st.bind(1, hostile);
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), hostile);
}

// Errors are SqliteErrors whose sentence carries no stored data; the engine's own text stays in detail().
TEST_F(SqliteDatabaseTest, ErrorsCarryTheGenericSentenceOnly)
{
    db->prepare(u"INSERT INTO t (k) VALUES (?1)").bind(1, QString("secret-value")).run();
    try {
        db->prepare(u"INSERT INTO t (k) VALUES (?1)").bind(1, QString("secret-value")).run();
        FAIL() << "a duplicate unique value was stored";
    } catch (const SqliteError& error) {
        // The extended code carries the primary one in its low byte: 2067 & 0xff is 19, so the two
        // checks must agree.
        EXPECT_EQ(error.code(), SQLITE_CONSTRAINT);
        EXPECT_EQ(error.extendedCode(), SQLITE_CONSTRAINT_UNIQUE);
        EXPECT_EQ(error.message(), "The local database reported an error: constraint failed.");
        EXPECT_FALSE(error.message().contains("secret"));
        EXPECT_TRUE(error.detail().contains("UNIQUE"));
    }
    EXPECT_THROW(db->prepare(u"SELECT nothing FROM nowhere"), SqliteError);
}

TEST_F(SqliteDatabaseTest, TransactionCommitsOrLeavesNoTrace)
{
    // The exception destroys the transaction before the handler runs; with no commit() made, the
    // insert is rolled back and rowCount() finds 0.
    try {
        SqliteTransaction transaction(*db);
        db->prepare(u"INSERT INTO t (k) VALUES ('a')").run();
        throw std::runtime_error("fails half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(rowCount(), 0);

    {
        SqliteTransaction transaction(*db);
        db->prepare(u"INSERT INTO t (k) VALUES ('b')").run();
        transaction.commit();
    }
    EXPECT_EQ(rowCount(), 1);

    // A second connection sees only committed rows, and a writer keeps it from writing meanwhile.
    SqliteDatabase other(path("db.sqlite"));
    // With no wait the lock conflict fails at once; waiting would be pointless, as this same
    // thread holds the lock until the test ends.
    other.setBusyTimeout(0);
    SqliteTransaction transaction(*db);
    db->prepare(u"INSERT INTO t (k) VALUES ('c')").run();
    EXPECT_THROW(SqliteTransaction(other, SqliteTransaction::Mode::immediate), SqliteError);
}

TEST_F(SqliteDatabaseTest, CachedStatementsComeBackResetAndUserVersionIsKept)
{
    db->prepare(u"INSERT INTO t (k, i) VALUES ('a', 1), ('b', 2)").run();
    SqliteStatement& first = db->cached(u"SELECT k FROM t WHERE i >= ?1 ORDER BY i");
    first.bind(1, 1);
    ASSERT_TRUE(first.step());
    EXPECT_EQ(first.text(0), "a");
    // Asked again before it ran to its end: it starts over, without the old binding.
    SqliteStatement& again = db->cached(u"SELECT k FROM t WHERE i >= ?1 ORDER BY i");
    EXPECT_EQ(&again, &first);
    // With the binding cleared ?1 is NULL, and i >= NULL is true for no row, so the first step
    // already ends the run.
    EXPECT_FALSE(again.step());
    again.reset();
    again.bind(1, 2);
    ASSERT_TRUE(again.step());
    EXPECT_EQ(again.text(0), "b");

    EXPECT_EQ(db->userVersion(), 0);
    db->setUserVersion(10000);
    // Closes the first connection, so the number below must come from the file. The references
    // first and again are not used past this point.
    db.reset();
    SqliteDatabase reopened(path("db.sqlite"));
    EXPECT_EQ(reopened.userVersion(), 10000);
}

TEST_F(SqliteDatabaseTest, OpeningAFileThatCannotBeMadeThrows)
{
    EXPECT_THROW(SqliteDatabase(path("no/such/folder/db.sqlite")), SqliteError);
    // SQLITE_OPEN_CREATE is left out of the flags, so SQLite does not make the missing file as it
    // does for the one in SetUp.
    EXPECT_THROW(SqliteDatabase(path("missing.sqlite"), SQLITE_OPEN_READWRITE), SqliteError);
}

} // namespace
} // namespace yorvane
