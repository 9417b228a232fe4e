/*
 * Converts project access to and from JSON on two levels: the outer object holds the role, and a
 * nested object holds the section flags, handled by the permissions type's own pair of methods.
 * The derived right to manage the team is not written, since it follows from the role.
 */
#include "model/y_project_access.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YProjectSectionPermissions YProjectSectionPermissions::fromJson(const QJsonObject& object)
{
    YProjectSectionPermissions p;
    // Each flag read here is written under the same key in toJson; a section added on one side
    // only would not survive a round trip.
    p.tasks = json::required<bool>(object, u"tasks"_s);
    p.notes = json::required<bool>(object, u"notes"_s);
    p.roadmap = json::required<bool>(object, u"roadmap"_s);
    p.finance = json::required<bool>(object, u"finance"_s);
    p.vault = json::required<bool>(object, u"vault"_s);
    p.docs = json::required<bool>(object, u"docs"_s);
    return p;
}

QJsonObject YProjectSectionPermissions::toJson() const
{
    return QJsonObject{{u"tasks"_s, tasks},     {u"notes"_s, notes}, {u"roadmap"_s, roadmap},
                       {u"finance"_s, finance}, {u"vault"_s, vault}, {u"docs"_s, docs}};
}

YProjectAccess YProjectAccess::fromJson(const QJsonObject& object)
{
    YProjectAccess access;
    access.role = json::required<YProjectMemberRole>(object, u"role"_s);
    access.sections = json::required<YProjectSectionPermissions>(object, u"sections"_s);
    return access;
}

QJsonObject YProjectAccess::toJson() const
{
    return QJsonObject{{u"role"_s, wireString(role)}, {u"sections"_s, sections.toJson()}};
}

} // namespace yorvane
