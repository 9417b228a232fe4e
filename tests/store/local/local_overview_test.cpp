/*
 * Runs the local store's overview, agenda and nearest-occurrence queries against real stores
 * filled with hand-made rows, and checks the items, counts and totals that come back. Each test
 * seeds records for its projects, moves a pinned clock to the day that should count as today, then
 * loads a window of days and compares ids, order and fields. Ids are random in most tests, so
 * expected item ids are built from the seeded uuids instead of being written out. Device zone and
 * clock are shared state that decides "today", so both are fixed before a load. The last test
 * calls the builder directly, without a store.
 */
#include "local_seed.h"
#include "local_store_fixture.h"

#include "core/ids.h"
#include "core/json.h"
#include "model/scoped_device_zone.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_overview_builder.h"

#include <gtest/gtest.h>

#include <QHash>

namespace yorvane {
namespace {

using namespace Qt::StringLiterals;

using test::LocalStoreTest;
using test::seed;
using test::utc;

const QUuid kP = QUuid::fromString(QLatin1String("11111111-1111-4111-8111-111111111111"));
// Archived in the first test, but a plain second project in the demo test, where being outside the
// demo list is what hides it.
const QUuid kArchived = QUuid::fromString(QLatin1String("22222222-2222-4222-8222-222222222222"));

// Item ids and source ids carry uuids in this text form, so expected ids must be built through it
// to match.
QString lower(const QUuid& id)
{
    return ids::lower(id);
}

// Gives lookup by id where a test does not care about order. A duplicate id would silently replace
// the earlier item, so a test that must rule out duplicates also compares the size of the list
// itself.
QHash<QString, YOverviewItem> byId(const QList<YOverviewItem>& items)
{
    QHash<QString, YOverviewItem> out;
    for (const YOverviewItem& item : items)
        out.insert(item.id, item);
    return out;
}

// Fixture that pins zone and time before a test body runs, so that dates do not depend on the
// machine or the day of the run. Tests move the clock themselves once their rows are in place.
class LocalOverviewTest : public LocalStoreTest {
protected:
    // With UTC as the device zone, the day of a due moment is the date in its text. The zone tests
    // lay another zone over this one for a single pass.
    test::ScopedDeviceZone zone_{"UTC"};
    test::ScopedClock clock_{utc("2025-01-01T00:00:00Z")};
    // Creation and change time for seeded rows. It equals the clock's starting moment, so rows
    // written through the store before the clock moves get comparable times.
    const QDateTime t = utc("2025-01-01T00:00:00Z");

    // Goes through the store's own call rather than a seeded row, so the project's times come from
    // the pinned clock.
    void createProject(const QUuid& id, const char* name = "Atlas")
    {
        store().createProject(id, QString(name), ProjectMode::local);
    }
    // Builds a domain record that belongs to kP, so a test must create that project first. The
    // renewal day is free text and may be no date at all; a subscription links the record to
    // payments, and a deletion time marks it as removed.
    LocalVaultRecordRecord vault(const QUuid& id, std::optional<QString> renewsAt,
                                 std::optional<QUuid> subscription = {}, std::optional<QDateTime> deletedAt = {})
    {
        return {id, "project", kP, {}, {}, subscription, "domain", "atlas.example", "Registrar", {}, renewsAt,
                {}, {},          t,  t,  deletedAt};
    }
};

// One project holding one of everything dated, and an archived project whose records must not show.
TEST_F(LocalOverviewTest, GathersEveryKindOfDatedThingOfTheWindow)
{
    createProject(kP);
    createProject(kArchived, "Old");
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid(), d = QUuid::createUuid(),
                e = QUuid::createUuid(), f = QUuid::createUuid(), g = QUuid::createUuid();
    // The seven tasks each try one rule for the window of 1 to 31 March. Alpha and Beta fall
    // inside it, and Beta stays although done. Late misses it by one day, Someday has no due time
    // and still shows, Broken has a rule that cannot be read and gives no item, and Future starts
    // repeating only on 7 April.
    seed(store(), test::taskRecord(a, kP, "Alpha", utc("2025-03-05T09:00:00Z")));
    seed(store(), test::taskRecord(b, kP, "Beta", utc("2025-03-20T09:00:00Z"), {}, "done"));
    seed(store(), test::taskRecord(c, kP, "Late", utc("2025-04-01T00:00:00Z")));
    seed(store(), test::taskRecord(d, kP, "Someday"));
    seed(store(), test::taskRecord(e, kP, "Weekly", utc("2025-03-03T08:00:00Z"), "FREQ=WEEKLY;BYDAY=MO", "done"));
    seed(store(), test::taskRecord(f, kP, "Broken", utc("2025-03-03T08:00:00Z"), "FREQ=SOMETIMES"));
    seed(store(), test::taskRecord(g, kP, "Future", utc("2025-04-07T08:00:00Z"), "FREQ=DAILY"));
    // Completes the single occurrence of 10 March. The Weekly task's own status is "done" too, but
    // that must not complete its other Mondays.
    seed(store(), LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(e, "2025-03-10"),
                                            QUuid::createUuid(), e, "2025-03-10"});
    seed(store(), test::taskRecord(QUuid::createUuid(), kArchived, "Hidden", utc("2025-03-05T09:00:00Z")));

