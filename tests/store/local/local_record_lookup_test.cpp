/*
 * Runs local records through a store opened by the shared fixture and checks what comes back. A
 * typed suite writes a filled and a sparse sample of one record type, reopens the store, then
 * reads, updates and removes them; samples() supplies the values and insertOwners() the rows a
 * sample depends on. Plain tests then cover the text keys, the soft-delete rule and refusals of
 * LocalRecordLookup, the choice of categories for a task list, and which update times a touch
 * moves. Store access goes through perform(), whose callback gets the context, and rows written in
 * one call are there for the next.
 */
#include "local_store_fixture.h"

#include "model/scoped_device_zone.h"
#include "store/local/local_record_lookup.h"
#include "store/local/sqlite_error.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

using test::LocalStoreTest;

// Every record type round-trips through its table unchanged, with every optional filled and with every
// optional empty, and is found again by its key.
template <class R> class LocalRecordRoundTrip : public LocalStoreTest {
};

// Takes milliseconds since the epoch, so samples can hold a part of a second or a time before
// 1970: 1735689600123 is 2025-01-01T00:00:00.123Z and -1000 is one second before the epoch.
QDateTime instant(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}
// QUuid reads hex digits in either case, so the upper-case text of kB gives the same id as its
// lower-case form. A text it cannot parse gives the null id and no error, so a typo here would not
// show up at this line.
const QUuid kA = QUuid::fromString(QLatin1String("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kB = QUuid::fromString(QLatin1String("7C9E6679-7425-40DE-944B-E07FC1F90AE7"));
const QUuid kC = QUuid::fromString(QLatin1String("00000000-0000-0000-0000-0000000000c0"));

// Declared without a body on purpose: a type with no specialization below fails the build instead
// of running with made-up values. The first value has its optionals filled and the second leaves
// them empty; the two must differ in the unique key, because both are stored at once.
template <class R> std::pair<R, R> samples();

template <> std::pair<LocalProjectRecord, LocalProjectRecord> samples()
{
    // The length of 5 keeps the zero byte that ends the icon data; without it QByteArray would
    // stop at that byte and hold 4. The second project uses time 0 as a creation time beside an
    // archive time that is not set, so a zero time must not read back as an absent one.
    return {{kA, "Atlas ✓", "local", "in_progress", instant(1), true, QByteArray("\x89PNG\0", 5), instant(2),
             instant(1735689600123)},
            {kB, "", "cloud", "planning", {}, false, {}, instant(0), instant(-1000)}};
}
template <> std::pair<LocalTaskCategoryRecord, LocalTaskCategoryRecord> samples()
{
    // Both optionals empty would make a category without a list, which opening the store moves.
    return {{kA, "project", kB, "Design"}, {kB, {}, kC, ""}};
}
template <> std::pair<LocalTaskRecord, LocalTaskRecord> samples()
{
    // The position -5 and the line break inside the text must come back as they are: storing a
    // task neither clamps nor tidies its values.
    return {
        {kA, "project", kB, kC, "Write", "Long\ntext", "done", -5, instant(99), "FREQ=DAILY", instant(1), instant(2),
         "1970-01-01"},
        {kB, "personal", {}, {}, "", {}, "todo", 0, {}, {}, instant(1), instant(1), {}}};
}
template <> std::pair<LocalChecklistItemRecord, LocalChecklistItemRecord> samples()
{
    // The largest qint64, 9223372036854775807, catches a position that passes through a double on
    // its way, since a double would round it to 9223372036854775808.
    return {{kA, kB, "Step", true, std::numeric_limits<qint64>::max()}, {kB, kA, "", false, 0}};
}
template <> std::pair<LocalTaskCompletionRecord, LocalTaskCompletionRecord> samples()
{
    // Both samples share the id kB and the task kA and differ in the day, so the text key alone
    // tells them apart.
    return {{LocalTaskCompletionRecord::occurrenceKeyFor(kA, "2025-03-10"), kB, kA, "2025-03-10"},
            {LocalTaskCompletionRecord::occurrenceKeyFor(kA, "2025-03-11"), kB, kA, "2025-03-11"}};
}
template <> std::pair<LocalNoteRecord, LocalNoteRecord> samples()
{
    // The two ids after the scope are the task and then the project. Both are QUuid values, so a
    // swap would compile; using kB and kC makes the comparison catch it.
    return {{kA, "task", kB, kC, "# Body", instant(1), instant(2)},
            {kB, "personal", {}, {}, "", instant(1), instant(1)}};
}
template <> std::pair<LocalFinanceRecordRecord, LocalFinanceRecordRecord> samples()
{
    // The amount -1 and the lower-case "usd" are stored as written. Upper-casing the currency is
    // the mapper's work when it builds the model, not the table's.
    return {
        {kA, "project", kB, "income", "Fee", 12345, "EUR", "2025-01-31", "paid", instant(1), instant(2), instant(3)},
        {kB, "personal", {}, "expense", "", -1, "usd", "", {}, instant(1), instant(1), {}}};
}
template <> std::pair<LocalSubscriptionRecord, LocalSubscriptionRecord> samples()
{
    // An interval count of 0 is kept in the table, although the mapper reports at least 1 for the
    // same record.
    return {{kA, "project", kB, "Host", "Provider", "paused", "yearly", 2, 9900, "EUR", "2025-02-01", "2024-02-01",
             "2025-03-01", "n", instant(1), instant(2), instant(3)},
            {kB, "personal", {}, "", {}, "active", "monthly", 0, 0, "", {}, {}, {}, {}, instant(1), instant(1), {}}};
}
template <> std::pair<LocalSubscriptionPriceRecord, LocalSubscriptionPriceRecord> samples()
{
    return {{kA, kB, 500, "EUR", "2025-01-01", instant(1), instant(2), instant(3)},
            {kB, kA, 0, "", "", instant(1), instant(1), {}}};
}
template <> std::pair<LocalSubscriptionPaymentOccurrenceRecord, LocalSubscriptionPaymentOccurrenceRecord> samples()
{
    // The occurrence key is an ordinary column for payments: it may be empty, as in the second
    // sample, or repeat between rows.
    return {{kA, LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(kB, "2025-04-01"), kB, kC, "2025-04-01",
             "paid", 500, "EUR", "2025-04-02", "late", instant(1), instant(2), instant(3)},
            {kB, "", kA, {}, "", "pending", 0, "", {}, {}, instant(1), instant(1), {}}};
}
template <> std::pair<LocalCompanyRecord, LocalCompanyRecord> samples()
{
    return {{kA, "client", "ACME", "https://acme.example", "n", instant(1), instant(2), instant(3)},
            {kB, "company", "", {}, {}, instant(1), instant(1), {}}};
}
template <> std::pair<LocalProjectCompanyRecord, LocalProjectCompanyRecord> samples()
{
    // The linked ids point at no stored rows, since insertOwners() adds none for this type. The
    // table must accept them, and opening the store must leave them in place.
    return {{kA, kB, kC, instant(1), instant(2), instant(3)}, {kB, kA, kA, instant(1), instant(1), {}}};
}
template <> std::pair<LocalVaultRecordRecord, LocalVaultRecordRecord> samples()
{
    // The details hold a non-ASCII key and a value with double quotes, so whatever text form the
    // map is saved in has to escape and encode both. The second sample checks that an empty map
    // stays empty.
    return {{kA, "project", kB, kC, kA, kB, "email", "Mail", "Host", "https://x", "2025-03-05", "n",
             QMap<QString, QString>{{"identifier", "me@x"}, {"ü", "\"quoted\""}}, instant(1), instant(2), instant(3)},
            {kB, "personal", {}, {}, {}, {}, "domain", "", {}, {}, {}, {}, {}, instant(1), instant(1), {}}};
}
template <> std::pair<LocalRoadmapItemRecord, LocalRoadmapItemRecord> samples()
{
    // A progress of 150 is stored unclamped, so a limit of 100 cannot be assumed by code that
    // reads this column.
    return {{kA, kB, "milestone", "Ship", "Desc", "blocked", 3, "2025-01-01", "2025-02-01", 150, instant(1), instant(2),
             instant(3)},
            {kB, kA, "phase", "", {}, "planned", 0, {}, {}, 0, instant(1), instant(1), {}}};
}
template <> std::pair<LocalDocumentRecord, LocalDocumentRecord> samples()
{
    // The test creates no file at this path. The path is plain text to the table, and the row has
    // to survive the reopening without a file behind it.
    return {{kA, "project", kB, "a.pdf", "application/pdf", 1024, "/tmp/a.pdf", instant(1), instant(2), instant(3)},
            {kB, "personal", {}, "", "", 0, "", instant(1), instant(1), {}}};
}
template <> std::pair<LocalFolderRecord, LocalFolderRecord> samples()
{
    // The bookmark bytes begin with a zero byte, so without the explicit length of 9 the array
    // would be empty and the sample would test nothing.
    return {{kA, "project", kB, "Docs", QByteArray("\0bookmark", 9), instant(1), instant(2), instant(3)},
            {kB, "personal", {}, "", QByteArray(), instant(1), instant(1), {}}};
}

using AllRecords
    = ::testing::Types<LocalProjectRecord, LocalTaskCategoryRecord, LocalTaskRecord, LocalChecklistItemRecord,
                       LocalTaskCompletionRecord, LocalNoteRecord, LocalFinanceRecordRecord, LocalSubscriptionRecord,
                       LocalSubscriptionPriceRecord, LocalSubscriptionPaymentOccurrenceRecord, LocalCompanyRecord,
                       LocalProjectCompanyRecord, LocalVaultRecordRecord, LocalRoadmapItemRecord, LocalDocumentRecord,
                       LocalFolderRecord>;
// The typed test runs once for each type in the list. A record type left out of it is not tested,
// and no error says so.
TYPED_TEST_SUITE(LocalRecordRoundTrip, AllRecords);

// The records a sample needs to be kept across an opening: a category of a project the store does not hold
// is removed when the store opens.
template <class R> void insertOwners(LocalStoreContext&) {}
template <> void insertOwners<LocalTaskCategoryRecord>(LocalStoreContext& ctx)
{
    // The full category sample belongs to project kB. The other one has no scope but still names
    // project kC, so both projects have to exist before the store is reopened.
    for (const QUuid& id : {kB, kC})
        ctx.insert(LocalProjectRecord{id, "Owner", "local", "planning", {}, false, {}, instant(0), instant(0)});
}

TYPED_TEST(LocalRecordRoundTrip, StoresReadsUpdatesAndRemovesRecords)
{
    using R = TypeParam;
    // A pointer to the member that holds the unique key, so the test can read it with empty.*key
    // and set it with changed.*key without naming the field. For completions this has to be the
    // text key, as their two samples have the same id.
    constexpr auto key = LocalRecordTraits<R>::key;
    const R full = samples<R>().first;
    const R empty = samples<R>().second;
    this->store().perform([&](LocalStoreContext& ctx) {
        insertOwners<R>(ctx);
        ctx.insert(full);
        ctx.insert(empty);
    });
    // Closing and opening the store between writing and reading makes the checks below see saved
    // data, after the clean-up that runs on opening, and not something still held in memory.
    this->reopen();
    this->store().perform([&](LocalStoreContext& ctx) {
        // The lists are compared in order, so full has to come back ahead of empty, as it was
        // inserted.
        EXPECT_EQ(ctx.fetchAll<R>(), QList<R>({full, empty}));
        EXPECT_EQ(ctx.fetchFirst(key, empty.*key), empty);
        // The unique key refuses a second record with the same value.
        EXPECT_THROW(ctx.insert(full), SqliteError);

        // An update writes every column of the record with the same key.
        R changed = empty;
        // This puts the sparse values under the key of the full record. A column that the update
        // skipped would keep its full value, such as the name "Atlas ✓" where "" is due, and fail
        // the comparison.
        changed.*key = full.*key;
        EXPECT_TRUE(ctx.update(changed));
        EXPECT_EQ(ctx.fetchFirst(key, full.*key), changed);
        EXPECT_TRUE(ctx.remove(changed));
        // The results tell whether a row matched. After the first removal the key is gone, so a
        // second remove and an update both return false, and the update must not insert the row
        // anew, which the final fetchAll confirms.
        EXPECT_FALSE(ctx.remove(changed));
        EXPECT_FALSE(ctx.update(changed));
        EXPECT_EQ(ctx.fetchAll<R>(), QList<R>({empty}));
    });
}

// The text keys of completions and payments hold the owner's id in upper case, however the id was written.
TEST(LocalRecordKeys, OccurrenceKeysUseUpperCaseIds)
{
    // QUuid::toString gives lower-case digits, with braces by default, so the key builder has to
    // change both. The result is the 36 characters of the id, a colon and the day.
    const QUuid id = QUuid::fromString(QLatin1String("7c9e6679-7425-40de-944b-e07fc1f90ae7"));
    EXPECT_EQ(LocalTaskCompletionRecord::occurrenceKeyFor(id, "2025-01-05"),
              "7C9E6679-7425-40DE-944B-E07FC1F90AE7:2025-01-05");
    EXPECT_EQ(LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(id, "2025-02-01"),
              "7C9E6679-7425-40DE-944B-E07FC1F90AE7:2025-02-01");
}

TEST_F(LocalStoreTest, PaymentOccurrenceKeysRepeatAndCompletionKeysDoNot)
{
    const QString key = LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(kA, "2025-04-01");
    store().perform([&](LocalStoreContext& ctx) {
        // Two payments for the same subscription and day, the first with a deletion time and the
        // second without, can stand side by side. The count of 2 also shows that fetchWhere does
        // not leave out deleted rows.
        ctx.insert(LocalSubscriptionPaymentOccurrenceRecord{
            kB, key, kA, {}, "2025-04-01", "pending", 1, "EUR", {}, {}, instant(1), instant(1), instant(2)});
        ctx.insert(LocalSubscriptionPaymentOccurrenceRecord{
            kC, key, kA, {}, "2025-04-01", "pending", 1, "EUR", {}, {}, instant(1), instant(1), {}});
        EXPECT_EQ(ctx.fetchWhere(&LocalSubscriptionPaymentOccurrenceRecord::occurrenceKey, key).size(), 2);

        // Two completions with the same id kB but different days are both accepted, while a new id
        // kC with the day 2025-01-05 is refused. Uniqueness therefore rests on the task and day in
        // the key, and the id cannot serve to find a single completion.
        const QString day = LocalTaskCompletionRecord::occurrenceKeyFor(kA, "2025-01-05");
        ctx.insert(LocalTaskCompletionRecord{day, kB, kA, "2025-01-05"});
        ctx.insert(LocalTaskCompletionRecord{LocalTaskCompletionRecord::occurrenceKeyFor(kA, "2025-01-06"), kB, kA,
                                             "2025-01-06"});
        EXPECT_THROW(ctx.insert(LocalTaskCompletionRecord{day, kC, kA, "2025-01-05"}), SqliteError);
    });
}

class LocalLookups : public LocalStoreTest { };

TEST_F(LocalLookups, FindByIdIncludingSoftDeletedRecords)
{
    // The last value, instant(5), is the deletion time; setting it is all that makes this record
    // deleted, and the row stays in the table.
    const LocalFinanceRecordRecord deleted{kA,    "project",    kB, "income",   "Fee",      1,
                                           "EUR", "2025-01-01", {}, instant(1), instant(1), instant(5)};
    store().perform([&](LocalStoreContext& ctx) {
        ctx.insert(deleted);
        EXPECT_EQ(ctx.fetchById<LocalFinanceRecordRecord>(kA), deleted);
        EXPECT_EQ(ctx.fetchById<LocalFinanceRecordRecord>(kB), std::nullopt);
        EXPECT_EQ(LocalRecordLookup::required<LocalFinanceRecordRecord>(kA, ctx), deleted);
        // The message is checked too, so the throw is caught by hand. A deleted record is refused
        // with the same text as one that never existed, and the failure line is reached only if
        // requiredLive returns normally.
        try {
            LocalRecordLookup::requiredLive<LocalFinanceRecordRecord>(kA, ctx);
            ADD_FAILURE() << "a deleted record counted as live";
        } catch (const LocalProjectStoreError& error) {
            EXPECT_EQ(error.message(), "Finance record not found.");
        }
    });
}

// The "not found" refusal of each kind names the entity the way its operations say it.
TEST_F(LocalLookups, MissingRecordsAreRefusedWithTheirEntityName)
{
    // The record type is a template argument of required(), which a table row cannot hold as a
    // value, so a lambda in each row fixes the type and std::function gives them one common
    // signature.
    const struct {
        std::function<void(LocalStoreContext&)> lookup;
        const char* message;
    } cases[] = {
        {[](auto& c) { LocalRecordLookup::required<LocalProjectRecord>(kA, c); }, "Project not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalTaskCategoryRecord>(kA, c); }, "Category not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalTaskRecord>(kA, c); }, "Task not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalChecklistItemRecord>(kA, c); }, "Checklist item not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalNoteRecord>(kA, c); }, "Note not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalRoadmapItemRecord>(kA, c); }, "Roadmap item not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalFinanceRecordRecord>(kA, c); }, "Finance record not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalSubscriptionRecord>(kA, c); }, "Subscription not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalSubscriptionPaymentOccurrenceRecord>(kA, c); },
         "Subscription payment occurrence not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalCompanyRecord>(kA, c); }, "Company not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalVaultRecordRecord>(kA, c); }, "Vault record not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalDocumentRecord>(kA, c); }, "Document not found."},
        {[](auto& c) { LocalRecordLookup::required<LocalFolderRecord>(kA, c); }, "Local folder not found."},
    };
    // No record is inserted beforehand, so kA is unknown in all the tables and each lookup has to
    // refuse it.
    store().perform([&](LocalStoreContext& ctx) {
        for (const auto& c : cases) {
            // The cases share the same assertion lines, so the trace is what tells which entity
            // failed.
            SCOPED_TRACE(c.message);
            try {
                c.lookup(ctx);
                ADD_FAILURE() << "found a record that is not there";
            } catch (const LocalProjectStoreError& error) {
                // The kind is checked beside the text because code that reacts to a missing record
                // can test the kind without comparing messages.
                EXPECT_EQ(error.kind(), LocalProjectStoreError::Kind::notFound);
                EXPECT_EQ(error.message(), c.message);
            }
        }
    });
}

