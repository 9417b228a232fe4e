/*
 * Decodes project replies in two steps and writes the two project request bodies. fromJson checks
 * only which keys are present and what JSON type they have, keeping words and times as text.
 * toModel then interprets that text, so an unfamiliar status or role costs a default or a dropped
 * access, not the whole reply. Access is nested: decoding a project decodes its access and the
 * section flags in it, and conversion follows the same path. No state is kept between calls.
 */
#include "store/wire/project_wire.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

ProjectSectionPermissionsDTO ProjectSectionPermissionsDTO::fromJson(const QJsonObject& object)
{
    ProjectSectionPermissionsDTO dto;
    dto.tasks = json::optional<bool>(object, u"tasks"_s);
    dto.notes = json::optional<bool>(object, u"notes"_s);
    dto.roadmap = json::optional<bool>(object, u"roadmap"_s);
    dto.finance = json::optional<bool>(object, u"finance"_s);
    dto.vault = json::optional<bool>(object, u"vault"_s);
    dto.docs = json::optional<bool>(object, u"docs"_s);
    return dto;
}

YProjectSectionPermissions ProjectSectionPermissionsDTO::toModel() const
{
    YProjectSectionPermissions out;
    // A member sees the task list unless it was closed explicitly.
    out.tasks = tasks.value_or(true);
    out.notes = notes.value_or(false);
    out.roadmap = roadmap.value_or(false);
    out.finance = finance.value_or(false);
    out.vault = vault.value_or(false);
    out.docs = docs.value_or(false);
    return out;
}

ProjectAccessDTO ProjectAccessDTO::fromJson(const QJsonObject& object)
{
    // The braces fill role and then sections by position, so a change to the order of the struct's
    // members must be repeated here.
    return {json::required<QString>(object, u"role"_s),
        json::required<ProjectSectionPermissionsDTO>(object, u"sections"_s)};
}

ProjectDTO ProjectDTO::fromJson(const QJsonObject& object)
{
    ProjectDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.name = wire::requiredText(object, u"name"_s);
    dto.mode = json::optional<QString>(object, u"mode"_s);
    dto.status = json::optional<QString>(object, u"status"_s);
    dto.archivedAt = json::optional<QString>(object, u"archivedAt"_s);
    dto.hasCustomIcon = json::optional<bool>(object, u"hasCustomIcon"_s);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    dto.access = json::optional<ProjectAccessDTO>(object, u"access"_s);
    return dto;
}

std::optional<YProject> ProjectDTO::toModel() const
{
    const std::optional<QUuid> parsedId = ids::parse(id);
    // The id is the one field that can reject a project: each later field is copied as it is or
    // has a fallback.
    if (!parsedId)
        return std::nullopt;
    YProject project;
    project.id = *parsedId;
    project.name = name;
    // The check that mode is set must come first, because an empty optional may not be
    // dereferenced. The comparison is exact: "Local" gives cloud.
    project.mode = mode && *mode == u"local"_s ? ProjectMode::local : ProjectMode::cloud;
    project.status = fromWireString<YProjectStatus>(status.value_or(QString())).value_or(YProjectStatus::planning);
    project.archivedAt = BackendDate::parse(archivedAt);
    project.hasCustomIcon = hasCustomIcon.value_or(false);
    // The fallback is the time of conversion, so converting the same DTO twice can give two
    // different models.
    project.createdAt = wire::instantOrNow(createdAt);
    project.updatedAt = wire::instantOrNow(updatedAt);
    // With no access, or one with an unknown role, project.access stays as YProject initialises
    // it.
    if (access) {
        if (const std::optional<YProjectMemberRole> role = fromWireString<YProjectMemberRole>(access->role))
            project.access = YProjectAccess{*role, access->sections.toModel()};
    }
    return project;
}

QJsonObject CreateProjectBody::toJson() const
{
    return {{u"id"_s, ids::lower(id)}, {u"name"_s, name}};
}

QJsonObject UpdateProjectBody::toJson() const
{
    QJsonObject body;
    json::putOptional(body, u"name"_s, name);
    json::putOptional(body, u"status"_s, status);
    // Archiving is sent as a flag, while a reply reports it as a time, archivedAt.
    json::putOptional(body, u"archived"_s, archived);
    return body;
}

} // namespace yorvane
