/*
 * Checks how LocalRecordMapper turns stored records into model values. Raw texts become enum
 * values with a fixed default for unknown ones, currencies are upper-cased, and a few fields, such
 * as the monthly price and the renewal reminder, are worked out on the way. Many tests fill a
 * record by position and compare the whole model, so a value that lands in the wrong field fails.
 * Mapping a task also needs a store context, because its checklist and completions are read from
 * their own tables, and mapping a project depends on a shared set of demo ids that has to be
 * cleared after a test.
 */
#include "local_store_fixture.h"

#include "store/local/local_demo_access.h"
#include "store/local/local_record_mapper.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

using test::LocalStoreTest;

const QUuid kA = QUuid::fromString(QLatin1String("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kB = QUuid::fromString(QLatin1String("7c9e6679-7425-40de-944b-e07fc1f90ae7"));
// The two times are different, 2025-01-01T00:00:00.123Z and 2025-01-02T00:00:00.456Z, so a model
// with creation and update time swapped does not compare equal. The milliseconds show that mapping
// does not cut them off.
const QDateTime kCreated = QDateTime::fromMSecsSinceEpoch(1735689600123, Qt::UTC);
const QDateTime kUpdated = QDateTime::fromMSecsSinceEpoch(1735776000456, Qt::UTC);

// Each stored raw text reads back exactly (letter case included); anything else is the fixed default.
template <WireEnum E> void expectDecoding(std::initializer_list<std::pair<const char*, E>> known, E fallback)
{
    for (const auto& [raw, value] : known)
        EXPECT_EQ(LocalRecordMapper::decode<E>(QString::fromLatin1(raw)), value) << raw;
    // Near misses of real texts: wrong case, a leading blank, a hyphen for an underscore. Decoding
    // neither trims nor folds case, so " project" gives the default, although the category lookup
    // accepts a scope with blanks around it.
    for (const char* unknown : {"", "archived", "DONE", " project", "Personal", "in-progress"}) {
        // None of the lists passed below contains one of these texts, so all six are tried against
        // each enum. The test for known texts matters only when an enum is added that uses one of
        // them.
        bool isKnown = false;
        // Wrapped in QLatin1String to compare the characters; == on two const char pointers would
        // compare addresses.
        for (const auto& entry : known)
            isKnown = isKnown || QLatin1String(entry.first) == QLatin1String(unknown);
        if (!isKnown) {
            EXPECT_EQ(LocalRecordMapper::decode<E>(QString::fromLatin1(unknown)), fallback) << unknown;
        }
    }
}

TEST(LocalRecordMapper, UnknownRawTextsBecomeTheirDefaults)
{
    // The default is a decision made for each enum and not just its first entry: personal is
    // listed first here, yet an unknown scope becomes project.
    expectDecoding<YTaskScope>({{"personal", YTaskScope::personal}, {"project", YTaskScope::project}},
                               YTaskScope::project);
    expectDecoding<YTaskStatus>(
        {{"todo", YTaskStatus::todo}, {"in_progress", YTaskStatus::inProgress}, {"done", YTaskStatus::done}},
        YTaskStatus::todo);
    // An unknown mode is read as local, so a damaged or newer text never turns a project into a
    // cloud one.
    expectDecoding<ProjectMode>({{"cloud", ProjectMode::cloud}, {"local", ProjectMode::local}}, ProjectMode::local);
    expectDecoding<YProjectStatus>({{"planning", YProjectStatus::planning},
                                    {"in_progress", YProjectStatus::inProgress},
                                    {"done", YProjectStatus::done}},
                                   YProjectStatus::planning);
    // Notes have a third scope, task, but an unknown text still becomes project, the same default
    // as for tasks.
    expectDecoding<YNoteScope>(
        {{"task", YNoteScope::task}, {"project", YNoteScope::project}, {"personal", YNoteScope::personal}},
        YNoteScope::project);
    expectDecoding<YRoadmapItemKind>({{"phase", YRoadmapItemKind::phase}, {"milestone", YRoadmapItemKind::milestone}},
                                     YRoadmapItemKind::phase);
    expectDecoding<YRoadmapItemStatus>({{"planned", YRoadmapItemStatus::planned},
                                        {"in_progress", YRoadmapItemStatus::inProgress},
                                        {"blocked", YRoadmapItemStatus::blocked},
                                        {"done", YRoadmapItemStatus::done}},
                                       YRoadmapItemStatus::planned);
    // An unknown type counts as money spent: "refund" is read as an expense, not as income.
    expectDecoding<YFinanceRecordType>(
        {{"income", YFinanceRecordType::income}, {"expense", YFinanceRecordType::expense}},
        YFinanceRecordType::expense);
    // The stored text is "canceled" with one l. Another spelling is an unknown text and would make
    // the subscription active again.
    expectDecoding<YSubscriptionStatus>({{"active", YSubscriptionStatus::active},
                                         {"paused", YSubscriptionStatus::paused},
                                         {"canceled", YSubscriptionStatus::canceled}},
                                        YSubscriptionStatus::active);
    // The monthly default also feeds the price per month: a subscription with an unknown interval
    // is priced as if it were billed monthly.
    expectDecoding<YSubscriptionBillingInterval>({{"weekly", YSubscriptionBillingInterval::weekly},
                                                  {"monthly", YSubscriptionBillingInterval::monthly},
                                                  {"yearly", YSubscriptionBillingInterval::yearly},
                                                  {"custom", YSubscriptionBillingInterval::custom}},
                                                 YSubscriptionBillingInterval::monthly);
    expectDecoding<YSubscriptionPaymentOccurrenceStatus>({{"pending", YSubscriptionPaymentOccurrenceStatus::pending},
                                                          {"paid", YSubscriptionPaymentOccurrenceStatus::paid},
                                                          {"skipped", YSubscriptionPaymentOccurrenceStatus::skipped}},
                                                         YSubscriptionPaymentOccurrenceStatus::pending);
    expectDecoding<YCompanyType>({{"company", YCompanyType::company}, {"client", YCompanyType::client}},
                                 YCompanyType::company);
    expectDecoding<YVaultRecordType>({{"domain", YVaultRecordType::domain},
                                      {"social", YVaultRecordType::social},
                                      {"email", YVaultRecordType::email}},
                                     YVaultRecordType::domain);
}

class LocalProjectMapping : public ::testing::Test {
protected:
    // The demo ids are set through static calls and outlive a test. Left in place, they would give
    // kA owner access in a later test that expects none.
    void TearDown() override { LocalDemoAccess::clear(); }
};

TEST_F(LocalProjectMapping, MapsProjectsAndGivesDemoProjectsOwnerAccess)
{
    // "someday" is no known status and maps to planning. The icon bytes do not reach the model,
    // which only carries the flag that a custom icon exists.
    const LocalProjectRecord record{kA,   "Atlas",           "cloud",  "someday", kUpdated,
                                    true, QByteArray("png"), kCreated, kUpdated};
    YProject expected;
    expected.id = kA;
    expected.name = "Atlas";
    expected.mode = ProjectMode::cloud;
    expected.status = YProjectStatus::planning;
    expected.archivedAt = kUpdated;
    expected.hasCustomIcon = true;
    expected.createdAt = kCreated;
    expected.updatedAt = kUpdated;
    // Compared before any demo id is set, so the access of the expected project stays empty; moved
    // below setDemoProjectIds, the same comparison would fail.
    EXPECT_EQ(LocalRecordMapper::projectModel(record), expected);

    // A copy that differs in id and mode. With only kA in the demo set, it shows that access
    // depends on the id and is not given to all projects once demo ids exist.
    LocalProjectRecord other = record;
    other.id = kB;
    other.modeRaw = "hybrid";
    LocalDemoAccess::setDemoProjectIds({kA});
    const std::optional<YProjectAccess> access = LocalRecordMapper::projectModel(record).access;
    // ASSERT stops the test here when there is no access, since the next lines reach into the
    // optional.
    ASSERT_TRUE(access);
    EXPECT_EQ(access->role, YProjectMemberRole::owner);
    // The inner parentheses keep the commas between the braces from splitting the macro's
    // arguments. A demo project opens all six sections.
    EXPECT_EQ(access->sections, (YProjectSectionPermissions{true, true, true, true, true, true}));
    EXPECT_EQ(LocalRecordMapper::projectModel(other).access, std::nullopt);
    EXPECT_EQ(LocalRecordMapper::projectModel(other).mode, ProjectMode::local);
}

TEST_F(LocalStoreTest, TaskModelGathersItsChecklistAndCompletionsInOrder)
{
    const QUuid task = QUuid::createUuid(), otherTask = QUuid::createUuid();
    // Ids whose upper-case order differs from their insertion order.
    const QUuid itemHigh = QUuid::fromString(QLatin1String("f0000000-0000-0000-0000-000000000000"));
    // Items sort by position and then by id. The item with the highest id, FF, has position 0 and
    // so comes first; the two at position 2 tie, and 0A goes before F0 although F0 was inserted
    // earlier.
    const QUuid itemLow = QUuid::fromString(QLatin1String("0a000000-0000-0000-0000-000000000000"));
    const QUuid itemFirst = QUuid::fromString(QLatin1String("ff000000-0000-0000-0000-000000000000"));
    const LocalTaskRecord record{task,       "team", kA,       kB,           "Write",  "Body",
                                 "archived", 7,      kUpdated, "FREQ=DAILY", kCreated, kUpdated, {}};
    // The children are written and the task is mapped in the same perform(), since taskModel reads
    // the checklist and completion tables through the context it is given.
    const YTask mapped = store().perform([&](LocalStoreContext& ctx) {
        ctx.insert(record);
        ctx.insert(LocalChecklistItemRecord{itemHigh, task, "high", false, 2});
        ctx.insert(LocalChecklistItemRecord{itemFirst, task, "first", true, 0});
        ctx.insert(LocalChecklistItemRecord{itemLow, task, "low", false, 2});
        // The other task's item has position 1, between 0 and 2, so it would turn up in the middle
        // of the list if the rows were not filtered by task. Its completion on 2025-02-01 does the
        // same between January and March.
        ctx.insert(LocalChecklistItemRecord{QUuid::createUuid(), otherTask, "not mine", false, 1});
        // The March completion goes in before the January one, so the expected order by day cannot
        // come from the order of insertion.
        ctx.insert(LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(task, "2025-03-10"),
                                             QUuid::createUuid(), task, "2025-03-10"});
        ctx.insert(LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(task, "2025-01-05"),
                                             QUuid::createUuid(), task, "2025-01-05"});
        ctx.insert(LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(otherTask, "2025-02-01"),
                                             QUuid::createUuid(), otherTask, "2025-02-01"});
        return LocalRecordMapper::taskModel(record, ctx);
    });

    YTask expected;
    expected.id = task;
    expected.scope = YTaskScope::project;
    expected.projectId = kA;
    expected.categoryId = kB;
    expected.title = "Write";
    expected.description = "Body";
    expected.status = YTaskStatus::todo;
    expected.position = 7;
    expected.dueAt = kUpdated;
    expected.recurrence = "FREQ=DAILY";
    expected.checklistItems
        = {{itemFirst, task, "first", true, 0}, {itemLow, task, "low", false, 2}, {itemHigh, task, "high", false, 2}};
    expected.completions = {{task, "2025-01-05"}, {task, "2025-03-10"}};
    expected.createdAt = kCreated;
    expected.updatedAt = kUpdated;
    EXPECT_EQ(mapped, expected);

    // This task is never inserted and still maps: the task's own values come from the record
    // passed in, and only its children are looked up. With no children the lists are empty.
    const YTask bare = store().perform([&](LocalStoreContext& ctx) {
        return LocalRecordMapper::taskModel(
            LocalTaskRecord{QUuid::createUuid(), "personal", {}, {}, "T", {}, "done", 0, {}, {}, kCreated, kUpdated, {}},
            ctx);
    });
    EXPECT_TRUE(bare.checklistItems.isEmpty());
    EXPECT_TRUE(bare.completions.isEmpty());
    EXPECT_EQ(bare.scope, YTaskScope::personal);
    EXPECT_EQ(bare.status, YTaskStatus::done);
}

