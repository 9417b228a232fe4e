// Texts at their limit and one past it, against the loopback backend: what the cloud store sends it can read
// back, what it could not read back it never sends, and one record past the limit in a list leaves the others
// readable.

#include "cloud_store_cases.h"

#include "core/text_limits.h"
#include "model/reminders/manual_reminder_draft.h"
#include "store/wire/investment_wire.h"
#include "store/wire/reply_decoding.h"
#include "store/wire/savings_wire.h"
#include "store/wire/task_wire.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// A task as the backend would return it. The project id matches the context the tests use, and the
// title may have any length, so a reply can also hold a text the store itself would refuse to
// send.
QJsonObject taskJson(const QString& id, const QString& title, const std::optional<QString>& description = {})
{
    QJsonObject task{{u"id"_s, id}, {u"scope"_s, u"project"_s}, {u"project_id"_s, kProjectText},
                     {u"title"_s, title}, {u"status"_s, u"todo"_s}};
    // Without a description the key is left out, so the task read back has none and equals the
    // unset optional the row compares with.
    if (description)
        task.insert(u"description"_s, *description);
    return task;
}

// Each kind at its limit is sent and read back whole from the backend's echo; one character past it is refused
// with the limit and the length, and nothing is sent.
TEST_F(CloudOperationTest, ATextPastItsLimitIsRefusedBeforeAnythingIsSent)
{
    // The sentences below spell the limits out, 300 for a name and 4194304 for a body. Changing a
    // limit therefore fails these rows until their texts are changed too.
    const qsizetype name = TextLimits::limitOf(TextKind::name);
    const qsizetype body = TextLimits::limitOf(TextKind::body);
    // The emoji row shows what a character is here. A thumbs-up with a skin tone is two code
    // points and four UTF-16 units, so 300 of them make a QString of size 1200, and the title must
    // still be taken as 300 characters.
    const struct {
        const char* name;
        QString title;
        std::optional<QString> description;
        QString refusal; // empty: taken
    } cases[] = {
        {"a title at the limit", QString(name, u't'), {}, {}},
        {"a title one past it", QString(name + 1, u't'), {},
         u"The title has 301 characters; it can have at most 300."_s},
        {"a title at the limit in emoji", QString(u"👍🏽"_s).repeated(name), {}, {}},
        {"a description at the limit", u"Plan"_s, QString(body, u'd'), {}},
        {"a description one past it", u"Plan"_s, QString(body + 1, u'd'),
         u"The description has 4194305 characters; it can have at most 4194304."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's backend serves all the rows, so requests left from the row before would
        // spoil the counts below.
        backend.clearRequests();
        // Scripted for refused rows as well: if the store did send such a title, it would be
        // answered normally and the request would show up in the record. The reply repeats the
        // row's own text, which also puts the reading side to the test at the limit.
        backend.on(u"POST"_s, u"tasks"_s,
                   ScriptedReply::envelope(QJsonObject{{u"task"_s, taskJson(kItemText, c.title, c.description)}}));
        CloudProjectDataStore s = store();
        CreateTaskBody created;
        created.id = kItem;
        created.context = TaskListContext::project(kProject);
        created.title = c.title;
        created.description = c.description;
        // An empty refusal marks a row that must be accepted. There the call is made directly, so
        // an unexpected error fails the test instead of being turned into text.
        if (c.refusal.isEmpty()) {
            const YTask task = s.createTask(created);
            EXPECT_EQ(task.title, c.title);
            EXPECT_EQ(task.description, c.description);
            EXPECT_EQ(backend.requests().size(), 1);
            continue;
        }
        // The title is returned only to give outcome a string. If the call did not throw, the
        // title itself would be compared with the refusal and the row would fail.
        EXPECT_EQ(outcome([&] { return s.createTask(created).title; }), c.refusal);
        EXPECT_TRUE(backend.requests().isEmpty()) << "nothing is sent";
    }

    // The same pair of lengths, 300 and 301, for a project's name, which goes through another call
    // and another reply.
    for (const qsizetype length : {name, name + 1}) {
        SCOPED_TRACE(length);
        backend.clearRequests();
        const QString projectName(length, u'p');
        backend.on(u"POST"_s, u"projects"_s,
                   ScriptedReply::envelope(
                       QJsonObject{{u"project"_s, QJsonObject{{u"id"_s, kProjectText}, {u"name"_s, projectName}}}}));
        CloudProjectDataStore s = store();
        // One string serves both branches: the name read back when the call succeeds, the refusal
        // when it throws.
        const QString result = outcome([&] { return s.createProject(kProject, projectName, ProjectMode::cloud).name; });
        if (length == name) {
            EXPECT_EQ(result, projectName);
            EXPECT_EQ(backend.requests().size(), 1);
        } else {
            EXPECT_EQ(result, u"The name has 301 characters; it can have at most 300."_s);
            EXPECT_TRUE(backend.requests().isEmpty());
        }
    }
}

// A savings or investment movement's note one character past a name's limit is refused with the limit and the
// length before anything is sent; at the limit the body carries it whole.
TEST_F(CloudOperationTest, AMovementsNotePastItsLimitIsRefusedBeforeAnythingIsSent)
{
    // The note is held to the limit of a name, 300, and not to that of a body, although the notes
    // fields elsewhere in these tests are bodies.
    const qsizetype limit = TextLimits::limitOf(TextKind::name);
    const struct {
        const char* name;
        std::function<QString(CloudProjectDataStore&, const QString&)> create;
        // Builds the same request body without a store, so the text at the limit can be checked in
        // the JSON with no backend involved.
        std::function<QJsonObject(const QString&)> body;
    } cases[] = {
        {"a savings movement",
         [](CloudProjectDataStore& s, const QString& note) {
             // The members are filled by position with the note last, so a change to the order of
             // that struct's members has to be followed here and in the matching body builder.
             CreateFinanceSavingsTransactionBody body{kItem, kOther, YFinanceSavingsTransactionType::deposit,
                                                      u"10.00"_s, u"USD"_s, std::nullopt, note};
             return s.createFinanceSavingsTransaction(body).transaction.note.value_or(QString());
         },
         [](const QString& note) {
             return CreateFinanceSavingsTransactionBody{kItem, kOther, YFinanceSavingsTransactionType::deposit,
                                                        u"10.00"_s, u"USD"_s, std::nullopt, note}
                 .toJson();
         }},
        {"a savings contribution",
         [](CloudProjectDataStore& s, const QString& note) {
             // A contribution takes its finance context as a separate argument, so the context is
             // absent from the body built below.
             CreateFinanceSavingsContributionBody body{kItem, kOther, u"10.00"_s, u"USD"_s, std::nullopt, note};
             return s.createFinanceSavingsContribution(FinanceContext::personal(), body)
                 .contribution.note.value_or(QString());
         },
         [](const QString& note) {
             return CreateFinanceSavingsContributionBody{kItem, kOther, u"10.00"_s, u"USD"_s, std::nullopt, note}
                 .toJson();
         }},
        {"an investment movement",
         [](CloudProjectDataStore& s, const QString& note) {
             // The price follows the quantity, and the optional value between price and currency
             // stays unset. Quantity and price are texts, not numbers.
             CreateFinanceInvestmentTransactionBody body{kItem, kOther, YFinanceInvestmentTransactionType::buy, u"1"_s,
                                                         u"10.00"_s, std::nullopt, u"USD"_s, std::nullopt, note};
             return s.createFinanceInvestmentTransaction(body).transaction.note.value_or(QString());
         },
         [](const QString& note) {
             return CreateFinanceInvestmentTransactionBody{kItem, kOther, YFinanceInvestmentTransactionType::buy,
                                                           u"1"_s, u"10.00"_s, std::nullopt, u"USD"_s, std::nullopt,
                                                           note}
                 .toJson();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearRequests();
        CloudProjectDataStore s = store();
        // No reply is scripted in this test. If the note got past the check, the call would end in
        // some other text and the request would be recorded, so both expectations would fail.
        EXPECT_EQ(outcome([&] { return c.create(s, QString(limit + 1, u'n')); }),
                  u"The note has 301 characters; it can have at most 300."_s);
        EXPECT_TRUE(backend.requests().isEmpty()) << "nothing is sent";
        // A missing "note" key would read as an empty string and fail the comparison, so this also
        // covers a body that leaves the note out.
        EXPECT_EQ(c.body(QString(limit, u'n')).value(u"note"_s).toString(), QString(limit, u'n'));
    }
}

// Every body the cloud store sends, by record and field: one character past the field's limit is refused with
// the sentence the store on this computer gives, naming the field and the lengths, and the backend hears
// nothing; at the limit the body carries the text whole.
TEST_F(CloudOperationTest, EveryBodyWithATextPastItsLimitIsRefusedBeforeAnythingIsSent)
{
    using Send = std::function<void(CloudProjectDataStore&, const QString&)>;
    // Captured by copy in the rows that need a finance context as an argument of its own.
    const FinanceContext personal = FinanceContext::personal();
    // The field has two uses: it is the word in the refusal and the key looked up in the sent
    // JSON. It must therefore match both, as "label" does for categories. The kind picks the limit
    // the row is tested against.
    const struct {
        const char* name;
        QString field;
        TextKind kind;
        Send send;
    } cases[] = {
        {"a project's new name", u"name"_s, TextKind::name,
         [](auto& s, const QString& t) { s.createProject(kProject, t, ProjectMode::cloud); }},
        {"a project's name changed", u"name"_s, TextKind::name,
         [](auto& s, const QString& t) { s.updateProject(kProject, UpdateProjectBody{t, {}, {}}); }},
        {"a new task's title", u"title"_s, TextKind::name,
         [](auto& s, const QString& t) {
             // Each row puts the long text in one field and keeps the others short or unset, so
             // the refusal can only be about the field the row names.
             CreateTaskBody body;
             body.id = kItem;
             body.context = TaskListContext::project(kProject);
             body.title = t;
             s.createTask(body);
         }},
        {"a task's description changed", u"description"_s, TextKind::body,
         [](auto& s, const QString& t) {
             // An edit sets just the field under test. Clearable fields take a Patch, which can
             // hold a text or an explicit null; the limit applies to the text.
             UpdateTaskBody body;
             body.description = Patch<QString>::value(t);
             s.updateTask(kItem, body);
         }},
        {"a new checklist item", u"title"_s, TextKind::name,
         [](auto& s, const QString& t) { s.createChecklistItem(CreateChecklistItemBody{kItem, kOther, t, 0}); }},
        {"a checklist item renamed", u"title"_s, TextKind::name,
         [](auto& s, const QString& t) { s.updateChecklistItem(kItem, UpdateChecklistItemBody{t, {}, {}}); }},
        {"a new task category", u"label"_s, TextKind::name,
         [](auto& s, const QString& t) { s.createCategory(kItem, TaskListContext::project(kProject), t); }},
        {"a task category renamed", u"label"_s, TextKind::name,
         [](auto& s, const QString& t) { s.renameCategory(kItem, TaskListContext::project(kProject), t); }},
        {"a new finance record's title", u"title"_s, TextKind::name,
         [](auto& s, const QString& t) {
             // The currency and the day are given beside the title, since this is a whole new
             // record and not a change to one.
             CreateFinanceRecordBody body;
             body.id = kItem;
             body.title = t;
             body.currency = u"USD"_s;
             body.occurredOn = u"2027-01-05"_s;
             s.createFinanceRecord(body);
         }},
        {"a finance record's notes changed", u"notes"_s, TextKind::body,
         [](auto& s, const QString& t) {
             UpdateFinanceRecordBody body;
             body.notes = Patch<QString>::value(t);
             s.updateFinanceRecord(kItem, body);
         }},
        {"a finance record's title changed", u"title"_s, TextKind::name,
         [](auto& s, const QString& t) {
             UpdateFinanceRecordBody body;
             body.title = t;
             s.updateFinanceRecord(kItem, body);
         }},
        {"project income moved to personal with notes", u"notes"_s, TextKind::body,
         [](auto& s, const QString& t) {
             // The text is the last member, which is sent as "notes" and held to the body limit.
             s.transferProjectIncomeToPersonal(CreateFinanceIncomeTransferBody{kProject, kItem, std::nullopt, t});
         }},
        {"a new finance catalog item", u"label"_s, TextKind::name,
         [](auto& s, const QString& t) {
             s.createFinanceCatalogItem(YFinanceCatalogKind::expenseCategory, t, std::nullopt, std::nullopt);
         }},
        {"a new saved item", u"label"_s, TextKind::name,
         [personal](auto& s, const QString& t) {
             // The arguments go by position: the text follows the record type and becomes the
             // label, and the remaining optional values stay unset.
             s.createFinanceSavedItem(CreateFinanceSavedItemBody::make(kItem, personal, std::nullopt,
                                                                       YFinanceRecordType::expense, t, std::nullopt,
                                                                       std::nullopt, std::nullopt, std::nullopt,
                                                                       std::nullopt));
         }},
        {"a new subscription's name", u"name"_s, TextKind::name,
         [](auto& s, const QString& t) {
             CreateSubscriptionBody body;
             body.id = kItem;
             body.name = t;
             body.currency = u"USD"_s;
             s.createSubscription(body);
         }},
        {"a new subscription's notes", u"notes"_s, TextKind::body,
         [](auto& s, const QString& t) {
             // The same body as the row before, with the long text moved to the notes and a short
             // name in its place. This shows that the two fields have different limits, 300 and
             // 4194304.
             CreateSubscriptionBody body;
             body.id = kItem;
             body.name = u"Hosting"_s;
             body.currency = u"USD"_s;
             body.notes = t;
             s.createSubscription(body);
         }},
        {"a subscription renamed", u"name"_s, TextKind::name,
         [](auto& s, const QString& t) {
             UpdateSubscriptionBody body;
             body.name = t;
             s.updateSubscription(kItem, body);
         }},
        {"a new payment's notes", u"notes"_s, TextKind::body,
         [](auto& s, const QString& t) {
             // The subscription is the separate first argument and the new occurrence's id is in
             // the body; in the update below, the occurrence comes first.
             CreateSubscriptionPaymentOccurrenceBody body;
             body.id = kItem;
             body.dueOn = u"2027-01-05"_s;
             body.notes = t;
             s.createSubscriptionPaymentOccurrence(kOther, body);
         }},
        {"a payment's notes changed", u"notes"_s, TextKind::body,
         [](auto& s, const QString& t) {
             UpdateSubscriptionPaymentOccurrenceBody body;
             body.notes = Patch<QString>::value(t);
             s.updateSubscriptionPaymentOccurrence(kItem, kOther, body);
         }},
        {"a new personal note's title", u"title"_s, TextKind::name,
         [](auto& s, const QString& t) {
             // The body comes before the title in this call, so the text is the fourth argument
             // here, while the task note row passes it third.
             s.createNote(kItem, NoteListContext::personal(), u"Body"_s, t, std::nullopt);
         }},
        {"a new task note's body", u"body"_s, TextKind::body,
         [](auto& s, const QString& t) { s.createNote(kItem, NoteListContext::task(kOther), t, {}, std::nullopt); }},
        {"a note's body changed", u"body"_s, TextKind::body,
         [](auto& s, const QString& t) { s.updateNote(kItem, {}, t, std::nullopt); }},
        {"a note's title changed", u"title"_s, TextKind::name,
         [](auto& s, const QString& t) { s.updateNote(kItem, Patch<QString>::value(t), {}, std::nullopt); }},
        {"a new project note's body", u"body"_s, TextKind::body,
         [](auto& s, const QString& t) { s.createProjectNote(kItem, kProject, {}, t, {}, false, {}); }},
        {"a project note's title changed", u"title"_s, TextKind::name,
         [](auto& s, const QString& t) { s.updateProjectNote(kItem, Patch<QString>::value(t), {}, {}, {}, {}); }},
        {"a new note category", u"name"_s, TextKind::name,
         [](auto& s, const QString& t) { s.createNoteCategory(kItem, kProject, t, std::nullopt); }},
        {"a note category renamed", u"name"_s, TextKind::name,
         [](auto& s, const QString& t) { s.updateNoteCategory(kProject, kItem, t, std::nullopt); }},
        {"a new company's name", u"name"_s, TextKind::name,
         [](auto& s, const QString& t) {
             // The text is the company's name here and its notes in the next row, two arguments
             // further on; with the name short, only the notes can be refused.
             s.createCompany(kItem, YCompanyType::client, t, std::nullopt, std::nullopt, kProject);
         }},
        {"a new company's notes", u"notes"_s, TextKind::body,
         [](auto& s, const QString& t) {
             s.createCompany(kItem, YCompanyType::client, u"Acme"_s, std::nullopt, t, kProject);
         }},
        {"a new vault record's name", u"name"_s, TextKind::name,
         [](auto& s, const QString& t) {
             CreateVaultRecordBody body;
             body.id = kItem;
             body.name = t;
             s.createVaultRecord(body);
         }},
        {"a vault record's notes changed", u"notes"_s, TextKind::body,
         [](auto& s, const QString& t) {
             UpdateVaultRecordBody body;
             body.notes = Patch<QString>::value(t);
             s.updateVaultRecord(kItem, body);
         }},
        {"a new savings goal's name", u"name"_s, TextKind::name,
         [personal](auto& s, const QString& t) {
             // As with a new holding, the context is passed beside the body, which is why this row
             // captures it.
             CreateFinanceSavingsGoalBody body;
             body.id = kItem;
             body.name = t;
             body.currency = u"USD"_s;
             s.createFinanceSavingsGoal(personal, body);
         }},
        {"a savings goal's notes changed", u"notes"_s, TextKind::body,
         [](auto& s, const QString& t) {
             UpdateFinanceSavingsGoalBody body;
             body.notes = Patch<QString>::value(t);
             s.updateFinanceSavingsGoal(kItem, body);
         }},
        {"a new savings movement's note", u"note"_s, TextKind::name,
         [](auto& s, const QString& t) {
             // A movement's note uses the name limit, while the notes of a goal or a holding use
             // the body limit. The JSON key differs as well: "note", not "notes".
             s.createFinanceSavingsTransaction(CreateFinanceSavingsTransactionBody{
                 kItem, kOther, YFinanceSavingsTransactionType::deposit, u"10.00"_s, u"USD"_s, std::nullopt, t});
         }},
        {"a new holding's notes", u"notes"_s, TextKind::body,
         [personal](auto& s, const QString& t) {
             // The asset's name, quantity and price are filled with short values, which leaves the
             // notes as the only text past a limit.
             CreateFinanceInvestmentHoldingBody body;
             body.id = kItem;
             body.assetName = u"Index fund"_s;
             body.currency = u"USD"_s;
             body.quantity = u"1"_s;
             body.buyPrice = u"10.00"_s;
             body.notes = t;
             s.createFinanceInvestmentHolding(personal, body);
         }},
        {"a holding's notes changed", u"notes"_s, TextKind::body,
         [](auto& s, const QString& t) {
             UpdateFinanceInvestmentHoldingBody body;
             body.notes = Patch<QString>::value(t);
             s.updateFinanceInvestmentHolding(kItem, body);
         }},
        {"a new roadmap item's title", u"title"_s, TextKind::name,
         [](auto& s, const QString& t) {
             // The project is named inside the body here and not through a context argument.
             CreateRoadmapItemBody body;
             body.id = kItem;
             body.projectId = kProject;
             body.title = t;
             s.createRoadmapItem(body);
         }},
        {"a roadmap item's description changed", u"description"_s, TextKind::body,
         [](auto& s, const QString& t) {
             UpdateRoadmapItemBody body;
             body.description = Patch<QString>::value(t);
             s.updateRoadmapItem(kItem, body);
         }},
        {"a document renamed", u"name"_s, TextKind::name,
         [](auto& s, const QString& t) { s.renameDocument(kItem, t); }},
        {"a new reminder's title", u"title"_s, TextKind::name,
         [](auto& s, const QString& t) {
             ManualReminderDraft draft;
             draft.title = t;
             s.createManualReminder(kItem, TaskListContext::personal(), draft);
         }},
        {"a reminder's notes changed", u"notes"_s, TextKind::body,
         [](auto& s, const QString& t) {
             // Editing a reminder takes a whole draft and not a patch, so the title is given along
             // with the notes that are being tested.
             ManualReminderDraft draft;
             draft.title = u"Renew"_s;
             draft.notes = t;
             s.updateManualReminder(kItem, draft);
         }},
    };
    // Each row is tried twice on the same store: one character too long, which must send nothing,
    // then exactly at the limit, which must send one request.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype limit = TextLimits::limitOf(c.kind);
        backend.clearRequests();
        CloudProjectDataStore s = store();
        // Send returns nothing, so the wrapper adds an empty string. An empty outcome would mean
        // that no error was thrown, and it cannot match the sentence below.
        EXPECT_EQ(outcome([&] {
                      c.send(s, QString(limit + 1, u'x'));
                      return QString();
                  }),
                  u"The %1 has %2 characters; it can have at most %3."_s.arg(c.field).arg(limit + 1).arg(limit));
        EXPECT_TRUE(backend.requests().isEmpty()) << "nothing is sent";

        // The backend's answer does not matter here, only that the text went out whole.
        backend.clearRequests();
        // The letter x is one character and one UTF-16 unit, so the size of the string equals the
        // count the limit works with.
        const QString atLimit(limit, u'x');
        // The result is dropped because no reply is scripted and the call may well fail. outcome
        // still has to wrap it: it catches the store's errors, so the checks below are reached.
        outcome([&] {
            c.send(s, atLimit);
            return QString();
        });
        const QList<RecordedRequest> sent = backend.requests();
        EXPECT_EQ(sent.size(), 1);
        // A wrong number of requests does not stop the test, so the list may be empty here and
        // must not be indexed unguarded. A missing key reads as an empty string, which cannot
        // equal the text at the limit.
        const QJsonValue carried = sent.isEmpty() ? QJsonValue() : sent[0].json().toObject().value(c.field);
        EXPECT_EQ(carried.toString(), atLimit);
    }
}

// A task list in which the backend holds one title past the limit (written by another program) lists every
// other task; the one left out is named by its id, and a fault of another kind still fails the list.
TEST_F(CloudOperationTest, ATaskListWithOneTitlePastTheLimitListsTheOthers)
{
    // Distinct ids around kOther, so the task to be left out sits in the middle and the result
    // shows that reading goes on after it.
    const QString first = u"11111111-1111-4111-8111-111111111111"_s;
    const QString third = u"33333333-3333-4333-8333-333333333333"_s;
    backend.on(u"GET"_s, u"tasks"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"tasks"_s, QJsonArray{taskJson(first, u"Before"_s), taskJson(kOtherText, QString(20000, u'x')),
                                           taskJson(third, u"After"_s)}}}));
    CloudProjectDataStore s = store();
    const QList<YTask> tasks = s.listTasks(TaskListContext::project(kProject));
    // The size has to be right before the two titles are indexed, so a wrong one ends the test
    // here.
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks[0].title, u"Before"_s);
    EXPECT_EQ(tasks[1].title, u"After"_s);

    // listTasks returns only the tasks, so the reply is decoded directly to see what is kept about
    // the one left out.
    const TaskListResponseDTO reply = wire::decodeReply<TaskListResponseDTO>(QJsonObject{
        {u"tasks"_s, QJsonArray{taskJson(first, u"Before"_s), taskJson(kOtherText, QString(20000, u'x'))}}});
    ASSERT_EQ(reply.unread.size(), 1);
    // The entry holds the position counted from zero, the id, the field and the length found: the
    // second task, index 1, with a title of 20000 characters.
    EXPECT_EQ(reply.unread[0], (wire::UnreadRow{1, kOtherText, u"title"_s, 20000}));

    // Scripts the same route again with a second task that has an id but no title. A missing field
    // is not an overlong one, so the whole list must fail even though the first task is readable.
    backend.on(u"GET"_s, u"tasks"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"tasks"_s, QJsonArray{taskJson(first, u"Before"_s), QJsonObject{{u"id"_s, third}}}}}));
    EXPECT_THROW(store().listTasks(TaskListContext::project(kProject)), Error) << "a row without a title";
}

} // namespace
} // namespace yorvane::test
