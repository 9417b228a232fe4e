#pragma once

// The phases and milestones of a project's roadmap. One area of ProjectDataStore (project_data_store.h
// holds the conventions every area follows).

#include "model/roadmap/y_roadmap_item.h"
#include "store/wire/roadmap_wire.h"

#include <QList>
#include <QUuid>

namespace yorvane {

class RoadmapStore {
public:
    virtual ~RoadmapStore() = default;

    RoadmapStore(const RoadmapStore&) = delete;
    RoadmapStore& operator=(const RoadmapStore&) = delete;

    // The phases and milestones not deleted. Route: project.
    virtual QList<YRoadmapItem> listRoadmapItems(const QUuid& projectId) = 0;
    // The item of the body's id in the body's project. Route: project.
    virtual YRoadmapItem createRoadmapItem(const CreateRoadmapItemBody& body) = 0;
    // Route: record (roadmapItem).
    virtual YRoadmapItem updateRoadmapItem(const QUuid& id, const UpdateRoadmapItemBody& body) = 0;
    // Route: record (roadmapItem).
    virtual void deleteRoadmapItem(const QUuid& id) = 0;

protected:
    RoadmapStore() = default;
};

} // namespace yorvane
