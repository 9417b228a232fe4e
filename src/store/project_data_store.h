#pragma once

// The one data-access interface of the application. Every feature model is handed a ProjectDataStore and
// reaches project and personal data through nothing else. Three stores implement it: the local store on
// this computer, the cloud store over the backend and the routing store that holds one of each and picks,
// per call, the store that answers (the application hands out only the routing store).
//
// Calling conventions, the same for every store:
// - Every operation is synchronous and may be called from any thread; it returns its value or throws an
//   exception derived from yorvane::Error (a LocalProjectStoreError for refusals, the backend client's
//   errors for failed backend calls). Models call it off the GUI thread through runAsync.
// - Create operations take the new record's id from the caller (a fresh QUuid) and return the stored record.
// - Update operations take std::optional arguments or an update body; an absent value leaves the field as it
//   is. A field that can be cleared is a Patch: absent leaves it, null clears it, a value sets it. Both
//   forms return the updated record.
// - Delete operations return nothing.
// - Days are "yyyy-MM-dd" day keys and compare as text; timestamps are UTC QDateTime; bytes are QByteArray;
//   decimal amounts of investments and savings travel as decimal text.
// - A list comes back in the order the store delivers it unless the operation states an order.
//
// Each operation names its route (store_route.h): what the routing store decides the answering store by,
// and what marketing demo mode changes. "project" on an operation with a context means the project of a
// project context; the personal context goes to the cloud store.

#include "core/patch.h"
#include "model/documents/y_document.h"
#include "model/documents/y_document_list.h"
#include "model/documents/y_local_folder.h"
#include "model/finance/finance_catalog_item.h"
#include "model/finance/finance_overview.h"
#include "model/finance/finance_provider_icon_search_result.h"
#include "model/finance/finance_record.h"
#include "model/finance/finance_record_transfer.h"
#include "model/finance/finance_saved_item.h"
#include "model/finance/finance_saved_item_value_history_entry.h"
#include "model/finance/fx_rate.h"
#include "model/finance/investment_holding.h"
#include "model/finance/investment_price_snapshot.h"
#include "model/finance/investment_summary.h"
#include "model/finance/investment_transaction.h"
#include "model/finance/payment_history.h"
#include "model/finance/savings_contribution.h"
#include "model/finance/savings_goal.h"
#include "model/finance/savings_summary.h"
#include "model/finance/savings_transaction.h"
#include "model/finance/scope_context.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/finance/subscription_price.h"
#include "model/imports/y_import_apply_result.h"
#include "model/notes/y_project_notes_aggregate.h"
#include "model/reminders/manual_reminder.h"
#include "model/reminders/manual_reminder_draft.h"
#include "model/roadmap/y_roadmap_item.h"
#include "model/roadmap/y_roadmap_item_kind.h"
#include "model/roadmap/y_roadmap_item_status.h"
#include "model/vault/y_company.h"
#include "model/vault/y_company_type.h"
#include "model/vault/y_vault_record.h"
#include "model/vault/y_vault_record_type.h"
#include "model/y_checklist_item.h"
#include "model/y_note.h"
#include "model/y_note_category.h"
#include "model/y_project.h"
#include "model/y_project_access.h"
#include "model/y_project_invite.h"
#include "model/y_project_member.h"
#include "model/y_project_team.h"
#include "model/y_task.h"
#include "model/y_task_category.h"
#include "store/note_list_context.h"
#include "store/overview_snapshot.h"
#include "store/store_route.h"
#include "store/wire/finance_record_wire.h"
#include "store/wire/investment_wire.h"
#include "store/wire/roadmap_wire.h"
#include "store/wire/savings_wire.h"
#include "store/wire/subscription_wire.h"
#include "store/wire/task_wire.h"
#include "store/wire/vault_wire.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace yorvane {

class ProjectDataStore {
public:
    virtual ~ProjectDataStore();

