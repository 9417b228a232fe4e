/*
 * Checks which store answers each call of the routing store, using recording stores on both sides
 * in place of real ones. Tables pair an operation with a call and a string of letters, and
 * answeredBy() turns one run of the call into one letter. The tables cover calls routed by a
 * project context, by the id of a record, and by neither. Further tests cover the words of
 * refusals, empty answers in demo mode, and calls that are split between both stores. Demo mode is
 * a flag of the fixture that the store consults at call time, so it has to be set before each
 * call.
 */
#include "hybrid_fixture.h"

#include "store/local_project_store_error.h"

#include <functional>
#include <string_view>
#include <optional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Turns the table's optional project into any context type that offers project() and personal().
// No project means the personal context.
template <class Context> Context contextOf(const std::optional<QUuid>& project)
{
    return project ? Context::project(*project) : Context::personal();
}

// Body is named by the caller and Context is deduced. The other fields keep their defaults, since
// the context alone decides the route.
template <class Body, class Context> Body bodyIn(const Context& context)
{
    Body body;
    body.context = context;
    return body;
}

class HybridRoutingTest : public HybridStoreTest {
protected:
    // Runs one call with demo mode as given and says who answered: L the local store, C the cloud store, -
    // neither (the routing store answered or refused by itself). The store that answered must have seen
    // exactly that one operation.
    char answeredBy(bool demoOn, const QString& operation, const std::function<void(ProjectDataStore&)>& call)
    {
        // Set before the call because the store asks for the mode while it handles it. The
        // recorders are then emptied, so the lists read below hold this call's operations only.
        demo = demoOn;
        local().recorder.clearCalls();
        cloud().clearCalls();
        // A refusal is a valid outcome and shows up as '-'. An exception that is not an Error is
        // not caught and fails the test.
        try {
            call(*store);
        } catch (const Error&) {
        }
        const QStringList localCalls = local().recorder.calls();
        const QStringList cloudCalls = cloud().calls();
        // '2' and '?' appear in no expected string, so either one makes the comparison fail and
        // shows what went wrong: both stores were called, or one store saw something other than
        // the single operation.
        if (!localCalls.isEmpty() && !cloudCalls.isEmpty())
            return '2';
        // The whole list is compared, not just its first entry. For "listTasks", a store that saw
        // listTasks and then listNotes gives '?', as does one that saw listTasks twice.
        if (!localCalls.isEmpty())
            return localCalls == QStringList{operation} ? 'L' : '?';
        if (!cloudCalls.isEmpty())
            return cloudCalls == QStringList{operation} ? 'C' : '?';
        return '-';
    }
};

using ProjectCall = std::function<void(ProjectDataStore&, const std::optional<QUuid>& project)>;

// One row of the context table. The operation must be spelled as the recording stores report it,
// because answeredBy() compares the two texts.
struct ContextRoute {
    QString operation;
    ProjectCall call;
    // Who answers with demo mode on for the personal context, a local project and a cloud project, then
    // the same three with demo mode off.
    std::string expected;
};

// Read in two halves. With demo mode on, "LLL" sends the personal context, the local project and
// the cloud project to the local store. With it off, "CLC" sends only the local project there.
const std::string kContextRule = "LLLCLC";
// Named by a project, with no personal form of its own: the demo test is not made.
const std::string kProjectRule = "-L-CLC";
// Cloud-only features: refused for a local project, answered by the routing store in demo mode.
const std::string kCloudOnly = "---C-C";

