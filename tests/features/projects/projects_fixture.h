#pragma once

// Projects tests: projects built in one line, and a list model on mocked store areas with calls running inline,
// "today" fixed at 2026-03-10 in Berlin.

#include "core/async.h"
#include "core/days.h"
#include "core/error.h"
#include "features/projects/projects_list_model.h"
#include "support/mock_project_store.h"
#include "support/mock_task_store.h"
#include "support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QTimeZone>

#include <initializer_list>
#include <memory>

namespace yorvane::test {

inline const QTimeZone kBerlin(QByteArrayLiteral("Europe/Berlin"));
inline const QDateTime kCreated(QDate(2026, 1, 5), QTime(8, 0), QTimeZone::utc());
inline const QString kToday = QStringLiteral("2026-03-10");

class MockProjectSyncing : public ProjectSyncing {
public:
    // The moves as the model asks for them; the progress they were handed is kept for the test to call.
    ProjectTransferResult transferLocalProjectToCloud(const QUuid& id, const ProjectMoveProgressSink& sink) override
    {
        progress = sink;
        return transferLocalProjectToCloud(id);
    }
    CloudProjectToLocalResult transferCloudProjectToLocal(const QUuid& id, const ProjectMoveProgressSink& sink) override
    {
        progress = sink;
        return transferCloudProjectToLocal(id);
    }
    MOCK_METHOD(ProjectTransferResult, transferLocalProjectToCloud, (const QUuid&));
    MOCK_METHOD(CloudProjectToLocalResult, transferCloudProjectToLocal, (const QUuid&));
    ProjectMoveProgressSink progress;
    bool movesAvailable() const override { return available; }
    bool available = true;
};

// Section rights with the named flags on: sections({"tasks", "notes"}).
inline YProjectSectionPermissions sections(std::initializer_list<const char*> on)
{
    YProjectSectionPermissions s;
    for (const char* name : on) {
        const QByteArray n(name);
        s.tasks = s.tasks || n == "tasks";
        s.notes = s.notes || n == "notes";
        s.roadmap = s.roadmap || n == "roadmap";
        s.finance = s.finance || n == "finance";
        s.vault = s.vault || n == "vault";
        s.docs = s.docs || n == "docs";
    }
    return s;
}

// A project in one line: P("Site").local().archived().status(YProjectStatus::done).
struct P {
    YProject project;

    explicit P(const QString& name)
    {
        project.id = QUuid::createUuid();
        project.name = name;
        project.createdAt = kCreated;
        project.updatedAt = kCreated;
    }
    P& local() { return project.mode = ProjectMode::local, *this; }
    P& archived() { return project.archivedAt = kCreated, *this; }
    P& status(YProjectStatus value) { return project.status = value, *this; }
    P& access(YProjectMemberRole role, YProjectSectionPermissions sections = {})
    {
        project.access = YProjectAccess{role, sections};
        return *this;
    }
    operator YProject() const { return project; }
};

inline YProject renamed(YProject project, const QString& name)
{
    project.name = name;
    return project;
}

inline QStringList names(const QList<YProject>& projects)
{
    QStringList out;
    for (const YProject& project : projects)
        out.append(project.name);
    return out;
}

// Members are public: the case tables reach them through lambdas.
class ProjectsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        DeviceTimeZone::setOverride(kBerlin);
        clock.set(QDateTime(QDate(2026, 3, 10), QTime(9, 0), kBerlin));
        Clock::setCurrent(&clock);
        // Every project asked for has no tasks, unless a test says otherwise.
        ON_CALL(*tasks, taskProgress(::testing::_, ::testing::_))
            .WillByDefault([](const QList<QUuid>& projectIds, const QString&) {
                QHash<QUuid, YTaskProgress> none;
                for (const QUuid& id : projectIds)
                    none.insert(id, YTaskProgress{});
                return none;
            });
    }

    void TearDown() override
    {
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }

    // A model on the mocks; with `canMove` false its store cannot move projects.
    ProjectsListModel& makeModel(bool canMove = true)
    {
        model = std::make_unique<ProjectsListModel>(
            ProjectsListModel::Stores{projects, tasks, canMove ? syncing : nullptr});
        rowsTester = std::make_unique<QAbstractItemModelTester>(
            model->projectRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        return *model;
    }

    // A model that has loaded `list`; its projects have no tasks unless the test's store says otherwise.
    ProjectsListModel& loaded(const QList<YProject>& list, bool canMove = true)
    {
        makeModel(canMove);
        EXPECT_CALL(*projects, listProjects()).WillOnce(::testing::Return(list)).RetiresOnSaturation();
        model->load();
        ::testing::Mock::VerifyAndClearExpectations(projects.get());
        return *model;
    }

    InlineAsyncScope inlineAsync;
    FixedClock clock;
    std::shared_ptr<::testing::StrictMock<MockProjectStore>> projects =
        std::make_shared<::testing::StrictMock<MockProjectStore>>();
    std::shared_ptr<::testing::NiceMock<MockTaskStore>> tasks = std::make_shared<::testing::NiceMock<MockTaskStore>>();
    std::shared_ptr<::testing::StrictMock<MockProjectSyncing>> syncing =
        std::make_shared<::testing::StrictMock<MockProjectSyncing>>();
    std::unique_ptr<ProjectsListModel> model;
    std::unique_ptr<QAbstractItemModelTester> rowsTester;
};

} // namespace yorvane::test
