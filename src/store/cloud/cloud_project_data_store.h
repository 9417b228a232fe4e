#pragma once

// The data store over the backend: every operation is one request through the shared client (listProjects
// makes two) and the reply turned into the value the interface promises. It keeps nothing but the client:
// no cache, no retry, no local data, so one instance serves any number of threads at once.
//
// Requests: paths are relative to the API base, UUIDs travel as lower-case text, and any other text id in a
// path is percent-encoded into exactly one segment, so an id can never reach another route. Errors of the
// client pass on unchanged; a single reply that cannot become its value fails with a decoding error naming
// the thing ("Project response could not be mapped."), while list rows that cannot be mapped are left out.

#include "backend/api_client.h"
#include "store/cloud_project_soft_delete_receipt.h"
#include "store/cloud_project_to_local_export_response_dto.h"
#include "store/local_project_export_snapshot.h"
#include "store/local_project_store_error.h"
#include "store/project_data_store.h"
#include "store/project_transfer_result.h"
#include "store/store_locale.h"

#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

namespace yorvane {

class CloudProjectDataStore : public ProjectDataStore {
public:
    explicit CloudProjectDataStore(std::shared_ptr<const APIClient> apiClient);
    ~CloudProjectDataStore() override;

    // The locale (an ICU id) whose collation orders the agenda's titles. See StoreLocale.
    void setLocaleId(const QString& localeId) { locale_.set(localeId); }

    using NoteStore::createNote;
    using NoteStore::updateNote;

    // ---- Projects, their icons and exports (cloud_project_data_store.cpp) ----
    QList<YProject> listProjects() override;
    YProject createProject(const QUuid& id, const QString& name, ProjectMode mode) override;
    YProject updateProject(const QUuid& id, const UpdateProjectBody& body) override;
    void deleteProject(const QUuid& id) override;
    QByteArray fetchProjectIcon(const QUuid& id) override;
    YProject uploadProjectIcon(const QUuid& id, const QByteArray& pngData) override;
    QByteArray exportProjectJSON(const QUuid& id) override;
    QByteArray exportFinanceJSON(const FinanceContext& context) override;

    // ---- Team and roadmap (cloud_project_data_store_team.cpp) ----
    YProjectTeam loadProjectTeam(const QUuid& projectId) override;
    YProjectInvite createProjectInvite(const QUuid& projectId, const CreateProjectInviteBody& body) override;
    YProjectMember updateProjectMember(const QUuid& projectId, const QString& memberId,
                                       const std::optional<YProjectMemberRole>& role,
                                       const std::optional<QString>& jobFunction,
                                       const std::optional<YProjectSectionPermissions>& permissions) override;
    bool removeProjectMember(const QUuid& projectId, const QString& memberId) override;
    QList<YRoadmapItem> listRoadmapItems(const QUuid& projectId) override;
    YRoadmapItem createRoadmapItem(const CreateRoadmapItemBody& body) override;
    YRoadmapItem updateRoadmapItem(const QUuid& id, const UpdateRoadmapItemBody& body) override;
    void deleteRoadmapItem(const QUuid& id) override;

    // ---- Overview, agenda and manual reminders (cloud_project_data_store_reminders.cpp) ----
    ManualReminder getManualReminder(const QUuid& id) override;
    ManualReminder createManualReminder(const QUuid& id, const TaskListContext& context,
                                        const ManualReminderDraft& draft) override;
    ManualReminder updateManualReminder(const QUuid& id, const ManualReminderDraft& draft) override;
    ManualReminder completeManualReminder(const QUuid& id) override;
    ManualReminder snoozeManualReminder(const QUuid& id, const QDateTime& until) override;
    void deleteManualReminder(const QUuid& id) override;
    YOverviewSnapshot loadOverview(const QString& from, const QString& to) override;
    YOverviewSnapshot loadAgenda(const QString& from, const QString& to) override;

