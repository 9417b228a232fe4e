// The task board screen with a long list, on the software renderer (no GPU), beside a bare list of the
// same length drawn in the same run:
//
//   BoardScrollFrame    one frame while scrolling the board's table: the list moves and the window is drawn.
//   PlainScrollFrame    the same for a bare list view of one line of text per task: the baseline.
//   OpenInspector       selecting a task and drawing the frame that shows its inspector.
//   PlainFrame          one frame of the board with nothing changed: the baseline of the inspector.
//
// Sizes: 1,000, 5,000 and 10,000 tasks; a third repeat, a quarter carry checklists, all have due dates
// spread over the day and the month.

#include "quick_bench_main.h"
#include "../tests/features/tasks/fake_task_store.h"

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
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace {

using namespace yorvane;

constexpr int kWidth = 1280;
constexpr int kHeight = 820;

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

struct Screen {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* root = nullptr;

    Screen(const QByteArray& qml, const QVariantMap& properties)
    {
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get());
        component.setData(qml, QUrl(QStringLiteral("bench.qml")));
        root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
        window = std::make_unique<QQuickWindow>();
        window->resize(kWidth, kHeight);
        root->setParentItem(window->contentItem());
        window->show();
        window->grabWindow();
    }
    ~Screen()
    {
        root->setParentItem(nullptr);
        delete root;
    }
    QObject* list() const { return root->findChild<QObject*>(QStringLiteral("taskTable")); }
};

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

void scroll(benchmark::State& state, Screen& screen)
{
    QObject* list = screen.list();
    const double range = list->property("contentHeight").toDouble() - kHeight;
    double y = 0;
    for (auto _ : state) {
        y += 37;
        if (y > range)
            y = 0;
        list->setProperty("contentY", y);
        QImage frame = screen.window->grabWindow();
        benchmark::DoNotOptimize(frame);
    }
}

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

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BoardScrollFrame)->Apply(sizes);
BENCHMARK(BM_PlainScrollFrame)->Apply(sizes);
BENCHMARK(BM_OpenInspector)->Apply(sizes);
BENCHMARK(BM_PlainFrame)->Apply(sizes);

} // namespace

int main(int argc, char** argv) { return yorvane::bench::runQuickBenchmarks(argc, argv); }
