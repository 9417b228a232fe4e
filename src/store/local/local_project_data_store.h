#pragma once

// The data store on this computer: one per data scope (an account, the signed-out state or the demo), keeping
// the scope's local projects and everything that hangs off them in one SQLite file (LocalDataScope names the
// folder). The routing store owns the live instance and asks it first, through the routing queries, whether
// a call is its own.
//
// Opening never throws (LocalStoreOpener does the work): a store that could not open is unavailable; every
// operation that needs the data then throws LocalProjectStoreError::unavailable, the routing queries answer
// false, and the refusals below still give their own sentences. A failure that can pass by itself (another
// copy of Yorvane holding the file, a full disk, permissions) is tried again at the next call; a damaged
// file, a file of a newer version or a failing one-time migration keeps the store unavailable. A file found
// damaged later (SQLITE_CORRUPT, confirmed by a check) closes the store for good; it is never written again.
//
// Threads: one writing connection and one mutex per store. Every operation that writes holds the mutex from
// its first read to its commit and runs in one transaction, so writes from any thread run one after another
// and a failed one leaves no trace; it takes the write lock at its start (perform()). One that only reads
// runs in a read transaction (read()) on a reading connection of its own, so that it neither waits for nor
// holds up a write (of this or another copy of Yorvane on the same file) or another read: a list must never
// fail because someone else is saving, nor queue behind a read of every task. A store opened with
// FileCheck::besideFirstReads reads while the check of its file still runs (see there). SQLite's failures
// leave an operation as LocalProjectStoreError with a sentence that says what happened ("The disk is full. …"),
// never as SqliteError.
//
// Adding an operation (in the file of its group, see the class body):
//
//     YRoadmapItem LocalProjectDataStore::updateRoadmapItem(const QUuid& id, const UpdateRoadmapItemBody& body)
//     {
//         return perform([&](LocalStoreContext& ctx) {
//             LocalRoadmapItemRecord record = LocalRecordLookup::requiredLive<LocalRoadmapItemRecord>(id, ctx);
//             ... check, then change the record ...
//             record.updatedAt = Clock::current().now();
//             ctx.update(record);
//             return LocalRecordMapper::roadmapItemModel(record);
//         });
//     }
//
// A list or a load uses read() in place of perform(). One that finds something missing that it must store
// (defaults) reads first and runs a perform() only when there is something to write, checking again inside
// it, so the common case never takes the write lock.
//
// Checks come first and throw LocalProjectStoreError (the transaction rolls back); records are read and
// written through the context (LocalStoreContext), found with LocalRecordLookup, turned into values with
// LocalRecordMapper; LocalStoreHelpers holds the day, file-name and money helpers. An operation never calls
// another public operation of the store (the mutex is not recursive): share a static helper that takes the
// context instead.

#include "store/local/local_read_connections.h"
#include "store/local/local_snapshot_import.h"
#include "store/local/local_store_context.h"
#include "store/local/local_store_transaction.h"
#include "store/local/local_unfinished_moves.h"
#include "store/local/sqlite_error.h"
#include "store/local_project_store_error.h"
#include "store/local_store_file_notice.h"
#include "store/project_data_store.h"
#include "store/store_locale.h"
#include "store/store_route.h"

#include <QString>
#include <QUuid>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace yorvane {

class LocalFinanceCacheStore;
struct UserProfile;

class LocalProjectDataStore : public ProjectDataStore, public LocalStoreNotices {
public:
    // When an existing file's check (every page read, a tenth of a second for a large account) runs.
    // `beforeOpening`: the constructor returns once the file passed it. `besideFirstReads`: a file that can be
    // used without writing it (current version, in WAL mode, no one-time work due) is open for reading at
    // once and checked on a thread of its own meanwhile; each read that began before the check ended gives
    // its answer only once the file passed it (and reads again when the tidying after it changed anything),
    // else it fails as a failed opening does; writes, and the queries below, wait for the check. Nothing
    // writes the file before it passed. Any other file is checked before opening, as with `beforeOpening`.
    enum class FileCheck { beforeOpening, besideFirstReads };

    // Opens the store of a scope. The key is normalized; without a store file path the scope's default file
    // is used (its folder is made when missing), without a legacy path the scope's default older data file.
    explicit LocalProjectDataStore(const QString& dataScopeKey, const std::optional<QString>& storeFilePath = {},
                                   const std::optional<QString>& legacyJsonPath = {},
                                   FileCheck fileCheck = FileCheck::beforeOpening);
    ~LocalProjectDataStore() override;