TEST(LocalRecordMapper, NotesAreLocalMarkdownNotes)
{
    // The source follows the decoded scope, not the raw text, so the unknown "board" gives project
    // for both.
    const struct {
        const char* scopeRaw;
        YNoteScope scope;
        YNoteSource source;
    } cases[] = {
        {"task", YNoteScope::task, YNoteSource::task},
        {"project", YNoteScope::project, YNoteSource::project},
        {"personal", YNoteScope::personal, YNoteSource::personal},
        {"board", YNoteScope::project, YNoteSource::project},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scopeRaw);
        YNote expected;
        expected.id = kA;
        expected.scope = c.scope;
        // Both ids are copied whatever the scope is, even for a personal note, so code that uses
        // them has to look at the scope first.
        expected.taskId = kB;
        expected.projectId = kA;
        expected.body = "# Title\ntext";
        // The record has no value for the format or the pinned flag, so a local note always comes
        // out as unpinned Markdown.
        expected.bodyFormat = YNoteBodyFormat::markdown;
        expected.pinned = false;
        expected.source = c.source;
        expected.createdAt = kCreated;
        expected.updatedAt = kUpdated;
        EXPECT_EQ(LocalRecordMapper::noteModel({kA, c.scopeRaw, kB, kA, "# Title\ntext", kCreated, kUpdated}),
                  expected);
    }
}

