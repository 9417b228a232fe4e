// The program bench_large_account_shell starts and measures: the application made from the same pieces as its
// own main (the production setup, the application state, the plain engine and the main window, shown by the
// first-screen gate), on the demo switch's account with the demo's seeding replaced: the large account's
// store was put in the data folder before the start. With "--demo-seeding" the demo's own seeding runs, for
// the demo-sized account of the same program; with "--seed=<projects>" it only writes the large account (the
// demo workspace, as the demo's seeding writes it, and beside it the projects and the person's years of
// records) into the demo scope's store of the data folder and ends.
//
// Once the first screen has settled, it runs the steps of "--steps=" one after the other, as a person does them,
// each once the one before settled (its module's loader holds its screen, the store work it started has ended
// and the GUI thread has been idle for a tenth of a second): a module's name opens it from the sidebar;
// "projectFinance" the Finance tab of the first project; "projectTasks" the task board of the long board (the
// first project where there is none); "personalFinance" the Personal module's Finance section; "search" gives
// the top bar's search field the keyboard; "drag" moves the last open task of the board on screen to the top.
// Per step it prints "step <name> work <ms> drawing <ms> longest <ms> resident <MiB> peak <MiB>" (the GUI
// thread's processor time apart from drawing frames, the time it spent drawing them, the longest it was held
// busy at a stretch, what is resident once the step settled and the most that was resident during the step),
// then "memory <resident MiB> <peak MiB>" of the whole run and "done". Before the steps it prints "start frame
// <ms> settled <ms> longest <ms> cpu <ms> stall <ms> peak <MiB>": the monotonic clock at the first frame drawn
// and when the first screen stood still (the GUI thread idle, no store work running), the longest the GUI
// thread was held busy at a stretch from exec until then, apart from drawing frames (the processor time
// between two turns of a 2 ms timer), the GUI thread's processor time from its start until the first screen
// stood still, the longest the event loop was held between two turns of that timer after the first frame
// (wall clock, drawing included: what a person sees as a frozen window), and the most that was resident.

#include "large_account_seed.h"

#include "app/app_info.h"
#include "app/first_screen_gate.h"
#include "app/production_setup.h"
#include "app/qml_plugins.h"
#include "app/start_measure.h"
#include "app/state/app_state.h"
#include "app/state/navigation_state.h"
#include "app/state/preferences_state.h"
#include "core/async.h"
#include "demo/demo_workspace.h"
#include "demo/marketing_demo_content.h"
#include "demo/marketing_demo_mode.h"
#include "features/kit/view_ids.h"
#include "store/local/local_project_data_store.h"

#include <QAbstractListModel>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using yorvane::start_measure::argumentValue;
using yorvane::start_measure::threadMilliseconds;

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const QByteArray& key)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Of the task boards under `root` (the items whose `board` property holds one), the one with the most open
// tasks.
QObject* taskBoardUnder(QQuickItem* root)
{
    if (!root)
        return nullptr;
    const auto openRows = [](QObject* board) {
        auto* rows = board ? board->property("openTasks").value<QAbstractListModel*>() : nullptr;
        return rows ? rows->rowCount() : -1;
    };
    QObject* best = nullptr;
    if (auto* board = root->property("board").value<QObject*>();
        board && QByteArray(board->metaObject()->className()).endsWith("TaskBoardModel"))
        best = board;
    for (QQuickItem* child : root->childItems()) {
        QObject* found = taskBoardUnder(child);
        if (found && openRows(found) > openRows(best))
            best = found;
    }
    return best;
}

