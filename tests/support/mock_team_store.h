#pragma once

// A project's team as a GoogleMock: a model test of this area states exactly which calls it expects and what they
// answer.

#include "store/team_store.h"

#include <gmock/gmock.h>

namespace yorvane::test {

class MockTeamStore : public TeamStore {
public:
    // Out of line, so that the mock's machinery is compiled once rather than in every test that includes it.
    MockTeamStore();
    ~MockTeamStore() override;

    MOCK_METHOD(YProjectTeam, loadProjectTeam, (const QUuid&), (override));
    MOCK_METHOD(YProjectInvite, createProjectInvite, (const QUuid&, const CreateProjectInviteBody&), (override));
    MOCK_METHOD(YProjectMember, updateProjectMember,
                (const QUuid&, const QString&, const std::optional<YProjectMemberRole>&, const std::optional<QString>&,
                 const std::optional<YProjectSectionPermissions>&),
                (override));
    MOCK_METHOD(bool, removeProjectMember, (const QUuid&, const QString&), (override));
};

} // namespace yorvane::test
