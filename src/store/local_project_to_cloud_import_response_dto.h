#pragma once

// The backend's answer to moving a local project to it: the project as the backend now holds it, the map of
// task category ids, and the transfer report. Read after the backend client has turned snake_case keys into
// camelCase; a key that is missing or null, or a value of another JSON type, fails the whole reply.

#include "store/project_transfer_report.h"
#include "store/project_transfer_result.h"
#include "store/wire/project_wire.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

namespace yorvane {

struct LocalProjectToCloudImportResponseDTO {
    ProjectDTO project;
    // Source category id to backend category id; keys and values must be strings.
    QMap<QString, QString> categoryIdMap;
    ProjectTransferReport report;

    static LocalProjectToCloudImportResponseDTO fromJson(const QJsonObject& object);
    // Nothing when the project does not convert (the caller reports a reply that cannot be mapped); the map
    // and the report are copied unchanged.
    std::optional<ProjectTransferResult> toResult() const;
};

} // namespace yorvane