class StepMeasurement : public QObject {
public:
    StepMeasurement(QQuickWindow* window, yorvane::AppState& state, QStringList steps)
        : window_(window)
        , state_(state)
        , steps_(std::move(steps))
    {
        connect(window_, &QQuickWindow::frameSwapped, this, &StepMeasurement::frameDrawn);
        drawing_.follow(window_, this);
        connect(&state_, &yorvane::AppState::screenChanged, window_, &QQuickWindow::update);
        connect(&polling_, &QTimer::timeout, this, &StepMeasurement::poll);
        // Until the first screen settles, a timer that wants to run every few milliseconds sees how long the
        // thread was held between its turns.
        heartbeat_.setTimerType(Qt::PreciseTimer);
        heartbeat_.setInterval(2);
        connect(&heartbeat_, &QTimer::timeout, this, [this] {
            const double wall = monotonicMilliseconds();
            if (firstFrameAt_ > 0 && turnAt_ > 0)
                longestStall_ = std::max(longestStall_, wall - std::max(turnAt_, firstFrameAt_));
            turnAt_ = wall;
            const double now = threadMilliseconds();
            if (stretchFrom_ > 0)
                longestStretch_ = std::max(longestStretch_, now - stretchFrom_ - (drawing_.total() - drawingAtStretch_));
            stretchFrom_ = now;
            drawingAtStretch_ = drawing_.total();
        });
        heartbeat_.start();
    }

private:
    void frameDrawn()
    {
        if (firstFrameAt_ <= 0)
            firstFrameAt_ = monotonicMilliseconds();
        if (shown_ || !yorvane::FirstScreenGate::firstScreenReady(window_, state_))
            return;
        shown_ = true;
        // The first screen settles before the first step, so that what it still loads is not counted.
        begin(QString());
        polling_.start(25);
    }

