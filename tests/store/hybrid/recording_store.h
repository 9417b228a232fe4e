/*
 * Logs the name of each operation and hands back prepared answers, so a test can check what was
 * asked of a store and in which order. The overrides share one path: they reach record(), which
 * logs the name and then runs the hook, and only after that does a value go back to the caller.
 * Reads that a test steers take their answer from public fields; the operations listed through the
 * macro return a default-made value. Creating, updating or deleting changes no later answer, since
 * the fields hold what the test put there. One mutex covers the log and the noting of asked ids.
 */
#pragma once

// A whole data store that only notes which operations reached it, in order, and answers with empty values
// or the few answers a test sets. `onCall` runs first at every operation and may throw, to make any step
// fail. Safe to call from two threads.

#include "store/project_data_store.h"

#include <QMutex>
#include <QStringList>

#include <functional>

namespace yorvane::test {

// The createNote and updateNote overrides below hide overloads of the same name in the base, so
// the two using lines bring those back; without them a call with fewer arguments made directly on
// this type would not find its overload. Arguments are mostly ignored: a test that needs them has
// createdRecord and the two lists of asked ids, or overrides the operation in a subclass.
class RecordingStore : public ProjectDataStore {
public:
    using NoteStore::createNote;
    using NoteStore::updateNote;

    // Returns a copy taken under the lock, so the list a test holds does not change while another
    // thread goes on calling the store.
    QStringList calls() const
    {
        QMutexLocker lock(&mutex_);
        return calls_;
    }
    // Goes through calls() and takes no lock itself. Operations whose hook threw count too,
    // because they are logged before the hook runs.
    bool wasCalled() const { return !calls().isEmpty(); }
    // Empties the log only. The answers, createdRecord, progressAsked and projectRecordsAsked stay
    // as they are, so a test that compares the asked ids after a first phase has to clear those
    // lists itself.
    void clearCalls()
    {
        QMutexLocker lock(&mutex_);
        calls_.clear();
    }

    // Notes the operation and runs the hook; the seam every operation (and a fake's own steps) goes through.
    void record(const QString& operation)
    {
        {
            // The inner block ends the lock before the hook runs. QMutex is not recursive by
            // default, so a hook that looks at calls() or calls another operation of this store
            // would otherwise block on itself.
            QMutexLocker lock(&mutex_);
            // Logged before the hook, so an operation that is made to fail still appears. If the
            // hook throws at deleteProject after listRoadmapItems and listDocuments, calls() ends
            // with those two names and then deleteProject.
            calls_.append(operation);
        }
        // An unset hook is skipped, as calling an empty std::function throws
        // std::bad_function_call. An exception from the hook passes through to the caller of the
        // operation, which then returns no answer.
        if (onCall)
            onCall(operation);
    }

    // Receives the method's exact name, such as "listProjects", and runs on the thread that made
    // the call. It can therefore fail one step by comparing the name, or hold a thread at a chosen
    // point.
    std::function<void(const QString& operation)> onCall;

    // Answers of the operations that the routing store combines or reads for a move.
    QList<YProject> projects;
    YOverviewSnapshot overview;
    // Kept apart from overview though the type is the same, so a test can tell which of the two
    // reads an answer came from.
    YOverviewSnapshot agenda;
    QList<YRoadmapItem> roadmapItems;
    // Only the documents themselves; listDocuments wraps them in a YDocumentList at each call,
    // whatever context is asked for.
    QList<YDocument> documents;
    QList<YLocalFolder> folders;
    // Given for any document id, so several documents in a test all download with the same bytes.
    // Thumbnails do not use it: downloadDocumentThumbnail returns an empty array.
    QByteArray documentBytes;
    // One list for all catalog kinds. createFinanceCatalogItem does not add to it, so an item that
    // should be listed after its creation has to be put here by the test.
    QList<YFinanceCatalogItem> catalog;
    YFinanceCatalogItem createdCatalogItem;
    QList<YFxRate> rates;
    // What reached createFinanceRecord.
    std::optional<CreateFinanceRecordBody> createdRecord;

    // What this store answers of taskProgress: the asked projects that it holds figures for.
    QHash<QUuid, YTaskProgress> progress;
    // The projects each taskProgress call asked for.
    QList<QList<QUuid>> progressAsked;

