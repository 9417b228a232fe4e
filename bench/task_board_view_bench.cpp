// The task board screen with a long list, on the software renderer (no GPU), beside a bare list of the
// same length drawn in the same run:
//
//   BoardScrollFrame    one frame while scrolling the board's table: the list moves and the window is drawn.
//   PlainScrollFrame    the same for a bare list view of one line of text per task: the baseline.
//   OpenInspector       selecting a task and drawing the frame that shows its inspector.
//   PlainFrame          one frame of the board with nothing changed: the baseline of the inspector.
//
// The change path, on 500, 2,000 and 10,000 tasks, each beside the same change on the board's model with no
// screen (its lists read once after the change, as any view of it reads them):
//
//   MoveLastToTop       the last open task dragged onto the first: the store renumbers every task and the
//                       board publishes what it returns; the GUI-thread work of the screen and its view.
//   MoveLastToTopModel  the same on the model alone: the baseline.
//   Tick                the check button of one task, which goes between done and to do.
//   TickModel           the same on the model alone: the baseline.
//
// The first open, on 500, 2,000 and 10,000 tasks, each beside a bare list of as many lines made the same way:
//
//   OpenBoard           the board's screen made on a loaded model and its first frame drawn: what opening a
//                       task list costs on the GUI thread once its rows are read.
//   OpenPlain           the bare list of one line of text per task made and drawn: the baseline.
//
// The load, on the same sizes, beside what any list of the tasks would do with them:
//
//   LoadModel           the board's model reads the store and publishes its lists, which are read once.
//   PlainReadAndFilter  the same read of the store's tasks and categories, split into open and done tasks by
//                       one pass: the baseline.
//
// After the table, each path is set against its baseline size by size, and the growth of each is checked.
//
// Sizes: 1,000, 5,000 and 10,000 tasks; a third repeat, a quarter carry checklists, all have due dates
// spread over the day and the month.

#include "bench_ratios.h"
#include "quick_bench_main.h"
#include "support/fake_task_store.h"

#include "core/async.h"
#include "core/days.h"
#include "features/tasks/task_board_model.h"
#include "ui/y_theme.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimeZone>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Yorvane_TasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace {

using namespace yorvane;

std::shared_ptr<test::FakeTaskStore> makeStore(int count)
{
    auto store = std::make_shared<test::FakeTaskStore>();
    for (int c = 0; c < 6; ++c) {
        YTaskCategory category;
        category.id = QUuid::createUuid();
        category.label = QStringLiteral("Area %1").arg(c);
        store->categories.append(category);
    }
    const QDateTime base(QDate(2026, 3, 1), QTime(6, 0), QTimeZone::utc());
    for (int i = 0; i < count; ++i) {
        YTask task;
        task.id = QUuid::createUuid();
        task.title = QStringLiteral("Task number %1 of the long list").arg(i);
        task.position = i;
        task.createdAt = base;
        task.updatedAt = base;
        task.categoryId = store->categories.at(i % 6).id;
        task.dueAt = base.addSecs(qint64(i % 31) * 86400 + qint64(i % 17) * 3600);
        if (i % 3 == 0)
            task.recurrence = QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TH");
        if (i % 4 == 0) {
            for (int k = 0; k < 4; ++k)
                task.checklistItems.append({QUuid::createUuid(), task.id, QStringLiteral("Step %1").arg(k), k < i % 5, k});
        }
        store->tasks.append(task);
    }
    return store;
}

using Screen = bench::QuickScreen;

const QByteArray kBoard = R"(
import QtQuick
import Yorvane.UI
import Yorvane.Tasks
Item {
    width: 1280; height: 820
    property TaskBoardModel board
    YPageBackground { anchors.fill: parent }
    TaskBoardView { anchors.fill: parent; board: parent.board }
}
)";

const QByteArray kPlain = R"(
import QtQuick
Item {
    width: 1280; height: 820
    property int rows
    ListView {
        objectName: "taskTable"
        anchors.fill: parent
        model: rows
        delegate: Text { required property int index; width: 1280; height: 44; text: "Task number " + index }
    }
}
)";