    // ---- Scope ----

    static QString normalizedScopeKey(const QString& key);
    static QString scopeKey(const UserProfile& user);
    static QString defaultDirectory(const QString& scopeKey);

    const QString& dataScopeKey() const { return dataScopeKey_; }
    const QString& storeFilePath() const { return storeFilePath_; }
    // Whether the store is open now (a store that failed for a passing reason may open at its next call).
    bool isAvailable() const;
    // Why the latest opening failed (the sentence of the kept error); nothing when the store is usable.
    std::optional<QString> initializationError() const;
    // When the opening found an older data file it could not read: which file and where it is now, for the
    // person to be told once (the file is renamed, so no later opening finds it again).
    std::optional<LocalStoreFileNotice> setAsideNotice() const;
    // The damaged or emptied file that keeps the store closed, else the file set aside (handed out once).
    std::optional<LocalStoreFileNotice> takeFileNotice() override;

    // The locale (an ICU id) whose collation orders the titles and names the store sorts: overview items,
    // categories, folders, companies, an export's companies and categories. See StoreLocale.
    void setLocaleId(const QString& localeId) { locale_.set(localeId); }
    QString localeId() const { return locale_.get(); }

    // ---- Routing queries: whether the store holds a record of the kind with this id (also a soft-deleted
    // one; never a project whose import is unfinished). An unavailable store or a failed lookup answers
    // false. ----

    bool containsProject(const QUuid& id);
    bool containsTask(const QUuid& id);
    bool containsChecklistItem(const QUuid& id);
    bool containsNote(const QUuid& id);
    bool containsFinanceRecord(const QUuid& id);
    bool containsSubscription(const QUuid& id);
    bool containsVaultRecord(const QUuid& id);
    bool containsDocument(const QUuid& id);
    bool containsRoadmapItem(const QUuid& id);
    // The query of a routed kind.
    bool contains(RoutedRecord kind, const QUuid& id);
    // The project whose record of the kind this is, as the store holds it (a checklist item's and a task note's
    // by their task); nothing for a record of no project, one the store does not hold, or a failed lookup.
    std::optional<QUuid> projectOf(RoutedRecord kind, const QUuid& id);

    // ---- Records written directly, as one operation ----

    // How the commit of performRecordWork() reaches the disk. `full`: as every operation's, it survives a
    // power cut. `rebuiltAtStart`: for records written anew at every start (the demo workspace), the commit
    // does not wait for the disk: a power cut may undo it whole, never half of it, and the next start writes
    // it again. Only this one commit is affected; the store's other operations stay `full`.
    enum class CommitDurability { full, rebuiltAtStart };

    // Runs `work` exactly like an operation of the store (perform()): under its mutex, in one immediate
    // transaction committed when `work` returns and rolled back, rollback actions included, on any exception.
    // For a layer above that writes many records at once (the demo workspace is cleared and seeded this way,
    // so a failure leaves the previous content). `work` must not call the store's operations.
    void performRecordWork(const std::function<void(LocalStoreContext&)>& work,
                           CommitDurability durability = CommitDurability::full)
    {
        run(SqliteTransaction::Mode::immediate, work, durability);
    }

    // ---- ProjectDataStore ----

    using NoteStore::createNote;
    using NoteStore::updateNote;

    // ---- Projects, project icons and the demo team (local_project_data_store_projects.cpp) ----
    QList<YProject> listProjects() override;
    YProject createProject(const QUuid& id, const QString& name, ProjectMode mode) override;
    YProject updateProject(const QUuid& id, const UpdateProjectBody& body) override;
    void deleteProject(const QUuid& id) override;
    QByteArray fetchProjectIcon(const QUuid& id) override;
    YProject uploadProjectIcon(const QUuid& id, const QByteArray& pngData) override;
    YProjectTeam loadProjectTeam(const QUuid& projectId) override;

    // ---- Refused: team changes and manual reminders live in the cloud (local_project_data_store.cpp) ----
    YProjectInvite createProjectInvite(const QUuid& projectId, const CreateProjectInviteBody& body) override;
    YProjectMember updateProjectMember(const QUuid& projectId, const QString& memberId,
                                       const std::optional<YProjectMemberRole>& role,
                                       const std::optional<QString>& jobFunction,
                                       const std::optional<YProjectSectionPermissions>& permissions) override;
    bool removeProjectMember(const QUuid& projectId, const QString& memberId) override;
    ManualReminder getManualReminder(const QUuid& id) override;
    ManualReminder createManualReminder(const QUuid& id, const TaskListContext& context,
                                        const ManualReminderDraft& draft) override;
    ManualReminder updateManualReminder(const QUuid& id, const ManualReminderDraft& draft) override;
    ManualReminder completeManualReminder(const QUuid& id) override;
    ManualReminder snoozeManualReminder(const QUuid& id, const QDateTime& until) override;
    void deleteManualReminder(const QUuid& id) override;

