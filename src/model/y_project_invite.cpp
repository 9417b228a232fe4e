/*
 * Converts an invitation between its JSON object and the typed value, and exposes its optional
 * fields as QVariant. The role and section flags use the same types as project access, so an
 * invite and a membership share one spelling for both.
 */
#include "model/y_project_invite.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YProjectInvite YProjectInvite::fromJson(const QJsonObject& object)
{
    YProjectInvite i;
    i.id = json::required<QUuid>(object, u"id"_s);
    i.projectId = json::required<QUuid>(object, u"projectId"_s);
    i.inviterUserId = json::required<QUuid>(object, u"inviterUserId"_s);
    i.inviteeEmail = json::required<QString>(object, u"inviteeEmail"_s);
    // The address is required but the user id is optional, so an invite can name an e-mail address
    // with no user id attached.
    i.inviteeUserId = json::optional<QUuid>(object, u"inviteeUserId"_s);
    i.status = json::required<YProjectInviteStatus>(object, u"status"_s);
    i.role = json::required<YProjectMemberRole>(object, u"role"_s);
    i.jobFunction = json::optional<QString>(object, u"jobFunction"_s);
    i.token = json::required<QString>(object, u"token"_s);
    i.sections = json::required<YProjectSectionPermissions>(object, u"sections"_s);
    // An expiry is required, whereas acceptedAt may be absent. Neither time is checked against the
    // status read above.
    i.expiresAt = valuejson::requiredInstant(object, u"expiresAt"_s);
    i.acceptedAt = valuejson::optionalInstant(object, u"acceptedAt"_s);
    i.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    i.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return i;
}

QJsonObject YProjectInvite::toJson() const
{
    // The token is included although it is not a Q_PROPERTY, so the JSON form carries more than
    // the property system exposes.
    QJsonObject object{{u"id"_s, valuejson::uuid(id)},
                       {u"projectId"_s, valuejson::uuid(projectId)},
                       {u"inviterUserId"_s, valuejson::uuid(inviterUserId)},
                       {u"inviteeEmail"_s, inviteeEmail},
                       {u"status"_s, wireString(status)},
                       {u"role"_s, wireString(role)},
                       {u"token"_s, token},
                       {u"sections"_s, sections.toJson()},
                       {u"expiresAt"_s, valuejson::instant(expiresAt)},
                       {u"createdAt"_s, valuejson::instant(createdAt)},
                       {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    // These three are the std::optional members; each helper matches the value's type, with
    // putUuid for the id, putOptional for plain text and putInstant for the time.
    valuejson::putUuid(object, u"inviteeUserId"_s, inviteeUserId);
    json::putOptional(object, u"jobFunction"_s, jobFunction);
    valuejson::putInstant(object, u"acceptedAt"_s, acceptedAt);
    return object;
}

QVariant YProjectInvite::inviteeUserIdValue() const { return optionalVariant(inviteeUserId); }
QVariant YProjectInvite::jobFunctionValue() const { return optionalVariant(jobFunction); }
QVariant YProjectInvite::acceptedAtValue() const { return optionalVariant(acceptedAt); }

} // namespace yorvane