// categoryBelongs decides from the record and the list alone, so this test needs no store. Its
// last argument says whether a legacy category, one with a blank scope and no project, is let in
// as well.
TEST(LocalCategoryScope, DecidesWhichListACategoryBelongsTo)
{
    const TaskListContext personal = TaskListContext::personal();
    const TaskListContext projectA = TaskListContext::project(kA);
    const TaskListContext projectB = TaskListContext::project(kB);
    const struct {
        const char* name;
        LocalTaskCategoryRecord category;
        // The first three columns are the answers with legacy categories left out, the last two
        // with them let in. Scope and project must agree: "project" needs the matching id and
        // "personal" needs none. Blanks around the scope are ignored, but letter case counts, so "
        // project\n" belongs to project A and "Project" belongs nowhere.
        bool personal, projectA, projectB, legacyPersonal, legacyProjectA;
    } cases[] = {
        {"project category", {kC, "project", kA, "x"}, false, true, false, false, true},
        {"project with blanks around", {kC, " project\n", kA, "x"}, false, true, false, false, true},
        {"capital P", {kC, "Project", kA, "x"}, false, false, false, false, false},
        {"personal category", {kC, "personal", {}, "x"}, true, false, false, true, false},
        {"personal with a project", {kC, "personal", kA, "x"}, false, false, false, false, false},
        {"project without project", {kC, "project", {}, "x"}, false, false, false, false, false},
        {"legacy", {kC, {}, {}, "x"}, false, false, false, true, true},
        {"legacy blank scope", {kC, "  ", {}, "x"}, false, false, false, true, true},
        {"scopeless with a project", {kC, {}, kA, "x"}, false, false, false, false, false},
        {"unknown scope", {kC, "team", {}, "x"}, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocalRecordLookup::categoryBelongs(c.category, personal, false), c.personal);
        EXPECT_EQ(LocalRecordLookup::categoryBelongs(c.category, projectA, false), c.projectA);
        // False in all the rows, as no category here names kB: a project category must match the
        // id of the list and not just its scope.
        EXPECT_EQ(LocalRecordLookup::categoryBelongs(c.category, projectB, false), c.projectB);
        EXPECT_EQ(LocalRecordLookup::categoryBelongs(c.category, personal, true), c.legacyPersonal);
        EXPECT_EQ(LocalRecordLookup::categoryBelongs(c.category, projectA, true), c.legacyProjectA);
    }
}

