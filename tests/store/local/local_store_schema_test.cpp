#include "local_store_fixture.h"

#include "model/scoped_device_zone.h"

#include "store/local/local_record_traits.h"
#include "store/local/local_store_schema.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace yorvane {
namespace {

using test::OpenLocalStore;

QString schemaDump(SqliteDatabase& db)
{
    QString out;
    SqliteStatement st = db.prepare(
        u"SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY type DESC, name");
    while (st.step())
        out += st.text(0) + ";\n";
    return out;
}

// Column name, type, NOT NULL, and the index kind of each column ("unique", "indexed" or ""), in order.
QStringList layoutOf(SqliteDatabase& db, const QString& table)
{
    QHash<QString, QString> indexKind;
    SqliteStatement indexes = db.prepare(u"SELECT il.\"unique\", ii.name FROM pragma_index_list(?1) AS il "
                                         u"JOIN pragma_index_info(il.name) AS ii");
    indexes.bind(1, table);
    while (indexes.step())
        indexKind.insert(indexes.text(1), indexes.int64(0) ? "unique" : "indexed");
    QStringList out;
    SqliteStatement columns = db.prepare(u"SELECT name, type, \"notnull\" FROM pragma_table_info(?1)");
    columns.bind(1, table);
    while (columns.step())
        out.append(columns.text(0) + " " + columns.text(1) + (columns.int64(2) ? " NOT NULL " : " ")
                   + indexKind.value(columns.text(0)));
    return out;
}

template <class... R> void createFromTraits(SqliteDatabase& db)
{
    const auto create = [&db](auto table) {
        using T = decltype(table);
        db.exec(LocalRecordTable<T>::createTableSql());
        for (const QString& statement : LocalRecordTable<T>::createIndexSql())
            db.exec(statement);
    };
    (create(R{}), ...);
}

class LocalStoreSchemaTest : public test::TempDirTest { };

// Each version's layout is kept as it was made: a change here changes the file format and needs a new
// migration. (The expected text of a new version is what this test prints.)
TEST_F(LocalStoreSchemaTest, EveryVersionHasItsGoldenSchema)
{
    for (const LocalStoreSchema::Migration& step : LocalStoreSchema::migrations()) {
        SCOPED_TRACE(step.version);
        SqliteDatabase db(path(QString("v%1.store").arg(step.version)));
        LocalStoreSchema::migrate(db, 0, step.version);
        EXPECT_EQ(db.userVersion(), step.version);
        const QByteArray golden = test::testData(QString("store/local/schema-%1.sql").arg(step.version));
        ASSERT_FALSE(golden.isEmpty()) << "tests/data/store/local/schema-" << step.version << ".sql is missing";
        EXPECT_EQ(schemaDump(db), QString::fromUtf8(golden));
    }
}

// The record traits (what the store reads and writes) describe exactly the tables the migrations made, and
// every id and every column that points at another record is indexed.
TEST_F(LocalStoreSchemaTest, RecordTraitsAgreeWithTheMigratedFile)
{
    SqliteDatabase migrated(path("migrated.store"));
    LocalStoreSchema::migrate(migrated, 0);
    SqliteDatabase described(path("described.store"));
    createFromTraits<LocalProjectRecord, LocalTaskCategoryRecord, LocalTaskRecord, LocalChecklistItemRecord,
                     LocalTaskCompletionRecord, LocalNoteRecord, LocalFinanceRecordRecord, LocalSubscriptionRecord,
                     LocalSubscriptionPriceRecord, LocalSubscriptionPaymentOccurrenceRecord, LocalCompanyRecord,
                     LocalProjectCompanyRecord, LocalVaultRecordRecord, LocalRoadmapItemRecord, LocalDocumentRecord,
                     LocalFolderRecord>(described);

    QStringList tables;
    SqliteStatement st = migrated.prepare(u"SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
    while (st.step())
        tables.append(st.text(0));
    EXPECT_EQ(tables, (LocalStoreSchema::tableNames() + QStringList{"LocalStoreStep", "LocalUnfinishedMove"}));

    for (const QString& table : LocalStoreSchema::tableNames()) {
        SCOPED_TRACE(table.toStdString());
        const QStringList layout = layoutOf(migrated, table);
        EXPECT_EQ(layout, layoutOf(described, table));
        for (const QString& column : layout) {
            const QString name = column.section(' ', 0, 0);
            if (name == "id" || name.endsWith("Id")) {
                EXPECT_FALSE(column.endsWith(' ')) << column.toStdString() << " is not indexed";
            }
        }
    }
}

// A file made by the first version (its data as that version wrote it) is migrated on opening, each step
// committed on its own, and keeps every record. Its older data file was imported when it was made: a
// legacy file beside it is not read again.
TEST_F(LocalStoreSchemaTest, AFirstVersionFileReachesTheCurrentVersionWithItsData)
{
    const QString file = path("LocalProjects/local-projects-v2.store");
    QDir().mkpath(path("LocalProjects"));
    const QByteArray dump = test::testData("store/local/store-10000.sql");
    ASSERT_FALSE(dump.isEmpty()) << "tests/data/store/local/store-10000.sql is missing";
    {
        SqliteDatabase db(file);
        db.exec(QString::fromUtf8(dump));
        ASSERT_EQ(db.userVersion(), LocalStoreSchema::firstVersion);
    }
    const QString before = test::storeContent(file);
    QFile::copy(test::testDataPath("store/local/legacy/local-projects-v1.json"),
                path("LocalProjects/local-projects-v1.json"));

    const test::ScopedDeviceZone kiritimati("Pacific/Kiritimati");
    OpenLocalStore store("first@example.com", file, path("LocalProjects/local-projects-v1.json"));
    ASSERT_TRUE(store.isAvailable()) << store.initializationError().value_or(QString()).toStdString();
    const QUuid project = QUuid::fromString(QLatin1String("0b7e9a3c-5d2f-4c1a-9e8b-2f6a1c3d4e5f"));
    const QList<YProject> projects = store.listProjects();
    ASSERT_EQ(projects.size(), 1);
    EXPECT_EQ(projects[0].name, "Atlas");
    EXPECT_EQ(store.fetchProjectIcon(project), QByteArray::fromHex("89504e47"));
    EXPECT_EQ(store.listRoadmapItems(project).value(0).progressPercent, 40);

    // Every row as it was; the only additions are the new tables, the record of the import and the tasks'
    // anchor days: the repeating one's filled in from the device's zone, in which the earlier version counted
    // its days (2 January, 12:00 UTC, is already 3 January at Kiritimati), the other without; and no due day,
    // since no earlier version kept whether a due was given as a day.
    QString after = test::storeContent(file);
    EXPECT_TRUE(after.startsWith(QString("version %1\n").arg(LocalStoreSchema::version)));
    after.remove(QRegularExpression("^version \\d+\n"));
    after.remove(QRegularExpression("CREATE TABLE \"LocalUnfinishedMove\"[^\n]*\n"));
    after.remove(QRegularExpression("CREATE TABLE \"LocalStoreStep\"[^\n]*\n"));
    after.remove(QRegularExpression("LocalStoreStep:[^\n]*\n"));
    QString expected = QString(before).remove(QRegularExpression("^version \\d+\n"));
    expected.replace(QRegularExpression("(CREATE TABLE \"LocalTaskRecord\"[^\n]*\"updatedAt\" INTEGER NOT NULL)\\) STRICT"),
                     "\\1, \"anchorDay\" TEXT, \"dueDay\" TEXT) STRICT");
    const QStringList anchors{QString::fromLatin1(QByteArray("2025-01-03").toHex()), "NULL"};
    qsizetype task = 0;
    QStringList lines = expected.split('\n');
    for (QString& line : lines) {
        if (line.startsWith("LocalTaskRecord:"))
            line += " " + anchors.value(task++) + " NULL";
    }
    EXPECT_EQ(task, 2);
    EXPECT_EQ(after, lines.join('\n'));
    SqliteDatabase db(file);
    EXPECT_TRUE(LocalStoreSchema::isStepDone(db, LocalStoreSchema::legacyJsonImportStep));
}

} // namespace
} // namespace yorvane
