#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "model/currency_code.h"
#include "store/local/local_finance_queries.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"
#include "store/local/local_store_helpers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

void touchProjectOf(const std::optional<QUuid>& projectId, LocalStoreContext& ctx)
{
    if (projectId)
        LocalRecordLookup::touchProject(*projectId, ctx);
}

// The live prices of a subscription, in row order.
QList<LocalSubscriptionPriceRecord> livePrices(const QUuid& subscriptionId, LocalStoreContext& ctx)
{
    QList<LocalSubscriptionPriceRecord> prices;
    for (LocalSubscriptionPriceRecord& price : ctx.fetchWhere(&LocalSubscriptionPriceRecord::subscriptionId, subscriptionId)) {
        if (!price.deletedAt)
            prices.append(std::move(price));
    }
    return prices;
}

// The occurrence with this id under this subscription; a deleted one, or one of another subscription,
// counts as missing.
LocalSubscriptionPaymentOccurrenceRecord requiredOccurrence(const QUuid& id, const QUuid& subscriptionId,
                                                            LocalStoreContext& ctx)
{
    const std::optional<LocalSubscriptionPaymentOccurrenceRecord> occurrence
        = ctx.fetchById<LocalSubscriptionPaymentOccurrenceRecord>(id);
    if (!occurrence || occurrence->subscriptionId != subscriptionId || occurrence->deletedAt)
        throw LocalRecordLookup::notFound<LocalSubscriptionPaymentOccurrenceRecord>();
    return *occurrence;
}

// The name a payment's expense record carries: the first live vault record pointing at the subscription
// (trimmed, when anything is left of it), else the subscription's own name.
QString paymentName(const LocalSubscriptionRecord& subscription, LocalStoreContext& ctx)
{
    for (const LocalVaultRecordRecord& vault :
         ctx.fetchWhere(&LocalVaultRecordRecord::subscriptionId, std::optional<QUuid>(subscription.id))) {
        if (vault.deletedAt)
            continue;
        const QString name = vault.name.trimmed();
        if (!name.isEmpty())
            return name;
        break;
    }
    return subscription.name;
}

// The billing day after `due` on the subscription's cadence, counted from `next`; none for a custom cadence or
// days that do not read.
std::optional<QString> billingDayAfter(const QString& next, const QString& due, YSubscriptionBillingInterval interval,
                                       qint64 count)
{
    const std::optional<QDate> anchor = days::parseDayKey(next);
    const std::optional<QDate> paid = days::parseDayKey(due);
    if (!anchor || !paid || interval == YSubscriptionBillingInterval::custom)
        return std::nullopt;
    const int n = count < 2 ? 1 : int(std::min<qint64>(count, 1000));
    // Each step counts from the anchor, so a day late in a month does not drift to the 28th.
    for (int step = 1; step < 100000; ++step) {
        QDate candidate;
        switch (interval) {
        case YSubscriptionBillingInterval::weekly:
            candidate = anchor->addDays(qint64(7) * n * step);
            break;
        case YSubscriptionBillingInterval::monthly:
            candidate = days::addMonthsClamped(*anchor, n * step);
            break;
        case YSubscriptionBillingInterval::yearly:
            candidate = days::addMonthsClamped(*anchor, 12 * n * step);
            break;
        case YSubscriptionBillingInterval::custom:
            return std::nullopt;
        }
        if (!candidate.isValid())
            return std::nullopt;
        if (candidate > *paid)
            return days::dayKey(candidate);
    }
    return std::nullopt;
}

