/*
 * Runs the CSV imports of the local store for tasks, finance records, subscriptions and domains,
 * and checks both the report they return and the rows they leave behind. A test hands a text to
 * one import method, turns the row reports into short strings with statuses(), then reads the
 * tables back through perform(). The tests about refusals and failures compare dump() before and
 * after, so a leftover of any kind shows. The fixture supplies the projects kP and kQ and a
 * settable clock; a project's update time tells whether an import wrote to it. Records are seeded
 * before the import, because positions, category matches and taken ids depend on what is already
 * stored.
 */
#include "local_seed.h"
#include "local_store_fixture.h"

#include "model/scoped_device_zone.h"
#include "store/local/local_csv_import.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_record_lookup.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yorvane {
namespace {

using test::countOf;
using test::expectStoreError;
using test::seed;
using test::utc;

// Fixed, so the same id can be written twice in one file, looked up afterwards and then imported
// again into another project.
const QUuid kId = QUuid::fromString(QLatin1String("0f8fad5b-d9cb-469f-a165-70867728950e"));

// The projects have no category, so category counts are the test's own.
class LocalCsvImportTest : public test::TwoProjectsTest {
protected:
    // Writes the row directly, past the import and its limit of 12 categories; the limit test
    // relies on this to store a thirteenth.
    void seedCategory(const QUuid& projectId, const QString& label)
    {
        seed(store(), LocalTaskCategoryRecord{QUuid::createUuid(), QString("project"), projectId, label});
    }
    // Callers index into the result and take last(), so they depend on seeded rows coming before
    // imported ones.
    QList<LocalTaskRecord> tasksOf(const QUuid& projectId)
    {
        return store().perform(
            [&](LocalStoreContext& ctx) { return ctx.fetchWhere(&LocalTaskRecord::projectId, projectId); });
    }
    // Reads through the shared category lookup and not the raw table, so a test sees the labels a
    // project's task list would be given.
    QStringList categoryLabels(const QUuid& projectId)
    {
        QStringList labels;
        for (const LocalTaskCategoryRecord& category : store().perform([&](LocalStoreContext& ctx) {
                 return LocalRecordLookup::fetchCategories(ctx, TaskListContext::project(projectId));
             }))
            labels.append(category.label);
        return labels;
    }

