/*
 * Converts a project membership between its JSON object and the typed value, and exposes its
 * optional fields as QVariant. The role, access source and section flags arrive as separate keys
 * and are stored as delivered, without deriving one from another.
 */
#include "model/y_project_member.h"

#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YProjectMember YProjectMember::fromJson(const QJsonObject& object)
{
    YProjectMember m;
    // Read as QString, unlike the two ids below it, so an entry id that is not a UUID keeps its
    // exact text.
    m.id = json::required<QString>(object, u"id"_s);
    m.projectId = json::required<QUuid>(object, u"projectId"_s);
    m.userId = json::required<QUuid>(object, u"userId"_s);
    m.email = json::required<QString>(object, u"email"_s);
    m.name = json::required<QString>(object, u"name"_s);
    m.role = json::required<YProjectMemberRole>(object, u"role"_s);
    m.jobFunction = json::optional<QString>(object, u"jobFunction"_s);
    m.accessSource = json::required<YProjectAccessSource>(object, u"accessSource"_s);
    // policyId is read independently of accessSource, so code that uses it must test the optional
    // and not rely on the source being enterprisePolicy.
    m.policyId = json::optional<QString>(object, u"policyId"_s);
    m.overridden = json::required<bool>(object, u"overridden"_s);
    m.sections = json::required<YProjectSectionPermissions>(object, u"sections"_s);
    // The joining time may be absent even though createdAt is required, so the two are not
    // interchangeable.
    m.joinedAt = valuejson::optionalInstant(object, u"joinedAt"_s);
    m.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    m.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return m;
}

QJsonObject YProjectMember::toJson() const
{
    // Only the project and user ids need the UUID helper; the entry id is already text and goes in
    // unchanged.
    QJsonObject object{{u"id"_s, id},
                       {u"projectId"_s, valuejson::uuid(projectId)},
                       {u"userId"_s, valuejson::uuid(userId)},
                       {u"email"_s, email},
                       {u"name"_s, name},
                       {u"role"_s, wireString(role)},
                       {u"accessSource"_s, wireString(accessSource)},
                       {u"overridden"_s, overridden},
                       {u"sections"_s, sections.toJson()},
                       {u"createdAt"_s, valuejson::instant(createdAt)},
                       {u"updatedAt"_s, valuejson::instant(updatedAt)}};
    json::putOptional(object, u"jobFunction"_s, jobFunction);
    json::putOptional(object, u"policyId"_s, policyId);
    valuejson::putInstant(object, u"joinedAt"_s, joinedAt);
    return object;
}

QVariant YProjectMember::jobFunctionValue() const { return optionalVariant(jobFunction); }
QVariant YProjectMember::policyIdValue() const { return optionalVariant(policyId); }
QVariant YProjectMember::joinedAtValue() const { return optionalVariant(joinedAt); }

} // namespace yorvane
