#pragma once

// The store the application hands to every feature: for each call it picks the local store of the current
// data scope or the cloud store, reads both for the project list, the overview and the agenda, answers the
// finance catalog and exchange rates from the scope's finance cache when the backend cannot be reached, and
// moves projects between this computer and the backend.
//
// Which store answers (each operation of ProjectDataStore names its route, store_route.h):
// - a call with a list context: in marketing demo mode the local store; otherwise the cloud store for the
//   personal context, and for a project the local store when it holds the project, else the cloud store;
// - a call addressed by an id: the local store when it holds that record (also one it marked deleted), else
//   the cloud store; demo mode does not change it;
// - the project list, the overview and the agenda read both stores at the same time and join the answers (a
//   project held by both is listed once, from this computer); when the backend fails, what this computer
//   holds is shown if there is any;
// - the chosen store's answer or error comes back unchanged: no retry, no fallback to the other store, except
//   where an operation says so. Refusals of its own are LocalProjectStoreError::unsupported or ::conflict.
// - In demo mode nothing reaches the network: a call that would go to the cloud store fails at once with
//   "This is not available in the demo workspace." (the finance lookups then answer from the cache).
//
// Threads: every operation is synchronous and may run on any thread. The local store and its finance cache
// are one scope, switched as a pair by configureLocalDataScope(); a call takes the pair once when it starts
// and keeps it to its end, so it never mixes the store of one account with the cache of another, and a
// replaced pair is released when the last call holding it ends. No lock is held while a store works.
// A call addressed to a project (by its id or a context naming it, or by the id of one of its records) while the
// project moves waits until the move has ended, and then goes where the project is: it never reads or writes the
// side the project leaves. A move in turn begins only once the calls already addressed to its project have
// ended. Which project a record this computer does not hold belongs to only the cloud knows: such a call waits
// while a project moves here, until the move has read what it takes from the cloud.

#include "core/async.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/hybrid/hybrid_store_sides.h"
#include "store/project_data_store.h"
#include "store/project_move_error.h"
#include "store/project_syncing.h"
#include "store/store_reach.h"
#include "store/store_locale.h"
#include "store/wire/records_left_out.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QThreadPool>
#include <QString>
#include <QUuid>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <optional>