// Six runs for each row, three projects in each mode. In kProjectRule the first '-' is the
// personal form in demo mode and the second a cloud project there, while a local project is
// answered locally in both modes. In kCloudOnly the local project gets '-' in both modes.
TEST_F(HybridRoutingTest, callsWithAContextGoWhereTheirProjectIs)
{
    // Where a call needs an id of its own it gets kNotHeld, so a route that looked at the id in
    // place of the context would send the local project's call to the wrong side.
    const QList<ContextRoute> routes{
        {u"listTasks"_s, [](ProjectDataStore& s, auto p) { s.listTasks(contextOf<TaskListContext>(p)); }, kContextRule},
        {u"createTask"_s,
         [](ProjectDataStore& s, auto p) { s.createTask(bodyIn<CreateTaskBody>(contextOf<TaskListContext>(p))); },
         kContextRule},
        {u"listCategories"_s, [](ProjectDataStore& s, auto p) { s.listCategories(contextOf<TaskListContext>(p)); },
         kContextRule},
        {u"createCategory"_s,
         [](ProjectDataStore& s, auto p) { s.createCategory(kNotHeld, contextOf<TaskListContext>(p), u"A"_s); },
         kContextRule},
        // By the list, even for a category the local store does not hold.
        {u"renameCategory"_s,
         [](ProjectDataStore& s, auto p) { s.renameCategory(kNotHeld, contextOf<TaskListContext>(p), u"B"_s); },
         kContextRule},
        {u"deleteCategory"_s,
         [](ProjectDataStore& s, auto p) { s.deleteCategory(kNotHeld, contextOf<TaskListContext>(p)); }, kContextRule},
        {u"importTasksCSV"_s,
         [](ProjectDataStore& s, auto p) { s.importTasksCSV(contextOf<TaskListContext>(p), u"title\n"_s); },
         kContextRule},
        {u"listNotes"_s, [](ProjectDataStore& s, auto p) { s.listNotes(p ? NoteListContext::project(*p) : NoteListContext::personal()); },
         kContextRule},
        {u"createNote"_s,
         [](ProjectDataStore& s, auto p) {
             // The same optional project picks the form of the note context here. The third form,
             // the notes of a task, is routed by the task and belongs to the record table.
             s.createNote(kNotHeld, p ? NoteListContext::project(*p) : NoteListContext::personal(), u"x"_s);
         },
         kContextRule},
        {u"listDocuments"_s, [](ProjectDataStore& s, auto p) { s.listDocuments(contextOf<DocumentContext>(p)); },
         kContextRule},
        {u"uploadDocument"_s,
         [](ProjectDataStore& s, auto p) {
             s.uploadDocument(kNotHeld, contextOf<DocumentContext>(p), u"a.txt"_s, u"text/plain"_s, "a");
         },
         kContextRule},
        {u"listVaultRecords"_s,
         [](ProjectDataStore& s, auto p) { s.listVaultRecords(contextOf<VaultContext>(p), std::nullopt); },
         kContextRule},
        {u"createVaultRecord"_s,
         [](ProjectDataStore& s, auto p) {
             s.createVaultRecord(bodyIn<CreateVaultRecordBody>(contextOf<VaultContext>(p)));
         },
         kContextRule},
        {u"importDomainRecordsCSV"_s,
         [](ProjectDataStore& s, auto p) { s.importDomainRecordsCSV(contextOf<VaultContext>(p), u""_s); },
         kContextRule},
        {u"loadFinancePaymentHistory"_s,
         [](ProjectDataStore& s, auto p) {
             // Period and filter are arbitrary valid values; they have no part in the routing.
             s.loadFinancePaymentHistory(contextOf<FinanceContext>(p), YFinancePaymentHistoryPeriod::oneMonth,
                                         YFinancePaymentHistoryEntryType::all, std::nullopt, std::nullopt);
         },
         kContextRule},
        {u"loadFinanceOverview"_s,
         [](ProjectDataStore& s, auto p) {
             s.loadFinanceOverview(contextOf<FinanceContext>(p), YFinanceOverviewMonths::twelve);
         },
         kContextRule},
        {u"listFinanceRecords"_s,
         [](ProjectDataStore& s, auto p) { s.listFinanceRecords(contextOf<FinanceContext>(p)); }, kContextRule},
        {u"createFinanceRecord"_s,
         [](ProjectDataStore& s, auto p) {
             s.createFinanceRecord(bodyIn<CreateFinanceRecordBody>(contextOf<FinanceContext>(p)));
         },
         kContextRule},
        {u"importFinanceRecordsCSV"_s,
         [](ProjectDataStore& s, auto p) { s.importFinanceRecordsCSV(contextOf<FinanceContext>(p), u""_s); },
         kContextRule},
        {u"importSubscriptionsCSV"_s,
         [](ProjectDataStore& s, auto p) { s.importSubscriptionsCSV(contextOf<FinanceContext>(p), u""_s); },
         kContextRule},
        {u"listSubscriptions"_s,
         [](ProjectDataStore& s, auto p) { s.listSubscriptions(contextOf<FinanceContext>(p)); }, kContextRule},
        {u"createSubscription"_s,
         [](ProjectDataStore& s, auto p) {
             s.createSubscription(bodyIn<CreateSubscriptionBody>(contextOf<FinanceContext>(p)));
         },
         kContextRule},
        {u"loadFinanceSavingsSummary"_s,
         [](ProjectDataStore& s, auto p) { s.loadFinanceSavingsSummary(contextOf<FinanceContext>(p)); },
         kContextRule},
        {u"createFinanceSavingsGoal"_s,
         [](ProjectDataStore& s, auto p) { s.createFinanceSavingsGoal(contextOf<FinanceContext>(p), {}); },
         kContextRule},
        {u"createFinanceSavingsContribution"_s,
         [](ProjectDataStore& s, auto p) { s.createFinanceSavingsContribution(contextOf<FinanceContext>(p), {}); },
         kContextRule},
        {u"exportFinanceJSON"_s, [](ProjectDataStore& s, auto p) { s.exportFinanceJSON(contextOf<FinanceContext>(p)); },
         kProjectRule},
        {u"listCompanies"_s, [](ProjectDataStore& s, auto p) { s.listCompanies(std::nullopt, p); }, kProjectRule},
        {u"createCompany"_s,
         [](ProjectDataStore& s, auto p) {
             // The project is passed on as the optional it is. With none, the call is answered by
             // the cloud, and in demo mode by neither store.
             s.createCompany(kNotHeld, YCompanyType::client, u"Acme"_s, std::nullopt, std::nullopt, p);
         },
         kProjectRule},
        {u"createManualReminder"_s,
         [](ProjectDataStore& s, auto p) { s.createManualReminder(kNotHeld, contextOf<TaskListContext>(p), {}); },
         kCloudOnly},
        {u"listFinanceSavedItems"_s,
         [](ProjectDataStore& s, auto p) {
             // A '-' does not tell a refusal from an empty answer. In demo mode this list comes
             // back empty, while for a saved item of a local project the create call is refused.
             // Other tests below check which of the two it is.
             s.listFinanceSavedItems(contextOf<FinanceContext>(p), std::nullopt, std::nullopt);
         },
         kCloudOnly},
        {u"createFinanceSavedItem"_s,
         [](ProjectDataStore& s, auto p) {
             s.createFinanceSavedItem(bodyIn<CreateFinanceSavedItemBody>(contextOf<FinanceContext>(p)));
         },
         kCloudOnly},
        {u"loadFinanceInvestmentSummary"_s,
         [](ProjectDataStore& s, auto p) { s.loadFinanceInvestmentSummary(contextOf<FinanceContext>(p)); },
         kCloudOnly},
        {u"createFinanceInvestmentHolding"_s,
         [](ProjectDataStore& s, auto p) { s.createFinanceInvestmentHolding(contextOf<FinanceContext>(p), {}); },
         kCloudOnly},
    };
    // This order gives the letters their places in the expected string; changing it means
    // rewriting the strings.
    const QList<std::optional<QUuid>> projects{std::nullopt, kLocalProject, kCloudProject};
    for (const ContextRoute& route : routes) {
        std::string actual;
        // Demo mode on comes first, matching the first half of the strings.
        for (bool demoOn : {true, false}) {
            for (const std::optional<QUuid>& project : projects)
                actual += answeredBy(demoOn, route.operation, [&](ProjectDataStore& s) { route.call(s, project); });
        }
        // One comparison of six letters shows at once which combinations went astray. The
        // operation is added to the message because the loop runs over the whole table.
        EXPECT_EQ(actual, route.expected) << route.operation.toStdString();
    }
}