    // ---- Tasks, occurrences, checklist items and task categories (cloud_project_data_store_tasks.cpp) ----
    QList<YTask> listTasks(const TaskListContext& in) override;
    // The backend lists no figures: each project's task list is read, a few at a time.
    QHash<QUuid, YTaskProgress> taskProgress(const QList<QUuid>& projectIds, const QString& day) override;
    YTask createTask(const CreateTaskBody& body) override;
    YTask updateTask(const QUuid& id, const UpdateTaskBody& body) override;
    void deleteTask(const QUuid& id) override;
    YTask completeOccurrence(const QUuid& taskId, const QString& occurrenceDate) override;
    YTask uncompleteOccurrence(const QUuid& taskId, const QString& occurrenceDate) override;
    YChecklistItem createChecklistItem(const CreateChecklistItemBody& body) override;
    YChecklistItem updateChecklistItem(const QUuid& id, const UpdateChecklistItemBody& body) override;
    void deleteChecklistItem(const QUuid& id) override;
    QList<YTaskCategory> listCategories(const TaskListContext& in) override;
    YTaskCategory createCategory(const QUuid& id, const TaskListContext& context, const QString& label) override;
    YTaskCategory renameCategory(const QUuid& id, const TaskListContext& context, const QString& label) override;
    void deleteCategory(const QUuid& id, const TaskListContext& context) override;

    // ---- Notes, note categories and project notes (cloud_project_data_store_notes.cpp) ----
    QList<YNote> listNotes(const NoteListContext& in) override;
    YNote createNote(const QUuid& id, const NoteListContext& context, const QString& body,
                     const std::optional<QString>& title, const std::optional<bool>& pinned) override;
    YNote updateNote(const QUuid& id, const Patch<QString>& title, const std::optional<QString>& body,
                     const std::optional<bool>& pinned) override;
    void deleteNote(const QUuid& id) override;
    YProjectNotesAggregate loadProjectNotes(const QUuid& projectId, YProjectNotesSourceFilter source,
                                            const std::optional<QUuid>& categoryId,
                                            const std::optional<QString>& query) override;
    YNoteCategory createNoteCategory(const QUuid& id, const QUuid& projectId, const QString& name,
                                     const std::optional<qint64>& position) override;
    YNoteCategory updateNoteCategory(const QUuid& projectId, const QUuid& categoryId,
                                     const std::optional<QString>& name,
                                     const std::optional<qint64>& position) override;
    YNoteCategory archiveNoteCategory(const QUuid& projectId, const QUuid& categoryId) override;
    YNote createProjectNote(const QUuid& id, const QUuid& projectId, const std::optional<QString>& title,
                            const QString& body, const std::optional<QUuid>& categoryId, bool pinned,
                            const std::optional<qint64>& position) override;
    YNote updateProjectNote(const QUuid& id, const Patch<QString>& title, const std::optional<QString>& body,
                            const Patch<QUuid>& categoryId, const std::optional<bool>& pinned,
                            const Patch<qint64>& position) override;

    // ---- CSV imports, parsed and stored by the backend (cloud_project_data_store_imports.cpp) ----
    YImportApplyResult importTasksCSV(const TaskListContext& context, const QString& csv) override;
    YImportApplyResult importFinanceRecordsCSV(const FinanceContext& context, const QString& csv) override;
    YImportApplyResult importSubscriptionsCSV(const FinanceContext& context, const QString& csv) override;
    YImportApplyResult importDomainRecordsCSV(const VaultContext& context, const QString& csv) override;

    // ---- Companies and vault records (cloud_project_data_store_vault.cpp) ----
    QList<YCompany> listCompanies(const std::optional<YCompanyType>& type,
                                  const std::optional<QUuid>& projectId) override;
    YCompany createCompany(const QUuid& id, YCompanyType type, const QString& name,
                           const std::optional<QString>& websiteUrl, const std::optional<QString>& notes,
                           const std::optional<QUuid>& projectId) override;
    YCompany linkCompany(const QUuid& id, const QUuid& projectId, const QUuid& companyId) override;
    QList<YVaultRecord> listVaultRecords(const VaultContext& in, const std::optional<QUuid>& companyId) override;
    YVaultRecord createVaultRecord(const CreateVaultRecordBody& body) override;
    YVaultRecord updateVaultRecord(const QUuid& id, const UpdateVaultRecordBody& body) override;
    void deleteVaultRecord(const QUuid& id) override;

