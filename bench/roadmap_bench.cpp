// The roadmap of a project on the store of this computer (a real SQLite file), beside bare store reads of the
// same rows in the same run:
//
//   BareList          listRoadmapItems of the project: the baseline of a load.
//   BoardLoad         a fresh board loading the project until its rows are published (goal: ≤ 3× BareList).
//
// On 200, 2,000 and 20,000 items. The tab on the software renderer, with 2,000 items:
//
//   BoardScrollFrame  one frame while scrolling the timeline: the list moves and the window is drawn
//                     (goal: ≤ 16 ms).
//   PlainScrollFrame  the same for a bare list view of one line of text per item: the baseline.
//   StepFrame         a progress step of one row answered by the store and the frame that shows it.
//   StepModel         the same step on the board without a screen: the baseline of the change path.

#include "quick_bench_main.h"

#include "core/async.h"
#include "features/roadmap/roadmap_board_model.h"
#include "store/local/local_project_data_store.h"

#include <benchmark/benchmark.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <map>
#include <memory>

Q_IMPORT_QML_PLUGIN(Yorvane_RoadmapPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace {

using namespace yorvane;

// One store per size for the whole run: filling 20,000 items costs more than the measurements.
struct Roadmap {
    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> store;
    QUuid project;
};

Roadmap& roadmapOf(int count)
{
    static std::map<int, std::unique_ptr<Roadmap>> made;
    std::unique_ptr<Roadmap>& roadmap = made[count];
    if (roadmap)
        return *roadmap;
    roadmap = std::make_unique<Roadmap>();
    roadmap->store = std::make_shared<LocalProjectDataStore>(QStringLiteral("bench"), roadmap->dir.filePath(QStringLiteral("store.sqlite")));
    roadmap->project = roadmap->store->createProject(QUuid::createUuid(), QStringLiteral("Launch"), ProjectMode::local).id;
    const YRoadmapItemStatus statuses[] = {YRoadmapItemStatus::planned, YRoadmapItemStatus::inProgress,
                                           YRoadmapItemStatus::blocked, YRoadmapItemStatus::done};
    for (int i = 0; i < count; ++i) {
        CreateRoadmapItemBody body;
        body.id = QUuid::createUuid();
        body.projectId = roadmap->project;
        body.kind = i % 5 == 0 ? YRoadmapItemKind::milestone : YRoadmapItemKind::phase;
        body.title = QStringLiteral("Roadmap step number %1 of the long plan").arg(i);
        body.status = statuses[i % 4];
        body.position = i;
        if (i % 2 == 0)
            body.startOn = QStringLiteral("2026-03-01");
        if (i % 3 == 0)
            body.targetOn = QStringLiteral("2026-06-30");
        if (i % 4 == 1)
            body.description = QStringLiteral("What this step delivers and who signs it off.");
        roadmap->store->createRoadmapItem(body);
    }
    return *roadmap;
}

void BM_BareList(benchmark::State& state)
{
    Roadmap& roadmap = roadmapOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(roadmap.store->listRoadmapItems(roadmap.project));
}

void BM_BoardLoad(benchmark::State& state)
{
    Roadmap& roadmap = roadmapOf(int(state.range(0)));
    InlineAsyncScope inlineCalls;
    for (auto _ : state) {
        RoadmapBoardModel board(roadmap.store);
        board.load(roadmap.project);
        benchmark::DoNotOptimize(board.itemRows()->rowCount());
    }
}

using Screen = bench::QuickScreen;

const QByteArray kTab = R"(
import QtQuick
import Yorvane.UI
import Yorvane.Roadmap
Item {
    width: 1280; height: 820
    property RoadmapBoardModel board
    property string projectId
    YPageBackground { anchors.fill: parent }
    RoadmapBoardView { anchors.fill: parent; board: parent.board; projectId: parent.projectId; contentHorizontalPadding: 28 }
}
)";

const QByteArray kPlain = R"(
import QtQuick
Item {
    width: 1280; height: 820
    property int rows
    ListView {
        objectName: "roadmapTimeline"
        anchors.fill: parent
        model: rows
        delegate: Text { required property int index; width: 1280; height: 146; text: "Roadmap step number " + index }
    }
}
)";

void scroll(benchmark::State& state, Screen& screen) { bench::scrollFrames(state, screen, QStringLiteral("roadmapTimeline")); }

struct Tab {
    InlineAsyncScope inlineCalls;
    std::unique_ptr<RoadmapBoardModel> board;
    std::unique_ptr<Screen> screen;

    explicit Tab(int count, bool shown)
    {
        Roadmap& roadmap = roadmapOf(count);
        board = std::make_unique<RoadmapBoardModel>(roadmap.store);
        board->load(roadmap.project);
        if (shown)
            screen = std::make_unique<Screen>(kTab, QVariantMap{{QStringLiteral("board"), QVariant::fromValue<QObject*>(board.get())},
                                                                {QStringLiteral("projectId"), roadmap.project.toString(QUuid::WithoutBraces)}});
    }
};

void BM_BoardScrollFrame(benchmark::State& state)
{
    Tab tab(int(state.range(0)), true);
    scroll(state, *tab.screen);
}

void BM_PlainScrollFrame(benchmark::State& state)
{
    Screen screen(kPlain, {{QStringLiteral("rows"), int(state.range(0))}});
    scroll(state, screen);
}

// Steps the second item up and down, so that every step sends a real change.
void step(benchmark::State& state, Tab& tab)
{
    qint64 delta = 10;
    for (auto _ : state) {
        const YRoadmapItem item = tab.board->items().at(1);
        if (item.progressPercent >= 100)
            delta = -10;
        if (item.progressPercent <= 0)
            delta = 10;
        tab.board->adjustProgress(item, delta);
        if (tab.screen) {
            QImage frame = tab.screen->window->grabWindow();
            benchmark::DoNotOptimize(frame);
        }
    }
}

void BM_StepFrame(benchmark::State& state)
{
    Tab tab(int(state.range(0)), true);
    step(state, tab);
}

void BM_StepModel(benchmark::State& state)
{
    Tab tab(int(state.range(0)), false);
    step(state, tab);
}

} // namespace

BENCHMARK(BM_BareList)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardLoad)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardScrollFrame)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScrollFrame)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepFrame)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepModel)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return yorvane::bench::runQuickBenchmarks(argc, argv);
}