    // Every row of every table, as text: equal dumps mean an unchanged store.
    QString dump()
    {
        // The schema text goes in first, so a table, index or trigger added or dropped by an
        // import changes the dump even when no row does.
        return store().perform([](LocalStoreContext& ctx) {
            QStringList out;
            SqliteStatement tables = ctx.database().prepare(
                u"SELECT name, sql FROM sqlite_schema WHERE type IN ('table', 'trigger', 'index') ORDER BY name");
            // Only entries whose SQL starts with CREATE TABLE have their rows read. Indexes and
            // triggers have none, and an index SQLite makes by itself has no SQL at all, hence the
            // fallback to an empty string.
            QStringList names;
            while (tables.step()) {
                out.append(tables.text(0) + ": " + tables.optionalText(1).value_or(QString()));
                if (tables.optionalText(1).value_or(QString()).startsWith("CREATE TABLE"))
                    names.append(tables.text(0));
            }
            for (const QString& name : names) {
                // Without an order SQLite may return rows as it likes, and two dumps of the same
                // store could differ. Sorting by rowid needs tables that have one, so a WITHOUT
                // ROWID table would make this statement fail.
                SqliteStatement rows = ctx.database().prepare(QString("SELECT * FROM \"%1\" ORDER BY rowid").arg(name));
                while (rows.step()) {
                    QStringList values;
                    // NULL is spelled out so that a column changing between NULL and an empty text
                    // still shows.
                    for (int column = 0; column < rows.columnCount(); ++column)
                        values.append(rows.isNull(column) ? QString("NULL") : rows.text(column));
                    out.append(name + "|" + values.join('|'));
                }
            }
            return out.join('\n');
        });
    }
};

// Gives one string per report, such as "2 imported". Row numbers are those of the file: the header
// is row 1 and the first data row is 2, while an error about the text as a whole is reported on
// row 1.
QStringList statuses(const YImportApplyResult& result)
{
    QStringList out;
    for (const YImportRowReport& report : result.rows)
        out.append(QString::number(report.row) + " " + report.statusText());
    return out;
}

TEST_F(LocalCsvImportTest, PersonalContextsAreRefusedBeforeTheTextIsRead)
{
    using Refusal = LocalProjectStoreError::Refusal;
    // A quote that is never closed. If the text were parsed first, the answer would be a report
    // with one error on row 1, not a thrown refusal.
    const QString unreadable("\"");
    expectStoreError([&] { store().importTasksCSV(TaskListContext::personal(), unreadable); },
                     "Personal tasks stay cloud-backed.", Refusal::personalTasks);
    expectStoreError([&] { store().importFinanceRecordsCSV(FinanceContext::personal(), unreadable); },
                     "Personal finance stays cloud-backed.", Refusal::personalFinance);
    expectStoreError([&] { store().importSubscriptionsCSV(FinanceContext::personal(), unreadable); },
                     "Personal subscriptions stay cloud-backed.", Refusal::personalSubscriptions);
    // The vault words its own refusal.
    expectStoreError([&] { store().importDomainRecordsCSV(VaultContext::personal(), unreadable); },
                     "Personal vault stays cloud-backed.", Refusal::other);
}

// The demo workspace keeps its personal lists on this computer: its personal imports land there, with no
// project.
TEST_F(LocalCsvImportTest, InTheDemoPersonalRecordImportsLandAsPersonalRecords)
{
    LocalDemoAccess::setDemoProjectIds({kP});
    // The demo ids are set through static calls and outlive this test's store. The guard clears
    // them even when an ASSERT returns early; otherwise later tests would find personal imports
    // accepted.
    const auto restore = qScopeGuard([] { LocalDemoAccess::clear(); });
    const YImportApplyResult finance = store().importFinanceRecordsCSV(
        FinanceContext::personal(), QString("title,amount,currency,date\nCoffee,4.50,eur,2025-03-04"));
    const YImportApplyResult subscriptions = store().importSubscriptionsCSV(
        FinanceContext::personal(), QString("name,amount,currency,interval\nMusic,9.99,USD,monthly"));
    const YImportApplyResult domains
        = store().importDomainRecordsCSV(VaultContext::personal(), QString("name\nexample.org"));
    for (const YImportApplyResult* result : {&finance, &subscriptions, &domains}) {
        EXPECT_TRUE(result->applied);
        EXPECT_EQ(statuses(*result), QStringList{"2 imported"});
    }
    // Generic, because the three record types are unrelated but all carry projectId and scopeRaw.
    // Both are checked: a personal record must have no project as well as the right scope.
    const auto personal = [](const auto& record) { return !record.projectId && record.scopeRaw == "personal"; };
    store().perform([&](LocalStoreContext& ctx) {
        const auto records = ctx.fetchAll<LocalFinanceRecordRecord>();
        EXPECT_EQ(std::count_if(records.cbegin(), records.cend(), personal), 1);
        const auto subscriptionRows = ctx.fetchAll<LocalSubscriptionRecord>();
        EXPECT_EQ(std::count_if(subscriptionRows.cbegin(), subscriptionRows.cend(), personal), 1);
        const auto vault = ctx.fetchAll<LocalVaultRecordRecord>();
        EXPECT_EQ(std::count_if(vault.cbegin(), vault.cend(), personal), 1);
    });
    // kP is the demo project here, yet a personal import belongs to no project and so must not
    // move its update time.
    EXPECT_EQ(projectUpdatedAt(kP), kBefore);

    // Personal tasks follow the personal list's last task and get personal categories.
    seed(store(), LocalTaskRecord{QUuid::createUuid(), QString("personal"), {}, {}, QString("Kept"), {},
                                  QString("todo"), 4, {}, {}, kBefore, kBefore, {}});
    // The seeded task sits at position 4, so the two rows get 5 and 6. Both name Errands, and the
    // second row must reuse the category the first one made.
    const YImportApplyResult tasks = store().importTasksCSV(TaskListContext::personal(),
                                                            QString("title,category\nA,Errands\nB,Errands"));
    EXPECT_EQ(statuses(tasks), (QStringList{"2 imported", "3 imported"}));
    store().perform([&](LocalStoreContext& ctx) {
        QStringList imported;
        for (const LocalTaskRecord& task : ctx.fetchAll<LocalTaskRecord>()) {
            if (task.title != "Kept") {
                EXPECT_FALSE(task.projectId.has_value());
                EXPECT_EQ(task.scopeRaw, "personal");
                imported.append(task.title + u' ' + QString::number(task.position));
            }
        }
        EXPECT_EQ(imported, (QStringList{"A 5", "B 6"}));
        const auto categories = ctx.fetchAll<LocalTaskCategoryRecord>();
        ASSERT_EQ(categories.size(), 1);
        EXPECT_EQ(categories.first().label, "Errands");
        EXPECT_FALSE(categories.first().projectId.has_value());
    });
}

TEST_F(LocalCsvImportTest, FilesWithoutAcceptedRowsTouchNoStore)
{
    // No such project: nothing is looked up when no row can be written.
    const TaskListContext unknown = TaskListContext::project(QUuid::createUuid());
    struct Case {
        const char* csv;
        QStringList rows;
        const char* label;
    };
    // An empty text has no header and gives an error on row 1; a lone header is no error but has
    // nothing to import. In the last text row 2 lacks a title, row 3 has an unknown status and row
    // 4 is blank. The blank row is skipped and does not count among the 2 that need fixes.
    const Case cases[] = {
        {"", {"1 error"}, "No rows imported. 1 row need fixes."},
        {"title", {}, "No rows imported."},
        {"title,status\n,done\nA,maybe\n\n", {"2 error", "3 error", "4 skipped"},
         "No rows imported. 2 rows need fixes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        const YImportApplyResult result = store().importTasksCSV(unknown, QString(c.csv));
        EXPECT_FALSE(result.applied);
        EXPECT_EQ(statuses(result), c.rows);
        EXPECT_EQ(result.summaryLabel(), c.label);
        EXPECT_EQ(result.summary.target, "task");
        EXPECT_EQ(result.summary.scope, "project");
        // The assumptions come with the report even when nothing was applied.
        EXPECT_EQ(result.assumptions, LocalCsvImport::tasks().assumptions);
    }
    // One acceptable row is enough to make the import look the project up, and then the unknown id
    // is refused by an exception instead of a row error.
    expectStoreError([&] { store().importTasksCSV(unknown, QString("title\nA")); }, "Project not found.");

    // Nor a store that did not open, as long as no row is to be written.
    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // The store's folder would have to be a directory where a plain file already stands, so
    // opening fails whatever rights the test runs with.
    LocalProjectDataStore closed(QString("test@example.com"), path("blocker/store.store"));
    ASSERT_FALSE(closed.isAvailable());
    // The only row has no title, so its error is reported without needing the store. The next call
    // has a row to write and must throw.
    EXPECT_EQ(statuses(closed.importTasksCSV(unknown, QString("title\n,done"))), QStringList{"2 error"});
    EXPECT_THROW(closed.importTasksCSV(unknown, QString("title\nA")), LocalProjectStoreError);
    const VaultContext unknownVault = VaultContext::project(*unknown.projectId());
    expectStoreError([&] { store().importDomainRecordsCSV(unknownVault, QString("name\na.org")); },
                     "Project not found.");
}

TEST_F(LocalCsvImportTest, TasksLinkCategoriesByKeyAndFollowTheLastPosition)
{
    seedCategory(kP, "Design");
    // Positions 0 to 4 are taken, so the first imported task must get 5.
    for (qint64 position = 0; position < 5; ++position) {
        LocalTaskRecord task = test::taskRecord(QUuid::createUuid(), kP, "old");
        task.position = position;
        seed(store(), task);
    }
    // If the last position were sought across all projects, the import into kP would start at 100
    // instead of 5.
    LocalTaskRecord elsewhere = test::taskRecord(QUuid::createUuid(), kQ, "other project");
    elsewhere.position = 99;
    seed(store(), elsewhere);

    // Row 2 must find the existing Design despite its case and spaces. Row 3 creates Café Ops, row
    // 4 fails on its status, and row 5 must find the category row 3 made within the same import.
    const YImportApplyResult result = store().importTasksCSV(
        TaskListContext::project(kP),
        QString("title,category,due,status\nA,  design ,2025-03-04,\nB,Café Ops,,in_progress\nC,cafe   ops,,bad\n"
                "D,CAFÉ OPS,,done\nE,,,"));
    EXPECT_TRUE(result.applied);
    // The refused row 4 uses up no position: B gets 6 and D, the next accepted row, gets 7.
    EXPECT_EQ(statuses(result), (QStringList{"2 imported", "3 imported", "4 error", "5 imported", "6 imported"}));
    EXPECT_EQ(result.summaryLabel(), "Imported 4 rows. 1 error, 1 warning.");
    EXPECT_EQ(result.summary.totalRows, 5);

    // One new category for the three spellings, stored as the first file writes it, trimmed.
    EXPECT_EQ(categoryLabels(kP), (QStringList{"Design", "Café Ops"}));
    const QList<LocalTaskRecord> tasks = tasksOf(kP);
    ASSERT_EQ(tasks.size(), 9);
    QStringList imported;
    // The first five are the seeded tasks; the imported ones follow as A, B, D and E at indexes 5
    // to 8.
    for (const LocalTaskRecord& task : tasks.mid(5)) {
        imported.append(QString("%1@%2 %3").arg(task.title).arg(task.position).arg(task.statusRaw));
        EXPECT_EQ(task.createdAt, utc("2025-03-01T09:00:00Z"));
        EXPECT_EQ(task.scopeRaw, "project");
    }
    EXPECT_EQ(imported, (QStringList{"A@5 todo", "B@6 in_progress", "D@7 done", "E@8 todo"}));
    // B and D share the new category, while A keeps the seeded one and E, whose cell is empty, has
    // none.
    EXPECT_EQ(tasks[6].categoryId, tasks[7].categoryId);
    EXPECT_NE(tasks[5].categoryId, tasks[6].categoryId);
    EXPECT_FALSE(tasks[8].categoryId.has_value());
    // The cell holds only a date, but the column holds an instant; here it becomes 09:00 UTC on
    // that day.
    EXPECT_EQ(tasks[5].dueAt, utc("2025-03-04T09:00:00Z"));
    // Reports are indexed from the first data row, so rows[0] is file row 2, the task A.
    EXPECT_EQ(result.rows[0].entityId, tasks[5].id);
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-01T09:00:00Z"));
    EXPECT_EQ(projectUpdatedAt(kQ), kBefore);

    // Each project counts only its own tasks.
    store().importTasksCSV(TaskListContext::project(kQ), QString("title\nX"));
    // The task seeded at 99 is the last one in kQ, so X follows at 100; the tasks just imported
    // into kP play no part.
    EXPECT_EQ(tasksOf(kQ).last().position, 100);
}

TEST_F(LocalCsvImportTest, TaskCategoryLimitRefusesTheWholeImport)
{
    // Eleven categories leave room for one. The first file names two new ones, which would make
    // 13, so it is refused whole, including row A, whose category alone would have fitted.
    for (int i = 0; i < 11; ++i)
        seedCategory(kP, QString("C%1").arg(i));
    const QString before = dump();
    expectStoreError(
        [&] { store().importTasksCSV(TaskListContext::project(kP), QString("title,category\nA,New one\nB,new two")); },
        "Task category limit reached. You can keep up to 12 categories.");
    EXPECT_EQ(dump(), before);

    // Here the three rows need just one new category: "New one" and "NEW ONE" share a key and c3
    // finds the seeded C3, which gives exactly 12.
    const YImportApplyResult result = store().importTasksCSV(TaskListContext::project(kP),
                                                             QString("title,category\nA,New one\nB,NEW ONE\nC,c3"));
    EXPECT_EQ(result.summary.importedRows, 3);
    EXPECT_EQ(categoryLabels(kP).size(), 12);

    // Thirteen shown categories refuse even a file that names none.
    seedCategory(kP, "C13");
    expectStoreError([&] { store().importTasksCSV(TaskListContext::project(kP), QString("title\nA")); },
                     "Task category limit reached. You can keep up to 12 categories.");
}

TEST_F(LocalCsvImportTest, RecordIdsThatAreTakenBecomeRowErrors)
{
    const QUuid deletedElsewhere = QUuid::fromString(QLatin1String("aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa"));
    // This record belongs to no project, yet its id counts as taken for an import into kP: ids are
    // unique over the whole table, not within a context.
    seed(store(), LocalFinanceRecordRecord{deletedElsewhere, QString("personal"), {}, QString("expense"), QString("x"),
                                           1, QString("USD"), QString("2025-01-01"), {}, kBefore, kBefore, kBefore});

    // Row 2 takes kId, so row 3 collides with a row of its own file and row 4 with the seeded
    // record. Row 5 has no id and is given a new one.
    const YImportApplyResult result = store().importFinanceRecordsCSV(
        FinanceContext::project(kP),
        QString("id,title,amount,currency,date\n%1,Coffee,4.50,eur,2025-03-04\n%1,Again,1,USD,2025-03-04\n"
                "%2,Old,1,USD,2025-03-04\n,Fresh,1000,JPY,2025-03-05")
            .arg(kId.toString(QUuid::WithoutBraces), deletedElsewhere.toString(QUuid::WithoutBraces)));
    EXPECT_TRUE(result.applied);
    EXPECT_EQ(statuses(result), (QStringList{"2 imported", "3 error", "4 error", "5 imported"}));
    // value(0) yields a default error when the list is empty, so a missing error fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(result.rows[1].errors.value(0).code, "duplicate_id");
    EXPECT_EQ(result.rows[1].errors.value(0).field, QString("id"));
    EXPECT_EQ(result.rows[1].errors.value(0).message, "A finance record with this id already exists.");
    EXPECT_EQ(result.rows[1].warnings.size(), 1); // the defaulted type stays
    EXPECT_FALSE(result.rows[1].entityId.has_value());
    // The file has no type column, so its four rows carry one warning each, and those of the two
    // refused rows are counted too.
    EXPECT_EQ(result.summaryLabel(), "Imported 2 rows. 2 errors, 4 warnings.");

    // Must be the record of row 2, as the expected values below show: the refused duplicate asked
    // for 1 USD and must not have replaced it.
    const auto record
        = store().perform([](LocalStoreContext& ctx) { return *ctx.fetchById<LocalFinanceRecordRecord>(kId); });
    EXPECT_EQ(record.projectId, kP);
    EXPECT_EQ(record.scopeRaw, "project");
    EXPECT_EQ(record.typeRaw, "expense");
    // Amounts are kept in the currency's smallest unit: 4.50 EUR is 450 cents.
    EXPECT_EQ(record.amountMinor, 450);
    EXPECT_EQ(record.currency, "EUR");
    EXPECT_EQ(projectUpdatedAt(kP), utc("2025-03-01T09:00:00Z"));

    // Only duplicates: nothing written, the project untouched.
    const YImportApplyResult again = store().importFinanceRecordsCSV(
        FinanceContext::project(kQ),
        QString("id,title,amount,currency,date\n%1,Coffee,4.50,eur,2025-03-04")
            .arg(kId.toString(QUuid::WithoutBraces)));
    // kId is held by a record in kP, and that refuses it in kQ as well. With no row left to write,
    // the import does not count as applied.
    EXPECT_FALSE(again.applied);
    EXPECT_EQ(statuses(again), QStringList{"2 error"});
    EXPECT_EQ(projectUpdatedAt(kQ), kBefore);
    // The seeded record plus rows 2 and 5 of the first import.
    EXPECT_EQ(countOf<LocalFinanceRecordRecord>(store()), 3);
}

TEST_F(LocalCsvImportTest, SubscriptionsGetAFirstPrice)
{
    // This zone is 14 hours ahead of UTC, so 11:00 UTC on 1 March is 01:00 on 2 March. A default
    // date taken from UTC would come out as 2025-03-01 and fail below.
    test::ScopedDeviceZone zone("Pacific/Kiritimati");
    clock_.clock().set(utc("2025-03-01T11:00:00Z")); // already 2 March there
    // The first price takes effect on the start date if there is one, else on the next billing
    // date, else today. A has both dates and uses 2025-01-10, B has only the second and uses
    // 2025-02-10, and C and D have neither and use the device's 2 March.
    const YImportApplyResult result = store().importSubscriptionsCSV(
        FinanceContext::project(kP), QString("name,interval,amount,currency,startedOn,nextBillingOn\n"
                                             "A,yearly,12,chf,2025-01-10,2025-02-10\nB,,3,usd,,2025-02-10\nC,,1,usd,,\n"
                                             "D,weekly,1,usd,,"));
    EXPECT_EQ(statuses(result), (QStringList{"2 imported", "3 imported", "4 imported", "5 imported"}));
    const auto [subscriptions, prices] = store().perform([](LocalStoreContext& ctx) {
        return std::pair(ctx.fetchAll<LocalSubscriptionRecord>(), ctx.fetchAll<LocalSubscriptionPriceRecord>());
    });
    ASSERT_EQ(prices.size(), 4);
    QStringList effective;
    for (qsizetype i = 0; i < prices.size(); ++i) {
        // Prices and subscriptions are matched by index, which holds because each row adds one of
        // each and both lists come back in the order of the file.
        EXPECT_EQ(prices[i].subscriptionId, subscriptions[i].id);
        EXPECT_EQ(result.rows[i].entityId, subscriptions[i].id);
        effective.append(prices[i].effectiveFrom + " " + prices[i].currency);
    }
    EXPECT_EQ(effective, (QStringList{"2025-01-10 CHF", "2025-02-10 USD", "2025-03-02 USD", "2025-03-02 USD"}));
    EXPECT_EQ(subscriptions[0].billingIntervalRaw, "yearly");
    EXPECT_EQ(subscriptions[0].statusRaw, "active");
    EXPECT_EQ(subscriptions[0].currentAmountMinor, 1200);
    // Row B leaves the interval empty and is given monthly; the missing status column likewise
    // makes A active.
    EXPECT_EQ(subscriptions[1].billingIntervalRaw, "monthly");
}

TEST_F(LocalCsvImportTest, DomainsBecomeVaultRecordsWithoutLinks)
{
    // The headers are not the plain field names: Domain has to be taken as the name, Registrar as
    // the provider and Expires At as the renewal date.
    const YImportApplyResult result = store().importDomainRecordsCSV(
        VaultContext::project(kP), QString("Domain,Registrar,Expires At,url\nexample.org,Reg Co,2026-01-31,not a url"));
    EXPECT_TRUE(result.applied);
    const auto records = store().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalVaultRecordRecord>(); });
    ASSERT_EQ(records.size(), 1);
    const LocalVaultRecordRecord& record = records.first();
    EXPECT_EQ(result.rows.value(0).entityId, record.id);
    EXPECT_EQ(record.typeRaw, "domain");
    EXPECT_EQ(record.name, "example.org");
    EXPECT_EQ(record.provider, QString("Reg Co"));
    EXPECT_EQ(record.renewsAt, QString("2026-01-31"));
    // The url is stored as written; a text that is no url does not turn the row into an error.
    EXPECT_EQ(record.url, QString("not a url"));
    EXPECT_TRUE(record.details.isEmpty());
    EXPECT_FALSE(record.companyId || record.financeRecordId || record.subscriptionId);
}

