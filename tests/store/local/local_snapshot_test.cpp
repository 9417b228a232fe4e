/*
 * Moves a project between two local stores as a snapshot and checks what arrives. The fixture
 * fills a project in the first store, exports it, and imports it into a second store kept in its
 * own file. Tests first seed that second store with clashing rows or alter the snapshot, then read
 * the import's report, its losses and the stored records. For refused or failed imports the
 * content of the store file is compared before and after. One test stays in the first store and
 * reopens it to check the repairs done on opening.
 */
#include "local_seed.h"
#include "local_store_fixture.h"

#include "store/local/local_snapshot_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace yorvane {
namespace {

using test::expectStoreError;
using test::OpenLocalStore;
using test::seed;
using test::utc;

// In the refusal test this is the id of a finance record already deleted in the target store.
const QUuid kTakenFinance = QUuid::fromString(QLatin1String("33333333-3333-4333-8333-333333333333"));
// Likewise a company deleted in the target; the same id also serves as a task id the snapshot does
// not contain.
const QUuid kGoneCompany = QUuid::fromString(QLatin1String("44444444-4444-4444-8444-444444444444"));

// A project with every kind of record, exported from the fixture's store and brought into a second store
// (another account's file) that already uses some of its ids.
class LocalSnapshotTest : public test::TwoProjectsTest {
protected:
    // Fixes the device zone, so that turning instants into days does not depend on the machine
    // running the tests.
    test::ScopedDeviceZone zone_{"UTC"};

    void SetUp() override
    {
        // Has to come first: it seeds kP, the project that seedProject() below fills with records.
        TwoProjectsTest::SetUp();
        target_ = std::make_unique<OpenLocalStore>(QString("other@example.com"), path("other/local.store"));
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // works on a store that did not open.
        ASSERT_TRUE(target_->isAvailable());
        seedProject();
    }
    OpenLocalStore& target() { return *target_; }

    // Fills kP in the first store; records that others point at are made before those that point
    // at them. The name hides test::seedProject inside the tests, which is why they call that one
    // with its namespace.
    void seedProject()
    {
        category_ = QUuid::createUuid();
        store().createCategory(category_, TaskListContext::project(kP), "Work");
        CreateTaskBody plain;
        plain.id = QUuid::createUuid();
        plain.context = TaskListContext::project(kP);
        plain.categoryId = category_;
        plain.title = "Write";
        // Write gets position 2 and Water position 1, so the export lists Water first. Tests that
        // index the tasks rely on this: tasks[0] is the recurring one with a completion, tasks[1]
        // the plain one with a checklist item.
        plain.position = 2;
        store().createTask(plain);
        // The copy keeps the context and the category, so both tasks sit in "Work".
        CreateTaskBody daily = plain;
        daily.id = QUuid::createUuid();
        daily.title = "Water";
        daily.position = 1;
        daily.recurrence = QString("FREQ=DAILY");
        daily.dueAt = utc("2025-02-01T08:00:00Z");
        store().createTask(daily);
        // The rule starts on 2025-02-01 and repeats daily, so 2025-02-02 is its second day.
        store().completeOccurrence(daily.id, "2025-02-02");
        store().createChecklistItem({QUuid::createUuid(), plain.id, "outline", 0});
        store().createNote(QUuid::createUuid(), NoteListContext::task(daily.id), "task note");
        store().createNote(QUuid::createUuid(), NoteListContext::project(kP), "project note");

        CreateFinanceRecordBody income;
        income.id = QUuid::createUuid();
        income.context = FinanceContext::project(kP);
        income.type = YFinanceRecordType::income;
        income.title = "Invoice";
        income.amountMinor = 50000;
        income.currency = "EUR";
        income.occurredOn = "2025-02-10";
        store().createFinanceRecord(income);

        CreateSubscriptionBody subscription;
        subscription.id = QUuid::createUuid();
        subscription.context = FinanceContext::project(kP);
        subscription.name = "Hosting";
        subscription.amountMinor = 900;
        subscription.currency = "EUR";
        subscription.startedOn = QString("2025-01-01");
        // No price is added by hand, yet the export test counts one subscription price: it comes
        // with the subscription.
        store().createSubscription(subscription);
        CreateSubscriptionPaymentOccurrenceBody due;
        due.id = QUuid::createUuid();
        due.dueOn = "2025-02-01";
        store().createSubscriptionPaymentOccurrence(subscription.id, due);
        // Paying also writes an expense, which makes two finance records together with the
        // invoice.
        store().paySubscriptionPaymentOccurrence(due.id, subscription.id, QString("2025-02-03"));

        company_ = QUuid::createUuid();
        store().createCompany(company_, YCompanyType::client, "Acme", QString("https://acme.test"), {}, kP);
        store().linkCompany(QUuid::createUuid(), kP, company_);
        // Points at the company, the invoice and the subscription, so it is created after all
        // three. The export and refusal tests use these links.
        CreateVaultRecordBody vault;
        vault.id = QUuid::createUuid();
        vault.context = VaultContext::project(kP);
        vault.companyId = company_;
        vault.financeRecordId = income.id;
        vault.subscriptionId = subscription.id;
        vault.name = "acme.test";
        vault.renewsAt = QString("2025-09-01");
        vault.details = {{"registrar", "R"}};
        store().createVaultRecord(vault);
        // The icon is set on the record itself; the export is expected to carry its bytes as
        // iconData.
        store().perform([&](LocalStoreContext& ctx) {
            LocalProjectRecord project = *ctx.fetchById<LocalProjectRecord>(kP);
            project.iconData = QByteArray("icon bytes");
            project.hasCustomIcon = true;
            ctx.update(project);
        });
    }