    const QUuid s1 = QUuid::createUuid(), s2 = QUuid::createUuid();
    const QUuid v1 = QUuid::createUuid();
    // Linked to the subscription s2, which has no provider of its own; the paid item further down
    // takes its provider and vault fields from this record.
    seed(store(), vault(v1, "2025-03-20", s2));
    // A renewal is shown ten days ahead, so this one would be dated 5 April and still falls
    // outside the window. The next has no readable date, and the one after it is deleted, so
    // neither gives an item.
    seed(store(), vault(QUuid::createUuid(), "2025-04-15"));
    seed(store(), vault(QUuid::createUuid(), "someday"));
    seed(store(), vault(QUuid::createUuid(), "2025-03-20", {}, t));
    // The untidy provider and the lower-case currency check that both are cleaned on the way out.
    // The canceled status does not stop the billing day of 31 March from being projected.
    seed(store(), LocalSubscriptionRecord{s1, "project", kP, "Hosting", " Host Co \n", "canceled", "monthly", 1, 1299,
                                          "usd", "2025-03-31", {}, {}, {}, t, t, {}});
    // Its next billing day, 1 March, is also the day of the stored payment below, so the stored
    // row must take the place of a projected one instead of showing beside it.
    seed(store(), LocalSubscriptionRecord{s2, "project", kP, "Domain", {}, "active", "yearly", 1, 1500, "EUR",
                                          "2025-03-01", {}, {}, {}, t, t, {}});
    const QUuid paid = QUuid::createUuid(), pending = QUuid::createUuid(), financeRecord = QUuid::createUuid();
    // Amount 1400 differs from the subscription's 1500 to prove that a stored payment shows its
    // own amount, not the price of the subscription.
    seed(store(), LocalSubscriptionPaymentOccurrenceRecord{
                      paid, LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(s2, "2025-03-01"), s2,
                      financeRecord, "2025-03-01", "paid", 1400, "eur", "2025-03-01", {}, t, t, {}});
    seed(store(), LocalSubscriptionPaymentOccurrenceRecord{
                      pending, LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(s2, "2025-03-15"), s2, {},
                      "2025-03-15", "pending", 1500, "EUR", {}, {}, t, t, {}});
    // Due on another day than the next billing: the projection stays.
    const QUuid otherDay = QUuid::createUuid();
    seed(store(), LocalSubscriptionPaymentOccurrenceRecord{
                      otherDay, LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(s1, "2025-03-20"), s1, {},
                      "2025-03-20", "skipped", 1299, "USD", {}, {}, t, t, {}});
    const QUuid r1 = QUuid::createUuid();
    seed(store(), LocalRoadmapItemRecord{r1, kP, "milestone", "Launch", {}, "done", 0, {}, "2025-03-25", 100, t, t, {}});
    // A roadmap entry without a target day has nothing to place in the window, and unlike an
    // undated task it is left out. The entry after it has a day inside the window but is deleted.
    seed(store(), LocalRoadmapItemRecord{QUuid::createUuid(), kP, "phase", "Open", {}, "planned", 0, {}, {}, 0, t, t,
                                         {}});
    seed(store(), LocalRoadmapItemRecord{QUuid::createUuid(), kP, "phase", "Gone", {}, "planned", 0, {}, "2025-03-26",
                                         0, t, t, t});
    const auto finance = [&](const QUuid& project, const char* type, qint64 amount, const char* currency,
                             const char* day) {
        seed(store(), LocalFinanceRecordRecord{QUuid::createUuid(), "project", project, type, "x", amount, currency,
                                               day, {}, t, t, {}});
    };
    // These rows probe the edges of the month to date with today at 12 March. The expense of the
    // 12th counts, the income of the 13th does not, 28 February belongs to the month before, and 1
    // March is included. The mixed case of "usd" and "USD" must end in one total.
    finance(kP, "income", 1000, "usd", "2025-03-02");
    finance(kP, "expense", 300, "USD", "2025-03-12");
    finance(kP, "income", 500, "USD", "2025-03-13");
    finance(kP, "expense", 200, "EUR", "2025-02-28");
    finance(kP, "income", 50, "EUR", "2025-03-01");
    finance(kArchived, "income", 7, "EUR", "2025-03-01");
    // Archived after its rows are stored, so the task and the income seeded for it exist and are
    // held back by the project's state alone.
    store().updateProject(kArchived, {std::nullopt, std::nullopt, true});

    // From here "today" is 12 March, which ends the month-to-date totals and splits the counts
    // into before, on and after that day.
    clock_.clock().set(utc("2025-03-12T12:00:00Z"));
    const YOverviewSnapshot overview = store().loadOverview("2025-03-01", "2025-03-31");

    EXPECT_EQ(overview.window, (YOverviewWindow{"2025-03-01", "2025-03-31", "2025-03-12"}));
    const QHash<QString, YOverviewItem> items = byId(overview.items);
    // The id tells how an item came about. A single task is named by its row alone, and a stored
    // payment by the payment's row. Anything worked out for a day, such as a repeat, a renewal, a
    // projected payment or a roadmap target, has that day appended, so several items of one record
    // stay distinct.
    QStringList expectedIds = {"task:" + lower(a),
                               "task:" + lower(b),
                               "task:" + lower(d),
                               "vault_renewal:" + lower(v1) + ":2025-03-10",
                               "subscription_payment:" + lower(s1) + ":2025-03-31",
                               "subscription_payment:" + lower(paid),
                               "subscription_payment:" + lower(pending),
                               "subscription_payment:" + lower(otherDay),
                               "roadmap_target:" + lower(r1) + ":2025-03-25"};
    // 3 March 2025 is a Monday, so the weekly rule gives all five Mondays of the month, including
    // the last day of the window.
    for (const char* day : {"2025-03-03", "2025-03-10", "2025-03-17", "2025-03-24", "2025-03-31"})
        expectedIds.append("task:" + lower(e) + ":" + day);
    QStringList actualIds = items.keys();
    actualIds.sort();
    expectedIds.sort();
    EXPECT_EQ(actualIds, expectedIds);
    // The hash above would hide an item listed twice; comparing the list's own length brings it to
    // light.
    EXPECT_EQ(overview.items.size(), expectedIds.size());

