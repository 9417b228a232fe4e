#pragma once

// The backend's JSON for projects. Replies are read after the backend client has turned snake_case keys into
// camelCase (json::camelCaseKeys): a required key that is missing or null, or any key with a value of another
// JSON type, fails the whole reply; unknown keys are ignored. Ids, timestamps, modes, statuses and roles stay
// text until toModel(), which never fails but gives nothing when a reply cannot become a project. Bodies are
// written with the keys exactly as named here and never contain null: a body cannot clear a field.

#include "model/y_project.h"
#include "model/y_project_access.h"
#include "store/wire/wire_reply.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

// Six optional flags. Converted: tasks is open unless it holds false; every other section only when it holds
// true.
struct ProjectSectionPermissionsDTO {
    std::optional<bool> tasks;
    std::optional<bool> notes;
    std::optional<bool> roadmap;
    std::optional<bool> finance;
    std::optional<bool> vault;
    std::optional<bool> docs;

    bool operator==(const ProjectSectionPermissionsDTO&) const = default;

    static ProjectSectionPermissionsDTO fromJson(const QJsonObject& object);
    YProjectSectionPermissions toModel() const;
};

// Requires role and sections. Converted only inside ProjectDTO::toModel.
struct ProjectAccessDTO {
    QString role;
    ProjectSectionPermissionsDTO sections;

    bool operator==(const ProjectAccessDTO&) const = default;

    static ProjectAccessDTO fromJson(const QJsonObject& object);
};

// Requires id and name.
struct ProjectDTO {
    QString id;
    QString name;
    std::optional<QString> mode;
    std::optional<QString> status;
    std::optional<QString> archivedAt;
    std::optional<bool> hasCustomIcon;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<ProjectAccessDTO> access;

    bool operator==(const ProjectDTO&) const = default;

    static ProjectDTO fromJson(const QJsonObject& object);
    // Nothing when the id is not a UUID. Mode "local" is local and anything else cloud; an unknown or missing
    // status is planning; an unreadable archive time is none; a missing or unreadable creation or update time
    // is the current time, each read separately. An access whose role is unknown is dropped as a whole.
    std::optional<YProject> toModel() const;
};

using ProjectListResponseDTO = wire::ListReply<ProjectDTO, u"projects">;

// Reply of creating, updating a project and uploading its icon.
using ProjectResponseDTO = wire::Reply<ProjectDTO, u"project">;

struct CreateProjectBody {
    QUuid id;
    QString name;

    bool operator==(const CreateProjectBody&) const = default;

    // {"id": lower-case UUID text, "name": ...}
    QJsonObject toJson() const;
};

// Each key is written only when set; with nothing set the body is the empty object.
struct UpdateProjectBody {
    std::optional<QString> name;
    std::optional<YProjectStatus> status;
    std::optional<bool> archived;

    bool operator==(const UpdateProjectBody&) const = default;

    QJsonObject toJson() const;
};

} // namespace yorvane
