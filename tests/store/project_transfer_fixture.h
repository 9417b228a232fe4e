/*
 * Builds one fixed LocalProjectExportSnapshot in memory and reads the golden files stored for the
 * store tests. projectSnapshot takes its main ids and its times from the constants in the fixture
 * namespace, so links between records resolve within the snapshot and a test can name the same
 * ids. Nothing comes from the clock or a random source, so repeated calls give equal data.
 */
#pragma once

// A small project with one record of every kind the transfer formats carry: two categories; a plain task with
// a checklist, a weekly task with two completed days, and a task whose rule text is empty; a project note, a
// task note and a personal note; an expense booked in a lower-case currency; a subscription with two prices
// and a paid and a pending payment; a company with its link; and a domain record that renews on the day
// Europe's clocks go forward.

#include "store/local_project_export_snapshot.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTime>
#include <QUuid>

namespace yorvane::test {

// Text that is not a UUID gives a null id without any error, so two mistyped constants would
// silently become equal.
inline QUuid uuid(const char* text) { return QUuid::fromString(QString::fromLatin1(text)); }
inline QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

namespace fixture {
// Written in capitals, but QUuid keeps only the value, and its toString gives lower case.
inline const QUuid project = uuid("6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40");
// Not the project being exported; in the snapshot only the project note refers to it.
inline const QUuid otherProject = uuid("11111111-2222-4333-8444-555555555555");
inline const QUuid categoryA = uuid("C0000000-0000-4000-8000-00000000000A");
inline const QUuid categoryB = uuid("C0000000-0000-4000-8000-00000000000B");
inline const QUuid plainTask = uuid("7A000000-0000-4000-8000-000000000001");
inline const QUuid weeklyTask = uuid("7A000000-0000-4000-8000-000000000002");
inline const QUuid emptyRuleTask = uuid("7A000000-0000-4000-8000-000000000003");
inline const QUuid itemOne = uuid("1C000000-0000-4000-8000-000000000001");
inline const QUuid itemTwo = uuid("1C000000-0000-4000-8000-000000000002");
inline const QUuid projectNote = uuid("A0000000-0000-4000-8000-000000000001");
inline const QUuid taskNote = uuid("A0000000-0000-4000-8000-000000000002");
inline const QUuid personalNote = uuid("A0000000-0000-4000-8000-000000000003");
inline const QUuid expense = uuid("F0000000-0000-4000-8000-000000000001");
inline const QUuid subscription = uuid("5B000000-0000-4000-8000-000000000001");
inline const QUuid priceOld = uuid("9E000000-0000-4000-8000-000000000001");
inline const QUuid priceNew = uuid("9E000000-0000-4000-8000-000000000002");
inline const QUuid paidPayment = uuid("0C000000-0000-4000-8000-000000000001");
inline const QUuid pendingPayment = uuid("0C000000-0000-4000-8000-000000000002");
inline const QUuid company = uuid("C0C00000-0000-4000-8000-000000000001");
inline const QUuid companyLink = uuid("11C00000-0000-4000-8000-000000000001");
inline const QUuid domain = uuid("DD000000-0000-4000-8000-000000000001");
// Has a fraction of a second while updated has none, so a format that loses milliseconds shows up
// on this value.
inline const QDateTime created = utc(2025, 1, 6, 8, 15, 30, 125);
inline const QDateTime updated = utc(2025, 2, 1, 17, 0, 0, 0);
} // namespace fixture

// The snapshot as the local store would hand it over. Fields that no transfer carries (assignees, category
// scopes, monthly equivalents, linked summaries) are filled so that leaving them out shows.
inline LocalProjectExportSnapshot projectSnapshot()
{
    using namespace fixture;
    LocalProjectExportSnapshot s;
    s.project.id = project;
    s.project.name = "Garden shed";
    s.project.mode = ProjectMode::local;
    s.project.status = YProjectStatus::inProgress;
    s.project.hasCustomIcon = true;
    s.project.createdAt = created;
    s.project.updatedAt = updated;
    s.project.access = YProjectAccess{YProjectMemberRole::owner, {true, true, true, true, true, true}};
    // The eight bytes are 0x89, P, N, G, CR, LF, 0x1A and LF. That is the PNG signature alone,
    // enough to recognise the type but not an image that can be drawn.
    s.iconData = QByteArray("\x89PNG\r\n\x1a\n", 8);

    s.categories = {YTaskCategory{categoryA, YTaskScope::project, project, "Build"},
        YTaskCategory{categoryB, YTaskScope::project, project, "Buy"}};

    YTask plain;
    plain.id = plainTask;
    plain.scope = YTaskScope::project;
    plain.projectId = project;
    plain.assigneeUserId = uuid("AB000000-0000-4000-8000-000000000001");
    plain.categoryId = categoryA;
    plain.title = "Pour the base";
    // The outer blanks reveal trimming, and the superscript two, which is not ASCII, reveals a
    // wrong text encoding.
    plain.description = " Concrete, 2 m² ";
    plain.status = YTaskStatus::inProgress;
    plain.position = 1;
    plain.dueAt = utc(2025, 3, 1, 9, 0);
    // Each item repeats the id of its task, and positions count from 0 here while the tasks'
    // positions start at 1.
    plain.checklistItems = {
        YChecklistItem{itemOne, plainTask, "Gravel", true, 0}, YChecklistItem{itemTwo, plainTask, "Cement", false, 1}};
    plain.createdAt = created;
    plain.updatedAt = updated;

    YTask weekly;
    weekly.id = weeklyTask;
    weekly.scope = YTaskScope::project;
    weekly.projectId = project;
    weekly.categoryId = categoryB;
    weekly.title = "Water the seedlings";
    weekly.status = YTaskStatus::todo;
    weekly.position = 2;
    weekly.recurrence = "FREQ=WEEKLY;BYDAY=MO";
    // Both days are Mondays, as the rule demands, and the next occurrence on 2025-01-20 is the
    // Monday after them. A change to one of these dates has to keep all three in step.
    weekly.completions = {YTaskCompletion{weeklyTask, "2025-01-06"}, YTaskCompletion{weeklyTask, "2025-01-13"}};
    weekly.nextOccurrenceAt = "2025-01-20";
    weekly.createdAt = created;
    weekly.updatedAt = updated;

    YTask emptyRule;
    emptyRule.id = emptyRuleTask;
    emptyRule.scope = YTaskScope::project;
    emptyRule.projectId = project;
    emptyRule.title = "Order the door";
    emptyRule.status = YTaskStatus::done;
    emptyRule.position = 3;
    // Set to an empty text, whereas the plain task leaves the field untouched, so a format has to
    // cope with both. This task has no category either.
    emptyRule.recurrence = "";
    emptyRule.createdAt = created;
    emptyRule.updatedAt = updated;
    s.tasks = {plain, weekly, emptyRule};

    YNote onProject;
    onProject.id = projectNote;
    onProject.scope = YNoteScope::project;
    // Differs from the id of the snapshot's project, so copying the note's own project id and
    // writing the exported project's id give different output.
    onProject.projectId = otherProject;
    onProject.title = "Plan";
    onProject.body = "# Plan\n- base\n- walls";
    // Matches none of the categories listed in the snapshot, which belong to tasks.
    onProject.categoryId = uuid("CA000000-0000-4000-8000-000000000001");
    onProject.pinned = true;
    onProject.position = 4;
    onProject.source = YNoteSource::project;
    onProject.createdAt = created;
    onProject.updatedAt = updated;

    YNote onTask;
    onTask.id = taskNote;
    onTask.scope = YNoteScope::task;
    onTask.taskId = plainTask;
    onTask.projectId = project;
    onTask.body = "Mix 1:3";
    onTask.source = YNoteSource::task;
    onTask.createdAt = created;
    onTask.updatedAt = updated;

    YNote personal;
    personal.id = personalNote;
    personal.scope = YNoteScope::personal;
    // A task id on a note of personal scope: code that guessed the scope from the ids present
    // would take this for a task note.
    personal.taskId = weeklyTask;
    personal.body = "Remember gloves";
    personal.source = YNoteSource::personal;
    personal.createdAt = created;
    personal.updatedAt = updated;
    s.notes = {onProject, onTask, personal};

    YFinanceRecord record;
    record.id = expense;
    record.scope = YTaskScope::project;
    record.projectId = project;
    record.savedItemId = uuid("5A000000-0000-4000-8000-000000000001");
    record.type = YFinanceRecordType::expense;
    record.title = "Timber";
    // In minor units, so this is 459.90 euros.
    record.amountMinor = 45990;
    record.currency = "eur";
    record.occurredOn = "2025-01-20";
    record.notes = "Larch";
    record.createdAt = created;
    record.updatedAt = updated;
    s.financeRecords = {record};

    YSubscription sub;
    sub.id = subscription;
    sub.scope = YTaskScope::project;
    sub.projectId = project;
    sub.name = "Tool rental";
    sub.providerName = "Rent-a-Tool";
    sub.status = YSubscriptionStatus::active;
    sub.billingInterval = YSubscriptionBillingInterval::monthly;
    sub.billingIntervalCount = 1;
    // Agrees with the newer of the two prices below, 2500 from 2025-02-01. With one month per
    // billing period the monthly equivalent is the same amount.
    sub.currentAmountMinor = 2500;
    // The spelling varies between records, with "eur", "Eur" and "EUR" all in use, so changing the
    // case of a currency on export can be seen record by record.
    sub.currency = "Eur";
    sub.monthlyEquivalentMinor = 2500;
    sub.nextBillingOn = "2025-03-01";
    sub.startedOn = "2025-01-01";
    // Points to the vault record built further down, which points back through its subscriptionId.
    // Both ends are written by hand and must change together.
    sub.linkedVaultRecords = {YSubscriptionLinkedVaultRecord{domain, YVaultRecordType::domain, "shed.example", {}, {}}};
    sub.createdAt = created;
    sub.updatedAt = updated;
    s.subscriptions = {sub};

    s.subscriptionPrices = {YSubscriptionPrice{priceOld, subscription, 2000, "eur", "2025-01-01", created, created},
        YSubscriptionPrice{priceNew, subscription, 2500, "EUR", "2025-02-01", updated, updated}};

    YSubscriptionPaymentOccurrence paid;
    paid.id = paidPayment;
    paid.subscriptionId = subscription;
    // The link is by id only. The expense has its own amount and date, so neither record can be
    // worked out from the other.
    paid.financeRecordId = expense;
    paid.dueOn = "2025-02-01";
    paid.status = YSubscriptionPaymentOccurrenceStatus::paid;
    paid.amountMinor = 2500;
    paid.currency = "eur";
    paid.paidOn = "2025-02-02";
    paid.notes = "Card";
    paid.createdAt = created;
    paid.updatedAt = updated;
    // Has no finance record, paid date or notes, the counterpart to the paid one where all three
    // are set. Its due date equals the subscription's next billing date.
    YSubscriptionPaymentOccurrence pending;
    pending.id = pendingPayment;
    pending.subscriptionId = subscription;
    pending.dueOn = "2025-03-01";
    pending.status = YSubscriptionPaymentOccurrenceStatus::pending;
    pending.amountMinor = 2500;
    pending.currency = "EUR";
    pending.createdAt = created;
    pending.updatedAt = updated;
    s.subscriptionPaymentOccurrences = {paid, pending};

    s.companies = {YCompany{company, YCompanyType::client, "Shed & Co", "https://shed.example", {}, created, updated}};
    s.projectCompanies = {YProjectCompanyLink{companyLink, project, company, created, updated}};

    YVaultRecord vault;
    vault.id = domain;
    vault.scope = YTaskScope::project;
    vault.projectId = project;
    vault.companyId = company;
    vault.subscriptionId = subscription;
    // Present but left at its defaults, so an export that wrote out the linked summary would
    // differ from one that omits it.
    vault.subscription = YVaultLinkedSubscription{};
    vault.type = YVaultRecordType::domain;
    vault.name = "shed.example";
    vault.provider = "Registrar";
    vault.url = "https://shed.example";
    // A plain day held as text, with no time zone. This day has only 23 hours in much of Europe,
    // so code that turned it into local midnight and added 24 hours would not land on the next
    // midnight. The reminder is ten days earlier.
    vault.renewsAt = "2025-03-30";
    vault.renewalReminderOn = "2025-03-20";
    vault.notes = "Auto-renew";
    vault.details = {{"identifier", "shed.example"}, {"term", "1y"}};
    vault.createdAt = created;
    vault.updatedAt = updated;
    s.vaultRecords = {vault};
    return s;
}

// Golden files live in tests/data/store; CTest says where the sources are, a direct run falls back to this
// file's own place.
inline QByteArray readGolden(const QString& name)
{
    // The fallback climbs two folders from this header: /src/tests/store becomes /src. If the
    // compiler was given a relative path, it is resolved against the current folder, so such a run
    // depends on where it starts.
    QString root = qEnvironmentVariable("YORVANE_SOURCE_DIR");
    if (root.isEmpty())
        root = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../..";
    QFile file(root + "/tests/data/store/" + name);
    // A file that cannot be opened gives the same empty result as an empty file, so a missing
    // golden file shows up only as a failed comparison. Text mode is not requested, so line
    // endings are returned as stored.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace yorvane::test