// Marks an occurrence paid and books its expense record, inside the caller's operation.
//
// An occurrence already paid is refused when its expense record is still live, and when it never had one
// (stored as paid, a payment made before it was recorded here): paying it again would book the payment
// twice or quietly report an old record as a new payment. A paid occurrence whose booked record was deleted
// since gets a new record now.
YSubscriptionPaymentPayResult pay(const QUuid& id, const QUuid& subscriptionId, const std::optional<QString>& paidOn,
                                  LocalStoreContext& ctx)
{
    LocalSubscriptionPaymentOccurrenceRecord occurrence = requiredOccurrence(id, subscriptionId, ctx);
    LocalSubscriptionRecord subscription = LocalRecordLookup::requiredLive<LocalSubscriptionRecord>(subscriptionId, ctx);
    std::optional<LocalFinanceRecordRecord> linked;
    if (occurrence.financeRecordId) {
        linked = ctx.fetchById<LocalFinanceRecordRecord>(*occurrence.financeRecordId);
        if (linked && linked->deletedAt)
            linked.reset();
    }
    const bool paid = occurrence.statusRaw == wireString(YSubscriptionPaymentOccurrenceStatus::paid);
    if (paid && (linked || !occurrence.financeRecordId))
        throw LocalProjectStoreError::conflict(u"This payment is already marked as paid."_s);

    const QDateTime now = Clock::current().now();
    const QString day = paidOn.value_or(days::dayKey(days::dayIn(now, PersonTimeZone::current())));
    bool created = false;
    // A record set back to pending or skipped keeps its link; paying it again reuses the same record.
    if (!linked) {
        linked = LocalFinanceRecordRecord{QUuid::createUuid(),
                                          subscription.scopeRaw,
                                          subscription.projectId,
                                          wireString(YFinanceRecordType::expense),
                                          u"Subscription payment: "_s + paymentName(subscription, ctx),
                                          occurrence.amountMinor,
                                          CurrencyCode::upperCased(occurrence.currency),
                                          day,
                                          occurrence.notes,
                                          now,
                                          now,
                                          std::nullopt};
        ctx.insert(*linked);
        created = true;
    }
    occurrence.statusRaw = wireString(YSubscriptionPaymentOccurrenceStatus::paid);
    occurrence.paidOn = day;
    occurrence.financeRecordId = linked->id;
    occurrence.updatedAt = now;
    ctx.update(occurrence);
    // Paying the bill that is due (or a later one) moves the next billing day past it; an older one leaves it.
    if (subscription.nextBillingOn && occurrence.dueOn >= *subscription.nextBillingOn) {
        if (const std::optional<QString> next = billingDayAfter(
                *subscription.nextBillingOn, occurrence.dueOn,
                fromWireString<YSubscriptionBillingInterval>(subscription.billingIntervalRaw)
                    .value_or(YSubscriptionBillingInterval::custom),
                subscription.billingIntervalCount)) {
            subscription.nextBillingOn = *next;
            subscription.updatedAt = now;
            ctx.update(subscription);
        }
    }
    touchProjectOf(subscription.projectId, ctx);
    return {LocalRecordMapper::subscriptionPaymentOccurrenceModel(occurrence),
            LocalRecordMapper::financeRecordModel(*linked), created};
}

} // namespace

// ---- Subscriptions ----

YSubscriptionList LocalProjectDataStore::listSubscriptions(const FinanceContext& in)
{
    return read([&](LocalStoreContext& ctx) {
        const std::optional<QUuid> projectId = LocalFinanceQueries::resolve(in, ctx);
        YSubscriptionList list;
        list.subscriptions = LocalFinanceQueries::subscriptions(projectId, ctx);
        list.monthlyTotals = LocalStoreHelpers::subscriptionMonthlyTotals(list.subscriptions);
        return list;
    });
}

YSubscription LocalProjectDataStore::createSubscription(const CreateSubscriptionBody& body)
{
    return perform([&](LocalStoreContext& ctx) {
        const std::optional<QUuid> projectId = LocalFinanceQueries::resolve(body.context, ctx);
        if (ctx.fetchById<LocalSubscriptionRecord>(body.id))
            throw LocalProjectStoreError::conflict(u"Subscription already exists."_s);
        std::optional<LocalVaultRecordRecord> vault;
        if (body.vaultRecordId) {
            vault = ctx.fetchById<LocalVaultRecordRecord>(*body.vaultRecordId);
            if (!vault || vault->deletedAt || !LocalFinanceQueries::belongs(vault->scopeRaw, vault->projectId, projectId))
                throw LocalRecordLookup::notFound<LocalVaultRecordRecord>();
        }
        const QDateTime now = Clock::current().now();
        LocalSubscriptionRecord record;
        record.id = body.id;
        record.scopeRaw = projectId ? u"project"_s : u"personal"_s;
        record.projectId = projectId;
        record.name = body.name;
        record.providerName = body.providerName;
        record.statusRaw = wireString(YSubscriptionStatus::active);
        record.billingIntervalRaw = wireString(body.billingInterval);
        record.billingIntervalCount = body.billingIntervalCount;
        record.currentAmountMinor = body.amountMinor;
        record.currency = CurrencyCode::upperCased(body.currency);
        record.nextBillingOn = body.nextBillingOn;
        record.startedOn = body.startedOn;
        record.notes = body.notes;
        record.createdAt = now;
        record.updatedAt = now;
        ctx.insert(record);
        QList<YSubscriptionLinkedVaultRecord> linked;
        if (vault) {
            // A vault record points at one subscription: the new one takes it from any earlier one.
            vault->subscriptionId = record.id;
            vault->updatedAt = now;
            ctx.update(*vault);
            if (std::optional<YSubscriptionLinkedVaultRecord> entry = LocalFinanceQueries::linkedEntry(*vault))
                linked.append(*entry);
        }
        // Every subscription starts its price history: from its start, else its next billing day, else today.
        ctx.insert(LocalSubscriptionPriceRecord{
            QUuid::createUuid(), record.id, record.currentAmountMinor, record.currency,
            body.startedOn.value_or(body.nextBillingOn.value_or(LocalStoreHelpers::calendarDay(now))), now, now,
            std::nullopt});
        touchProjectOf(projectId, ctx);
        return LocalRecordMapper::subscriptionModel(record, linked);
    });
}

