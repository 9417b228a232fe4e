/*
 * Maps a vault record to and from JSON and supplies the QVariant getters behind its Qt properties.
 * fromJson and toJson share one set of keys and must change together. Required fields are placed
 * in the object at once, while optional ones are added afterwards through helpers that take the
 * std::optional itself. The linked subscription travels inside the record as a value of its own.
 */
#include "model/vault/y_vault_record.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YVaultRecord YVaultRecord::fromJson(const QJsonObject& object)
{
    YVaultRecord r;
    r.id = json::required<QUuid>(object, u"id"_s);
    // Enumerations are matched by their exact wire string. A record whose scope or type is an
    // unknown word fails to decode; it does not fall back to the member's default.
    r.scope = json::required<YTaskScope>(object, u"scope"_s);
    r.projectId = json::optional<QUuid>(object, u"projectId"_s);
    r.companyId = json::optional<QUuid>(object, u"companyId"_s);
    r.financeRecordId = json::optional<QUuid>(object, u"financeRecordId"_s);
    r.subscriptionId = json::optional<QUuid>(object, u"subscriptionId"_s);
    // Read without regard to subscriptionId: a record may carry the id alone, and no step here
    // compares the two ids.
    r.subscription = json::optional<YVaultLinkedSubscription>(object, u"subscription"_s);
    r.type = json::required<YVaultRecordType>(object, u"type"_s);
    r.name = json::required<QString>(object, u"name"_s);
    r.provider = json::optional<QString>(object, u"provider"_s);
    r.url = json::optional<QString>(object, u"url"_s);
    r.renewsAt = json::optional<QString>(object, u"renewsAt"_s);
    r.renewalReminderOn = json::optional<QString>(object, u"renewalReminderOn"_s);
    r.notes = json::optional<QString>(object, u"notes"_s);
    // The key has to be there even when there are no attributes, which is why toJson writes
    // details unconditionally.
    r.details = json::required<QMap<QString, QString>>(object, u"details"_s);
    r.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    r.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return r;
}

QJsonObject YVaultRecord::toJson() const
{
    // The seven keys that fromJson requires; dropping one here would produce objects this type
    // could no longer read back.
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"scope"_s, wireString(scope)},
                       {u"type"_s, wireString(type)},
                       {u"name"_s, name},
                       {u"details"_s, json::toJson(details)},
                       {u"createdAt"_s, valuejson::instant(createdAt)},
                       {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    // Optional ids go through putUuid, so they stay with the valuejson helpers, like the required
    // id above.
    valuejson::putUuid(object, u"projectId"_s, projectId);
    valuejson::putUuid(object, u"companyId"_s, companyId);
    valuejson::putUuid(object, u"financeRecordId"_s, financeRecordId);
    valuejson::putUuid(object, u"subscriptionId"_s, subscriptionId);
    json::putOptional(object, u"subscription"_s, subscription);
    json::putOptional(object, u"provider"_s, provider);
    json::putOptional(object, u"url"_s, url);
    json::putOptional(object, u"renewsAt"_s, renewsAt);
    json::putOptional(object, u"renewalReminderOn"_s, renewalReminderOn);
    json::putOptional(object, u"notes"_s, notes);
    return object;
}

QVariant YVaultRecord::projectIdValue() const { return optionalVariant(projectId); }
QVariant YVaultRecord::companyIdValue() const { return optionalVariant(companyId); }
QVariant YVaultRecord::financeRecordIdValue() const { return optionalVariant(financeRecordId); }
QVariant YVaultRecord::subscriptionIdValue() const { return optionalVariant(subscriptionId); }
QVariant YVaultRecord::subscriptionValue() const { return optionalVariant(subscription); }
QVariant YVaultRecord::providerValue() const { return optionalVariant(provider); }
QVariant YVaultRecord::urlValue() const { return optionalVariant(url); }
QVariant YVaultRecord::renewsAtValue() const { return optionalVariant(renewsAt); }
QVariant YVaultRecord::renewalReminderOnValue() const { return optionalVariant(renewalReminderOn); }
QVariant YVaultRecord::notesValue() const { return optionalVariant(notes); }

// Copies the map entry by entry because QMap<QString, QString> does not convert to QVariantMap,
// whose values are QVariant. Keys stay as they are, and a record without attributes gives an empty
// map.
QVariantMap YVaultRecord::detailsValue() const
{
    QVariantMap out;
    for (auto it = details.begin(); it != details.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

} // namespace yorvane
