/*
 * Puts the operations of all areas, from projects and tasks to finance, vault and documents,
 * behind one scriptable object that stores nothing. A call is compared with the expectations set
 * for that method, the newest first, and the matching one supplies the answer. The methods share
 * no state, so a create followed by a list shows the new item only if the test scripts both.
 * Creations here mostly take their values as separate parameters, where area mocks such as
 * MockFinanceStore often take one body object, so expectations cannot simply be copied between the
 * two.
 */
#pragma once

// A GoogleMock data store: every operation of ProjectDataStore is a mock method, so a model test states
// exactly which calls it expects and what they answer. The note shorthands stay the interface's own and
// reach the mocked full forms.

#include "store/project_data_store.h"

#include <gmock/gmock.h>

namespace yorvane::test {

// A method with no expectation at all answers with a default-constructed value and a warning;
// NiceMock silences the warning and StrictMock turns the call into a failure. Once a method has an
// expectation, a call that matches none of them fails the test. A result type without a default
// constructor needs an explicit action, or the call fails at run time.
class MockProjectDataStore : public ProjectDataStore {
public:
    // Out of line, so that the mock's machinery is compiled once rather than in every test that includes it.
    MockProjectDataStore();
    // Destruction is also when unmet expectations are reported, so the mock must be destroyed
    // before the test ends for a missing call to count against that test.
    ~MockProjectDataStore() override;

    using ProjectDataStore::createNote;
    using ProjectDataStore::updateNote;

