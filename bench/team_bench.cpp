// The share pane's work for a big team, beside bare loops over the same data in the same run:
//
//   BareSort          the team's members sorted by role and address, as the store hands them: the baseline.
//   PanelLoad         a pane model loading that team until its member rows are published (goal: ≤ 3× BareSort).
//   BareScan          one lower-cased substring test over every company member: the baseline of a keystroke.
//   CompanyKeystroke  one changed search text in the grant box: the company's loaded members filtered and the
//                     first rows published (goal: ≤ 2 ms for 1,000 members).
//
// On 100, 1,000 and 10,000 members.

#include "core/async.h"
#include "features/projects/project_team_panel_model.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace yorvane;

YProjectTeam teamOf(int count)
{
    YProjectTeam team;
    team.project.id = QUuid::createUuid();
    YProjectAccess access;
    access.role = YProjectMemberRole::owner;
    team.project.access = access;
    team.owner.id = QStringLiteral("owner:1");
    team.owner.role = YProjectMemberRole::owner;
    team.owner.email = QStringLiteral("owner@example.test");
    for (int i = 0; i < count; ++i) {
        YProjectMember m;
        m.id = QStringLiteral("m%1").arg(i);
        m.role = i % 7 == 0 ? YProjectMemberRole::manager : YProjectMemberRole::member;
        m.email = QStringLiteral("person%1@example.test").arg((i * 7919) % count);
        m.name = QStringLiteral("Person %1").arg(i);
        m.sections.tasks = true;
        team.members.append(m);
    }
    return team;
}

class FixedTeam final : public TeamStore {
public:
    explicit FixedTeam(YProjectTeam team)
        : team_(std::move(team))
    {
    }
    YProjectTeam loadProjectTeam(const QUuid&) override { return team_; }
    YProjectInvite createProjectInvite(const QUuid&, const CreateProjectInviteBody&) override
    {
        throw std::logic_error("unused");
    }
    YProjectMember updateProjectMember(const QUuid&, const QString&, const std::optional<YProjectMemberRole>&,
                                       const std::optional<QString>&,
                                       const std::optional<YProjectSectionPermissions>&) override
    {
        throw std::logic_error("unused");
    }
    bool removeProjectMember(const QUuid&, const QString&) override { throw std::logic_error("unused"); }

private:
    YProjectTeam team_;
};

class Company final : public ProjectCompanyDirectory {
public:
    explicit Company(int count)
    {
        for (int i = 0; i < count; ++i)
            list.append({QStringLiteral("c%1").arg(i), QStringLiteral("colleague%1@company.test").arg(i),
                         QStringLiteral("Colleague %1").arg(i), QStringLiteral("active"), i % 3 != 0});
    }
    bool hasMembership() const override { return true; }
    bool canReadMembers() const override { return true; }
    QList<team::CompanyMember> members() const override { return list; }
    void search(const QString&, int) override {}

    QList<team::CompanyMember> list;
};

void BareSort(benchmark::State& state)
{
    const YProjectTeam team = teamOf(int(state.range(0)));
    for (auto _ : state) {
        QList<YProjectMember> members = team.members;
        members.prepend(team.owner);
        std::stable_sort(members.begin(), members.end(), [](const YProjectMember& a, const YProjectMember& b) {
            if (a.role != b.role)
                return int(a.role) < int(b.role);
            return a.email.compare(b.email, Qt::CaseInsensitive) < 0;
        });
        benchmark::DoNotOptimize(members);
    }
}

void PanelLoad(benchmark::State& state)
{
    const YProjectTeam team = teamOf(int(state.range(0)));
    auto store = std::make_shared<FixedTeam>(team);
    InlineAsyncScope inlineCalls;
    for (auto _ : state) {
        ProjectTeamPanelModel panel(team.project, store);
        panel.load();
        benchmark::DoNotOptimize(panel.memberCount());
    }
}

void BareScan(benchmark::State& state)
{
    const Company company(int(state.range(0)));
    const QString q = QStringLiteral("colleague9");
    for (auto _ : state) {
        int hits = 0;
        for (const team::CompanyMember& m : company.list)
            hits += m.email.toLower().contains(q) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}

void CompanyKeystroke(benchmark::State& state)
{
    Company company(int(state.range(0)));
    ProjectTeamPanelModel panel(teamOf(0).project, std::make_shared<FixedTeam>(teamOf(0)));
    panel.setCompanyDirectory(&company);
    int i = 0;
    for (auto _ : state) {
        // Alternate two texts so that every step is a change.
        panel.setEnterpriseMemberQuery(++i % 2 ? QStringLiteral("colleague9") : QStringLiteral("colleague99"));
        benchmark::DoNotOptimize(panel.companyEntries().size());
    }
}

BENCHMARK(BareSort)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanelLoad)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareScan)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompanyKeystroke)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
