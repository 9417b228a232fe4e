#include "store/local/local_store_schema.h"

#include "core/days.h"
#include "store/local/sqlite_database.h"

#include <QList>

#include <array>
#include <utility>

// The migrations of the local store file, oldest first. A migration that has shipped is never edited: files
// in people's hands were made by it, and every new file is made by running them all in order.
//
// To change the layout (a table, a column, an index):
//   1. append a migration numbered above the last (1.2.0 is 10200) with the SQL that takes a file of the
//      previous version to the new one, and the data changes it needs;
//   2. move LocalStoreSchema::version to that number;
//   3. change the record's traits (local_record_traits.h) to the new layout;
//   4. add tests/data/store/local/schema-v<number>.sql: the schema test prints what it must hold and checks
//      that the traits agree with the migrated file.

namespace yorvane {

namespace {

// 1.0.0: the sixteen record tables, each id and link column indexed.
constexpr const char16_t* kRecordTables = uR"sql(
CREATE TABLE "LocalProjectRecord" ("id" TEXT NOT NULL UNIQUE, "name" TEXT NOT NULL, "modeRaw" TEXT NOT NULL, "statusRaw" TEXT NOT NULL, "archivedAt" INTEGER, "hasCustomIcon" INTEGER NOT NULL, "iconData" BLOB, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL) STRICT;
CREATE TABLE "LocalTaskCategoryRecord" ("id" TEXT NOT NULL UNIQUE, "scopeRaw" TEXT, "projectId" TEXT, "label" TEXT NOT NULL) STRICT;
CREATE INDEX "LocalTaskCategoryRecord_projectId" ON "LocalTaskCategoryRecord" ("projectId");
CREATE TABLE "LocalTaskRecord" ("id" TEXT NOT NULL UNIQUE, "scopeRaw" TEXT NOT NULL, "projectId" TEXT, "categoryId" TEXT, "title" TEXT NOT NULL, "taskDescription" TEXT, "statusRaw" TEXT NOT NULL, "position" INTEGER NOT NULL, "dueAt" INTEGER, "recurrence" TEXT, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL) STRICT;
CREATE INDEX "LocalTaskRecord_projectId" ON "LocalTaskRecord" ("projectId");
CREATE INDEX "LocalTaskRecord_categoryId" ON "LocalTaskRecord" ("categoryId");
CREATE TABLE "LocalChecklistItemRecord" ("id" TEXT NOT NULL UNIQUE, "taskId" TEXT NOT NULL, "title" TEXT NOT NULL, "done" INTEGER NOT NULL, "position" INTEGER NOT NULL) STRICT;
CREATE INDEX "LocalChecklistItemRecord_taskId" ON "LocalChecklistItemRecord" ("taskId");
CREATE TABLE "LocalTaskCompletionRecord" ("occurrenceKey" TEXT NOT NULL UNIQUE, "id" TEXT NOT NULL, "taskId" TEXT NOT NULL, "occurrenceDate" TEXT NOT NULL) STRICT;
CREATE INDEX "LocalTaskCompletionRecord_id" ON "LocalTaskCompletionRecord" ("id");
CREATE INDEX "LocalTaskCompletionRecord_taskId" ON "LocalTaskCompletionRecord" ("taskId");
CREATE TABLE "LocalNoteRecord" ("id" TEXT NOT NULL UNIQUE, "scopeRaw" TEXT NOT NULL, "taskId" TEXT, "projectId" TEXT, "body" TEXT NOT NULL, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL) STRICT;
CREATE INDEX "LocalNoteRecord_taskId" ON "LocalNoteRecord" ("taskId");
CREATE INDEX "LocalNoteRecord_projectId" ON "LocalNoteRecord" ("projectId");
CREATE TABLE "LocalFinanceRecordRecord" ("id" TEXT NOT NULL UNIQUE, "scopeRaw" TEXT NOT NULL, "projectId" TEXT, "typeRaw" TEXT NOT NULL, "title" TEXT NOT NULL, "amountMinor" INTEGER NOT NULL, "currency" TEXT NOT NULL, "occurredOn" TEXT NOT NULL, "notes" TEXT, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL, "deletedAt" INTEGER) STRICT;
CREATE INDEX "LocalFinanceRecordRecord_projectId" ON "LocalFinanceRecordRecord" ("projectId");
CREATE TABLE "LocalSubscriptionRecord" ("id" TEXT NOT NULL UNIQUE, "scopeRaw" TEXT NOT NULL, "projectId" TEXT, "name" TEXT NOT NULL, "providerName" TEXT, "statusRaw" TEXT NOT NULL, "billingIntervalRaw" TEXT NOT NULL, "billingIntervalCount" INTEGER NOT NULL, "currentAmountMinor" INTEGER NOT NULL, "currency" TEXT NOT NULL, "nextBillingOn" TEXT, "startedOn" TEXT, "canceledOn" TEXT, "notes" TEXT, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL, "deletedAt" INTEGER) STRICT;
CREATE INDEX "LocalSubscriptionRecord_projectId" ON "LocalSubscriptionRecord" ("projectId");
CREATE TABLE "LocalSubscriptionPriceRecord" ("id" TEXT NOT NULL UNIQUE, "subscriptionId" TEXT NOT NULL, "amountMinor" INTEGER NOT NULL, "currency" TEXT NOT NULL, "effectiveFrom" TEXT NOT NULL, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL, "deletedAt" INTEGER) STRICT;
CREATE INDEX "LocalSubscriptionPriceRecord_subscriptionId" ON "LocalSubscriptionPriceRecord" ("subscriptionId");
CREATE TABLE "LocalSubscriptionPaymentOccurrenceRecord" ("id" TEXT NOT NULL UNIQUE, "occurrenceKey" TEXT NOT NULL, "subscriptionId" TEXT NOT NULL, "financeRecordId" TEXT, "dueOn" TEXT NOT NULL, "statusRaw" TEXT NOT NULL, "amountMinor" INTEGER NOT NULL, "currency" TEXT NOT NULL, "paidOn" TEXT, "notes" TEXT, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL, "deletedAt" INTEGER) STRICT;
CREATE INDEX "LocalSubscriptionPaymentOccurrenceRecord_occurrenceKey" ON "LocalSubscriptionPaymentOccurrenceRecord" ("occurrenceKey");
CREATE INDEX "LocalSubscriptionPaymentOccurrenceRecord_subscriptionId" ON "LocalSubscriptionPaymentOccurrenceRecord" ("subscriptionId");
CREATE INDEX "LocalSubscriptionPaymentOccurrenceRecord_financeRecordId" ON "LocalSubscriptionPaymentOccurrenceRecord" ("financeRecordId");
CREATE TABLE "LocalCompanyRecord" ("id" TEXT NOT NULL UNIQUE, "typeRaw" TEXT NOT NULL, "name" TEXT NOT NULL, "websiteUrl" TEXT, "notes" TEXT, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL, "deletedAt" INTEGER) STRICT;
CREATE TABLE "LocalProjectCompanyRecord" ("id" TEXT NOT NULL UNIQUE, "projectId" TEXT NOT NULL, "companyId" TEXT NOT NULL, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL, "deletedAt" INTEGER) STRICT;
CREATE INDEX "LocalProjectCompanyRecord_projectId" ON "LocalProjectCompanyRecord" ("projectId");
CREATE INDEX "LocalProjectCompanyRecord_companyId" ON "LocalProjectCompanyRecord" ("companyId");
CREATE TABLE "LocalVaultRecordRecord" ("id" TEXT NOT NULL UNIQUE, "scopeRaw" TEXT NOT NULL, "projectId" TEXT, "companyId" TEXT, "financeRecordId" TEXT, "subscriptionId" TEXT, "typeRaw" TEXT NOT NULL, "name" TEXT NOT NULL, "provider" TEXT, "url" TEXT, "renewsAt" TEXT, "notes" TEXT, "details" TEXT NOT NULL, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL, "deletedAt" INTEGER) STRICT;
CREATE INDEX "LocalVaultRecordRecord_projectId" ON "LocalVaultRecordRecord" ("projectId");
CREATE INDEX "LocalVaultRecordRecord_companyId" ON "LocalVaultRecordRecord" ("companyId");
CREATE INDEX "LocalVaultRecordRecord_financeRecordId" ON "LocalVaultRecordRecord" ("financeRecordId");
CREATE INDEX "LocalVaultRecordRecord_subscriptionId" ON "LocalVaultRecordRecord" ("subscriptionId");
CREATE TABLE "LocalRoadmapItemRecord" ("id" TEXT NOT NULL UNIQUE, "projectId" TEXT NOT NULL, "kindRaw" TEXT NOT NULL, "title" TEXT NOT NULL, "itemDescription" TEXT, "statusRaw" TEXT NOT NULL, "position" INTEGER NOT NULL, "startOn" TEXT, "targetOn" TEXT, "progressPercent" INTEGER NOT NULL, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL, "deletedAt" INTEGER) STRICT;
CREATE INDEX "LocalRoadmapItemRecord_projectId" ON "LocalRoadmapItemRecord" ("projectId");
CREATE TABLE "LocalDocumentRecord" ("id" TEXT NOT NULL UNIQUE, "scopeRaw" TEXT NOT NULL, "projectId" TEXT, "name" TEXT NOT NULL, "mimeType" TEXT NOT NULL, "sizeBytes" INTEGER NOT NULL, "localFilePath" TEXT NOT NULL, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL, "deletedAt" INTEGER) STRICT;
CREATE INDEX "LocalDocumentRecord_projectId" ON "LocalDocumentRecord" ("projectId");
CREATE TABLE "LocalFolderRecord" ("id" TEXT NOT NULL UNIQUE, "scopeRaw" TEXT NOT NULL, "projectId" TEXT, "name" TEXT NOT NULL, "bookmarkData" BLOB NOT NULL, "createdAt" INTEGER NOT NULL, "updatedAt" INTEGER NOT NULL, "deletedAt" INTEGER) STRICT;
CREATE INDEX "LocalFolderRecord_projectId" ON "LocalFolderRecord" ("projectId");
)sql";

void createRecordTables(SqliteDatabase& database, int /*openedAtVersion*/)
{
    database.exec(kRecordTables);
}

// 1.1.0: the one-time steps done on this file, so that none runs twice (the older JSON data was imported
// again into a store that had become empty).
void addOneTimeSteps(SqliteDatabase& database, int openedAtVersion)
{
    database.exec(u"CREATE TABLE \"LocalStoreStep\" (\"name\" TEXT NOT NULL PRIMARY KEY, \"doneAt\" INTEGER NOT NULL) "
                  u"STRICT");
    // A file made at 1.0.0 imported the older data file, if there was one, in the transaction that made it.
    if (openedAtVersion >= LocalStoreSchema::firstVersion)
        LocalStoreSchema::markStepDone(database, LocalStoreSchema::legacyJsonImportStep);
}

// 1.2.0: the projects whose move to this computer has begun and not ended (LocalUnfinishedImports).
void addUnfinishedImports(SqliteDatabase& database, int /*openedAtVersion*/)
{
    database.exec(u"CREATE TABLE \"LocalUnfinishedImport\" (\"projectId\" TEXT NOT NULL PRIMARY KEY, "
                  u"\"startedAt\" INTEGER NOT NULL) STRICT");
}

// 1.3.0: the day a repeating task's occurrences count from (LocalTaskRecord::anchorDay). Until now it was
// read anew from the due time in the device's zone at every read, and the completed days were kept as days
// of that zone; filling it in from the same zone keeps every series where the person saw it and every
// completed day on its occurrence.
void addRepeatAnchors(SqliteDatabase& database, int /*openedAtVersion*/)
{
    database.exec(u"ALTER TABLE \"LocalTaskRecord\" ADD COLUMN \"anchorDay\" TEXT");
    const QTimeZone zone = DeviceTimeZone::current();
    QList<std::pair<QString, QString>> anchors;
    SqliteStatement repeating = database.prepare(
        u"SELECT \"id\", COALESCE(\"dueAt\", \"createdAt\") FROM \"LocalTaskRecord\" "
        u"WHERE \"recurrence\" IS NOT NULL AND \"recurrence\" <> '' ORDER BY rowid");
    while (repeating.step()) {
        const QDateTime from = QDateTime::fromMSecsSinceEpoch(repeating.int64(1), QTimeZone::utc());
        anchors.append({repeating.text(0), days::dayKey(days::dayIn(from, zone))});
    }
    SqliteStatement fill = database.prepare(u"UPDATE \"LocalTaskRecord\" SET \"anchorDay\" = ?2 WHERE \"id\" = ?1");
    for (const auto& [id, day] : anchors) {
        fill.bind(1, id);
        fill.bind(2, day);
        fill.run();
        fill.reset();
    }
}

// 1.4.0: every move of a project between this computer and the backend that has begun and not ended, with the
// step it reached (LocalUnfinishedMoves). The moves to this computer recorded so far were copying here.
void addUnfinishedMoves(SqliteDatabase& database, int /*openedAtVersion*/)
{
    database.exec(u"CREATE TABLE \"LocalUnfinishedMove\" (\"projectId\" TEXT NOT NULL PRIMARY KEY, "
                  u"\"step\" TEXT NOT NULL, \"startedAt\" INTEGER NOT NULL) STRICT;"
                  u"INSERT INTO \"LocalUnfinishedMove\" (\"projectId\", \"step\", \"startedAt\") "
                  u"SELECT \"projectId\", 'copyingHere', \"startedAt\" FROM \"LocalUnfinishedImport\";"
                  u"DROP TABLE \"LocalUnfinishedImport\"");
}

// 1.5.0: the day of a due given as a day without a time (LocalTaskRecord::dueDay). Until now such a due was
// kept only as 09:00 of its day in the zone of the import, and no mark tells those tasks from ones given that
// very time: they are left as they are.
void addDueDays(SqliteDatabase& database, int /*openedAtVersion*/)
{
    database.exec(u"ALTER TABLE \"LocalTaskRecord\" ADD COLUMN \"dueDay\" TEXT");
}

constexpr std::array kMigrations{
    LocalStoreSchema::Migration{10000, u"record tables", createRecordTables},
    LocalStoreSchema::Migration{10100, u"one-time steps", addOneTimeSteps},
    LocalStoreSchema::Migration{10200, u"unfinished imports", addUnfinishedImports},
    LocalStoreSchema::Migration{10300, u"repeat anchors", addRepeatAnchors},
    LocalStoreSchema::Migration{10400, u"unfinished moves", addUnfinishedMoves},
    LocalStoreSchema::Migration{10500, u"due days", addDueDays},
};

static_assert(kMigrations.front().version == LocalStoreSchema::firstVersion);
static_assert(kMigrations.back().version == LocalStoreSchema::version);

} // namespace

std::span<const LocalStoreSchema::Migration> LocalStoreSchema::migrations()
{
    return kMigrations;
}

} // namespace yorvane