    ProjectDataStore(const ProjectDataStore&) = delete;
    ProjectDataStore& operator=(const ProjectDataStore&) = delete;

    // ---- Projects and exports ----

    // Every project the user can see. Route: both (local and cloud joined, active before archived, each
    // group oldest first); demo: local.
    virtual QList<YProject> listProjects() = 0;
    // A new project in status planning. Route: projectMode.
    virtual YProject createProject(const QUuid& id, const QString& name, ProjectMode mode) = 0;
    // archived true sets the archive time to now, false clears it; the update time becomes now.
    // Route: project.
    virtual YProject updateProject(const QUuid& id, const std::optional<QString>& name,
                                   const std::optional<YProjectStatus>& status,
                                   const std::optional<bool>& archived) = 0;
    // Removes the project with everything that belongs to it. Route: project.
    virtual void deleteProject(const QUuid& id) = 0;
    // The uploaded icon image. Route: project.
    virtual QByteArray fetchProjectIcon(const QUuid& id) = 0;
    // Returns the project with hasCustomIcon set. Route: project.
    virtual YProject uploadProjectIcon(const QUuid& id, const QByteArray& pngData) = 0;
    // The bytes of a JSON export file of one project, for the caller to save. Route: project.
    virtual QByteArray exportProjectJSON(const QUuid& id) = 0;
    // A JSON export of the finance data of a context. Route: project.
    virtual QByteArray exportFinanceJSON(const FinanceContext& context) = 0;

    // ---- Project team ----

    // Route: project (the local store answers only in demo mode, with the demo team).
    virtual YProjectTeam loadProjectTeam(const QUuid& projectId) = 0;
    // Cloud projects only. Route: project.
    virtual YProjectInvite createProjectInvite(const QUuid& projectId, const QString& email,
                                               const std::optional<YProjectMemberRole>& role,
                                               const std::optional<QString>& jobFunction,
                                               const YProjectSectionPermissions& permissions) = 0;
    // Cloud projects only. Route: project.
    virtual YProjectMember updateProjectMember(const QUuid& projectId, const QString& memberId,
                                               const std::optional<YProjectMemberRole>& role,
                                               const std::optional<QString>& jobFunction,
                                               const std::optional<YProjectSectionPermissions>& permissions) = 0;
    // True when the caller removed themselves (left the project). Cloud projects only. Route: project.
    virtual bool removeProjectMember(const QUuid& projectId, const QString& memberId) = 0;

    // ---- Roadmap ----

    // The phases and milestones not deleted. Route: project.
    virtual QList<YRoadmapItem> listRoadmapItems(const QUuid& projectId) = 0;
    // Route: project.
    virtual YRoadmapItem createRoadmapItem(const QUuid& id, const QUuid& projectId, YRoadmapItemKind kind,
                                           const QString& title, const std::optional<QString>& description,
                                           const std::optional<YRoadmapItemStatus>& status,
                                           const std::optional<qint64>& position,
                                           const std::optional<QString>& startOn,
                                           const std::optional<QString>& targetOn,
                                           const std::optional<qint64>& progressPercent) = 0;
    // Route: record (roadmapItem).
    virtual YRoadmapItem updateRoadmapItem(const QUuid& id, const UpdateRoadmapItemBody& body) = 0;
    // Route: record (roadmapItem).
    virtual void deleteRoadmapItem(const QUuid& id) = 0;

    // ---- Overview and agenda ----

    // The dated things of the day window from `from` to `to`. Route: both (merged, cloud first); demo: local.
    virtual YOverviewSnapshot loadOverview(const QString& from, const QString& to) = 0;
    // The same for the agenda. Route: both; demo: local.
    virtual YOverviewSnapshot loadAgenda(const QString& from, const QString& to) = 0;

    // ---- Manual reminders ----