    // The project's snapshot as another account's store would receive it.
    LocalProjectExportSnapshot exported() { return store().exportProjectSnapshot(kP); }

    // Kept so that tests can seed the second store with the same category id, or check which row
    // survived.
    QUuid category_;
    QUuid company_;
    std::unique_ptr<OpenLocalStore> target_;
};

TEST_F(LocalSnapshotTest, ExportThenImportGivesTheSameProjectWithTakenCategoryIdsRemapped)
{
    // Taken once and kept unchanged, as the baseline for the second export at the end.
    const LocalProjectExportSnapshot snapshot = exported();
    ASSERT_EQ(snapshot.tasks.size(), 2);
    EXPECT_EQ(snapshot.tasks[0].title, QString("Water")) << "by position";
    EXPECT_EQ(snapshot.financeRecords.size(), 2) << "the invoice and the payment's expense";
    EXPECT_EQ(snapshot.iconData, QByteArray("icon bytes"));

    // The second store already has the category id (in a project of its own) and the company.
    test::seedProject(target(), kQ, kBefore);
    // Same id, but a different project and label: the import may not take this row over and has to
    // give the incoming category a new id.
    seed(target(), LocalTaskCategoryRecord{category_, QString("project"), kQ, QString("Other")});
    // An exact copy of the company row, so it can be reused without any difference in name to
    // report.
    seed(target(), store().perform([&](LocalStoreContext& ctx) { return *ctx.fetchById<LocalCompanyRecord>(company_); }));

    const LocalSnapshotImportResult imported = target().importCloudProjectSnapshot(snapshot);
    EXPECT_EQ(imported.project, snapshot.project) << "the snapshot's own times are kept";

    const ProjectTransferReport& report = imported.report;
    ASSERT_EQ(report.remapped.categories.size(), 1);
    const ProjectTransferReport::CategoryRemap& remap = report.remapped.categories.first();
    // The report holds ids as lower-case text, hence the conversion here and the parse back to a
    // QUuid further down.
    EXPECT_EQ(remap.fromId, ids::lower(category_));
    EXPECT_NE(remap.toId, remap.fromId);
    EXPECT_EQ(remap.label, QString("Work"));
    EXPECT_EQ(remap.reason, QString("id_taken_outside_catalog"));
    // The companies count is left at its default, because the one company is counted under reused
    // instead.
    ProjectTransferReport::Created created;
    created.projects = 1;
    created.categories = 1;
    created.tasks = 2;
    created.checklistItems = 1;
    created.taskCompletions = 1;
    created.notes = 2;
    created.financeRecords = 2;
    created.subscriptions = 1;
    created.subscriptionPrices = 1;
    created.subscriptionPaymentOccurrences = 1;
    created.projectCompanies = 1;
    created.vaultRecords = 1;
    EXPECT_EQ(report.created, created);
    EXPECT_EQ(report.reused.companies, 1);
    EXPECT_TRUE(report.warnings.isEmpty());
    EXPECT_TRUE(report.conflicts.isEmpty());

    // Exported again from the second store, it is the same project; only the taken category id changed.
    LocalProjectExportSnapshot expected = snapshot;
    const QUuid newCategory = *ids::parse(remap.toId);
    expected.categories[0].id = newCategory;
    // Both tasks were in the remapped category, so both have to follow it to the new id.
    for (YTask& task : expected.tasks)
        task.categoryId = newCategory;
    EXPECT_EQ(target().exportProjectSnapshot(kP), expected);
}

TEST_F(LocalSnapshotTest, ImportedCategoryLabelsAreTrimmedAsTheCategoryOperationsTrimThem)
{
    LocalProjectExportSnapshot snapshot = exported();
    ASSERT_EQ(snapshot.categories.size(), 1);
    // Spaces, a tab and a line break around the word, to cover more than plain blanks.
    snapshot.categories[0].label = QString(" \t Work \n");
    target().importCloudProjectSnapshot(snapshot);
    const QList<YTaskCategory> categories = target().listCategories(TaskListContext::project(kP));
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories.first().label, QString("Work"));
}