using IdCall = std::function<void(ProjectDataStore&, const QUuid& id)>;

// One row of the record table. The call receives the id whose place is in question and hands it to
// the operation where that operation names its record or its parent.
struct RecordRoute {
    QString operation;
    IdCall call;
    // Who answers with demo mode on for an id the local store holds and one it does not, then the same two
    // with demo mode off.
    std::string expected;
};

// The local store when it holds the record; in demo mode a record it does not hold fails at once.
const std::string kRecordRule = "L-LC";
// Refused for a record of this computer.
const std::string kCloudRecordsOnly = "---C";

// Four runs for each row. "L-LC" reads: demo mode with a held id goes to the local store, demo
// mode with an unknown id reaches neither, and with demo mode off the held id goes to the local
// store and the unknown one to the cloud.
TEST_F(HybridRoutingTest, callsNamingARecordGoWhereTheRecordIs)
{
    // Rows that take a second id fill it with kNotHeld in all runs. The result can then only
    // change with the id under test.
    const QList<RecordRoute> routes{
        {u"updateProject"_s, [](ProjectDataStore& s, const QUuid& id) { s.updateProject(id, {}); }, kRecordRule},
        {u"deleteProject"_s, [](ProjectDataStore& s, const QUuid& id) { s.deleteProject(id); }, kRecordRule},
        {u"fetchProjectIcon"_s, [](ProjectDataStore& s, const QUuid& id) { s.fetchProjectIcon(id); }, kRecordRule},
        {u"uploadProjectIcon"_s, [](ProjectDataStore& s, const QUuid& id) { s.uploadProjectIcon(id, "png"); },
         kRecordRule},
        {u"exportProjectJSON"_s, [](ProjectDataStore& s, const QUuid& id) { s.exportProjectJSON(id); }, kRecordRule},
        {u"loadProjectTeam"_s, [](ProjectDataStore& s, const QUuid& id) { s.loadProjectTeam(id); }, kRecordRule},
        {u"listRoadmapItems"_s, [](ProjectDataStore& s, const QUuid& id) { s.listRoadmapItems(id); }, kRecordRule},
        {u"createRoadmapItem"_s,
         [](ProjectDataStore& s, const QUuid& id) {
             // The item's own id is unknown to the local store in both runs, so a held id can only
             // lead there through projectId.
             CreateRoadmapItemBody body;
             body.id = kNotHeld;
             body.projectId = id;
             s.createRoadmapItem(body);
         },
         kRecordRule},
        {u"updateRoadmapItem"_s, [](ProjectDataStore& s, const QUuid& id) { s.updateRoadmapItem(id, {}); },
         kRecordRule},
        {u"deleteRoadmapItem"_s, [](ProjectDataStore& s, const QUuid& id) { s.deleteRoadmapItem(id); }, kRecordRule},
        {u"updateTask"_s, [](ProjectDataStore& s, const QUuid& id) { s.updateTask(id, {}); }, kRecordRule},
        {u"deleteTask"_s, [](ProjectDataStore& s, const QUuid& id) { s.deleteTask(id); }, kRecordRule},
        {u"completeOccurrence"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.completeOccurrence(id, u"2026-12-01"_s); }, kRecordRule},
        {u"uncompleteOccurrence"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.uncompleteOccurrence(id, u"2026-12-01"_s); }, kRecordRule},
        // Where its task is, whatever the new item's id.
        {u"createChecklistItem"_s,
         [](ProjectDataStore& s, const QUuid& id) {
             CreateChecklistItemBody body;
             body.id = kNotHeld;
             body.taskId = id;
             s.createChecklistItem(body);
         },
         kRecordRule},
        {u"updateChecklistItem"_s, [](ProjectDataStore& s, const QUuid& id) { s.updateChecklistItem(id, {}); },
         kRecordRule},
        {u"deleteChecklistItem"_s, [](ProjectDataStore& s, const QUuid& id) { s.deleteChecklistItem(id); },
         kRecordRule},
        // A task's notes: demo mode sends them to the local store whatever the task.
        {u"listNotes"_s, [](ProjectDataStore& s, const QUuid& id) { s.listNotes(NoteListContext::task(id)); },
         "LLLC"},
        {u"createNote"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.createNote(kNotHeld, NoteListContext::task(id), u"x"_s); },
         "LLLC"},
        {u"updateNote"_s, [](ProjectDataStore& s, const QUuid& id) { s.updateNote(id, u"x"_s); }, kRecordRule},
        {u"deleteNote"_s, [](ProjectDataStore& s, const QUuid& id) { s.deleteNote(id); }, kRecordRule},
        {u"loadProjectNotes"_s,
         [](ProjectDataStore& s, const QUuid& id) {
             s.loadProjectNotes(id, YProjectNotesSourceFilter::all, std::nullopt, std::nullopt);
         },
         kRecordRule},
        {u"createNoteCategory"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.createNoteCategory(kNotHeld, id, u"Ideas"_s, std::nullopt); },
         kRecordRule},
        {u"updateNoteCategory"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.updateNoteCategory(id, kNotHeld, u"Ideas"_s, std::nullopt); },
         kRecordRule},
        {u"archiveNoteCategory"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.archiveNoteCategory(id, kNotHeld); }, kRecordRule},
        {u"createProjectNote"_s,
         [](ProjectDataStore& s, const QUuid& id) {
             // Again the first id stays kNotHeld, and the route follows the second one, the id
             // under test.
             s.createProjectNote(kNotHeld, id, std::nullopt, u"x"_s, std::nullopt, false, std::nullopt);
         },
         kRecordRule},
        {u"updateProjectNote"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.updateProjectNote(id, {}, u"x"_s, {}, std::nullopt, {}); },
         kRecordRule},
        {u"updateFinanceRecord"_s, [](ProjectDataStore& s, const QUuid& id) { s.updateFinanceRecord(id, {}); },
         kRecordRule},
        {u"deleteFinanceRecord"_s, [](ProjectDataStore& s, const QUuid& id) { s.deleteFinanceRecord(id); },
         kRecordRule},
        {u"updateSubscription"_s, [](ProjectDataStore& s, const QUuid& id) { s.updateSubscription(id, {}); },
         kRecordRule},
        {u"deleteSubscription"_s, [](ProjectDataStore& s, const QUuid& id) { s.deleteSubscription(id); },
         kRecordRule},
        {u"listSubscriptionPrices"_s, [](ProjectDataStore& s, const QUuid& id) { s.listSubscriptionPrices(id); },
         kRecordRule},
        {u"listSubscriptionPaymentOccurrences"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.listSubscriptionPaymentOccurrences(id, std::nullopt, std::nullopt); },
         kRecordRule},
        {u"createSubscriptionPaymentOccurrence"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.createSubscriptionPaymentOccurrence(id, {}); }, kRecordRule},
        // By the subscription; the occurrence's own id never decides.
        {u"paySubscriptionPaymentOccurrence"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.paySubscriptionPaymentOccurrence(kNotHeld, id, std::nullopt); },
         kRecordRule},
        {u"updateSubscriptionPaymentOccurrence"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.updateSubscriptionPaymentOccurrence(kNotHeld, id, {}); },
         kRecordRule},
        {u"linkCompany"_s, [](ProjectDataStore& s, const QUuid& id) { s.linkCompany(kNotHeld, id, kNotHeld); },
         kRecordRule},
        {u"updateVaultRecord"_s, [](ProjectDataStore& s, const QUuid& id) { s.updateVaultRecord(id, {}); },
         kRecordRule},
        {u"deleteVaultRecord"_s, [](ProjectDataStore& s, const QUuid& id) { s.deleteVaultRecord(id); }, kRecordRule},
        {u"renameDocument"_s, [](ProjectDataStore& s, const QUuid& id) { s.renameDocument(id, u"b.txt"_s); },
         kRecordRule},
        {u"deleteDocument"_s, [](ProjectDataStore& s, const QUuid& id) { s.deleteDocument(id); }, kRecordRule},
        {u"downloadDocument"_s, [](ProjectDataStore& s, const QUuid& id) { s.downloadDocument(id); }, kRecordRule},
        {u"downloadDocumentThumbnail"_s,
         [](ProjectDataStore& s, const QUuid& id) { s.downloadDocumentThumbnail(id); }, kRecordRule},
        {u"createProjectInvite"_s, [](ProjectDataStore& s, const QUuid& id) { s.createProjectInvite(id, {}); },
         kCloudRecordsOnly},
        {u"updateProjectMember"_s,
         [](ProjectDataStore& s, const QUuid& id) {
             // The member is named by text, which neither store is asked to look up. The id alone
             // decides between refusal and cloud.
             s.updateProjectMember(id, u"m1"_s, std::nullopt, std::nullopt, std::nullopt);
         },
         kCloudRecordsOnly},
        {u"removeProjectMember"_s, [](ProjectDataStore& s, const QUuid& id) { s.removeProjectMember(id, u"m1"_s); },
         kCloudRecordsOnly},
        {u"transferProjectIncomeToPersonal"_s,
         [](ProjectDataStore& s, const QUuid& id) {
             // The source project is the cloud one in all four runs, so the refusal for kHeld
             // comes from the finance record's id alone.
             CreateFinanceIncomeTransferBody body;
             body.sourceProjectId = kCloudProject;
             body.sourceFinanceRecordId = id;
             s.transferProjectIncomeToPersonal(body);
         },
         kCloudRecordsOnly},
    };
    for (const RecordRoute& route : routes) {
        std::string actual;
        // Four letters in all, the mode in the outer loop and the id in the inner one, in the
        // order the expected strings use.
        for (bool demoOn : {true, false}) {
            for (const QUuid& id : {kHeld, kNotHeld})
                actual += answeredBy(demoOn, route.operation, [&](ProjectDataStore& s) { route.call(s, id); });
        }
        EXPECT_EQ(actual, route.expected) << route.operation.toStdString();
    }
}

