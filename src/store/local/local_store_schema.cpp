#include "store/local/local_store_schema.h"

#include "core/days.h"
#include "store/local/local_record_traits.h"
#include "store/local/local_store_failure.h"
#include "store/local/local_store_log.h"
#include "store/local/sqlite_database.h"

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

} // namespace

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
    if (fileVersion == 0)
        return hasTables ? Verdict::unknown : Verdict::migrate;
    return isKnownVersion(fileVersion) ? Verdict::migrate : Verdict::unknown;
}

bool LocalStoreSchema::hasTables(SqliteDatabase& database)
{
    SqliteStatement statement = database.prepare(u"SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
    return statement.step() && statement.int64(0) > 0;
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
    statement.reset();
    return done;
}

void LocalStoreSchema::markStepDone(SqliteDatabase& database, QStringView step)
{
    SqliteStatement& statement
        = database.cached(u"INSERT OR IGNORE INTO \"LocalStoreStep\" (\"name\", \"doneAt\") VALUES (?1, ?2)");
    statement.bind(1, step);
    statement.bind(2, Clock::current().now().toMSecsSinceEpoch());
    statement.run();
}

} // namespace yorvane
