#include "store/local/local_store_schema.h"

#include "store/local/local_record_traits.h"
#include "store/local/sqlite_database.h"
#include "store/local_project_store_error.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

template <class... R> struct RecordList {
    static QStringList names() { return {LocalRecordTable<R>::tableName()...}; }
    static QStringList rawNames()
    {
        return {
            QString::fromUtf16(LocalRecordTraits<R>::table.data(), qsizetype(LocalRecordTraits<R>::table.size()))...};
    }
    static void create(SqliteDatabase& database) { (createOne<R>(database), ...); }
    template <class T> static void createOne(SqliteDatabase& database)
    {
        database.exec(LocalRecordTable<T>::createTableSql());
        for (const QString& statement : LocalRecordTable<T>::createIndexSql())
            database.exec(statement);
    }
};

// Schema order.
using AllRecords = RecordList<LocalProjectRecord, LocalTaskCategoryRecord, LocalTaskRecord, LocalChecklistItemRecord,
                              LocalTaskCompletionRecord, LocalNoteRecord, LocalFinanceRecordRecord,
                              LocalSubscriptionRecord, LocalSubscriptionPriceRecord,
                              LocalSubscriptionPaymentOccurrenceRecord, LocalCompanyRecord, LocalProjectCompanyRecord,
                              LocalVaultRecordRecord, LocalRoadmapItemRecord, LocalDocumentRecord, LocalFolderRecord>;

bool hasTables(SqliteDatabase& database)
{
    SqliteStatement statement = database.prepare(u"SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
    return statement.step() && statement.int64(0) > 0;
}

} // namespace

QStringList LocalStoreSchema::tableNames()
{
    return AllRecords::rawNames();
}

void LocalStoreSchema::ensure(SqliteDatabase& database)
{
    const int found = database.userVersion();
    if (found == version)
        return;
    if (found == 0 && !hasTables(database)) {
        AllRecords::create(database);
        database.setUserVersion(version);
        return;
    }
    throw LocalProjectStoreError::unavailable(
        u"The local store file was written by another version of Yorvane and cannot be opened."_s);
}

} // namespace yorvane