    // The same of listFinanceRecordsOfProjects.
    QHash<QUuid, QList<YFinanceRecord>> projectRecords;
    // One entry per call, holding the ids as they were passed, in their order and with repeats,
    // including those that have no records here.
    QList<QList<QUuid>> projectRecordsAsked;

    QList<YProject> listProjects() override { return answer(QStringLiteral("listProjects"), projects); }
    // The second argument plays no part in the answer: the figures depend on the project ids
    // alone.
    QHash<QUuid, YTaskProgress> taskProgress(const QList<QUuid>& projectIds, const QString&) override
    {
        return heldOf(QStringLiteral("taskProgress"), progress, progressAsked, projectIds);
    }
    QHash<QUuid, QList<YFinanceRecord>> listFinanceRecordsOfProjects(const QList<QUuid>& projectIds) override
    {
        return heldOf(QStringLiteral("listFinanceRecordsOfProjects"), projectRecords, projectRecordsAsked, projectIds);
    }
    YOverviewSnapshot loadOverview(const QString&, const QString&) override
    {
        return answer(QStringLiteral("loadOverview"), overview);
    }
    YOverviewSnapshot loadAgenda(const QString&, const QString&) override { return answer(QStringLiteral("loadAgenda"), agenda); }
    QList<YRoadmapItem> listRoadmapItems(const QUuid&) override
    {
        return answer(QStringLiteral("listRoadmapItems"), roadmapItems);
    }
    // The wrapped list is put together before the hook runs, so a hook that changes `documents`
    // affects the next call and not this one. Operations that pass a field straight to answer()
    // behave the other way.
    YDocumentList listDocuments(const DocumentContext&) override
    {
        return answer(QStringLiteral("listDocuments"), YDocumentList{documents, std::nullopt});
    }
    QList<YLocalFolder> listLocalFolders(const DocumentContext&) override
    {
        return answer(QStringLiteral("listLocalFolders"), folders);
    }
    QByteArray downloadDocument(const QUuid&) override { return answer(QStringLiteral("downloadDocument"), documentBytes); }
    YFinanceRecord createFinanceRecord(const CreateFinanceRecordBody& body) override
    {
        // Comes before the body is stored, so when the hook throws, createdRecord keeps its
        // earlier value, or stays empty if there was none. A later call replaces the body of an
        // earlier one.
        record(QStringLiteral("createFinanceRecord"));
        createdRecord = body;
        return {};
    }
    // Leaves `projects` alone: listProjects goes on listing the project. What a test can check is
    // that the call came, and its place among the others.
    void deleteProject(const QUuid&) override { record(QStringLiteral("deleteProject")); }
    QList<YFinanceCatalogItem> listFinanceCatalogItems(YFinanceCatalogKind) override
    {
        return answer(QStringLiteral("listFinanceCatalogItems"), catalog);
    }
    YFinanceCatalogItem createFinanceCatalogItem(YFinanceCatalogKind, const QString&, const std::optional<QString>&,
                                                 const std::optional<QString>&) override
    {
        return answer(QStringLiteral("createFinanceCatalogItem"), createdCatalogItem);
    }
    QList<YFxRate> listFxRates(const QString&, const QString&, const QString&, const QStringList&) override
    {
        return answer(QStringLiteral("listFxRates"), rates);
    }

// `arguments` is a whole parenthesised list, so its commas do not split the macro call. A comma in
// `Result` would, which is why the operations returning a QHash of two types are written out
// above. Result() gives an empty or zero value, false for a bool, and for void the return
// statement is still valid. The logged name is made from the method's own name, so the two cannot
// drift apart.
#define Y_RECORDED(Result, name, arguments)                                                                        \
    Result name arguments override                                                                                 \
    {                                                                                                              \
        record(QStringLiteral(#name));                                                                             \
        return Result();                                                                                           \
    }
    // The macro adds `override`, so a signature that no longer matches the base stops the build
    // here. To give one of these a settable answer, take its line out and write the method above
    // with answer().
    Y_RECORDED(YProject, createProject, (const QUuid&, const QString&, ProjectMode))
    Y_RECORDED(YProject, updateProject, (const QUuid&, const UpdateProjectBody&))
    Y_RECORDED(QByteArray, fetchProjectIcon, (const QUuid&))
    Y_RECORDED(YProject, uploadProjectIcon, (const QUuid&, const QByteArray&))
    Y_RECORDED(QByteArray, exportProjectJSON, (const QUuid&))
    Y_RECORDED(QByteArray, exportFinanceJSON, (const FinanceContext&))
    Y_RECORDED(YProjectTeam, loadProjectTeam, (const QUuid&))
    Y_RECORDED(YProjectInvite, createProjectInvite, (const QUuid&, const CreateProjectInviteBody&))
    Y_RECORDED(YProjectMember, updateProjectMember, (const QUuid&, const QString&, const std::optional<YProjectMemberRole>&, const std::optional<QString>&, const std::optional<YProjectSectionPermissions>&))
    Y_RECORDED(bool, removeProjectMember, (const QUuid&, const QString&))
    Y_RECORDED(YRoadmapItem, createRoadmapItem, (const CreateRoadmapItemBody&))
    Y_RECORDED(YRoadmapItem, updateRoadmapItem, (const QUuid&, const UpdateRoadmapItemBody&))
    Y_RECORDED(void, deleteRoadmapItem, (const QUuid&))
    Y_RECORDED(ManualReminder, getManualReminder, (const QUuid&))
    Y_RECORDED(ManualReminder, createManualReminder, (const QUuid&, const TaskListContext&, const ManualReminderDraft&))
    Y_RECORDED(ManualReminder, updateManualReminder, (const QUuid&, const ManualReminderDraft&))
    Y_RECORDED(ManualReminder, completeManualReminder, (const QUuid&))
    Y_RECORDED(ManualReminder, snoozeManualReminder, (const QUuid&, const QDateTime&))
    Y_RECORDED(void, deleteManualReminder, (const QUuid&))
    Y_RECORDED(QList<YTask>, listTasks, (const TaskListContext&))
    Y_RECORDED(YTask, createTask, (const CreateTaskBody&))
    Y_RECORDED(YTask, updateTask, (const QUuid&, const UpdateTaskBody&))
    Y_RECORDED(void, deleteTask, (const QUuid&))
    Y_RECORDED(YTask, completeOccurrence, (const QUuid&, const QString&))
    Y_RECORDED(YTask, uncompleteOccurrence, (const QUuid&, const QString&))
    Y_RECORDED(YChecklistItem, createChecklistItem, (const CreateChecklistItemBody&))
    Y_RECORDED(YChecklistItem, updateChecklistItem, (const QUuid&, const UpdateChecklistItemBody&))
    Y_RECORDED(void, deleteChecklistItem, (const QUuid&))
    Y_RECORDED(QList<YTaskCategory>, listCategories, (const TaskListContext&))
    Y_RECORDED(YTaskCategory, createCategory, (const QUuid&, const TaskListContext&, const QString&))
    Y_RECORDED(YTaskCategory, renameCategory, (const QUuid&, const TaskListContext&, const QString&))
    Y_RECORDED(void, deleteCategory, (const QUuid&, const TaskListContext&))
    Y_RECORDED(QList<YNote>, listNotes, (const NoteListContext&))
    Y_RECORDED(YNote, createNote, (const QUuid&, const NoteListContext&, const QString&, const std::optional<QString>&, const std::optional<bool>&))
    Y_RECORDED(YNote, updateNote, (const QUuid&, const Patch<QString>&, const std::optional<QString>&, const std::optional<bool>&))
    Y_RECORDED(void, deleteNote, (const QUuid&))
    Y_RECORDED(YProjectNotesAggregate, loadProjectNotes, (const QUuid&, YProjectNotesSourceFilter, const std::optional<QUuid>&, const std::optional<QString>&))
    Y_RECORDED(YNoteCategory, createNoteCategory, (const QUuid&, const QUuid&, const QString&, const std::optional<qint64>&))
    Y_RECORDED(YNoteCategory, updateNoteCategory, (const QUuid&, const QUuid&, const std::optional<QString>&, const std::optional<qint64>&))
    Y_RECORDED(YNoteCategory, archiveNoteCategory, (const QUuid&, const QUuid&))
    Y_RECORDED(YNote, createProjectNote, (const QUuid&, const QUuid&, const std::optional<QString>&, const QString&, const std::optional<QUuid>&, bool, const std::optional<qint64>&))
    Y_RECORDED(YNote, updateProjectNote, (const QUuid&, const Patch<QString>&, const std::optional<QString>&, const Patch<QUuid>&, const std::optional<bool>&, const Patch<qint64>&))
    Y_RECORDED(YImportApplyResult, importTasksCSV, (const TaskListContext&, const QString&))
    Y_RECORDED(YImportApplyResult, importFinanceRecordsCSV, (const FinanceContext&, const QString&))
    Y_RECORDED(YImportApplyResult, importSubscriptionsCSV, (const FinanceContext&, const QString&))
    Y_RECORDED(YImportApplyResult, importDomainRecordsCSV, (const VaultContext&, const QString&))
    Y_RECORDED(QList<YFinanceProviderIconSearchResult>, searchFinanceProviderIcons, (const QString&, qint64, const CancellationToken&))
    Y_RECORDED(QList<YFinanceSavedItem>, listFinanceSavedItems, (const FinanceContext&, const std::optional<YFinanceRecordType>&, const std::optional<QString>&))
    Y_RECORDED(YFinanceSavedItem, createFinanceSavedItem, (const CreateFinanceSavedItemBody&))
    Y_RECORDED(QList<YFinanceSavedItemValueHistoryEntry>, listFinanceSavedItemValueHistory, (const QUuid&, const std::optional<QString>&, const std::optional<QString>&))
    Y_RECORDED(YFinancePaymentHistoryResponse, loadFinancePaymentHistory, (const FinanceContext&, YFinancePaymentHistoryPeriod, YFinancePaymentHistoryEntryType, const std::optional<QString>&, const std::optional<qint64>&))
    Y_RECORDED(YFinanceOverview, loadFinanceOverview, (const FinanceContext&, YFinanceOverviewMonths))
    Y_RECORDED(YFinanceRecordList, listFinanceRecords, (const FinanceContext&))
    Y_RECORDED(YFinanceRecord, updateFinanceRecord, (const QUuid&, const UpdateFinanceRecordBody&))
    Y_RECORDED(void, deleteFinanceRecord, (const QUuid&))
    Y_RECORDED(YFinanceIncomeTransferResult, transferProjectIncomeToPersonal, (const CreateFinanceIncomeTransferBody&))
    Y_RECORDED(YFinanceInvestmentSummary, loadFinanceInvestmentSummary, (const FinanceContext&))
    Y_RECORDED(YFinanceInvestmentHolding, createFinanceInvestmentHolding, (const FinanceContext&, const CreateFinanceInvestmentHoldingBody&))
    Y_RECORDED(YFinanceInvestmentHolding, updateFinanceInvestmentHolding, (const QUuid&, const UpdateFinanceInvestmentHoldingBody&))
    Y_RECORDED(void, archiveFinanceInvestmentHolding, (const QUuid&))
    Y_RECORDED(YFinanceInvestmentPriceUpdateResult, updateFinanceInvestmentHoldingPrice, (const QUuid&, const QString&, const std::optional<QDateTime>&))
    Y_RECORDED(QList<YFinanceInvestmentTransaction>, listFinanceInvestmentTransactions, (const QUuid&))
    Y_RECORDED(YFinanceInvestmentTransactionResult, createFinanceInvestmentTransaction, (const CreateFinanceInvestmentTransactionBody&))
    Y_RECORDED(YFinanceSavingsSummary, loadFinanceSavingsSummary, (const FinanceContext&))
    Y_RECORDED(YFinanceSavingsGoal, createFinanceSavingsGoal, (const FinanceContext&, const CreateFinanceSavingsGoalBody&))
    Y_RECORDED(YFinanceSavingsGoal, updateFinanceSavingsGoal, (const QUuid&, const UpdateFinanceSavingsGoalBody&))
    Y_RECORDED(void, archiveFinanceSavingsGoal, (const QUuid&))
    Y_RECORDED(YFinanceSavingsContributionResult, createFinanceSavingsContribution, (const FinanceContext&, const CreateFinanceSavingsContributionBody&))
    Y_RECORDED(QList<YFinanceSavingsTransaction>, listFinanceSavingsTransactions, (const QUuid&))
    Y_RECORDED(YFinanceSavingsTransactionResult, createFinanceSavingsTransaction, (const CreateFinanceSavingsTransactionBody&))
    Y_RECORDED(YSubscriptionList, listSubscriptions, (const FinanceContext&))
    Y_RECORDED(YSubscription, createSubscription, (const CreateSubscriptionBody&))
    Y_RECORDED(YSubscription, updateSubscription, (const QUuid&, const UpdateSubscriptionBody&))
    Y_RECORDED(void, deleteSubscription, (const QUuid&))
    Y_RECORDED(QList<YSubscriptionPrice>, listSubscriptionPrices, (const QUuid&))
    Y_RECORDED(QList<YSubscriptionPaymentOccurrence>, listSubscriptionPaymentOccurrences, (const QUuid&, const std::optional<QString>&, const std::optional<QString>&))
    Y_RECORDED(YSubscriptionPaymentOccurrence, createSubscriptionPaymentOccurrence, (const QUuid&, const CreateSubscriptionPaymentOccurrenceBody&))
    Y_RECORDED(YSubscriptionPaymentPayResult, paySubscriptionPaymentOccurrence, (const QUuid&, const QUuid&, const std::optional<QString>&))
    Y_RECORDED(YSubscriptionPaymentOccurrence, updateSubscriptionPaymentOccurrence, (const QUuid&, const QUuid&, const UpdateSubscriptionPaymentOccurrenceBody&))
    Y_RECORDED(QList<YCompany>, listCompanies, (const std::optional<YCompanyType>&, const std::optional<QUuid>&))
    Y_RECORDED(YCompany, createCompany, (const QUuid&, YCompanyType, const QString&, const std::optional<QString>&, const std::optional<QString>&, const std::optional<QUuid>&))
    Y_RECORDED(YCompany, linkCompany, (const QUuid&, const QUuid&, const QUuid&))
    Y_RECORDED(QList<YVaultRecord>, listVaultRecords, (const VaultContext&, const std::optional<QUuid>&))
    Y_RECORDED(YVaultRecord, createVaultRecord, (const CreateVaultRecordBody&))
    Y_RECORDED(YVaultRecord, updateVaultRecord, (const QUuid&, const UpdateVaultRecordBody&))
    Y_RECORDED(void, deleteVaultRecord, (const QUuid&))
    Y_RECORDED(YDocument, uploadDocument, (const QUuid&, const DocumentContext&, const QString&, const QString&, const QByteArray&))
    Y_RECORDED(YDocument, renameDocument, (const QUuid&, const QString&))
    Y_RECORDED(void, deleteDocument, (const QUuid&))
    Y_RECORDED(QByteArray, downloadDocumentThumbnail, (const QUuid&))
    Y_RECORDED(YLocalFolder, linkLocalFolder, (const QUuid&, const DocumentContext&, const QUrl&))
    Y_RECORDED(void, deleteLocalFolder, (const QUuid&))
#undef Y_RECORDED

private:
    // `value` is a reference and is copied only after record() returns, so a hook may set the
    // field just in time: one that fills `projects` when it sees "listProjects" changes the answer
    // of that same call.
    template <class T> T answer(const QString& operation, const T& value)
    {
        record(operation);
        return value;
    }
    // Of a read of many projects: the asked ones that `held` has, with the ids noted in `asked`.
    template <class T>
    QHash<QUuid, T> heldOf(const QString& operation, const QHash<QUuid, T>& held, QList<QList<QUuid>>& asked,
                           const QList<QUuid>& projectIds)
    {
        // Worked out before the hook runs. With figures for A and B and the ids A, C, A asked, the
        // result holds A alone, once, while `asked` gains the list A, C, A.
        QHash<QUuid, T> out;
        for (const QUuid& id : projectIds) {
            // The check keeps a project without an entry out of the result; value() alone would
            // give it default figures, and a test could not tell "not held here" from "held and
            // empty".
            if (held.contains(id))
                out.insert(id, held.value(id));
        }
        {
            // Shares the log's mutex and has to release it before answer(), because record() locks
            // it again. The ids are noted first, so they remain even when the hook makes the read
            // fail.
            QMutexLocker lock(&mutex_);
            asked.append(projectIds);
        }
        return answer(operation, out);
    }

    // Mutable because calls() is const and still has to lock it. The answer fields and the hook
    // are read without it, so set them before a second thread starts using the store.
    mutable QMutex mutex_;
    // Names in the order in which the threads got the lock; a repeated operation appears once per
    // call.
    QStringList calls_;
};

} // namespace yorvane::test
