#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "model/task_category_policy.h"
#include "model/vault/y_vault_record_type.h"
#include "store/csv/domain_csv_import_parser.h"
#include "store/csv/finance_record_csv_import_parser.h"
#include "store/csv/subscription_csv_import_parser.h"
#include "store/csv/task_csv_import_parser.h"
#include "store/local/local_csv_import.h"
#include "store/local/local_default_categories.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_store_helpers.h"

#include <QHash>

#include <limits>

using namespace Qt::StringLiterals;

namespace yorvane {

// CSV imports into a local project. The text is parsed before the store is locked (parsing is pure and may
// take a while); then every accepted row is written inside one operation, so an import lands whole or not at
// all, and the result, which marks rows imported, is only returned once the rows are committed.

namespace {

template <class Context> QUuid projectOf(const Context& context, const LocalCsvImport::Target& target)
{
    if (context.isPersonal())
        throw LocalProjectStoreError::unsupported(target.personalRefusal);
    return *context.projectId();
}

// Writes the drafts whose ids are free and marks their rows; a taken id (any record of the type, of any
// project or scope, deleted or not, or an earlier row of the same file) makes its row an error. Touches the
// project only when something was written.
template <class Record, class Draft, class Write>
YImportApplyResult writeRecords(LocalStoreContext& ctx, const LocalCsvImport::Target& target, const QUuid& projectId,
                                CSVTargetImportParser::ParseResult<Draft>& parsed, Write write)
{
    LocalRecordLookup::required<LocalProjectRecord>(projectId, ctx);
    const QDateTime now = Clock::current().now();
    qsizetype written = 0;
    for (const Draft& draft : parsed.drafts) {
        if (ctx.fetchById<Record>(draft.id)) {
            LocalCsvImport::markDuplicate(parsed.reports, draft.row, target.duplicateMessage);
            continue;
        }
        write(draft, now);
        LocalCsvImport::markImportSuccess(parsed.reports, draft.row, draft.id);
        ++written;
    }
    if (written > 0)
        LocalRecordLookup::touchProject(projectId, ctx);
    return LocalCsvImport::result(target, written > 0, std::move(parsed.reports));
}

} // namespace

YImportApplyResult LocalProjectDataStore::importTasksCSV(const TaskListContext& context, const QString& csv)
{
    const LocalCsvImport::Target& target = LocalCsvImport::tasks();
    const QUuid projectId = projectOf(context, target);
    TaskCSVImportParser::ParseResult parsed = TaskCSVImportParser::parse(csv);
    if (parsed.drafts.isEmpty())
        return LocalCsvImport::result(target, false, std::move(parsed.reports));

    return perform([&](LocalStoreContext& ctx) {
        LocalRecordLookup::required<LocalProjectRecord>(projectId, ctx);

        // Labels match by the one category key the whole store uses, so a label differing only in case,
        // accents or spacing links to the existing category instead of making a second one.
        const QList<LocalTaskCategoryRecord> categories = LocalRecordLookup::fetchCategories(ctx, context);
        QHash<QString, QUuid> categoryByKey;
        for (const LocalTaskCategoryRecord& category : categories)
            categoryByKey.insert(LocalDefaultCategories::categoryLabelKey(category.label), category.id);
        QHash<QString, QString> keyByLabel; // each distinct label is folded once
        const auto keyOf = [&](const QString& label) {
            auto found = keyByLabel.constFind(label);
            if (found == keyByLabel.cend())
                found = keyByLabel.insert(label, LocalDefaultCategories::categoryLabelKey(label));
            return *found;
        };

        QList<LocalTaskCategoryRecord> newCategories;
        QHash<QString, QUuid> newByKey;
        for (const TaskCSVImportDraft& draft : parsed.drafts) {
            if (!draft.categoryLabel)
                continue;
            const QString key = keyOf(*draft.categoryLabel);
            if (key.isEmpty() || categoryByKey.contains(key) || newByKey.contains(key))
                continue;
            LocalTaskCategoryRecord category;
            category.id = QUuid::createUuid();
            category.scopeRaw = u"project"_s;
            category.projectId = projectId;
            category.label = draft.categoryLabel->trimmed();
            newByKey.insert(key, category.id);
            newCategories.append(category);
        }
        if (categories.size() + newCategories.size() > TaskCategoryPolicy::limit)
            throw LocalProjectStoreError::conflict(TaskCategoryPolicy::limitMessage());
        for (const LocalTaskCategoryRecord& category : newCategories) {
            ctx.insert(category);
            categoryByKey.insert(LocalDefaultCategories::categoryLabelKey(category.label), category.id);
        }

        // The imported tasks follow the project's last task, in row order.
        qint64 base = 0;
        const QList<LocalTaskRecord> existing = ctx.fetchWhere(&LocalTaskRecord::projectId, projectId);
        if (!existing.isEmpty()) {
            const qint64 last = std::max_element(existing.cbegin(), existing.cend(), [](const auto& a, const auto& b) {
                                    return a.position < b.position;
                                })->position;
            if (last > std::numeric_limits<qint64>::max() - qint64(parsed.drafts.size()))
                throw LocalProjectStoreError::conflict(
                    u"The tasks of this project are numbered too high to add imported tasks after them."_s);
            base = last + 1;
        }

        const QDateTime now = Clock::current().now();
        qint64 index = 0;
        for (const TaskCSVImportDraft& draft : parsed.drafts) {
            LocalTaskRecord task;
            task.id = draft.id;
            task.scopeRaw = u"project"_s;
            task.projectId = projectId;
            if (draft.categoryLabel)
                task.categoryId = categoryByKey.value(keyOf(*draft.categoryLabel));
            task.title = draft.title;
            task.taskDescription = draft.description;
            task.statusRaw = wireString(draft.status);
            task.position = base + index++;
            task.dueAt = draft.dueAt;
            task.recurrence = draft.recurrence;
            task.createdAt = now;
            task.updatedAt = now;
            ctx.insert(task);
            LocalCsvImport::markImportSuccess(parsed.reports, draft.row, draft.id);
        }
        LocalRecordLookup::touchProject(projectId, ctx);
        return LocalCsvImport::result(target, true, std::move(parsed.reports));
    });
}

YImportApplyResult LocalProjectDataStore::importFinanceRecordsCSV(const FinanceContext& context, const QString& csv)
{
    const LocalCsvImport::Target& target = LocalCsvImport::financeRecords();
    const QUuid projectId = projectOf(context, target);
    FinanceRecordCSVImportParser::ParseResult parsed = FinanceRecordCSVImportParser::parse(csv);
    if (parsed.drafts.isEmpty())
        return LocalCsvImport::result(target, false, std::move(parsed.reports));

    return perform([&](LocalStoreContext& ctx) {
        return writeRecords<LocalFinanceRecordRecord>(
            ctx, target, projectId, parsed, [&](const FinanceRecordCSVImportDraft& draft, const QDateTime& now) {
                LocalFinanceRecordRecord record;
                record.id = draft.id;
                record.scopeRaw = u"project"_s;
                record.projectId = projectId;
                record.typeRaw = wireString(draft.type);
                record.title = draft.title;
                record.amountMinor = draft.amountMinor;
                record.currency = draft.currency.toUpper();
                record.occurredOn = draft.occurredOn;
                record.notes = draft.notes;
                record.createdAt = now;
                record.updatedAt = now;
                ctx.insert(record);
            });
    });
}

YImportApplyResult LocalProjectDataStore::importSubscriptionsCSV(const FinanceContext& context, const QString& csv)
{
    const LocalCsvImport::Target& target = LocalCsvImport::subscriptions();
    const QUuid projectId = projectOf(context, target);
    SubscriptionCSVImportParser::ParseResult parsed = SubscriptionCSVImportParser::parse(csv);
    if (parsed.drafts.isEmpty())
        return LocalCsvImport::result(target, false, std::move(parsed.reports));

    return perform([&](LocalStoreContext& ctx) {
        return writeRecords<LocalSubscriptionRecord>(
            ctx, target, projectId, parsed, [&](const SubscriptionCSVImportDraft& draft, const QDateTime& now) {
                LocalSubscriptionRecord record;
                record.id = draft.id;
                record.scopeRaw = u"project"_s;
                record.projectId = projectId;
                record.name = draft.name;
                record.providerName = draft.providerName;
                record.statusRaw = wireString(YSubscriptionStatus::active);
                record.billingIntervalRaw = wireString(draft.billingInterval);
                record.billingIntervalCount = draft.billingIntervalCount;
                record.currentAmountMinor = draft.amountMinor;
                record.currency = draft.currency.toUpper();
                record.nextBillingOn = draft.nextBillingOn;
                record.startedOn = draft.startedOn;
                record.notes = draft.notes;
                record.createdAt = now;
                record.updatedAt = now;
                ctx.insert(record);

                // The first price: from the start, else from the next billing day, else from today.
                LocalSubscriptionPriceRecord price;
                price.id = QUuid::createUuid();
                price.subscriptionId = record.id;
                price.amountMinor = record.currentAmountMinor;
                price.currency = record.currency;
                price.effectiveFrom
                    = draft.startedOn.value_or(draft.nextBillingOn.value_or(LocalStoreHelpers::calendarDay(now)));
                price.createdAt = now;
                price.updatedAt = now;
                ctx.insert(price);
            });
    });
}

YImportApplyResult LocalProjectDataStore::importDomainRecordsCSV(const VaultContext& context, const QString& csv)
{
    const LocalCsvImport::Target& target = LocalCsvImport::domains();
    const QUuid projectId = projectOf(context, target);
    DomainCSVImportParser::ParseResult parsed = DomainCSVImportParser::parse(csv);
    if (parsed.drafts.isEmpty())
        return LocalCsvImport::result(target, false, std::move(parsed.reports));

    return perform([&](LocalStoreContext& ctx) {
        return writeRecords<LocalVaultRecordRecord>(
            ctx, target, projectId, parsed, [&](const DomainCSVImportDraft& draft, const QDateTime& now) {
                LocalVaultRecordRecord record;
                record.id = draft.id;
                record.scopeRaw = u"project"_s;
                record.projectId = projectId;
                record.typeRaw = wireString(YVaultRecordType::domain);
                record.name = draft.name;
                record.provider = draft.provider;
                record.url = draft.url;
                record.renewsAt = draft.renewsAt;
                record.notes = draft.notes;
                record.createdAt = now;
                record.updatedAt = now;
                ctx.insert(record);
            });
    });
}

} // namespace yorvane
