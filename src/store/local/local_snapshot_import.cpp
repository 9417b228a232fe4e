/*
 * Brings an exported project into the local store in two steps that must run in order: validate,
 * then write. The first only reads; it throws at the first rule the snapshot breaks, so that the
 * second can insert rows without checking ids and links again. Most ids are kept as they are and
 * must be free, while categories and companies may meet rows the store already has and are reused,
 * renumbered or brought back. Along the way write fills a report of what was created, reused or
 * remapped and a tally of what was lost, and returns both with the project as stored.
 */
#include "store/local/local_snapshot_import.h"

#include "core/ids.h"
#include "model/local_recurrence_engine.h"
#include "model/task_category_policy.h"
#include "model/y_task_category.h"
#include "store/local/local_default_categories.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"
#include "store/local/local_store_helpers.h"
#include "store/local_project_store_error.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The raw scope text of the project's rows. For tasks, finance records, subscriptions and vault
// records validate has already proved this scope, so write stores the constant instead of
// converting each value.
const QString kProject = u"project"_s;

// Stops at the first repeat. The element type needs equality and a qHash overload, which QUuid and
// QString both have.
template <class T> bool hasDuplicates(const QList<T>& values)
{
    QSet<T> seen;
    seen.reserve(values.size());
    for (const T& value : values) {
        if (seen.contains(value))
            return true;
        seen.insert(value);
    }
    return false;
}

template <class T> QList<QUuid> idsOf(const QList<T>& items)
{
    QList<QUuid> out;
    out.reserve(items.size());
    for (const T& item : items)
        out.append(item.id);
    return out;
}

// The checks below count on this never returning: after a failed lookup, for instance, the next
// statement dereferences the iterator.
[[noreturn]] void conflict(const QString& message) { throw LocalProjectStoreError::conflict(message); }

// A local note is text alone: a title the note had opens its text, separated by an empty line.
QString bodyWithTitle(const YNote& note)
{
    // A title of blanks alone counts as none. Title "Plan" with text "Call" gives "Plan", an empty
    // line and "Call"; with an empty text the note becomes just "Plan", without trailing line
    // breaks.
    if (!note.title || note.title->trimmed().isEmpty())
        return note.body;
    return note.body.isEmpty() ? *note.title : *note.title + u"\n\n"_s + note.body;
}

// What the snapshot holds that this store has no place for: assignees (a local project has no team), and the
// title, pin and category of notes.
void countNotKept(const LocalProjectExportSnapshot& snapshot, ProjectMoveLosses& losses)
{
    // This count is assigned while the note counts below are added to, so the losses passed in
    // must start at zero. One note can raise all three of its counters.
    losses.tasksWithoutAssignee = std::count_if(snapshot.tasks.cbegin(), snapshot.tasks.cend(),
                                                [](const YTask& task) { return task.assigneeUserId.has_value(); });
    for (const YNote& note : snapshot.notes) {
        // Comparing the result with the original text leaves out notes whose title was missing or
        // blank, as nothing of theirs moved.
        losses.notesBeginningWithTitle += bodyWithTitle(note) != note.body ? 1 : 0;
        losses.notesNoLongerPinned += note.pinned ? 1 : 0;
        losses.notesWithoutCategory += note.categoryId.has_value() ? 1 : 0;
    }
}

// A record of the project: project scope and the project's id.
bool ofProject(YTaskScope scope, const std::optional<QUuid>& projectId, const QUuid& project)
{
    // An empty optional never equals the id, so a record with project scope but no project id is
    // refused too.
    return scope == YTaskScope::project && projectId == project;
}

// A soft-deleted local record still holds its id.
template <LocalRecord R> void requireFree(const QList<QUuid>& ids, const QString& message, LocalStoreContext& ctx)
{
    // Throws at the first id that is taken. Soft-deleted rows count as taken because the later
    // insert would meet the same id.
    for (const QUuid& id : ids) {
        if (ctx.fetchById<R>(id))
            conflict(message);
    }
}

} // namespace

