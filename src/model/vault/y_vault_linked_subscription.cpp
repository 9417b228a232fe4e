/*
 * Converts a linked subscription between its C++ value and a JSON object, and exposes its two
 * optional texts to Qt properties as QVariant. Reading fills a default-constructed value key by
 * key; writing goes back through the same keys, so a key renamed in one direction must be renamed
 * in the other.
 */
#include "model/vault/y_vault_linked_subscription.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YVaultLinkedSubscription YVaultLinkedSubscription::fromJson(const QJsonObject& object)
{
    YVaultLinkedSubscription s;
    s.id = json::required<QUuid>(object, u"id"_s);
    s.name = json::required<QString>(object, u"name"_s);
    s.providerName = json::optional<QString>(object, u"providerName"_s);
    s.status = json::required<YSubscriptionStatus>(object, u"status"_s);
    s.billingInterval = json::required<YSubscriptionBillingInterval>(object, u"billingInterval"_s);
    s.billingIntervalCount = json::required<qint64>(object, u"billingIntervalCount"_s);
    // An integer count of minor units: 1250 stands for 12.50 in a currency with two decimals.
    s.currentAmountMinor = json::required<qint64>(object, u"currentAmountMinor"_s);
    s.currency = json::required<QString>(object, u"currency"_s);
    s.nextBillingOn = json::optional<QString>(object, u"nextBillingOn"_s);
    return s;
}

QJsonObject YVaultLinkedSubscription::toJson() const
{
    // These seven fields are written whatever they hold, zero and empty text included, because
    // fromJson requires each of them.
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"name"_s, name},
                       {u"status"_s, wireString(status)},
                       {u"billingInterval"_s, wireString(billingInterval)},
                       {u"billingIntervalCount"_s, billingIntervalCount},
                       {u"currentAmountMinor"_s, currentAmountMinor},
                       {u"currency"_s, currency}};
    json::putOptional(object, u"providerName"_s, providerName);
    json::putOptional(object, u"nextBillingOn"_s, nextBillingOn);
    return object;
}

QVariant YVaultLinkedSubscription::providerNameValue() const { return optionalVariant(providerName); }
QVariant YVaultLinkedSubscription::nextBillingOnValue() const { return optionalVariant(nextBillingOn); }

} // namespace yorvane