    // Route: cloud (never the local store, also not in demo mode).
    virtual ManualReminder getManualReminder(const QUuid& id) = 0;
    // Route: project; demo: local.
    virtual ManualReminder createManualReminder(const QUuid& id, const TaskListContext& context,
                                                const ManualReminderDraft& draft) = 0;
    // Replaces the reminder's fields from the draft. Route: cloud.
    virtual ManualReminder updateManualReminder(const QUuid& id, const ManualReminderDraft& draft) = 0;
    // Route: cloud.
    virtual ManualReminder completeManualReminder(const QUuid& id) = 0;
    // Route: cloud.
    virtual ManualReminder snoozeManualReminder(const QUuid& id, const QDateTime& until) = 0;
    // Route: cloud.
    virtual void deleteManualReminder(const QUuid& id) = 0;

    // ---- Tasks and occurrences ----

    // Each task with its checklist items and completions; a repeating task carries its next occurrence day
    // on or after today. Route: project; demo: local.
    virtual QList<YTask> listTasks(const TaskListContext& in) = 0;
    // A new task in status todo; `recurrence` is repeat-rule text. Route: project; demo: local.
    virtual YTask createTask(const QUuid& id, const TaskListContext& context, const QString& title,
                             const std::optional<QUuid>& categoryId, const std::optional<QUuid>& assigneeUserId,
                             qint64 position, const std::optional<QDateTime>& dueAt,
                             const std::optional<QString>& recurrence) = 0;
    // Route: record (task).
    virtual YTask updateTask(const QUuid& id, const UpdateTaskBody& body) = 0;
    // Removes the task with its checklist items, completions and task notes. Route: record (task).
    virtual void deleteTask(const QUuid& id) = 0;
    // Marks one occurrence (a day key) of a repeating task done. Route: record (task).
    virtual YTask completeOccurrence(const QUuid& taskId, const QString& occurrenceDate) = 0;
    // Route: record (task).
    virtual YTask uncompleteOccurrence(const QUuid& taskId, const QString& occurrenceDate) = 0;

    // ---- CSV imports (the whole file as text) ----

    // Route: project; demo: local.
    virtual YImportApplyResult importTasksCSV(const TaskListContext& context, const QString& csv) = 0;
    // Route: project; demo: local.
    virtual YImportApplyResult importFinanceRecordsCSV(const FinanceContext& context, const QString& csv) = 0;
    // Route: project; demo: local.
    virtual YImportApplyResult importSubscriptionsCSV(const FinanceContext& context, const QString& csv) = 0;
    // Domain records become vault records. Route: project; demo: local.
    virtual YImportApplyResult importDomainRecordsCSV(const VaultContext& context, const QString& csv) = 0;

    // ---- Checklist items ----

    // An unchecked item. Route: record (task).
    virtual YChecklistItem createChecklistItem(const QUuid& id, const QUuid& taskId, const QString& title,
                                               qint64 position) = 0;
    // Route: record (checklistItem).
    virtual YChecklistItem updateChecklistItem(const QUuid& id, const UpdateChecklistItemBody& body) = 0;
    // Route: record (checklistItem).
    virtual void deleteChecklistItem(const QUuid& id) = 0;

    // ---- Task categories ----

    // Route: project; demo: local.
    virtual QList<YTaskCategory> listCategories(const TaskListContext& in) = 0;
    // Route: project; demo: local.
    virtual YTaskCategory createCategory(const QUuid& id, const TaskListContext& context, const QString& label) = 0;
    // Route: project; demo: local.
    virtual YTaskCategory renameCategory(const QUuid& id, const TaskListContext& context, const QString& label) = 0;
    // The category's tasks stay and lose their category. Route: project; demo: local.
    virtual void deleteCategory(const QUuid& id, const TaskListContext& context) = 0;

    // ---- Notes ----

