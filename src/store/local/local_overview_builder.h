#pragma once

// The pure builders of the local overview: the items of one task (one per occurrence day for a repeating
// task), of a stored or a projected subscription payment, of a vault renewal reminder and of a roadmap
// target, the metadata of payment items, and the month-to-date finance totals. They read no store.
//
// Item ids carry lower-case UUID text: "task:<task>", "task:<task>:<day>", "vault_renewal:<record>:<day>",
// "subscription_payment:<occurrence>", "subscription_payment:<subscription>:<day>",
// "roadmap_target:<item>:<day>".

#include "model/finance/finance_record.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/local_recurrence_rule.h"
#include "model/roadmap/y_roadmap_item.h"
#include "model/vault/y_vault_record.h"
#include "model/y_project.h"
#include "model/y_task.h"
#include "store/overview_snapshot.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QTimeZone>
#include <QUuid>

#include <optional>

namespace yorvane {

class LocalOverviewBuilder {
public:
    // The most occurrences one repeating task contributes to one overview.
    static constexpr qint64 occurrenceLimit = 1000;

    // What the tasks of one overview share: the device zone, read once (reading it looks at the system's
    // zone files), and the parsed repeat rules by their text, so many tasks with the same rule read it once.
    // An unreadable rule is remembered as none.
    class TaskDays {
    public:
        TaskDays();
        const std::optional<LocalRecurrenceRule>& rule(const QString& text);
        // The civil day of the moment in the device zone.
        QString day(const QDateTime& moment) const;

    private:
        QTimeZone zone_;
        QHash<QString, std::optional<LocalRecurrenceRule>> rules_;
    };

    // A repeating task (non-empty recurrence): one item per occurrence day in [from, to], counted from its
    // anchor (the local day of dueAt, else of createdAt); an unreadable rule gives none. A single task: one
    // item dated by the local day of dueAt when that lies in the window; none outside it; an undated task
    // always gives one undated item. Done tasks are included.
    static QList<YOverviewItem> overviewItems(const YTask& task, const YProject& project, const QString& from,
                                              const QString& to);
    static QList<YOverviewItem> overviewItems(const YTask& task, const YProject& project, const QString& from,
                                              const QString& to, TaskDays& taskDays);

    // A stored payment occurrence.
    static YOverviewItem overviewItem(const YSubscriptionPaymentOccurrence& occurrence,
                                      const YSubscription& subscription, const YProject& project);
    // The next billing day of a subscription that no stored occurrence covers.
    static YOverviewItem overviewItemForNextBilling(const YSubscription& subscription, const YProject& project,
                                                    const QString& dueOn);
    static QMap<QString, QString> subscriptionPaymentMetadata(
        const YSubscription& subscription, YSubscriptionPaymentOccurrenceStatus status,
        const std::optional<QUuid>& financeRecordId, const std::optional<YSubscriptionLinkedVaultRecord>& linkedVault,
        bool materialized);

    // The renewal reminder ten days before renewsAt, when that day lies in [from, to].
    static std::optional<YOverviewItem> vaultRenewalItem(const YVaultRecord& record, const YProject& project,
                                                         const QString& from, const QString& to);
    // The target day of a roadmap item, when it lies in [from, to].
    static std::optional<YOverviewItem> roadmapTargetItem(const YRoadmapItem& item, const YProject& project,
                                                          const QString& from, const QString& to);

    // Income, expense and balance per upper-case currency of the records dated from the first of today's
    // month up to today; unordered.
    static QList<YFinanceCurrencyTotal> overviewFinanceTotals(const QList<YFinanceRecord>& records,
                                                              const QString& today);
};

} // namespace yorvane
