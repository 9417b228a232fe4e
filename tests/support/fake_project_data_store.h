#pragma once

// An in-memory data store for feature-model tests. Projects, tasks, notes and roadmap items live in lists
// kept in memory and behave like a store that holds everything (ids are checked, missing records answer
// "... not found." and cascades follow the projects); every other operation throws
// LocalProjectStoreError::unsupported. Tests script the next answers: a failure (the next call of an
// operation throws a given error) and latency (a sleep before answering, so that an asynchronous caller can
// be caught mid-call). Calls may come from any thread.

#include "store/local_project_store_error.h"
#include "store/project_data_store.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <exception>
#include <mutex>

namespace yorvane::test {

// The std::mutex member makes this class neither copyable nor movable, so a test has to share one
// instance by pointer or reference. That also keeps the scripts, the records and the call log seen
// by the test the same ones the code under test uses.
class FakeProjectDataStore : public ProjectDataStore {
public:
    FakeProjectDataStore();
    // The override compiles only because the base destructor is virtual, so deleting the store
    // through a ProjectDataStore pointer also destroys the lists and queues held here.
    ~FakeProjectDataStore() override;

    // Puts a record in place as given (replacing one with the same id), without checks or time stamps.
    void putProject(const YProject& project);
    // As nothing is checked, records can be seeded in any order, and a task can be put in place
    // whose project is not in the store. That is useful for states that createTask would reject.
    void putTask(const YTask& task);
    void putNote(const YNote& note);
    void putRoadmapItem(const YRoadmapItem& item);

    // The next call of `operation` (its name, such as "listTasks") throws `error` instead of answering;
    // several scripted failures are used one call each, in order.
    template <class E> void failNext(const QString& operation, const E& error)
    {
        // The error is copied as the static type E. An error passed through a reference to its
        // base class would therefore be sliced and a catch for the derived type would miss it, so
        // pass the concrete type. Turning it into an exception_ptr lets one non-template function
        // and one queue type hold errors of unrelated classes. Example: two failNext calls for
        // "listTasks" with errors A and B make the first listTasks throw A and the second throw B,
        // while the third answers normally.
        scriptFailure(operation, std::make_exception_ptr(error));
    }
    // The next call of `operation` sleeps this long before it answers (or fails).
    void delayNext(const QString& operation, std::chrono::milliseconds delay);
    // Every call sleeps this long before it answers; zero turns it off.
    void setLatency(std::chrono::milliseconds delay);

    // The operations called so far, by name, in the order they were entered. A note shorthand shows as the
    // full operation it calls.
    QStringList calls() const;

    using ProjectDataStore::createNote;
    using ProjectDataStore::updateNote;

    // Kept in memory.
    QList<YProject> listProjects() override;
    // The caller supplies the id, here and in the other create operations that are kept in memory,
    // so a test knows the id of the new record before the call returns.
    YProject createProject(const QUuid& id, const QString& name, ProjectMode mode) override;
    // An optional bool has three states: absent, false and true. Testing the optional itself asks
    // whether a value was given, not whether it is true, so a given false must be read through the
    // contained value.
    YProject updateProject(const QUuid& id, const std::optional<QString>& name,
        const std::optional<YProjectStatus>& status, const std::optional<bool>& archived) override;
    // Tasks, notes and roadmap items are not nested in their project but sit in lists of their
    // own, so a cascade has to go through each of those lists. A new kind of record that belongs
    // to a project needs the same treatment here.
    void deleteProject(const QUuid& id) override;
    // The list is returned by value. Qt shares its data until one side changes, so the caller
    // holds a snapshot that later calls to the store do not alter.
    QList<YRoadmapItem> listRoadmapItems(const QUuid& projectId) override;
    // The position is optional here, whereas createTask requires one, so this operation also has
    // to cope with a caller that gives none.
    YRoadmapItem createRoadmapItem(const QUuid& id, const QUuid& projectId, YRoadmapItemKind kind, const QString& title,
        const std::optional<QString>& description, const std::optional<YRoadmapItemStatus>& status,
        const std::optional<qint64>& position, const std::optional<QString>& startOn,
        const std::optional<QString>& targetOn, const std::optional<qint64>& progressPercent) override;
    YRoadmapItem updateRoadmapItem(const QUuid& id, const UpdateRoadmapItemBody& body) override;
    void deleteRoadmapItem(const QUuid& id) override;
    QList<YTask> listTasks(const TaskListContext& in) override;
    YTask createTask(const QUuid& id, const TaskListContext& context, const QString& title,
        const std::optional<QUuid>& categoryId, const std::optional<QUuid>& assigneeUserId, qint64 position,
        const std::optional<QDateTime>& dueAt, const std::optional<QString>& recurrence) override;
    YTask updateTask(const QUuid& id, const UpdateTaskBody& body) override;
    void deleteTask(const QUuid& id) override;
    QList<YNote> listNotes(const NoteListContext& in) override;
    // Declaring this override hides the other createNote overloads of the base class. The
    // using-declarations above bring them back, and without them the shorthands could not be
    // called on a FakeProjectDataStore, only through the interface type. The same holds for
    // updateNote.
    YNote createNote(const QUuid& id, const NoteListContext& context, const QString& body,
        const std::optional<QString>& title, const std::optional<bool>& pinned) override;
    YNote updateNote(const QUuid& id, const Patch<QString>& title, const std::optional<QString>& body,
        const std::optional<bool>& pinned) override;
    void deleteNote(const QUuid& id) override;