TEST(LocalRecordMapper, CategoriesKeepAnOptionalScope)
{
    // Here an unknown text becomes no scope at all, not the default that decode gives. "Project"
    // therefore stays unassigned and does not turn into a project category, and an empty text is
    // treated like a missing one.
    const struct {
        std::optional<QString> scopeRaw;
        std::optional<YTaskScope> scope;
    } cases[] = {
        {"personal", YTaskScope::personal},
        {"project", YTaskScope::project},
        {std::nullopt, std::nullopt},
        {"Project", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // A missing scope has no text to show, so a marker stands in for it and keeps it apart
        // from the empty text in the trace.
        SCOPED_TRACE(c.scopeRaw.value_or("<none>").toStdString());
        EXPECT_EQ(LocalRecordMapper::categoryModel({kA, c.scopeRaw, kB, "Design"}),
                  (YTaskCategory{kA, c.scope, kB, "Design"}));
    }
}

TEST(LocalRecordMapper, SubscriptionsCountAtLeastOneIntervalAndUpperCaseTheirCurrency)
{
    // The linked vault records are handed in by the caller and passed on as they are; the mapper
    // has no context here to fetch them with.
    const QList<YSubscriptionLinkedVaultRecord> linked
        = {{kB, YVaultRecordType::domain, "example.org", "Registrar", "2025-06-01"}};
    // Three values get corrected: "biweekly" is unknown and becomes monthly, the count 0 becomes
    // 1, and "eur" becomes "EUR". The last value is a deletion time, which does not stop the
    // mapping or show in the model.
    const LocalSubscriptionRecord record{kA,         "project", kB,       "Hosting", "Provider",   "paused",
                                         "biweekly", 0,         999,      "eur",     "2025-02-01", "2024-01-01",
                                         {},         "n",       kCreated, kUpdated,  kUpdated};
    YSubscription expected;
    expected.id = kA;
    expected.scope = YTaskScope::project;
    expected.projectId = kB;
    expected.name = "Hosting";
    expected.providerName = "Provider";
    expected.status = YSubscriptionStatus::paused;
    expected.billingInterval = YSubscriptionBillingInterval::monthly;
    expected.billingIntervalCount = 1;
    expected.currentAmountMinor = 999;
    expected.currency = "EUR";
    // One month at 999 stays 999. The corrected count of 1 is what enters the sum; the stored 0
    // would mean dividing by zero.
    expected.monthlyEquivalentMinor = 999;
    expected.nextBillingOn = "2025-02-01";
    expected.startedOn = "2024-01-01";
    expected.notes = "n";
    expected.linkedVaultRecords = linked;
    expected.createdAt = kCreated;
    expected.updatedAt = kUpdated;
    EXPECT_EQ(LocalRecordMapper::subscriptionModel(record, linked), expected);

    LocalSubscriptionRecord weekly = record;
    weekly.billingIntervalRaw = "weekly";
    // A negative count is raised to 1 just like 0. The weekly price of 1000 then gives 1000 × 52 /
    // 12 = 4333.33 a month, rounded to 4333.
    weekly.billingIntervalCount = -3;
    weekly.currentAmountMinor = 1000;
    const YSubscription w = LocalRecordMapper::subscriptionModel(weekly, {});
    EXPECT_EQ(w.billingIntervalCount, 1);
    EXPECT_EQ(w.monthlyEquivalentMinor, 4333);
    EXPECT_TRUE(w.linkedVaultRecords.isEmpty());
    // Billing every second week halves the sum: 1000 × 52 / 12 / 2 = 2166.67, which is rounded up
    // to 2167 and not cut off to 2166.
    weekly.billingIntervalCount = 2;
    EXPECT_EQ(LocalRecordMapper::subscriptionModel(weekly, {}).monthlyEquivalentMinor, 2167);
    // A custom interval has no known length, so there is no monthly price, which is not the same
    // as a price of 0.
    weekly.billingIntervalRaw = "custom";
    EXPECT_EQ(LocalRecordMapper::subscriptionModel(weekly, {}).monthlyEquivalentMinor, std::nullopt);
}

TEST(LocalRecordMapper, VaultRecordsRemindTenDaysBeforeRenewal)
{
    // The ten days are counted on the calendar: from 5 March it is five days back to the end of
    // February and five more into it, giving the 23rd in 2025 and the 24th in the leap year 2024.
    // "soon" and 30 February are not dates and give no reminder.
    const struct {
        std::optional<QString> renewsAt;
        std::optional<QString> reminder;
    } cases[] = {
        {"2025-03-05", "2025-02-23"}, {"2024-03-05", "2024-02-24"}, {std::nullopt, std::nullopt},
        {"soon", std::nullopt},       {"2025-02-30", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.renewsAt.value_or("<none>").toStdString());
        LocalVaultRecordRecord record;
        record.id = kA;
        record.scopeRaw = "personal";
        record.companyId = kB;
        record.subscriptionId = kA;
        // An unknown type maps to domain. The project id is the one link left unset and has to
        // stay empty in the model.
        record.typeRaw = "ftp";
        record.name = "Site";
        record.provider = "Host";
        record.url = "https://x";
        record.renewsAt = c.renewsAt;
        record.notes = "n";
        record.details = {{"identifier", "me"}};
        record.createdAt = kCreated;
        record.updatedAt = kUpdated;
        YVaultRecord expected;
        expected.id = kA;
        expected.scope = YTaskScope::personal;
        expected.companyId = kB;
        expected.subscriptionId = kA;
        expected.type = YVaultRecordType::domain;
        expected.name = "Site";
        expected.provider = "Host";
        expected.url = "https://x";
        // The renewal text is passed on unchanged even when it is not a date; only the reminder
        // worked out from it is dropped.
        expected.renewsAt = c.renewsAt;
        expected.renewalReminderOn = c.reminder;
        expected.notes = "n";
        expected.details = {{"identifier", "me"}};
        expected.createdAt = kCreated;
        expected.updatedAt = kUpdated;
        EXPECT_EQ(LocalRecordMapper::vaultRecordModel(record), expected);
    }
}

TEST(LocalRecordMapper, FinanceRecordsPaymentsAndCompanies)
{
    YFinanceRecord finance;
    finance.id = kA;
    finance.scope = YTaskScope::project;
    finance.projectId = kB;
    // The record below says "refund" and "elsewhere", which become an expense in the project
    // scope, and its "usd" is upper-cased.
    finance.type = YFinanceRecordType::expense;
    finance.title = "Fee";
    finance.amountMinor = 1200;
    finance.currency = "USD";
    finance.occurredOn = "2025-01-31";
    finance.notes = "n";
    finance.createdAt = kCreated;
    finance.updatedAt = kUpdated;
    // A deleted record maps like any other: callers decide what is visible.
    EXPECT_EQ(LocalRecordMapper::financeRecordModel(
                  {kA, "elsewhere", kB, "refund", "Fee", 1200, "usd", "2025-01-31", "n", kCreated, kUpdated, kUpdated}),
              finance);

    YSubscriptionPaymentOccurrence payment;
    payment.id = kA;
    payment.subscriptionId = kB;
    payment.financeRecordId = kA;
    payment.dueOn = "2025-04-01";
    payment.status = YSubscriptionPaymentOccurrenceStatus::pending;
    payment.amountMinor = 500;
    payment.currency = "GBP";
    payment.paidOn = "2025-04-02";
    payment.createdAt = kCreated;
    payment.updatedAt = kUpdated;
    // "refunded" is unknown and becomes pending while the payment day is kept, so a pending
    // payment may still carry a day. The text key "KEY" is used in the store only and has no place
    // in the model.
    EXPECT_EQ(LocalRecordMapper::subscriptionPaymentOccurrenceModel(
                  {kA, "KEY", kB, kA, "2025-04-01", "refunded", 500, "gbp", "2025-04-02", {}, kCreated, kUpdated, {}}),
              payment);

    // The unknown "partner" maps to company.
    EXPECT_EQ(LocalRecordMapper::companyModel({kA, "partner", "ACME", "https://acme", {}, kCreated, kUpdated, {}}),
              (YCompany{kA, YCompanyType::company, "ACME", "https://acme", {}, kCreated, kUpdated}));
    // A second call with "client" is needed, because a mapper that ignored the raw text and
    // returned the default would pass the check above.
    EXPECT_EQ(LocalRecordMapper::companyModel({kA, "client", "ACME", {}, {}, kCreated, kUpdated, {}}).type,
              YCompanyType::client);
}

TEST(LocalRecordMapper, RoadmapItemsDocumentsAndFolders)
{
    YRoadmapItem item;
    item.id = kA;
    item.projectId = kB;
    item.kind = YRoadmapItemKind::phase;
    item.title = "Ship";
    item.description = "Desc";
    item.status = YRoadmapItemStatus::planned;
    item.position = 3;
    item.startOn = "2025-01-01";
    item.targetOn = "2025-02-01";
    // Progress is not limited to 100 on the way to the model, so whatever displays it has to cope
    // with 150. The kind "epic" and the status "stuck" fall back to phase and planned.
    item.progressPercent = 150;
    item.createdAt = kCreated;
    item.updatedAt = kUpdated;
    EXPECT_EQ(
        LocalRecordMapper::roadmapItemModel(
            {kA, kB, "epic", "Ship", "Desc", "stuck", 3, "2025-01-01", "2025-02-01", 150, kCreated, kUpdated, {}}),
        item);

    YDocument document;
    document.id = kA;
    document.scope = YTaskScope::personal;
    document.name = "a.pdf";
    document.mimeType = "application/pdf";
    document.sizeBytes = 42;
    // The provider name and the missing thumbnail are set by the mapper and do not come from the
    // record; the local path is what leads to the content.
    document.storageProvider = "local_file";
    document.hasThumbnail = false;
    document.localFilePath = "/data/a.pdf";
    document.createdAt = kCreated;
    document.updatedAt = kUpdated;
    EXPECT_EQ(LocalRecordMapper::documentModel(
                  {kA, "personal", {}, "a.pdf", "application/pdf", 42, "/data/a.pdf", kCreated, kUpdated, {}}),
              document);

    // The bookmark bytes go into the model whole, including the leading zero byte, which is why
    // both arrays are built with the length 3. The unknown scope "nowhere" becomes project.
    EXPECT_EQ(
        LocalRecordMapper::localFolderModel({kA, "nowhere", kB, "Docs", QByteArray("\0bm", 3), kCreated, kUpdated, {}}),
        (YLocalFolder{kA, YTaskScope::project, kB, "Docs", QByteArray("\0bm", 3), kCreated, kUpdated}));
}

} // namespace
} // namespace yorvane