// One row for a call whose store is settled by the operation or by the mode it names, so two
// letters are enough.
struct FixedRoute {
    QString operation;
    std::function<void(ProjectDataStore&)> call;
    // Who answers with demo mode on, then off.
    std::string expected;
};

// Three patterns occur. "-C" is cloud only, with no store called in demo mode. "LC" follows demo
// mode alone. "LL" stays on this computer in both modes, as the linked folders do.
TEST_F(HybridRoutingTest, callsWithAFixedStoreIgnoreWhereRecordsAre)
{
    // Most cloud calls are given kHeld on purpose: a route that looked the id up would send them
    // to the local store and turn 'C' into 'L'. The folder calls use kNotHeld for the opposite
    // reason.
    const QList<FixedRoute> routes{
        {u"getManualReminder"_s, [](ProjectDataStore& s) { s.getManualReminder(kHeld); }, "-C"},
        {u"updateManualReminder"_s, [](ProjectDataStore& s) { s.updateManualReminder(kHeld, {}); }, "-C"},
        {u"completeManualReminder"_s, [](ProjectDataStore& s) { s.completeManualReminder(kHeld); }, "-C"},
        {u"snoozeManualReminder"_s, [](ProjectDataStore& s) { s.snoozeManualReminder(kHeld, {}); }, "-C"},
        {u"deleteManualReminder"_s, [](ProjectDataStore& s) { s.deleteManualReminder(kHeld); }, "-C"},
        {u"listFinanceSavedItemValueHistory"_s,
         [](ProjectDataStore& s) { s.listFinanceSavedItemValueHistory(kHeld, std::nullopt, std::nullopt); }, "-C"},
        {u"updateFinanceInvestmentHolding"_s, [](ProjectDataStore& s) { s.updateFinanceInvestmentHolding(kHeld, {}); },
         "-C"},
        {u"archiveFinanceInvestmentHolding"_s, [](ProjectDataStore& s) { s.archiveFinanceInvestmentHolding(kHeld); },
         "-C"},
        {u"updateFinanceInvestmentHoldingPrice"_s,
         [](ProjectDataStore& s) { s.updateFinanceInvestmentHoldingPrice(kHeld, u"1.00"_s, std::nullopt); }, "-C"},
        {u"listFinanceInvestmentTransactions"_s,
         [](ProjectDataStore& s) { s.listFinanceInvestmentTransactions(kHeld); }, "-C"},
        {u"createFinanceInvestmentTransaction"_s,
         [](ProjectDataStore& s) { s.createFinanceInvestmentTransaction({}); }, "-C"},
        {u"updateFinanceSavingsGoal"_s, [](ProjectDataStore& s) { s.updateFinanceSavingsGoal(kHeld, {}); }, "-C"},
        {u"archiveFinanceSavingsGoal"_s, [](ProjectDataStore& s) { s.archiveFinanceSavingsGoal(kHeld); }, "-C"},
        {u"listFinanceSavingsTransactions"_s, [](ProjectDataStore& s) { s.listFinanceSavingsTransactions(kHeld); },
         "LC"},
        {u"createFinanceSavingsTransaction"_s, [](ProjectDataStore& s) { s.createFinanceSavingsTransaction({}); },
         "LC"},
        {u"listLocalFolders"_s, [](ProjectDataStore& s) { s.listLocalFolders(DocumentContext::personal()); }, "LL"},
        {u"linkLocalFolder"_s,
         [](ProjectDataStore& s) { s.linkLocalFolder(kNotHeld, DocumentContext::personal(), QUrl(u"file:///tmp"_s)); },
         "LL"},
        {u"deleteLocalFolder"_s, [](ProjectDataStore& s) { s.deleteLocalFolder(kNotHeld); }, "LL"},
        {u"createProject"_s, [](ProjectDataStore& s) { s.createProject(kLocalProject, u"P"_s, ProjectMode::local); },
         "LL"},
        {u"createProject"_s, [](ProjectDataStore& s) { s.createProject(kLocalProject, u"P"_s, ProjectMode::cloud); },
         "-C"},
    };
    // createProject has two rows, one for each project mode. Their failure messages name the same
    // operation, so the expected letters tell them apart.
    for (const FixedRoute& route : routes) {
        std::string actual;
        for (bool demoOn : {true, false})
            actual += answeredBy(demoOn, route.operation, route.call);
        EXPECT_EQ(actual, route.expected) << route.operation.toStdString();
    }
}

