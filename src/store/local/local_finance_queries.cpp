/*
 * Reads the rows of one context, personal or project, from the local store and returns them as
 * sorted model lists. The loaders share one pattern: fetch by project id, drop deleted rows and
 * rows that `belongs` rejects, map to models, then sort stably so that ties keep their fetch
 * order. `resolve` turns a context into the optional project id that the loaders take, where no id
 * means the personal context.
 */
#include "store/local/local_finance_queries.h"

#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

std::optional<QUuid> LocalFinanceQueries::resolve(const FinanceContext& context, LocalStoreContext& ctx)
{
    // The project found is discarded; the lookup is there for what `required` does when there is
    // none. A personal context skips it.
    if (context.projectId())
        LocalRecordLookup::required<LocalProjectRecord>(*context.projectId(), ctx);
    return context.projectId();
}

// In a project context the project id alone decides and the scope text is not looked at. In the
// personal context both must agree: a row without a project whose scope is anything but "personal"
// is left out.
bool LocalFinanceQueries::belongs(const QString& scopeRaw, const std::optional<QUuid>& projectId,
                                  const std::optional<QUuid>& contextProjectId)
{
    if (contextProjectId)
        return projectId == contextProjectId;
    return !projectId && scopeRaw == u"personal"_s;
}

namespace {

// Newest day first; on the same day the earlier created first.
void sortRecords(QList<YFinanceRecord>& records)
{
    std::stable_sort(records.begin(), records.end(), [](const YFinanceRecord& a, const YFinanceRecord& b) {
        if (a.occurredOn != b.occurredOn)
            return a.occurredOn > b.occurredOn;
        return a.createdAt < b.createdAt;
    });
}

} // namespace

// The rows of one project (or of none) come through the project index; the rest is filtered here.
QList<YFinanceRecord> LocalFinanceQueries::financeRecords(const std::optional<QUuid>& projectId, LocalStoreContext& ctx)
{
    QList<YFinanceRecord> records;
    for (const LocalFinanceRecordRecord& record : ctx.fetchWhere(&LocalFinanceRecordRecord::projectId, projectId)) {
        if (!record.deletedAt && belongs(record.scopeRaw, record.projectId, projectId))
            records.append(LocalRecordMapper::financeRecordModel(record));
    }
    sortRecords(records);
    return records;
}

// In row order, as the project index would give each project's rows, so that the sort keeps the same ties.
QHash<QUuid, QList<YFinanceRecord>> LocalFinanceQueries::financeRecordsOfProjects(const QList<QUuid>& projectIds,
                                                                                  LocalStoreContext& ctx)
{
    QHash<QUuid, QList<YFinanceRecord>> byProject;
    for (const QUuid& id : projectIds) {
        // Ids without a stored project get no entry, while a project without records keeps an
        // empty list, so callers can tell the two apart. A repeated id is looked up once.
        if (!byProject.contains(id) && ctx.fetchById<LocalProjectRecord>(id))
            byProject.insert(id, {});
    }
    if (byProject.isEmpty())
        return byProject;
    // One pass over the records of all projects replaces a query per project.
    for (const LocalFinanceRecordRecord& record :
         ctx.fetchMatching<LocalFinanceRecordRecord>(u"\"projectId\" IS NOT NULL AND \"deletedAt\" IS NULL ORDER BY rowid", {})) {
        // Dereferencing is allowed because the condition above excludes rows without a project. A
        // project that was not asked for has no key in the map, and its rows are skipped.
        const auto found = byProject.find(*record.projectId);
        if (found != byProject.end() && belongs(record.scopeRaw, record.projectId, record.projectId))
            found->append(LocalRecordMapper::financeRecordModel(record));
    }
    for (QList<YFinanceRecord>& records : byProject)
        sortRecords(records);
    return byProject;
}