    // Not offered: unsupported.
    QByteArray fetchProjectIcon(const QUuid& id) override;
    // The override keyword on this and the following methods ties each signature to the interface:
    // if a parameter changes there, the build stops here instead of leaving a stray overload
    // behind.
    YProject uploadProjectIcon(const QUuid& id, const QByteArray& pngData) override;
    QByteArray exportProjectJSON(const QUuid& id) override;
    QByteArray exportFinanceJSON(const FinanceContext& context) override;
    YProjectTeam loadProjectTeam(const QUuid& projectId) override;
    YProjectInvite createProjectInvite(const QUuid& projectId, const QString& email,
        const std::optional<YProjectMemberRole>& role, const std::optional<QString>& jobFunction,
        const YProjectSectionPermissions& permissions) override;
    YProjectMember updateProjectMember(const QUuid& projectId, const QString& memberId,
        const std::optional<YProjectMemberRole>& role, const std::optional<QString>& jobFunction,
        const std::optional<YProjectSectionPermissions>& permissions) override;
    // A refusal arrives as an exception, so a returned false is never used to mean that the
    // operation is unsupported.
    bool removeProjectMember(const QUuid& projectId, const QString& memberId) override;
    YOverviewSnapshot loadOverview(const QString& from, const QString& to) override;
    YOverviewSnapshot loadAgenda(const QString& from, const QString& to) override;
    ManualReminder getManualReminder(const QUuid& id) override;
    ManualReminder createManualReminder(
        const QUuid& id, const TaskListContext& context, const ManualReminderDraft& draft) override;
    ManualReminder updateManualReminder(const QUuid& id, const ManualReminderDraft& draft) override;
    ManualReminder completeManualReminder(const QUuid& id) override;
    ManualReminder snoozeManualReminder(const QUuid& id, const QDateTime& until) override;
    void deleteManualReminder(const QUuid& id) override;
    // createTask accepts a recurrence, but completing or reopening a single occurrence is refused.
    // Tests of recurring tasks can list and edit them here, no more.
    YTask completeOccurrence(const QUuid& taskId, const QString& occurrenceDate) override;
    YTask uncompleteOccurrence(const QUuid& taskId, const QString& occurrenceDate) override;
    YImportApplyResult importTasksCSV(const TaskListContext& context, const QString& csv) override;
    YImportApplyResult importFinanceRecordsCSV(const FinanceContext& context, const QString& csv) override;
    YImportApplyResult importSubscriptionsCSV(const FinanceContext& context, const QString& csv) override;
    YImportApplyResult importDomainRecordsCSV(const VaultContext& context, const QString& csv) override;
    YChecklistItem createChecklistItem(
        const QUuid& id, const QUuid& taskId, const QString& title, qint64 position) override;
    YChecklistItem updateChecklistItem(const QUuid& id, const UpdateChecklistItemBody& body) override;
    void deleteChecklistItem(const QUuid& id) override;
    // The class holds no category list, so the categoryId given to createTask has nothing here
    // that it could be checked against.
    QList<YTaskCategory> listCategories(const TaskListContext& in) override;
    YTaskCategory createCategory(const QUuid& id, const TaskListContext& context, const QString& label) override;
    YTaskCategory renameCategory(const QUuid& id, const TaskListContext& context, const QString& label) override;
    void deleteCategory(const QUuid& id, const TaskListContext& context) override;
    // Notes are kept in memory, yet the project-note operations from here to updateProjectNote are
    // refused. A test that needs a project's notes has to go through listNotes, createNote and
    // updateNote, or seed them with putNote.
    YProjectNotesAggregate loadProjectNotes(const QUuid& projectId, YProjectNotesSourceFilter source,
        const std::optional<QUuid>& categoryId, const std::optional<QString>& query) override;
    YNoteCategory createNoteCategory(
        const QUuid& id, const QUuid& projectId, const QString& name, const std::optional<qint64>& position) override;
    // The project id comes first here, while createNoteCategory takes the new record's id first.
    // Both are QUuid, so swapped arguments still compile.
    YNoteCategory updateNoteCategory(const QUuid& projectId, const QUuid& categoryId,
        const std::optional<QString>& name, const std::optional<qint64>& position) override;
    YNoteCategory archiveNoteCategory(const QUuid& projectId, const QUuid& categoryId) override;
    YNote createProjectNote(const QUuid& id, const QUuid& projectId, const std::optional<QString>& title,
        const QString& body, const std::optional<QUuid>& categoryId, bool pinned,
        const std::optional<qint64>& position) override;
    YNote updateProjectNote(const QUuid& id, const Patch<QString>& title, const std::optional<QString>& body,
        const Patch<QUuid>& categoryId, const std::optional<bool>& pinned, const Patch<qint64>& position) override;
    // Throwing matters most for operations that return a list: an empty list would look like a
    // valid answer and hide that the model relies on something the store does not offer.
    QList<YFinanceCatalogItem> listFinanceCatalogItems(YFinanceCatalogKind kind) override;
    YFinanceCatalogItem createFinanceCatalogItem(YFinanceCatalogKind kind, const QString& label,
        const std::optional<QString>& iconKey, const std::optional<QString>& color) override;
    QList<YFinanceProviderIconSearchResult> searchFinanceProviderIcons(const QString& query, qint64 limit) override;
    QList<YFxRate> listFxRates(const QString& baseCurrency, const QString& from, const QString& to,
        const QStringList& quoteCurrencies) override;
    QList<YFinanceSavedItem> listFinanceSavedItems(const FinanceContext& in,
        const std::optional<YFinanceRecordType>& type, const std::optional<QString>& query) override;
    YFinanceSavedItem createFinanceSavedItem(const QUuid& id, const FinanceContext& context,
        const std::optional<QUuid>& catalogItemId, YFinanceRecordType type, const QString& label,
        const std::optional<QString>& iconKey, const std::optional<QString>& color,
        const std::optional<qint64>& defaultAmountMinor, const std::optional<QString>& defaultCurrency,
        const std::optional<QString>& notesTemplate) override;
    QList<YFinanceSavedItemValueHistoryEntry> listFinanceSavedItemValueHistory(
        const QUuid& savedItemId, const std::optional<QString>& from, const std::optional<QString>& to) override;
    YFinancePaymentHistoryResponse loadFinancePaymentHistory(const FinanceContext& in,
        YFinancePaymentHistoryPeriod period, YFinancePaymentHistoryEntryType entryType,
        const std::optional<QString>& query, const std::optional<qint64>& year) override;
    YFinanceOverview loadFinanceOverview(const FinanceContext& in, YFinanceOverviewMonths months) override;
    YFinanceRecordList listFinanceRecords(const FinanceContext& in) override;
    YFinanceRecord createFinanceRecord(const QUuid& id, const FinanceContext& context,
        const std::optional<QUuid>& savedItemId, YFinanceRecordType type, const QString& title, qint64 amountMinor,
        const QString& currency, const QString& occurredOn, const std::optional<QString>& notes) override;
    YFinanceRecord updateFinanceRecord(const QUuid& id, const UpdateFinanceRecordBody& body) override;
    void deleteFinanceRecord(const QUuid& id) override;
    YFinanceIncomeTransferResult transferProjectIncomeToPersonal(const QUuid& sourceProjectId,
        const QUuid& sourceFinanceRecordId, const std::optional<QString>& transferredOn,
        const std::optional<QString>& notes) override;
    YFinanceInvestmentSummary loadFinanceInvestmentSummary(const FinanceContext& in) override;
    // Long runs of parameters share a type, such as currency, quantity and buyPrice, so the
    // compiler does not notice when two of them change places. Keep the order equal to the
    // interface when editing.
    YFinanceInvestmentHolding createFinanceInvestmentHolding(const QUuid& id, const FinanceContext& context,
        const QString& assetName, const std::optional<QString>& assetSymbol,
        const std::optional<QString>& tradingViewSymbol, YFinanceInvestmentAssetClass assetClass,
        const QString& currency, const QString& quantity, const QString& buyPrice,
        const std::optional<QString>& currentPrice, const std::optional<QString>& fees,
        const std::optional<QString>& purchaseDate, bool includeInSavings, const std::optional<QUuid>& savingsGoalId,
        const std::optional<QString>& notes) override;
    YFinanceInvestmentHolding updateFinanceInvestmentHolding(
        const QUuid& id, const UpdateFinanceInvestmentHoldingBody& body) override;
    void archiveFinanceInvestmentHolding(const QUuid& id) override;
    YFinanceInvestmentPriceUpdateResult updateFinanceInvestmentHoldingPrice(
        const QUuid& id, const QString& price, const std::optional<QDateTime>& capturedAt) override;
    QList<YFinanceInvestmentTransaction> listFinanceInvestmentTransactions(const QUuid& holdingId) override;
    YFinanceInvestmentTransactionResult createFinanceInvestmentTransaction(const QUuid& id, const QUuid& holdingId,
        YFinanceInvestmentTransactionType type, const QString& quantity, const QString& unitPrice,
        const std::optional<QString>& fees, const QString& currency, const std::optional<QDateTime>& occurredAt,
        const std::optional<QString>& note) override;
    YFinanceSavingsSummary loadFinanceSavingsSummary(const FinanceContext& in) override;
    YFinanceSavingsGoal createFinanceSavingsGoal(const QUuid& id, const FinanceContext& context, const QString& name,
        const std::optional<QString>& targetAmount, const std::optional<QString>& currentAmount,
        const QString& currency, const std::optional<QString>& targetDate,
        const std::optional<QString>& notes) override;
    YFinanceSavingsGoal updateFinanceSavingsGoal(const QUuid& id, const UpdateFinanceSavingsGoalBody& body) override;
    void archiveFinanceSavingsGoal(const QUuid& id) override;
    YFinanceSavingsContributionResult createFinanceSavingsContribution(const QUuid& id, const FinanceContext& context,
        const std::optional<QUuid>& goalId, const QString& amount, const QString& currency,
        const std::optional<QDateTime>& contributedAt, const std::optional<QString>& note) override;
    QList<YFinanceSavingsTransaction> listFinanceSavingsTransactions(const QUuid& goalId) override;
    YFinanceSavingsTransactionResult createFinanceSavingsTransaction(const QUuid& id, const QUuid& goalId,
        YFinanceSavingsTransactionType type, const QString& amount, const QString& currency,
        const std::optional<QDateTime>& occurredAt, const std::optional<QString>& note) override;
    YSubscriptionList listSubscriptions(const FinanceContext& in) override;
    YSubscription createSubscription(const QUuid& id, const FinanceContext& context, const QString& name,
        const std::optional<QString>& providerName, YSubscriptionBillingInterval billingInterval,
        qint64 billingIntervalCount, qint64 amountMinor, const QString& currency,
        const std::optional<QString>& nextBillingOn, const std::optional<QString>& startedOn,
        const std::optional<QString>& notes, const std::optional<QUuid>& vaultRecordId) override;
    YSubscription updateSubscription(const QUuid& id, const UpdateSubscriptionBody& body) override;
    void deleteSubscription(const QUuid& id) override;
    QList<YSubscriptionPrice> listSubscriptionPrices(const QUuid& subscriptionId) override;
    QList<YSubscriptionPaymentOccurrence> listSubscriptionPaymentOccurrences(
        const QUuid& subscriptionId, const std::optional<QString>& from, const std::optional<QString>& to) override;
    YSubscriptionPaymentOccurrence createSubscriptionPaymentOccurrence(const QUuid& id, const QUuid& subscriptionId,
        const QString& dueOn, const std::optional<YSubscriptionPaymentOccurrenceStatus>& status,
        const std::optional<qint64>& amountMinor, const std::optional<QString>& currency,
        const std::optional<QString>& paidOn, const std::optional<QString>& notes) override;
    YSubscriptionPaymentPayResult paySubscriptionPaymentOccurrence(
        const QUuid& id, const QUuid& subscriptionId, const std::optional<QString>& paidOn) override;
    YSubscriptionPaymentOccurrence updateSubscriptionPaymentOccurrence(
        const QUuid& id, const QUuid& subscriptionId, const UpdateSubscriptionPaymentOccurrenceBody& body) override;
    QList<YCompany> listCompanies(
        const std::optional<YCompanyType>& type, const std::optional<QUuid>& projectId) override;
    YCompany createCompany(const QUuid& id, YCompanyType type, const QString& name,
        const std::optional<QString>& websiteUrl, const std::optional<QString>& notes,
        const std::optional<QUuid>& projectId) override;
    // All three arguments are QUuid: the id of the link, then the project, then the company. The
    // order is the only thing that tells them apart.
    YCompany linkCompany(const QUuid& id, const QUuid& projectId, const QUuid& companyId) override;
    QList<YVaultRecord> listVaultRecords(const VaultContext& in, const std::optional<QUuid>& companyId) override;
    YVaultRecord createVaultRecord(const QUuid& id, const VaultContext& context, const std::optional<QUuid>& companyId,
        const std::optional<QUuid>& financeRecordId, const std::optional<QUuid>& subscriptionId, YVaultRecordType type,
        const QString& name, const std::optional<QString>& provider, const std::optional<QString>& url,
        const std::optional<QString>& renewsAt, const std::optional<QString>& notes,
        const QMap<QString, QString>& details) override;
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

private:
    // Takes the error already type-erased, which keeps the template in the header down to one line
    // and the queue handling in one ordinary function.
    void scriptFailure(const QString& operation, std::exception_ptr error);
    // Records the call, sleeps for the scripted latency and throws a scripted failure. Runs outside the lock.
    void enter(const QString& operation);
    // The noreturn attribute lets a refused operation with a return value consist of this call
    // alone, with no dummy result to build. It must therefore leave by throwing on every path,
    // because returning from a noreturn function is undefined behaviour.
    [[noreturn]] void refuse(const QString& operation);
    // Returns nothing, so an unknown project can be reported only by an exception, and callers
    // need this check before they change any list.
    void requireProject(const QUuid& id) const;
    // An index stays valid only until the list changes. Looking it up and using it belong under
    // one hold of the mutex, or another thread could remove an element in between and shift the
    // rest. The same goes for the two lookups below.
    qsizetype taskIndex(const QUuid& id) const;
    qsizetype noteIndex(const QUuid& id) const;
    qsizetype roadmapIndex(const QUuid& id) const;

