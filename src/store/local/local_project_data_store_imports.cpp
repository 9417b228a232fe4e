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
#include "store/local/local_demo_access.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_store_helpers.h"

#include <QHash>

#include <limits>

using namespace Qt::StringLiterals;

namespace yorvane {

// CSV imports into a local project. Each import is one operation: rows are written as the parser hands them
// over, so a large file never sits in memory as drafts, and the transaction makes the import land whole or not
// at all. A text that turns out unreadable halfway rolls back what its first rows wrote and answers with the
// file's one error report. The result, which marks rows imported, is returned only once they are committed.
//
// A file whose rows are all refused touches nothing: the project and its categories are looked at only when
// the first row is to be written.

namespace {

template <class Context> QUuid projectOf(const Context& context, const LocalCsvImport::Target& target)
{
    if (context.isPersonal())
        throw LocalProjectStoreError::unsupported(target.personalRefusalKind, target.personalRefusal);
    return *context.projectId();
}

// The project of an import; none for the personal list, which this computer keeps only in the demo workspace
// (elsewhere it lives in the cloud).
template <class Context>
std::optional<QUuid> recordProjectOf(const Context& context, const LocalCsvImport::Target& target)
{
    if (context.isPersonal() && LocalDemoAccess::isEnabled())
        return std::nullopt;
    return projectOf(context, target);
}

// Writes task rows into a project's list, or the personal list when there is no project: the first one
// checks the project and reads the list's categories and last position.
class TaskRowWriter {
public:
    TaskRowWriter(LocalStoreContext& ctx, const std::optional<QUuid>& projectId)
        : ctx_(ctx)
        , projectId_(projectId)
    {
    }

    void write(const TaskCSVImportDraft& draft, QList<YImportRowReport>& reports)
    {
        if (!started_)
            start();
        LocalTaskRecord task;
        task.id = draft.id;
        task.scopeRaw = scopeRaw();
        task.projectId = projectId_;
        if (draft.categoryLabel)
            task.categoryId = categoryFor(*draft.categoryLabel);
        task.title = draft.title;
        task.taskDescription = draft.description;
        task.statusRaw = wireString(draft.status);
        if (!nextPosition_)
            throw LocalProjectStoreError::conflict(
                u"The tasks of this project are numbered too high to add imported tasks after them."_s);
        task.position = *nextPosition_;
        nextPosition_ = task.position < std::numeric_limits<qint64>::max() ? std::optional(task.position + 1)
                                                                          : std::nullopt;
        task.dueAt = draft.dueAt;
        task.dueDay = draft.dueDay;
        task.recurrence = draft.recurrence;
        task.createdAt = now_;
        task.updatedAt = now_;
        task.anchorDay = LocalStoreHelpers::anchorDayFor(task.recurrence, task.dueAt, task.createdAt);
        ctx_.insert(task);
        LocalCsvImport::markImportSuccess(reports, draft.row, draft.id);
    }

    // Whether any row was written; the project then counts as changed.
    bool finish()
    {
        if (started_ && projectId_)
            LocalRecordLookup::touchProject(*projectId_, ctx_);
        return started_;
    }

private:
    void start()
    {
        started_ = true;
        if (projectId_)
            LocalRecordLookup::required<LocalProjectRecord>(*projectId_, ctx_);
        const QList<LocalTaskCategoryRecord> categories = LocalRecordLookup::fetchCategories(
            ctx_, projectId_ ? TaskListContext::project(*projectId_) : TaskListContext::personal());
        categoryCount_ = categories.size();
        if (categoryCount_ > TaskCategoryPolicy::limit)
            throw LocalProjectStoreError::conflict(TaskCategoryPolicy::limitMessage());
        // An earlier category keeps a key that a later one repeats.
        for (const LocalTaskCategoryRecord& category : categories)
            categoryByKey_.insert(YTaskCategory::labelKey(category.label), category.id);
        // Imported tasks follow the project's last task (of any status), in row order.
        std::optional<qint64> last;
        for (const LocalTaskRecord& task : ctx_.fetchWhere(&LocalTaskRecord::projectId, projectId_)) {
            if (projectId_ || task.scopeRaw == u"personal")
                last = std::max(last.value_or(task.position), task.position);
        }
        if (last)
            nextPosition_ = *last < std::numeric_limits<qint64>::max() ? std::optional(*last + 1) : std::nullopt;
        now_ = Clock::current().now();
    }