    // Route: record (task) for a task context, project for a project context; demo: local.
    virtual QList<YNote> listNotes(const NoteListContext& in) = 0;
    // `body` is Markdown. Route: as listNotes.
    virtual YNote createNote(const QUuid& id, const NoteListContext& context, const QString& body,
                             const std::optional<QString>& title, const std::optional<bool>& pinned) = 0;
    // Changes the given fields only; the title can be left, cleared or set. Route: record (note).
    virtual YNote updateNote(const QUuid& id, const Patch<QString>& title, const std::optional<QString>& body,
                             const std::optional<bool>& pinned) = 0;
    // Route: record (note).
    virtual void deleteNote(const QUuid& id) = 0;
    // The project notes board: categories and the notes of the project and its tasks, filtered by source,
    // category and search text. Route: project.
    virtual YProjectNotesAggregate loadProjectNotes(const QUuid& projectId, YProjectNotesSourceFilter source,
                                                    const std::optional<QUuid>& categoryId,
                                                    const std::optional<QString>& query) = 0;
    // Cloud projects only. Route: project.
    virtual YNoteCategory createNoteCategory(const QUuid& id, const QUuid& projectId, const QString& name,
                                             const std::optional<qint64>& position) = 0;
    // Cloud projects only. Route: project.
    virtual YNoteCategory updateNoteCategory(const QUuid& projectId, const QUuid& categoryId,
                                             const std::optional<QString>& name,
                                             const std::optional<qint64>& position) = 0;
    // Returns the category with its archive time. Cloud projects only. Route: project.
    virtual YNoteCategory archiveNoteCategory(const QUuid& projectId, const QUuid& categoryId) = 0;
    // Route: project.
    virtual YNote createProjectNote(const QUuid& id, const QUuid& projectId, const std::optional<QString>& title,
                                    const QString& body, const std::optional<QUuid>& categoryId, bool pinned,
                                    const std::optional<qint64>& position) = 0;
    // Route: record (note).
    virtual YNote updateProjectNote(const QUuid& id, const Patch<QString>& title, const std::optional<QString>& body,
                                    const Patch<QUuid>& categoryId, const std::optional<bool>& pinned,
                                    const Patch<qint64>& position) = 0;

    // Shorthands for notes without title and pin, the same for every store. A store that overrides the full
    // forms brings these back into view with `using ProjectDataStore::createNote;` (and updateNote).
    //
    // createNote with no title and no pin.
    YNote createNote(const QUuid& id, const NoteListContext& context, const QString& body);
    // updateNote that leaves the title as it is (never clears it) and the pin unchanged.
    YNote updateNote(const QUuid& id, const QString& body);

    // ---- Finance catalog, exchange rates and saved items ----

    // Route: cloudThenCache (then the built-in catalog of the kind).
    virtual QList<YFinanceCatalogItem> listFinanceCatalogItems(YFinanceCatalogKind kind) = 0;
    // Route: cloudThenCache (on a cloud failure the item is made on this computer).
    virtual YFinanceCatalogItem createFinanceCatalogItem(YFinanceCatalogKind kind, const QString& label,
                                                         const std::optional<QString>& iconKey,
                                                         const std::optional<QString>& color) = 0;
    // At most `limit` results. Route: cloud.
    virtual QList<YFinanceProviderIconSearchResult> searchFinanceProviderIcons(const QString& query, qint64 limit) = 0;
    // The rates of the base currency into each quote currency for each day from `from` to `to`.
    // Route: cloudThenCache.
    virtual QList<YFxRate> listFxRates(const QString& baseCurrency, const QString& from, const QString& to,
                                       const QStringList& quoteCurrencies) = 0;
    // Route: project; demo: local.
    virtual QList<YFinanceSavedItem> listFinanceSavedItems(const FinanceContext& in,
                                                           const std::optional<YFinanceRecordType>& type,
                                                           const std::optional<QString>& query) = 0;
    // Route: project; demo: local.
    virtual YFinanceSavedItem createFinanceSavedItem(const QUuid& id, const FinanceContext& context,
                                                     const std::optional<QUuid>& catalogItemId,
                                                     YFinanceRecordType type, const QString& label,
                                                     const std::optional<QString>& iconKey,
                                                     const std::optional<QString>& color,
                                                     const std::optional<qint64>& defaultAmountMinor,
                                                     const std::optional<QString>& defaultCurrency,
                                                     const std::optional<QString>& notesTemplate) = 0;
    // Route: cloud.
    virtual QList<YFinanceSavedItemValueHistoryEntry>
    listFinanceSavedItemValueHistory(const QUuid& savedItemId, const std::optional<QString>& from,
                                     const std::optional<QString>& to) = 0;