// One refusal together with the mode it needs. The message is compared in full, so a change of
// wording in the store has to be made here too.
struct Refusal {
    const char* situation;
    bool demoOn;
    std::function<void(ProjectDataStore&)> call;
    QString message;
};

// The routing table shows only that neither store was called. This test adds which reason is
// given, and that the reason fits the feature as well as the place of the record.
TEST_F(HybridRoutingTest, refusalsOfTheRoutingStoreSayWhy)
{
    const QString demoText = u"This is not available in the demo workspace."_s;
    // Shared by two cases, a personal reminder in demo mode and a reminder of a local project with
    // demo mode off. Both get the same words.
    const QString reminders = u"Manual reminders are cloud-backed in this build. Move this local project to Cloud first."_s;
    const QString investments = u"Investments are personal cloud finance only in the current backend contract."_s;
    const QList<Refusal> refusals{
        {"invite to a local project", false, [](ProjectDataStore& s) { s.createProjectInvite(kLocalProject, {}); },
         u"Team is available for cloud projects. Move this local project to Cloud first."_s},
        {"personal reminder in demo mode", true,
         [](ProjectDataStore& s) { s.createManualReminder(kNotHeld, TaskListContext::personal(), {}); }, reminders},
        {"reminder of a local project", false,
         [](ProjectDataStore& s) { s.createManualReminder(kNotHeld, TaskListContext::project(kLocalProject), {}); },
         reminders},
        {"saved item of a local project", false,
         [](ProjectDataStore& s) {
             s.createFinanceSavedItem(bodyIn<CreateFinanceSavedItemBody>(FinanceContext::project(kLocalProject)));
         },
         u"Local project finance saved items are not backed by the current local store."_s},
        {"income transfer of a local record", false,
         [](ProjectDataStore& s) {
             // The project named is a cloud project and only the record is held here, so this
             // message shows that the record's place is enough to refuse.
             CreateFinanceIncomeTransferBody body;
             body.sourceProjectId = kCloudProject;
             body.sourceFinanceRecordId = kHeld;
             s.transferProjectIncomeToPersonal(body);
         },
         u"Move this local project to Cloud before transferring income to Personal Finance."_s},
        {"investment summary of a local project", false,
         [](ProjectDataStore& s) { s.loadFinanceInvestmentSummary(FinanceContext::project(kLocalProject)); },
         investments},
        {"holding in demo mode", true,
         [](ProjectDataStore& s) { s.createFinanceInvestmentHolding(FinanceContext::personal(), {}); }, investments},
        {"investment transaction in demo mode", true,
         [](ProjectDataStore& s) { s.createFinanceInvestmentTransaction({}); },
         u"Investment transactions are personal cloud finance only in the current backend contract."_s},
        {"record only the backend could hold, in demo mode", true,
         [](ProjectDataStore& s) { s.updateTask(kNotHeld, {}); }, demoText},
        {"personal finance export in demo mode", true,
         [](ProjectDataStore& s) { s.exportFinanceJSON(FinanceContext::personal()); }, demoText},
    };
    for (const Refusal& refusal : refusals) {
        // Each case sets the mode for itself, so the cases do not depend on their order.
        demo = refusal.demoOn;
        EXPECT_EQ(refusalOf([&] { refusal.call(*store); }), refusal.message) << refusal.situation;
    }
    // The demo's refusal says which it is, for a screen that words it in the person's language.
    demo = true;
    // Caught by hand because the kind of refusal is wanted and not only its text. If nothing is
    // thrown, ADD_FAILURE reports it, and an exception of another type leaves the test and fails
    // it.
    try {
        store->updateTask(kNotHeld, {});
        ADD_FAILURE() << "not refused";
    } catch (const LocalProjectStoreError& error) {
        EXPECT_EQ(error.refusal(), LocalProjectStoreError::Refusal::demoWorkspace);
    }
}

