/*
 * Seeds a demo store through DemoWorkspace::prepare and reads the records and files back to
 * compare them with tables written out here. The fixture fixes the clock, the zone and the id
 * source, so expected times and days are offsets from 4 March 2026. The tables are matched by
 * index, which ties them to the order in which the store returns its records. Later tests run
 * prepare again, make it fail part way, or hand it another scope's store, and check what is kept.
 * Seeding also sets the demo access and the demo account, which live outside the store and are
 * reset after each test.
 */
#include "core/async.h"
#include "core/days.h"
#include "demo/demo_texts.h"
#include "demo/demo_workspace.h"
#include "demo/marketing_demo_content.h"
#include "demo/marketing_demo_mode.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_demo_team.h"
#include "store/local/local_document_files.h"
#include "store/local/local_store_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>

#include <functional>
#include <stdexcept>

namespace yorvane {
namespace {

using test::fileBytes;
using test::folderContent;
using test::OpenLocalStore;
using test::storeContent;

// The trailing Z in the texts marks them as UTC. A text that does not parse gives an invalid
// QDateTime, not an error.
QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QLatin1String(iso), Qt::ISODate).toUTC();
}

// Ids are compared by value, so the upper-case digits in the tables match ids printed in lower
// case. A malformed text gives a null id.
QUuid uuid(const char* text)
{
    return QUuid::fromString(QLatin1String(text));
}