    void poll()
    {
        const double now = threadMilliseconds();
        const double used = now - lastPoll_;
        lastPoll_ = now;
        longest_ = std::max(longest_, used - (drawing_.total() - drawingAtPoll_));
        drawingAtPoll_ = drawing_.total();
        if (!hostName_.isEmpty() && !host_)
            host_ = yorvane::findNamedItem(window_->contentItem(), hostName_);
        const bool ready = hostName_.isEmpty() || (host_ && host_->property("status").toInt() == 1);
        // The store work a step started counts once its result is on screen: a drag's writes end on a
        // worker, and what their continuation does on this thread belongs to the drag, not to the next step.
        const bool idle = yorvane::asyncPool().activeThreadCount() == 0;
        quietPolls_ = ready && idle && used < 0.5 ? quietPolls_ + 1 : 0;
        // Still since the poll before this first quiet one.
        if (quietPolls_ == 1) {
            quietSince_ = previousPollAt_;
            quietCpu_ = lastPollCpu_;
        }
        lastPollCpu_ = now;
        previousPollAt_ = monotonicMilliseconds();
        // A person acts on a screen that has stood still for a while, and a step's animations may pause in the
        // middle (a scroll bar waits 450 ms before it fades): a step lasts at least 1.2 s, so that the rest of
        // its animations is not billed to the next one.
        const bool settled = quietPolls_ >= 4 && polls_ >= kShortestStepPolls;
        ++polls_;
        if (!settled && polls_ < 400)
            return;
        const double stepPeak = statusMiB("VmHWM");
        peakMiB_ = std::max(peakMiB_, stepPeak);
        if (!current_.isEmpty()) {
            const double drawn = drawing_.total() - drawingAtStart_;
            std::fprintf(stdout, "step %s work %.2f drawing %.2f longest %.2f%s resident %.1f peak %.1f\n",
                         qPrintable(current_), now - start_ - drawn, drawn, longest_, settled ? "" : " unsettled",
                         statusMiB("VmRSS"), stepPeak);
            std::fflush(stdout);
        } else {
            heartbeat_.stop();
            settledCpu_ = quietCpu_;
            std::fprintf(stdout, "start frame %.2f settled %.2f longest %.2f cpu %.2f stall %.2f peak %.1f\n",
                         firstFrameAt_, std::max(quietSince_, firstFrameAt_), longestStretch_, settledCpu_,
                         longestStall_, stepPeak);
            std::fflush(stdout);
            std::fprintf(stderr, "start resident %.1f peak %.1f\n", statusMiB("VmRSS"), stepPeak);
        }
        if (!steps_.isEmpty()) {
            resetPeak();
            begin(steps_.takeFirst());
            return;
        }
        polling_.stop();
        std::fprintf(stdout, "memory %.1f %.1f\ndone\n", statusMiB("VmRSS"), peakMiB_);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    // What a step needs to look up is looked up before its clock starts: only what the person's action
    // causes is counted.
    void begin(const QString& step)
    {
        yorvane::NavigationState& navigation = *state_.navigation();
        current_ = step;
        host_ = nullptr;
        hostName_.clear();
        std::function<void()> act;
        bool moduleStep = false;
        if (step == u"projectFinance"_s || step == u"projectTasks"_s) {
            const QList<yorvane::YProject> projects = state_.store().store()->listProjects();
            if (projects.isEmpty())
                return fail("no project to open");
            // The finance of the first project by name; the tasks of the long board where there is one.
            auto chosen = std::min_element(projects.begin(), projects.end(),
                                           [](const auto& a, const auto& b) { return a.name < b.name; });
            if (step == u"projectTasks"_s) {
                if (const auto board = std::find_if(projects.begin(), projects.end(), [](const auto& project) {
                        return project.name == QLatin1String(yorvane::bench::kLongBoardName);
                    });
                    board != projects.end())
                    chosen = board;
            }
            const QUuid id = chosen->id;
            const QString tab = step == u"projectFinance"_s ? u"finance"_s : u"tasks"_s;
            hostName_ = u"projectsHost"_s;
            // The project first, then its tab, as every screen of the application that opens a project's tab
            // asks for it: the tab alone would first be shown for the project already on screen.
            act = [&navigation, id, tab] {
                navigation.setProjectTargetId(id);
                navigation.setProjectTargetTab(tab);
                navigation.setSelectedModule(u"projects"_s);
            };
        } else if (step == u"personalFinance"_s) {
            hostName_ = u"personalHost"_s;
            act = [&navigation] {
                navigation.setPersonalTargetSection(u"finance"_s);
                navigation.setSelectedModule(u"personal"_s);
            };
        } else if (step == u"search"_s) {
            QQuickItem* field = yorvane::findNamedItem(window_->contentItem(), u"searchField"_s);
            if (!field)
                return fail("no search field");
            act = [field] { field->forceActiveFocus(Qt::MouseFocusReason); };
        } else if (step == u"drag"_s) {
            QObject* board = taskBoardUnder(yorvane::findNamedItem(window_->contentItem(), u"projectsHost"_s));
            // The board's own order of its open tasks.
            auto* rows = board ? board->property("openTasks").value<QAbstractListModel*>() : nullptr;
            const int idRole = rows ? rows->roleNames().key("id", -1) : -1;
            if (!rows || idRole < 0 || rows->rowCount() < 2)
                return fail("no task board to drag on");
            const auto idText = [rows, idRole](int row) {
                const QVariant id = rows->data(rows->index(row), idRole);
                return id.canConvert<QUuid>() && !id.toUuid().isNull() ? yorvane::viewIdText(id.toUuid()) : id.toString();
            };
            const QString dragged = idText(rows->rowCount() - 1);
            const QString target = idText(0);
            std::fprintf(stderr, "dragging the last of %d open tasks\n", rows->rowCount());
            act = [board, dragged, target] {
                QMetaObject::invokeMethod(board, "moveTask", Q_ARG(QString, dragged), Q_ARG(QString, target));
            };
        } else if (!step.isEmpty()) {
            moduleStep = true;
            hostName_ = step + u"Host"_s;
            act = [&navigation, step] { navigation.setSelectedModule(step); };
        }
        quietPolls_ = 0;
        polls_ = 0;
        start_ = threadMilliseconds();
        drawingAtStart_ = drawing_.total();
        lastPoll_ = start_;
        lastPollCpu_ = start_;
        previousPollAt_ = monotonicMilliseconds();
        drawingAtPoll_ = drawing_.total();
        longest_ = 0;
        if (act)
            act();
        if (moduleStep && navigation.selectedModule() != step)
            fail("no such module");
    }

    // Each step's peak is its own: the high-water mark starts again from what is resident now. The peak of the
    // whole run is the highest of them (and of the start's, before the first step).
    static void resetPeak()
    {
        QFile refs(u"/proc/self/clear_refs"_s);
        if (refs.open(QIODevice::WriteOnly))
            refs.write("5");
    }

    static double monotonicMilliseconds()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    void fail(const char* why)
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(current_), why);
        polling_.stop();
        QCoreApplication::exit(2);
    }

    QQuickWindow* window_;
    yorvane::AppState& state_;
    QStringList steps_;
    QString current_;
    QString hostName_;
    QPointer<QQuickItem> host_;
    bool shown_ = false;
    QTimer polling_;
    double start_ = 0;
    yorvane::start_measure::DrawingClock drawing_;
    double drawingAtStart_ = 0;
    double lastPoll_ = 0;
    double drawingAtPoll_ = 0;
    double longest_ = 0;
    double peakMiB_ = 0;
    int quietPolls_ = 0;
    double firstFrameAt_ = 0;
    double quietSince_ = 0;
    double previousPollAt_ = 0;
    double stretchFrom_ = 0;
    double drawingAtStretch_ = 0;
    double longestStretch_ = 0;
    double turnAt_ = 0;
    double longestStall_ = 0;
    double lastPollCpu_ = 0;
    double quietCpu_ = 0;
    double settledCpu_ = 0;
    QTimer heartbeat_;
    int polls_ = 0;
    static constexpr int kShortestStepPolls = 48; // of 25 ms
};

