#include "store/local/local_overview_builder.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"
#include "model/currency_code.h"
#include "model/local_recurrence_engine.h"
#include "model/local_recurrence_error.h"
#include "store/local/local_store_helpers.h"

#include <QSet>

#include <limits>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

bool inWindow(const QString& day, const QString& from, const QString& to)
{
    return !(day < from) && !(day > to);
}

YOverviewItem baseItem(const YProject& project)
{
    YOverviewItem item;
    item.projectId = project.id;
    item.projectName = project.name;
    return item;
}

YOverviewItem taskItem(const YTask& task, const YProject& project)
{
    YOverviewItem item = baseItem(project);
    item.kind = YOverviewItemKind::task;
    item.sourceId = ids::lower(task.id);
    item.title = task.title;
    if (task.dueAt)
        item.dueAt = json::isoMillis(*task.dueAt);
    item.scope = task.scope;
    item.status = wireString(task.status);
    item.recurrence = task.recurrence;
    item.metadata.insert(u"taskStatus"_s, wireString(task.status));
    return item;
}

// Sums of minor units stop at the ends of the 64-bit range instead of wrapping round.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

QString trimmedText(const std::optional<QString>& text)
{
    return text ? text->trimmed() : QString();
}

} // namespace

LocalOverviewBuilder::TaskDays::TaskDays()
    : zone_(DeviceTimeZone::current())
{
}

QString LocalOverviewBuilder::TaskDays::day(const QDateTime& moment) const
{
    return days::dayKey(days::dayIn(moment, zone_));
}

const std::optional<LocalRecurrenceRule>& LocalOverviewBuilder::TaskDays::rule(const QString& text)
{
    auto found = rules_.find(text);
    if (found == rules_.end()) {
        std::optional<LocalRecurrenceRule> parsed;
        try {
            parsed = LocalRecurrenceEngine::parse(text);
        } catch (const LocalRecurrenceError&) {
        }
        found = rules_.insert(text, parsed);
    }
    return found.value();
}

QList<YOverviewItem> LocalOverviewBuilder::overviewItems(const YTask& task, const YProject& project,
                                                         const QString& from, const QString& to)
{
    TaskDays taskDays;
    return overviewItems(task, project, from, to, taskDays);
}

QList<YOverviewItem> LocalOverviewBuilder::overviewItems(const YTask& task, const YProject& project,
                                                         const QString& from, const QString& to, TaskDays& taskDays)
{
    QList<YOverviewItem> items;
    if (task.recurrence && !task.recurrence->isEmpty()) {
        const std::optional<LocalRecurrenceRule>& rule = taskDays.rule(*task.recurrence);
        if (!rule)
            return items;
        const QString anchor = taskDays.day(task.dueAt.value_or(task.createdAt));
        const QStringList occurrenceDays = LocalRecurrenceEngine::occurrences(*rule, anchor, from, to, occurrenceLimit);
        if (occurrenceDays.isEmpty())
            return items;
        QSet<QString> completed;
        for (const YTaskCompletion& completion : task.completions)
            completed.insert(completion.occurrenceDate);
        const YOverviewItem base = taskItem(task, project);
        const QString idPrefix = u"task:"_s + base.sourceId + u':';
        items.reserve(occurrenceDays.size());
        for (const QString& day : occurrenceDays) {
            YOverviewItem item = base;
            item.id = idPrefix + day;
            item.date = day;
            item.completed = completed.contains(day);
            item.metadata.insert(u"occurrenceDate"_s, day);
            items.append(std::move(item));
        }
        return items;
    }
    std::optional<QString> day;
    if (task.dueAt) {
        day = taskDays.day(*task.dueAt);
        if (!inWindow(*day, from, to))
            return items;
    }
    YOverviewItem item = taskItem(task, project);
    item.id = u"task:"_s + item.sourceId;
    item.date = day;
    item.completed = task.status == YTaskStatus::done;
    item.metadata.insert(u"occurrenceDate"_s, QString());
    items.append(std::move(item));
    return items;
}

YOverviewItem LocalOverviewBuilder::overviewItem(const YSubscriptionPaymentOccurrence& occurrence,
                                                 const YSubscription& subscription, const YProject& project)
{
    YOverviewItem item = baseItem(project);
    item.id = u"subscription_payment:"_s + ids::lower(occurrence.id);
    item.kind = YOverviewItemKind::subscriptionPayment;
    item.sourceId = ids::lower(occurrence.id);
    item.title = u"Pay "_s + subscription.name;
    item.date = occurrence.dueOn;
    item.dueAt = occurrence.dueOn;
    item.scope = subscription.scope;
    item.status = wireString(occurrence.status);
    item.completed = occurrence.status == YSubscriptionPaymentOccurrenceStatus::paid
        || occurrence.status == YSubscriptionPaymentOccurrenceStatus::skipped;
    item.amountMinor = occurrence.amountMinor;
    item.currency = occurrence.currency;
    const std::optional<YSubscriptionLinkedVaultRecord> linked = subscription.linkedVaultRecords.isEmpty()
        ? std::nullopt
        : std::optional(subscription.linkedVaultRecords.first());
    item.metadata
        = subscriptionPaymentMetadata(subscription, occurrence.status, occurrence.financeRecordId, linked, true);
    return item;
}

