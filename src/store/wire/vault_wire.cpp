/*
 * Translates vault records, their free-form details and their linked subscriptions from backend
 * JSON to models, and turns create and update requests into JSON. Reading has two stages with
 * different strictness: fromJson throws when a required key is missing or a value has the wrong
 * JSON type, while toModel judges the text itself and returns nothing if an id or enum string
 * cannot be used. A record converts its nested subscription through that type's own toModel, and
 * takes its details map as it was read. Writing is a single step per body, with the update keys
 * taken from the WireStrings table of the Key enum.
 */
#include "store/wire/vault_wire.h"

#include "core/ids.h"
#include "model/currency_code.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// A new Key value needs its row in the WireStrings table before it can be used here, since the
// spelling comes from there.
QString key(UpdateVaultRecordBody::Key k) { return wireString(k); }

} // namespace

// For example, {"port": 443, "auto": true, "tags": ["x"]} becomes port "443" and auto "true",
// while tags is skipped without an error.
VaultDetailsDTO VaultDetailsDTO::fromJson(const QJsonObject& object)
{
    // Text, booleans and numbers read the same way as any loosely typed backend text.
    return {json::textMap(object, json::NonText::skipped)};
}

VaultLinkedSubscriptionDTO VaultLinkedSubscriptionDTO::fromJson(const QJsonObject& object)
{
    VaultLinkedSubscriptionDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.name = wire::requiredText(object, u"name"_s);
    dto.providerName = json::optional<QString>(object, u"providerName"_s);
    dto.status = json::required<QString>(object, u"status"_s);
    dto.billingInterval = json::required<QString>(object, u"billingInterval"_s);
    dto.billingIntervalCount = json::required<qint64>(object, u"billingIntervalCount"_s);
    dto.currentAmountMinor = json::required<qint64>(object, u"currentAmountMinor"_s);
    dto.currency = json::required<QString>(object, u"currency"_s);
    dto.nextBillingOn = json::optional<QString>(object, u"nextBillingOn"_s);
    return dto;
}

std::optional<YVaultLinkedSubscription> VaultLinkedSubscriptionDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    const std::optional<YSubscriptionStatus> parsedStatus = fromWireString<YSubscriptionStatus>(status);
    const std::optional<YSubscriptionBillingInterval> parsedInterval =
        fromWireString<YSubscriptionBillingInterval>(billingInterval);
    if (!parsedId || !parsedStatus || !parsedInterval)
        return std::nullopt;
    YVaultLinkedSubscription s;
    s.id = *parsedId;
    s.name = name;
    s.providerName = providerName;
    s.status = *parsedStatus;
    s.billingInterval = *parsedInterval;
    s.billingIntervalCount = billingIntervalCount;
    s.currentAmountMinor = currentAmountMinor;
    // Upper-casing makes "eur" and "EUR" the same currency in the model. The amount beside it is
    // copied in minor units, without scaling.
    s.currency = CurrencyCode::upperCased(currency);
    s.nextBillingOn = nextBillingOn;
    return s;
}

