#pragma once

// Projects, their icons and exports as a GoogleMock: a model test of this area states exactly which calls it expects
// and what they answer.

#include "store/project_store.h"

#include <gmock/gmock.h>

namespace yorvane::test {

class MockProjectStore : public ProjectStore {
public:
    // Out of line, so that the mock's machinery is compiled once rather than in every test that includes it.
    MockProjectStore();
    ~MockProjectStore() override;

    MOCK_METHOD(QList<YProject>, listProjects, (), (override));
    MOCK_METHOD(YProject, createProject, (const QUuid&, const QString&, ProjectMode), (override));
    MOCK_METHOD(YProject, updateProject, (const QUuid&, const UpdateProjectBody&), (override));
    MOCK_METHOD(void, deleteProject, (const QUuid&), (override));
    MOCK_METHOD(QByteArray, fetchProjectIcon, (const QUuid&), (override));
    MOCK_METHOD(YProject, uploadProjectIcon, (const QUuid&, const QByteArray&), (override));
    MOCK_METHOD(QByteArray, exportProjectJSON, (const QUuid&), (override));
};

} // namespace yorvane::test