// A category the project still holds under the same label (left by an older version's removal) is the one its
// tasks point at: the label is not written a second time.
TEST_F(LocalSnapshotTest, ACategoryTheProjectHoldsUnderTheSameLabelIsReused)
{
    const LocalProjectExportSnapshot snapshot = exported();
    const QUuid held = QUuid::createUuid();
    // The row names kP although the target has no such project; if the project itself were there,
    // the import would be refused. "work" differs from the snapshot's "Work" in case, which must
    // still count as the same label.
    seed(target(), LocalTaskCategoryRecord{held, QString("project"), kP, QString("work")});

    const LocalSnapshotImportResult imported = target().importCloudProjectSnapshot(snapshot);
    EXPECT_EQ(imported.report.created.categories, 0);
    EXPECT_EQ(imported.report.reused.categories, 1);
    const QList<YTaskCategory> categories = target().listCategories(TaskListContext::project(kP));
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories[0].id, held);
    // The snapshot's tasks carry the id of its own category, so the import has to point them at
    // the held row.
    for (const YTask& task : target().listTasks(TaskListContext::project(kP)))
        EXPECT_EQ(task.categoryId, held) << task.title.toStdString();
}

// An opening mends what older versions left: categories of a project that is gone, and a label doubled inside
// one project (the older row stays, the tasks of the other point at it and keep their times).
TEST_F(LocalSnapshotTest, TheOpeningRemovesCategoriesOfGoneProjectsAndMergesDoubledLabels)
{
    const QUuid doubled = QUuid::createUuid();
    const QUuid gone = QUuid::createUuid();
    // Matches "Work" once case and the trailing space are ignored. It is inserted after category_,
    // which makes category_ the row to keep.
    seed(store(), LocalTaskCategoryRecord{doubled, QString("project"), kP, QString("WORK ")});
    // No project with this id exists in the store, so the category has no owner.
    seed(store(), LocalTaskCategoryRecord{QUuid::createUuid(), QString("project"), gone, QString("Build")});
    // The helper gives the task a fixed time in January, while the clock stands in March. An
    // updatedAt refreshed by the merge would therefore show.
    LocalTaskRecord task = test::taskRecord(QUuid::createUuid(), kP, "Moved along");
    task.categoryId = doubled;
    seed(store(), task);
    // Taken before the reopening, to prove that a project without such leftovers keeps its
    // categories as they are.
    const QList<YTaskCategory> otherProject = store().listCategories(TaskListContext::project(kQ));

    // The repair is part of opening the store, so the seeded rows stay untouched until here.
    reopen();
    QStringList labels;
    for (const YTaskCategory& category : store().listCategories(TaskListContext::project(kP)))
        labels.append(category.label);
    // Filtering without regard to case would also return "WORK ", so a single entry proves that
    // the doubled row is gone.
    EXPECT_EQ(labels.filter(QString("work"), Qt::CaseInsensitive), QStringList{QString("Work")});
    const LocalTaskRecord after = store().perform([&](LocalStoreContext& ctx) { return *ctx.fetchById<LocalTaskRecord>(task.id); });
    EXPECT_EQ(after.categoryId, category_);
    EXPECT_EQ(after.updatedAt, task.updatedAt);
    EXPECT_EQ(store().perform([&](LocalStoreContext& ctx) {
        return ctx.fetchWhere(&LocalTaskCategoryRecord::projectId, gone).size();
    }),
              0);
    EXPECT_EQ(store().listCategories(TaskListContext::project(kQ)), otherProject);
}