// Files as spreadsheets and old Macs save them: every kind of line end imports the same rows, and a file
// separated by semicolons is refused as a whole with one sentence naming the separator.
TEST_F(LocalCsvImportTest, EveryKindOfLineEndImportsAndSemicolonsAreNamed)
{
    const struct {
        const char* name;
        const char* csv;
        QStringList statuses;
    } cases[] = {
        {"LF", "title,notes\nA,\"one\ntwo\"\nB,\n", {"2 imported", "3 imported"}},
        {"CR LF", "title,notes\r\nA,\"one\r\ntwo\"\r\nB,\r\n", {"2 imported", "3 imported"}},
        {"CR only", "title,notes\rA,\"one\rtwo\"\rB,\r", {"2 imported", "3 imported"}},
        {"semicolons", "title;notes\nA;one\nB;\n", {"1 error"}},
    };
    // All cases import into the same project, so the accepted rows add up and the check after the
    // loop sees them together.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const YImportApplyResult result = store().importTasksCSV(TaskListContext::project(kQ), QString(c.csv));
        EXPECT_EQ(statuses(result), c.statuses);
        // Only the refused file expects a single status. The size is asserted before errors[0] is
        // read.
        if (c.statuses.size() == 1) {
            ASSERT_EQ(result.rows.value(0).errors.size(), 1);
            EXPECT_EQ(result.rows[0].errors[0].reason, "semicolon_separated");
            EXPECT_EQ(result.rows[0].errors[0].message,
                      "The CSV file uses semicolons (;) to separate its columns. Save it with commas as separators and "
                      "import it again.");
        }
    }
    QStringList titles;
    // Line breaks are written out as visible escapes, because the break inside the quotes must be
    // stored just as the file had it and not be turned into another kind.
    for (const LocalTaskRecord& task : tasksOf(kQ))
        titles.append(task.title + '|' + task.taskDescription.value_or(QString()).replace('\r', "\\r").replace('\n', "\\n"));
    // Sorting makes the expected list independent of the import order: three A with their
    // different breaks and three B with empty notes. The semicolon file adds nothing.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"A|one\\ntwo", "A|one\\r\\ntwo", "A|one\\rtwo", "B|", "B|", "B|"}));
}

