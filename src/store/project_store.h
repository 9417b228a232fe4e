#pragma once

// The projects themselves: the project list, a project's name, status and archive state, its icon and its
// JSON export. One area of ProjectDataStore (project_data_store.h holds the conventions every area follows).

#include "model/y_project.h"
#include "store/wire/project_wire.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

namespace yorvane {

class ProjectStore {
public:
    virtual ~ProjectStore() = default;

    ProjectStore(const ProjectStore&) = delete;
    ProjectStore& operator=(const ProjectStore&) = delete;

    // Every project the user can see. Route: both (local and cloud joined, active before archived, each
    // group oldest first); demo: local.
    virtual QList<YProject> listProjects() = 0;
    // A new project in status planning. Route: projectMode.
    virtual YProject createProject(const QUuid& id, const QString& name, ProjectMode mode) = 0;
    // archived true sets the archive time to now, false clears it; the update time becomes now.
    // Route: project.
    virtual YProject updateProject(const QUuid& id, const UpdateProjectBody& body) = 0;
    // Removes the project with everything that belongs to it. Route: project.
    virtual void deleteProject(const QUuid& id) = 0;
    // The uploaded icon image. Route: project.
    virtual QByteArray fetchProjectIcon(const QUuid& id) = 0;
    // Returns the project with hasCustomIcon set. Route: project.
    virtual YProject uploadProjectIcon(const QUuid& id, const QByteArray& pngData) = 0;
    // The bytes of a JSON export file of one project, for the caller to save. Route: project.
    virtual QByteArray exportProjectJSON(const QUuid& id) = 0;

protected:
    ProjectStore() = default;
};

} // namespace yorvane
