#pragma once

// What moving a project returns to its caller, in each direction. Plain values without a JSON form.

#include "model/y_project.h"
#include "store/cloud_project_soft_delete_receipt.h"
#include "store/project_transfer_report.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace yorvane {

// A local project moved to the backend.
struct ProjectTransferResult {
    // The project as the backend now holds it.
    YProject project;
    // Task category ids of the source mapped to the ids the backend gave them.
    QMap<QString, QString> categoryIdMap;
    ProjectTransferReport report;

    bool operator==(const ProjectTransferResult&) const = default;
};

// A cloud project moved to this computer.
struct CloudProjectToLocalResult {
    // The new local project.
    YProject project;
    // The local import's report.
    ProjectTransferReport report;
    CloudProjectSoftDeleteReceipt softDelete;
    // The backend's warnings about its copy, then the local import's own.
    QStringList warnings;

    bool operator==(const CloudProjectToLocalResult&) const = default;
};

} // namespace yorvane