void LocalSnapshotImport::validate(const LocalProjectExportSnapshot& snapshot, LocalStoreContext& ctx)
{
    const QUuid projectId = snapshot.project.id;
    // Checked first because write stores the project as local whatever mode the snapshot names.
    if (snapshot.project.mode != ProjectMode::local)
        throw LocalProjectStoreError::unsupported(
            u"Cloud project snapshots must be converted to local mode before import."_s);
    // Projects are removed outright, so a row found here is a project that still exists and not a
    // deleted remnant.
    if (ctx.fetchById<LocalProjectRecord>(projectId))
        conflict(u"A local project with this id already exists."_s);

    // Checklist items and completions sit inside their tasks but share one table each, so they are
    // gathered over all tasks: the same item id under two different tasks must be caught as well.
    QList<QUuid> checklistItemIds;
    QList<QString> completionKeys;
    for (const YTask& task : snapshot.tasks) {
        for (const YChecklistItem& item : task.checklistItems)
            checklistItemIds.append(item.id);
        // The key is built from the completion's own taskId, not from the task that holds it, just
        // as write builds it. Two entries for one task and day therefore collide here before they
        // reach the unique key of the table.
        for (const YTaskCompletion& completion : task.completions)
            completionKeys.append(LocalTaskCompletionRecord::occurrenceKeyFor(completion.taskId, completion.occurrenceDate));
    }
    // Catches two occurrences of one subscription on one due day even when their ids differ. The
    // table itself would accept them, since this key is not unique there.
    QList<QString> occurrenceKeys;
    for (const YSubscriptionPaymentOccurrence& occurrence : snapshot.subscriptionPaymentOccurrences)
        occurrenceKeys.append(
            LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(occurrence.subscriptionId, occurrence.dueOn));

    const QList<QUuid> taskIds = idsOf(snapshot.tasks);
    const QList<QUuid> noteIds = idsOf(snapshot.notes);
    const QList<QUuid> financeRecordIds = idsOf(snapshot.financeRecords);
    const QList<QUuid> subscriptionIds = idsOf(snapshot.subscriptions);
    const QList<QUuid> priceIds = idsOf(snapshot.subscriptionPrices);
    const QList<QUuid> occurrenceIds = idsOf(snapshot.subscriptionPaymentOccurrences);
    const QList<QUuid> companyIds = idsOf(snapshot.companies);
    const QList<QUuid> linkIds = idsOf(snapshot.projectCompanies);
    const QList<QUuid> vaultIds = idsOf(snapshot.vaultRecords);

    // Every check runs while the array is built; the loop then reports the first hit in this
    // order, so a snapshot with several kinds of duplicates names just one. The messages are
    // literals, so keeping bare pointers to them is enough.
    const std::pair<bool, const char16_t*> duplicates[] = {
        {hasDuplicates(taskIds), u"Snapshot contains duplicate task ids."},
        {hasDuplicates(checklistItemIds), u"Snapshot contains duplicate checklist item ids."},
        {hasDuplicates(noteIds), u"Snapshot contains duplicate note ids."},
        {hasDuplicates(financeRecordIds), u"Snapshot contains duplicate finance record ids."},
        {hasDuplicates(subscriptionIds), u"Snapshot contains duplicate subscription ids."},
        {hasDuplicates(priceIds), u"Snapshot contains duplicate subscription price ids."},
        {hasDuplicates(occurrenceIds), u"Snapshot contains duplicate subscription payment occurrence ids."},
        {hasDuplicates(companyIds), u"Snapshot contains duplicate company ids."},
        {hasDuplicates(linkIds), u"Snapshot contains duplicate project-company link ids."},
        {hasDuplicates(vaultIds), u"Snapshot contains duplicate vault record ids."},
        {hasDuplicates(completionKeys), u"Snapshot contains duplicate task completions."},
        {hasDuplicates(occurrenceKeys), u"Snapshot contains duplicate subscription payment occurrences."},
    };
    for (const auto& [found, message] : duplicates) {
        if (found)
            conflict(QString::fromUtf16(message));
    }

    // Categories and companies have no such check, because write can deal with an id that is
    // taken: a category gets a new one, a company is reused or brought back. Completions have none
    // either, as their row ids are made anew.
    requireFree<LocalTaskRecord>(taskIds, u"A local task with this id already exists."_s, ctx);
    requireFree<LocalChecklistItemRecord>(checklistItemIds, u"A local checklist item with this id already exists."_s, ctx);
    requireFree<LocalNoteRecord>(noteIds, u"A local note with this id already exists."_s, ctx);
    requireFree<LocalFinanceRecordRecord>(financeRecordIds, u"A local finance record with this id already exists."_s, ctx);
    requireFree<LocalSubscriptionRecord>(subscriptionIds, u"A local subscription with this id already exists."_s, ctx);
    requireFree<LocalSubscriptionPriceRecord>(priceIds, u"A local subscription price with this id already exists."_s,
                                              ctx);
    requireFree<LocalSubscriptionPaymentOccurrenceRecord>(
        occurrenceIds, u"A local subscription payment occurrence with this id already exists."_s, ctx);
    requireFree<LocalProjectCompanyRecord>(linkIds, u"A local project-company link with this id already exists."_s, ctx);
    requireFree<LocalVaultRecordRecord>(vaultIds, u"A local vault record with this id already exists."_s, ctx);

    // Only repeats within the snapshot are refused. Two categories with one id would overwrite
    // each other in the id map that write uses for the tasks.
    const QList<QUuid> categoryIds = idsOf(snapshot.categories);
    if (hasDuplicates(categoryIds))
        conflict(u"Snapshot contains duplicate category ids."_s);
    // Labels match as the task screens match them, so the imported list never holds two that look the same.
    if (LocalDefaultCategories::hasDuplicateCategoryLabels(snapshot.categories))
        conflict(u"Snapshot contains duplicate category labels."_s);
    // A snapshot with exactly the limit passes; one more is refused.
    if (snapshot.categories.size() > TaskCategoryPolicy::limit)
        conflict(TaskCategoryPolicy::limitMessage());

    // A link may point at a company the snapshot brings or at a live local one. A soft-deleted
    // local company counts only when the snapshot holds it too, since write then brings it back.
    QSet<QUuid> knownCompanies(companyIds.cbegin(), companyIds.cend());
    for (const LocalCompanyRecord& company : ctx.fetchAll<LocalCompanyRecord>()) {
        if (!company.deletedAt)
            knownCompanies.insert(company.id);
    }
    // Unlike companies, these targets must come from the snapshot itself. A reference to a row of
    // another local project is refused even though that row exists.
    const QSet<QUuid> categorySet(categoryIds.cbegin(), categoryIds.cend());
    const QSet<QUuid> taskSet(taskIds.cbegin(), taskIds.cend());
    const QSet<QUuid> financeRecordSet(financeRecordIds.cbegin(), financeRecordIds.cend());
    const QSet<QUuid> subscriptionSet(subscriptionIds.cbegin(), subscriptionIds.cend());

    // Filled completely before completions are looked at, because a completion may name a task
    // that comes later in the list. The flag tells a task that does not repeat from one that is
    // missing.
    QHash<QUuid, bool> recurringTask;
    for (const YTask& task : snapshot.tasks) {
        if (!ofProject(task.scope, task.projectId, projectId))
            conflict(u"Snapshot task does not belong to the imported project."_s);
        if (task.categoryId && !categorySet.contains(*task.categoryId))
            conflict(u"Snapshot task references an unknown category."_s);
        // An empty rule text is no rule: the task does not repeat.
        if (task.isRecurring()) {
            // The parsed rule is not kept; write stores the rule as its text.
            LocalRecurrenceEngine::parse(*task.recurrence);
            // A repeating task is completed day by day through completion rows, so a done status
            // on the task as a whole has no meaning in this store.
            if (task.status == YTaskStatus::done)
                throw LocalProjectStoreError::unsupported(u"Recurring tasks use occurrence completion."_s);
        }
        recurringTask.insert(task.id, task.isRecurring());
    }
    for (const YTask& task : snapshot.tasks) {
        for (const YChecklistItem& item : task.checklistItems) {
            // The item's own taskId decides, and write stores that id. It has to name a task of
            // the snapshot, not necessarily the one that holds the item.
            if (!taskSet.contains(item.taskId))
                conflict(u"Snapshot checklist item references an unknown task."_s);
        }
    }
    for (const YTask& task : snapshot.tasks) {
        for (const YTaskCompletion& completion : task.completions) {
            const auto found = recurringTask.constFind(completion.taskId);
            if (found == recurringTask.cend())
                conflict(u"Snapshot completion references an unknown task."_s);
            if (!*found)
                conflict(u"Snapshot completion references a non-recurring task."_s);
        }
    }
    for (const YNote& note : snapshot.notes) {
        // Each scope is checked only by the id it uses: the project id of a task note and the task
        // id of a project note are not looked at, and write stores neither. A personal note stops
        // the whole import.
        switch (note.scope) {
        case YNoteScope::task:
            if (!note.taskId || !taskSet.contains(*note.taskId))
                conflict(u"Snapshot task note references an unknown task."_s);
            break;
        case YNoteScope::project:
            // A missing project id differs from any id and is refused here as well.
            if (note.projectId != projectId)
                conflict(u"Snapshot project note references a different project."_s);
            break;
        case YNoteScope::personal:
            throw LocalProjectStoreError::unsupported(u"Personal notes are not part of project transfer."_s);
        }
    }
    for (const YFinanceRecord& record : snapshot.financeRecords) {
        if (!ofProject(record.scope, record.projectId, projectId))
            conflict(u"Snapshot finance record does not belong to the imported project."_s);
    }
    for (const YSubscription& subscription : snapshot.subscriptions) {
        if (!ofProject(subscription.scope, subscription.projectId, projectId))
            conflict(u"Snapshot subscription does not belong to the imported project."_s);
    }
    for (const YSubscriptionPrice& price : snapshot.subscriptionPrices) {
        if (!subscriptionSet.contains(price.subscriptionId))
            conflict(u"Snapshot subscription price references an unknown subscription."_s);
    }
    for (const YSubscriptionPaymentOccurrence& occurrence : snapshot.subscriptionPaymentOccurrences) {
        if (!subscriptionSet.contains(occurrence.subscriptionId))
            conflict(u"Snapshot subscription payment occurrence references an unknown subscription."_s);
        // The finance record is optional: an occurrence without one passes, but one that is named
        // must come along in the snapshot.
        if (occurrence.financeRecordId && !financeRecordSet.contains(*occurrence.financeRecordId))
            conflict(u"Snapshot subscription payment occurrence references an unknown finance record."_s);
    }
    for (const YProjectCompanyLink& link : snapshot.projectCompanies) {
        if (link.projectId != projectId)
            conflict(u"Snapshot project-company link does not belong to the imported project."_s);
        if (!knownCompanies.contains(link.companyId))
            conflict(u"Snapshot project-company link references an unknown company."_s);
    }
    for (const YVaultRecord& record : snapshot.vaultRecords) {
        if (!ofProject(record.scope, record.projectId, projectId))
            conflict(u"Snapshot vault record does not belong to the imported project."_s);
        // The three links of a vault record are optional and independent; each is checked only
        // when set.
        if (record.companyId && !knownCompanies.contains(*record.companyId))
            conflict(u"Snapshot vault record references an unknown company."_s);
        if (record.financeRecordId && !financeRecordSet.contains(*record.financeRecordId))
            conflict(u"Snapshot vault record references an unknown finance record."_s);
        if (record.subscriptionId && !subscriptionSet.contains(*record.subscriptionId))
            conflict(u"Snapshot vault record references an unknown subscription."_s);
    }
}