    // ---- Documents; linked folders stay on this computer (cloud_project_data_store_documents.cpp) ----
    YDocumentList listDocuments(const DocumentContext& in) override;
    YDocument uploadDocument(const QUuid& id, const DocumentContext& context, const QString& name,
                             const QString& mimeType, const QByteArray& data) override;
    YDocument renameDocument(const QUuid& id, const QString& name) override;
    void deleteDocument(const QUuid& id) override;
    QByteArray downloadDocument(const QUuid& id) override;
    QByteArray downloadDocumentThumbnail(const QUuid& id) override;
    QList<YLocalFolder> listLocalFolders(const DocumentContext& in) override;
    YLocalFolder linkLocalFolder(const QUuid& id, const DocumentContext& context, const QUrl& url) override;
    void deleteLocalFolder(const QUuid& id) override;
    // The same upload and download of bytes held in memory, with `progress` hearing how far they got.
    YDocument uploadDocument(const QUuid& id, const DocumentContext& context, const QString& name,
                             const QString& mimeType, const QByteArray& data, const TransferProgress& progress);
    QByteArray downloadDocument(const QUuid& id, const TransferProgress& progress);
    // The same upload and download for files of any size: the bytes go from and to disk a piece at a time, never
    // whole in memory, and `progress` hears how far they got. The download lands in `destination` only once it
    // is complete (see APIClient::downloadToFile).
    YDocument uploadDocumentFile(const QUuid& id, const DocumentContext& context, const QString& name,
                                 const QString& mimeType, const QString& filePath,
                                 const TransferProgress& progress = {}, const CancellationToken& cancel = {});
    APIFileSaved downloadDocumentToFile(const QUuid& id, const QString& destination,
                                        const TransferProgress& progress = {}, const CancellationToken& cancel = {});

    // ---- Moving whole projects; only the routing store calls these (cloud_project_data_store_transfer.cpp) ----
    // A local project's snapshot, sent whole; the project as the backend now holds it.
    ProjectTransferResult importLocalProject(const LocalProjectExportSnapshot& snapshot);
    // The backend's copy of a cloud project as a snapshot the local store can import, with its warnings.
    CloudProjectToLocalExportResponseDTO::Result exportCloudProject(const QUuid& id);
    // Tells the backend that `localProjectId` now holds the project; its receipt as the backend wrote it.
    CloudProjectSoftDeleteReceipt completeCloudToLocalTransfer(const QUuid& id, const QUuid& localProjectId);

    // ---- Finance catalog, icons, rates, saved items, records, overview and history
    //      (cloud_project_data_store_finance.cpp) ----
    QList<YFinanceCatalogItem> listFinanceCatalogItems(YFinanceCatalogKind kind) override;
    YFinanceCatalogItem createFinanceCatalogItem(YFinanceCatalogKind kind, const QString& label,
                                                 const std::optional<QString>& iconKey,
                                                 const std::optional<QString>& color) override;
    QList<YFinanceProviderIconSearchResult> searchFinanceProviderIcons(const QString& query, qint64 limit,
                                                                   const CancellationToken& cancel = {}) override;
    QList<YFxRate> listFxRates(const QString& baseCurrency, const QString& from, const QString& to,
                               const QStringList& quoteCurrencies) override;
    QList<YFinanceSavedItem> listFinanceSavedItems(const FinanceContext& in,
                                                   const std::optional<YFinanceRecordType>& type,
                                                   const std::optional<QString>& query) override;
    YFinanceSavedItem createFinanceSavedItem(const CreateFinanceSavedItemBody& body) override;
    QList<YFinanceSavedItemValueHistoryEntry>
    listFinanceSavedItemValueHistory(const QUuid& savedItemId, const std::optional<QString>& from,
                                     const std::optional<QString>& to) override;
    YFinancePaymentHistoryResponse loadFinancePaymentHistory(const FinanceContext& in,
                                                             YFinancePaymentHistoryPeriod period,
                                                             YFinancePaymentHistoryEntryType entryType,
                                                             const std::optional<QString>& query,
                                                             const std::optional<qint64>& year) override;
    YFinanceOverview loadFinanceOverview(const FinanceContext& in, YFinanceOverviewMonths months) override;
    YFinanceRecordList listFinanceRecords(const FinanceContext& in) override;
    QHash<QUuid, QList<YFinanceRecord>> listFinanceRecordsOfProjects(const QList<QUuid>& projectIds) override;
    YFinanceRecord createFinanceRecord(const CreateFinanceRecordBody& body) override;
    YFinanceRecord updateFinanceRecord(const QUuid& id, const UpdateFinanceRecordBody& body) override;
    void deleteFinanceRecord(const QUuid& id) override;
    YFinanceIncomeTransferResult transferProjectIncomeToPersonal(const CreateFinanceIncomeTransferBody& body) override;