TEST_F(LocalLookups, ListsShowTheirOwnCategoriesElseTheLegacyOnes)
{
    const QUuid own = QUuid::createUuid(), legacy = QUuid::createUuid(), legacyWithProject = QUuid::createUuid(),
                personal = QUuid::createUuid();
    // Everything happens in one perform() with no reopening. Opening the store would move the
    // category without a list and remove the one whose project kA is not stored, and the cases
    // below need both.
    store().perform([&](LocalStoreContext& ctx) {
        const auto ids = [&](const TaskListContext& list) {
            QList<QUuid> out;
            for (const LocalTaskCategoryRecord& c : LocalRecordLookup::fetchCategories(ctx, list))
                out.append(c.id);
            return out;
        };
        // With no categories at all the fallback has nothing to offer either, and the answer is an
        // empty list, not an error.
        EXPECT_TRUE(ids(TaskListContext::project(kA)).isEmpty());

        ctx.insert(LocalTaskCategoryRecord{legacy, {}, {}, "Old"});
        ctx.insert(LocalTaskCategoryRecord{legacyWithProject, {}, kA, "Old with project"});
        ctx.insert(LocalTaskCategoryRecord{own, "project", kA, "Mine"});
        ctx.insert(LocalTaskCategoryRecord{personal, "personal", {}, "Me"});

        // Project kA has a category of its own, so the legacy one is hidden, while kB has none and
        // falls back to it. The category that names kA without a scope appears in neither list: it
        // is not kA's own and, having a project, not legacy.
        EXPECT_EQ(ids(TaskListContext::project(kA)), QList<QUuid>({own}));
        EXPECT_EQ(ids(TaskListContext::project(kB)), QList<QUuid>({legacy}));
        EXPECT_EQ(ids(TaskListContext::personal()), QList<QUuid>({personal}));
        // Removing the only personal category switches the personal list to the legacy one on the
        // next fetch, so the choice is made afresh from the rows and not remembered.
        ctx.removeWhere(&LocalTaskCategoryRecord::id, personal);
        EXPECT_EQ(ids(TaskListContext::personal()), QList<QUuid>({legacy}));
    });
}