    // Mutable so that const methods such as calls() can lock it. It is not recursive: a method
    // that holds it must not call another one that locks it, or the thread deadlocks. It must also
    // stay free during scripted sleeps, since otherwise one delayed call would block every other
    // thread, including a test that wants to look at calls() meanwhile.
    mutable std::mutex mutex_;
    // Plain lists keep their order and are searched by id, which is enough for the few records of
    // a test. Ids have to stay unique within a list, because a lookup yields a single index.
    QList<YProject> projects_;
    QList<YTask> tasks_;
    QList<YNote> notes_;
    QList<YRoadmapItem> roadmapItems_;
    // Keys are operation names as plain strings, which the compiler cannot check. A misspelled
    // name or a different case is a different key, so such a script would wait forever while the
    // intended call answers normally.
    QHash<QString, QList<std::exception_ptr>> failures_;
    // Kept apart from the failures so that one call can use one entry of each. After
    // delayNext("listTasks", 50ms) and failNext for the same name, the next listTasks sleeps 50 ms
    // and then throws.
    QHash<QString, QList<std::chrono::milliseconds>> delays_;
    // Applies to all operations and is not used up, unlike the queued delays. It starts at zero,
    // so a new store answers without sleeping.
    std::chrono::milliseconds latency_ { 0 };
    // A call is recorded before its sleep and its scripted failure, so the log also holds calls
    // that threw and calls still in progress. A test can thus wait for a name to appear here and
    // know that the asynchronous caller is inside the operation.
    QStringList calls_;
};

} // namespace yorvane::test