    const YOverviewItem alpha = items.value("task:" + lower(a));
    EXPECT_EQ(alpha.date, "2025-03-05");
    EXPECT_EQ(alpha.dueAt, "2025-03-05T09:00:00.000Z");
    EXPECT_EQ(alpha.sourceId, lower(a));
    EXPECT_EQ(alpha.projectId, kP);
    EXPECT_EQ(alpha.projectName, "Atlas");
    EXPECT_EQ(alpha.scope, YTaskScope::project);
    EXPECT_EQ(alpha.status, "todo");
    EXPECT_FALSE(alpha.completed);
    // A single task has an empty occurrence date rather than a missing key, so the map has the
    // same keys as that of a repeat.
    EXPECT_EQ(alpha.metadata, (QMap<QString, QString>{{"taskStatus", "todo"}, {"occurrenceDate", ""}}));
    EXPECT_TRUE(items.value("task:" + lower(b)).completed);
    EXPECT_EQ(items.value("task:" + lower(b)).status, "done");
    EXPECT_FALSE(items.value("task:" + lower(d)).date.has_value());

    // Every occurrence carries the task's texts, not only the first or the last made.
    for (const char* day : {"2025-03-03", "2025-03-10", "2025-03-31"}) {
        const YOverviewItem occurrence = items.value("task:" + lower(e) + ":" + day);
        EXPECT_EQ(occurrence.title, "Weekly") << day;
        EXPECT_EQ(occurrence.sourceId, lower(e)) << day;
    }
    const YOverviewItem done = items.value("task:" + lower(e) + ":2025-03-10");
    EXPECT_TRUE(done.completed);
    // The due time of an occurrence is that of the task itself, the first Monday at 08:00, and not
    // the occurrence's day moved forward. The day is found in the id and in the occurrence date.
    EXPECT_EQ(done.dueAt, "2025-03-03T08:00:00.000Z");
    EXPECT_EQ(done.recurrence, "FREQ=WEEKLY;BYDAY=MO");
    // The raw task status and the completion of the day are told separately: every Monday comes
    // from a task with status "done", yet the 17th below is open.
    EXPECT_EQ(done.metadata, (QMap<QString, QString>{{"taskStatus", "done"}, {"occurrenceDate", "2025-03-10"}}));
    EXPECT_FALSE(items.value("task:" + lower(e) + ":2025-03-17").completed);

    // The item is dated when the reminder is wanted and due when the renewal falls: 20 March less
    // ten days gives 10 March.
    const YOverviewItem renewal = items.value("vault_renewal:" + lower(v1) + ":2025-03-10");
    EXPECT_EQ(renewal.title, "Renew atlas.example");
    EXPECT_EQ(renewal.date, "2025-03-10");
    EXPECT_EQ(renewal.dueAt, "2025-03-20");
    EXPECT_FALSE(renewal.status.has_value());
    EXPECT_EQ(renewal.metadata, (QMap<QString, QString>{{"vaultRecordType", "domain"},
                                                        {"provider", "Registrar"},
                                                        {"renewsAt", "2025-03-20"}}));

    // A projected payment has no row of its own, so its source is the subscription, it is pending,
    // and its metadata says it is not materialized.
    const YOverviewItem projected = items.value("subscription_payment:" + lower(s1) + ":2025-03-31");
    EXPECT_EQ(projected.title, "Pay Hosting");
    EXPECT_EQ(projected.sourceId, lower(s1));
    EXPECT_EQ(projected.status, "pending");
    EXPECT_EQ(projected.amountMinor, 1299);
    EXPECT_EQ(projected.currency, "USD");
    EXPECT_EQ(projected.metadata, (QMap<QString, QString>{{"subscriptionId", lower(s1)},
                                                          {"paymentStatus", "pending"},
                                                          {"materialized", "false"},
                                                          {"provider", "Host Co"}}));
    // Looked up by the payment's id, without a day. Its metadata names the finance record and,
    // through the subscription, the linked vault record, whose provider fills the gap left by the
    // subscription.
    const YOverviewItem stored = items.value("subscription_payment:" + lower(paid));
    EXPECT_TRUE(stored.completed);
    EXPECT_EQ(stored.status, "paid");
    EXPECT_EQ(stored.date, "2025-03-01");
    EXPECT_EQ(stored.dueAt, "2025-03-01");
    EXPECT_EQ(stored.amountMinor, 1400);
    EXPECT_EQ(stored.metadata, (QMap<QString, QString>{{"subscriptionId", lower(s2)},
                                                       {"paymentStatus", "paid"},
                                                       {"financeRecordId", lower(financeRecord)},
                                                       {"vaultRecordId", lower(v1)},
                                                       {"vaultRecordType", "domain"},
                                                       {"provider", "Registrar"}}));

    const YOverviewItem target = items.value("roadmap_target:" + lower(r1) + ":2025-03-25");
    EXPECT_TRUE(target.completed);
    EXPECT_EQ(target.status, "done");
    EXPECT_EQ(target.metadata, (QMap<QString, QString>{{"roadmapKind", "milestone"}, {"progressPercent", "100"}}));

