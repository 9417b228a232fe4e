#pragma once

// What moving a project returns to its caller, in each direction. Plain values without a JSON form.

#include "model/y_project.h"
#include "store/cloud_project_soft_delete_receipt.h"
#include "store/project_transfer_report.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace yorvane {

// What a move to this computer could not keep as it was, kind by kind, for the screen to say in the person's
// language: this computer has no assignees, and no titles, pins or categories of notes (a title becomes the
// note's first line); a company already here keeps its name here.
struct ProjectMoveLosses {
    struct RenamedCompany {
        // The name the moved project gave the company, and the name it keeps here.
        QString name;
        QString localName;

        bool operator==(const RenamedCompany&) const = default;
    };

    qsizetype tasksWithoutAssignee = 0;
    qsizetype notesBeginningWithTitle = 0;
    qsizetype notesNoLongerPinned = 0;
    qsizetype notesWithoutCategory = 0;
    QList<RenamedCompany> companiesKeptByLocalName;

    bool operator==(const ProjectMoveLosses&) const = default;

    bool isEmpty() const { return *this == ProjectMoveLosses(); }
};

// A local project moved to the backend.
struct ProjectTransferResult {
    // The project as the backend now holds it.
    YProject project;
    // Task category ids of the source mapped to the ids the backend gave them.
    QMap<QString, QString> categoryIdMap;
    ProjectTransferReport report;
    // The names of the project's linked folders: links to this computer's files, they stay here.
    QStringList foldersLeftHere;

    bool operator==(const ProjectTransferResult&) const = default;
};

// A cloud project moved to this computer.
struct CloudProjectToLocalResult {
    // The new local project.
    YProject project;
    // The local import's report.
    ProjectTransferReport report;
    CloudProjectSoftDeleteReceipt softDelete;
    // The backend's warnings about its copy, then the local import report's, as they were given.
    QStringList warnings;
    // What the local import could not keep.
    ProjectMoveLosses losses;
    // The project is whole here, but the backend's answer to being told so did not come: its copy is not yet
    // marked deleted (`softDelete` is empty) and is told again at the next start.
    bool cloudCopyStillToMark = false;

    bool operator==(const CloudProjectToLocalResult&) const = default;
};

} // namespace yorvane