// Writes the large account into the demo scope's store of this process's data folder: the demo workspace
// first, dated in the demo account's zone as the demo's start dates it (its seeding clears the store), then the
// rest beside it.
int seed(int projects)
{
    yorvane::LocalProjectDataStore store(yorvane::MarketingDemoMode::localScopeKey());
    yorvane::DemoWorkspaceOptions options;
    options.zone = yorvane::PersonTimeZone::of(
        yorvane::PreferencesState::timeZoneOf(yorvane::MarketingDemoContent::snapshot().user));
    yorvane::DemoWorkspace::prepare(store, options);
    const QList<QUuid> ids = yorvane::bench::seedProjects(store, projects);
    yorvane::bench::seedAccountRecords(store, ids, QDateTime::currentDateTimeUtc().toTimeZone(*options.zone).date());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // As the application's own main.
    mallopt(M_ARENA_MAX, 4);
    const QStringList given = [&] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    if (const QString projects = argumentValue(given, u"--seed="_s); !projects.isEmpty()) {
        // The application's names decide where its data folder is; they need a GUI application (its icon).
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        yorvane::AppInfo::apply();
        return seed(projects.toInt());
    }

    QGuiApplication app(argc, argv);
    yorvane::AppInfo::apply();
    QQuickStyle::setStyle(u"Basic"_s);
    const QStringList arguments = QGuiApplication::arguments();

    std::optional<yorvane::AppState> state;
    QQmlEngine engine;
    const QUrl mainWindow(QString::fromLatin1(yorvane::mainWindowUrl));
    QQmlComponent preload(&engine);
    preload.loadUrl(mainWindow, QQmlComponent::Asynchronous);

    yorvane::AppStateSetup setup = yorvane::productionSetup();
    // The account is the one put in the data folder; the demo only signs it in.
    if (!arguments.contains(u"--demo-seeding"_s))
        setup.demo.seed = [](const QTimeZone&) {};
    state.emplace(std::move(setup));
    yorvane::readFirstScreenAhead(*state);
    state->start();

    QQmlComponent component(&engine, mainWindow);
    const QVariantMap initial{{u"appState"_s, QVariant::fromValue(&*state)}, {u"visible"_s, false},
                              {u"width"_s, 1280}, {u"height"_s, 820}};
    std::unique_ptr<QObject> root(component.createWithInitialProperties(initial));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        qCritical().noquote() << component.errorString();
        yorvane::endAsyncWork(std::chrono::seconds(3));
        return 1;
    }
    const yorvane::FirstScreenGate gate(window, *state);
    StepMeasurement measurement(window, *state, argumentValue(arguments, u"--steps="_s).split(u',', Qt::SkipEmptyParts));
    const int exitCode = QGuiApplication::exec();
    window->hide();
    yorvane::endAsyncWork(std::chrono::seconds(30));
    return exitCode;
}
