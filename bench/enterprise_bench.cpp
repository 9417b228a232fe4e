// The company screens' paths that grow with the company: decoding a member page (against parsing the same
// bytes), putting members in order (against a plain stable sort by address), and the members tab's local
// filter with its row values (against copying the list).
//
// Typing a search on the members tab with the whole company listed, on the software renderer (no GPU):
//
//   TypeSearchFrame    one keystroke (typing "maria" and erasing it again, one letter per step): the section
//                      narrows its rows and the window is drawn.
//   TypeSearchModel    the same keystroke on the section model alone, its rows read once: the model's share.
//   StillFrame         one frame of the same window with nothing changed: the baseline of the frame.
//
// Sizes: 1,000, 2,000 and 5,000 members listed.

#include "app/state/enterprise_state.h"
#include "core/json.h"
#include "features/enterprise/enterprise_rules.h"
#include "features/enterprise/enterprise_section_model.h"
#include "store/wire/enterprise_wire.h"

#include "quick_bench_main.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

// Times two groups of work on generated companies. The list group builds JSON bytes with
// memberPage(), decodes them into members, and sets decoding, sorting and filtering beside plain
// work on the same data. The search group has company() fill an EnterpriseState, which a
// SectionScreen shows in a window or a section model reads directly, and replays kKeystrokes
// against it. The data is built before each timed loop, so its cost is not in the results. The
// plugin imports link in the static QML modules that the kSection text imports by name.
Q_IMPORT_QML_PLUGIN(Yorvane_EnterprisePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace yorvane;

namespace {

// The order matters: company() indexes with i % 3, so it never reaches "removed", and it gives no
// user id where the index is 1, "invited". memberPage() indexes with i % 4 and uses all four.
const QStringList kStatuses{QStringLiteral("active"), QStringLiteral("invited"), QStringLiteral("suspended"),
                            QStringLiteral("removed")};

QByteArray memberPage(int count)
{
    QJsonArray members;
    for (int i = 0; i < count; ++i) {
        // 7919 is prime and shares no factor with the registered sizes, so (i * 7919) % count
        // gives each number below count once, out of order: with count 1000, i = 1, 2, 3 give 919,
        // 838, 757. The sorts thus start from distinct, unsorted addresses. A count that is a
        // multiple of 7919 would give every member address 0.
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
    // The page's keys are in snake case, such as user_id, and are renamed before the DTO reads
    // them. The reply stays in a variable because the loop below walks a list inside it, which a
    // temporary might not keep alive.
    const auto reply = EnterpriseMembersResponseDTO::fromJson(json::camelCaseKeys(json::parseObject(memberPage(count))));
    QList<EnterpriseMember> out;
    // Both dereferences rely on memberPage() writing the members array and rows that convert, so
    // its keys must stay in step with the DTO.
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
        // The steps of members() are repeated here because calling it would also time the building
        // of the page.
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
        // The assignment only shares the data; the first non-const access, copy.begin(), makes the
        // real copy, so that copy is part of the time. Sorting one list again and again would
        // measure sorted input from the second iteration on.
        QList<EnterpriseMember> copy = list;
        // Compares by code unit, without a locale: "person10@" comes before "person2@", and also
        // before "person1@", since '0' is below '@'.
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
        // Sorts in place from the same unsorted list as BM_StableSortByAddress, so the two times
        // differ by the ordering rule and not by the input.
        EnterpriseState::sortMembers(copy, QStringLiteral("en_GB"));
        benchmark::DoNotOptimize(copy);
    }
}

void BM_CopyMembers(benchmark::State& state)
{
    const QList<EnterpriseMember> list = members(int(state.range(0)));
    for (auto _ : state) {
        // Appends one by one, because copy = list would only share the data and cost the same at
        // every size. Nothing is reserved, as with the rows in BM_FilterAndRows.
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
    // A new random id, so it is not the user id that all the generated members share.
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

// A company of `count` members with the names people type, every one listed on the members tab.
std::unique_ptr<EnterpriseState> company(int count)
{
    static const QStringList names{QStringLiteral("Maria"), QStringLiteral("Mario"), QStringLiteral("Marek"),
                                   QStringLiteral("Ann"),   QStringLiteral("Omar"),  QStringLiteral("Lena"),
                                   QStringLiteral("Tomas"), QStringLiteral("Yuki")};
    auto state = std::make_unique<EnterpriseState>();
    EnterpriseAccountProfile account;
    account.accountId = QStringLiteral("acct-1");
    account.role = QStringLiteral("admin");
    account.canUpdateProfile = true;
    account.companyProfile.displayName = QStringLiteral("Acme Studio");
    account.activeMemberCount = count;
    state->setAccount(account);
    QList<EnterpriseMember> list;
    for (int i = 0; i < count; ++i) {
        EnterpriseMember member;
        member.id = QStringLiteral("m-%1").arg(i);
        // The eight names repeat, so each search step fits a known share of them: "mar" is in
        // Maria, Mario, Marek and Omar (4 of 8), "mari" in 2 and "maria" in 1, which is 125 of
        // 1,000 members.
        const QString& first = names.at(i % names.size());
        member.name = QStringLiteral("%1 Person %2").arg(first).arg(i);
        member.email = QStringLiteral("%1.%2@example.test").arg(first.toLower()).arg(i);
        member.role = i % 10 == 0 ? QStringLiteral("hr") : QStringLiteral("member");
        member.status = kStatuses.at(i % 3);
        member.jobFunction = QStringLiteral("developer");
        // Index 1 in kStatuses is "invited": member 4 has 4 % 3 = 1 and so gets no user id.
        if (i % 3 != 1)
            member.userId = QUuid::createUuid();
        list.append(member);
    }
    state->setMembers(list);
    return state;
}

// Typing "maria" one letter at a time and erasing it again.
const QStringList kKeystrokes{QStringLiteral("m"),    QStringLiteral("ma"),  QStringLiteral("mar"),
                              QStringLiteral("mari"), QStringLiteral("maria"), QStringLiteral("mari"),
                              QStringLiteral("mar"),  QStringLiteral("ma"),  QStringLiteral("m"), QString()};

const QByteArray kSection = R"(
import QtQuick
import Yorvane.UI
import Yorvane.Enterprise
Rectangle {
    width: 1280; height: 820
    color: YTheme.background
    property QtObject company
    Flickable {
        anchors.fill: parent
        contentHeight: section.implicitHeight + 48
        EnterpriseManagementSection {
            id: section
            objectName: "section"
            x: 24; y: 24
            width: parent.width - 48
            source: company as EnterpriseSource
        }
    }
}
)";

// The window holds a bare pointer to the state, so state is declared before screen: members are
// destroyed in reverse order, and the window goes first. The section pointer is not owned and is
// valid only while the screen lives.
struct SectionScreen {
    std::unique_ptr<EnterpriseState> state;
    std::unique_ptr<bench::QuickScreen> screen;
    QObject* section = nullptr;

    explicit SectionScreen(int count) : state(company(count))
    {
        screen = std::make_unique<bench::QuickScreen>(
            kSection, QVariantMap{{QStringLiteral("company"), QVariant::fromValue<QObject*>(state.get())}});
        // Looks up the item by the objectName given in kSection, then keeps its model rather than
        // the item, so that the benchmarks can set the tab and the search directly.
        section = screen->find(QStringLiteral("section"))->property("sectionModel").value<QObject*>();
        section->setProperty("selectedTab", QStringLiteral("members"));
        // Draws the members tab once here, so that the first frame's setup is not timed.
        screen->window->grabWindow();
    }
};

void BM_TypeSearchFrame(benchmark::State& state)
{
    SectionScreen screen(int(state.range(0)));
    qsizetype step = 0;
    for (auto _ : state) {
        // The ten entries are replayed in a circle, and neighbours differ even where the end meets
        // the start, so every iteration changes the search.
        screen.section->setProperty("memberSearch", kKeystrokes.at(step++ % kKeystrokes.size()));
        QImage frame = screen.screen->window->grabWindow();
        benchmark::DoNotOptimize(frame);
    }
}

void BM_TypeSearchModel(benchmark::State& state)
{
    // Declared before the model, which uses it by pointer, so that it is destroyed after it.
    const std::unique_ptr<EnterpriseState> source = company(int(state.range(0)));
    EnterpriseSectionModel model(source.get(), {});
    model.appear();
    model.setSelectedTab(QStringLiteral("members"));
    qsizetype step = 0;
    for (auto _ : state) {
        model.setMemberSearch(kKeystrokes.at(step++ % kKeystrokes.size()));
        // Reads the rows after each keystroke, so that the work of making them is counted even if
        // the model puts it off until they are asked for.
        benchmark::DoNotOptimize(model.memberEntries().size());
    }
}

void BM_StillFrame(benchmark::State& state)
{
    SectionScreen screen(int(state.range(0)));
    for (auto _ : state) {
        // A changed window with the same content: the whole scene is drawn again.
        screen.screen->window->contentItem()->update();
        QImage frame = screen.screen->window->grabWindow();
        benchmark::DoNotOptimize(frame);
    }
}

} // namespace

BENCHMARK(BM_ParseMemberPage)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_DecodeMemberPage)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_StableSortByAddress)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_MemberOrder)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_CopyMembers)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_FilterAndRows)->Arg(1000)->Arg(5000)->Arg(20000);
// The three window and model benchmarks share their sizes, so that a keystroke's frame can be set
// against the still frame and the model's share for the same company.
BENCHMARK(BM_TypeSearchFrame)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeSearchModel)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillFrame)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

// BENCHMARK_MAIN() would create no QGuiApplication, which the windows of SectionScreen need.
int main(int argc, char** argv) { return yorvane::bench::runQuickBenchmarks(argc, argv); }