    // ---- Roadmap items (local_project_data_store_roadmap.cpp) ----
    QList<YRoadmapItem> listRoadmapItems(const QUuid& projectId) override;
    YRoadmapItem createRoadmapItem(const CreateRoadmapItemBody& body) override;
    YRoadmapItem updateRoadmapItem(const QUuid& id, const UpdateRoadmapItemBody& body) override;
    void deleteRoadmapItem(const QUuid& id) override;

    // ---- Overview and agenda (local_project_data_store_overview.cpp) ----
    YOverviewSnapshot loadOverview(const QString& from, const QString& to) override;
    YOverviewSnapshot loadAgenda(const QString& from, const QString& to) override;
    QList<YOverviewItem> loadNearestOccurrences(const QString& from, const QString& to, const QString& today,
                                                Days days) override;

    // ---- Project and finance JSON exports (local_project_data_store_exports.cpp) ----
    QByteArray exportProjectJSON(const QUuid& id) override;
    QByteArray exportFinanceJSON(const FinanceContext& context) override;

    // ---- Project snapshots: how a project moves between this computer and the backend
    // (local_project_data_store_snapshots.cpp) ----
    // Everything of one local project as values; reads only. notFound "Project" for an unknown id.
    LocalProjectExportSnapshot exportProjectSnapshot(const QUuid& id);
    // A project of the backend becomes a new local project: the snapshot is checked whole against itself and
    // this store (the first failed check refuses it, nothing written), then written in one transaction.
    // Category ids taken here get new ids, companies already here are reused; the report says so.
    // The project arrives unfinished (LocalUnfinishedMoves, copyingHere): listProjects and containsProject leave it out
    // until finishCloudProjectImport(), a later import of the same project replaces it in its transaction, and
    // the next opening of the file removes it, its linked folders kept.
    LocalSnapshotImportResult importCloudProjectSnapshot(const LocalProjectExportSnapshot& snapshot);
    // Everything of the project has arrived: it is listed like any other local project from now on, and its
    // move stays recorded (tellingCloud) until clearUnfinishedMove() says the backend was told.
    void finishCloudProjectImport(const QUuid& id);
    // Records, before the project is sent, that the backend may hold a copy of it from now on (sentToCloud);
    // removeMovedProject() or clearUnfinishedMove() ends the record. notFound "Project" for an unknown id.
    void markMoveToCloud(const QUuid& id);
    // The moves that began and did not end, oldest first.
    QList<LocalUnfinishedMoves::Move> unfinishedMoves();
    // The scope's finance cache, beside the store file; made on first use. The one object of that file: the
    // routing store's half of the scope answers with it too.
    LocalFinanceCacheStore& financeCache();
    // The step the project's move is recorded at now, or nothing when none is.
    std::optional<LocalUnfinishedMoves::Step> unfinishedMoveStep(const QUuid& id);
    void clearUnfinishedMove(const QUuid& id);
    // A project that now lives in the backend leaves this store as deleteProject removes it, except for its
    // linked folders: they point at folders of this computer, which the backend cannot hold, so they stay
    // linked to the project wherever it lives. Beside deleteProject, in local_project_data_store_projects.cpp.
    void removeMovedProject(const QUuid& id);
    // A roadmap item and a document of a project moving here, written with their own times; the project's
    // updatedAt stays as the move brought it (local_project_data_store_roadmap.cpp, _documents.cpp).
    YRoadmapItem copyRoadmapItem(const YRoadmapItem& item, const QUuid& projectId);
    YDocument copyDocument(const YDocument& document, const QUuid& projectId, const QByteArray& data);