    // Items go by day, so the completed payment of 1 March still leads the list, and a task
    // without a day comes after all dated ones.
    EXPECT_EQ(overview.items.first().id, "subscription_payment:" + lower(paid));
    EXPECT_EQ(overview.items.last().id, "task:" + lower(d));
    // Traced for today, 12 March: 6 open tasks (Alpha, Someday and four Mondays); 0 items today; 3
    // open items earlier (Alpha, Weekly on the 3rd, the renewal on the 10th); 5 open items later
    // (three Mondays, the pending payment of the 15th, the projection of the 31st); and 2 pending
    // payments. The skipped payment and the finished milestone count nowhere.
    EXPECT_EQ(overview.counts, (YOverviewCounts{6, 0, 3, 5, 2}));
    // Each entry holds income, expense and balance, sorted by currency: EUR has the 50 of 1 March
    // alone, and USD has 1000 less 300, which is 700.
    EXPECT_EQ(overview.financeTotals,
              (QList<YFinanceCurrencyTotal>{{"EUR", 50, 0, 50}, {"USD", 1000, 300, 700}}));
    ASSERT_EQ(overview.recentProjects.size(), 1);
    EXPECT_EQ(overview.recentProjects.first().id, kP);

    // The agenda keeps the dated items only and recounts them; it carries no totals and no projects.
    const YOverviewSnapshot agenda = store().loadAgenda("2025-03-01", "2025-03-31");
    EXPECT_EQ(agenda.items.size(), overview.items.size() - 1);
    EXPECT_FALSE(byId(agenda.items).contains("task:" + lower(d)));
    // Only the first count drops, from 6 to 5, because Someday has no day and so was in none of
    // the day-based counts.
    EXPECT_EQ(agenda.counts, (YOverviewCounts{5, 0, 3, 5, 2}));
    EXPECT_TRUE(agenda.financeTotals.isEmpty());
    EXPECT_TRUE(agenda.recentProjects.isEmpty());

    // Another window on the same day: the same month-to-date totals; a reversed window keeps only undated tasks.
    const YOverviewSnapshot reversed = store().loadOverview("2025-03-31", "2025-03-01");
    // The totals follow today and not the window, so turning the window round leaves them as they
    // were.
    EXPECT_EQ(reversed.financeTotals, overview.financeTotals);
    ASSERT_EQ(reversed.items.size(), 1);
    EXPECT_EQ(reversed.items.first().id, "task:" + lower(d));
}

// Items that tie on day, completion, kind and title (equal but for case) go project by project, oldest
// project first whatever the order of the rows, and in row order within a project; payments likewise.
TEST_F(LocalOverviewTest, ItemsThatTieGoProjectByProjectThenInRowOrder)
{
    const QUuid older = QUuid::createUuid(), newer = QUuid::createUuid();
    // The newer project's row comes first.
    seed(store(), LocalProjectRecord{newer, "Newer", "local", "planning", {}, false, {}, t.addSecs(60), t});
    // Both projects share their last change time and differ by 60 seconds in the time before it,
    // so the expected order rests on creation and not on the latest change.
    seed(store(), LocalProjectRecord{older, "Older", "local", "planning", {}, false, {}, t, t});
    const QDateTime due = utc("2025-03-05T09:00:00Z");
    QList<QUuid> tasks;
    // Adds a task due at the same moment as the others and returns the item id to expect. A
    // repeating task gets the day suffix; 5 March 2025 is a Wednesday, so its weekly rule falls on
    // the due day itself, and the next one, the 12th, is past the window.
    const auto task = [&](const QUuid& project, const char* title, std::optional<QString> rule = {},
                          const char* status = "todo") {
        tasks.append(QUuid::createUuid());
        seed(store(), test::taskRecord(tasks.last(), project, title, due, rule, status));
        return "task:" + lower(tasks.last()) + (rule ? QString(":2025-03-05") : QString());
    };
    // The tasks of the two projects are seeded alternately, so neither plain row order nor a sort
    // by title alone could give the expected list.
    const QString newerWater = task(newer, "Water");
    const QString olderWater = task(older, "water");
    const QString olderDone = task(older, "Apple", {}, "done");
    const QString newerWATER = task(newer, "WATER");
    const QString olderApple = task(older, "Apple");
    const QString olderWeekly = task(older, "WATER", QString("FREQ=WEEKLY;BYDAY=WE"));
    const QString olderWater2 = task(older, "Water");
    QStringList payments;
    // The rows go older, newer, older, so payments 0 and 2 belong together and must come out ahead
    // of payment 1.
    for (const QUuid& project : {older, newer, older}) {
        const QUuid id = QUuid::createUuid();
        seed(store(), LocalSubscriptionRecord{id, "project", project, "Hosting", {}, "active", "monthly", 1, 500,
                                              "EUR", "2025-03-10", {}, {}, {}, t, t, {}});
        payments.append("subscription_payment:" + lower(id) + ":2025-03-10");
    }

    QStringList order;
    for (const YOverviewItem& item : store().loadOverview("2025-03-05", "2025-03-10").items)
        order.append(item.id);
    // Completion is weighed before title, which is why the finished "Apple" comes after every open
    // "Water" of either project. The three spellings of "Water" tie, so the repeating task keeps
    // its place between the two single ones of its project. The payments follow because their day
    // is later.
    EXPECT_EQ(order, (QStringList{olderApple, olderWater, olderWeekly, olderWater2, newerWater, newerWATER, olderDone,
                                  payments[0], payments[2], payments[1]}));
}

// The store makes only the occurrences it keeps, and finds them without listing the others; what it gives is the
// overview's items kept one per record.
TEST_F(LocalOverviewTest, NearestOccurrencesAreTheOverviewsItemsOnePerRecord)
{
    createProject(kP);
    const QUuid weekly = QUuid::createUuid(), daily = QUuid::createUuid(), oldDaily = QUuid::createUuid(),
                past = QUuid::createUuid(), soon = QUuid::createUuid(), someday = QUuid::createUuid(),
                sub = QUuid::createUuid();
    seed(store(), test::taskRecord(weekly, kP, "Weekly", utc("2025-03-03T08:00:00Z"), "FREQ=WEEKLY;BYDAY=MO"));
    // The status "done" must not take a repeating task out of the choice: its occurrence of today
    // is expected below like that of an open task.
    seed(store(), test::taskRecord(daily, kP, "Daily", utc("2025-03-01T08:00:00Z"), "FREQ=DAILY", "done"));
    // Starts long before the widest window, so it has an occurrence on every day of it; the daily
    // task above begins only in March 2025 and never fills its list.
    seed(store(), test::taskRecord(oldDaily, kP, "Old daily", utc("2021-12-01T08:00:00Z"), "FREQ=DAILY"));
    seed(store(), test::taskRecord(past, kP, "Past", utc("2025-03-04T09:00:00Z")));
    seed(store(), test::taskRecord(soon, kP, "Soon", utc("2025-03-20T09:00:00Z")));
    seed(store(), test::taskRecord(someday, kP, "Someday"));
    // The day of the week is completed: its occurrence is still the one kept.
    seed(store(), LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(weekly, "2025-03-17"),
                                            QUuid::createUuid(), weekly, "2025-03-17"});
    seed(store(), vault(QUuid::createUuid(), "2025-03-25"));
    seed(store(), LocalSubscriptionRecord{sub, "project", kP, "Hosting", {}, "active", "monthly", 1, 500, "EUR",
                                          "2025-03-28", {}, {}, {}, t, t, {}});
    seed(store(), LocalSubscriptionPaymentOccurrenceRecord{
                      QUuid::createUuid(), LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(sub, "2025-03-02"),
                      sub, {}, "2025-03-02", "paid", 500, "EUR", {}, {}, t, t, {}});
    seed(store(), LocalRoadmapItemRecord{QUuid::createUuid(), kP, "milestone", "Launch", {}, "planned", 0, {},
                                         "2025-03-26", 0, t, t, {}});
    clock_.clock().set(utc("2025-03-12T12:00:00Z"));