// Ids 00000000-0000-4000-8000-000000000001, ...002, ... in the order they are drawn.
QUuid countedId(int n)
{
    // Pads the number to twelve decimal digits, so the 164th draw ends in 000000000164 and can be
    // read as a count.
    return QUuid::fromString(QString("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

// The demo store of a fresh data folder, seeded at 10:30 on 4 March 2026 in New York, with counted ids.
class DemoWorkspaceTest : public test::TempDirTest {
protected:
    // Expected times and the seeding share this zone. It starts daylight saving time on 8 March
    // 2026, four days after the seeding's day, so many due dates lie beyond the change.
    const QTimeZone zone{"America/New_York"};
    // 15:30 UTC is 10:30 in New York, five hours behind on this date.
    FixedClock clock{utc("2026-03-04T15:30:00Z")};
    // Ids handed out so far. It runs on over several calls of prepare within a test, unless the
    // test sets it back.
    int drawn = 0;
    // Opened in SetUp, not at construction, because the data folder has to be in place first.
    std::unique_ptr<OpenLocalStore> store;

    void SetUp() override
    {
        // The base class comes first: the store below must open in this test's own folder.
        TempDirTest::SetUp();
        store = std::make_unique<OpenLocalStore>(MarketingDemoMode::localScopeKey());
        ASSERT_TRUE(store->isAvailable());
    }

    void TearDown() override
    {
        // Both are reached through static functions and outlast the store. Left as prepare set
        // them, they would make the next test start with the demo already running.
        LocalDemoAccess::clear();
        LocalDemoTeam::resetAccount();
    }

    DemoWorkspaceOptions options()
    {
        // The options hold a pointer to the fixture's clock and a lambda on the fixture, so they
        // must not outlive it. A later clock.set() is therefore seen by the next prepare. The
        // count goes up before it is used, so the first id is number 1.
        return {&clock, [this] { return countedId(++drawn); }, zone};
    }
    void prepare() { DemoWorkspace::prepare(*store, options()); }

    template <class R> QList<R> all()
    {
        // Returns the records in the order fetchAll gives them. The table tests index into this
        // list, so a change of that order breaks them even when the records are right.
        return store->perform([](LocalStoreContext& ctx) { return ctx.fetchAll<R>(); });
    }
    template <class R> R byId(const char* id)
    {
        return *store->perform([&](LocalStoreContext& ctx) { return ctx.fetchById<R>(uuid(id)); });
    }

    // The day `days` after the seeding's day, at `hour`:00 in New York.
    QDateTime at(int days, int hour = 10) const
    {
        // Built from a calendar day and a wall-clock hour, not by adding 24-hour steps. So at(0)
        // is 15:00 UTC, while at(4), on 8 March, is 14:00 UTC because the clocks have gone
        // forward; both are 10:00 in New York.
        return QDateTime(QDate(2026, 3, 4).addDays(days), QTime(hour, 0), zone).toUTC();
    }
    // The text form of a day without a time: day(-4) is "2026-02-28".
    static QString day(int days) { return days::dayKey(QDate(2026, 3, 4).addDays(days)); }

    QString scopeDirectory() const { return LocalDataScope::defaultDirectory(MarketingDemoMode::localScopeKey()); }
    QString documentsDirectory() const { return LocalDataScope::documentsDirectory(scopeDirectory()); }

    // Turns a table's project number into an id: 0 to 5 follow projectIdsInOrder, and a negative
    // number means a personal record, which has no project.
    static std::optional<QUuid> project(int index)
    {
        return index < 0 ? std::nullopt : std::optional<QUuid>(MarketingDemoContent::projectIdsInOrder().at(index));
    }
    // Goes with project(): the same negative number that gives no id there gives the "personal"
    // scope here.
    static QString scope(int index) { return index < 0 ? "personal" : "project"; }
};

TEST_F(DemoWorkspaceTest, SeedsEveryKindOfRecord)
{
    // The sizes in the table are taken while the array is built, so the seeding has to come before
    // it.
    prepare();
    const struct {
        const char* kind;
        qsizetype count;
        qsizetype expected;
    } counts[] = {
        {"projects", all<LocalProjectRecord>().size(), 6},
        {"task categories", all<LocalTaskCategoryRecord>().size(), 40},
        {"tasks", all<LocalTaskRecord>().size(), 40},
        {"checklist items", all<LocalChecklistItemRecord>().size(), 21},
        {"completions", all<LocalTaskCompletionRecord>().size(), 0},
        {"notes", all<LocalNoteRecord>().size(), 14},
        {"roadmap items", all<LocalRoadmapItemRecord>().size(), 12},
        {"companies", all<LocalCompanyRecord>().size(), 1},
        {"company links", all<LocalProjectCompanyRecord>().size(), 1},
        {"finance records", all<LocalFinanceRecordRecord>().size(), 22},
        {"subscriptions", all<LocalSubscriptionRecord>().size(), 11},
        {"subscription prices", all<LocalSubscriptionPriceRecord>().size(), 11},
        {"payment occurrences", all<LocalSubscriptionPaymentOccurrenceRecord>().size(), 0},
        {"vault records", all<LocalVaultRecordRecord>().size(), 12},
        {"documents", all<LocalDocumentRecord>().size(), 14},
        {"document files", folderContent(documentsDirectory()).size(), 14},
    };
    // The record kinds add up to 205, the document files being counted apart. With 164 ids drawn,
    // the other 41 records carry fixed ids. Adding a generated record therefore changes both its
    // kind's count and the number of draws below.
    for (const auto& c : counts)
        EXPECT_EQ(c.count, c.expected) << c.kind;
    // Every draw of the id source went into a record.
    EXPECT_EQ(drawn, 164);
}

// One expected task. Its place in the tables has to equal its place in the fetched list.
struct ExpectedTask {
    // Null for a task whose id is drawn at seeding; such an id is not compared.
    const char* id;
    // Number for project() and scope(), with -1 for a personal task.
    int project;
    const char* category;
    const char* status;
    // Counted within the task's own project, or among the personal tasks, and carried on from one
    // table to the next: the first project has 0 to 2 in the first table and 3 to 7 in the third.
    int position;
    // Days from the seeding's day, negative for a task already past its date.
    int dueDays;
    // Done flags of the checklist items; empty for none.
    const char* checklist;
};

TEST_F(DemoWorkspaceTest, TasksFollowTheTables)
{
    prepare();
    // Each table with the days before its position that its tasks were created.
    const struct {
        // Taken off the position to find the creation day, so within one table a higher position
        // means a later creation.
        int age;
        std::vector<ExpectedTask> rows;
    } tables[] = {
        {14,
         {{"D1111111-1111-4111-8111-111111111111", 0, "Launch", "in_progress", 0, 0, "100"},
          {"D1111111-1111-4111-8111-111111111112", 0, "Design", "todo", 1, 1, ""},
          {"D1111111-1111-4111-8111-111111111113", 0, "Development", "done", 2, -1, ""},
          {"D2222222-2222-4222-8222-222222222221", 1, "Strategy", "in_progress", 0, 2, ""},
          {"D2222222-2222-4222-8222-222222222222", 1, "Finance", "todo", 1, 4, ""},
          {"D3333333-3333-4333-8333-333333333331", 2, "Content", "todo", 0, 3, ""},
          {"D3333333-3333-4333-8333-333333333332", 2, "Launch", "in_progress", 1, 5, ""}}},
        {7,
         {{"D9000000-0001-4001-8001-000000000001", -1, "Focus", "in_progress", 0, 0, ""},
          {"D9000000-0002-4002-8002-000000000002", -1, "Admin", "todo", 1, 1, ""},
          {"D9000000-0003-4003-8003-000000000003", -1, "Writing", "todo", 2, 2, ""},
          {"D9000000-0004-4004-8004-000000000004", -1, "Follow-up", "done", 3, -1, ""}}},
        {35,
         {{nullptr, 0, "Strategy", "done", 3, -8, "111"},      {nullptr, 0, "Content", "in_progress", 4, 1, "110"},
          {nullptr, 0, "Finance", "todo", 5, 2, ""},           {nullptr, 0, "Development", "todo", 6, 4, ""},
          {nullptr, 0, "Launch", "todo", 7, 5, ""},            {nullptr, 1, "Strategy", "done", 2, -3, "111"},
          {nullptr, 1, "Design", "in_progress", 3, 1, ""},     {nullptr, 1, "Finance", "todo", 4, 3, ""},
          {nullptr, 1, "Content", "todo", 5, 6, ""},           {nullptr, 2, "Content", "done", 2, -2, ""},
          {nullptr, 2, "Finance", "in_progress", 3, 0, "110"}, {nullptr, 2, "Launch", "todo", 4, 4, ""},
          {nullptr, 3, "Design", "in_progress", 0, 2, "110"},  {nullptr, 3, "Content", "todo", 1, 3, ""},
          {nullptr, 3, "Finance", "todo", 2, 5, ""},           {nullptr, 4, "Strategy", "in_progress", 0, 2, ""},
          {nullptr, 4, "Development", "todo", 1, 5, ""},       {nullptr, 4, "Strategy", "todo", 2, 7, ""},
          {nullptr, 5, "Finance", "in_progress", 0, 1, "110"}, {nullptr, 5, "Strategy", "todo", 1, 6, ""},
          {nullptr, 5, "Content", "todo", 2, 8, ""}}},
        {22,
         {{nullptr, -1, "Focus", "todo", 4, 1, ""},
          {nullptr, -1, "Admin", "in_progress", 5, 0, ""},
          {nullptr, -1, "Follow-up", "todo", 6, 2, ""},
          {nullptr, -1, "Writing", "todo", 7, 4, ""},
          {nullptr, -1, "Focus", "done", 8, -4, ""},
          {nullptr, -1, "Admin", "done", 9, -6, ""},
          {nullptr, -1, "Writing", "in_progress", 10, 3, ""},
          {nullptr, -1, "Follow-up", "todo", 11, 7, ""}}},
    };
    // A task holds just the id of its category. The map leads from that id to the label and the
    // project the table names.
    QHash<QUuid, LocalTaskCategoryRecord> categories;
    for (const LocalTaskCategoryRecord& category : all<LocalTaskCategoryRecord>())
        categories.insert(category.id, category);
    const QList<LocalTaskRecord> tasks = all<LocalTaskRecord>();
    const QList<LocalChecklistItemRecord> items = all<LocalChecklistItemRecord>();

    // Runs on across the four tables, whose 7, 4, 21 and 8 rows make up the 40 tasks.
    qsizetype index = 0;
    for (const auto& table : tables) {
        for (const ExpectedTask& row : table.rows) {
            // Stops the test when the tables have more rows than the store has tasks; at() below
            // must not be called past the end.
            ASSERT_LT(index, tasks.size());
            const LocalTaskRecord& task = tasks.at(index++);
            // Names the task in each failure below, since most rows have no id to tell them apart.
            SCOPED_TRACE(task.title.toStdString());
            if (row.id) {
                EXPECT_EQ(task.id, uuid(row.id));
            }
            EXPECT_EQ(task.scopeRaw, scope(row.project));
            EXPECT_EQ(task.projectId, project(row.project));
            // Has to hold before the next lines dereference the category id, so it ends the test
            // instead of recording a failure and going on.
            ASSERT_TRUE(task.categoryId && categories.contains(*task.categoryId));
            EXPECT_EQ(categories.value(*task.categoryId).label, row.category);
            // Labels such as "Finance" occur in several projects. Without this check a task could
            // point at another project's category of the same name and still pass.
            EXPECT_EQ(categories.value(*task.categoryId).projectId, project(row.project));
            EXPECT_EQ(task.statusRaw, row.status);
            EXPECT_EQ(task.position, row.position);
            // Compares instants, so it does not matter which zone the stored time is expressed in.
            EXPECT_EQ(task.dueAt, at(row.dueDays));
            // With age 35 and position 3 this is at(-32), 10:00 on 31 January 2026.
            EXPECT_EQ(task.createdAt, at(row.position - table.age));
            EXPECT_EQ(task.updatedAt, at(-1));
            EXPECT_EQ(task.recurrence, std::nullopt);
            // Rebuilds the table's notation from the stored items: three items with the first one
            // done give "100", and a task without items leaves the text empty, as its row has it.
            QString flags;
            qint64 position = 0;
            for (const LocalChecklistItemRecord& item : items) {
                // The list holds the items of all tasks. Skipping the others leaves this task's
                // items in fetched order.
                if (item.taskId != task.id)
                    continue;
                // Positions must start at 0 for each task and rise by one, without gaps. The count
                // goes up only for items of this task.
                EXPECT_EQ(item.position, position++);
                flags += item.done ? '1' : '0';
            }
            EXPECT_EQ(flags, row.checklist);
        }
    }
    // The check in the loop catches missing tasks; this one catches tasks the tables do not list.
    EXPECT_EQ(index, tasks.size());
}

TEST_F(DemoWorkspaceTest, ProjectsNotesAndRoadmapFollowTheTables)
{
    prepare();
    const QList<LocalProjectRecord> projects = all<LocalProjectRecord>();
    const struct {
        const char* status;
        int createdDays;
    } expectedProjects[] = {{"in_progress", -42}, {"in_progress", -18}, {"in_progress", -9},
                            {"in_progress", -61}, {"planning", -28},    {"in_progress", -73}};
    // The loop indexes the list up to 5, so a shorter one has to end the test here.
    ASSERT_EQ(projects.size(), 6);
    for (int i = 0; i < 6; ++i) {
        // Compares whole records, so a change in any field shows, also in those the table leaves
        // out. The creation day differs by project, while the last update is the day before the
        // seeding for all six.
        EXPECT_EQ(projects.at(i),
                  (LocalProjectRecord{*project(i), DemoTexts::shared().projects.at(i), "cloud",
                                      expectedProjects[i].status, std::nullopt, false, std::nullopt,
                                      at(expectedProjects[i].createdDays), at(-1)}));
    }

    const struct {
        // Null for a generated note. The fixed notes are not all at the front: the last row has a
        // fixed id after ten generated ones, so the id decides, not the index.
        const char* id;
        int project;
        int createdDays;
    } expectedNotes[] = {{"E1111111-1111-4111-8111-111111111111", 0, -3},
                         {"E2222222-2222-4222-8222-222222222222", 1, -3},
                         {"E3333333-3333-4333-8333-333333333333", 2, -3},
                         {nullptr, 0, -9}, {nullptr, 0, -6}, {nullptr, 1, -5}, {nullptr, 1, -2}, {nullptr, 2, -7},
                         {nullptr, 3, -4}, {nullptr, 4, -3}, {nullptr, 5, -1}, {nullptr, -1, -1}, {nullptr, -1, -8},
                         {"E9000000-0000-4000-8000-000000000001", -1, -2}};
    const QList<LocalNoteRecord> notes = all<LocalNoteRecord>();
    // The loop runs over the table and uses its index on the list, so the sizes must agree first.
    ASSERT_EQ(notes.size(), std::size(expectedNotes));
    for (std::size_t i = 0; i < std::size(expectedNotes); ++i) {
        const LocalNoteRecord& note = notes.at(qsizetype(i));
        SCOPED_TRACE(note.body.toStdString());
        if (expectedNotes[i].id) {
            EXPECT_EQ(note.id, uuid(expectedNotes[i].id));
        }
        EXPECT_EQ(note.scopeRaw, scope(expectedNotes[i].project));
        EXPECT_EQ(note.projectId, project(expectedNotes[i].project));
        // The seeded notes stand on their own or belong to a project; none is tied to a task.
        EXPECT_EQ(note.taskId, std::nullopt);
        EXPECT_EQ(note.createdAt, at(expectedNotes[i].createdDays));
        EXPECT_EQ(note.updatedAt, at(-1));
        // The texts are not compared here; a note merely has to have one.
        EXPECT_FALSE(note.body.isEmpty());
    }

    const struct {
        // Null for a generated item. Whether it is set also picks the expected description and
        // creation day below.
        const char* id;
        int project;
        const char* kind;
        const char* status;
        int progress;
        // Start and target are days from the seeding's day. For the first row, -10 and 7 give
        // 2026-02-22 and 2026-03-11.
        int start;
        int target;
    } expectedItems[] = {
        {"F1111111-1111-4111-8111-111111111111", 0, "phase", "in_progress", 72, -10, 7},
        {"F1111111-1111-4111-8111-111111111112", 0, "milestone", "planned", 40, 1, 3},
        {"F2222222-2222-4222-8222-222222222221", 1, "phase", "in_progress", 55, -4, 10},
        {"F3333333-3333-4333-8333-333333333331", 2, "milestone", "planned", 20, 5, 18},
        {nullptr, 0, "milestone", "in_progress", 82, -2, 2},
        {nullptr, 0, "phase", "planned", 35, 4, 14},
        {nullptr, 1, "milestone", "planned", 48, 1, 8},
        {nullptr, 2, "phase", "in_progress", 61, -6, 11},
        {nullptr, 3, "phase", "in_progress", 58, -9, 6},
        {nullptr, 3, "milestone", "planned", 45, 2, 5},
        {nullptr, 4, "phase", "planned", 30, 7, 28},
        {nullptr, 5, "milestone", "in_progress", 66, -3, 9},
    };
    const QList<LocalRoadmapItemRecord> items = all<LocalRoadmapItemRecord>();
    ASSERT_EQ(items.size(), std::size(expectedItems));
    for (std::size_t i = 0; i < std::size(expectedItems); ++i) {
        const auto& row = expectedItems[i];
        const LocalRoadmapItemRecord& item = items.at(qsizetype(i));
        SCOPED_TRACE(item.title.toStdString());
        if (row.id) {
            EXPECT_EQ(item.id, uuid(row.id));
        }
        // Dereferenced without a check, which holds because no row of this table has a negative
        // project number.
        EXPECT_EQ(item.projectId, *project(row.project));
        EXPECT_EQ(item.kindRaw, row.kind);
        EXPECT_EQ(item.statusRaw, row.status);
        EXPECT_EQ(item.progressPercent, row.progress);
        // Positions run from 0 to 11 over the whole roadmap and do not start again for each
        // project, unlike those of the tasks.
        EXPECT_EQ(item.position, qint64(i));
        EXPECT_EQ(item.startOn, day(row.start));
        EXPECT_EQ(item.targetOn, day(row.target));
        EXPECT_EQ(item.itemDescription, row.id ? "Tracked product delivery milestone for the demo workspace."
                                               : "Product delivery roadmap history.");
        // Items with a fixed id were created 8 days before the seeding's day, generated ones 12.
        EXPECT_EQ(item.createdAt, at(row.id ? -8 : -12));
        EXPECT_EQ(item.updatedAt, at(-1));
        EXPECT_EQ(item.deletedAt, std::nullopt);
    }
}

TEST_F(DemoWorkspaceTest, ClientFinanceSubscriptionsAndVaultFollowTheTables)
{
    prepare();
    const DemoTexts& texts = DemoTexts::shared();
    // Used three times below: as the company's own id, in its link to the primary project, and on
    // the vault records of that project.
    const QUuid client = uuid("A3333333-3333-4333-8333-333333333333");
    // Comparing whole lists also proves that there is one company and no second.
    EXPECT_EQ(all<LocalCompanyRecord>(),
              QList<LocalCompanyRecord>({{client, "client", texts.clientName, texts.clientWebsiteUrl,
                                          "Pilot customer for the mobile app, public website and customer portal "
                                          "rollout.",
                                          at(-30), at(-1), std::nullopt}}));
    // The link is what joins the client to the primary project; its creation day is the same as
    // the company's.
    EXPECT_EQ(all<LocalProjectCompanyRecord>(),
              QList<LocalProjectCompanyRecord>({{uuid("A4444444-4444-4444-8444-444444444444"),
                                                 MarketingDemoContent::primaryProjectId(), client, at(-30), at(-1),
                                                 std::nullopt}}));

    const struct {
        int project;
        const char* type;
        qint64 amount;
        // Sets both the day the record occurred on and its creation time, so the two cannot drift
        // apart.
        int days;
    } expectedFinance[] = {
        {-1, "income", 850000, -2},  {-1, "expense", 64000, -1},  {0, "income", 1200000, -6}, {0, "expense", 180000, -3},
        {1, "expense", 95000, -4},   {-1, "income", 320000, -12}, {-1, "income", 180000, -8}, {-1, "expense", 2900, -7},
        {-1, "expense", 4800, -5},   {-1, "expense", 22000, -3},  {0, "income", 640000, -2},  {0, "expense", 125000, -10},
        {0, "expense", 78000, -1},   {1, "income", 420000, -11},  {1, "expense", 55000, -5},  {2, "income", 760000, -14},
        {2, "expense", 68000, -6},   {3, "expense", 240000, -4},  {3, "expense", 135000, -9}, {4, "expense", 84000, -13},
        {5, "income", 510000, -7},   {5, "expense", 47000, -2},
    };
    const QList<LocalFinanceRecordRecord> finance = all<LocalFinanceRecordRecord>();
    ASSERT_EQ(finance.size(), std::size(expectedFinance));
    // The first and the last of the five records with fixed ids. The comparison in the loop takes
    // each id from the record itself, so a wrong id would show only here.
    EXPECT_EQ(finance.first().id, uuid("A5555555-5555-4555-8555-555555555551"));
    EXPECT_EQ(finance.at(4).id, uuid("A5555555-5555-4555-8555-555555555555"));
    for (std::size_t i = 0; i < std::size(expectedFinance); ++i) {
        const auto& row = expectedFinance[i];
        const LocalFinanceRecordRecord& record = finance.at(qsizetype(i));
        // The first five texts come from the fixed list and the rest from the generated one,
        // counted from 0 again: record 5 takes generated text 0 and record 21 takes text 16.
        EXPECT_EQ(record, (LocalFinanceRecordRecord{record.id, scope(row.project), project(row.project), row.type,
                                                    i < 5 ? texts.fixedFinanceRecords.at(qsizetype(i))
                                                          : texts.generatedFinanceRecords.at(qsizetype(i - 5)),
                                                    row.amount, "USD", day(row.days), std::nullopt, at(row.days),
                                                    at(-1), std::nullopt}))
            << i;
    }

    const struct {
        int project;
        qint64 amount;
        // Days from the seeding's day to the next payment.
        int next;
    } expectedSubscriptions[] = {{0, 4500, 6},   {0, 3900, 9},   {-1, 1000, 3}, {-1, 1800, 11},
                                 {0, 3900, 5},   {0, 3200, 8},   {1, 2500, 7},  {2, 7900, 10},
                                 {3, 1500, 12},  {4, 3000, 14},  {5, 3500, 16}};
    const QList<LocalSubscriptionRecord> subscriptions = all<LocalSubscriptionRecord>();
    const QList<LocalSubscriptionPriceRecord> prices = all<LocalSubscriptionPriceRecord>();
    ASSERT_EQ(subscriptions.size(), std::size(expectedSubscriptions));
    // Each subscription has one price, and the loop pairs them by index, so both lists have to be
    // equally long and in the same order.
    ASSERT_EQ(prices.size(), subscriptions.size());
    EXPECT_EQ(subscriptions.at(0).id, uuid("A6666666-6666-4666-8666-666666666662"));
    EXPECT_EQ(subscriptions.at(1).id, uuid("A6666666-6666-4666-8666-666666666663"));
    for (std::size_t i = 0; i < std::size(expectedSubscriptions); ++i) {
        const auto& row = expectedSubscriptions[i];
        // The first two subscriptions are the fixed ones. The flag picks the text list, the
        // description, the start day and the creation time together.
        const bool fixed = i < 2;
        const DemoTexts::Service& text
            = fixed ? texts.fixedSubscriptions.at(qsizetype(i)) : texts.generatedSubscriptions.at(qsizetype(i - 2));
        const LocalSubscriptionRecord& record = subscriptions.at(qsizetype(i));
        // 90 days back is 4 December 2025 and 120 days back is 4 November 2025.
        const int started = fixed ? -90 : -120;
        const QDateTime created = at(fixed ? -45 : -70);
        EXPECT_EQ(record, (LocalSubscriptionRecord{record.id, scope(row.project), project(row.project), text.name,
                                                   text.provider, "active", "monthly", 1, row.amount, "USD",
                                                   day(row.next), day(started), std::nullopt,
                                                   fixed ? "Demo subscription." : "Active demo subscription.", created,
                                                   at(-1), std::nullopt}))
            << i;
        const LocalSubscriptionPriceRecord& price = prices.at(qsizetype(i));
        // The expected records below copy their ids from the stored ones, so nothing else would
        // notice a price sharing its subscription's id.
        EXPECT_NE(price.id, record.id);
        // The price must name its subscription and repeat its amount, start day and creation time,
        // so that it covers the subscription from the beginning.
        EXPECT_EQ(price, (LocalSubscriptionPriceRecord{price.id, record.id, row.amount, "USD", day(started), created,
                                                       at(-1), std::nullopt}))
            << i;
    }

    const struct {
        int project;
        const char* type;
        // Days from the seeding's day to the renewal. The 0 of the social records means that very
        // day, not a missing date.
        int renews;
    } expectedVault[] = {{-1, "email", 28}, {1, "domain", 42},  {3, "social", 0},  {-1, "domain", 120},
                         {-1, "email", 28}, {0, "email", 28},   {0, "domain", 60}, {1, "domain", 88},
                         {2, "email", 32},  {3, "social", 0},   {4, "email", 32},  {5, "domain", 95}};
    const QList<LocalVaultRecordRecord> vault = all<LocalVaultRecordRecord>();
    ASSERT_EQ(vault.size(), std::size(expectedVault));
    // The last of the three fixed records. As with the finance records, the loop does not check
    // ids.
    EXPECT_EQ(vault.at(2).id, uuid("A7777777-7777-4777-8777-777777777773"));
    const QString owner = texts.accountDisplayName;
    for (std::size_t i = 0; i < std::size(expectedVault); ++i) {
        const auto& row = expectedVault[i];
        // After the three fixed records the generated texts are counted from 0: record 3 takes
        // text 0 and record 11 takes text 8.
        const bool fixed = i < 3;
        const DemoTexts::Asset& text
            = fixed ? texts.fixedVaultRecords.at(qsizetype(i)) : texts.generatedVaultRecords.at(qsizetype(i - 3));
        const LocalVaultRecordRecord& record = vault.at(qsizetype(i));
        // A generated record has a third entry, "review", which a fixed one must not have; the
        // maps are compared whole.
        QMap<QString, QString> details{{"owner", owner}, {"status", "Active"}};
        if (!fixed)
            details.insert("review", "Quarterly");
        // Only the primary project's records belong to the client.
        EXPECT_EQ(record, (LocalVaultRecordRecord{
                              record.id, scope(row.project), project(row.project),
                              row.project == 0 ? std::optional<QUuid>(client) : std::nullopt, std::nullopt,
                              std::nullopt, row.type, text.name, text.provider, text.url, day(row.renews),
                              fixed ? "Active project asset for the demo workspace."
                                    : "Owned by " + owner + ". Active project asset for delivery tracking.",
                              details, at(fixed ? -21 : -50), at(-1), std::nullopt}))
            << i;
    }
}

TEST_F(DemoWorkspaceTest, DocumentsAreFilesInTheStoresLayout)
{
    prepare();
    const DemoTexts& texts = DemoTexts::shared();
    // Listed in the order of the documents, as is the array below: entry i of both belongs to
    // document i.
    const char* mimeTypes[] = {"text/markdown", "text/markdown",      "text/csv",         "text/html",
                               "text/markdown", "text/csv",           "application/x-yaml", "text/markdown",
                               "text/markdown", "text/csv",           "text/markdown",    "text/csv",
                               "application/json", "application/toml"};
    const int projects[] = {-1, 0, 1, 2, -1, -1, 0, 1, 2, 1, 2, 3, 4, 5};
    const QList<LocalDocumentRecord> documents = all<LocalDocumentRecord>();
    // Both arrays have 14 entries and are indexed with the list's size, so a longer list must not
    // reach the loop.
    ASSERT_EQ(documents.size(), 14);
    EXPECT_EQ(documents.at(1).id, uuid("A8888888-8888-4888-8888-888888888882"));
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const LocalDocumentRecord& document = documents.at(i);
        const DemoTexts::Document& text = i < 4 ? texts.fixedDocuments.at(i) : texts.generatedDocuments.at(i - 4);
        // The first folder names the owner. The full path is the documents folder, then "personal"
        // or "project-" with the id, then the document's id, then its file name.
        const QString owner = projects[i] < 0 ? "personal" : "project-" + project(projects[i])->toString(QUuid::WithoutBraces);
        const QString path = documentsDirectory() + "/" + owner + "/" + document.id.toString(QUuid::WithoutBraces) + "/"
            + text.name;
        // The size in the record counts UTF-8 bytes, which can be more than the characters of the
        // text.
        const QByteArray bytes = text.text.toUtf8();
        // Documents carry the moment of the seeding, 10:30, for both times, and not the 10:00 that
        // at() gives the other records.
        EXPECT_EQ(document, (LocalDocumentRecord{document.id, scope(projects[i]), project(projects[i]), text.name,
                                                 mimeTypes[i], bytes.size(), path, clock.now(), clock.now(),
                                                 std::nullopt}))
            << i;
        // The record could be right while the file is missing or cut short, so the content is read
        // back too.
        EXPECT_EQ(fileBytes(path), bytes) << i;
        // Neither the group nor others may read the file: the mask leaves nothing when both bits
        // are off.
        EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions()) << i;
    }
}

// The days follow the zone's calendar, also late in the evening and on the first day of a month.
TEST(DemoWorkspaceDaysTest, DaysFollowTheZonesCalendar)
{
    // Each case gives an instant in UTC and the day it falls on in the zone. For the first, 04:30
    // UTC on 1 March is 23:30 on 28 February in New York, so a day taken from UTC would be one too
    // late.
    const struct {
        const char* name;
        const char* now;
        const char* zone;
        const char* today;
        const char* yesterday;
    } cases[] = {
        {"late evening in New York", "2026-03-01T04:30:00Z", "America/New_York", "2026-02-28", "2026-02-27"},
        {"first day of a month", "2026-03-01T15:00:00Z", "America/New_York", "2026-03-01", "2026-02-28"},
        {"early morning in Tokyo", "2026-12-31T16:00:00Z", "Asia/Tokyo", "2027-01-01", "2026-12-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the store so that it is destroyed after it; the folder must outlast the
        // open store.
        QTemporaryDir dir;
        // Set before the store opens, giving each case an empty data folder of its own.
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        OpenLocalStore store(MarketingDemoMode::localScopeKey());
        FixedClock clock(utc(c.now));
        const QTimeZone zone(c.zone);
        // The id source is left empty, because the records looked up below all have fixed ids.
        DemoWorkspace::prepare(store, {&clock, {}, zone});
        const auto task = *store.perform([](LocalStoreContext& ctx) {
            return ctx.fetchById<LocalTaskRecord>(uuid("D1111111-1111-4111-8111-111111111111"));
        });
        const QDate today = QDate::fromString(QLatin1String(c.today), Qt::ISODate);
        // This task is due 0 days from the seeding, so it shows directly which day was taken as
        // today.
        EXPECT_EQ(task.dueAt, QDateTime(today, QTime(10, 0), zone));
        EXPECT_EQ(task.updatedAt, QDateTime(today.addDays(-1), QTime(10, 0), zone));
        const auto finance = *store.perform([](LocalStoreContext& ctx) {
            return ctx.fetchById<LocalFinanceRecordRecord>(uuid("A5555555-5555-4555-8555-555555555552"));
        });
        // The second finance record lies one day back. In the second case that step crosses into
        // February.
        EXPECT_EQ(finance.occurredOn, c.yesterday);
        const auto social = *store.perform([](LocalStoreContext& ctx) {
            return ctx.fetchById<LocalVaultRecordRecord>(uuid("A7777777-7777-4777-8777-777777777773"));
        });
        // This vault record renews 0 days from the seeding, so its text has to be today's date.
        EXPECT_EQ(social.renewsAt, c.today);
        // Done inside the loop, since this test has no fixture to do it and the next case must
        // start without a demo.
        LocalDemoAccess::clear();
        LocalDemoTeam::resetAccount();
    }
}

TEST_F(DemoWorkspaceTest, ASecondStartReplacesTheFirstWorkspace)
{
    prepare();
    // A copy taken before the second start, which deletes or replaces the records it came from.
    const QList<LocalTaskRecord> firstTasks = all<LocalTaskRecord>();
    // What a person did during the first demo run: a project, a task and a linked folder.
    const QUuid ownProject = uuid("12345678-1234-4234-8234-123456789012");
    // Kept as a whole record because the folder has to come through the second start with no field
    // changed.
    const LocalFolderRecord folder{uuid("22345678-1234-4234-8234-123456789012"), "personal", std::nullopt, "Linked",
                                   "bookmark", clock.now(), clock.now(), std::nullopt};
    // The project and the task belong to kinds the demo seeds and are expected to go. The folder
    // is of a kind it does not seed and is expected to stay.
    store->perform([&](LocalStoreContext& ctx) {
        ctx.insert(LocalProjectRecord{ownProject, "Mine", "local", "planning", {}, false, {}, clock.now(), clock.now()});
        ctx.insert(LocalTaskRecord{uuid("32345678-1234-4234-8234-123456789012"), "personal", {}, {}, "Mine", {}, "todo",
                                   0, {}, {}, clock.now(), clock.now(), {}});
        ctx.insert(folder);
    });

    // And a folder a start retired but ended too early to remove.
    const QString leftover = scopeDirectory() + "/.LocalDocuments-demo-retired-1/personal/x";
    ASSERT_TRUE(QDir().mkpath(leftover));
    // With a file inside, the leftover cannot be removed as an empty folder; its whole content has
    // to go.
    QFile leftoverFile(leftover + "/notes.md");
    ASSERT_TRUE(leftoverFile.open(QIODevice::WriteOnly));
    leftoverFile.close();

    // Moves the seeding's day to 7 March, so that tasks due a day later or more fall after the
    // clock change.
    clock.set(clock.now().addDays(3));
    // The count of drawn ids is not set back: the first start used 1 to 164, so this one begins at
    // 165 and no generated id can repeat.
    prepare();
    const QList<LocalTaskRecord> secondTasks = all<LocalTaskRecord>();
    ASSERT_EQ(secondTasks.size(), 40);
    for (qsizetype i = 0; i < secondTasks.size(); ++i) {
        // Fixed ids come back; every generated record gets a new one.
        const bool fixed = i < 11;
        // Checks both directions: the 11 tasks of the first two tables must keep their ids, and
        // the other 29 must not.
        EXPECT_EQ(secondTasks.at(i).id == firstTasks.at(i).id, fixed) << i;
        // Still 10:00 three days later, across the start of daylight saving time.
        const QDate firstDue = firstTasks.at(i).dueAt->toTimeZone(zone).date();
        // The task first due on 5 March is now due on 8 March. Both are at 10:00 in New York but
        // only 71 hours apart, so adding three times 24 hours would give 11:00.
        EXPECT_EQ(secondTasks.at(i).dueAt, QDateTime(firstDue.addDays(3), QTime(10, 0), zone)) << i;
    }
    // Six again, so the person's own project is gone and the first start's projects were not
    // doubled.
    EXPECT_EQ(all<LocalProjectRecord>().size(), 6);
    EXPECT_EQ(all<LocalFolderRecord>(), QList<LocalFolderRecord>({folder}));

    // One documents folder holding exactly this start's files, nothing beside it.
    QStringList expected;
    // Builds one line per document, its path relative to the folder and its size, in the form
    // folderContent returns.
    for (const LocalDocumentRecord& document : all<LocalDocumentRecord>())
        expected.append(QDir(documentsDirectory()).relativeFilePath(document.localFilePath) + " "
                        + QString::number(document.sizeBytes));
    // The records come in seeding order, while the lines they are compared with are in sorted
    // order.
    expected.sort();
    EXPECT_EQ(folderContent(documentsDirectory()), expected);
    // The folders it replaced are removed on a worker.
    asyncPool().waitForDone();
    // Hidden entries are included because the retired folders start with a dot and would otherwise
    // go unnoticed. The names come sorted without regard to case, which puts "account-owner"
    // first.
    EXPECT_EQ(QDir(scopeDirectory()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"account-owner", "LocalDocuments", "LocalProjects"}));
}

// A start that fails at any point leaves the previous workspace, records and files, exactly as it was.
TEST_F(DemoWorkspaceTest, AFailedStartLeavesThePreviousWorkspace)
{
    // Each case changes fresh options so that prepare fails at another point. Three of them count
    // draws, so their numbers depend on how many ids the seeding takes and in which order.
    const struct {
        const char* name;
        std::function<void(DemoWorkspaceOptions&)> breakIt;
    } cases[] = {
        {"the id source fails among the tasks",
         [this](DemoWorkspaceOptions& o) {
             // Replaces the counted ids with random ones; the shared count now serves just to find
             // the moment to fail.
             o.newId = [this] {
                 // The count goes up first, so 59 ids are handed out and the 60th draw throws.
                 if (++drawn == 60)
                     throw std::runtime_error("no more ids");
                 return QUuid::createUuid();
             };
         }},
        {"two records get one id", [](DemoWorkspaceOptions& o) {
             // The first generated record of a kind can be stored, but the second one then has an
             // id that is taken.
             o.newId = [] { return uuid("99999999-9999-4999-8999-999999999999"); };
         }},
        {"the id source fails among the documents",
         [this](DemoWorkspaceOptions& o) {
             o.newId = [this] {
                 // The ten generated documents take the last ten draws, 155 to 164. Draw 160 is
                 // the sixth of them, so five have their ids by then.
                 if (++drawn == 160)
                     throw std::runtime_error("no more ids");
                 return QUuid::createUuid();
             };
         }},
        // A file where the fourth generated document's folder goes (it belongs to the second project).
        {"a document's folder cannot be made",
         [this](DemoWorkspaceOptions& o) {
             o.newId = [this] {
                 const QUuid id = QUuid::createUuid();
                 // The fourth of the draws from 155 on. A change in the number of generated
                 // records moves it, and the blocker would then stand under the wrong project.
                 if (++drawn == 158) {
                     // The folder where a start gathers its files before they replace the current
                     // ones. The name has to match the one prepare uses, or the blocker stands in
                     // nobody's way.
                     const QString owner = scopeDirectory() + "/.LocalDocuments-demo-new/project-"
                         + project(1)->toString(QUuid::WithoutBraces);
                     QDir().mkpath(owner);
                     // A plain file under the document's own id: no folder of that name can be
                     // made while it exists.
                     QFile blocker(owner + "/" + id.toString(QUuid::WithoutBraces));
                     EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
                 }
                 // The same id goes back to prepare, so the document it is given to is the one
                 // whose place is taken.
                 return id;
             };
         }},
    };
    // A complete workspace first; the cases then try to replace it and fail.
    prepare();
    const QString storeFile = LocalDataScope::storeFilePath(scopeDirectory());
    // The store's content and the list of files are kept as they are now, and each case is
    // compared with this same state.
    const QString before = storeContent(storeFile);
    const QStringList filesBefore = folderContent(scopeDirectory() + "/LocalDocuments");
    ASSERT_EQ(filesBefore.size(), 14);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Another day changes the dates of a new seeding, so records that slipped through from a
        // failed start would differ from the kept content.
        clock.set(clock.now().addDays(1));
        // Each case counts its draws from the beginning of its own start.
        drawn = 0;
        DemoWorkspaceOptions broken = options();
        c.breakIt(broken);
        // Any exception will do, since the cases fail in different places and with different
        // types.
        EXPECT_ANY_THROW(DemoWorkspace::prepare(*store, broken));
        EXPECT_EQ(storeContent(storeFile), before);
        EXPECT_EQ(folderContent(scopeDirectory() + "/LocalDocuments"), filesBefore);
        // Read without waiting for the worker pool: a failed start must have cleared away its new
        // folder, blocker included, by the time it throws.
        EXPECT_EQ(QDir(scopeDirectory()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"account-owner", "LocalDocuments", "LocalProjects"}));
    }
    // And the next start succeeds.
    EXPECT_NO_THROW(prepare());
}