// Gives nothing when the stored type text matches no known type; `subscriptions` then leaves that
// link out and still returns the subscription.
std::optional<YSubscriptionLinkedVaultRecord> LocalFinanceQueries::linkedEntry(const LocalVaultRecordRecord& record)
{
    const std::optional<YVaultRecordType> type = fromWireString<YVaultRecordType>(record.typeRaw);
    if (!type)
        return std::nullopt;
    return YSubscriptionLinkedVaultRecord{record.id, *type, record.name, record.provider, record.renewsAt};
}

QList<YSubscription> LocalFinanceQueries::subscriptions(const std::optional<QUuid>& projectId, LocalStoreContext& ctx)
{
    // Links are grouped by subscription id first, so that the loop over subscriptions can pick up
    // its list without another query. Vault records of a different context are not linked, even if
    // they name the subscription.
    QHash<QUuid, QList<YSubscriptionLinkedVaultRecord>> linked;
    for (const LocalVaultRecordRecord& record : ctx.fetchWhere(&LocalVaultRecordRecord::projectId, projectId)) {
        if (record.deletedAt || !record.subscriptionId || !belongs(record.scopeRaw, record.projectId, projectId))
            continue;
        if (std::optional<YSubscriptionLinkedVaultRecord> entry = linkedEntry(record))
            linked[*record.subscriptionId].append(*entry);
    }
    QList<YSubscription> subscriptions;
    for (const LocalSubscriptionRecord& record : ctx.fetchWhere(&LocalSubscriptionRecord::projectId, projectId)) {
        if (!record.deletedAt && belongs(record.scopeRaw, record.projectId, projectId))
            subscriptions.append(LocalRecordMapper::subscriptionModel(record, linked.value(record.id)));
    }
    std::stable_sort(subscriptions.begin(), subscriptions.end(), [](const YSubscription& a, const YSubscription& b) {
        // A subscription without a next billing day counts as empty text, which sorts before every
        // day key, so these come first.
        const QString dayA = a.nextBillingOn.value_or(QString());
        const QString dayB = b.nextBillingOn.value_or(QString());
        if (dayA != dayB)
            return dayA < dayB;
        return a.createdAt < b.createdAt;
    });
    return subscriptions;
}

// Occurrences are reached through their subscription, so those of a deleted subscription or one
// from another context are left out, even when the occurrence row itself is not deleted.
QList<YSubscriptionPaymentOccurrence> LocalFinanceQueries::occurrences(const std::optional<QUuid>& projectId,
                                                                      LocalStoreContext& ctx)
{
    QList<YSubscriptionPaymentOccurrence> out;
    for (const LocalSubscriptionRecord& subscription :
         ctx.fetchWhere(&LocalSubscriptionRecord::projectId, projectId)) {
        if (subscription.deletedAt || !belongs(subscription.scopeRaw, subscription.projectId, projectId))
            continue;
        for (const LocalSubscriptionPaymentOccurrenceRecord& record :
             ctx.fetchWhere(&LocalSubscriptionPaymentOccurrenceRecord::subscriptionId, subscription.id)) {
            if (!record.deletedAt)
                out.append(LocalRecordMapper::subscriptionPaymentOccurrenceModel(record));
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const YSubscriptionPaymentOccurrence& a,
                                                const YSubscriptionPaymentOccurrence& b) { return a.dueOn < b.dueOn; });
    return out;
}

// Reduces a label to ASCII letters, digits and single underscores: " Café Bar 2" gives
// "caf_bar_2". Keys are not unique, as "A-B" and "A B" both give "a_b".
QString LocalFinanceQueries::catalogItemKey(const QString& label)
{
    const QString lower = label.trimmed().toLower();
    QString key;
    key.reserve(lower.size());
    bool gap = false;
    for (const QChar c : lower) {
        const bool kept = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        if (kept) {
            // The underscore is written when the next kept character arrives, not when the gap
            // starts, so a run of dropped characters gives one underscore and none ends up at
            // either end.
            if (gap && !key.isEmpty())
                key.append(u'_');
            key.append(c);
        }
        gap = !kept;
    }
    // A label without any ASCII letter or digit would leave an empty key; all such labels share
    // "item".
    return key.isEmpty() ? u"item"_s : key;
}

} // namespace yorvane
