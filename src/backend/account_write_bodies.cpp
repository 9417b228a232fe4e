/*
 * Turns the account write bodies into JSON objects. Required texts are inserted directly and
 * optional ones go through json::putOptional, while project ids and section rights have their own
 * presence checks because they become an array and an object. The company profile uses putChanges
 * instead, since its patch must also be able to clear a field.
 */
#include "backend/account_write_bodies.h"

#include "core/json.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
// An entry's presence says that the field changed, and its value says how: "Acme" writes that
// text, nullopt writes null. A field without an entry gets no key.
template <class Field>
void putChanges(QJsonObject& body, const std::map<Field, std::optional<QString>>& changes)
{
    for (const auto& [field, value] : changes)
        body.insert(wireString(field), value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
}
} // namespace

QJsonObject NotificationReadBatchBody::toJson() const { return {{u"category"_s, category}}; }

QJsonObject WorkspaceMutationBody::toJson() const { return {{u"name"_s, name}}; }

QJsonObject ProfileMutationBody::toJson() const
{
    QJsonObject body;
    json::putOptional(body, u"name"_s, name);
    json::putOptional(body, u"avatarUrl"_s, avatarUrl);
    json::putOptional(body, u"language"_s, language);
    json::putOptional(body, u"timezone"_s, timezone);
    json::putOptional(body, u"country"_s, country);
    return body;
}

QJsonObject EnterpriseMemberCreateBody::toJson() const
{
    QJsonObject body{{u"email"_s, email}, {u"role"_s, role}};
    json::putOptional(body, u"jobFunction"_s, jobFunction);
    return body;
}

QJsonObject EnterpriseMemberUpdateBody::toJson() const
{
    QJsonObject body;
    json::putOptional(body, u"role"_s, role);
    json::putOptional(body, u"jobFunction"_s, jobFunction);
    json::putOptional(body, u"status"_s, status);
    return body;
}

QJsonObject EnterpriseProjectAccessPolicyMutationBody::toJson() const
{
    QJsonObject body;
    json::putOptional(body, u"memberId"_s, memberId);
    json::putOptional(body, u"jobFunction"_s, jobFunction);
    json::putOptional(body, u"projectScope"_s, projectScope);
    // Presence is tested, not length: an empty list is written as [], which is different from
    // leaving the key out.
    if (projectIds)
        body.insert(u"projectIds"_s, QJsonArray::fromStringList(*projectIds));
    json::putOptional(body, u"projectRole"_s, projectRole);
    if (permissions)
        body.insert(u"permissions"_s, permissions->toJson());
    return body;
}

QJsonObject EnterpriseAccountProfileMutationBody::toJson() const
{
    QJsonObject body;
    putChanges(body, patch.fields);
    // The map is tested, not its values: clearing a single address line still leaves one entry, so
    // the object is written with a null in it.
    if (!patch.address.empty()) {
        QJsonObject address;
        putChanges(address, patch.address);
        body.insert(u"address"_s, address);
    }
    return body;
}

QJsonObject EntityIconDefaultMutationBody::toJson() const
{
    QJsonObject body;
    json::putOptional(body, u"iconKey"_s, iconKey);
    json::putOptional(body, u"iconColor"_s, iconColor);
    return body;
}

} // namespace yorvane