TEST_F(LocalSnapshotTest, ReusedCompanyWithAnotherNameIsReported)
{
    // A live company with the same id but another name. The import reuses it and keeps the name
    // found here.
    seed(target(), LocalCompanyRecord{company_, "company", "ACME Ltd", {}, {}, kBefore, kBefore, {}});
    const LocalSnapshotImportResult imported = target().importCloudProjectSnapshot(exported());
    EXPECT_EQ(imported.report.created.companies, 0);
    // The pair gives the snapshot's name first and the kept local name second.
    EXPECT_EQ(imported.losses.companiesKeptByLocalName,
              (QList<ProjectMoveLosses::RenamedCompany>{{QString("Acme"), QString("ACME Ltd")}}));
    // The difference in name is reported as a loss and not repeated as a warning.
    EXPECT_TRUE(imported.report.warnings.isEmpty());
    EXPECT_EQ(target().listCompanies({}, kP).first().name, QString("ACME Ltd"));
}

TEST_F(LocalSnapshotTest, ACompanyDeletedHereIsWrittenAgain)
{
    // The last value is the deletion time, which makes this a deleted row holding the id of the
    // snapshot's company.
    LocalCompanyRecord gone{company_, "company", "Old", {}, {}, kBefore, kBefore, kBefore};
    seed(target(), gone);
    const LocalSnapshotImportResult imported = target().importCloudProjectSnapshot(exported());
    // Taking the place of a deleted row counts as created, not as reused.
    EXPECT_EQ(imported.report.created.companies, 1);
    EXPECT_EQ(imported.report.reused.companies, 0);
    const QList<LocalCompanyRecord> rows
        = target().perform([](LocalStoreContext& ctx) { return ctx.fetchAll<LocalCompanyRecord>(); });
    // One row in all: the company was written over the deleted one instead of beside it.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name, QString("Acme"));
    EXPECT_EQ(rows[0].deletedAt, std::nullopt);
}

// What a local project has no place for is named, kind by kind, and a note's title is kept in its text.
TEST_F(LocalSnapshotTest, WhatThisStoreCannotHoldIsCountedInTheLosses)
{
    LocalProjectExportSnapshot snapshot = exported();
    for (YTask& task : snapshot.tasks)
        task.assigneeUserId = QUuid::createUuid();
    // Points into snapshot.notes, so that list must not grow or be replaced while the pointer is
    // in use, down to the copy made for the title-only note.
    YNote* projectNote = nullptr;
    for (YNote& note : snapshot.notes) {
        // The other note is the task note. Its title is a single space, which must not count as a
        // title: the expected number of notes beginning with their title stays at 1.
        if (note.scope == YNoteScope::project)
            projectNote = &note;
        else
            note.title = QString(" ");
    }
    ASSERT_NE(projectNote, nullptr);
    const QUuid noteId = projectNote->id;
    projectNote->title = QString("Plan");
    projectNote->pinned = true;
    projectNote->categoryId = QUuid::createUuid();

    const LocalSnapshotImportResult imported = target().importCloudProjectSnapshot(snapshot);
    ProjectMoveLosses expected;
    expected.tasksWithoutAssignee = 2;
    expected.notesBeginningWithTitle = 1;
    expected.notesNoLongerPinned = 1;
    expected.notesWithoutCategory = 1;
    // The whole structure is compared, so a loss of a kind not listed above would fail the test
    // too.
    EXPECT_EQ(imported.losses, expected);
    EXPECT_TRUE(imported.report.warnings.isEmpty());
    const QList<YNote> notes = target().listNotes(NoteListContext::project(kP));
    const auto kept = std::find_if(notes.cbegin(), notes.cend(), [&](const YNote& n) { return n.id == noteId; });
    ASSERT_NE(kept, notes.cend());
    // The title, an empty line, then the note's own text.
    EXPECT_EQ(kept->body, QString("Plan\n\nproject note"));

    // A note with nothing but a title keeps the title as its text.
    LocalProjectExportSnapshot titleOnly = exported();
    // kP is in the target by now, and a second import under the same id would be refused.
    titleOnly.project.id = QUuid::createUuid();
    // From here the lists are emptied because their records still belong to kP, not to the new
    // project id; a task of another project, for one, is refused.
    titleOnly.tasks.clear();
    titleOnly.categories.clear();
    titleOnly.financeRecords.clear();
    titleOnly.subscriptions.clear();
    titleOnly.subscriptionPrices.clear();
    titleOnly.subscriptionPaymentOccurrences.clear();
    titleOnly.projectCompanies.clear();
    titleOnly.vaultRecords.clear();
    YNote note = *projectNote;
    note.id = QUuid::createUuid();
    note.projectId = titleOnly.project.id;
    note.body.clear();
    // Pin and category are taken off the copy, so that the title is the one loss left to report.
    note.pinned = false;
    note.categoryId.reset();
    titleOnly.notes = {note};
    ProjectMoveLosses titleKept;
    titleKept.notesBeginningWithTitle = 1;
    EXPECT_EQ(target().importCloudProjectSnapshot(titleOnly).losses, titleKept);
    // With no text to follow, no empty line is added after the title.
    EXPECT_EQ(target().listNotes(NoteListContext::project(titleOnly.project.id)).first().body, QString("Plan"));
}

