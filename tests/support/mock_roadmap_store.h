#pragma once

// Roadmap items as a GoogleMock: a model test of this area states exactly which calls it expects and what they
// answer.

#include "store/roadmap_store.h"

#include <gmock/gmock.h>

namespace yorvane::test {

class MockRoadmapStore : public RoadmapStore {
public:
    // Out of line, so that the mock's machinery is compiled once rather than in every test that includes it.
    MockRoadmapStore();
    ~MockRoadmapStore() override;

    MOCK_METHOD(QList<YRoadmapItem>, listRoadmapItems, (const QUuid&), (override));
    MOCK_METHOD(YRoadmapItem, createRoadmapItem, (const CreateRoadmapItemBody&), (override));
    MOCK_METHOD(YRoadmapItem, updateRoadmapItem, (const QUuid&, const UpdateRoadmapItemBody&), (override));
    MOCK_METHOD(void, deleteRoadmapItem, (const QUuid&), (override));
};

} // namespace yorvane::test