    // ---- Investments, personal finance only (cloud_project_data_store_investments.cpp) ----
    YFinanceInvestmentSummary loadFinanceInvestmentSummary(const FinanceContext& in) override;
    YFinanceInvestmentHolding createFinanceInvestmentHolding(const FinanceContext& context,
                                                             const CreateFinanceInvestmentHoldingBody& body) override;
    YFinanceInvestmentHolding updateFinanceInvestmentHolding(const QUuid& id,
                                                             const UpdateFinanceInvestmentHoldingBody& body) override;
    void archiveFinanceInvestmentHolding(const QUuid& id) override;
    YFinanceInvestmentPriceUpdateResult
    updateFinanceInvestmentHoldingPrice(const QUuid& id, const QString& price,
                                        const std::optional<QDateTime>& capturedAt) override;
    QList<YFinanceInvestmentTransaction> listFinanceInvestmentTransactions(const QUuid& holdingId) override;
    YFinanceInvestmentTransactionResult
    createFinanceInvestmentTransaction(const CreateFinanceInvestmentTransactionBody& body) override;

    // ---- Savings, personal finance only (cloud_project_data_store_savings.cpp) ----
    YFinanceSavingsSummary loadFinanceSavingsSummary(const FinanceContext& in) override;
    YFinanceSavingsGoal createFinanceSavingsGoal(const FinanceContext& context,
                                                 const CreateFinanceSavingsGoalBody& body) override;
    YFinanceSavingsGoal updateFinanceSavingsGoal(const QUuid& id, const UpdateFinanceSavingsGoalBody& body) override;
    void archiveFinanceSavingsGoal(const QUuid& id) override;
    YFinanceSavingsContributionResult
    createFinanceSavingsContribution(const FinanceContext& context,
                                     const CreateFinanceSavingsContributionBody& body) override;
    QList<YFinanceSavingsTransaction> listFinanceSavingsTransactions(const QUuid& goalId) override;
    YFinanceSavingsTransactionResult
    createFinanceSavingsTransaction(const CreateFinanceSavingsTransactionBody& body) override;

    // ---- Subscriptions, prices and payment occurrences (cloud_project_data_store_subscriptions.cpp) ----
    YSubscriptionList listSubscriptions(const FinanceContext& in) override;
    YSubscription createSubscription(const CreateSubscriptionBody& body) override;
    YSubscription updateSubscription(const QUuid& id, const UpdateSubscriptionBody& body) override;
    void deleteSubscription(const QUuid& id) override;
    QList<YSubscriptionPrice> listSubscriptionPrices(const QUuid& subscriptionId) override;
    QList<YSubscriptionPaymentOccurrence> listSubscriptionPaymentOccurrences(const QUuid& subscriptionId,
                                                                             const std::optional<QString>& from,
                                                                             const std::optional<QString>& to) override;
    YSubscriptionPaymentOccurrence
    createSubscriptionPaymentOccurrence(const QUuid& subscriptionId,
                                        const CreateSubscriptionPaymentOccurrenceBody& body) override;
    YSubscriptionPaymentPayResult paySubscriptionPaymentOccurrence(const QUuid& id, const QUuid& subscriptionId,
                                                                   const std::optional<QString>& paidOn) override;
    YSubscriptionPaymentOccurrence
    updateSubscriptionPaymentOccurrence(const QUuid& id, const QUuid& subscriptionId,
                                        const UpdateSubscriptionPaymentOccurrenceBody& body) override;

private:
    // The four CSV imports: one request to apply `csv` to the personal space or the project.
    YImportApplyResult importCSV(const QString& target, const std::optional<QUuid>& projectId, const QString& csv);

    std::shared_ptr<const APIClient> apiClient_;
    StoreLocale locale_;
};

} // namespace yorvane
