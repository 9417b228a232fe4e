/*
 * Judges the layout of a store file by its version number and tables, and brings it up to date by
 * running the migrations in order. An existing file gets a verdict and a list of missing tables
 * before anything is migrated; a new one goes straight to migrate() from version 0. The version
 * stored in the file drives all of this, and each migration raises it in the transaction that
 * changes the layout.
 */
#include "store/local/local_store_schema.h"

#include "core/days.h"
#include "store/local/local_record_traits.h"
#include "store/local/local_store_failure.h"
#include "store/local/local_store_log.h"
#include "store/local/sqlite_database.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

template <class... R> QStringList tableNamesOf()
{
    return {QString::fromUtf16(LocalRecordTraits<R>::table.data(), qsizetype(LocalRecordTraits<R>::table.size()))...};
}

bool isKnownVersion(int fileVersion)
{
    const auto steps = LocalStoreSchema::migrations();
    return std::any_of(steps.begin(), steps.end(),
                       [fileVersion](const LocalStoreSchema::Migration& step) { return step.version == fileVersion; });
}

// The tables of each version, as a new file gets them from the migrations up to it: made once per process in
// a database in memory, so that the list can never disagree with the migrations.
const QHash<int, QStringList>& tablesByVersion()
{
    static const QHash<int, QStringList> tables = [] {
        QHash<int, QStringList> byVersion;
        SqliteDatabase made(u":memory:"_s);
        for (const LocalStoreSchema::Migration& step : LocalStoreSchema::migrations()) {
            // The same database is carried upwards: steps applied in an earlier round are skipped,
            // so each round adds one. A table dropped later stays listed only for the versions
            // that had it: LocalUnfinishedImport for 10200 and 10300, not for 10400.
            LocalStoreSchema::migrate(made, 0, step.version);
            QStringList names;
            SqliteStatement statement = made.prepare(u"SELECT name FROM sqlite_schema WHERE type = 'table' "
                                                     u"AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
            while (statement.step())
                names.append(statement.text(0));
            byVersion.insert(step.version, names);
        }
        return byVersion;
    }();
    return tables;
}

} // namespace

// Only the record tables; bookkeeping tables such as LocalStoreStep are left out.
QStringList LocalStoreSchema::tableNames()
{
    // Schema order.
    return tableNamesOf<LocalProjectRecord, LocalTaskCategoryRecord, LocalTaskRecord, LocalChecklistItemRecord,
                        LocalTaskCompletionRecord, LocalNoteRecord, LocalFinanceRecordRecord, LocalSubscriptionRecord,
                        LocalSubscriptionPriceRecord, LocalSubscriptionPaymentOccurrenceRecord, LocalCompanyRecord,
                        LocalProjectCompanyRecord, LocalVaultRecordRecord, LocalRoadmapItemRecord,
                        LocalDocumentRecord, LocalFolderRecord>();
}

LocalStoreSchema::Verdict LocalStoreSchema::verdict(int fileVersion, bool hasTables)
{
    if (fileVersion == version)
        return Verdict::current;
    if (fileVersion > version)
        return Verdict::newer;
    // Version 0 with tables is a database these migrations did not make, and creating tables over
    // it could clash.
    if (fileVersion == 0)
        return hasTables ? Verdict::unknown : Verdict::migrate;
    // A number between two migrations has no known layout to start from: 10200 migrates, 10250 is
    // unknown.
    return isKnownVersion(fileVersion) ? Verdict::migrate : Verdict::unknown;
}

bool LocalStoreSchema::hasTables(SqliteDatabase& database)
{
    SqliteStatement statement = database.prepare(u"SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
    return statement.step() && statement.int64(0) > 0;
}

// A version without a migration, 0 included, has no expected tables and gives an empty list, so
// the result means something only together with verdict(). Extra tables are ignored.
QStringList LocalStoreSchema::missingTables(SqliteDatabase& database, int fileVersion)
{
    QSet<QString> held;
    SqliteStatement statement = database.prepare(u"SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (statement.step())
        held.insert(statement.text(0));
    QStringList missing;
    for (const QString& table : tablesByVersion().value(fileVersion)) {
        if (!held.contains(table))
            missing.append(table);
    }
    return missing;
}

void LocalStoreSchema::migrate(SqliteDatabase& database, int openedAtVersion, int upTo)
{
    int previous = 0;
    for (const Migration& step : migrations()) {
        if (step.version > openedAtVersion && step.version <= upTo) {
            SqliteTransaction transaction(database, SqliteTransaction::Mode::immediate);
            // Read again under the write lock: another copy of Yorvane may have migrated the file meanwhile.
            const int now = database.userVersion();
            if (now < step.version) {
                // Each step builds on the layout of the one before. For a file opened at 10200,
                // the skipped steps leave `previous` at 10200, so step 10300 runs only if the file
                // still says 10200; a file already at 10300 passes untouched, and one now at 10100
                // is refused.
                if (now != previous)
                    throw LocalStoreFailure(LocalStoreFailure::Kind::otherVersion);
                step.apply(database, openedAtVersion);
                database.setUserVersion(step.version);
                if (openedAtVersion > 0)
                    qCInfo(lcLocalStore).noquote() << "The store file moved to version" << step.version << "("
                                                   << QString::fromUtf16(step.summary) << ")";
            }
            transaction.commit();
        }
        previous = step.version;
    }
}

bool LocalStoreSchema::isStepDone(SqliteDatabase& database, QStringView step)
{
    SqliteStatement& statement = database.cached(u"SELECT 1 FROM \"LocalStoreStep\" WHERE \"name\" = ?1");
    statement.bind(1, step);
    const bool done = statement.step();
    // The cached statement outlives this call, so it is reset once the answer is taken; left on
    // its row, it would keep a read open.
    statement.reset();
    return done;
}

void LocalStoreSchema::markStepDone(SqliteDatabase& database, QStringView step)
{
    // Marking a step again keeps the first row and its time.
    SqliteStatement& statement
        = database.cached(u"INSERT OR IGNORE INTO \"LocalStoreStep\" (\"name\", \"doneAt\") VALUES (?1, ?2)");
    statement.bind(1, step);
    statement.bind(2, Clock::current().now().toMSecsSinceEpoch());
    statement.run();
}

} // namespace yorvane