namespace yorvane {

class HybridProjectDataStore : public ProjectDataStore,
                               public ProjectSyncing,
                               public StoreReach,
                               public LocalStoreNotices {
public:
    // Opens the half of a data scope on this computer; gets the normalized scope key.
    using LocalScopeOpener = std::function<std::shared_ptr<HybridLocalScope>(const QString& scopeKey)>;

    // Marketing demo mode as the store reads it, afresh at each call that asks.
    struct DemoMode {
        std::function<bool()> isEnabled;

        // The demo workspace as it announces itself to the stores when it starts.
        static DemoMode workspace();
    };

    // The application's store: the cloud store over the backend client, and the local store and finance
    // cache of the scope (the raw key, "signed-out" at start) in their default folder.
    HybridProjectDataStore(std::shared_ptr<CloudProjectDataStore> cloud, const QString& localDataScopeKey);
    HybridProjectDataStore(std::shared_ptr<HybridCloudSide> cloud, LocalScopeOpener openLocalScope,
                           const QString& localDataScopeKey, DemoMode demo = DemoMode::workspace());
    ~HybridProjectDataStore() override;

    // Switches to the local store and cache of another scope; a key that normalizes to the current one
    // changes nothing (the store is not reopened). Never throws: a store that cannot open reports it on its
    // own operations, and its probes answer false.
    void configureLocalDataScope(const QString& key);
    QString localDataScopeKey() const;

    // The locale (an ICU id) whose collation orders what the stores sort and what this store merges; handed
    // to both halves, and to each half of a scope opened later. See StoreLocale.
    void setLocaleId(const QString& localeId);

    // The notice of the current scope's store on this computer.
    std::optional<LocalStoreFileNotice> takeFileNotice() override { return scope()->takeFileNotice(); }

    // Active projects before archived ones, each group by creation time, oldest first; stable.
    static QList<YProject> sortedProjects(QList<YProject> projects);

    using NoteStore::createNote;
    using NoteStore::updateNote;

    // ---- Projects, exports, team and roadmap (hybrid_project_data_store_projects.cpp) ----
    QList<YProject> listProjects() override;
    YProject createProject(const QUuid& id, const QString& name, ProjectMode mode) override;
    YProject updateProject(const QUuid& id, const UpdateProjectBody& body) override;
    void deleteProject(const QUuid& id) override;
    QByteArray fetchProjectIcon(const QUuid& id) override;
    YProject uploadProjectIcon(const QUuid& id, const QByteArray& pngData) override;
    QByteArray exportProjectJSON(const QUuid& id) override;
    QByteArray exportFinanceJSON(const FinanceContext& context) override;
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

    // ---- Overview, agenda and manual reminders (hybrid_project_data_store_overview.cpp) ----
    ManualReminder getManualReminder(const QUuid& id) override;
    ManualReminder createManualReminder(const QUuid& id, const TaskListContext& context,
                                        const ManualReminderDraft& draft) override;
    ManualReminder updateManualReminder(const QUuid& id, const ManualReminderDraft& draft) override;
    ManualReminder completeManualReminder(const QUuid& id) override;
    ManualReminder snoozeManualReminder(const QUuid& id, const QDateTime& until) override;
    void deleteManualReminder(const QUuid& id) override;
    YOverviewSnapshot loadOverview(const QString& from, const QString& to) override;
    YOverviewSnapshot loadAgenda(const QString& from, const QString& to) override;
    QList<YOverviewItem> loadNearestOccurrences(const QString& from, const QString& to, const QString& today,
                                                Days days) override;

    // ---- Tasks, occurrences, checklist items and task categories (hybrid_project_data_store_tasks.cpp) ----
    QList<YTask> listTasks(const TaskListContext& in) override;
    bool keepsAssignees(const TaskListContext& in) const override;
    // The local store answers for the projects it holds, in one call; the cloud store for the rest.
    QHash<QUuid, YTaskProgress> taskProgress(const QList<QUuid>& projectIds, const QString& day) override;
    YTask createTask(const CreateTaskBody& body) override;
    YTask updateTask(const QUuid& id, const UpdateTaskBody& body) override;
    // Each run of updates routed to the same store goes to it as one call.
    TaskUpdates updateTasks(const QList<std::pair<QUuid, UpdateTaskBody>>& updates) override;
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

    // ---- Notes, note categories and project notes (hybrid_project_data_store_notes.cpp) ----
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

    // ---- CSV imports (hybrid_project_data_store_imports.cpp) ----
    YImportApplyResult importTasksCSV(const TaskListContext& context, const QString& csv) override;
    YImportApplyResult importFinanceRecordsCSV(const FinanceContext& context, const QString& csv) override;
    YImportApplyResult importSubscriptionsCSV(const FinanceContext& context, const QString& csv) override;
    YImportApplyResult importDomainRecordsCSV(const VaultContext& context, const QString& csv) override;

    // ---- Finance catalog, provider icons and exchange rates: the cloud, else the cache
    // (hybrid_project_data_store_catalog.cpp) ----
    QList<YFinanceCatalogItem> listFinanceCatalogItems(YFinanceCatalogKind kind) override;
    YFinanceCatalogItem createFinanceCatalogItem(YFinanceCatalogKind kind, const QString& label,
                                                 const std::optional<QString>& iconKey,
                                                 const std::optional<QString>& color) override;
    QList<YFinanceProviderIconSearchResult> searchFinanceProviderIcons(const QString& query, qint64 limit,
                                                                   const CancellationToken& cancel = {}) override;
    QList<YFxRate> listFxRates(const QString& baseCurrency, const QString& from, const QString& to,
                               const QStringList& quoteCurrencies) override;

    // ---- Finance records, saved items, overview, payment history, income transfer, investments
    // (hybrid_project_data_store_finance.cpp) ----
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

    // ---- Savings, subscriptions, prices and payments (hybrid_project_data_store_subscriptions.cpp) ----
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

    // ---- Companies, vault records, documents and linked folders (hybrid_project_data_store_vault.cpp) ----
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

    // ---- Moving projects (hybrid_project_data_store_moves.cpp) ----

    // The project with everything the snapshot carries, its roadmap items and its documents goes to the
    // backend; the local copy is deleted only when all of it arrived without conflict. Linked folders stay
    // on this computer and are named in the report's warnings.
    ProjectTransferResult transferLocalProjectToCloud(const QUuid& id,
                                                      const ProjectMoveProgressSink& progress = {}) override;
    // The backend's copy, its roadmap items and documents are written here; the backend is told to drop its
    // copy only when all of it arrived.
    CloudProjectToLocalResult transferCloudProjectToLocal(const QUuid& id,
                                                          const ProjectMoveProgressSink& progress = {}) override;
    // Not in demo mode, where no call reaches the cloud.
    bool movesAvailable() const override { return !demoMode(); }
    bool reachesCloud() const override { return !demoMode(); }
    QList<ProjectTidyUpLeft> takeTidyUpsLeft() override;
    QList<ProjectTidyUpLeft> awaitTidyUpsLeft() override
    {
        awaitTidyUps();
        return takeTidyUpsLeft();
    }

    // Waits until the tidy-ups that the first lists of the scopes so far set off have ended. For a caller
    // that must see both sides settled, as a test does after a start; a list never waits for them.
    void awaitTidyUps() const;

private:
    class MoveUnderWay;

    // The moves that a stop or the end of the process left unfinished are settled by one worker of this store
    // (a work of the application's pool), once per opening of a scope: the first list of the scope hands it
    // over and does not wait.
    // The worker finishes or undoes them one project at a time (the cloud copy of a move there removed, the
    // backend told of a move here), never one under way, and only what is still recorded once it holds the
    // project. A failure is logged and told once (takeTidyUpsLeft); the record stays for the next start.
    void beginTidyUps(const std::shared_ptr<HybridLocalScope>& local);
    void tidyUpsWorker();
    void settleUnfinishedMoves(HybridLocalScope& local);
    // The same for the project about to move; throws ProjectMoveError (earlierMoveLeft, the project at
    // `place`) while that fails.
    void settleEarlierMove(HybridLocalScope& local, const QUuid& id, ProjectMoveStop::Place place);
    // A call's hold on the project it addresses, from its routing to its end: taken once no move of the project
    // is under way (what addresses a moving project reaches it where the move took it), and keeping a move of it
    // from beginning until the call has ended.
    std::shared_ptr<void> holdProject(const QUuid& id) const;
    // The same for a call to a record this computer does not hold: it waits while a project moves here (until
    // the move has read which records it takes, when the record is not one of them), and keeps such a move from
    // beginning.
    std::shared_ptr<void> holdCloudRecord(const QUuid& id) const;

    // Where one call goes, with the scope it keeps to its end and its hold on the project.
    struct Route {
        std::shared_ptr<HybridLocalScope> local;
        StoreSide side = StoreSide::cloud;
        std::shared_ptr<void> hold = {};
    };

    // What the two reads of a combined call gave: a value or an error each.
    template <class T> struct BothOutcomes {
        std::optional<T> local;
        std::exception_ptr localError;
        std::optional<T> cloud;
        std::exception_ptr cloudError;
    };

    std::shared_ptr<HybridLocalScope> scope() const;
    bool demoMode() const;
    // The backend half, or the demo refusal while demo mode is on.
    HybridCloudSide& cloudSide() const;
    ProjectDataStore& cloudStore() const { return cloudSide().store(); }
    ProjectDataStore& storeOf(const Route& route) const;

    // The local store when it holds the record.
    Route routeRecord(RoutedRecord kind, const QUuid& id) const;
    // The cloud store without a project; the local store when it holds the project. No demo test.
    Route routeProject(const std::optional<QUuid>& projectId) const;
    // Demo mode first (local), then the project of the context.
    template <class Context> Route routeContext(const Context& context) const
    {
        if (demoMode())
            return {scope(), StoreSide::local};
        return routeProject(context.projectId());
    }
    Route routeNotes(const NoteListContext& context) const;
    // `work` on the cloud store for a record the local store does not hold, keeping the record's project from
    // moving meanwhile; for one it holds, `refusal` (unsupported).
    template <class Work>
    decltype(auto) cloudUnlessLocal(RoutedRecord kind, const QUuid& id, const QString& refusal, Work&& work) const
    {
        const Route route = routeRecord(kind, id);
        if (route.side == StoreSide::local)
            throw LocalProjectStoreError::unsupported(refusal);
        return work(cloudStore());
    }

    template <class Work> decltype(auto) byRecord(RoutedRecord kind, const QUuid& id, Work&& work) const
    {
        const Route route = routeRecord(kind, id);
        return work(storeOf(route));
    }
    template <class Work> decltype(auto) byProject(const std::optional<QUuid>& projectId, Work&& work) const
    {
        const Route route = routeProject(projectId);
        return work(storeOf(route));
    }
    template <class Context, class Work> decltype(auto) byContext(const Context& context, Work&& work) const
    {
        const Route route = routeContext(context);
        return work(storeOf(route));
    }
    template <class Work> decltype(auto) onLocal(Work&& work) const
    {
        const std::shared_ptr<HybridLocalScope> local = scope();
        return work(local->store());
    }
    template <class Work> decltype(auto) onCloud(Work&& work) const { return work(cloudStore()); }

    // The overview (true) or the agenda of both stores, merged cloud first.
    YOverviewSnapshot loadWindow(const QString& from, const QString& to, bool overview) const;

    // A read of many projects: the local store's answer names exactly the projects this computer holds, and the
    // cloud is asked for the others, except in demo mode, where nothing goes to the cloud. A store that cannot
    // answer leaves its projects out (said in the log as `what` of local or cloud projects).
    template <class T, class Read>
    QHash<QUuid, T> readProjects(const QList<QUuid>& projectIds, const char* what, Read read) const
    {
        QHash<QUuid, T> answer;
        try {
            answer = onLocal([&](ProjectDataStore& store) { return read(store, projectIds); });
        } catch (const std::exception& error) {
            projectsUnread(what, StoreSide::local, error);
        }
        if (demoMode())
            return answer;
        QList<QUuid> elsewhere;
        for (const QUuid& id : projectIds) {
            if (!answer.contains(id))
                elsewhere.append(id);
        }
        if (elsewhere.isEmpty())
            return answer;
        try {
            answer.insert(onCloud([&](ProjectDataStore& store) { return read(store, elsewhere); }));
        } catch (const std::exception& error) {
            projectsUnread(what, StoreSide::cloud, error);
        }
        return answer;
    }
    static void projectsUnread(const char* what, StoreSide side, const std::exception& error);

    // Reads both stores at the same time (the cloud read on a free thread of the worker pool) and waits for both.
    template <class T, class Read> BothOutcomes<T> readBoth(Read read) const;

    std::shared_ptr<HybridCloudSide> cloud_;
    LocalScopeOpener openLocalScope_;
    DemoMode demo_;
    mutable std::mutex scopeMutex_;
    QString localDataScopeKey_;
    std::shared_ptr<HybridLocalScope> local_;
    StoreLocale locale_;
    // The projects held by a move or by the tidy-up of an earlier one; the calls under way that addressed a
    // project, and those to records this computer does not hold. A move waits for them to end before it begins.
    enum class Holder { moveToCloud, moveHere, tidyUp };
    struct MoveHold {
        Holder holder = Holder::tidyUp;
        bool begun = false;
        // The records a move here takes, once it has read them from the cloud.
        std::optional<QSet<QUuid>> records = {};
    };
    mutable std::mutex movesMutex_;
    mutable std::condition_variable movesEnded_;
    mutable QHash<QUuid, MoveHold> movesUnderWay_;
    mutable QHash<QUuid, int> callsUnderWay_;
    mutable int cloudRecordCalls_ = 0;

    mutable std::mutex tidyMutex_;
    mutable std::condition_variable tidyWake_;
    std::deque<std::shared_ptr<HybridLocalScope>> scopesToTidy_;
    // The scope whose first list set its tidy-ups off last.
    std::weak_ptr<HybridLocalScope> tidiedScope_;
    // Whether the worker is handed to the pool (queued or running).
    bool tidyWorkerQueued_ = false;
    bool stopTidying_ = false;
    QList<ProjectTidyUpLeft> tidyUpsLeft_;
    // What the worker's work shares with the store: a work the pool starts after the store ended does nothing,
    // and the store's end waits for one that runs.
    struct TidyWork {
        std::mutex mutex;
        std::condition_variable ended;
        HybridProjectDataStore* store = nullptr;
        bool running = false;
    };
    std::shared_ptr<TidyWork> tidyWork_;
};

template <class T, class Read>
HybridProjectDataStore::BothOutcomes<T> HybridProjectDataStore::readBoth(Read read) const
{
    BothOutcomes<T> outcomes;
    const std::shared_ptr<HybridLocalScope> local = scope();
    ProjectDataStore& cloud = cloudStore();
    std::latch cloudRead(1);
    // What the cloud's lists left out is this call's to tell, whichever thread read them.
    qsizetype cloudLeftOut = 0;
    const auto readCloud = [&] {
        {
            const wire::RecordsLeftOut leftOut;
            try {
                outcomes.cloud = read(cloud);
            } catch (...) {
                outcomes.cloudError = std::current_exception();
            }
            cloudLeftOut = leftOut.count();
        }
        cloudRead.count_down();
    };
    // The cloud read mostly waits for the network; the local one runs meanwhile on this thread. It is never
    // queued: with every thread of the pool busy (each perhaps waiting here too) this thread reads both in turn.
    const bool together = asyncPool().tryStart(readCloud);
    try {
        outcomes.local = read(local->store());
    } catch (...) {
        outcomes.localError = std::current_exception();
    }
    if (!together)
        readCloud();
    cloudRead.wait();
    // Read on this thread, the count already went to the count around this call.
    if (together)
        wire::RecordsLeftOut::note(cloudLeftOut);
    return outcomes;
}

} // namespace yorvane