YOverviewItem LocalOverviewBuilder::overviewItemForNextBilling(const YSubscription& subscription,
                                                               const YProject& project, const QString& dueOn)
{
    YOverviewItem item = baseItem(project);
    item.id = u"subscription_payment:"_s + ids::lower(subscription.id) + u':' + dueOn;
    item.kind = YOverviewItemKind::subscriptionPayment;
    item.sourceId = ids::lower(subscription.id);
    item.title = u"Pay "_s + subscription.name;
    item.date = dueOn;
    item.dueAt = dueOn;
    item.scope = subscription.scope;
    item.status = wireString(YSubscriptionPaymentOccurrenceStatus::pending);
    item.completed = false;
    item.amountMinor = subscription.currentAmountMinor;
    item.currency = subscription.currency;
    const std::optional<YSubscriptionLinkedVaultRecord> linked = subscription.linkedVaultRecords.isEmpty()
        ? std::nullopt
        : std::optional(subscription.linkedVaultRecords.first());
    item.metadata = subscriptionPaymentMetadata(subscription, YSubscriptionPaymentOccurrenceStatus::pending,
                                                std::nullopt, linked, false);
    return item;
}

QMap<QString, QString> LocalOverviewBuilder::subscriptionPaymentMetadata(
    const YSubscription& subscription, YSubscriptionPaymentOccurrenceStatus status,
    const std::optional<QUuid>& financeRecordId, const std::optional<YSubscriptionLinkedVaultRecord>& linkedVault,
    bool materialized)
{
    QMap<QString, QString> metadata;
    metadata.insert(u"subscriptionId"_s, ids::lower(subscription.id));
    metadata.insert(u"paymentStatus"_s, wireString(status));
    if (!materialized)
        metadata.insert(u"materialized"_s, u"false"_s);
    if (financeRecordId)
        metadata.insert(u"financeRecordId"_s, ids::lower(*financeRecordId));
    if (linkedVault) {
        metadata.insert(u"vaultRecordId"_s, ids::lower(linkedVault->id));
        metadata.insert(u"vaultRecordType"_s, wireString(linkedVault->type));
    }
    QString provider = trimmedText(subscription.providerName);
    if (provider.isEmpty() && linkedVault)
        provider = trimmedText(linkedVault->provider);
    if (!provider.isEmpty())
        metadata.insert(u"provider"_s, provider);
    return metadata;
}

std::optional<YOverviewItem> LocalOverviewBuilder::vaultRenewalItem(const YVaultRecord& record,
                                                                    const YProject& project, const QString& from,
                                                                    const QString& to)
{
    if (!record.renewsAt)
        return std::nullopt;
    const std::optional<QString> reminderDay = LocalStoreHelpers::addDays(*record.renewsAt, -10);
    if (!reminderDay || !inWindow(*reminderDay, from, to))
        return std::nullopt;
    YOverviewItem item = baseItem(project);
    item.id = u"vault_renewal:"_s + ids::lower(record.id) + u':' + *reminderDay;
    item.kind = YOverviewItemKind::vaultRenewal;
    item.sourceId = ids::lower(record.id);
    item.title = u"Renew "_s + record.name;
    item.date = *reminderDay;
    item.dueAt = *record.renewsAt;
    item.scope = record.scope;
    item.completed = false;
    item.metadata.insert(u"vaultRecordType"_s, wireString(record.type));
    item.metadata.insert(u"provider"_s, record.provider.value_or(QString()));
    item.metadata.insert(u"renewsAt"_s, *record.renewsAt);
    return item;
}

std::optional<YOverviewItem> LocalOverviewBuilder::roadmapTargetItem(const YRoadmapItem& roadmapItem,
                                                                     const YProject& project, const QString& from,
                                                                     const QString& to)
{
    if (!roadmapItem.targetOn || !inWindow(*roadmapItem.targetOn, from, to))
        return std::nullopt;
    YOverviewItem item = baseItem(project);
    item.id = u"roadmap_target:"_s + ids::lower(roadmapItem.id) + u':' + *roadmapItem.targetOn;
    item.kind = YOverviewItemKind::roadmapTarget;
    item.sourceId = ids::lower(roadmapItem.id);
    item.title = roadmapItem.title;
    item.date = *roadmapItem.targetOn;
    item.dueAt = *roadmapItem.targetOn;
    item.scope = YTaskScope::project;
    item.status = wireString(roadmapItem.status);
    item.completed = roadmapItem.status == YRoadmapItemStatus::done;
    item.metadata.insert(u"roadmapKind"_s, wireString(roadmapItem.kind));
    item.metadata.insert(u"progressPercent"_s, QString::number(roadmapItem.progressPercent));
    return item;
}

QList<YFinanceCurrencyTotal> LocalOverviewBuilder::overviewFinanceTotals(const QList<YFinanceRecord>& records,
                                                                        const QString& today)
{
    const QString monthStart = today.left(8) + u"01"_s;
    QMap<QString, YFinanceCurrencyTotal> byCurrency;
    for (const YFinanceRecord& record : records) {
        if (record.occurredOn < monthStart || record.occurredOn > today)
            continue;
        const QString currency = CurrencyCode::upperCased(record.currency);
        YFinanceCurrencyTotal& total = byCurrency[currency];
        total.currency = currency;
        if (record.type == YFinanceRecordType::income)
            total.incomeMinor = saturatingAdd(total.incomeMinor, record.amountMinor);
        else
            total.expenseMinor = saturatingAdd(total.expenseMinor, record.amountMinor);
    }
    QList<YFinanceCurrencyTotal> totals;
    for (YFinanceCurrencyTotal total : std::as_const(byCurrency)) {
        qint64 balance = 0;
        if (__builtin_sub_overflow(total.incomeMinor, total.expenseMinor, &balance))
            balance = total.expenseMinor > 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        total.balanceMinor = balance;
        totals.append(total);
    }
    return totals;
}

} // namespace yorvane
