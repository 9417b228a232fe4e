/*
 * Turns one agenda item into what can be done with it and how it is shown, switching on the item's
 * kind each time and keeping no state. A quick action takes three steps in order:
 * completionActionTitle decides whether the item has one, actionCallFor builds the call or returns
 * a sentence saying why it can't, and perform hands the finished call to one store. Only perform
 * touches the stores; the other functions just read the item. The source target and the detail
 * card's look are worked out apart from that path, but they share the test for a project item with
 * a known project.
 */
#include "features/agenda/agenda_rules.h"

#include "store/overview_store.h"
#include "store/roadmap_store.h"
#include "store/subscription_store.h"
#include "store/task_store.h"

using namespace Qt::StringLiterals;

namespace yorvane::agenda {

namespace {

// The 8-4-4-4-12 form in either case; braces and other forms QUuid would take are no id here.
std::optional<QUuid> readUuid(const QString& text)
{
    // The length is checked first because QUuid::fromString also takes the form in braces, which
    // is 38 characters long.
    if (text.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    // QUuid returns the null id for text it can't parse, so an all-zero id counts as unreadable
    // too.
    if (id.isNull())
        return std::nullopt;
    return id;
}

// A missing key and a value of only spaces both give none, so callers need a single check before
// falling back or refusing.
std::optional<QString> trimmedValue(const YOverviewItem& item, const QString& key)
{
    const auto it = item.metadata.constFind(key);
    if (it == item.metadata.cend())
        return std::nullopt;
    const QString trimmed = it->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

bool isProjectWithId(const YOverviewItem& item)
{
    // Scope alone is not enough: a project item may come without a project id, and callers read
    // projectId unchecked once this holds.
    return item.scope == YTaskScope::project && item.projectId.has_value();
}

// The common tail of opening a source: the project's tab when the item belongs to a known project, else the
// personal section.
SourceTarget projectOrPersonal(const YOverviewItem& item, const QString& projectTab, const QString& section)
{
    SourceTarget target;
    if (isProjectWithId(item)) {
        // Without braces the text has the same 36-character form that readUuid accepts.
        target.projectId = item.projectId->toString(QUuid::WithoutBraces);
        target.projectTab = projectTab;
        target.module = u"projects"_s;
        return target;
    }
    target.personalSection = section;
    target.module = u"personal"_s;
    return target;
}

} // namespace

std::optional<QString> completionActionTitle(const YOverviewItem& item)
{
    switch (item.kind) {
    case YOverviewItemKind::task:
        return item.completed ? u"Mark Open"_s : u"Mark Done"_s;
    case YOverviewItemKind::reminder:
        // Completing a reminder has no reverse here, unlike tasks and payments, so a completed one
        // offers no action.
        if (item.completed)
            return std::nullopt;
        return u"Complete Reminder"_s;
    case YOverviewItemKind::vaultRenewal:
        return std::nullopt;
    case YOverviewItemKind::subscriptionPayment:
        // Exactly "false": an occurrence only foreseen, with no record to act on yet.
        if (item.metadata.value(u"materialized"_s, u"true"_s) == u"false")
            return std::nullopt;
        return item.completed ? u"Mark Pending"_s : u"Mark Paid"_s;
    case YOverviewItemKind::roadmapTarget:
        if (item.completed)
            return std::nullopt;
        return u"Mark Roadmap Done"_s;
    }
    // The switch has no default, so compilers can warn when a kind is added; only a value outside
    // the listed kinds gets here.
    return std::nullopt;
}

// Checks ids and dates, not whether the action is offered: a completed reminder would still get a
// completeReminder call. Ask completionActionTitle first.
std::variant<ActionCall, QString> actionCallFor(const YOverviewItem& item, const QString& today)
{
    ActionCall call;
    switch (item.kind) {
    case YOverviewItemKind::task: {
        const std::optional<QUuid> id = readUuid(item.sourceId);
        if (!id)
            return u"Task id could not be read from this Agenda item."_s;
        call.id = *id;
        // A repeating task is completed for one day, leaving the task's own status alone. A
        // recurrence that is present but empty counts as not repeating and takes the status change
        // below.
        if (item.recurrence && !item.recurrence->isEmpty()) {
            // The metadata day wins over the item's date. With occurrenceDate " 2024-05-03 " and
            // date "2024-05-04" the call gets "2024-05-03"; if occurrenceDate is blank it gets
            // "2024-05-04".
            std::optional<QString> day = trimmedValue(item, u"occurrenceDate"_s);
            if (!day)
                day = item.date;
            if (!day)
                return u"This recurring task occurrence is missing its date."_s;
            call.day = *day;
            call.operation =
                item.completed ? ActionCall::Operation::uncompleteOccurrence : ActionCall::Operation::completeOccurrence;
            return call;
        }
        call.operation = ActionCall::Operation::updateTask;
        call.taskBody.status = item.completed ? YTaskStatus::todo : YTaskStatus::done;
        return call;
    }
    case YOverviewItemKind::reminder: {
        const std::optional<QUuid> id = readUuid(item.sourceId);
        if (!id)
            return u"Reminder id could not be read from this Agenda item."_s;
        call.id = *id;
        call.operation = ActionCall::Operation::completeReminder;
        return call;
    }
    case YOverviewItemKind::subscriptionPayment: {
        const std::optional<QUuid> id = readUuid(item.sourceId);
        const std::optional<QString> subscription = trimmedValue(item, u"subscriptionId"_s);
        // Both ids must be readable, since both payment calls send the pair; either one failing
        // gives the same sentence.
        const std::optional<QUuid> subscriptionId = subscription ? readUuid(*subscription) : std::nullopt;
        if (!id || !subscriptionId)
            return u"Payment occurrence could not be read from this Agenda item."_s;
        call.id = *id;
        call.subscriptionId = *subscriptionId;
        if (item.completed) {
            call.operation = ActionCall::Operation::updateOccurrence;
            call.paymentBody.status = YSubscriptionPaymentOccurrenceStatus::pending;
            // Going back to pending also sets the paid day to an explicit null, so the occurrence
            // doesn't stay pending with a payment day.
            call.paymentBody.paidOn = Patch<QString>::null();
        } else {
            call.operation = ActionCall::Operation::payOccurrence;
            // The only use of `today`: the payment is recorded as made on that day, whatever day
            // the item is dated.
            call.day = today;
        }
        return call;
    }
    case YOverviewItemKind::roadmapTarget: {
        const std::optional<QUuid> id = readUuid(item.sourceId);
        if (!id)
            return u"Roadmap item could not be read from this Agenda item."_s;
        call.id = *id;
        call.operation = ActionCall::Operation::updateRoadmapItem;
        call.roadmapBody.status = YRoadmapItemStatus::done;
        return call;
    }
    case YOverviewItemKind::vaultRenewal:
        break;
    }
    return u"This Agenda item has no quick action."_s;
}

// Each operation reads only the fields actionCallFor filled for it, so a new operation needs a
// matching branch in both functions.
void perform(const ActionCall& call, TaskStore& tasks, OverviewStore& overview, SubscriptionStore& subscriptions,
             RoadmapStore& roadmap)
{
    switch (call.operation) {
    case ActionCall::Operation::completeOccurrence:
        tasks.completeOccurrence(call.id, call.day);
        return;
    case ActionCall::Operation::uncompleteOccurrence:
        tasks.uncompleteOccurrence(call.id, call.day);
        return;
    case ActionCall::Operation::updateTask:
        tasks.updateTask(call.id, call.taskBody);
        return;
    case ActionCall::Operation::completeReminder:
        overview.completeManualReminder(call.id);
        return;
    case ActionCall::Operation::payOccurrence:
        subscriptions.paySubscriptionPaymentOccurrence(call.id, call.subscriptionId, call.day);
        return;
    case ActionCall::Operation::updateOccurrence:
        subscriptions.updateSubscriptionPaymentOccurrence(call.id, call.subscriptionId, call.paymentBody);
        return;
    case ActionCall::Operation::updateRoadmapItem:
        roadmap.updateRoadmapItem(call.id, call.roadmapBody);
        return;
    }
}

SourceTarget sourceTarget(const YOverviewItem& item)
{
    switch (item.kind) {
    case YOverviewItemKind::task: {
        SourceTarget target = projectOrPersonal(item, u"tasks"_s, u"tasks"_s);
        const std::optional<QUuid> id = readUuid(item.sourceId);
        // Set even when the id is unreadable: a sourceId of "abc" still opens the task list, with
        // an empty taskId instead of an unset one.
        target.taskId = id ? id->toString(QUuid::WithoutBraces) : QString();
        return target;
    }
    case YOverviewItemKind::reminder: {
        SourceTarget target;
        // Reminders are targeted by the item's own id, not by sourceId as tasks are.
        target.allTasksId = item.id;
        target.allTasksTab = u"reminders"_s;
        target.module = u"allTasks"_s;
        return target;
    }
    case YOverviewItemKind::vaultRenewal:
        return projectOrPersonal(item, u"vault"_s, u"vault"_s);
    case YOverviewItemKind::subscriptionPayment:
        return projectOrPersonal(item, u"finance"_s, u"finance"_s);
    case YOverviewItemKind::roadmapTarget:
        // Checked before the shared helper, whose fallback would otherwise send a target without a
        // project to the personal module with an empty section.
        if (isProjectWithId(item))
            return projectOrPersonal(item, u"roadmap"_s, {});
        return {};
    }
    return {};
}

DetailLook detailLook(const YOverviewItem& item)
{
    // Titles follow the scope alone, whether or not the project's id is known.
    const bool project = item.scope == YTaskScope::project;
    DetailLook look;
    look.headerSymbol = kindSymbol(item.kind);
    // Stands for the completing direction; completed tasks and payments replace it below, as their
    // action then undoes.
    look.actionSymbol = u"checkmark.circle"_s;
    switch (item.kind) {
    case YOverviewItemKind::task:
        look.sourceSymbol = u"checklist"_s;
        look.sourceTitle = project ? u"Open Project Tasks"_s : u"Open Personal Tasks"_s;
        // A project task without a project id hides the link, because projectOrPersonal would lead
        // it to the personal tasks under a project title.
        look.showsSource = !project || item.projectId.has_value();
        if (item.completed)
            look.actionSymbol = u"circle"_s;
        break;
    case YOverviewItemKind::reminder:
        look.sourceSymbol = u"bell"_s;
        look.sourceTitle = u"Open Reminder"_s;
        look.showsSource = true;
        break;
    case YOverviewItemKind::vaultRenewal:
        look.sourceSymbol = u"lock.shield"_s;
        look.sourceTitle = project ? u"Open Project Vault"_s : u"Open Personal Vault"_s;
        look.showsSource = true;
        look.generated = true;
        break;
    case YOverviewItemKind::subscriptionPayment:
        look.sourceSymbol = u"creditcard"_s;
        look.sourceTitle = project ? u"Open Project Finance"_s : u"Open Personal Finance"_s;
        look.showsSource = true;
        look.generated = true;
        if (item.completed)
            look.actionSymbol = u"arrow.uturn.backward.circle"_s;
        break;
    case YOverviewItemKind::roadmapTarget:
        look.sourceSymbol = u"map"_s;
        look.sourceTitle = u"Open Project Roadmap"_s;
        // Only where opening leads somewhere: a personal target has no roadmap to open.
        look.showsSource = isProjectWithId(item);
        look.generated = true;
        break;
    }
    return look;
}


// Differs from the card's source symbol for some kinds: a payment is "receipt" here, but its
// source is "creditcard".
QString kindSymbol(YOverviewItemKind kind)
{
    switch (kind) {
    case YOverviewItemKind::task:
        return u"checkmark.circle"_s;
    case YOverviewItemKind::reminder:
        return u"bell"_s;
    case YOverviewItemKind::vaultRenewal:
        return u"key.fill"_s;
    case YOverviewItemKind::subscriptionPayment:
        return u"receipt"_s;
    case YOverviewItemKind::roadmapTarget:
        return u"map"_s;
    }
    return u"calendar"_s;
}

} // namespace yorvane::agenda
