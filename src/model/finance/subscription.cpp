/*
 * Moves subscriptions, and the vault record summaries inside them, between JSON objects and value
 * types, and supplies their QVariant getters and hashes. Reading fills a default-constructed value
 * field by field and returns it at the end; writing starts from a literal with the non-optional
 * keys and then adds the optional ones. A subscription's hash runs through its linked records with
 * their own qHash, so a change to the record's hash changes the subscription's too.
 */
#include "model/finance/subscription.h"

#include "model/value_hash.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YSubscriptionLinkedVaultRecord YSubscriptionLinkedVaultRecord::fromJson(const QJsonObject& object)
{
    YSubscriptionLinkedVaultRecord r;
    r.id = json::required<QUuid>(object, u"id"_s);
    r.type = json::required<YVaultRecordType>(object, u"type"_s);
    r.name = json::required<QString>(object, u"name"_s);
    r.provider = json::optional<QString>(object, u"provider"_s);
    // A calendar day, not an instant: it goes through the plain text reader, so no time zone
    // conversion can shift it.
    r.renewsAt = json::optional<QString>(object, u"renewsAt"_s);
    return r;
}

QJsonObject YSubscriptionLinkedVaultRecord::toJson() const
{
    QJsonObject o{{u"id"_s, valuejson::uuid(id)}, {u"type"_s, wireString(type)}, {u"name"_s, name}};
    json::putOptional(o, u"provider"_s, provider);
    json::putOptional(o, u"renewsAt"_s, renewsAt);
    return o;
}

QVariant YSubscriptionLinkedVaultRecord::providerValue() const { return optionalVariant(provider); }
QVariant YSubscriptionLinkedVaultRecord::renewsAtValue() const { return optionalVariant(renewsAt); }

size_t qHash(const YSubscriptionLinkedVaultRecord& r, size_t seed)
{
    // Covers the fields that the defaulted equality compares. A hash may leave a field out, but it
    // must not take in anything that can differ between equal values.
    return qHashMulti(seed, r.id, valuehash::wire(r.type), r.name, valuehash::optional(r.provider),
                      valuehash::optional(r.renewsAt));
}

YSubscription YSubscription::fromJson(const QJsonObject& object)
{
    YSubscription s;
    s.id = json::required<QUuid>(object, u"id"_s);
    s.scope = json::required<YTaskScope>(object, u"scope"_s);
    // Read independently of scope: both are taken as they come, and neither is derived from the
    // other.
    s.projectId = json::optional<QUuid>(object, u"projectId"_s);
    s.name = json::required<QString>(object, u"name"_s);
    s.providerName = json::optional<QString>(object, u"providerName"_s);
    s.status = json::required<YSubscriptionStatus>(object, u"status"_s);
    s.billingInterval = json::required<YSubscriptionBillingInterval>(object, u"billingInterval"_s);
    s.billingIntervalCount = json::required<qint64>(object, u"billingIntervalCount"_s);
    s.currentAmountMinor = json::required<qint64>(object, u"currentAmountMinor"_s);
    s.currency = json::required<QString>(object, u"currency"_s);
    // Taken from the JSON, never derived from the fields above. With interval monthly, count 3 and
    // an amount of 3000, a value of 1000 is what one would expect here, but a missing key leaves
    // the field empty instead of triggering that division.
    s.monthlyEquivalentMinor = json::optional<qint64>(object, u"monthlyEquivalentMinor"_s);
    s.nextBillingOn = json::optional<QString>(object, u"nextBillingOn"_s);
    s.startedOn = json::optional<QString>(object, u"startedOn"_s);
    s.canceledOn = json::optional<QString>(object, u"canceledOn"_s);
    s.notes = json::optional<QString>(object, u"notes"_s);
    // The key must be present even for a subscription without links; toJson meets this by writing
    // the list unconditionally.
    s.linkedVaultRecords = json::required<QList<YSubscriptionLinkedVaultRecord>>(object, u"linkedVaultRecords"_s);
    s.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    s.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return s;
}

QJsonObject YSubscription::toJson() const
{
    QJsonObject o{{u"id"_s, valuejson::uuid(id)},
                  {u"scope"_s, wireString(scope)},
                  {u"name"_s, name},
                  {u"status"_s, wireString(status)},
                  {u"billingInterval"_s, wireString(billingInterval)},
                  {u"billingIntervalCount"_s, billingIntervalCount},
                  {u"currentAmountMinor"_s, currentAmountMinor},
                  {u"currency"_s, currency},
                  {u"linkedVaultRecords"_s, json::toJson(linkedVaultRecords)},
                  {u"createdAt"_s, valuejson::instant(createdAt)},
                  {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    valuejson::putUuid(o, u"projectId"_s, projectId);
    json::putOptional(o, u"providerName"_s, providerName);
    json::putOptional(o, u"monthlyEquivalentMinor"_s, monthlyEquivalentMinor);
    json::putOptional(o, u"nextBillingOn"_s, nextBillingOn);
    json::putOptional(o, u"startedOn"_s, startedOn);
    json::putOptional(o, u"canceledOn"_s, canceledOn);
    json::putOptional(o, u"notes"_s, notes);
    return o;
}

// The optional fields are exposed through READ getters with no MEMBER or WRITE, so they cannot be
// set through the meta-object, unlike MEMBER properties such as name.
QVariant YSubscription::projectIdValue() const { return optionalVariant(projectId); }
QVariant YSubscription::providerNameValue() const { return optionalVariant(providerName); }
QVariant YSubscription::monthlyEquivalentMinorValue() const { return optionalVariant(monthlyEquivalentMinor); }
QVariant YSubscription::nextBillingOnValue() const { return optionalVariant(nextBillingOn); }
QVariant YSubscription::startedOnValue() const { return optionalVariant(startedOn); }
QVariant YSubscription::canceledOnValue() const { return optionalVariant(canceledOn); }
QVariant YSubscription::notesValue() const { return optionalVariant(notes); }

size_t qHash(const YSubscription& s, size_t seed)
{
    seed = qHashMulti(seed, s.id, valuehash::wire(s.scope), valuehash::optional(s.projectId), s.name,
                      valuehash::optional(s.providerName), valuehash::wire(s.status),
                      valuehash::wire(s.billingInterval), s.billingIntervalCount, s.currentAmountMinor);
    // Continues from the seed of the first call, so both groups of fields end up in one result.
    seed = qHashMulti(seed, s.currency, valuehash::optional(s.monthlyEquivalentMinor),
                      valuehash::optional(s.nextBillingOn), valuehash::optional(s.startedOn),
                      valuehash::optional(s.canceledOn), valuehash::optional(s.notes));
    // The hash of one record is the seed for the next. For records A and B the steps are qHash(A,
    // seed) and then qHash(B, that result), which makes the order of the list count, just as it
    // does when two QLists are compared.
    for (const YSubscriptionLinkedVaultRecord& record : s.linkedVaultRecords)
        seed = qHash(record, seed);
    // An empty list leaves the seed untouched in the loop, so its size, 0, is what represents it
    // here.
    return qHashMulti(seed, s.linkedVaultRecords.size(), s.createdAt, s.updatedAt);
}

} // namespace yorvane