// Status and cancel day are independent: a caller that cancels sends the cancel day in the same body.
// The result lists no linked vault records (the list shows them).
YSubscription LocalProjectDataStore::updateSubscription(const QUuid& id, const UpdateSubscriptionBody& body)
{
    return perform([&](LocalStoreContext& ctx) {
        LocalSubscriptionRecord record = LocalRecordLookup::requiredLive<LocalSubscriptionRecord>(id, ctx);
        if (body.name)
            record.name = *body.name;
        body.providerName.applyTo(record.providerName);
        if (body.status)
            record.statusRaw = wireString(*body.status);
        if (body.billingInterval)
            record.billingIntervalRaw = wireString(*body.billingInterval);
        if (body.billingIntervalCount)
            record.billingIntervalCount = *body.billingIntervalCount;
        body.nextBillingOn.applyTo(record.nextBillingOn);
        body.startedOn.applyTo(record.startedOn);
        body.canceledOn.applyTo(record.canceledOn);
        body.notes.applyTo(record.notes);
        record.updatedAt = Clock::current().now();
        ctx.update(record);
        touchProjectOf(record.projectId, ctx);
        return LocalRecordMapper::subscriptionModel(record, {});
    });
}

// Its live prices and occurrences go with it and live vault records let go of it, in the same transaction.
// Expense records of paid occurrences stay: they are what was spent.
void LocalProjectDataStore::deleteSubscription(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        LocalSubscriptionRecord record = LocalRecordLookup::requiredLive<LocalSubscriptionRecord>(id, ctx);
        const QDateTime now = Clock::current().now();
        record.deletedAt = now;
        record.updatedAt = now;
        ctx.update(record);
        for (LocalSubscriptionPriceRecord& price : livePrices(id, ctx)) {
            price.deletedAt = now;
            price.updatedAt = now;
            ctx.update(price);
        }
        for (LocalSubscriptionPaymentOccurrenceRecord& occurrence :
             ctx.fetchWhere(&LocalSubscriptionPaymentOccurrenceRecord::subscriptionId, id)) {
            if (occurrence.deletedAt)
                continue;
            occurrence.deletedAt = now;
            occurrence.updatedAt = now;
            ctx.update(occurrence);
        }
        for (LocalVaultRecordRecord& vault :
             ctx.fetchWhere(&LocalVaultRecordRecord::subscriptionId, std::optional<QUuid>(id))) {
            if (vault.deletedAt)
                continue;
            vault.subscriptionId.reset();
            vault.updatedAt = now;
            ctx.update(vault);
        }
        touchProjectOf(record.projectId, ctx);
    });
}

// ---- Prices and payment occurrences ----

QList<YSubscriptionPrice> LocalProjectDataStore::listSubscriptionPrices(const QUuid& subscriptionId)
{
    return read([&](LocalStoreContext& ctx) {
        LocalRecordLookup::requiredLive<LocalSubscriptionRecord>(subscriptionId, ctx);
        QList<YSubscriptionPrice> prices;
        for (const LocalSubscriptionPriceRecord& record : livePrices(subscriptionId, ctx))
            prices.append(LocalRecordMapper::subscriptionPriceModel(record));
        // Newest first; of two from the same day the later entered.
        std::stable_sort(prices.begin(), prices.end(), [](const YSubscriptionPrice& a, const YSubscriptionPrice& b) {
            if (a.effectiveFrom != b.effectiveFrom)
                return a.effectiveFrom > b.effectiveFrom;
            return a.createdAt > b.createdAt;
        });
        return prices;
    });
}

QList<YSubscriptionPaymentOccurrence>
LocalProjectDataStore::listSubscriptionPaymentOccurrences(const QUuid& subscriptionId,
                                                          const std::optional<QString>& from,
                                                          const std::optional<QString>& to)
{
    return read([&](LocalStoreContext& ctx) {
        LocalRecordLookup::requiredLive<LocalSubscriptionRecord>(subscriptionId, ctx);
        QList<YSubscriptionPaymentOccurrence> occurrences;
        for (const LocalSubscriptionPaymentOccurrenceRecord& record :
             ctx.fetchWhere(&LocalSubscriptionPaymentOccurrenceRecord::subscriptionId, subscriptionId)) {
            if (record.deletedAt || (from && record.dueOn < *from) || (to && record.dueOn > *to))
                continue;
            occurrences.append(LocalRecordMapper::subscriptionPaymentOccurrenceModel(record));
        }
        std::stable_sort(occurrences.begin(), occurrences.end(),
                         [](const YSubscriptionPaymentOccurrence& a, const YSubscriptionPaymentOccurrence& b) {
                             if (a.dueOn != b.dueOn)
                                 return a.dueOn < b.dueOn;
                             return a.createdAt < b.createdAt;
                         });
        return occurrences;
    });
}