    // ---- Tasks and the completion of single occurrences (local_project_data_store_tasks.cpp) ----
    QList<YTask> listTasks(const TaskListContext& in) override;
    // This computer holds no team: a task's assignee is never kept.
    bool keepsAssignees(const TaskListContext&) const override { return false; }
    QHash<QUuid, YTaskProgress> taskProgress(const QList<QUuid>& projectIds, const QString& day) override;
    YTask createTask(const CreateTaskBody& body) override;
    YTask updateTask(const QUuid& id, const UpdateTaskBody& body) override;
    // In one transaction; when one of them fails, none of that is kept and they are made again one by one,
    // so that those before the failure stay written as separate calls would leave them.
    TaskUpdates updateTasks(const QList<std::pair<QUuid, UpdateTaskBody>>& updates) override;
    void deleteTask(const QUuid& id) override;
    YTask completeOccurrence(const QUuid& taskId, const QString& occurrenceDate) override;
    YTask uncompleteOccurrence(const QUuid& taskId, const QString& occurrenceDate) override;

    // ---- Checklist items (local_project_data_store_checklist.cpp) ----
    YChecklistItem createChecklistItem(const CreateChecklistItemBody& body) override;
    YChecklistItem updateChecklistItem(const QUuid& id, const UpdateChecklistItemBody& body) override;
    void deleteChecklistItem(const QUuid& id) override;

    // ---- Task categories (local_project_data_store_categories.cpp) ----
    QList<YTaskCategory> listCategories(const TaskListContext& in) override;
    YTaskCategory createCategory(const QUuid& id, const TaskListContext& context, const QString& label) override;
    YTaskCategory renameCategory(const QUuid& id, const TaskListContext& context, const QString& label) override;
    void deleteCategory(const QUuid& id, const TaskListContext& context) override;

    // ---- Notes and project notes (local_project_data_store_notes.cpp) ----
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

    // ---- CSV imports (local_project_data_store_imports.cpp) ----
    YImportApplyResult importTasksCSV(const TaskListContext& context, const QString& csv) override;
    YImportApplyResult importFinanceRecordsCSV(const FinanceContext& context, const QString& csv) override;
    YImportApplyResult importSubscriptionsCSV(const FinanceContext& context, const QString& csv) override;
    YImportApplyResult importDomainRecordsCSV(const VaultContext& context, const QString& csv) override;

    // ---- Finance catalog, exchange rates, saved items, payment history, overview, records, investments and savings
    // (local_project_data_store_finance.cpp) ----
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
    QList<YFinanceCurrencyTotal> sumFinanceRecords(const FinanceContext& in, const QString& from,
                                                   const QString& to) override;
    QHash<QUuid, QList<YFinanceCurrencyTotal>> sumFinanceRecordsOfProjects(const QList<QUuid>& projectIds,
                                                                           const QString& from,
                                                                           const QString& to) override;
    YFinanceRecord createFinanceRecord(const CreateFinanceRecordBody& body) override;
    YFinanceRecord updateFinanceRecord(const QUuid& id, const UpdateFinanceRecordBody& body) override;
    void deleteFinanceRecord(const QUuid& id) override;
    YFinanceIncomeTransferResult transferProjectIncomeToPersonal(const CreateFinanceIncomeTransferBody& body) override;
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

    // ---- Subscriptions, prices and payments (local_project_data_store_subscriptions.cpp) ----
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

    // ---- Companies and vault records (local_project_data_store_vault.cpp) ----
    QList<YCompany> listCompanies(const std::optional<YCompanyType>& type,
                                  const std::optional<QUuid>& projectId) override;
    YCompany createCompany(const QUuid& id, YCompanyType type, const QString& name,
                           const std::optional<QString>& websiteUrl, const std::optional<QString>& notes,
                           const std::optional<QUuid>& projectId) override;
    YCompany linkCompany(const QUuid& id, const QUuid& projectId, const QUuid& companyId) override;
    QList<YVaultRecord> listVaultRecords(const VaultContext& in, const std::optional<QUuid>& companyId) override;
    QMap<YVaultRecordType, int> countVaultRecords(const VaultContext& in) override;
    YVaultRecord createVaultRecord(const CreateVaultRecordBody& body) override;
    YVaultRecord updateVaultRecord(const QUuid& id, const UpdateVaultRecordBody& body) override;
    void deleteVaultRecord(const QUuid& id) override;