struct Fixture {
    InlineAsyncScope inlineCalls;
    std::unique_ptr<TaskBoardModel> model;

    explicit Fixture(int count)
    {
        static const bool zone = [] {
            DeviceTimeZone::setOverride(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
            return true;
        }();
        Q_UNUSED(zone);
        model = std::make_unique<TaskBoardModel>(TaskListContext::personal(), makeStore(count), nullptr);
        model->load();
    }
};

void scroll(benchmark::State& state, Screen& screen) { bench::scrollFrames(state, screen, QStringLiteral("taskTable")); }

void BM_BoardScrollFrame(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    Screen screen(kBoard, {{QStringLiteral("board"), QVariant::fromValue<QObject*>(fixture.model.get())}});
    scroll(state, screen);
}

void BM_PlainScrollFrame(benchmark::State& state)
{
    Screen screen(kPlain, {{QStringLiteral("rows"), int(state.range(0))}});
    scroll(state, screen);
}

void BM_OpenInspector(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    Screen screen(kBoard, {{QStringLiteral("board"), QVariant::fromValue<QObject*>(fixture.model.get())}});
    const QList<YTask> tasks = fixture.model->tasks();
    int i = 0;
    for (auto _ : state) {
        fixture.model->setSelectedTaskId(tasks.at(i++ % 8).id);
        QImage frame = screen.window->grabWindow();
        benchmark::DoNotOptimize(frame);
        state.PauseTiming();
        fixture.model->setSelectedTaskId(std::nullopt);
        screen.window->grabWindow();
        state.ResumeTiming();
    }
}

void BM_PlainFrame(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    Screen screen(kBoard, {{QStringLiteral("board"), QVariant::fromValue<QObject*>(fixture.model.get())}});
    for (auto _ : state) {
        QImage frame = screen.window->grabWindow();
        benchmark::DoNotOptimize(frame);
    }
}

// One open: made, shown and drawn. Apart so that an instruction count (callgrind --toggle-collect) can take it
// alone.
Q_NEVER_INLINE QQuickItem* openOnce(QQmlComponent& component, QQuickWindow& window, const QVariantMap& properties)
{
    auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
    if (!root)
        qFatal("%s", qPrintable(component.errorString()));
    root->setParentItem(window.contentItem());
    QImage frame = window.grabWindow();
    benchmark::DoNotOptimize(frame);
    return root;
}

// Makes `qml` in one window and engine again and again, each time drawing its first frame, and deletes what it
// made untimed.
void openFrames(benchmark::State& state, const QByteArray& qml, const QVariantMap& properties)
{
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(Screen::width, Screen::height);
    window.show();
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("bench.qml")));
    // What only the first open of the process does (types compiled, pictures cached) is left out: the same
    // as a person's second visit.
    const auto close = [&window](QQuickItem* root) {
        root->setParentItem(nullptr);
        delete root;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.grabWindow();
    };
    auto* first = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
    if (!first)
        qFatal("%s", qPrintable(component.errorString()));
    first->setParentItem(window.contentItem());
    window.grabWindow();
    close(first);
    for (auto _ : state) {
        QQuickItem* root = openOnce(component, window, properties);
        state.PauseTiming();
        close(root);
        state.ResumeTiming();
    }
}

void BM_OpenBoard(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    openFrames(state, kBoard, {{QStringLiteral("board"), QVariant::fromValue<QObject*>(fixture.model.get())}});
}

void BM_OpenPlain(benchmark::State& state)
{
    openFrames(state, kPlain, {{QStringLiteral("rows"), int(state.range(0))}});
}

// What a view of the model without a screen reads after a change.
void readLists(const TaskBoardModel& model)
{
    benchmark::DoNotOptimize(model.openTasks().size());
    benchmark::DoNotOptimize(model.completedTasks().size());
    benchmark::DoNotOptimize(model.completionProgress());
}