    const auto occurrence = [](const QUuid& task, const char* day) { return "task:" + lower(task) + ":" + day; };
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        QStringList repeatingKept;
        // The tasks of a reader of today's tasks alone, in id order.
        QStringList todaysTasks;
    };
    // Ids are random, so the two daily tasks have no fixed order and the expected list is sorted.
    // The weekly task is absent because 12 March 2025 is a Wednesday.
    QStringList ofToday{occurrence(daily, "2025-03-12"), occurrence(oldDaily, "2025-03-12")};
    ofToday.sort();
    const QList<Case> cases{
        {"the first occurrence from today on", "2025-03-01", "2025-03-31",
         {occurrence(weekly, "2025-03-17"), occurrence(daily, "2025-03-12"), occurrence(oldDaily, "2025-03-12")},
         ofToday},
        {"the last one before today where none comes after", "2025-03-01", "2025-03-11",
         {occurrence(weekly, "2025-03-10"), occurrence(daily, "2025-03-11"), occurrence(oldDaily, "2025-03-11")}, {}},
        {"the first of a window that starts after today", "2025-03-14", "2025-03-31",
         {occurrence(weekly, "2025-03-17"), occurrence(daily, "2025-03-14"), occurrence(oldDaily, "2025-03-14")}, {}},
        // A task lists at most so many occurrences of a window; one that repeats every day of the thousand
        // days before today has none left for today. Read for today's tasks alone, it has today's.
        {"the last listed where the window's list stops before today", "2022-06-16", "2025-03-31",
         {occurrence(weekly, "2025-03-17"), occurrence(daily, "2025-03-12"), occurrence(oldDaily, "2025-03-11")},
         ofToday},
    };
    // Each case is loaded in all three reading modes, and the full result is held against the
    // plain overview reduced by the model. That way the store's shortcut and the simple route
    // cannot drift apart unnoticed.
    for (const Case& c : cases) {
        const QList<YOverviewItem> nearest
            = store().loadNearestOccurrences(c.from, c.to, "2025-03-12", OverviewStore::Days::all);
        EXPECT_EQ(nearest, YOverviewSnapshot::nearestOccurrences(store().loadOverview(c.from, c.to).items,
                                                                 "2025-03-12"))
            << c.name;
        // A reader of days only gets the same items but the undated task, in the same order.
        QList<YOverviewItem> dated = nearest;
        dated.removeIf([](const YOverviewItem& item) { return !item.date; });
        EXPECT_EQ(store().loadNearestOccurrences(c.from, c.to, "2025-03-12", OverviewStore::Days::datedOnly), dated)
            << c.name;
        // A reader of today's tasks gets the other records of those items, in the same order, and of the tasks
        // those of today's own day.
        const auto isTask = [](const YOverviewItem& item) { return item.kind == YOverviewItemKind::task; };
        // Taking the tasks out of both lists leaves renewals, payments and roadmap targets, which
        // must match in order as well. Tasks are compared apart, since this mode may pick a
        // different day for them: in the widest window the old daily task has 12 March here but 11
        // March in the full reading.
        QList<YOverviewItem> others = dated;
        others.removeIf(isTask);
        QList<YOverviewItem> todays
            = store().loadNearestOccurrences(c.from, c.to, "2025-03-12", OverviewStore::Days::tasksOfToday);
        QStringList todaysTasks;
        for (const YOverviewItem& item : std::as_const(todays)) {
            if (isTask(item))
                todaysTasks.append(item.id);
        }
        todays.removeIf(isTask);
        EXPECT_EQ(todays, others) << c.name;
        todaysTasks.sort();
        EXPECT_EQ(todaysTasks, c.todaysTasks) << c.name;
        const QHash<QString, YOverviewItem> kept = byId(nearest);
        for (const QString& id : c.repeatingKept)
            EXPECT_TRUE(kept.contains(id)) << c.name << " " << qPrintable(id);
        // One item per record: the undated and the single tasks stay as they are.
        EXPECT_TRUE(kept.contains("task:" + lower(someday))) << c.name;
        // A single task is not dropped for lying before today; it goes missing only in the window
        // that starts on 14 March. Day keys have a fixed width with the year first, so comparing
        // them as text compares the dates.
        EXPECT_EQ(kept.contains("task:" + lower(past)), QString(c.from) <= "2025-03-04") << c.name;
        // Exactly three repeating items, together with the three ids found above, mean that no
        // second day of the same task slipped through.
        EXPECT_EQ(std::count_if(nearest.begin(), nearest.end(),
                                [](const YOverviewItem& item) { return !item.recurrence.value_or("").isEmpty(); }),
                  c.repeatingKept.size())
            << c.name;
    }
}