    // ---- Payment history, overview and records ----

    // Route: project; demo: local.
    virtual YFinancePaymentHistoryResponse loadFinancePaymentHistory(const FinanceContext& in,
                                                                     YFinancePaymentHistoryPeriod period,
                                                                     YFinancePaymentHistoryEntryType entryType,
                                                                     const std::optional<QString>& query,
                                                                     const std::optional<qint64>& year) = 0;
    // Route: project; demo: local.
    virtual YFinanceOverview loadFinanceOverview(const FinanceContext& in, YFinanceOverviewMonths months) = 0;
    // The records not deleted, with income and expense totals per currency. Route: project; demo: local.
    virtual YFinanceRecordList listFinanceRecords(const FinanceContext& in) = 0;
    // Route: project; demo: local.
    virtual YFinanceRecord createFinanceRecord(const QUuid& id, const FinanceContext& context,
                                               const std::optional<QUuid>& savedItemId, YFinanceRecordType type,
                                               const QString& title, qint64 amountMinor, const QString& currency,
                                               const QString& occurredOn, const std::optional<QString>& notes) = 0;
    // Route: record (financeRecord).
    virtual YFinanceRecord updateFinanceRecord(const QUuid& id, const UpdateFinanceRecordBody& body) = 0;
    // Route: record (financeRecord).
    virtual void deleteFinanceRecord(const QUuid& id) = 0;
    // Moves an income record of a project into personal finance; cloud only. Route: record (financeRecord).
    virtual YFinanceIncomeTransferResult transferProjectIncomeToPersonal(const QUuid& sourceProjectId,
                                                                         const QUuid& sourceFinanceRecordId,
                                                                         const std::optional<QString>& transferredOn,
                                                                         const std::optional<QString>& notes) = 0;

    // ---- Investments (personal cloud finance only; amounts are decimal text) ----

    // Route: project; demo: local.
    virtual YFinanceInvestmentSummary loadFinanceInvestmentSummary(const FinanceContext& in) = 0;
    // Route: project; demo: local.
    virtual YFinanceInvestmentHolding createFinanceInvestmentHolding(
        const QUuid& id, const FinanceContext& context, const QString& assetName,
        const std::optional<QString>& assetSymbol, const std::optional<QString>& tradingViewSymbol,
        YFinanceInvestmentAssetClass assetClass, const QString& currency, const QString& quantity,
        const QString& buyPrice, const std::optional<QString>& currentPrice, const std::optional<QString>& fees,
        const std::optional<QString>& purchaseDate, bool includeInSavings, const std::optional<QUuid>& savingsGoalId,
        const std::optional<QString>& notes) = 0;
    // Route: cloud.
    virtual YFinanceInvestmentHolding updateFinanceInvestmentHolding(const QUuid& id,
                                                                     const UpdateFinanceInvestmentHoldingBody& body) = 0;
    // Route: cloud.
    virtual void archiveFinanceInvestmentHolding(const QUuid& id) = 0;
    // A manual price of the holding. Route: cloud.
    virtual YFinanceInvestmentPriceUpdateResult updateFinanceInvestmentHoldingPrice(
        const QUuid& id, const QString& price, const std::optional<QDateTime>& capturedAt) = 0;
    // Route: cloud; demo: local.
    virtual QList<YFinanceInvestmentTransaction> listFinanceInvestmentTransactions(const QUuid& holdingId) = 0;
    // Route: cloud.
    virtual YFinanceInvestmentTransactionResult createFinanceInvestmentTransaction(
        const QUuid& id, const QUuid& holdingId, YFinanceInvestmentTransactionType type, const QString& quantity,
        const QString& unitPrice, const std::optional<QString>& fees, const QString& currency,
        const std::optional<QDateTime>& occurredAt, const std::optional<QString>& note) = 0;