VaultRecordDTO VaultRecordDTO::fromJson(const QJsonObject& object)
{
    VaultRecordDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.projectId = json::optional<QString>(object, u"projectId"_s);
    dto.companyId = json::optional<QString>(object, u"companyId"_s);
    dto.financeRecordId = json::optional<QString>(object, u"financeRecordId"_s);
    dto.subscriptionId = json::optional<QString>(object, u"subscriptionId"_s);
    // The nested object may be absent, but when present it must decode: one without its status
    // fails the record here, whereas a status with an unknown spelling passes and is dropped later
    // in toModel.
    dto.subscription = json::optional<VaultLinkedSubscriptionDTO>(object, u"subscription"_s);
    dto.type = json::required<QString>(object, u"type"_s);
    dto.name = wire::requiredText(object, u"name"_s);
    dto.provider = json::optional<QString>(object, u"provider"_s);
    dto.url = json::optional<QString>(object, u"url"_s);
    dto.renewsAt = json::optional<QString>(object, u"renewsAt"_s);
    dto.renewalReminderOn = json::optional<QString>(object, u"renewalReminderOn"_s);
    dto.notes = wire::optionalText(object, u"notes"_s, TextKind::body);
    dto.details = json::optional<VaultDetailsDTO>(object, u"details"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YVaultRecord> VaultRecordDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    const std::optional<YTaskScope> parsedScope = fromWireString<YTaskScope>(scope);
    const std::optional<YVaultRecordType> parsedType = fromWireString<YVaultRecordType>(type);
    if (!parsedId || !parsedScope || !parsedType)
        return std::nullopt;
    YVaultRecord r;
    r.id = *parsedId;
    r.scope = *parsedScope;
    r.projectId = ids::parse(projectId);
    r.companyId = ids::parse(companyId);
    r.financeRecordId = ids::parse(financeRecordId);
    r.subscriptionId = ids::parse(subscriptionId);
    // The subscription's toModel may return nothing, which leaves r.subscription empty while
    // r.subscriptionId keeps its parsed id. Code using the model must therefore allow for an id
    // without its subscription.
    if (subscription)
        r.subscription = subscription->toModel();
    r.type = *parsedType;
    r.name = name;
    r.provider = provider;
    r.url = url;
    r.renewsAt = renewsAt;
    r.renewalReminderOn = renewalReminderOn;
    r.notes = notes;
    if (details)
        r.details = details->values;
    // The fallback is applied to each time by itself, so a record with a valid createdAt and no
    // updatedAt keeps the first and gets the current time for the second.
    r.createdAt = wire::instantOrNow(createdAt);
    r.updatedAt = wire::instantOrNow(updatedAt);
    return r;
}

QJsonObject CreateVaultRecordBody::toJson() const
{
    QJsonObject body{{u"id"_s, ids::lower(id)},
                     {u"type"_s, wireString(type)},
                     {u"name"_s, name},
                     {u"details"_s, json::toJson(details)}};
    // The scope comes from the context alone: without a project id the record is personal, with
    // one projectId is written too.
    wire::putScope(body, context.projectId());
    json::putOptional(body, u"companyId"_s, companyId);
    json::putOptional(body, u"financeRecordId"_s, financeRecordId);
    json::putOptional(body, u"subscriptionId"_s, subscriptionId);
    json::putOptional(body, u"provider"_s, provider);
    json::putOptional(body, u"url"_s, url);
    // renewsAt is already day text, so it is written as it stands, with no conversion to UTC that
    // could move it to another day.
    json::putOptional(body, u"renewsAt"_s, renewsAt);
    json::putOptional(body, u"notes"_s, notes);
    return body;
}

// Fields written with writeTo can send null to clear a value; type and name go through putOptional
// and can only be replaced or left alone. Clearing url and setting name to "Mail" gives
// {"name":"Mail","url":null}.
QJsonObject UpdateVaultRecordBody::toJson() const
{
    using K = Key;
    QJsonObject body;
    companyId.writeTo(body, key(K::companyId));
    financeRecordId.writeTo(body, key(K::financeRecordId));
    subscriptionId.writeTo(body, key(K::subscriptionId));
    json::putOptional(body, key(K::type), type);
    json::putOptional(body, key(K::name), name);
    provider.writeTo(body, key(K::provider));
    url.writeTo(body, key(K::url));
    renewsAt.writeTo(body, key(K::renewsAt));
    notes.writeTo(body, key(K::notes));
    // A set but empty map is still written, as {}, and so empties the details, while an unset one
    // leaves them alone. To change one entry of two, the caller must supply both, because the map
    // replaces the stored one.
    if (details)
        body.insert(key(K::details), json::toJson(*details));
    return body;
}

} // namespace yorvane