// A task's item makes its id, source id and title in one go; each must still be a whole text of its own: ended
// where a reader of utf16() stops, and unchanged when another is changed or let go.
TEST_F(LocalOverviewTest, AnItemsTextsAreEachWholeTexts)
{
    createProject(kP);
    const QUuid single = QUuid::createUuid(), weekly = QUuid::createUuid();
    seed(store(), test::taskRecord(single, kP, "Alpha", utc("2025-03-05T09:00:00Z")));
    seed(store(), test::taskRecord(weekly, kP, "Weekly", utc("2025-03-03T08:00:00Z"), "FREQ=WEEKLY;BYDAY=MO"));
    clock_.clock().set(utc("2025-03-12T12:00:00Z"));
    struct Texts {
        QString id;
        QString sourceId;
        QString title;
    };
    // With today at 12 March the nearest Monday is the 17th, so the second case has an id with a
    // day at its end while the first has none.
    const QList<Texts> expected{{"task:" + lower(single), lower(single), "Alpha"},
                                {"task:" + lower(weekly) + ":2025-03-17", lower(weekly), "Weekly"}};
    for (const Texts& want : expected) {
        // Loads again for each case and takes the item out of the hash. The list and the hash are
        // gone when it returns, so the texts must hold on their own and not lean on storage owned
        // by the result.
        const auto read = [&] {
            QHash<QString, YOverviewItem> items
                = byId(store().loadNearestOccurrences("2025-03-01", "2025-03-31", "2025-03-12",
                                                      OverviewStore::Days::all));
            return items.take(want.id);
        };
        YOverviewItem item = read();
        ASSERT_EQ(item.id, want.id);
        // Copies of a QString share their data until one is written to. This copy therefore shows
        // whether a change to the item reaches memory that others still use.
        YOverviewItem copy = item;
        EXPECT_EQ(item.sourceId, want.sourceId);
        EXPECT_EQ(item.title, want.title);
        for (const QString* text : {&item.id, &item.sourceId, &item.title})
            EXPECT_EQ(text->utf16()[text->size()], 0) << qPrintable(*text);

        // Changed while the others are held, and once they are gone.
        item.sourceId.append(u"-changed");
        item.title.prepend(u"New ");
        EXPECT_EQ(item.id, want.id);
        EXPECT_EQ(item.title, "New " + want.title);
        EXPECT_EQ(item.sourceId, want.sourceId + "-changed");
        // Long enough that an append written in place, into memory shared with the neighbouring
        // texts, would run over them and show up in the checks of the copy.
        const QString longer(200, u'x');
        item.id.append(longer);
        EXPECT_EQ(item.id, want.id + longer);
        EXPECT_EQ(copy.id, want.id);
        EXPECT_EQ(copy.sourceId, want.sourceId);
        EXPECT_EQ(copy.title, want.title);
        for (const QString* text : {&copy.id, &copy.sourceId, &copy.title})
            EXPECT_EQ(text->utf16()[text->size()], 0) << qPrintable(*text);
        // Keeps one text and releases the other two with the rest of the item. Growing it
        // afterwards shows that its memory did not go away with them.
        QString id = std::move(copy.id);
        copy = {};
        id.append(longer);
        EXPECT_EQ(id, want.id + longer);
    }
}

// Files written elsewhere may hold a task's id in another form; its items still carry the id as this store
// writes it, and its completed days still mark it.
TEST_F(LocalOverviewTest, TaskIdsStoredInAnotherFormAreReadAsTheStoreWritesThem)
{
    createProject(kP);
    struct Case {
        const char* stored;
        const char* rule;
    };
    // Each entry is an SQL expression that rewrites the stored id: unchanged as a control, wholly
    // upper case, upper case in the 36th and last character alone, and upper case again for a
    // repeating task.
    const QList<Case> cases{{"lower(\"id\")", nullptr},
                            {"upper(\"id\")", nullptr},
                            {"substr(\"id\", 1, 35) || upper(substr(\"id\", 36))", nullptr},
                            {"upper(\"id\")", "FREQ=WEEKLY;BYDAY=MO"}};
    QList<QUuid> tasks;
    for (const Case& c : cases) {
        // Each id ends on a letter, which the last case turns to upper case alone.
        tasks.append(QUuid::fromString(u"aaaaaaaa-0000-4000-8000-00000000000"_s + QChar(char16_t(u'a' + tasks.size()))));
        seed(store(), test::taskRecord(tasks.last(), kP, "Task", utc("2025-03-03T08:00:00Z"),
                                       c.rule ? std::optional<QString>(c.rule) : std::nullopt));
    }
    // Stored with the id as the store writes it, while the task's own row is changed to upper case
    // below, so the two agree only if the form of the id is ignored.
    seed(store(), LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(tasks.last(), "2025-03-03"),
                                            QUuid::createUuid(), tasks.last(), "2025-03-03"});
    {
        // Writes through a second connection, because the store's own calls would put the id in
        // its usual form. The block closes that connection before the store reads again.
        SqliteDatabase db(storePath(), SQLITE_OPEN_READWRITE);
        for (qsizetype i = 0; i < cases.size(); ++i)
            db.exec(u"UPDATE \"LocalTaskRecord\" SET \"id\" = "_s + QLatin1String(cases[i].stored)
                    + u" WHERE \"id\" = '"_s + lower(tasks[i]) + u"'"_s);
    }
    clock_.clock().set(utc("2025-03-03T12:00:00Z"));

    const QHash<QString, YOverviewItem> items = byId(store().loadOverview("2025-03-03", "2025-03-03").items);
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QString id = "task:" + lower(tasks[i]) + (cases[i].rule ? ":2025-03-03" : "");
        ASSERT_TRUE(items.contains(id)) << cases[i].stored;
        EXPECT_EQ(items[id].sourceId, lower(tasks[i])) << cases[i].stored;
        // Only the last case has a rule and a completed day, so it alone must be completed; the
        // others show that the completion does not spread to tasks with similar ids.
        EXPECT_EQ(items[id].completed, cases[i].rule != nullptr) << cases[i].stored;
    }
}