TEST_F(LocalLookups, TouchesMoveTheUpdateTimeOfWhatTheyShould)
{
    const QDateTime old = at("2025-01-01T00:00:00Z");
    const QDateTime now = at("2025-06-01T12:00:00.250Z");
    // Fixes the time that the touches write, so the checks can ask for an exact value. The quarter
    // second in it shows that milliseconds survive storage.
    test::ScopedClock clock(now);
    const QUuid project = QUuid::createUuid(), otherProject = QUuid::createUuid(), projectTask = QUuid::createUuid(),
                personalTask = QUuid::createUuid(), orphanTask = QUuid::createUuid();
    store().perform([&](LocalStoreContext& ctx) {
        for (const QUuid& id : {project, otherProject})
            ctx.insert(LocalProjectRecord{id, "P", "local", "planning", {}, false, {}, old, old});
        ctx.insert(LocalTaskRecord{projectTask, "project", project, {}, "T", {}, "todo", 0, {}, {}, old, old, {}});
        ctx.insert(LocalTaskRecord{personalTask, "personal", {}, {}, "T", {}, "todo", 0, {}, {}, old, old, {}});
        // The project id is created on the spot and never stored, which gives a task whose project
        // is gone.
        ctx.insert(
            LocalTaskRecord{orphanTask, "project", QUuid::createUuid(), {}, "T", {}, "todo", 0, {}, {}, old, old, {}});
    });
    // Reads in a perform() of its own, after the one with the touches has ended. The id must
    // belong to a stored record, because the optional is used without a test.
    const auto projectTime = [&](const QUuid& id) {
        return store().perform(
            [&](LocalStoreContext& ctx) { return ctx.fetchById<LocalProjectRecord>(id)->updatedAt; });
    };
    const auto taskTime = [&](const QUuid& id) {
        return store().perform([&](LocalStoreContext& ctx) { return ctx.fetchById<LocalTaskRecord>(id)->updatedAt; });
    };

    // A personal task and a missing task change nothing.
    store().perform([&](LocalStoreContext& ctx) {
        LocalRecordLookup::touchProjectForTask(personalTask, ctx);
        // An unknown task is passed over without an error, unlike in required(), which would throw
        // for the same id.
        LocalRecordLookup::touchProjectForTask(QUuid::createUuid(), ctx);
    });
    EXPECT_EQ(taskTime(personalTask), old);
    EXPECT_EQ(projectTime(project), old);

    // A project note moves only its project.
    store().perform([&](LocalStoreContext& ctx) {
        // The note also names projectTask, whose project is the other one. The scope "project"
        // decides, so the task id is ignored and neither that task nor its project moves.
        LocalRecordLookup::touchProjectForNote(LocalNoteRecord{kA, "project", projectTask, otherProject, "b", old, old},
                                               ctx);
    });
    EXPECT_EQ(projectTime(otherProject), now);
    EXPECT_EQ(projectTime(project), old);
    EXPECT_EQ(taskTime(projectTask), old);

    // A task note moves the task and its project; a task whose project is gone still moves itself.
    store().perform([&](LocalStoreContext& ctx) {
        // The note gives no project id, so the project has to be found through the task. This step
        // comes last because the checks before it need project and projectTask to still have their
        // old time.
        LocalRecordLookup::touchProjectForNote(LocalNoteRecord{kA, "task", projectTask, {}, "b", old, old}, ctx);
        LocalRecordLookup::touchProjectForTask(orphanTask, ctx);
    });
    EXPECT_EQ(projectTime(project), now);
    EXPECT_EQ(taskTime(projectTask), now);
    EXPECT_EQ(taskTime(orphanTask), now);
}

} // namespace
} // namespace yorvane