// Reads that have a sensible empty value return it in demo mode, so a screen can show an empty
// list where a write would be refused. These are calls that give '-' in the tables above.
TEST_F(HybridRoutingTest, demoModeAnswersCloudOnlyFinanceWithEmptyValues)
{
    demo = true;
    EXPECT_TRUE(store->listFinanceSavedItems(FinanceContext::personal(), std::nullopt, std::nullopt).isEmpty());
    EXPECT_EQ(store->loadFinanceInvestmentSummary(FinanceContext::personal()), YFinanceInvestmentSummary::empty());
    // The id is one the local store holds, and still the answer is empty and comes from neither
    // store.
    EXPECT_TRUE(store->listFinanceInvestmentTransactions(kHeld).isEmpty());
    EXPECT_FALSE(cloud().wasCalled());
}

// Saved items are not kept by the local store, so a reference to one would point at nothing there.
// The routing store drops it on the way to the local side and passes it on to the cloud.
TEST_F(HybridRoutingTest, aLocalFinanceRecordNeverNamesASavedItem)
{
    for (bool demoOn : {true, false}) {
        demo = demoOn;
        CreateFinanceRecordBody body = bodyIn<CreateFinanceRecordBody>(FinanceContext::project(kLocalProject));
        body.savedItemId = kNotHeld;
        // Cleared in each turn, so the second one cannot pass on the record that the first one
        // left.
        local().recorder.createdRecord.reset();
        store->createFinanceRecord(body);
        // Asserted first because the next line reads through the optional.
        ASSERT_TRUE(local().recorder.createdRecord.has_value());
        EXPECT_FALSE(local().recorder.createdRecord->savedItemId.has_value());
    }
    // The counterpart: for a cloud project the same field has to arrive unchanged. Without it, a
    // store that dropped the field everywhere would pass.
    demo = false;
    CreateFinanceRecordBody body = bodyIn<CreateFinanceRecordBody>(FinanceContext::project(kCloudProject));
    body.savedItemId = kNotHeld;
    store->createFinanceRecord(body);
    ASSERT_TRUE(cloud().createdRecord.has_value());
    EXPECT_EQ(cloud().createdRecord->savedItemId, kNotHeld);
}