// Blank rows are counted, not listed: a file of millions of them imports in a child process whose address space
// is capped at a few hundred megabytes above what it already maps (each kept report took some 435 bytes).
TEST_F(LocalCsvImportTest, MillionsOfBlankRowsImportInBoundedMemory)
{
    // A line of bare commas has more cells than the header has columns, and still counts as blank
    // because all of them are empty.
    const struct {
        const char* name;
        QString csv;
        qint64 blankRows;
    } cases[] = {
        {"4,000,000 blank lines", QString("title\nA\n") + QString(4000000, '\n'), 4000000},
        {"1,048,575 lines of commas", QString("title\nA\n") + QString(",,,,,\n").repeated(1048575), 1048575},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString childStore = path(QString("child-%1.store").arg(&c - cases));
        // The memory limit holds for a whole process, so it is set in a child and the test runner
        // keeps its own. The text was built before the fork and is already part of what the child
        // maps, so the allowance covers only what the store and the import add.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            long pages = 0;
            // The first number in statm is the total mapped size in pages, which is the quantity
            // RLIMIT_AS limits.
            if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(statm, "%ld", &pages) != 1)
                    pages = 0;
                std::fclose(statm);
            }
            // The allowance is 400 MiB, about 419 million bytes. At 435 bytes per kept report,
            // 4,000,000 blank rows would need some 1.7 billion and 1,048,575 rows about 456
            // million, so both cases fail if reports are kept.
            const rlim_t cap = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + rlim_t(400) * 1024 * 1024;
            const rlimit limit{cap, cap};
            // Without a limit the test would prove nothing, so the child gives up with a code of
            // its own. _exit leaves out the exit handlers and buffered output copied from the
            // parent.
            if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(4);
            int code = 0;
            try {
                // The child opens a store of its own, since a SQLite connection must not be
                // carried across a fork.
                test::OpenLocalStore child(QString("test@example.com"), childStore);
                child.createProject(kP, QString("P"), ProjectMode::local);
                const YImportApplyResult result = child.importTasksCSV(TaskListContext::project(kP), c.csv);
                // A is row 2 and the blanks start at row 3. They collapse into one report that
                // names the first five row numbers, which is why rows has size 2 whatever the
                // count. The result goes out as an exit code, because a failed EXPECT in the child
                // would not reach the parent.
                const bool counted = result.summary.importedRows == 1 && result.summary.skippedRows == c.blankRows
                                     && result.summary.totalRows == c.blankRows + 1 && result.rows.size() == 2
                                     && result.rows[1].warnings.size() == 1
                                     && result.rows[1].warnings[0].message
                                            == QString("%1 empty rows were skipped (rows 3, 4, 5, 6, 7, …).")
                                                   .arg(c.blankRows);
                code = counted ? 0 : 1;
            } catch (const std::bad_alloc&) {
                code = 2;
            } catch (...) {
                code = 3;
            }
            ::_exit(code);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit code means something only if the child ended by itself, so this is asserted
        // before WEXITSTATUS is read.
        ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: counted wrong, 2: out of memory, 3: failed, 4: no limit";
    }
}