    MOCK_METHOD(QList<YProject>, listProjects, (), (override));
    MOCK_METHOD(YProject, createProject, (const QUuid&, const QString&, ProjectMode), (override));
    // The three values are optional, so an expectation can pin down what was left out as well as
    // what was sent: std::nullopt matches an absent value, while the wildcard accepts both cases.
    MOCK_METHOD(YProject, updateProject,
                (const QUuid&, const std::optional<QString>&, const std::optional<YProjectStatus>&,
                 const std::optional<bool>&),
                (override));
    MOCK_METHOD(void, deleteProject, (const QUuid&), (override));
    MOCK_METHOD(QByteArray, fetchProjectIcon, (const QUuid&), (override));
    MOCK_METHOD(YProject, uploadProjectIcon, (const QUuid&, const QByteArray&), (override));
    MOCK_METHOD(QByteArray, exportProjectJSON, (const QUuid&), (override));
    MOCK_METHOD(QByteArray, exportFinanceJSON, (const FinanceContext&), (override));
    MOCK_METHOD(YProjectTeam, loadProjectTeam, (const QUuid&), (override));
    // The permissions are a plain value here but optional in updateProjectMember, so only the
    // update can be expected to arrive without them.
    MOCK_METHOD(YProjectInvite, createProjectInvite,
                (const QUuid&, const QString&, const std::optional<YProjectMemberRole>&, const std::optional<QString>&,
                 const YProjectSectionPermissions&),
                (override));
    MOCK_METHOD(YProjectMember, updateProjectMember,
                (const QUuid&, const QString&, const std::optional<YProjectMemberRole>&, const std::optional<QString>&,
                 const std::optional<YProjectSectionPermissions>&),
                (override));
    // The default answer is false, so a test that needs true has to script it.
    MOCK_METHOD(bool, removeProjectMember, (const QUuid&, const QString&), (override));
    MOCK_METHOD(QList<YRoadmapItem>, listRoadmapItems, (const QUuid&), (override));
    // Of the ten parameters, the seventh and tenth share the type std::optional<qint64>, and the
    // eighth and ninth are both std::optional<QString>. Swapping either pair compiles, so give
    // them different values in a test that should notice a mix-up.
    MOCK_METHOD(YRoadmapItem, createRoadmapItem,
                (const QUuid&, const QUuid&, YRoadmapItemKind, const QString&, const std::optional<QString>&,
                 const std::optional<YRoadmapItemStatus>&, const std::optional<qint64>&, const std::optional<QString>&,
                 const std::optional<QString>&, const std::optional<qint64>&),
                (override));
    MOCK_METHOD(YRoadmapItem, updateRoadmapItem, (const QUuid&, const UpdateRoadmapItemBody&), (override));
    MOCK_METHOD(void, deleteRoadmapItem, (const QUuid&), (override));
    // loadOverview and loadAgenda have the same parameters and result but keep separate
    // expectations; scripting one leaves the other at its default answer.
    MOCK_METHOD(YOverviewSnapshot, loadOverview, (const QString&, const QString&), (override));
    MOCK_METHOD(YOverviewSnapshot, loadAgenda, (const QString&, const QString&), (override));
    MOCK_METHOD(ManualReminder, getManualReminder, (const QUuid&), (override));
    // Creation takes an id and a list context besides the draft, while updateManualReminder takes
    // just the id and the draft, so an expectation on the update cannot check the context.
    MOCK_METHOD(ManualReminder, createManualReminder,
                (const QUuid&, const TaskListContext&, const ManualReminderDraft&), (override));
    MOCK_METHOD(ManualReminder, updateManualReminder, (const QUuid&, const ManualReminderDraft&), (override));
    MOCK_METHOD(ManualReminder, completeManualReminder, (const QUuid&), (override));
    MOCK_METHOD(ManualReminder, snoozeManualReminder, (const QUuid&, const QDateTime&), (override));
    MOCK_METHOD(void, deleteManualReminder, (const QUuid&), (override));
    MOCK_METHOD(QList<YTask>, listTasks, (const TaskListContext&), (override));
    // The fourth and fifth parameters are both optional ids and can be swapped without a compile
    // error. The qint64 after them is not optional, so the caller must always supply a number.
    MOCK_METHOD(YTask, createTask,
                (const QUuid&, const TaskListContext&, const QString&, const std::optional<QUuid>&,
                 const std::optional<QUuid>&, qint64, const std::optional<QDateTime>&, const std::optional<QString>&),
                (override));
    MOCK_METHOD(YTask, updateTask, (const QUuid&, const UpdateTaskBody&), (override));
    MOCK_METHOD(void, deleteTask, (const QUuid&), (override));
    // The occurrence is named by a string that is compared exactly, so the test must use the same
    // text format as the code it drives. uncompleteOccurrence has the same signature, but its
    // expectations are separate.
    MOCK_METHOD(YTask, completeOccurrence, (const QUuid&, const QString&), (override));
    MOCK_METHOD(YTask, uncompleteOccurrence, (const QUuid&, const QString&), (override));
    // The import mocks do not parse the text they receive. Counts or errors in the result are
    // those the test puts there, whatever the CSV says.
    MOCK_METHOD(YImportApplyResult, importTasksCSV, (const TaskListContext&, const QString&), (override));
    MOCK_METHOD(YImportApplyResult, importFinanceRecordsCSV, (const FinanceContext&, const QString&), (override));
    MOCK_METHOD(YImportApplyResult, importSubscriptionsCSV, (const FinanceContext&, const QString&), (override));
    MOCK_METHOD(YImportApplyResult, importDomainRecordsCSV, (const VaultContext&, const QString&), (override));
    MOCK_METHOD(YChecklistItem, createChecklistItem, (const QUuid&, const QUuid&, const QString&, qint64), (override));
    MOCK_METHOD(YChecklistItem, updateChecklistItem, (const QUuid&, const UpdateChecklistItemBody&), (override));
    MOCK_METHOD(void, deleteChecklistItem, (const QUuid&), (override));
    MOCK_METHOD(QList<YTaskCategory>, listCategories, (const TaskListContext&), (override));
    // Creating and renaming take identical parameter lists, so only the method name in the
    // expectation tells which of the two was called.
    MOCK_METHOD(YTaskCategory, createCategory, (const QUuid&, const TaskListContext&, const QString&), (override));
    MOCK_METHOD(YTaskCategory, renameCategory, (const QUuid&, const TaskListContext&, const QString&), (override));
    MOCK_METHOD(void, deleteCategory, (const QUuid&, const TaskListContext&), (override));
    MOCK_METHOD(QList<YNote>, listNotes, (const NoteListContext&), (override));
    // Declaring this name would hide the other createNote overloads of the base class; the using
    // declaration above keeps them callable. A shorthand that forwards here is matched with all
    // five arguments, including those it fills in itself, so set the expectation on this form.
    MOCK_METHOD(YNote, createNote,
                (const QUuid&, const NoteListContext&, const QString&, const std::optional<QString>&,
                 const std::optional<bool>&),
                (override));
    // As with createNote, calls made through a shorthand count towards the expectations of this
    // four-argument form.
    MOCK_METHOD(YNote, updateNote,
                (const QUuid&, const Patch<QString>&, const std::optional<QString>&, const std::optional<bool>&),
                (override));
    MOCK_METHOD(void, deleteNote, (const QUuid&), (override));
    MOCK_METHOD(YProjectNotesAggregate, loadProjectNotes,
                (const QUuid&, YProjectNotesSourceFilter, const std::optional<QUuid>&, const std::optional<QString>&),
                (override));
    MOCK_METHOD(YNoteCategory, createNoteCategory,
                (const QUuid&, const QUuid&, const QString&, const std::optional<qint64>&), (override));
    MOCK_METHOD(YNoteCategory, updateNoteCategory,
                (const QUuid&, const QUuid&, const std::optional<QString>&, const std::optional<qint64>&), (override));
    MOCK_METHOD(YNoteCategory, archiveNoteCategory, (const QUuid&, const QUuid&), (override));
    MOCK_METHOD(YNote, createProjectNote,
                (const QUuid&, const QUuid&, const std::optional<QString>&, const QString&, const std::optional<QUuid>&,
                 bool, const std::optional<qint64>&),
                (override));
    // Patch and optional parameters alternate after the id: the second, fourth and sixth are
    // Patch, the third and fifth std::optional. Matchers go by position, so check which kind each
    // place takes.
    MOCK_METHOD(YNote, updateProjectNote,
                (const QUuid&, const Patch<QString>&, const std::optional<QString>&, const Patch<QUuid>&,
                 const std::optional<bool>&, const Patch<qint64>&),
                (override));
    MOCK_METHOD(QList<YFinanceCatalogItem>, listFinanceCatalogItems, (YFinanceCatalogKind), (override));
    MOCK_METHOD(YFinanceCatalogItem, createFinanceCatalogItem,
                (YFinanceCatalogKind, const QString&, const std::optional<QString>&, const std::optional<QString>&),
                (override));
    // This form has two parameters; the one in MockFinanceStore also takes a CancellationToken.
    // Each has to match its own base class because of override.
    MOCK_METHOD(QList<YFinanceProviderIconSearchResult>, searchFinanceProviderIcons, (const QString&, qint64),
                (override));
    MOCK_METHOD(QList<YFxRate>, listFxRates, (const QString&, const QString&, const QString&, const QStringList&),
                (override));
    MOCK_METHOD(QList<YFinanceSavedItem>, listFinanceSavedItems,
                (const FinanceContext&, const std::optional<YFinanceRecordType>&, const std::optional<QString>&),
                (override));
    // Four of the ten parameters are std::optional<QString>: the sixth, seventh, ninth and tenth.
    // Only their position tells them apart.
    MOCK_METHOD(YFinanceSavedItem, createFinanceSavedItem,
                (const QUuid&, const FinanceContext&, const std::optional<QUuid>&, YFinanceRecordType, const QString&,
                 const std::optional<QString>&, const std::optional<QString>&, const std::optional<qint64>&,
                 const std::optional<QString>&, const std::optional<QString>&),
                (override));
    MOCK_METHOD(QList<YFinanceSavedItemValueHistoryEntry>, listFinanceSavedItemValueHistory,
                (const QUuid&, const std::optional<QString>&, const std::optional<QString>&), (override));
    MOCK_METHOD(YFinancePaymentHistoryResponse, loadFinancePaymentHistory,
                (const FinanceContext&, YFinancePaymentHistoryPeriod, YFinancePaymentHistoryEntryType,
                 const std::optional<QString>&, const std::optional<qint64>&),
                (override));
    MOCK_METHOD(YFinanceOverview, loadFinanceOverview, (const FinanceContext&, YFinanceOverviewMonths), (override));
    MOCK_METHOD(YFinanceRecordList, listFinanceRecords, (const FinanceContext&), (override));
    // The fifth, seventh and eighth parameters are all plain strings, with the qint64 as the
    // sixth.
    MOCK_METHOD(YFinanceRecord, createFinanceRecord,
                (const QUuid&, const FinanceContext&, const std::optional<QUuid>&, YFinanceRecordType, const QString&,
                 qint64, const QString&, const QString&, const std::optional<QString>&),
                (override));
    MOCK_METHOD(YFinanceRecord, updateFinanceRecord, (const QUuid&, const UpdateFinanceRecordBody&), (override));
    MOCK_METHOD(void, deleteFinanceRecord, (const QUuid&), (override));
    MOCK_METHOD(YFinanceIncomeTransferResult, transferProjectIncomeToPersonal,
                (const QUuid&, const QUuid&, const std::optional<QString>&, const std::optional<QString>&), (override));
    MOCK_METHOD(YFinanceInvestmentSummary, loadFinanceInvestmentSummary, (const FinanceContext&), (override));
    // Takes fifteen parameters, the most that MOCK_METHOD can handle. One more would not compile,
    // so a further value would have to travel inside an object, as it does in the update below.
    MOCK_METHOD(YFinanceInvestmentHolding, createFinanceInvestmentHolding,
                (const QUuid&, const FinanceContext&, const QString&, const std::optional<QString>&,
                 const std::optional<QString>&, YFinanceInvestmentAssetClass, const QString&, const QString&,
                 const QString&, const std::optional<QString>&, const std::optional<QString>&,
                 const std::optional<QString>&, bool, const std::optional<QUuid>&, const std::optional<QString>&),
                (override));
    MOCK_METHOD(YFinanceInvestmentHolding, updateFinanceInvestmentHolding,
                (const QUuid&, const UpdateFinanceInvestmentHoldingBody&), (override));
    MOCK_METHOD(void, archiveFinanceInvestmentHolding, (const QUuid&), (override));
    // The QString is matched as text and not as a number, so "10.0" does not satisfy an
    // expectation of "10".
    MOCK_METHOD(YFinanceInvestmentPriceUpdateResult, updateFinanceInvestmentHoldingPrice,
                (const QUuid&, const QString&, const std::optional<QDateTime>&), (override));
    MOCK_METHOD(QList<YFinanceInvestmentTransaction>, listFinanceInvestmentTransactions, (const QUuid&), (override));
    // The fourth, fifth and seventh parameters are required strings and the sixth is an optional
    // one.
    MOCK_METHOD(YFinanceInvestmentTransactionResult, createFinanceInvestmentTransaction,
                (const QUuid&, const QUuid&, YFinanceInvestmentTransactionType, const QString&, const QString&,
                 const std::optional<QString>&, const QString&, const std::optional<QDateTime>&,
                 const std::optional<QString>&),
                (override));
    MOCK_METHOD(YFinanceSavingsSummary, loadFinanceSavingsSummary, (const FinanceContext&), (override));
    MOCK_METHOD(YFinanceSavingsGoal, createFinanceSavingsGoal,
                (const QUuid&, const FinanceContext&, const QString&, const std::optional<QString>&,
                 const std::optional<QString>&, const QString&, const std::optional<QString>&,
                 const std::optional<QString>&),
                (override));
    MOCK_METHOD(YFinanceSavingsGoal, updateFinanceSavingsGoal, (const QUuid&, const UpdateFinanceSavingsGoalBody&),
                (override));
    MOCK_METHOD(void, archiveFinanceSavingsGoal, (const QUuid&), (override));
    // The optional id comes third here, whereas createFinanceSavingsTransaction has a required id
    // in second place and a transaction type in third.
    MOCK_METHOD(YFinanceSavingsContributionResult, createFinanceSavingsContribution,
                (const QUuid&, const FinanceContext&, const std::optional<QUuid>&, const QString&, const QString&,
                 const std::optional<QDateTime>&, const std::optional<QString>&),
                (override));
    MOCK_METHOD(QList<YFinanceSavingsTransaction>, listFinanceSavingsTransactions, (const QUuid&), (override));
    MOCK_METHOD(YFinanceSavingsTransactionResult, createFinanceSavingsTransaction,
                (const QUuid&, const QUuid&, YFinanceSavingsTransactionType, const QString&, const QString&,
                 const std::optional<QDateTime>&, const std::optional<QString>&),
                (override));
    MOCK_METHOD(YSubscriptionList, listSubscriptions, (const FinanceContext&), (override));
    // The sixth and seventh parameters are both qint64. A call with 1 and 999 does not meet an
    // expectation of 999 and 1, yet both compile; using equal numbers in a test would hide such a
    // swap.
    MOCK_METHOD(YSubscription, createSubscription,
                (const QUuid&, const FinanceContext&, const QString&, const std::optional<QString>&,
                 YSubscriptionBillingInterval, qint64, qint64, const QString&, const std::optional<QString>&,
                 const std::optional<QString>&, const std::optional<QString>&, const std::optional<QUuid>&),
                (override));
    MOCK_METHOD(YSubscription, updateSubscription, (const QUuid&, const UpdateSubscriptionBody&), (override));
    MOCK_METHOD(void, deleteSubscription, (const QUuid&), (override));
    MOCK_METHOD(QList<YSubscriptionPrice>, listSubscriptionPrices, (const QUuid&), (override));
    MOCK_METHOD(QList<YSubscriptionPaymentOccurrence>, listSubscriptionPaymentOccurrences,
                (const QUuid&, const std::optional<QString>&, const std::optional<QString>&), (override));
    // The last five of the eight parameters are optional, so a call may carry only the two ids and
    // the string, with std::nullopt in the other places.
    MOCK_METHOD(YSubscriptionPaymentOccurrence, createSubscriptionPaymentOccurrence,
                (const QUuid&, const QUuid&, const QString&, const std::optional<YSubscriptionPaymentOccurrenceStatus>&,
                 const std::optional<qint64>&, const std::optional<QString>&, const std::optional<QString>&,
                 const std::optional<QString>&),
                (override));
    MOCK_METHOD(YSubscriptionPaymentPayResult, paySubscriptionPaymentOccurrence,
                (const QUuid&, const QUuid&, const std::optional<QString>&), (override));
    MOCK_METHOD(YSubscriptionPaymentOccurrence, updateSubscriptionPaymentOccurrence,
                (const QUuid&, const QUuid&, const UpdateSubscriptionPaymentOccurrenceBody&), (override));
    // Both filters are optional. An Optional(...) matcher accepts only a filter that is present,
    // so a test for the unfiltered list should expect std::nullopt.
    MOCK_METHOD(QList<YCompany>, listCompanies, (const std::optional<YCompanyType>&, const std::optional<QUuid>&),
                (override));
    MOCK_METHOD(YCompany, createCompany,
                (const QUuid&, YCompanyType, const QString&, const std::optional<QString>&,
                 const std::optional<QString>&, const std::optional<QUuid>&),
                (override));
    // All three arguments are QUuid, so any order compiles. Use three different ids, or a swap
    // goes unnoticed.
    MOCK_METHOD(YCompany, linkCompany, (const QUuid&, const QUuid&, const QUuid&), (override));
    MOCK_METHOD(QList<YVaultRecord>, listVaultRecords, (const VaultContext&, const std::optional<QUuid>&), (override));
    // The QMap type is wrapped in parentheses because its comma would otherwise split it into two
    // macro arguments; GoogleMock removes them again. The third to fifth parameters are all
    // optional ids and are told apart by position alone.
    MOCK_METHOD(YVaultRecord, createVaultRecord,
                (const QUuid&, const VaultContext&, const std::optional<QUuid>&, const std::optional<QUuid>&,
                 const std::optional<QUuid>&, YVaultRecordType, const QString&, const std::optional<QString>&,
                 const std::optional<QString>&, const std::optional<QString>&, const std::optional<QString>&,
                 (const QMap<QString, QString>&)),
                (override));
    MOCK_METHOD(YVaultRecord, updateVaultRecord, (const QUuid&, const UpdateVaultRecordBody&), (override));
    MOCK_METHOD(void, deleteVaultRecord, (const QUuid&), (override));
    MOCK_METHOD(YDocumentList, listDocuments, (const DocumentContext&), (override));
    // The bytes arrive by reference. To examine them after the call, copy them in the action, for
    // instance with SaveArg, since the caller's buffer may be gone by then.
    MOCK_METHOD(YDocument, uploadDocument,
                (const QUuid&, const DocumentContext&, const QString&, const QString&, const QByteArray&), (override));
    MOCK_METHOD(YDocument, renameDocument, (const QUuid&, const QString&), (override));
    MOCK_METHOD(void, deleteDocument, (const QUuid&), (override));
    // The file and its thumbnail are separate methods with the same signature, and each answers
    // with an empty QByteArray until scripted.
    MOCK_METHOD(QByteArray, downloadDocument, (const QUuid&), (override));
    MOCK_METHOD(QByteArray, downloadDocumentThumbnail, (const QUuid&), (override));
    MOCK_METHOD(QList<YLocalFolder>, listLocalFolders, (const DocumentContext&), (override));
    MOCK_METHOD(YLocalFolder, linkLocalFolder, (const QUuid&, const DocumentContext&, const QUrl&), (override));
    MOCK_METHOD(void, deleteLocalFolder, (const QUuid&), (override));
};

} // namespace yorvane::test