    // ---- Savings (personal cloud finance only; amounts are decimal text) ----

    // Route: project; demo: local.
    virtual YFinanceSavingsSummary loadFinanceSavingsSummary(const FinanceContext& in) = 0;
    // Route: project; demo: local.
    virtual YFinanceSavingsGoal createFinanceSavingsGoal(const QUuid& id, const FinanceContext& context,
                                                         const QString& name, const std::optional<QString>& targetAmount,
                                                         const std::optional<QString>& currentAmount,
                                                         const QString& currency,
                                                         const std::optional<QString>& targetDate,
                                                         const std::optional<QString>& notes) = 0;
    // Route: cloud.
    virtual YFinanceSavingsGoal updateFinanceSavingsGoal(const QUuid& id, const UpdateFinanceSavingsGoalBody& body) = 0;
    // Route: cloud.
    virtual void archiveFinanceSavingsGoal(const QUuid& id) = 0;
    // Money for a goal, or for savings without a goal. Route: project; demo: local.
    virtual YFinanceSavingsContributionResult createFinanceSavingsContribution(
        const QUuid& id, const FinanceContext& context, const std::optional<QUuid>& goalId, const QString& amount,
        const QString& currency, const std::optional<QDateTime>& contributedAt,
        const std::optional<QString>& note) = 0;
    // Route: cloud; demo: local.
    virtual QList<YFinanceSavingsTransaction> listFinanceSavingsTransactions(const QUuid& goalId) = 0;
    // Route: cloud.
    virtual YFinanceSavingsTransactionResult createFinanceSavingsTransaction(
        const QUuid& id, const QUuid& goalId, YFinanceSavingsTransactionType type, const QString& amount,
        const QString& currency, const std::optional<QDateTime>& occurredAt, const std::optional<QString>& note) = 0;

    // ---- Subscriptions and payments ----

    // The subscriptions not deleted, with monthly totals per currency. Route: project; demo: local.
    virtual YSubscriptionList listSubscriptions(const FinanceContext& in) = 0;
    // An active subscription with a first price entry; links the given vault record. Route: project; demo: local.
    virtual YSubscription createSubscription(const QUuid& id, const FinanceContext& context, const QString& name,
                                             const std::optional<QString>& providerName,
                                             YSubscriptionBillingInterval billingInterval, qint64 billingIntervalCount,
                                             qint64 amountMinor, const QString& currency,
                                             const std::optional<QString>& nextBillingOn,
                                             const std::optional<QString>& startedOn,
                                             const std::optional<QString>& notes,
                                             const std::optional<QUuid>& vaultRecordId) = 0;
    // Route: record (subscription).
    virtual YSubscription updateSubscription(const QUuid& id, const UpdateSubscriptionBody& body) = 0;
    // Route: record (subscription).
    virtual void deleteSubscription(const QUuid& id) = 0;
    // Route: record (subscription).
    virtual QList<YSubscriptionPrice> listSubscriptionPrices(const QUuid& subscriptionId) = 0;
    // Limited to the day range when given. Route: record (subscription).
    virtual QList<YSubscriptionPaymentOccurrence> listSubscriptionPaymentOccurrences(
        const QUuid& subscriptionId, const std::optional<QString>& from, const std::optional<QString>& to) = 0;
    // Route: record (subscription).
    virtual YSubscriptionPaymentOccurrence createSubscriptionPaymentOccurrence(
        const QUuid& id, const QUuid& subscriptionId, const QString& dueOn,
        const std::optional<YSubscriptionPaymentOccurrenceStatus>& status, const std::optional<qint64>& amountMinor,
        const std::optional<QString>& currency, const std::optional<QString>& paidOn,
        const std::optional<QString>& notes) = 0;
    // Marks the occurrence paid (on today when paidOn is absent) and books the expense record.
    // Route: record (subscription).
    virtual YSubscriptionPaymentPayResult paySubscriptionPaymentOccurrence(const QUuid& id,
                                                                           const QUuid& subscriptionId,
                                                                           const std::optional<QString>& paidOn) = 0;
    // Route: record (subscription).
    virtual YSubscriptionPaymentOccurrence updateSubscriptionPaymentOccurrence(
        const QUuid& id, const QUuid& subscriptionId, const UpdateSubscriptionPaymentOccurrenceBody& body) = 0;

