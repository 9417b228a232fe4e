// Frame time of the projects list pane scrolling on the software renderer (no GPU) with 100, 500 and 1,000
// projects, against a bare Qt Quick list of as many plain rows of the same height in the same run; and the
// Projects screen's open up to its first frame with 10, 50 and 200 projects (the list, the first project's
// header and tab strip, its section's place without another module's view), against a bare list view of as
// many plain rows opened the same way.

#include "quick_bench_main.h"
#include "core/async.h"
#include "features/projects/projects_list_model.h"
#include "ui/y_theme.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <stdexcept>

Q_IMPORT_QML_PLUGIN(Yorvane_ProjectsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_TasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace {

using namespace yorvane;

// Only the list is read; the projects are cloud projects without task access, so no task list is asked for.
class ListedProjects final : public ProjectStore {
public:
    explicit ListedProjects(QList<YProject> projects)
        : projects_(std::move(projects))
    {
    }
    QList<YProject> listProjects() override { return projects_; }
    YProject createProject(const QUuid&, const QString&, ProjectMode) override { throw std::logic_error("unused"); }
    YProject updateProject(const QUuid&, const UpdateProjectBody&) override { throw std::logic_error("unused"); }
    void deleteProject(const QUuid&) override {}
    QByteArray fetchProjectIcon(const QUuid&) override { return {}; }
    YProject uploadProjectIcon(const QUuid&, const QByteArray&) override { throw std::logic_error("unused"); }
    QByteArray exportProjectJSON(const QUuid&) override { return {}; }

private:
    QList<YProject> projects_;
};

class NoTasks final : public TaskStore {
public:
    QList<YTask> listTasks(const TaskListContext&) override { return {}; }
    QHash<QUuid, YTaskProgress> taskProgress(const QList<QUuid>&, const QString&) override { return {}; }
    YTask createTask(const CreateTaskBody&) override { throw std::logic_error("unused"); }
    YTask updateTask(const QUuid&, const UpdateTaskBody&) override { throw std::logic_error("unused"); }
    void deleteTask(const QUuid&) override {}
    YTask completeOccurrence(const QUuid&, const QString&) override { throw std::logic_error("unused"); }
    YTask uncompleteOccurrence(const QUuid&, const QString&) override { throw std::logic_error("unused"); }
    YChecklistItem createChecklistItem(const CreateChecklistItemBody&) override { throw std::logic_error("unused"); }
    YChecklistItem updateChecklistItem(const QUuid&, const UpdateChecklistItemBody&) override
    {
        throw std::logic_error("unused");
    }
    void deleteChecklistItem(const QUuid&) override {}
    QList<YTaskCategory> listCategories(const TaskListContext&) override { return {}; }
    YTaskCategory createCategory(const QUuid&, const TaskListContext&, const QString&) override
    {
        throw std::logic_error("unused");
    }
    YTaskCategory renameCategory(const QUuid&, const TaskListContext&, const QString&) override
    {
        throw std::logic_error("unused");
    }
    void deleteCategory(const QUuid&, const TaskListContext&) override {}
    YImportApplyResult importTasksCSV(const TaskListContext&, const QString&) override
    {
        throw std::logic_error("unused");
    }
};

QList<YProject> projects(int count)
{
    QList<YProject> out;
    for (int i = 0; i < count; ++i) {
        YProject p;
        p.id = QUuid::createUuid();
        p.name = QStringLiteral("Project %1 of the year").arg(i + 1);
        p.status = YProjectStatus(i % 3);
        p.mode = i % 2 ? ProjectMode::cloud : ProjectMode::local;
        p.access = YProjectAccess{YProjectMemberRole::member, {}};
        out.append(p);
    }
    return out;
}

const QByteArray kPane = R"(
import QtQuick
import Yorvane.Projects
Item {
    width: 320; height: 820
    property ProjectsListModel model
    ProjectListPane { anchors.fill: parent; model: parent.model }
}
)";

// The baseline: as many rows of the card's height in a bare column.
const QByteArray kBare = R"(
import QtQuick
Item {
    width: 320; height: 820
    property int rows
    Flickable {
        objectName: "listScroll"
        anchors.fill: parent
        contentHeight: column.height
        Column {
            id: column
            width: parent.width
            Repeater {
                model: rows
                Rectangle { width: 320; height: 108; color: index % 2 ? "#f4f4f6" : "#ffffff"
                    Text { x: 16; y: 16; text: "Project " + index } }
            }
        }
    }
}
)";

