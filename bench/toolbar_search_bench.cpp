// The top bar's search per keystroke, on 200 projects and 1,000, 5,000 and 20,000 work items kept in memory:
//
//   BareScan        a plain substring test over the same, already lower-cased search texts: the baseline.
//   Matches         the catalogue's matching of one query: pages, then projects, then items, cut to 18
//                   (goal: ≤ 3× BareScan, linear in the items).
//   ModelKeystroke  one keystroke in the field's model: the matching and the popover's rows published.
//   BareLowerCase   Qt's lower-casing of the items' fields joined with blanks: the baseline of Prepare.
//   PrepareItems    the items' search texts made as a read makes them, on its worker (goal: below BareLowerCase;
//                   the read keeps the popover's busy mark up until it is done).
//
// Queries: one that matches nothing (every candidate is scanned) and one that matches a few items.

#include "app/toolbar_search.h"
#include "app/toolbar_search_model.h"
#include "support/mock_overview_store.h"
#include "support/mock_project_store.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <map>

namespace {

using namespace yorvane;

constexpr int kProjects = 200;

struct Cached {
    QList<YProject> projects;
    QList<YOverviewItem> items;
};

const Cached& cachedOf(int items)
{
    static std::map<int, Cached> made;
    Cached& cached = made[items];
    if (!cached.projects.isEmpty())
        return cached;
    static const YOverviewItemKind kinds[] = {YOverviewItemKind::task, YOverviewItemKind::reminder,
                                              YOverviewItemKind::vaultRenewal,
                                              YOverviewItemKind::subscriptionPayment,
                                              YOverviewItemKind::roadmapTarget};
    for (int p = 0; p < kProjects; ++p) {
        YProject project;
        project.id = QUuid::createUuid();
        project.name = QStringLiteral("Project %1 harbour works").arg(p);
        project.mode = p % 2 ? ProjectMode::cloud : ProjectMode::local;
        cached.projects.append(project);
    }
    for (int i = 0; i < items; ++i) {
        YOverviewItem item;
        item.id = QStringLiteral("item-%1").arg(i);
        item.kind = kinds[i % 5];
        item.title = QStringLiteral("Review the quarterly figures, part %1").arg(i);
        item.projectName = cached.projects.at(i % kProjects).name;
        item.status = QStringLiteral("todo");
        cached.items.append(item);
    }
    // A few items a query finds.
    for (int i = 0; i < items; i += items / 4)
        cached.items[i].title = QStringLiteral("Renew the Lisbon office lease");
    return cached;
}

QString queryOf(int which) { return which == 0 ? QStringLiteral("xylophone") : QStringLiteral("lisbon"); }

void BM_BareScan(benchmark::State& state)
{
    const Cached& cached = cachedOf(int(state.range(0)));
    QStringList texts;
    for (const YProject& project : cached.projects)
        texts.append(toolbar_search::projectSearchText(project));
    for (const YOverviewItem& item : cached.items)
        texts.append(toolbar_search::itemSearchText(item));
    const QString query = queryOf(int(state.range(1)));
    for (auto _ : state) {
        int found = 0;
        for (const QString& text : std::as_const(texts))
            found += text.contains(query) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetComplexityN(state.range(0));
}

void BM_Matches(benchmark::State& state)
{
    const Cached& cached = cachedOf(int(state.range(0)));
    const ToolbarSearchCatalog catalog(cached.projects, cached.items);
    const QString query = queryOf(int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.matches(query));
    state.SetComplexityN(state.range(0));
}

// What the model does between two keystrokes, the reads kept: the query changes and the rows are published.
void BM_ModelKeystroke(benchmark::State& state)
{
    const Cached& cached = cachedOf(int(state.range(0)));
    auto projects = std::make_shared<::testing::NiceMock<test::MockProjectStore>>();
    auto overview = std::make_shared<::testing::NiceMock<test::MockOverviewStore>>();
    YOverviewSnapshot snapshot;
    snapshot.items = cached.items;
    ON_CALL(*projects, listProjects()).WillByDefault(::testing::Return(cached.projects));
    ON_CALL(*overview, loadOverview(::testing::_, ::testing::_)).WillByDefault(::testing::Return(snapshot));
    ToolbarSearchModel model({projects, overview}, nullptr, [] { return QDateTime::currentDateTimeUtc(); },
                             QTimeZone::utc());
    {
        // The one load of a focus, done before the typing is timed.
        InlineAsyncScope inlineCalls;
        model.setAccount(QStringLiteral("bench"));
        model.loadIfDue();
    }
    const QString query = queryOf(int(state.range(1)));
    bool longer = false;
    for (auto _ : state) {
        // Typing and taking back the last letter, as a person refines a query.
        model.setText(longer ? query : query.chopped(1));
        longer = !longer;
    }
    state.SetComplexityN(state.range(0));
}

void BM_BareLowerCase(benchmark::State& state)
{
    const Cached& cached = cachedOf(int(state.range(0)));
    for (auto _ : state) {
        QStringList texts;
        texts.reserve(cached.items.size());
        for (const YOverviewItem& item : cached.items)
            texts.append((item.title + u' ' + item.projectName.value_or(QString()) + u' ' + wireString(item.kind)
                          + u' ' + item.status.value_or(QString()))
                             .toLower());
        benchmark::DoNotOptimize(texts);
    }
    state.SetComplexityN(state.range(0));
}

void BM_PrepareItems(benchmark::State& state)
{
    const Cached& cached = cachedOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ToolbarSearchItems(cached.items));
    state.SetComplexityN(state.range(0));
}

void sizes(benchmark::internal::Benchmark* bench)
{
    for (int query : {0, 1}) {
        for (int items : {1000, 5000, 20000})
            bench->Args({items, query});
    }
    bench->ArgNames({"items", "query"});
}

BENCHMARK(BM_BareScan)->Apply(sizes);
BENCHMARK(BM_Matches)->Apply(sizes);
BENCHMARK(BM_ModelKeystroke)->Apply(sizes);
BENCHMARK(BM_BareLowerCase)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_PrepareItems)->Arg(1000)->Arg(5000)->Arg(20000);

} // namespace

BENCHMARK_MAIN();