    // ---- Documents and linked folders (local_project_data_store_documents.cpp) ----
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

protected:
    // Runs one operation: takes the mutex, gets the context (throwing `unavailable` when the store is not
    // open), begins an immediate transaction, runs `work` and commits what it returns. Any exception rolls
    // the transaction back (and runs the context's rollback actions); an SqliteError leaves as
    // LocalProjectStoreError (failed()), anything else passes on unchanged.
    template <class Work> auto perform(Work&& work) -> std::invoke_result_t<Work&, LocalStoreContext&>
    {
        return run(SqliteTransaction::Mode::immediate, std::forward<Work>(work));
    }
    // The same for an operation that only reads: a read transaction on one of the reading connections
    // (LocalReadConnections), which never waits for a writer (of this or another copy of Yorvane), never holds
    // one up and runs beside the store's other reads. Only the check that the store is open takes the mutex.
    // Where no reading connection can be had, the read runs on the writing connection as an operation does.
    template <class Work> auto read(Work&& work) -> std::invoke_result_t<Work&, LocalStoreContext&>
    {
        using Result = std::invoke_result_t<Work&, LocalStoreContext&>;
        if (!checkPending_.load(std::memory_order_acquire))
            return readOnce(work);
        // Read beside the file's check: the answer stands once the file passed it.
        if constexpr (std::is_void_v<Result>) {
            readOnce(work);
            if (!answerStandsAfterCheck())
                readOnce(work);
        } else {
            Result result = readOnce(work);
            if (answerStandsAfterCheck())
                return result;
            return readOnce(work);
        }
    }

    // The unit of work, or `unavailable` ("... failed to open: <why>" after a failed opening). Call it only
    // with the mutex held; perform() does.
    LocalStoreContext& context();

    // For tests: runs inside every read's transaction, before its work, on the reading thread; a test holds
    // one read there to see what other operations do meanwhile. Set it before the reads begin.
    void setReadBegunHook(std::function<void()> hook) { readBegunHook_ = std::move(hook); }
    // For tests: runs on the thread of every check beside the first reads, before the check; a test holds it
    // there to see what the reads and writes begun meanwhile do. Set it before the store is made.
    static void setFileCheckBegunHook(std::function<void()> hook);

private:
    template <class Work> auto readOnce(Work& work) -> std::invoke_result_t<Work&, LocalStoreContext&>
    {
        using Result = std::invoke_result_t<Work&, LocalStoreContext&>;
        std::shared_ptr<LocalReadConnections> readers;
        {
            std::lock_guard lock(mutex_);
            context();
            readers = readers_;
        }
        std::optional<LocalReadConnections::Lease> lease = readers ? readers->acquire() : std::nullopt;
        if (!lease)
            return run(SqliteTransaction::Mode::deferred, work);
        try {
            LocalStoreTransaction transaction(lease->context(), SqliteTransaction::Mode::deferred);
            if (readBegunHook_)
                readBegunHook_();
            if constexpr (std::is_void_v<Result>) {
                work(lease->context());
                transaction.commit();
            } else {
                Result result = work(lease->context());
                transaction.commit();
                return result;
            }
        } catch (const SqliteError& error) {
            // Back first: a damaged file closes every reading connection.
            lease.reset();
            std::lock_guard lock(mutex_);
            throw failed(error);
        }
    }

    // Waits for a check running beside the reads (returns at once when none runs).
    void awaitFileCheck() const;
    // After a read that began before the file's check ended: waits for it; true when the read's answer
    // stands, false when the tidying after the check changed what it read. Throws what the store throws
    // now when the file failed it.
    bool answerStandsAfterCheck();
    // The check beside the reads, on `checking_`; then, with the mutex, the store closes as a failed opening
    // does, or tidies and sweeps as an opening does.
    void checkFileBesideReads();
    // What a failed opening leaves: the sentence of every operation, the notice, and whether to try again.
    void noteFailedOpening(const std::optional<QString>& logged);

    // updateTask's work inside a transaction already begun.
    YTask updateTaskIn(const QUuid& id, const UpdateTaskBody& body, LocalStoreContext& ctx);

    // Lowers the connection's wait for the disk to what `durability` asks while it lives. It is made before
    // the transaction begins and ends after it, as SQLite refuses to change the level inside a transaction.
    class CommitDurabilityScope {
    public:
        CommitDurabilityScope(SqliteDatabase& database, CommitDurability durability);
        ~CommitDurabilityScope();
        CommitDurabilityScope(const CommitDurabilityScope&) = delete;
        CommitDurabilityScope& operator=(const CommitDurabilityScope&) = delete;

    private:
        SqliteDatabase* relaxed_ = nullptr;
    };