TEST_F(LocalOverviewTest, EmptyStoreGivesAnEmptySnapshot)
{
    clock_.clock().set(utc("2025-03-12T12:00:00Z"));
    // Even with no rows the snapshot carries the window and its today, taken from the clock. The
    // expected value is made by the model itself, so the counts are those of an empty list.
    EXPECT_EQ(store().loadOverview("2025-03-01", "2025-03-31"),
              YOverviewSnapshot::make({"2025-03-01", "2025-03-31", "2025-03-12"}, {}, {}, {}, {}));
}

TEST_F(LocalOverviewTest, TitlesFollowTheLocaleTheStoreWasGiven)
{
    createProject(kP);
    seed(store(), test::taskRecord(QUuid::createUuid(), kP, "Zebra", utc("2025-03-05T09:00:00Z")));
    // Due an hour after Zebra yet expected first below, which shows that within a day the title
    // decides and not the time.
    seed(store(), test::taskRecord(QUuid::createUuid(), kP, "Äpple", utc("2025-03-05T10:00:00Z")));
    const auto titles = [](const YOverviewSnapshot& snapshot) {
        QStringList out;
        for (const YOverviewItem& item : snapshot.items)
            out << item.title;
        return out;
    };
    // The root collation until the application hands over the person's locale; Swedish sorts "Ä" after "Z".
    EXPECT_EQ(titles(store().loadOverview("2025-03-01", "2025-03-31")), (QStringList{"Äpple", "Zebra"}));
    // Set on a store that has already answered a query, so the next load must sort by the new
    // locale and not keep the collation it used before.
    store().setLocaleId("sv_SE");
    EXPECT_EQ(store().localeId(), "sv_SE");
    EXPECT_EQ(titles(store().loadOverview("2025-03-01", "2025-03-31")), (QStringList{"Zebra", "Äpple"}));
    EXPECT_EQ(titles(store().loadAgenda("2025-03-01", "2025-03-31")), (QStringList{"Zebra", "Äpple"}));
}