// What the event loop does after a click before the next one: rows a change dropped are deleted there. A
// loop that never returns to it would pile them up and time their pile instead of the change.
void afterTheClick()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void moveLastToTop(TaskBoardModel& model)
{
    const QList<YTask>& open = model.openTasks();
    model.moveTask(open.last().id, open.first().id);
}

// A plain task in the middle of the list: its tick takes it between the open and the completed rows.
YTask tickedTask(const TaskBoardModel& model)
{
    const QList<YTask>& tasks = model.tasks();
    for (qsizetype i = tasks.size() / 2; i < tasks.size(); ++i) {
        if (!tasks.at(i).isRecurring())
            return tasks.at(i);
    }
    return tasks.first();
}

void BM_MoveLastToTop(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    Screen screen(kBoard, {{QStringLiteral("board"), QVariant::fromValue<QObject*>(fixture.model.get())}});
    for (auto _ : state) {
        moveLastToTop(*fixture.model);
        afterTheClick();
    }
}

void BM_MoveLastToTopModel(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    for (auto _ : state) {
        moveLastToTop(*fixture.model);
        readLists(*fixture.model);
        afterTheClick();
    }
}

void BM_Tick(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    Screen screen(kBoard, {{QStringLiteral("board"), QVariant::fromValue<QObject*>(fixture.model.get())}});
    const YTask task = tickedTask(*fixture.model);
    for (auto _ : state) {
        fixture.model->toggleCompletion(task);
        afterTheClick();
    }
}

void BM_TickModel(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    const YTask task = tickedTask(*fixture.model);
    for (auto _ : state) {
        fixture.model->toggleCompletion(task);
        readLists(*fixture.model);
        afterTheClick();
    }
}

void BM_LoadModel(benchmark::State& state)
{
    Fixture fixture(int(state.range(0)));
    for (auto _ : state) {
        fixture.model->load();
        readLists(*fixture.model);
        afterTheClick();
    }
}

void BM_PlainReadAndFilter(benchmark::State& state)
{
    const std::shared_ptr<test::FakeTaskStore> store = makeStore(int(state.range(0)));
    const TaskListContext context = TaskListContext::personal();
    for (auto _ : state) {
        const QList<YTask> tasks = store->listTasks(context);
        benchmark::DoNotOptimize(store->listCategories(context));
        QList<YTask> open;
        QList<YTask> done;
        for (const YTask& task : tasks)
            (task.status == YTaskStatus::done ? done : open).append(task);
        benchmark::DoNotOptimize(open.constData());
        benchmark::DoNotOptimize(done.constData());
    }
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

void changeSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BoardScrollFrame)->Apply(sizes);
BENCHMARK(BM_PlainScrollFrame)->Apply(sizes);
BENCHMARK(BM_OpenInspector)->Apply(sizes);
BENCHMARK(BM_PlainFrame)->Apply(sizes);
BENCHMARK(BM_MoveLastToTop)->Apply(changeSizes);
BENCHMARK(BM_MoveLastToTopModel)->Apply(changeSizes);
BENCHMARK(BM_Tick)->Apply(changeSizes);
BENCHMARK(BM_TickModel)->Apply(changeSizes);
BENCHMARK(BM_OpenBoard)->Apply(changeSizes);
BENCHMARK(BM_OpenPlain)->Apply(changeSizes);
BENCHMARK(BM_LoadModel)->Apply(changeSizes);
BENCHMARK(BM_PlainReadAndFilter)->Apply(changeSizes);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    yorvane::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio("BM_BoardScrollFrame", "BM_PlainScrollFrame", 0, false);
    reporter.printRatio("BM_OpenInspector", "BM_PlainFrame", 0, false);
    reporter.printRatio("BM_OpenBoard", "BM_OpenPlain", 0, false);
    reporter.printRatio("BM_LoadModel", "BM_PlainReadAndFilter", 0, false);
    reporter.printRatio("BM_MoveLastToTop", "BM_MoveLastToTopModel", 0, false);
    reporter.printRatio("BM_Tick", "BM_TickModel", 0, false);
    reporter.printGrowth();
    return 0;
}
