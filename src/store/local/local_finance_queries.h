#pragma once

// The finance reads that several operations share (a list, the overview, the JSON export): the records and
// subscriptions of a finance context, already ordered as their lists show them. They run inside an
// operation, on its context; none writes.
//
// A record belongs to a context when it is live and, for a project context, carries that project's id (its
// scope text is not looked at); for the personal context, its scope text is exactly "personal" and it has
// no project.

#include "model/finance/finance_record.h"
#include "model/finance/scope_context.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "store/local/local_records.h"
#include "store/local/local_store_context.h"

#include <QList>
#include <QString>
#include <QHash>
#include <QUuid>

#include <optional>

namespace yorvane {

class LocalFinanceQueries {
public:
    // The project of a context: nothing for the personal context; for a project context its id, after
    // checking that the project exists (notFound "Project" otherwise).
    static std::optional<QUuid> resolve(const FinanceContext& context, LocalStoreContext& ctx);

    // Whether a live record with this scope text and project belongs to the context's project (none:
    // personal).
    static bool belongs(const QString& scopeRaw, const std::optional<QUuid>& projectId,
                        const std::optional<QUuid>& contextProjectId);

    // The live finance records of a context, newest day first; on the same day the earlier created first.
    static QList<YFinanceRecord> financeRecords(const std::optional<QUuid>& projectId, LocalStoreContext& ctx);
    // The same for each project of `projectIds` that exists, in one pass over the records.
    static QHash<QUuid, QList<YFinanceRecord>> financeRecordsOfProjects(const QList<QUuid>& projectIds,
                                                                        LocalStoreContext& ctx);

    // The live subscriptions of a context, each with the live vault records of the context that point at it,
    // without a next billing day first, then by that day, then by creation.
    static QList<YSubscription> subscriptions(const std::optional<QUuid>& projectId, LocalStoreContext& ctx);

    // The live payment occurrences of the live subscriptions of a context, by due day.
    static QList<YSubscriptionPaymentOccurrence> occurrences(const std::optional<QUuid>& projectId,
                                                             LocalStoreContext& ctx);

    // The entry of a vault record in a subscription's linked list; nothing for a type text that names none.
    static std::optional<YSubscriptionLinkedVaultRecord> linkedEntry(const LocalVaultRecordRecord& record);

    // The key of a user catalog item from its label: trimmed, lower-cased, every run of characters other
    // than a-z and 0-9 made one "_", "_" trimmed from both ends; "item" when nothing is left.
    static QString catalogItemKey(const QString& label);
};

} // namespace yorvane