// Reads of many projects (task progress, finance records): the local store answers for what it holds, in one
// call; only the rest goes to the cloud, and never in demo mode. A store that fails leaves out its own projects
// only.
TEST_F(HybridRoutingTest, readsOfManyProjectsAskTheCloudOnlyForWhatTheLocalStoreDoesNotHold)
{
    // What a read answered, each project's value as text.
    using Answer = QHash<QUuid, QString>;
    // Only the title is set, since the title is what the comparison uses.
    const auto record = [](const char* title) {
        YFinanceRecord r;
        r.title = QString::fromLatin1(title);
        return r;
    };
    // The two reads differ in their result types. Turning both into Answer lets one table of cases
    // and one loop check them.
    const struct Read {
        const char* name;
        // Sets what each side holds and reads through the routing store.
        std::function<Answer(HybridProjectDataStore&, const QList<QUuid>&)> read;
        // Returns a reference to the recorder's own log of asked ids, one inner list per call. The
        // loop clears the log through it, which on a copy would have no effect.
        std::function<QList<QList<QUuid>>&(RecordingStore&)> asked;
    } reads[] = {
        {"taskProgress",
         [](HybridProjectDataStore& s, const QList<QUuid>& ids) {
             Answer out;
             const QHash<QUuid, YTaskProgress> progress = s.taskProgress(ids, u"2026-03-10"_s);
             // Written as done over total, so 2 of 3 becomes "2/3".
             for (auto it = progress.begin(); it != progress.end(); ++it)
                 out.insert(it.key(), QString::number(it->done) + u'/' + QString::number(it->total));
             return out;
         },
         [](RecordingStore& r) -> QList<QList<QUuid>>& { return r.progressAsked; }},
        {"listFinanceRecordsOfProjects",
         [](HybridProjectDataStore& s, const QList<QUuid>& ids) {
             Answer out;
             const QHash<QUuid, QList<YFinanceRecord>> records = s.listFinanceRecordsOfProjects(ids);
             for (auto it = records.begin(); it != records.end(); ++it) {
                 // Joined in the order received, so "Rent, Fees" also checks that the records of
                 // one project keep their order.
                 QStringList titles;
                 for (const YFinanceRecord& r : *it)
                     titles.append(r.title);
                 out.insert(it.key(), titles.join(u", "_s));
             }
             return out;
         },
         [](RecordingStore& r) -> QList<QList<QUuid>>& { return r.projectRecordsAsked; }},
    };
    // Each side has values for its own project alone. Neither has any for kNotHeld, so that id can
    // be asked for but does not appear in an answer.
    local().recorder.progress = {{kLocalProject, {2, 3}}};
    cloud().progress = {{kCloudProject, {1, 4}}};
    local().recorder.projectRecords = {{kLocalProject, {record("Rent"), record("Fees")}}};
    cloud().projectRecords = {{kCloudProject, {record("Ads")}}};
    const Answer fromLocal{{kLocalProject, u"2/3"_s}};
    const Answer fromCloud{{kCloudProject, u"1/4"_s}};
    const Answer recordsFromLocal{{kLocalProject, u"Rent, Fees"_s}};
    const Answer recordsFromCloud{{kCloudProject, u"Ads"_s}};

    // One id for each situation: held here, held by the cloud, and held by neither. The last one
    // still goes to the cloud, because the local store cannot say that it does not exist.
    const QList<QUuid> asked{kLocalProject, kCloudProject, kNotHeld};
    const struct {
        const char* name;
        bool demoOn;
        bool localFails;
        bool cloudFails;
        bool localAnswers;
        bool cloudAnswers;
        // The calls the cloud should see, each with its ids. Empty means no call at all. When the
        // local store fails, the cloud is asked for all three ids in one call, as nothing is known
        // about which of them are held here.
        QList<QList<QUuid>> cloudAsked;
    } cases[] = {
        {"both stores", false, false, false, true, true, {{kCloudProject, kNotHeld}}},
        {"demo mode", true, false, false, true, false, {}},
        {"the local store fails", false, true, false, false, true, {asked}},
        {"the cloud store fails", false, false, true, true, false, {{kCloudProject, kNotHeld}}},
    };
    for (const Read& r : reads) {
        // Compared as a string_view, because == on two const char pointers would compare
        // addresses. The result picks the expected values that fit the read.
        const bool progress = std::string_view(r.name) == "taskProgress";
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(r.name) + ", " + c.name);
            demo = c.demoOn;
            r.asked(local().recorder).clear();
            // The hook runs inside the recording store's call and stands for a store that fails.
            // It holds a reference to the current case, so it is set anew in each turn.
            local().recorder.onCall = [&c](const QString&) {
                if (c.localFails)
                    throw Error(u"The store file cannot be read."_s);
            };
            r.asked(cloud()).clear();
            cloud().onCall = [&c](const QString&) {
                if (c.cloudFails)
                    throw Error(u"The server could not be reached."_s);
            };
            // The expected answer is put together from the sides that respond. With both stores it
            // has two entries, 2/3 for the local project and 1/4 for the cloud one in the progress
            // read, and none for kNotHeld.
            Answer expected;
            if (c.localAnswers)
                expected.insert(progress ? fromLocal : recordsFromLocal);
            if (c.cloudAnswers)
                expected.insert(progress ? fromCloud : recordsFromCloud);
            // The read returns normally even when a store throws. The failure shows only in the
            // projects that are missing from the answer.
            EXPECT_EQ(r.read(*store, asked), expected);
            // In all cases the local store is asked exactly once and for the full list, also when
            // it goes on to fail.
            EXPECT_EQ(r.asked(local().recorder), QList<QList<QUuid>>{asked});
            EXPECT_EQ(r.asked(cloud()), c.cloudAsked);
        }
        // The hooks refer to a case of the loop that has ended, so they are taken off before the
        // next read.
        local().recorder.onCall = nullptr;
        cloud().onCall = nullptr;

        // Nothing is left for the cloud when this computer holds every project asked for.
        SCOPED_TRACE(r.name);
        // Demo mode must be off here, as with it on the cloud would stay silent for a different
        // reason and the check would prove nothing.
        demo = false;
        r.asked(cloud()).clear();
        EXPECT_EQ(r.read(*store, {kLocalProject}), progress ? fromLocal : recordsFromLocal);
        EXPECT_TRUE(r.asked(cloud()).isEmpty());
    }
}

