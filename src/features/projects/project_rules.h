#pragma once

// The rules of the projects module that other screens share: who may read a project's tasks, how a failed
// project or team action reads to the user, and the export file name.

#include "model/y_project.h"
#include "model/y_task.h"

#include <QList>
#include <QString>

namespace yorvane {

// Task progress of one project.
struct ProjectStats {
    int done = 0;
    int total = 0;

    // Whole percent, halves away from zero; 0 when there are no tasks.
    int percent() const;
    bool operator==(const ProjectStats&) const = default;
};

// A local project always; a cloud project only with access information that allows tasks (owners always).
bool projectCanAccessTasks(const YProject& project);
// Whether the Notes tab may load: always for a project on this computer; for a cloud project the notes right
// of its access record (an owner holds it), and never without one.
bool projectCanAccessNotes(const YProject& project);

// The sentence shown for a failed project or team action, from the error's message: the known backend codes
// become plain sentences and a "HTTP 403: " prefix is dropped.
QString projectActionMessage(const QString& description);

// The name part of an export file: letters, digits, "-", "_" and spaces stay, everything else becomes "-";
// never empty.
QString exportFilenameComponent(const QString& projectName);
// "<name>-export.json".
QString exportFileName(const QString& projectName);

} // namespace yorvane
