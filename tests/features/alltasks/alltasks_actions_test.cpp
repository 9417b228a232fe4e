/*
 * Drives the All Tasks model through ticking rows, paying, creating reminders and loading task
 * details, and checks both what reaches the store or the subscription mock and the state the model
 * is left in. The tests hand rows to a model through loaded(), act on it, and then read
 * store->calls(), a log in call order that has to be empty when loaded() returns. Results are read
 * straight after an action without waiting, so the model's work must be finished when its method
 * returns. Hooks on the store, failOn() and gate, stand in for a refused call and for something
 * happening in the middle of one.
 */
#include "alltasks_fixture.h"

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Return;
using ::testing::SaveArg;
using ::testing::Throw;

// Fixed rather than random, so the row, the draft and the expected list context can all be built
// from the same id in separate tests.
const QUuid kProject = QUuid::fromString(QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001"));

// The row's state and rule choose the call: a rule that is not empty makes the tick an occurrence,
// otherwise the task's status is rewritten. A successful tick is followed by a reload of the
// overview from 2026-02-08 to 2026-04-09, which is 30 days either side of the fixture's today,
// 2026-03-10, and then of the categories.
TEST_F(AllTasksTest, TickingATaskSendsOneStoreCallThenReloads)
{
    struct Case {
        const char* name;
        YOverviewItem item;
        QString call;
    };
    const QList<Case> cases{
        {"open plain task", I(QStringLiteral("Walk")).status(QStringLiteral("in_progress")),
         QStringLiteral("updateTask Walk {\"status\":\"done\"}")},
        {"completed plain task", I(QStringLiteral("Walk")).done(), QStringLiteral("updateTask Walk {\"status\":\"todo\"}")},
        {"empty rule is no rule", I(QStringLiteral("Walk")).rule(QString()), QStringLiteral("updateTask Walk {\"status\":\"done\"}")},
        {"occurrence of its day", I(QStringLiteral("Run")).rule(QStringLiteral("FREQ=DAILY")).date(QStringLiteral("2026-03-11"))
             .meta(QStringLiteral("occurrenceDate"), QStringLiteral(" ")),
         QStringLiteral("completeOccurrence Run 2026-03-11")},
        {"occurrence day from metadata", I(QStringLiteral("Run")).rule(QStringLiteral("FREQ=DAILY")).date(QStringLiteral("2026-03-11"))
             .meta(QStringLiteral("occurrenceDate"), QStringLiteral(" 2026-03-12 ")),
         QStringLiteral("completeOccurrence Run 2026-03-12")},
        {"completed occurrence", I(QStringLiteral("Run")).rule(QStringLiteral("FREQ=DAILY")).date(QStringLiteral("2026-03-11")).done(),
         QStringLiteral("uncompleteOccurrence Run 2026-03-11")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ElementsAre matches the whole log, so each case relies on loaded() leaving none of the
        // previous case's calls behind.
        AllTasksModel& m = loaded({c.item});
        m.toggleTask(c.item);
        EXPECT_THAT(store->calls(), ElementsAre(c.call, QStringLiteral("loadOverview 2026-02-08 2026-04-09"),
                                                QStringLiteral("listCategories personal")));
        // The marker has to be gone once the reload is over, or the row would go on showing as
        // busy.
        EXPECT_FALSE(m.mutatingItemId().has_value());
        EXPECT_FALSE(m.errorMessage().has_value());
    }
}

// Refusal comes in two forms: a task row that cannot be resolved sets a message, while a row that
// is not a task is ignored in silence, which the empty optional stands for.
TEST_F(AllTasksTest, TaskRowsThatCannotBeTickedSayWhyWithoutAStoreCall)
{
    struct Case {
        const char* name;
        YOverviewItem item;
        std::optional<QString> message;
    };
    // "12" is not a UUID, so there is no task to address. The second row has a rule but neither a
    // date nor occurrenceDate metadata, so no day can be found for completing it.
    const QList<Case> cases{
        {"unreadable id", I(QStringLiteral("Walk")).source(QStringLiteral("12")), AllTasksModel::unreadableTaskIdMessage()},
        {"occurrence without a day", I(QStringLiteral("Run")).rule(QStringLiteral("FREQ=DAILY")),
         AllTasksModel::missingOccurrenceDateMessage()},
        {"not a task", I(QStringLiteral("Pay"), YOverviewItemKind::subscriptionPayment), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllTasksModel& m = loaded({c.item});
        m.toggleTask(c.item);
        EXPECT_TRUE(store->calls().isEmpty());
        EXPECT_EQ(m.errorMessage(), c.message);
        EXPECT_FALSE(m.mutatingItemId().has_value());
    }
}

// The log holding just the one updateTask call is what shows that no reload followed, so the rows
// are left as they were.
TEST_F(AllTasksTest, AFailedTickKeepsTheRowsAndSaysWhy)
{
    const YOverviewItem walk = I(QStringLiteral("Walk"));
    AllTasksModel& m = loaded({walk});
    // failOn() takes the bare operation name, without the arguments that appear in the log.
    store->failOn(QStringLiteral("updateTask"));
    m.toggleTask(walk);
    EXPECT_EQ(m.errorMessage(), QStringLiteral("The store said no."));
    EXPECT_FALSE(m.mutatingItemId().has_value());
    EXPECT_THAT(store->calls(), ElementsAre(QStringLiteral("updateTask Walk {\"status\":\"done\"}")));
}

// mutatingItemId is set only for the length of the call, so it has to be looked at from inside the
// store.
TEST_F(AllTasksTest, TheRowIsMarkedWhileItsCallRuns)
{
    const YOverviewItem walk = I(QStringLiteral("Walk"));
    AllTasksModel& m = loaded({walk});
    std::optional<QString> during;
    // The gate runs while the store operation is under way. If it were never reached, "during"
    // would stay empty and the comparison with the row's id would fail.
    store->gate = [&](const QString& operation) {
        if (operation == u"updateTask")
            during = m.mutatingItemId();
    };
    m.toggleTask(walk);
    EXPECT_EQ(during, walk.id);
    EXPECT_FALSE(m.mutatingItemId().has_value());
}

// The detail panel holds its own copy of the record, which the overview reload does not touch. A
// tick therefore reads the task list again, but only when the ticked row is the one being
// inspected.
TEST_F(AllTasksTest, TickingTheInspectedTaskRefreshesItsRecord)
{
    const I walk = I(QStringLiteral("Walk"));
    const I other = I(QStringLiteral("Other"));
    store->tasks[TaskListContext::personal()] = {task(walk.sourceUuid(), QStringLiteral("Walk")),
                                                 task(other.sourceUuid(), QStringLiteral("Other"))};
    AllTasksModel& m = loaded({walk, other});
    m.loadTaskDetail(walk);
    // Loading the detail reads the list too, so the log is emptied to count only what the tick
    // causes.
    store->clearCalls();

    // The record is changed directly in the store, so the done status checked below comes from a
    // fresh read of the list.
    store->tasks[TaskListContext::personal()][0].status = YTaskStatus::done;
    m.toggleTask(walk);
    EXPECT_EQ(store->calls().count(QStringLiteral("listTasks personal")), 1);
    ASSERT_TRUE(m.selectedTaskDetail().has_value());
    EXPECT_EQ(m.selectedTaskDetail()->status, YTaskStatus::done);

    // The other task is in the same personal list, yet ticking it must neither read that list nor
    // move the selection away from the first row.
    store->clearCalls();
    m.toggleTask(other);
    EXPECT_EQ(store->calls().count(QStringLiteral("listTasks personal")), 0);
    EXPECT_EQ(m.selectedTaskDetailItemId(), walk.item.id);
}

// toggleReminder() acts on reminders and subscription payments. Even a task row is passed over
// here without a message, since tasks are ticked through toggleTask().
TEST_F(AllTasksTest, RemindersTabRowsOfOtherKindsTickToNothing)
{
    for (const YOverviewItemKind kind :
         {YOverviewItemKind::vaultRenewal, YOverviewItemKind::roadmapTarget, YOverviewItemKind::task}) {
        const YOverviewItem item = I(QStringLiteral("Row"), kind);
        AllTasksModel& m = loaded({item});
        m.toggleReminder(item);
        EXPECT_TRUE(store->calls().isEmpty());
        EXPECT_FALSE(m.errorMessage().has_value());
        EXPECT_FALSE(m.mutatingItemId().has_value());
    }
}

// The row is already completed and the call is still completeManualReminder: toggling a reminder
// has no way back, unlike a task or a payment.
TEST_F(AllTasksTest, ReminderRowsComplete)
{
    const I reminder = I(QStringLiteral("Call"), YOverviewItemKind::reminder).done();
    AllTasksModel& m = loaded({reminder});
    m.toggleReminder(reminder);
    // The log names the reminder by the first four characters of its id. The two wildcards hold
    // the places of the two reload calls, whose text the first tick test pins down.
    EXPECT_THAT(store->calls(), ElementsAre(QStringLiteral("completeManualReminder ") + reminder.item.sourceId.left(4),
                                            _, _));

    store->clearCalls();
    // A source of "x" cannot be read as an id and sets a message. The task row after it is the
    // wrong kind for this method; the empty log at the end covers both attempts.
    const YOverviewItem unreadable = I(QStringLiteral("Call"), YOverviewItemKind::reminder).source(QStringLiteral("x"));
    m.completeManualReminder(unreadable);
    EXPECT_EQ(m.errorMessage(), AllTasksModel::unreadableReminderIdMessage());
    m.completeManualReminder(I(QStringLiteral("Task")));
    EXPECT_TRUE(store->calls().isEmpty());
}

// A payment is addressed by its own id together with its subscription's, and it must already exist
// as a record. If either condition fails, the row gets a message and the service is not called.
TEST_F(AllTasksTest, PaymentRowsThatCannotBeReadSayWhyWithoutAStoreCall)
{
    const QString subscription = QUuid::createUuid().toString(QUuid::WithoutBraces);
    struct Case {
        const char* name;
        YOverviewItem item;
        QString message;
    };
    // The first row is paid and has a readable subscription id, so its message shows that
    // "materialized" is checked before the direction of the toggle is chosen. In the last row one
    // leading blank makes the id unreadable: it is not trimmed, unlike occurrenceDate.
    const QList<Case> cases{
        {"not materialized, even when paid",
         I(QStringLiteral("Pay"), YOverviewItemKind::subscriptionPayment).done()
             .meta(QStringLiteral("materialized"), QStringLiteral("false")).meta(QStringLiteral("subscriptionId"), subscription),
         AllTasksModel::paymentNotMaterializedMessage()},
        {"no subscription", I(QStringLiteral("Pay"), YOverviewItemKind::subscriptionPayment),
         AllTasksModel::unreadablePaymentMessage()},
        {"subscription with blanks",
         I(QStringLiteral("Pay"), YOverviewItemKind::subscriptionPayment).meta(QStringLiteral("subscriptionId"), u' ' + subscription),
         AllTasksModel::unreadablePaymentMessage()},
    };
    // Both directions are forbidden, because the paid row would otherwise go to the update call
    // and the open ones to the pay call.
    EXPECT_CALL(*subscriptions, paySubscriptionPaymentOccurrence(_, _, _)).Times(0);
    EXPECT_CALL(*subscriptions, updateSubscriptionPaymentOccurrence(_, _, _)).Times(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllTasksModel& m = loaded({c.item});
        m.toggleReminder(c.item);
        EXPECT_EQ(m.errorMessage(), c.message);
        EXPECT_FALSE(m.mutatingItemId().has_value());
    }
}

TEST_F(AllTasksTest, PaymentsArePaidTodayAndReopenedWithTheirPaidDayCleared)
{
    const QUuid subscription = QUuid::createUuid();
    const I open = I(QStringLiteral("Pay"), YOverviewItemKind::subscriptionPayment)
                       .meta(QStringLiteral("subscriptionId"), subscription.toString(QUuid::WithoutBraces));
    // A copy with the same ids, differing only in being completed. It is never loaded into the
    // model, so the second toggle shows that the direction comes from the item passed in.
    I paid = open;
    paid.done();
    // The paid day is the fixture's today, given as a plain date.
    EXPECT_CALL(*subscriptions,
                paySubscriptionPaymentOccurrence(open.sourceUuid(), subscription, std::optional<QString>(QStringLiteral("2026-03-10"))))
        .WillOnce(Return(YSubscriptionPaymentPayResult()));
    // SaveArg writes the third argument here during the call, so the body must be declared before
    // the expectation and outlive it.
    UpdateSubscriptionPaymentOccurrenceBody body;
    EXPECT_CALL(*subscriptions, updateSubscriptionPaymentOccurrence(open.sourceUuid(), subscription, _))
        .WillOnce(::testing::DoAll(SaveArg<2>(&body), Return(YSubscriptionPaymentOccurrence())));

    AllTasksModel& m = loaded({open});
    m.toggleReminder(open);
    m.toggleReminder(paid);
    // Reopening has to send paidOn as an explicit null; with the key left out, the text would not
    // match. QJsonObject keeps its keys sorted, which makes comparing the text reliable.
    EXPECT_EQ(QJsonDocument(body.toJson()).toJson(QJsonDocument::Compact),
              QByteArrayLiteral("{\"paidOn\":null,\"status\":\"pending\"}"));
    // One overview reload for each of the two toggles.
    EXPECT_EQ(store->calls().count(QStringLiteral("loadOverview 2026-02-08 2026-04-09")), 2);
}

// The payment's outcome decides the message: once it has gone through, a reload that fails
// afterwards must not make it look refused.
TEST_F(AllTasksTest, APaymentThatWentThroughClearsTheErrorEvenWhenItsReloadFails)
{
    const QUuid subscription = QUuid::createUuid();
    // toString() without options writes the id in braces, while the test above leaves them out.
    // Both forms have to be readable.
    const YOverviewItem open = I(QStringLiteral("Pay"), YOverviewItemKind::subscriptionPayment)
                                   .meta(QStringLiteral("subscriptionId"), subscription.toString());
    ON_CALL(*subscriptions, paySubscriptionPaymentOccurrence(_, _, _)).WillByDefault(Return(YSubscriptionPaymentPayResult()));
    AllTasksModel& m = loaded({open});
    // Armed after loaded(), so the rows are in place and the failure meets only the reload that
    // follows the payment.
    store->failOn(QStringLiteral("loadOverview"));
    m.toggleReminder(open);
    EXPECT_FALSE(m.errorMessage().has_value());
    EXPECT_FALSE(m.mutatingItemId().has_value());
}

// The text of the thrown error reaches errorMessage unchanged, and the empty store log shows that
// a refused payment triggers no reload.
TEST_F(AllTasksTest, AFailedPaymentKeepsItsTextAndReloadsNothing)
{
    const YOverviewItem open = I(QStringLiteral("Pay"), YOverviewItemKind::subscriptionPayment)
                                   .meta(QStringLiteral("subscriptionId"), QUuid::createUuid().toString());
    ON_CALL(*subscriptions, paySubscriptionPaymentOccurrence(_, _, _)).WillByDefault(Throw(Error(QStringLiteral("declined"))));
    AllTasksModel& m = loaded({open});
    m.toggleReminder(open);
    EXPECT_EQ(m.errorMessage(), QStringLiteral("declined"));
    EXPECT_TRUE(store->calls().isEmpty());
}

// Cleaning up the draft is the model's job: it trims title, notes and rule, turns blank ones into
// nothing, and picks the list from scope and project together.
TEST_F(AllTasksTest, RemindersAreSentTrimmedAndInTheListTheirScopeAllows)
{
    struct Case {
        const char* name;
        ManualReminderDraft draft;
        bool sent;
        TaskListContext context;
        YTaskScope scope;
    };
    ManualReminderDraft blank;
    blank.title = QStringLiteral(" \n ");
    ManualReminderDraft personal;
    personal.title = QStringLiteral("  Call  mum ");
    personal.notes = QStringLiteral("  ");
    personal.recurrence = QStringLiteral(" FREQ=DAILY ");
    // Asks for project scope but names no project, so it has to fall back to the personal list and
    // the personal scope.
    ManualReminderDraft projectless = personal;
    projectless.scope = YTaskScope::project;
    ManualReminderDraft inProject = personal;
    inProject.scope = YTaskScope::project;
    inProject.projectId = kProject;
    inProject.notes = QStringLiteral(" bring cake ");
    inProject.recurrence = QStringLiteral("\t");
    const QList<Case> cases{
        {"blank title", blank, false, TaskListContext::personal(), YTaskScope::personal},
        {"personal", personal, true, TaskListContext::personal(), YTaskScope::personal},
        {"project scope without a project", projectless, true, TaskListContext::personal(), YTaskScope::personal},
        {"project", inProject, true, TaskListContext::project(kProject), YTaskScope::project},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllTasksModel& m = loaded({});
        // Reset for each case, so values sent by an earlier case cannot satisfy the checks of a
        // later one.
        store->lastReminder = {};
        m.createManualReminder(c.draft);
        EXPECT_FALSE(m.isCreatingReminder());
        // A blank title is refused before any store call, so there is nothing further to compare.
        if (!c.sent) {
            EXPECT_TRUE(store->calls().isEmpty());
            continue;
        }
        // Only the ends are trimmed: "  Call  mum " becomes "Call  mum", with its two inner spaces
        // kept. value(0) gives an empty string when the log is empty, so a missing call fails here
        // without an out-of-range access.
        EXPECT_EQ(store->calls().value(0), QStringLiteral("createManualReminder Call  mum"));
        EXPECT_EQ(store->lastReminderContext, c.context);
        EXPECT_EQ(store->lastReminder.scope, c.scope);
        EXPECT_EQ(store->lastReminder.projectId, c.context.projectId());
        // The expected value is worked out from the draft: " bring cake " arrives as "bring cake",
        // and notes of two spaces arrive as none. The rule below follows the same pattern, with a
        // lone tab meaning no recurrence.
        EXPECT_EQ(store->lastReminder.notes, c.draft.notes == QStringLiteral(" bring cake ")
                                                 ? std::optional<QString>(QStringLiteral("bring cake"))
                                                 : std::nullopt);
        EXPECT_EQ(store->lastReminder.recurrence, c.draft.recurrence == QStringLiteral("\t")
                                                      ? std::nullopt
                                                      : std::optional<QString>(QStringLiteral("FREQ=DAILY")));
    }
}

// The busy flag must be dropped on failure as well, or the model would go on reporting a creation
// under way.
TEST_F(AllTasksTest, AFailedReminderSaysWhyAndIsNoLongerBusy)
{
    ManualReminderDraft draft;
    draft.title = QStringLiteral("Call");
    AllTasksModel& m = loaded({});
    store->failOn(QStringLiteral("createManualReminder"));
    m.createManualReminder(draft);
    EXPECT_EQ(m.errorMessage(), QStringLiteral("The store said no."));
    EXPECT_FALSE(m.isCreatingReminder());
}

// Walks one model through four rows in turn, so each step also checks that the previous row's
// detail or error does not linger.
TEST_F(AllTasksTest, TheInspectorShowsTheTaskItsRowNames)
{
    const I cached = I(QStringLiteral("Cached"));
    const I missing = I(QStringLiteral("Missing"));
    const I unreadable = I(QStringLiteral("Unreadable")).source(QStringLiteral("?"));
    store->tasks[TaskListContext::personal()] = {task(cached.sourceUuid(), QStringLiteral("Cached"))};
    AllTasksModel& m = loaded({cached, missing, unreadable});
    // Preloading fills the model's cache. With the log cleared afterwards, the empty log below
    // shows that the detail came from that cache.
    m.preloadTaskDetails({cached});
    store->clearCalls();

    m.loadTaskDetail(cached);
    EXPECT_TRUE(store->calls().isEmpty());
    ASSERT_TRUE(m.selectedTaskDetail().has_value());
    EXPECT_EQ(m.selectedTaskDetail()->title, QStringLiteral("Cached"));
    EXPECT_FALSE(m.isLoadingTaskDetail());

    // The list read fails here, yet the inspector reports the task as not found instead of passing
    // on the store's text.
    store->failOn(QStringLiteral("listTasks"));
    m.loadTaskDetail(missing);
    EXPECT_THAT(store->calls(), ElementsAre(QStringLiteral("listTasks personal")));
    EXPECT_FALSE(m.selectedTaskDetail().has_value());
    EXPECT_EQ(m.taskDetailErrorMessage(), AllTasksModel::taskDetailNotFoundMessage());
    EXPECT_FALSE(m.isLoadingTaskDetail());

    // The row becomes the selected one even though its id is unreadable, so the message has a row
    // to belong to.
    m.loadTaskDetail(unreadable);
    EXPECT_EQ(m.selectedTaskDetailItemId(), unreadable.item.id);
    EXPECT_EQ(m.taskDetailErrorMessage(), AllTasksModel::unreadableTaskIdMessage());

    // A row that is not a task has no detail: it clears the selection and also the error left by
    // the row before.
    m.loadTaskDetail(I(QStringLiteral("Renewal"), YOverviewItemKind::vaultRenewal));
    EXPECT_FALSE(m.selectedTaskDetailItemId().has_value());
    EXPECT_FALSE(m.taskDetailErrorMessage().has_value());
}

// The second load runs to its end inside the first one's list read. When the first read then
// returns, its record must be dropped because the selection has moved on.
TEST_F(AllTasksTest, ADetailThatArrivesAfterAnotherRowWasChosenIsDropped)
{
    const I first = I(QStringLiteral("First"));
    // Placed in a project so that its record sits in another list, and the read made for the first
    // row cannot supply it.
    const I second = I(QStringLiteral("Second")).project(kProject);
    store->tasks[TaskListContext::personal()] = {task(first.sourceUuid(), QStringLiteral("First"))};
    store->tasks[TaskListContext::project(kProject)] = {task(second.sourceUuid(), QStringLiteral("Second"))};
    AllTasksModel& m = loaded({first, second});
    bool switched = false;
    // While the first row's list is read, the person picks the second row.
    store->gate = [&](const QString& operation) {
        if (operation == u"listTasks" && !switched) {
            // Set before the nested load, because that load calls listTasks itself and comes
            // through this gate again; otherwise the calls would nest without end.
            switched = true;
            m.loadTaskDetail(second);
        }
    };
    m.loadTaskDetail(first);
    EXPECT_EQ(m.selectedTaskDetailItemId(), second.item.id);
    ASSERT_TRUE(m.selectedTaskDetail().has_value());
    EXPECT_EQ(m.selectedTaskDetail()->title, QStringLiteral("Second"));
    // The dropped load must not leave the inspector busy either.
    EXPECT_FALSE(m.isLoadingTaskDetail());
}

// The overload that takes an id looks the row up among the loaded ones. An unknown id does
// nothing, and a known one sends the same call as passing the item.
TEST_F(AllTasksTest, ViewsTickRowsByTheirId)
{
    const YOverviewItem walk = I(QStringLiteral("Walk"));
    AllTasksModel& m = loaded({walk});
    m.toggleTask(QStringLiteral("not listed"));
    EXPECT_TRUE(store->calls().isEmpty());
    m.toggleTask(walk.id);
    EXPECT_EQ(store->calls().value(0), QStringLiteral("updateTask Walk {\"status\":\"done\"}"));
}

} // namespace
} // namespace yorvane::test