TEST_F(DemoWorkspaceTest, RefusesTheStoreOfAnotherScope)
{
    // A second store under another scope key, open beside the demo's own.
    OpenLocalStore account("email-someone@example.com");
    const LocalProjectRecord own{uuid("12345678-1234-4234-8234-123456789012"), "Mine", "local", "planning", {}, false,
                                 {}, clock.now(), clock.now()};
    // Gives the store something to lose: a seeding that went ahead would replace the projects.
    account.perform([&](LocalStoreContext& ctx) { ctx.insert(own); });
    // Expects this exact type, so a failure from deeper in the seeding does not count as a
    // refusal.
    EXPECT_THROW(DemoWorkspace::prepare(account, options()), DemoWorkspaceError);
    // Neither removed nor joined by demo projects, so the refusal came before anything was
    // written.
    EXPECT_EQ(account.perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalProjectRecord>(); }),
              QList<LocalProjectRecord>({own}));
}

// The demo plays an account whose overview holds its personal work: Home, the Agenda and All Tasks read the
// seeded personal tasks from the overview beside the projects' tasks; outside the demo they are left out.
TEST_F(DemoWorkspaceTest, TheOverviewAndAgendaHoldThePersonalTasksOnlyWhileTheDemoRuns)
{
    prepare();
    // Ids as text, lower case and without braces, so that they can be compared with the sourceId
    // of overview items.
    QSet<QString> personalIds, projectIds;
    for (const LocalTaskRecord& task : all<LocalTaskRecord>())
        (task.projectId ? projectIds : personalIds).insert(task.id.toString(QUuid::WithoutBraces).toLower());
    // Four personal tasks from the fixed table and eight from the generated one. It also keeps the
    // comparisons below from passing on two empty sets.
    ASSERT_EQ(personalIds.size(), 12);

    // Picks the ids of one side's tasks from a snapshot: those without a project when personal is
    // true, those with one otherwise.
    const auto tasksOf = [](const YOverviewSnapshot& snapshot, bool personal) {
        QSet<QString> ids;
        for (const YOverviewItem& item : snapshot.items) {
            // The negation applies to has_value() first, so the comparison reads "has no project"
            // equals personal.
            if (item.kind == YOverviewItemKind::task && !item.projectId.has_value() == personal) {
                // The scope is checked beside the project, as the two are separate fields and
                // could disagree.
                EXPECT_EQ(item.scope, personal ? YTaskScope::personal : YTaskScope::project) << item.title.toStdString();
                ids.insert(item.sourceId.toLower());
            }
        }
        return ids;
    };
    // Every seeded task is due within eight days of the seeding's day.
    const QString from = day(-10), to = day(10);
    // The range runs from 22 February to 14 March, wider than the due days of -8 to 8, so no task
    // is left out because of its date.
    const YOverviewSnapshot overview = store->loadOverview(from, to);
    EXPECT_EQ(tasksOf(overview, true), personalIds);
    EXPECT_EQ(tasksOf(overview, false), projectIds);
    // Goes through items of all kinds, not just tasks: one without a project must not carry a
    // project's name either.
    for (const YOverviewItem& item : overview.items) {
        if (!item.projectId) {
            EXPECT_FALSE(item.projectName.has_value());
        }
    }
    // The agenda is asked for the same days and has to agree with the overview on the personal
    // tasks.
    EXPECT_EQ(tasksOf(store->loadAgenda(from, to), true), personalIds);

    // Ends the demo without touching the store. The personal tasks are still there, so what the
    // next overview leaves out depends on the access alone.
    LocalDemoAccess::clear();
    const YOverviewSnapshot outside = store->loadOverview(from, to);
    EXPECT_TRUE(tasksOf(outside, true).isEmpty());
}

TEST_F(DemoWorkspaceTest, PointsTheStoresDemoAccessAtTheDemoAccount)
{
    prepare();
    // Having access to a seeded project shows that prepare has set it up.
    EXPECT_TRUE(LocalDemoAccess::accessFor(MarketingDemoContent::brandProjectId()).has_value());
    // The workspace's id is not a project's, so access must not be given for any id that is asked
    // about.
    EXPECT_FALSE(LocalDemoAccess::accessFor(MarketingDemoContent::workspaceId()).has_value());
    // The team's account has to be the person the demo plays, by id and by address.
    EXPECT_EQ(LocalDemoTeam::account().userId, MarketingDemoContent::userId());
    EXPECT_EQ(LocalDemoTeam::account().email, DemoTexts::shared().accountEmail);
}

} // namespace
} // namespace yorvane