YSubscriptionPaymentOccurrence
LocalProjectDataStore::createSubscriptionPaymentOccurrence(const QUuid& subscriptionId,
                                                           const CreateSubscriptionPaymentOccurrenceBody& body)
{
    return perform([&](LocalStoreContext& ctx) {
        const LocalSubscriptionRecord subscription
            = LocalRecordLookup::requiredLive<LocalSubscriptionRecord>(subscriptionId, ctx);
        if (ctx.fetchById<LocalSubscriptionPaymentOccurrenceRecord>(body.id))
            throw LocalProjectStoreError::conflict(u"Subscription payment occurrence already exists."_s);
        const QString key = LocalSubscriptionPaymentOccurrenceRecord::occurrenceKeyFor(subscriptionId, body.dueOn);
        for (const LocalSubscriptionPaymentOccurrenceRecord& other :
             ctx.fetchWhere(&LocalSubscriptionPaymentOccurrenceRecord::occurrenceKey, key)) {
            if (!other.deletedAt)
                throw LocalProjectStoreError::conflict(u"A payment occurrence already exists for this subscription date."_s);
        }
        // The price in effect on the due day: the latest that starts on or before it, else the current one.
        qint64 amountMinor = subscription.currentAmountMinor;
        QString currency = subscription.currency;
        QList<LocalSubscriptionPriceRecord> prices = livePrices(subscriptionId, ctx);
        std::stable_sort(prices.begin(), prices.end(),
                         [](const LocalSubscriptionPriceRecord& a, const LocalSubscriptionPriceRecord& b) {
                             return a.effectiveFrom < b.effectiveFrom;
                         });
        for (const LocalSubscriptionPriceRecord& price : std::as_const(prices)) {
            if (price.effectiveFrom <= body.dueOn) {
                amountMinor = price.amountMinor;
                currency = price.currency;
            }
        }
        const QDateTime now = Clock::current().now();
        LocalSubscriptionPaymentOccurrenceRecord record;
        record.id = body.id;
        record.occurrenceKey = key;
        record.subscriptionId = subscriptionId;
        record.dueOn = body.dueOn;
        record.statusRaw = wireString(body.status.value_or(YSubscriptionPaymentOccurrenceStatus::pending));
        record.amountMinor = body.amountMinor.value_or(amountMinor);
        record.currency = CurrencyCode::upperCased(body.currency.value_or(currency));
        record.paidOn = body.paidOn;
        record.notes = body.notes;
        record.createdAt = now;
        record.updatedAt = now;
        ctx.insert(record);
        touchProjectOf(subscription.projectId, ctx);
        return LocalRecordMapper::subscriptionPaymentOccurrenceModel(record);
    });
}

YSubscriptionPaymentPayResult LocalProjectDataStore::paySubscriptionPaymentOccurrence(const QUuid& id,
                                                                                     const QUuid& subscriptionId,
                                                                                     const std::optional<QString>& paidOn)
{
    return perform([&](LocalStoreContext& ctx) { return pay(id, subscriptionId, paidOn, ctx); });
}

// Setting the status to paid is paying (the body's amount, currency and notes are then not applied); any
// other status keeps the occurrence's expense record and its link.
YSubscriptionPaymentOccurrence
LocalProjectDataStore::updateSubscriptionPaymentOccurrence(const QUuid& id, const QUuid& subscriptionId,
                                                           const UpdateSubscriptionPaymentOccurrenceBody& body)
{
    return perform([&](LocalStoreContext& ctx) {
        if (body.status == YSubscriptionPaymentOccurrenceStatus::paid) {
            const std::optional<QString> paidOn
                = body.paidOn.hasValue() ? std::optional(body.paidOn.get()) : std::nullopt;
            return pay(id, subscriptionId, paidOn, ctx).occurrence;
        }
        LocalSubscriptionPaymentOccurrenceRecord record = requiredOccurrence(id, subscriptionId, ctx);
        const LocalSubscriptionRecord subscription
            = LocalRecordLookup::requiredLive<LocalSubscriptionRecord>(subscriptionId, ctx);
        if (body.status)
            record.statusRaw = wireString(*body.status);
        if (body.amountMinor)
            record.amountMinor = *body.amountMinor;
        if (body.currency)
            record.currency = CurrencyCode::upperCased(*body.currency);
        body.paidOn.applyTo(record.paidOn);
        body.notes.applyTo(record.notes);
        record.updatedAt = Clock::current().now();
        ctx.update(record);
        touchProjectOf(subscription.projectId, ctx);
        return LocalRecordMapper::subscriptionPaymentOccurrenceModel(record);
    });
}

} // namespace yorvane