    template <class Work>
    auto run(SqliteTransaction::Mode mode, Work&& work, CommitDurability durability = CommitDurability::full)
        -> std::invoke_result_t<Work&, LocalStoreContext&>
    {
        using Result = std::invoke_result_t<Work&, LocalStoreContext&>;
        awaitFileCheck();
        std::lock_guard lock(mutex_);
        LocalStoreContext& ctx = context();
        try {
            const CommitDurabilityScope level(ctx.database(), durability);
            LocalStoreTransaction transaction(ctx, mode);
            if (mode == SqliteTransaction::Mode::deferred && readBegunHook_)
                readBegunHook_();
            if constexpr (std::is_void_v<Result>) {
                work(ctx);
                transaction.commit();
            } else {
                Result result = work(ctx);
                transaction.commit();
                return result;
            }
        } catch (const SqliteError& error) {
            throw failed(error);
        }
    }

    // What an operation that SQLite failed reports. After SQLITE_CORRUPT the file is checked; a damaged
    // one is copied aside and the store closes for good. Call it with the mutex held, after the rollback.
    LocalProjectStoreError failed(const SqliteError& error);

    // The one-time work of a file, after its migrations: the import of the older JSON data file into an
    // empty store (recorded, so it never runs twice), then the move of categories without a list into the
    // local projects.
    static bool oneTimeWorkDue(LocalStoreContext& context);
    static void runOneTimeWork(LocalStoreContext& context, const QString& legacyJsonPath,
                               std::optional<LocalStoreFileNotice>& setAsideNotice);
    // An older file that cannot be read is renamed aside once the import's mark is committed, and
    // `setAsideNotice` says so.
    static void importLegacyJSONIfNeeded(LocalStoreContext& context, const QString& legacyJsonPath,
                                         std::optional<LocalStoreFileNotice>& setAsideNotice);
    static void migrateLegacyTaskCategoriesIfNeeded(LocalStoreContext& context);

    // An upload, or with `times` (created, updated) a copy that keeps them and leaves its project as it was.
    YDocument writeDocument(const QUuid& id, const DocumentContext& context, const QString& name,
                            const QString& mimeType, const QByteArray& data,
                            const std::optional<std::pair<QDateTime, QDateTime>>& times);
    // Removes a project with everything of it except its linked folders.
    static void removeProjectKeepingFolders(const QUuid& id, LocalStoreContext& context);
    // After an opening: the partial copies of moves that a crash ended are removed, and the task categories
    // mended (LocalCategoryRepair). A failure is logged; the copies stay unlisted and the next opening tries
    // again. True when it changed anything.
    bool tidyAfterOpening();
    // After an opening of the scope's own file: the files a crash left in its documents folder go
    // (LocalDocumentFiles::sweep), under the write lock. A failure is logged.
    void sweepDocumentFiles();

    // Opens the file unless it is open or failed for good; with the mutex held. With `besideFirstReads`, an
    // opening that leaves the file's check to checkFileBesideReads() sets `checkPending_`.
    void openIfNeeded();
    void open(FileCheck fileCheck = FileCheck::beforeOpening);
    template <class R> bool containsRecord(const QUuid& id);

    QString dataScopeKey_;
    QString storeFilePath_;
    QString legacyJsonPath_;
    std::unique_ptr<SqliteDatabase> database_;
    std::unique_ptr<LocalStoreContext> context_;
    // Made with each opening; closed with the writing connection when the file is found damaged.
    std::shared_ptr<LocalReadConnections> readers_;
    std::optional<QString> initializationError_;
    std::optional<LocalStoreFileNotice> setAsideNotice_;
    // The damaged or emptied file that closed the store, while it keeps it closed.
    std::optional<LocalStoreFileNotice> closedBy_;
    // The sentence every operation throws while the store is not open.
    std::optional<QString> unavailableSentence_;
    // The latest failure may pass: the next call opens again.
    bool retryOpening_ = false;
    mutable std::mutex mutex_;
    // Apart from the operations' mutex, so that setting the locale never waits for a running operation.
    StoreLocale locale_;
    std::once_flag financeCacheOnce_;
    std::shared_ptr<LocalFinanceCacheStore> financeCache_;
    std::function<void()> readBegunHook_;
    // The file's check beside the first reads: whether it is still to end, and whether the tidying after it
    // changed anything (under `checkMutex_`); `fileChecked_` tells the calls that wait.
    std::atomic<bool> checkPending_ = false;
    mutable std::mutex checkMutex_;
    mutable std::condition_variable fileChecked_;
    bool tidiedAfterCheck_ = false;
    std::thread checking_;
};

} // namespace yorvane
