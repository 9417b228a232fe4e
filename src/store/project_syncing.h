#pragma once

// Moving a project between this computer and the backend. Only the routing store can do it (it holds both
// stores); a feature model asks its store for this interface (dynamic_cast) and offers no moves without it.
// Same calling conventions as ProjectDataStore: synchronous, any thread, throws a yorvane::Error.

#include "store/project_move_error.h"
#include "store/project_move_progress.h"
#include "store/project_transfer_result.h"

#include <QList>
#include <QUuid>

namespace yorvane {

// An earlier move of a project that did not end, whose tidy-up failed at this start: what is left of it and
// why the call failed (cause, status and reason). The project is whole on this computer either way; the
// tidy-up is tried again at the next start, or before the project moves again.
struct ProjectTidyUpLeft {
    enum class Left {
        // The cloud may hold a copy hidden behind the project here, still to be removed.
        cloudCopy,
        // The cloud still has to be told that its copy moved here.
        cloudToBeTold,
    };
    QUuid projectId;
    Left left = Left::cloudCopy;
    ProjectMoveStop why;
};

class ProjectSyncing {
public:
    virtual ~ProjectSyncing();

    // Fails with "Only local projects can be moved to cloud." for a project that is not local; on success
    // the local copy is gone. `progress` hears each step and each document as the move goes on.
    virtual ProjectTransferResult transferLocalProjectToCloud(const QUuid& id,
                                                              const ProjectMoveProgressSink& progress = {}) = 0;
    // Fails with "A local project with this id already exists." when this computer already holds the id.
    virtual CloudProjectToLocalResult transferCloudProjectToLocal(const QUuid& id,
                                                                  const ProjectMoveProgressSink& progress = {}) = 0;
    // Whether moves can run at all; the demo workspace keeps every project on this computer and has no cloud
    // to move one to or from.
    virtual bool movesAvailable() const { return true; }
    // The tidy-ups that failed since the last call, each told once.
    virtual QList<ProjectTidyUpLeft> takeTidyUpsLeft() { return {}; }
    // The same, once the tidy-ups that the lists so far set off have ended; for a caller on a worker thread.
    virtual QList<ProjectTidyUpLeft> awaitTidyUpsLeft() { return takeTidyUpsLeft(); }

protected:
    ProjectSyncing() = default;
    ProjectSyncing(const ProjectSyncing&) = default;
    ProjectSyncing& operator=(const ProjectSyncing&) = default;
};

} // namespace yorvane