    // ---- Companies ----

    // All of the user's companies (no project) or those linked to a project. Route: project.
    virtual QList<YCompany> listCompanies(const std::optional<YCompanyType>& type,
                                          const std::optional<QUuid>& projectId) = 0;
    // With a project id, also links it to that project. Route: project.
    virtual YCompany createCompany(const QUuid& id, YCompanyType type, const QString& name,
                                   const std::optional<QString>& websiteUrl, const std::optional<QString>& notes,
                                   const std::optional<QUuid>& projectId) = 0;
    // `id` is the new link's. Returns the company. Route: project.
    virtual YCompany linkCompany(const QUuid& id, const QUuid& projectId, const QUuid& companyId) = 0;

    // ---- Vault records ----

    // The records not deleted, optionally of one company only. Route: project; demo: local.
    virtual QList<YVaultRecord> listVaultRecords(const VaultContext& in, const std::optional<QUuid>& companyId) = 0;
    // Route: project; demo: local.
    virtual YVaultRecord createVaultRecord(const QUuid& id, const VaultContext& context,
                                           const std::optional<QUuid>& companyId,
                                           const std::optional<QUuid>& financeRecordId,
                                           const std::optional<QUuid>& subscriptionId, YVaultRecordType type,
                                           const QString& name, const std::optional<QString>& provider,
                                           const std::optional<QString>& url, const std::optional<QString>& renewsAt,
                                           const std::optional<QString>& notes,
                                           const QMap<QString, QString>& details) = 0;
    // Route: record (vaultRecord).
    virtual YVaultRecord updateVaultRecord(const QUuid& id, const UpdateVaultRecordBody& body) = 0;
    // Route: record (vaultRecord).
    virtual void deleteVaultRecord(const QUuid& id) = 0;

    // ---- Documents ----

    // The documents not deleted, and the storage usage when the store reports it. Route: project; demo: local.
    virtual YDocumentList listDocuments(const DocumentContext& in) = 0;
    // Route: project; demo: local.
    virtual YDocument uploadDocument(const QUuid& id, const DocumentContext& context, const QString& name,
                                     const QString& mimeType, const QByteArray& data) = 0;
    // Route: record (document).
    virtual YDocument renameDocument(const QUuid& id, const QString& name) = 0;
    // Route: record (document).
    virtual void deleteDocument(const QUuid& id) = 0;
    // Route: record (document).
    virtual QByteArray downloadDocument(const QUuid& id) = 0;
    // Route: record (document).
    virtual QByteArray downloadDocumentThumbnail(const QUuid& id) = 0;

    // ---- Folders of this computer linked into the documents screen ----

    // Route: local.
    virtual QList<YLocalFolder> listLocalFolders(const DocumentContext& in) = 0;
    // `url` is the file URL of a folder the person chose. Route: local.
    virtual YLocalFolder linkLocalFolder(const QUuid& id, const DocumentContext& context, const QUrl& url) = 0;
    // Unlinks the folder; the folder itself is untouched. Route: local.
    virtual void deleteLocalFolder(const QUuid& id) = 0;

protected:
    ProjectDataStore() = default;
};

} // namespace yorvane