struct Screen {
    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    std::unique_ptr<ProjectsListModel> model;
    QQuickItem* root = nullptr;
    QObject* flick = nullptr;

    Screen(bool bare, int count)
    {
        QVariantMap initial;
        if (bare) {
            initial.insert(QStringLiteral("rows"), count);
        } else {
            InlineAsyncScope inlineAsync;
            model = std::make_unique<ProjectsListModel>(ProjectsListModel::Stores{
                std::make_shared<ListedProjects>(projects(count)), std::make_shared<NoTasks>(), nullptr});
            model->load();
            initial.insert(QStringLiteral("model"), QVariant::fromValue<QObject*>(model.get()));
        }
        QQmlComponent component(engine.get());
        component.setData(bare ? kBare : kPane, QUrl(QStringLiteral("bench.qml")));
        root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(initial));
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
        window->resize(320, 820);
        root->setParentItem(window->contentItem());
        window->show();
        flick = root->findChild<QObject*>(QStringLiteral("listScroll"));
    }
    ~Screen()
    {
        root->setParentItem(nullptr);
        delete root;
    }
};

void scroll(benchmark::State& state, bool bare)
{
    YTheme::setCurrentPreset(ThemePreset::lightCalm);
    Screen screen(bare, int(state.range(0)));
    screen.window->grabWindow();
    bench::scrollFramesOf(state, screen.flick, *screen.window);
}

// One frame while scrolling the list pane.
void BM_ProjectListScrollFrame(benchmark::State& state) { scroll(state, false); }
// The same frame of a bare list of plain rows.
void BM_BareListScrollFrame(benchmark::State& state) { scroll(state, true); }

const QByteArray kScreen = R"(
import QtQuick
import Yorvane.Projects
ProjectsModuleScreen { width: 1280; height: 820 }
)";

// The baseline of an open: a list view that makes the rows in sight, each a plain row of the card's height.
const QByteArray kBareScreen = R"(
import QtQuick
ListView {
    width: 1280; height: 820
    property int rows
    model: rows
    delegate: Rectangle { width: 320; height: 108; color: index % 2 ? "#f4f4f6" : "#ffffff"
        Text { x: 16; y: 16; text: "Project " + index } }
}
)";

// From making the screen to its first frame, the list read at once (the read itself is not the screen's work).
void open(benchmark::State& state, bool bare)
{
    YTheme::setCurrentPreset(ThemePreset::lightCalm);
    const int count = int(state.range(0));
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1280, 820);
    window.show();
    QQmlComponent component(&engine);
    component.setData(bare ? kBareScreen : kScreen, QUrl(QStringLiteral("bench.qml")));
    const QList<YProject> listed = projects(count);
    for (auto _ : state) {
        InlineAsyncScope inlineAsync;
        ProjectsListModel model(ProjectsListModel::Stores{
            std::make_shared<ListedProjects>(listed), std::make_shared<NoTasks>(), nullptr});
        QVariantMap initial;
        if (bare)
            initial.insert(QStringLiteral("rows"), count);
        else
            initial.insert(QStringLiteral("model"), QVariant::fromValue<QObject*>(&model));
        auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(initial));
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
        root->setParentItem(window.contentItem());
        // The screen reads its list on the turn after it is made.
        QCoreApplication::processEvents();
        QImage frame = window.grabWindow();
        benchmark::DoNotOptimize(frame);
        if (!bare && !root->findChild<QObject*>(QStringLiteral("projectDetail")))
            qFatal("the screen opened no project");
        state.PauseTiming();
        root->setParentItem(nullptr);
        delete root;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// The Projects screen's open, up to its first frame.
void BM_ProjectsScreenOpen(benchmark::State& state) { open(state, false); }
// The same of a bare list view.
void BM_BareListOpen(benchmark::State& state) { open(state, true); }

BENCHMARK(BM_ProjectsScreenOpen)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareListOpen)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectListScrollFrame)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareListScrollFrame)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return yorvane::bench::runQuickBenchmarks(argc, argv); }