// A reorder's updates go, run by run, where each task is, in their order, and stop at the first failure.
TEST_F(HybridRoutingTest, updatesOfManyTasksGoWhereEachTaskIsUpToTheFirstFailure)
{
    // The update body is left empty, since the task's id is all that the routing looks at.
    const auto place = [](const QUuid& id) { return std::pair{id, UpdateTaskBody{}}; };
    // Makes three runs: two held tasks, one that is not held, and one held again. The last is
    // there to show that a later local task is not moved up to join the first run.
    const QList<std::pair<QUuid, UpdateTaskBody>> updates{place(kHeld), place(kHeld), place(kNotHeld), place(kHeld)};
    const struct {
        const char* name;
        bool demoOn;
        bool cloudFails;
        const char* reached; // L the local store, C the cloud store, one letter per update made
        // Counts the updates that came back, not those tried. When the cloud fails, "LLC" has
        // three letters but only two updates returned, as the third was the one that threw.
        int returned;
    } cases[] = {
        {"both stores", false, false, "LLCL", 4},
        {"the cloud store fails", false, true, "LLC", 2},
        {"demo mode refuses a task this computer does not hold", true, false, "LL", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo = c.demoOn;
        QString reached;
        // Called once per update, so the text records both the place and the order.
        local().recorder.onCall = [&reached](const QString&) { reached += u'L'; };
        cloud().onCall = [&](const QString&) {
            // The letter is added before the throw, so the failed attempt is visible in the text
            // too.
            reached += u'C';
            if (c.cloudFails)
                throw Error(u"The server could not be reached."_s);
        };
        // A failure comes back inside the result and is not thrown, so the caller still learns
        // which updates had been made before it.
        const TaskStore::TaskUpdates written = store->updateTasks(updates);
        EXPECT_EQ(reached, QString::fromLatin1(c.reached));
        EXPECT_EQ(written.returned.size(), c.returned);
        // A failure has to be present exactly when something is missing. Four returned of four
        // means none, and two of four means there must be one, including demo mode's refusal,
        // which reaches no store.
        EXPECT_EQ(bool(written.failure), c.returned < int(updates.size()));
    }
    // The hooks refer to variables of the loop body, which are gone by now, so they must not stay
    // on the recorders.
    local().recorder.onCall = nullptr;
    cloud().onCall = nullptr;
}

} // namespace
} // namespace yorvane::test