// Each broken snapshot is refused with the first failed check's sentence, before anything is written.
TEST_F(LocalSnapshotTest, ImportRefusesBrokenSnapshotsAndWritesNothing)
{
    // The last value marks the record as deleted. A finance id stays taken even then, while a
    // deleted company is simply written again.
    LocalFinanceRecordRecord deleted{kTakenFinance, "project", kQ, "expense", "x", 1, "EUR", "2025-01-01", {},
                                     kBefore,       kBefore,   kBefore};
    seed(target(), deleted);
    // Deleted as well: a project link to it must be refused, because the company no longer counts
    // as known.
    seed(target(), LocalCompanyRecord{kGoneCompany, "company", "Gone", {}, {}, kBefore, kBefore, kBefore});
    test::seedProject(target(), kQ, kBefore);
    // Read after the seeding, so the rows above are part of the baseline.
    const QString before = test::storeContent(target().storeFilePath());

    using Change = std::function<void(LocalProjectExportSnapshot&)>;
    struct Case {
        const char* name;
        Change change;
        QString error;
    };
    // Index 0 is Water with its rule and completion, index 1 is Write with its checklist item.
    const auto task = [](LocalProjectExportSnapshot& s, int i) -> YTask& { return s.tasks[i]; };
    const Case cases[] = {
        {"cloud project, also with duplicates",
         [](auto& s) {
             // This snapshot breaks two rules at once; the expected sentence shows that the mode
             // is checked before duplicates.
             s.project.mode = ProjectMode::cloud;
             s.tasks.append(s.tasks.first());
         },
         "Cloud project snapshots must be converted to local mode before import."},
        {"project id in use", [](auto& s) { s.project.id = kQ; }, "A local project with this id already exists."},
        {"duplicate tasks", [](auto& s) { s.tasks.append(s.tasks.first()); }, "Snapshot contains duplicate task ids."},
        {"duplicate completions",
         [&](auto& s) { task(s, 0).completions.append(task(s, 0).completions.first()); },
         "Snapshot contains duplicate task completions."},
        {"duplicate payment days",
         [](auto& s) {
             s.subscriptionPaymentOccurrences.append(s.subscriptionPaymentOccurrences.first());
             // With a new id the copy shares just the subscription and the day, so the refusal
             // comes from the day and not from the id.
             s.subscriptionPaymentOccurrences.last().id = QUuid::createUuid();
         },
         "Snapshot contains duplicate subscription payment occurrences."},
        {"finance id held by a deleted record", [](auto& s) { s.financeRecords[0].id = kTakenFinance; },
         "A local finance record with this id already exists."},
        {"labels that match", [](auto& s) { s.categories.append({QUuid::createUuid(), YTaskScope::project, kP, " WORK "}); },
         "Snapshot contains duplicate category labels."},
        {"thirteen categories",
         [](auto& s) {
             // Twelve labels, C0 to C11, join the existing "Work" and make 13, one above the limit
             // of 12.
             for (int i = 0; i < 12; ++i)
                 s.categories.append({QUuid::createUuid(), YTaskScope::project, kP, QString("C%1").arg(i)});
         },
         "Task category limit reached. You can keep up to 12 categories."},
        {"task of another project", [&](auto& s) { task(s, 1).projectId = kQ; },
         "Snapshot task does not belong to the imported project."},
        {"recurring and done", [&](auto& s) { task(s, 0).status = YTaskStatus::done; },
         "Recurring tasks use occurrence completion."},
        {"completion of a task whose rule is empty", [&](auto& s) { task(s, 0).recurrence = QString(""); },
         "Snapshot completion references a non-recurring task."},
        {"checklist item of an unknown task", [&](auto& s) { task(s, 1).checklistItems[0].taskId = kGoneCompany; },
         "Snapshot checklist item references an unknown task."},
        {"personal note", [](auto& s) { s.notes[0].scope = YNoteScope::personal; },
         "Personal notes are not part of project transfer."},
        {"project note without project",
         [](auto& s) {
             // A project note with no project id is treated like one that names another project.
             for (YNote& note : s.notes)
                 if (note.scope == YNoteScope::project)
                     note.projectId.reset();
         },
         "Snapshot project note references a different project."},
        {"payment of an unknown finance record",
         [](auto& s) { s.subscriptionPaymentOccurrences[0].financeRecordId = QUuid::createUuid(); },
         "Snapshot subscription payment occurrence references an unknown finance record."},
        {"link to a company deleted here", [](auto& s) { s.projectCompanies[0].companyId = kGoneCompany; },
         "Snapshot project-company link references an unknown company."},
        {"vault record of an unknown subscription", [](auto& s) { s.vaultRecords[0].subscriptionId = kQ; },
         "Snapshot vault record references an unknown subscription."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh export for each case, so that one case's damage does not carry over into the
        // next.
        LocalProjectExportSnapshot snapshot = exported();
        c.change(snapshot);
        expectStoreError([&] { target().importCloudProjectSnapshot(snapshot); }, c.error);
    }
    // One comparison after the loop covers all cases, since any row written by one of them would
    // still be there.
    EXPECT_EQ(test::storeContent(target().storeFilePath()), before);

    // An empty rule is no rule: a finished task with one is taken as it is, and stored without a rule.
    LocalProjectExportSnapshot emptyRule = exported();
    task(emptyRule, 0).recurrence = QString("");
    // The completion has to go, since a completion of a task with an empty rule is refused, as a
    // case above shows.
    task(emptyRule, 0).completions.clear();
    // Done is refused for a recurring task; it passes here because the empty rule makes this an
    // ordinary one.
    task(emptyRule, 0).status = YTaskStatus::done;
    // Succeeds in the same target because the refused imports left no project kP behind.
    target().importCloudProjectSnapshot(emptyRule);
    const QList<YTask> tasks = target().listTasks(TaskListContext::project(kP));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(tasks.isEmpty());
    for (const YTask& t : tasks)
        EXPECT_FALSE(t.recurrence.has_value()) << t.title.toStdString();
}

// A write that fails halfway (here a completion that a stray row already holds) leaves no part of the project.
TEST_F(LocalSnapshotTest, AFailedWriteLeavesNothingBehind)
{
    const LocalProjectExportSnapshot snapshot = exported();
    const YTaskCompletion& completion = snapshot.tasks[0].completions.first();
    // The key is computed from the snapshot's own task and day, while both ids are random. The
    // clash therefore lies in the key alone and shows up during writing, not in the checks made
    // before it.
    seed(target(), LocalTaskCompletionRecord{
                       LocalTaskCompletionRecord::occurrenceKeyFor(completion.taskId, completion.occurrenceDate),
                       QUuid::createUuid(), QUuid::createUuid(), completion.occurrenceDate});
    // Includes the stray row, which must still be there after the failed import.
    const QString before = test::storeContent(target().storeFilePath());
    EXPECT_THROW(target().importCloudProjectSnapshot(snapshot), LocalProjectStoreError);
    // Equal content means that whatever was written before the clash has been rolled back.
    EXPECT_EQ(test::storeContent(target().storeFilePath()), before);
    EXPECT_FALSE(target().containsProject(kP));
}

TEST_F(LocalSnapshotTest, ExportLeavesOutWhatIsDeletedOrElsewhere)
{
    // The loop walks an exported copy that lives until the loop ends, so deleting from the store
    // does not disturb it. The invoice goes; the expense of the payment stays.
    for (const YFinanceRecord& record : exported().financeRecords)
        if (record.type == YFinanceRecordType::income)
            store().deleteFinanceRecord(record.id);
    const LocalProjectExportSnapshot snapshot = exported();
    EXPECT_EQ(snapshot.financeRecords.size(), 1);
    EXPECT_EQ(snapshot.vaultRecords[0].financeRecordId, std::nullopt) << "a link to a deleted record is cleared";
    // The vault record itself stays, and so does its link to the company, which still exists.
    EXPECT_EQ(snapshot.vaultRecords[0].companyId, company_);
    expectStoreError([&] { store().exportProjectSnapshot(QUuid::createUuid()); }, "Project not found.");
}

} // namespace
} // namespace yorvane
