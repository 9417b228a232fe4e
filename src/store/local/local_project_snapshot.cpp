/*
 * Gathers everything a local project owns through the caller's context, maps the rows to domain
 * values and puts each kind into a fixed order. The project record is looked up first, so an
 * unknown id throws before any other query runs. The order of the sections matters: ids collected
 * from the kept finance records, subscriptions and companies decide which prices and payment
 * occurrences are taken and which references a vault record may keep. Nothing is written back, so
 * changes made to a value on the way affect the snapshot alone.
 */
#include "store/local/local_project_snapshot.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "core/ids.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"
#include "store/local/local_store_helpers.h"

#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Works on its own copy of the list, so the caller's stays as it was. The sort is stable: elements
// for which `less` holds in neither direction keep the order in which they were fetched, which
// settles ties the comparators below leave open.
template <class T, class Less> QList<T> sorted(QList<T> list, Less less)
{
    std::stable_sort(list.begin(), list.end(), less);
    return list;
}

} // namespace

LocalProjectExportSnapshot LocalProjectSnapshot::take(LocalStoreContext& context, const QUuid& projectId,
                                                     const QString& localeId)
{
    // Kept until the end, where both the project model and iconData are taken from this one
    // record.
    const LocalProjectRecord projectRecord = LocalRecordLookup::required<LocalProjectRecord>(projectId, context);
    LocalProjectExportSnapshot snapshot;

    // Each kind is read with one query limited to the project (its rows come through the project and task
    // indexes), so a snapshot costs what the project holds, not what the account holds.
    const SqliteValue project = sqlValue(projectId);
    // A bare condition, reused by three queries. Because the parameter is numbered, the notes
    // query can mention ?1 twice and still bind a single value.
    const QString ofTheTasks = u"\"taskId\" IN (SELECT \"id\" FROM \"LocalTaskRecord\" WHERE \"projectId\" = ?1)"_s;
    QHash<QUuid, QList<LocalChecklistItemRecord>> items;
    // Groups the rows by task up front, so the task loop needs a hash lookup and no query per
    // task. The reference is non-const to allow the move, and the key is read before the record is
    // moved from.
    for (LocalChecklistItemRecord& item : context.fetchMatching<LocalChecklistItemRecord>(ofTheTasks, {project}))
        items[item.taskId].append(std::move(item));
    QHash<QUuid, QList<LocalTaskCompletionRecord>> completions;
    for (LocalTaskCompletionRecord& completion : context.fetchMatching<LocalTaskCompletionRecord>(ofTheTasks, {project}))
        completions[completion.taskId].append(std::move(completion));

    // Read once for the whole snapshot, so tasks handled on either side of midnight are all
    // normalized against the same day.
    const QString today = personTodayKey();
    QList<YTask> tasks;
    // items.value() and completions.value() answer an empty list for a task that has none, without
    // adding an entry to the hash.
    for (const LocalTaskRecord& record : context.fetchWhere(&LocalTaskRecord::projectId, std::optional(projectId))) {
        tasks.append(LocalStoreHelpers::normalized(
            LocalRecordMapper::taskModel(record, items.value(record.id), completions.value(record.id)),
            LocalStoreHelpers::anchorDayOf(record.anchorDay, record.dueAt, record.createdAt), today));
    }
    // Tasks at positions 2, 1 and 1 come out with the two at 1 first, the earlier created of them
    // leading.
    snapshot.tasks = sorted(tasks, [](const YTask& a, const YTask& b) {
        if (a.position != b.position)
            return a.position < b.position;
        if (a.createdAt != b.createdAt)
            return a.createdAt < b.createdAt;
        // The last tie-break: tasks with equal position and creation time still get one order,
        // whatever order the rows were read in.
        return ids::upper(a.id) < ids::upper(b.id);
    });

    QList<YNote> notes;
    // A note counts when it belongs to the project itself or to one of its tasks. With both
    // conditions in one WHERE, a note that meets both is still returned once. The rowid order
    // decides between notes created at the same moment, since the sort below is stable.
    for (const LocalNoteRecord& record :
         context.fetchMatching<LocalNoteRecord>(u"\"projectId\" = ?1 OR "_s + ofTheTasks + u" ORDER BY rowid"_s,
                                                {project}))
        notes.append(LocalRecordMapper::noteModel(record));
    snapshot.notes = sorted(notes, [](const YNote& a, const YNote& b) { return a.createdAt < b.createdAt; });

    QList<YFinanceRecord> financeRecords;
    // Holds only the records that are kept, so a vault record pointing at a soft-deleted finance
    // record loses that reference further down.
    QSet<QUuid> financeRecordIds;
    for (const LocalFinanceRecordRecord& record : context.fetchWhere(&LocalFinanceRecordRecord::projectId, std::optional(projectId))) {
        if (record.projectId == projectId && !record.deletedAt) {
            financeRecords.append(LocalRecordMapper::financeRecordModel(record));
            financeRecordIds.insert(record.id);
        }
    }
    snapshot.financeRecords = sorted(financeRecords, [](const YFinanceRecord& a, const YFinanceRecord& b) {
        if (a.occurredOn != b.occurredOn)
            return a.occurredOn < b.occurredOn;
        return a.createdAt < b.createdAt;
    });

    QList<YSubscription> subscriptions;
    // Filled together with the list and used three times below: for prices, for payment
    // occurrences and for the subscription references of vault records.
    QSet<QUuid> subscriptionIds;
    for (const LocalSubscriptionRecord& record : context.fetchWhere(&LocalSubscriptionRecord::projectId, std::optional(projectId))) {
        if (record.projectId == projectId && !record.deletedAt) {
            subscriptions.append(LocalRecordMapper::subscriptionModel(record, {}));
            subscriptionIds.insert(record.id);
        }
    }
    snapshot.subscriptions = sorted(subscriptions, [](const YSubscription& a, const YSubscription& b) {
        // A subscription without a next billing day compares as empty text and so comes before
        // those that have one; several without a day are ordered by creation time.
        const QString dayA = a.nextBillingOn.value_or(QString());
        const QString dayB = b.nextBillingOn.value_or(QString());
        if (dayA != dayB)
            return dayA < dayB;
        return a.createdAt < b.createdAt;
    });

    QList<YSubscriptionPrice> prices;
    // Prices are matched by their subscription, so this must run after the subscription loop. A
    // price that is not deleted is still left out when its subscription was, because that id never
    // entered the set.
    for (const LocalSubscriptionPriceRecord& record : context.fetchAll<LocalSubscriptionPriceRecord>()) {
        if (!subscriptionIds.contains(record.subscriptionId) || record.deletedAt)
            continue;
        prices.append(LocalRecordMapper::subscriptionPriceModel(record));
    }
    snapshot.subscriptionPrices = sorted(prices, [](const YSubscriptionPrice& a, const YSubscriptionPrice& b) {
        if (a.effectiveFrom != b.effectiveFrom)
            return a.effectiveFrom < b.effectiveFrom;
        return a.createdAt < b.createdAt;
    });

    QList<YSubscriptionPaymentOccurrence> occurrences;
    for (const LocalSubscriptionPaymentOccurrenceRecord& record :
         context.fetchAll<LocalSubscriptionPaymentOccurrenceRecord>()) {
        // The same two conditions as for prices: a kept subscription, and an occurrence that is
        // not itself deleted.
        if (subscriptionIds.contains(record.subscriptionId) && !record.deletedAt)
            occurrences.append(LocalRecordMapper::subscriptionPaymentOccurrenceModel(record));
    }
    snapshot.subscriptionPaymentOccurrences
        = sorted(occurrences, [](const YSubscriptionPaymentOccurrence& a, const YSubscriptionPaymentOccurrence& b) {
              if (a.dueOn != b.dueOn)
                  return a.dueOn < b.dueOn;
              return a.createdAt < b.createdAt;
          });

    QList<YProjectCompanyLink> links;
    QSet<QUuid> linkedCompanyIds;
    for (const LocalProjectCompanyRecord& record : context.fetchWhere(&LocalProjectCompanyRecord::projectId, projectId)) {
        if (record.projectId != projectId || record.deletedAt)
            continue;
        // Filled by position, so the order here must follow the fields of YProjectCompanyLink; ids
        // given in the wrong order would still compile.
        links.append(YProjectCompanyLink{record.id, record.projectId, record.companyId, record.createdAt,
                                         record.updatedAt});
        // As a set it absorbs duplicates: a company linked twice is still added once below,
        // because that loop runs over companies and not over links.
        linkedCompanyIds.insert(record.companyId);
    }
    snapshot.projectCompanies = sorted(links, [](const YProjectCompanyLink& a, const YProjectCompanyLink& b) {
        if (a.createdAt != b.createdAt)
            return a.createdAt < b.createdAt;
        return ids::upper(a.id) < ids::upper(b.id);
    });

    QList<YCompany> companies;
    // Narrower than linkedCompanyIds: a linked company that is soft-deleted is absent here, and
    // vault references to it are cleared.
    QSet<QUuid> companyIds;
    for (const LocalCompanyRecord& record : context.fetchAll<LocalCompanyRecord>()) {
        if (linkedCompanyIds.contains(record.id) && !record.deletedAt) {
            companies.append(LocalRecordMapper::companyModel(record));
            companyIds.insert(record.id);
        }
    }
    // Names the collation treats as equal compare as 0, so neither goes first and they keep their
    // fetched order.
    snapshot.companies = sorted(companies, [&localeId](const YCompany& a, const YCompany& b) {
        return icu::compare(a.name, b.name, localeId) < 0;
    });

    QList<YVaultRecord> vaultRecords;
    for (const LocalVaultRecordRecord& record : context.fetchWhere(&LocalVaultRecordRecord::projectId, std::optional(projectId))) {
        if (record.projectId != projectId || record.deletedAt)
            continue;
        // A mutable copy, since references may be cleared on it. If a vault record names a kept
        // company and a deleted subscription, it stays in the snapshot with companyId intact and
        // subscriptionId empty.
        YVaultRecord vault = LocalRecordMapper::vaultRecordModel(record);
        // A reference to something the snapshot does not carry would point nowhere on the other side.
        if (vault.companyId && !companyIds.contains(*vault.companyId))
            vault.companyId.reset();
        if (vault.financeRecordId && !financeRecordIds.contains(*vault.financeRecordId))
            vault.financeRecordId.reset();
        if (vault.subscriptionId && !subscriptionIds.contains(*vault.subscriptionId))
            vault.subscriptionId.reset();
        vaultRecords.append(vault);
    }
    // Records without a renewal day come first, as with subscriptions above.
    snapshot.vaultRecords = sorted(vaultRecords, [](const YVaultRecord& a, const YVaultRecord& b) {
        const QString dayA = a.renewsAt.value_or(QString());
        const QString dayB = b.renewsAt.value_or(QString());
        if (dayA != dayB)
            return dayA < dayB;
        return a.createdAt < b.createdAt;
    });

    snapshot.project = LocalRecordMapper::projectModel(projectRecord);

    QList<YTaskCategory> categories;
    // A project without categories of its own gets the legacy ones here, so the snapshot can carry
    // categories whose rows name no project.
    for (const LocalTaskCategoryRecord& record :
         LocalRecordLookup::fetchCategories(context, TaskListContext::project(projectId)))
        categories.append(LocalRecordMapper::categoryModel(record));
    snapshot.categories = sorted(categories, [&localeId](const YTaskCategory& a, const YTaskCategory& b) {
        return icu::compare(a.label, b.label, localeId) < 0;
    });

    snapshot.iconData = projectRecord.iconData;
    return snapshot;
}

} // namespace yorvane