TEST_F(LocalCsvImportTest, AFailureHalfwayLeavesTheFileAsItWas)
{
    seedCategory(kP, "Existing");
    // The 500th task row fails to write; the rows before it are already in the transaction.
    store().perform([](LocalStoreContext& ctx) {
        // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so the
        // 499 rows before it vanish only if the import itself rolls back.
        ctx.database().exec(u"CREATE TRIGGER fail_row BEFORE INSERT ON \"LocalTaskRecord\" WHEN NEW.title = 'Row 500' "
                            u"BEGIN SELECT RAISE(ABORT, 'forced failure'); END");
        ctx.database().exec(u"CREATE TRIGGER fail_finance BEFORE INSERT ON \"LocalFinanceRecordRecord\" WHEN "
                            u"NEW.title = 'Row 500' BEGIN SELECT RAISE(ABORT, 'forced failure'); END");
    });
    QString tasks("title,category\n"), finance("title,amount,currency,date\n");
    // The remainder gives New 0, New 1 and New 2; with Existing that makes four categories, so the
    // limit of 12 cannot be what stops the import.
    for (int i = 1; i <= 1000; ++i) {
        tasks += QString("Row %1,New %2\n").arg(i).arg(i % 3);
        finance += QString("Row %1,1,USD,2025-01-01\n").arg(i);
    }
    // Taken after the triggers are created, since the dump lists triggers too.
    const QString before = dump();
    // A text that turns out unreadable after rows were written answers with its one error and keeps nothing.
    const YImportApplyResult unreadable
        = store().importTasksCSV(TaskListContext::project(kP), QString("title,category\nA,New\nB,x\n\"C"));
    EXPECT_FALSE(unreadable.applied);
    EXPECT_EQ(statuses(unreadable), QStringList{"1 error"});
    EXPECT_EQ(dump(), before);
    EXPECT_ANY_THROW(store().importTasksCSV(TaskListContext::project(kP), tasks));
    EXPECT_EQ(dump(), before);
    EXPECT_ANY_THROW(store().importFinanceRecordsCSV(FinanceContext::project(kP), finance));
    EXPECT_EQ(dump(), before);

    // The store goes on working after the failed imports.
    reopen();
    EXPECT_EQ(dump(), before);
    // The triggers are still in place, but they fire only for the title Row 500.
    EXPECT_TRUE(store().importTasksCSV(TaskListContext::project(kP), QString("title\nAfter")).applied);
}

} // namespace
} // namespace yorvane