    // The category of a label by the store's one category key; a new key makes a category (labelled as the
    // first row writes it, trimmed) while the list has room.
    QUuid categoryFor(const QString& label)
    {
        auto key = keyByLabel_.constFind(label);
        if (key == keyByLabel_.cend())
            key = keyByLabel_.insert(label, YTaskCategory::labelKey(label));
        if (const auto found = categoryByKey_.constFind(*key); found != categoryByKey_.cend())
            return *found;
        if (categoryCount_ >= TaskCategoryPolicy::limit)
            throw LocalProjectStoreError::conflict(TaskCategoryPolicy::limitMessage());
        const LocalTaskCategoryRecord category{QUuid::createUuid(), scopeRaw(), projectId_, label.trimmed()};
        ctx_.insert(category);
        ++categoryCount_;
        categoryByKey_.insert(*key, category.id);
        return category.id;
    }

    QString scopeRaw() const { return projectId_ ? u"project"_s : u"personal"_s; }

    LocalStoreContext& ctx_;
    const std::optional<QUuid> projectId_;
    bool started_ = false;
    qsizetype categoryCount_ = 0;
    QHash<QString, QUuid> categoryByKey_;
    // Each distinct label of the file is folded once.
    QHash<QString, QString> keyByLabel_;
    // Nothing once the positions ran out.
    std::optional<qint64> nextPosition_ = 0;
    QDateTime now_;
};

// Writes records whose ids the rows bring: a taken id (a record of the type in any project or scope, deleted
// or not, or an earlier row of the same file) makes its row an error instead. `fill` sets the fields that come
// from the row; `then` writes what goes with the record (a subscription's first price).
template <class Record, class Draft> class RecordRowWriter {
public:
    using Fill = std::function<void(const Draft&, Record&)>;
    using Then = std::function<void(const Draft&, const Record&, LocalStoreContext&)>;

    RecordRowWriter(LocalStoreContext& ctx, const std::optional<QUuid>& projectId, const LocalCsvImport::Target& target, Fill fill,
                    Then then)
        : ctx_(ctx)
        , projectId_(projectId)
        , target_(target)
        , fill_(std::move(fill))
        , then_(std::move(then))
    {
    }

    void write(const Draft& draft, QList<YImportRowReport>& reports)
    {
        if (!started_) {
            started_ = true;
            if (projectId_)
                LocalRecordLookup::required<LocalProjectRecord>(*projectId_, ctx_);
            now_ = Clock::current().now();
        }
        if (ctx_.fetchById<Record>(draft.id)) {
            LocalCsvImport::markDuplicate(reports, draft.row, target_.duplicateMessage);
            return;
        }
        Record record;
        record.id = draft.id;
        record.scopeRaw = projectId_ ? u"project"_s : u"personal"_s;
        record.projectId = projectId_;
        fill_(draft, record);
        record.createdAt = now_;
        record.updatedAt = now_;
        ctx_.insert(record);
        if (then_)
            then_(draft, record, ctx_);
        LocalCsvImport::markImportSuccess(reports, draft.row, draft.id);
        ++written_;
    }

    // Whether any record was written; only then does the project count as changed.
    bool finish()
    {
        if (written_ > 0 && projectId_)
            LocalRecordLookup::touchProject(*projectId_, ctx_);
        return written_ > 0;
    }

private:
    LocalStoreContext& ctx_;
    const std::optional<QUuid> projectId_;
    const LocalCsvImport::Target& target_;
    Fill fill_;
    Then then_;
    bool started_ = false;
    qsizetype written_ = 0;
    QDateTime now_;
};

// The frame of every import. `perform` runs a unit of work as one operation; `read` streams the text's drafts;
// `parse` reads the text without a store, for the answer of a store that did not open.
template <class Draft, class Perform, class MakeWriter, class Read, class Parse>
YImportApplyResult importRows(const LocalCsvImport::Target& target, const QString& csv, Perform perform,
                              MakeWriter makeWriter, Read read, Parse parse)
{
    QList<YImportRowReport> reports;
    bool applied = false;
    try {
        applied = perform([&](LocalStoreContext& ctx) {
            reports.clear();
            auto writer = makeWriter(ctx);
            read(
                csv, [&](Draft&& draft) { writer.write(draft, reports); }, reports);
            return writer.finish();
        });
    } catch (const CSVTargetImportParser::ParserError& error) {
        return LocalCsvImport::result(target, false, {CSVTargetImportParser::fileErrorReport(error)});
    } catch (const LocalProjectStoreError& error) {
        // A file without a row to write needs no store: its reports are the answer even then.
        if (error.kind() != LocalProjectStoreError::Kind::unavailable)
            throw;
        auto parsed = parse(csv);
        if (!parsed.drafts.isEmpty())
            throw;
        return LocalCsvImport::result(target, false, std::move(parsed.reports));
    }
    return LocalCsvImport::result(target, applied, std::move(reports));
}

} // namespace

YImportApplyResult LocalProjectDataStore::importTasksCSV(const TaskListContext& context, const QString& csv)
{
    const LocalCsvImport::Target& target = LocalCsvImport::tasks();
    const std::optional<QUuid> projectId = recordProjectOf(context, target);
    return importRows<TaskCSVImportDraft>(
        target, csv, [this](auto&& work) { return perform(work); },
        [&](LocalStoreContext& ctx) { return TaskRowWriter(ctx, projectId); },
        TaskCSVImportParser::read, TaskCSVImportParser::parse);
}

YImportApplyResult LocalProjectDataStore::importFinanceRecordsCSV(const FinanceContext& context, const QString& csv)
{
    const LocalCsvImport::Target& target = LocalCsvImport::financeRecords();
    const std::optional<QUuid> projectId = recordProjectOf(context, target);
    using Writer = RecordRowWriter<LocalFinanceRecordRecord, FinanceRecordCSVImportDraft>;
    const auto fill = [](const FinanceRecordCSVImportDraft& draft, LocalFinanceRecordRecord& record) {
        record.typeRaw = wireString(draft.type);
        record.title = draft.title;
        record.amountMinor = draft.amountMinor;
        record.currency = draft.currency.toUpper();
        record.occurredOn = draft.occurredOn;
        record.notes = draft.notes;
    };
    return importRows<FinanceRecordCSVImportDraft>(
        target, csv, [this](auto&& work) { return perform(work); },
        [&](LocalStoreContext& ctx) { return Writer(ctx, projectId, target, fill, {}); },
        FinanceRecordCSVImportParser::read, FinanceRecordCSVImportParser::parse);
}

YImportApplyResult LocalProjectDataStore::importSubscriptionsCSV(const FinanceContext& context, const QString& csv)
{
    const LocalCsvImport::Target& target = LocalCsvImport::subscriptions();
    const std::optional<QUuid> projectId = recordProjectOf(context, target);
    using Writer = RecordRowWriter<LocalSubscriptionRecord, SubscriptionCSVImportDraft>;
    const auto fill = [](const SubscriptionCSVImportDraft& draft, LocalSubscriptionRecord& record) {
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
    };
    // The first price: from the start, else from the next billing day, else from the day of the import.
    const auto firstPrice = [](const SubscriptionCSVImportDraft& draft, const LocalSubscriptionRecord& record,
                               LocalStoreContext& ctx) {
        const QString today = LocalStoreHelpers::calendarDay(record.createdAt);
        ctx.insert(LocalSubscriptionPriceRecord{QUuid::createUuid(), record.id, record.currentAmountMinor,
                                                record.currency,
                                                draft.startedOn.value_or(draft.nextBillingOn.value_or(today)),
                                                record.createdAt, record.updatedAt, std::nullopt});
    };
    return importRows<SubscriptionCSVImportDraft>(
        target, csv, [this](auto&& work) { return perform(work); },
        [&](LocalStoreContext& ctx) { return Writer(ctx, projectId, target, fill, firstPrice); },
        SubscriptionCSVImportParser::read, SubscriptionCSVImportParser::parse);
}

YImportApplyResult LocalProjectDataStore::importDomainRecordsCSV(const VaultContext& context, const QString& csv)
{
    const LocalCsvImport::Target& target = LocalCsvImport::domains();
    const std::optional<QUuid> projectId = recordProjectOf(context, target);
    using Writer = RecordRowWriter<LocalVaultRecordRecord, DomainCSVImportDraft>;
    // No password, company or cost link comes with an imported domain.
    const auto fill = [](const DomainCSVImportDraft& draft, LocalVaultRecordRecord& record) {
        record.typeRaw = wireString(YVaultRecordType::domain);
        record.name = draft.name;
        record.provider = draft.provider;
        record.url = draft.url;
        record.renewsAt = draft.renewsAt;
        record.notes = draft.notes;
    };
    return importRows<DomainCSVImportDraft>(
        target, csv, [this](auto&& work) { return perform(work); },
        [&](LocalStoreContext& ctx) { return Writer(ctx, projectId, target, fill, {}); },
        DomainCSVImportParser::read, DomainCSVImportParser::parse);
}

} // namespace yorvane
