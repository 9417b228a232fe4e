// The company screens' paths that grow with the company: decoding a member page (against parsing the same
// bytes), putting members in order (against a plain stable sort by address), and the members tab's local
// filter with its row values (against copying the list).

#include "app/state/enterprise_state.h"
#include "core/json.h"
#include "features/enterprise/enterprise_rules.h"
#include "features/enterprise/enterprise_section_model.h"
#include "store/wire/enterprise_wire.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace yorvane;

namespace {

const QStringList kStatuses{QStringLiteral("active"), QStringLiteral("invited"), QStringLiteral("suspended"),
                            QStringLiteral("removed")};

QByteArray memberPage(int count)
{
    QJsonArray members;
    for (int i = 0; i < count; ++i) {
        members.append(QJsonObject{{"id", QStringLiteral("m-%1").arg(i)},
                                   {"email", QStringLiteral("person%1@example.test").arg((i * 7919) % count)},
                                   {"name", QStringLiteral("Person %1").arg(i)},
                                   {"role", "member"},
                                   {"status", kStatuses.at(i % 4)},
                                   {"job_function", "developer"},
                                   {"user_id", "7d444840-9dc0-11d1-b245-5ffdce74fad2"},
                                   {"joined_at", 1700000000}});
    }
    return QJsonDocument(QJsonObject{{"members", members}, {"seats", QJsonObject{{"active_member_count", count}}}})
        .toJson(QJsonDocument::Compact);
}

QList<EnterpriseMember> members(int count)
{
    const auto reply = EnterpriseMembersResponseDTO::fromJson(json::camelCaseKeys(json::parseObject(memberPage(count))));
    QList<EnterpriseMember> out;
    for (const auto& row : *reply.members)
        out.append(*row.toModel());
    return out;
}

void BM_ParseMemberPage(benchmark::State& state)
{
    const QByteArray bytes = memberPage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
}

void BM_DecodeMemberPage(benchmark::State& state)
{
    const QByteArray bytes = memberPage(int(state.range(0)));
    for (auto _ : state) {
        const auto reply = EnterpriseMembersResponseDTO::fromJson(json::camelCaseKeys(json::parseObject(bytes)));
        QList<EnterpriseMember> out;
        for (const auto& row : *reply.members)
            out.append(*row.toModel());
        benchmark::DoNotOptimize(out);
    }
}

void BM_StableSortByAddress(benchmark::State& state)
{
    const QList<EnterpriseMember> list = members(int(state.range(0)));
    for (auto _ : state) {
        QList<EnterpriseMember> copy = list;
        std::stable_sort(copy.begin(), copy.end(),
                         [](const EnterpriseMember& a, const EnterpriseMember& b) { return a.email < b.email; });
        benchmark::DoNotOptimize(copy);
    }
}

void BM_MemberOrder(benchmark::State& state)
{
    const QList<EnterpriseMember> list = members(int(state.range(0)));
    for (auto _ : state) {
        QList<EnterpriseMember> copy = list;
        EnterpriseState::sortMembers(copy, QStringLiteral("en_GB"));
        benchmark::DoNotOptimize(copy);
    }
}

void BM_CopyMembers(benchmark::State& state)
{
    const QList<EnterpriseMember> list = members(int(state.range(0)));
    for (auto _ : state) {
        QList<EnterpriseMember> copy;
        for (const EnterpriseMember& member : list)
            copy.append(member);
        benchmark::DoNotOptimize(copy);
    }
}

void BM_FilterAndRows(benchmark::State& state)
{
    const QList<EnterpriseMember> list = members(int(state.range(0)));
    enterprise::MemberFilters filters;
    filters.search = QStringLiteral("person1");
    filters.status = QStringLiteral("active");
    const QUuid self = QUuid::createUuid();
    for (auto _ : state) {
        QList<EnterpriseMemberEntry> rows;
        for (const EnterpriseMember& member : enterprise::filteredMembers(list, filters)) {
            const enterprise::MemberLocks locks = enterprise::memberLocks(member, self);
            EnterpriseMemberEntry entry;
            entry.memberId = member.id;
            entry.displayName = enterprise::displayName(member);
            entry.statusLabel = enterprise::memberStatusLabel(member.status);
            entry.roleLock = locks.role;
            rows.append(entry);
        }
        benchmark::DoNotOptimize(rows);
    }
}

} // namespace

BENCHMARK(BM_ParseMemberPage)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_DecodeMemberPage)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_StableSortByAddress)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_MemberOrder)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_CopyMembers)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_FilterAndRows)->Arg(1000)->Arg(5000)->Arg(20000);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
