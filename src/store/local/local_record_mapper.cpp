/*
 * Builds the local store's domain values from its stored records, field by field, and leaves the
 * records as they are. Enumeration texts pass through decode(), where an unknown one becomes a
 * default, while category scopes go through decodeCategoryScope() and may end up empty. Tasks have
 * the one mapping that can query the store context; the others work from their arguments and
 * shared helpers. A note's source and a subscription's monthly equivalent are computed from fields
 * already set on the result, so the assignments before them must stay first.
 */
#include "store/local/local_record_mapper.h"

#include "core/ids.h"
#include "model/currency_code.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_store_context.h"
#include "store/local/local_store_helpers.h"

#include <algorithm>

namespace yorvane {

// Kept apart from decode(), which would turn an unknown text into the project scope; here the
// caller can still tell that no usable scope was stored.
std::optional<YTaskScope> LocalRecordMapper::decodeCategoryScope(const std::optional<QString>& raw)
{
    return raw ? fromWireString<YTaskScope>(*raw) : std::nullopt;
}

// The icon travels as a flag alone: the bytes in the record's iconData are not copied, so a caller
// that needs them must go to the record.
YProject LocalRecordMapper::projectModel(const LocalProjectRecord& record)
{
    YProject project;
    project.id = record.id;
    project.name = record.name;
    project.mode = decode<ProjectMode>(record.modeRaw);
    project.status = decode<YProjectStatus>(record.statusRaw);
    project.archivedAt = record.archivedAt;
    project.hasCustomIcon = record.hasCustomIcon;
    project.createdAt = record.createdAt;
    project.updatedAt = record.updatedAt;
    // Access is no column of the record; it is worked out from the id on each call.
    project.access = LocalDemoAccess::accessFor(record.id);
    return project;
}

// Costs two context reads per task, then leaves all the mapping to the overload below.
YTask LocalRecordMapper::taskModel(const LocalTaskRecord& record, LocalStoreContext& context)
{
    return taskModel(record, context.fetchWhere(&LocalChecklistItemRecord::taskId, record.id),
                     context.fetchWhere(&LocalTaskCompletionRecord::taskId, record.id));
}

// Takes the lists as given: no row's taskId is compared with record.id, so a caller that reads
// rows for many tasks at once must split them by task first. Empty lists give a task without items
// or completions.
YTask LocalRecordMapper::taskModel(const LocalTaskRecord& record,
                                   const QList<LocalChecklistItemRecord>& checklistItems,
                                   const QList<LocalTaskCompletionRecord>& completionRecords)
{
    // Items are mapped first and sorted afterwards, so the caller's const lists keep their own
    // order.
    QList<YChecklistItem> items;
    items.reserve(checklistItems.size());
    for (const LocalChecklistItemRecord& item : checklistItems)
        items.append(checklistItemModel(item));
    // Equal positions fall back to the ids' upper-case text, so the order never depends on insertion.
    std::stable_sort(items.begin(), items.end(), [](const YChecklistItem& a, const YChecklistItem& b) {
        // For example, items (position 2, id c), (1, b), (1, a) come out as (1, a), (1, b), (2,
        // c).
        if (a.position != b.position)
            return a.position < b.position;
        return ids::upper(a.id) < ids::upper(b.id);
    });

    QList<YTaskCompletion> completions;
    completions.reserve(completionRecords.size());
    for (const LocalTaskCompletionRecord& completion : completionRecords)
        completions.append(completionModel(completion));
    // There is no second criterion here: completions with the same occurrenceDate keep the order
    // in which they were passed, which the stable sort guarantees.
    std::stable_sort(completions.begin(), completions.end(), [](const YTaskCompletion& a, const YTaskCompletion& b) {
        return a.occurrenceDate < b.occurrenceDate;
    });

    YTask task;
    task.id = record.id;
    task.scope = decode<YTaskScope>(record.scopeRaw);
    task.projectId = record.projectId;
    task.assigneeUserId = std::nullopt;
    task.categoryId = record.categoryId;
    task.title = record.title;
    task.anchorDay = record.anchorDay;
    task.description = record.taskDescription;
    task.status = decode<YTaskStatus>(record.statusRaw);
    task.position = record.position;
    // The record has two due columns, and both go into the helper; copying dueAt by itself would
    // ignore dueDay.
    task.dueAt = LocalStoreHelpers::dueAtOf(record.dueDay, record.dueAt);
    task.recurrence = record.recurrence;
    // Both lists are moved from here on and must not be read again in this method.
    task.checklistItems = std::move(items);
    task.completions = std::move(completions);
    task.nextOccurrenceAt = std::nullopt;
    task.createdAt = record.createdAt;
    task.updatedAt = record.updatedAt;
    return task;
}

// Format, pin and source are no columns of the note table, so they are set here: the first two as
// constants, the source from the scope.
YNote LocalRecordMapper::noteModel(const LocalNoteRecord& record)
{
    YNote note;
    note.id = record.id;
    note.scope = decode<YNoteScope>(record.scopeRaw);
    note.taskId = record.taskId;
    note.projectId = record.projectId;
    note.body = record.body;
    note.bodyFormat = YNoteBodyFormat::markdown;
    note.pinned = false;
    // Reads the decoded note.scope rather than scopeRaw, so it must follow the decode above. An
    // unknown scope text is already the project scope by then, and the source agrees with it.
    note.source = defaultNoteSource(note.scope);
    note.createdAt = record.createdAt;
    note.updatedAt = record.updatedAt;
    return note;
}

// An empty scope is a regular result here, so callers have to test it before use.
YTaskCategory LocalRecordMapper::categoryModel(const LocalTaskCategoryRecord& record)
{
    YTaskCategory category;
    category.id = record.id;
    category.scope = decodeCategoryScope(record.scopeRaw);
    category.projectId = record.projectId;
    category.label = record.label;
    return category;
}

// Filled by position: the values must follow YChecklistItem's field order, and swapping two fields
// of one type there would still compile.
YChecklistItem LocalRecordMapper::checklistItemModel(const LocalChecklistItemRecord& record)
{
    return YChecklistItem{record.id, record.taskId, record.title, record.done, record.position};
}

// Keeps the task and the day; the record's id and occurrenceKey are not carried over.
YTaskCompletion LocalRecordMapper::completionModel(const LocalTaskCompletionRecord& record)
{
    return YTaskCompletion{record.taskId, record.occurrenceDate};
}

// Dates and progress are copied as stored: the mapping neither compares startOn with targetOn nor
// clamps progressPercent.
YRoadmapItem LocalRecordMapper::roadmapItemModel(const LocalRoadmapItemRecord& record)
{
    YRoadmapItem item;
    item.id = record.id;
    item.projectId = record.projectId;
    item.kind = decode<YRoadmapItemKind>(record.kindRaw);
    item.title = record.title;
    item.description = record.itemDescription;
    item.status = decode<YRoadmapItemStatus>(record.statusRaw);
    item.position = record.position;
    item.startOn = record.startOn;
    item.targetOn = record.targetOn;
    item.progressPercent = record.progressPercent;
    item.createdAt = record.createdAt;
    item.updatedAt = record.updatedAt;
    return item;
}

// The file itself is not opened, so sizeBytes is the figure stored with the record, not a fresh
// measurement.
YDocument LocalRecordMapper::documentModel(const LocalDocumentRecord& record)
{
    YDocument document;
    document.id = record.id;
    document.scope = decode<YTaskScope>(record.scopeRaw);
    document.projectId = record.projectId;
    document.name = record.name;
    document.mimeType = record.mimeType;
    document.sizeBytes = record.sizeBytes;
    document.storageProvider = YDocument::localFileProvider();
    document.hasThumbnail = false;
    document.localFilePath = record.localFilePath;
    document.createdAt = record.createdAt;
    document.updatedAt = record.updatedAt;
    return document;
}

// bookmarkData is handed over as stored, without being interpreted or resolved.
YLocalFolder LocalRecordMapper::localFolderModel(const LocalFolderRecord& record)
{
    YLocalFolder folder;
    folder.id = record.id;
    folder.scope = decode<YTaskScope>(record.scopeRaw);
    folder.projectId = record.projectId;
    folder.name = record.name;
    folder.bookmarkData = record.bookmarkData;
    folder.createdAt = record.createdAt;
    folder.updatedAt = record.updatedAt;
    return folder;
}

// amountMinor keeps its stored value and sign; the kind of record is told by type, which is
// expense for an unknown text.
YFinanceRecord LocalRecordMapper::financeRecordModel(const LocalFinanceRecordRecord& record)
{
    YFinanceRecord out;
    out.id = record.id;
    out.scope = decode<YTaskScope>(record.scopeRaw);
    out.projectId = record.projectId;
    out.type = decode<YFinanceRecordType>(record.typeRaw);
    out.title = record.title;
    out.amountMinor = record.amountMinor;
    // A code stored as eur comes out as EUR, so codes that differ only in case match for the
    // reader.
    out.currency = CurrencyCode::upperCased(record.currency);
    out.occurredOn = record.occurredOn;
    out.notes = record.notes;
    out.createdAt = record.createdAt;
    out.updatedAt = record.updatedAt;
    return out;
}

// The linked vault records come from the caller, because this method has no context to look them
// up with.
YSubscription LocalRecordMapper::subscriptionModel(const LocalSubscriptionRecord& record,
                                                   const QList<YSubscriptionLinkedVaultRecord>& linkedVaultRecords)
{
    YSubscription out;
    out.id = record.id;
    out.scope = decode<YTaskScope>(record.scopeRaw);
    out.projectId = record.projectId;
    out.name = record.name;
    out.providerName = record.providerName;
    out.status = decode<YSubscriptionStatus>(record.statusRaw);
    out.billingInterval = decode<YSubscriptionBillingInterval>(record.billingIntervalRaw);
    // Counts below 2 all mean one interval: 0, 1 and -3 give 1, while 3 stays 3.
    out.billingIntervalCount = record.billingIntervalCount >= 2 ? record.billingIntervalCount : 1;
    out.currentAmountMinor = record.currentAmountMinor;
    out.currency = CurrencyCode::upperCased(record.currency);
    // Uses the decoded interval and the corrected count from out, not the record's raw values, so
    // both must be set before this call.
    out.monthlyEquivalentMinor = LocalStoreHelpers::subscriptionMonthlyEquivalentMinor(
        record.currentAmountMinor, out.billingInterval, out.billingIntervalCount);
    out.nextBillingOn = record.nextBillingOn;
    out.startedOn = record.startedOn;
    out.canceledOn = record.canceledOn;
    out.notes = record.notes;
    out.linkedVaultRecords = linkedVaultRecords;
    out.createdAt = record.createdAt;
    out.updatedAt = record.updatedAt;
    return out;
}

// Filled by position like the checklist item, so the order must follow YSubscriptionPrice's
// fields.
YSubscriptionPrice LocalRecordMapper::subscriptionPriceModel(const LocalSubscriptionPriceRecord& record)
{
    return {record.id,        record.subscriptionId, record.amountMinor, CurrencyCode::upperCased(record.currency),
            record.effectiveFrom, record.createdAt,     record.updatedAt};
}

// The record's occurrenceKey stays behind; the domain value is identified by its id.
YSubscriptionPaymentOccurrence
LocalRecordMapper::subscriptionPaymentOccurrenceModel(const LocalSubscriptionPaymentOccurrenceRecord& record)
{
    YSubscriptionPaymentOccurrence out;
    out.id = record.id;
    out.subscriptionId = record.subscriptionId;
    out.financeRecordId = record.financeRecordId;
    out.dueOn = record.dueOn;
    out.status = decode<YSubscriptionPaymentOccurrenceStatus>(record.statusRaw);
    out.amountMinor = record.amountMinor;
    out.currency = CurrencyCode::upperCased(record.currency);
    out.paidOn = record.paidOn;
    out.notes = record.notes;
    out.createdAt = record.createdAt;
    out.updatedAt = record.updatedAt;
    return out;
}

YCompany LocalRecordMapper::companyModel(const LocalCompanyRecord& record)
{
    YCompany out;
    out.id = record.id;
    out.type = decode<YCompanyType>(record.typeRaw);
    out.name = record.name;
    out.websiteUrl = record.websiteUrl;
    out.notes = record.notes;
    out.createdAt = record.createdAt;
    out.updatedAt = record.updatedAt;
    return out;
}

// Company, finance record and subscription are passed on as ids; none of them is looked up here.
YVaultRecord LocalRecordMapper::vaultRecordModel(const LocalVaultRecordRecord& record)
{
    YVaultRecord out;
    out.id = record.id;
    out.scope = decode<YTaskScope>(record.scopeRaw);
    out.projectId = record.projectId;
    out.companyId = record.companyId;
    out.financeRecordId = record.financeRecordId;
    out.subscriptionId = record.subscriptionId;
    out.type = decode<YVaultRecordType>(record.typeRaw);
    out.name = record.name;
    out.provider = record.provider;
    out.url = record.url;
    out.renewsAt = record.renewsAt;
    // The test protects the dereference. A renewal on 5 March 2024 gives a reminder on 24 February
    // 2024, as that February has 29 days.
    out.renewalReminderOn = record.renewsAt ? LocalStoreHelpers::addDays(*record.renewsAt, -10) : std::nullopt;
    out.notes = record.notes;
    out.details = record.details;
    out.createdAt = record.createdAt;
    out.updatedAt = record.updatedAt;
    return out;
}

} // namespace yorvane