// Expects a snapshot that validate has accepted against the same state of the store. Categories
// must be handled before tasks, because the tasks take their category ids from the map built here.
LocalSnapshotImportResult LocalSnapshotImport::write(const LocalProjectExportSnapshot& snapshot, LocalStoreContext& ctx)
{
    const QUuid projectId = snapshot.project.id;
    ProjectTransferReport report;
    // This count is an optional. Setting it makes the report say 0 when no company was reused, and
    // gives the increment below a value to work on.
    report.reused.companies = 0;
    ProjectMoveLosses losses;

    // A category the project already holds under the label's key is the one its tasks point at: writing a
    // second would show the label twice and count against the project's limit.
    QHash<QString, QUuid> held;
    // Validation refuses an existing project but does not look for category rows that carry its
    // id, so this lookup can still find some. Should two of them share a key, the later one is
    // used.
    for (const LocalTaskCategoryRecord& category : ctx.fetchWhere(&LocalTaskCategoryRecord::projectId, projectId))
        held.insert(YTaskCategory::labelKey(category.label), category.id);
    // Leads from each category id of the snapshot to the id of the row that stands for it here,
    // whether reused, kept or new.
    QHash<QUuid, QUuid> categoryIds;
    for (const YTaskCategory& category : snapshot.categories) {
        // Stored as the category operations store a label, so that the list shows no stray blanks.
        const QString label = category.label.trimmed();
        // For a label " Design " the key of "Design" is looked up. On a hit the tasks are pointed
        // at the held row and nothing is inserted. Labels written in this loop are not added to
        // the held ones, as validate has refused repeats within the snapshot.
        if (const auto found = held.constFind(YTaskCategory::labelKey(label)); found != held.cend()) {
            categoryIds.insert(category.id, *found);
            ++report.reused.categories;
            continue;
        }
        QUuid id = category.id;
        // The lookup covers the whole store, so a category of another list can hold the id. If A
        // is taken and B is made, the map leads from A to B, tasks that named A are written with
        // B, and the report lists the pair.
        if (ctx.fetchById<LocalTaskCategoryRecord>(id)) {
            id = QUuid::createUuid();
            report.remapped.categories.append(
                {ids::lower(category.id), ids::lower(id), label, u"id_taken_outside_catalog"_s});
        }
        categoryIds.insert(category.id, id);
        // Scope and project are those of the import; what the snapshot's category says about them
        // is not read.
        ctx.insert(LocalTaskCategoryRecord{id, kProject, projectId, label});
        ++report.created.categories;
    }

    for (const YCompany& company : snapshot.companies) {
        const std::optional<LocalCompanyRecord> local = ctx.fetchById<LocalCompanyRecord>(company.id);
        // A live company is shared with other local projects, so its row is left as it is and the
        // snapshot's values are dropped. A differing name is noted, since the project will show
        // the local one.
        if (local && !local->deletedAt) {
            ++*report.reused.companies;
            if (local->name != company.name)
                losses.companiesKeptByLocalName.append({company.name, local->name});
            continue;
        }
        // A deleted company with the id is brought back with the snapshot's values: one row per id.
        const LocalCompanyRecord record{company.id, wireString(company.type), company.name, company.websiteUrl,
                                        company.notes,  company.createdAt,        company.updatedAt, std::nullopt};
        // The row of a deleted company still exists, so it has to be updated rather than inserted.
        // The empty deletedAt in the record is what brings it back, and it counts as created.
        if (local)
            ctx.update(record);
        else
            ctx.insert(record);
        ++report.created.companies;
    }

    const YProject& project = snapshot.project;
    // The icon flag is derived from whether bytes came along, so flag and data cannot disagree.
    // Creation and update times are carried over, not set to the time of the import.
    ctx.insert(LocalProjectRecord{projectId, project.name, wireString(ProjectMode::local), wireString(project.status),
                                  project.archivedAt, snapshot.iconData.has_value(), snapshot.iconData,
                                  project.createdAt, project.updatedAt});
    report.created.projects = 1;

    for (const YTask& task : snapshot.tasks) {
        std::optional<QUuid> categoryId = task.categoryId;
        // After validation each category id has an entry in the map, so the fallback to the id
        // itself is only a default.
        if (categoryId)
            categoryId = categoryIds.value(*categoryId, *categoryId);
        // The values follow the member order of the record, here and in the inserts below, so a
        // member added in the middle shifts them. An empty rule text is stored as no rule. The
        // last member, dueDay, is left to its default of none: an imported due time stays a moment
        // and is not tied to a day.
        ctx.insert(LocalTaskRecord{task.id, kProject, projectId, categoryId, task.title, task.description,
                                   wireString(task.status), task.position, task.dueAt,
                                   task.isRecurring() ? task.recurrence : std::nullopt, task.createdAt,
                                   task.updatedAt,
                                   LocalStoreHelpers::anchorDayFor(task.recurrence, task.dueAt, task.createdAt)});
        for (const YChecklistItem& item : task.checklistItems)
            ctx.insert(LocalChecklistItemRecord{item.id, item.taskId, item.title, item.done, item.position});
        // The row id is made up here because a completion is identified by its occurrence key.
        for (const YTaskCompletion& completion : task.completions)
            ctx.insert(LocalTaskCompletionRecord{
                LocalTaskCompletionRecord::occurrenceKeyFor(completion.taskId, completion.occurrenceDate),
                QUuid::createUuid(), completion.taskId, completion.occurrenceDate});
        // Summed task by task, as these rows are nested. The kinds that are inserted without
        // exception take their count from the size of the snapshot's list instead, while
        // categories and companies are counted one by one because some are reused.
        report.created.checklistItems += task.checklistItems.size();
        report.created.taskCompletions += task.completions.size();
    }
    report.created.tasks = snapshot.tasks.size();

    for (const YNote& note : snapshot.notes) {
        // Keeps the stored form of a note: a task note has only its task id, a project note only
        // the project's id. A project id that came with a task note is dropped.
        const bool taskNote = note.scope == YNoteScope::task;
        ctx.insert(LocalNoteRecord{note.id, wireString(note.scope), taskNote ? note.taskId : std::nullopt,
                                   taskNote ? std::nullopt : std::optional(projectId), bodyWithTitle(note),
                                   note.createdAt, note.updatedAt});
    }
    report.created.notes = snapshot.notes.size();
    // Looks at the snapshot and not at the written rows, which no longer show what was left out.
    countNotKept(snapshot, losses);

    // The empty deletedAt at the end makes the row live. The same holds for the links, vault
    // records, subscriptions, prices and occurrences below.
    for (const YFinanceRecord& record : snapshot.financeRecords)
        ctx.insert(LocalFinanceRecordRecord{record.id, kProject, projectId, wireString(record.type), record.title,
                                            record.amountMinor, record.currency, record.occurredOn, record.notes,
                                            record.createdAt, record.updatedAt, std::nullopt});
    report.created.financeRecords = snapshot.financeRecords.size();

    // The company id needs no mapping, unlike a category id: a company is reused only under its
    // own id.
    for (const YProjectCompanyLink& link : snapshot.projectCompanies)
        ctx.insert(LocalProjectCompanyRecord{link.id, projectId, link.companyId, link.createdAt, link.updatedAt,
                                             std::nullopt});
    report.created.projectCompanies = snapshot.projectCompanies.size();

    // Company, finance record and subscription ids go in unchanged, even though the subscriptions
    // are written later. That order is allowed because the tables enforce no links and validate
    // has checked the targets.
    for (const YVaultRecord& record : snapshot.vaultRecords)
        ctx.insert(LocalVaultRecordRecord{record.id, kProject, projectId, record.companyId, record.financeRecordId,
                                          record.subscriptionId, wireString(record.type), record.name, record.provider,
                                          record.url, record.renewsAt, record.notes, record.details, record.createdAt,
                                          record.updatedAt, std::nullopt});
    report.created.vaultRecords = snapshot.vaultRecords.size();

    // The billing count is stored as given; a count below 2 is read as 1 by the mapper, so 0 in
    // the snapshot acts as 1.
    for (const YSubscription& subscription : snapshot.subscriptions)
        ctx.insert(LocalSubscriptionRecord{subscription.id,
                                           kProject,
                                           projectId,
                                           subscription.name,
                                           subscription.providerName,
                                           wireString(subscription.status),
                                           wireString(subscription.billingInterval),
                                           subscription.billingIntervalCount,
                                           subscription.currentAmountMinor,
                                           subscription.currency,
                                           subscription.nextBillingOn,
                                           subscription.startedOn,
                                           subscription.canceledOn,
                                           subscription.notes,
                                           subscription.createdAt,
                                           subscription.updatedAt,
                                           std::nullopt});
    report.created.subscriptions = snapshot.subscriptions.size();

    for (const YSubscriptionPrice& price : snapshot.subscriptionPrices)
        ctx.insert(LocalSubscriptionPriceRecord{price.id, price.subscriptionId, price.amountMinor, price.currency,
                                                price.effectiveFrom, price.createdAt, price.updatedAt, std::nullopt});
    report.created.subscriptionPrices = snapshot.subscriptionPrices.size();

    // The occurrence key is built anew from subscription id and due day in the store's own form,
    // with the id in upper case, so that later lookups by key find imported occurrences too.
    for (const YSubscriptionPaymentOccurrence& occurrence : snapshot.subscriptionPaymentOccurrences)
        ctx.insert(LocalSubscriptionPaymentOccurrenceRecord{
            occurrence.id,
            LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(occurrence.subscriptionId, occurrence.dueOn),
            occurrence.subscriptionId, occurrence.financeRecordId, occurrence.dueOn, wireString(occurrence.status),
            occurrence.amountMinor, occurrence.currency, occurrence.paidOn, occurrence.notes, occurrence.createdAt,
            occurrence.updatedAt, std::nullopt});
    report.created.subscriptionPaymentOccurrences = snapshot.subscriptionPaymentOccurrences.size();

    // Read back so that the result shows the project as the store holds it, passed through the
    // same mapper as other reads, and not as the snapshot described it.
    const std::optional<LocalProjectRecord> written = ctx.fetchById<LocalProjectRecord>(projectId);
    if (!written)
        throw LocalProjectStoreError::notFound(u"Imported project"_s);
    return {LocalRecordMapper::projectModel(*written), report, losses};
}

} // namespace yorvane
