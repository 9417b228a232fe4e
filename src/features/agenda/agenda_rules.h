#pragma once

// The Agenda's rules as free functions: the one quick action of an item (its title, and the store call it
// makes or the reason it cannot), where an item's source record is opened, and what the detail card shows
// for each kind.

#include "store/overview_snapshot.h"
#include "store/wire/roadmap_wire.h"
#include "store/wire/subscription_wire.h"
#include "store/wire/task_wire.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>
#include <utility>
#include <variant>

namespace yorvane {

class OverviewStore;
class RoadmapStore;
class SubscriptionStore;
class TaskStore;

namespace agenda {

// "Mark Done", "Mark Open", "Complete Reminder", "Mark Paid", "Mark Pending" or "Mark Roadmap Done" (English;
// views translate); none for an item without a quick action.
std::optional<QString> completionActionTitle(const YOverviewItem& item);

// The store call of an item's quick action, with everything it sends.
struct ActionCall {
    enum class Operation {
        completeOccurrence,
        uncompleteOccurrence,
        updateTask,
        completeReminder,
        payOccurrence,
        updateOccurrence,
        updateRoadmapItem,
    };
    Operation operation = Operation::updateTask;
    QUuid id;
    // Payments only.
    QUuid subscriptionId;
    // The occurrence day of a repeating task; the day a payment is paid on.
    QString day;
    UpdateTaskBody taskBody;
    UpdateSubscriptionPaymentOccurrenceBody paymentBody;
    UpdateRoadmapItemBody roadmapBody;

    bool operator==(const ActionCall&) const = default;
};

// The call an item's quick action makes on `today`, or the sentence (English) why it cannot be made. Only
// for items that have a quick action.
std::variant<ActionCall, QString> actionCallFor(const YOverviewItem& item, const QString& today);
// Makes the call; store errors are thrown on.
void perform(const ActionCall& call, TaskStore& tasks, OverviewStore& overview, SubscriptionStore& subscriptions,
             RoadmapStore& roadmap);

// Where opening an item's source leads: the module to select and the targets it is given first. An empty
// module leads nowhere.
struct SourceTarget {
    QString module;
    QString projectId;
    QString projectTab;
    // Set (possibly to empty, which clears it) only for tasks.
    std::optional<QString> taskId;
    QString personalSection;
    QString allTasksId;
    QString allTasksTab;

    bool operator==(const SourceTarget&) const = default;
};
SourceTarget sourceTarget(const YOverviewItem& item);

// What the detail card shows for an item's kind. Texts are English; views translate.
struct DetailLook {
    QString headerSymbol;
    QString sourceSymbol;
    QString sourceTitle;
    // Whether opening the source leads anywhere.
    bool showsSource = false;
    // Made from other records: changed only at its source.
    bool generated = false;
    QString actionSymbol;
};
DetailLook detailLook(const YOverviewItem& item);

// The kind symbol of the presentations.
QString kindSymbol(YOverviewItemKind kind);

} // namespace agenda
} // namespace yorvane