TEST_F(LocalOverviewTest, RecentProjectsAreTheEightLatestChanged)
{
    QList<QUuid> ids;
    // All ten are created at the same pinned moment, so creation gives no order and the updates
    // below decide it.
    for (int i = 0; i < 10; ++i) {
        ids.append(QUuid::createUuid());
        createProject(ids.last());
    }
    // Touch them in reverse, so the last created is the oldest change.
    for (int i = 9; i >= 0; --i) {
        // Each update is a minute after the one before: project 9 is changed at 00:01 and project
        // 0 at 00:10. The expected list is therefore projects 0 to 7, and the two changed first
        // drop out. An update without any new value still counts as a change.
        clock_.clock().set(clock_.clock().now().addSecs(60));
        store().updateProject(ids[i], {});
    }
    const YOverviewSnapshot overview = store().loadOverview("2025-03-01", "2025-03-31");
    ASSERT_EQ(overview.recentProjects.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(overview.recentProjects[i].id, ids[i]) << i;
}

TEST_F(LocalOverviewTest, DemoShowsOnlyDemoProjects)
{
    createProject(kP);
    createProject(kArchived, "Mine");
    // Neither task has a due time, so both would show in any window and only the demo list can
    // keep one of them out.
    seed(store(), test::taskRecord(QUuid::createUuid(), kP, "Demo task"));
    seed(store(), test::taskRecord(QUuid::createUuid(), kArchived, "Own task"));
    LocalDemoAccess::setDemoProjectIds({kP});
    // The demo list is set through static calls and would outlive this test. Clearing it in a
    // destructor also covers a failed ASSERT, which returns from the body at once.
    struct Reset {
        ~Reset() { LocalDemoAccess::clear(); }
    } reset;
    const YOverviewSnapshot overview = store().loadOverview("2025-03-01", "2025-03-31");
    ASSERT_EQ(overview.items.size(), 1);
    EXPECT_EQ(overview.items.first().title, "Demo task");
    ASSERT_EQ(overview.recentProjects.size(), 1);
    EXPECT_EQ(overview.recentProjects.first().id, kP);
}

// A due moment late in the UTC day falls on the next day east of UTC: the overview dates it, anchors repeats
// and counts "today" by the device's own day.
TEST_F(LocalOverviewTest, DaysFollowTheDeviceZone)
{
    createProject(kP);
    // At 23:30 UTC on 12 March it is 13:30 on the 13th in Kiritimati, while Adak is still on the
    // afternoon of the 12th.
    const QUuid single = QUuid::createUuid(), daily = QUuid::createUuid();
    seed(store(), test::taskRecord(single, kP, "Call", utc("2025-03-12T23:30:00Z")));
    seed(store(), test::taskRecord(daily, kP, "Stretch", utc("2025-03-12T23:30:00Z"), "FREQ=DAILY"));
    struct Case {
        const char* zone;
        QString day;
        QString today;
        YOverviewCounts counts;
    };
    // Clock 2025-03-12T12:00Z: 2025-03-13 02:00 in Kiritimati, 2025-03-12 02:00 in Adak. Window 12th..13th.
    const Case cases[] = {
        {"Pacific/Kiritimati", "2025-03-13", "2025-03-13", {2, 2, 0, 0, 0}},
        {"America/Adak", "2025-03-12", "2025-03-12", {3, 2, 0, 1, 0}},
    };
    clock_.clock().set(utc("2025-03-12T12:00:00Z"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Set before the load, since the overview takes both its days and its today from the
        // device zone at that time.
        test::ScopedDeviceZone zone(c.zone);
        const YOverviewSnapshot overview = store().loadOverview("2025-03-12", "2025-03-13");
        EXPECT_EQ(overview.window.today, c.today);
        const QHash<QString, YOverviewItem> items = byId(overview.items);
        EXPECT_EQ(items.value("task:" + lower(single)).date, c.day);
        EXPECT_TRUE(items.contains("task:" + lower(daily) + ":" + c.day));
        // In Kiritimati the 12th lies inside the window, so its absence proves that the repeat
        // starts on the local day and not on the UTC one.
        EXPECT_FALSE(items.contains("task:" + lower(daily) + ":" + days::addDays(c.day, -1).value_or("")));
        // Kiritimati has the call and one repeat, both today. Adak has the call and a repeat on
        // the 12th plus another on the 13th: three open tasks, two of them today and one later.
        EXPECT_EQ(overview.counts, c.counts);
    }
}

// The overview works out the zone's offsets once per span between transitions and writes due times itself:
// every day and due text is still what the zone's own conversion and the backend's date-time form give,
// around daylight-saving changes, before 1970 and in a zone that moved its offset for good.
TEST_F(LocalOverviewTest, DaysAndDueTimesMatchTheZoneAcrossItsTransitions)
{
    createProject(kP);
    QList<QDateTime> moments;
    for (const char* around : {"2025-03-09T06:00:00Z", "2025-03-30T00:00:00Z", "2025-11-02T04:30:00Z",
                               "2025-10-26T00:15:00Z", "2011-12-29T09:00:00Z", "1969-12-31T20:00:00Z"}) {
        // Gives 24 moments a quarter of an hour apart, from 3 hours before each centre to 2 hours
        // 45 minutes after it, which is 144 in all. For the first centre and New York, step 7 is
        // 23:45 on 8 March and step 8 is just past midnight on the 9th. The growing milliseconds,
        // 0 to 851, check the fraction in the due text; before 1970 the count since the epoch is
        // negative, where a division that rounds toward zero would give wrong parts.
        for (int quarter = 0; quarter < 24; ++quarter)
            moments.append(utc(around).addSecs(quarter * 900 - 3 * 3600).addMSecs(quarter * 37));
    }
    QHash<QString, QDateTime> due;
    for (const QDateTime& moment : moments) {
        const QUuid id = QUuid::createUuid();
        due.insert("task:" + lower(id), moment);
        seed(store(), test::taskRecord(id, kP, "Task", moment));
    }
    for (const char* zoneName : {"America/New_York", "Europe/Berlin", "Pacific/Apia", "Asia/Kathmandu"}) {
        SCOPED_TRACE(zoneName);
        test::ScopedDeviceZone zone(zoneName);
        // Built apart from the device zone, so the expected day comes from Qt's own conversion and
        // not from the offsets the overview works out.
        const QTimeZone device{QByteArray(zoneName)};
        const YOverviewSnapshot overview = store().loadOverview("1969-12-01", "2025-12-31");
        // The window reaches well past the earliest and latest moment, so no zone can push an item
        // over its edge, and a missing one is an error and not a matter of dates.
        ASSERT_EQ(overview.items.size(), moments.size());
        for (const YOverviewItem& item : overview.items) {
            const QDateTime moment = due.value(item.id);
            EXPECT_EQ(item.date, days::dayKey(days::dayIn(moment, device)))
                << moment.toString(Qt::ISODateWithMs).toStdString();
            EXPECT_EQ(item.dueAt, json::isoMillis(moment));
        }
    }
}

TEST(LocalOverviewBuilderTest, MonthToDateTotalsSaturateInsteadOfWrapping)
{
    YFinanceRecord big;
    big.type = YFinanceRecordType::income;
    // Two incomes of this size cannot be added in 64 bits; a sum that wrapped round would come out
    // as -2.
    big.amountMinor = std::numeric_limits<qint64>::max();
    big.currency = "usd";
    big.occurredOn = "2025-03-02";
    YFinanceRecord expense = big;
    expense.type = YFinanceRecordType::expense;
    expense.amountMinor = 5;
    const QList<YFinanceCurrencyTotal> totals
        = LocalOverviewBuilder::overviewFinanceTotals({big, big, expense}, "2025-03-12");
    ASSERT_EQ(totals.size(), 1);
    EXPECT_EQ(totals.first().currency, "USD");
    EXPECT_EQ(totals.first().incomeMinor, std::numeric_limits<qint64>::max());
    // The balance is taken from the income after it was capped, so the expense of 5 still shows in
    // the result.
    EXPECT_EQ(totals.first().balanceMinor, std::numeric_limits<qint64>::max() - 5);
}

} // namespace
} // namespace yorvane
