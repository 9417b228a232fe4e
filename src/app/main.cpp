#include "app/app_info.h"
#include "app/first_frame_report.h"
#include "app/first_screen_gate.h"
#include "app/production_setup.h"
#include "app/qml_plugins.h"
#include "app/start_measure.h"
#include "app/state/app_state.h"
#include "core/async.h"
#include "platform/bounded_render.h"
#include "platform/graphics_renderer.h"
#include "platform/link_intake.h"
#include "ui/focus_keeper.h"
#include "ui/popup_focus_return.h"
#include "ui/style/y_style.h"
#include "ui/surface_disk_cache.h"
#include "ui/surface_images.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using yorvane::start_measure::argumentValue;
using yorvane::start_measure::threadMilliseconds;

// A start watched from outside. The first screen counts as drawn at the first frame that shows a real screen
// (FirstScreenGate's rule: on the shell, the Home dashboard with its data, not its spinner). Then, as asked,
// it says so and quits ("first frame"), or opens one module and says how much processor time the GUI thread
// spent until that module's screen settled, apart from drawing frames ("opened <ms> drawing <ms>": on the
// software renderer of a measurement the frames are drawn on the GUI thread, on a desktop with a graphics
// card on a thread of their own) and the longest it was held busy at a stretch ("longest <ms>"), or, while recording, it saves the window every
// 16 ms from its creation until a little after that frame, to look at what a person sees of the start.
class StartMeasurement : public QObject {
public:
    StartMeasurement(QQuickWindow* window, yorvane::AppState& state, QString openModule, QString framesFolder)
        : window_(window)
        , state_(state)
        , openModule_(std::move(openModule))
        , framesFolder_(std::move(framesFolder))
        , mapping_(window)
    {
        connect(window_, &QQuickWindow::frameSwapped, this, &StartMeasurement::frameDrawn);
        drawing_.follow(window_, this);
        connect(&state_, &yorvane::AppState::screenChanged, window_, &QQuickWindow::update);
        if (!framesFolder_.isEmpty()) {
            QDir().mkpath(framesFolder_);
            recording_.setInterval(16);
            connect(&recording_, &QTimer::timeout, this, &StartMeasurement::saveFrame);
            recording_.start();
            clock_.start();
        }
    }

private:
    void frameDrawn()
    {
        if (shown_ || !yorvane::FirstScreenGate::firstScreenReady(window_, state_))
            return;
        shown_ = true;
        yorvane::reportFirstFrame(mapping_);
        if (!framesFolder_.isEmpty())
            QTimer::singleShot(400, this, [] { QCoreApplication::exit(0); });
        else if (!openModule_.isEmpty())
            openModule();
        else
            QCoreApplication::exit(0);
    }

    // The module is chosen as a click in the sidebar chooses it; its screen has settled once its loader holds
    // it and the GUI thread has been idle for a tenth of a second. The first screen settles before anything is
    // chosen, so that what it still loads is not counted as the module's. The module on screen already is left
    // for Profile first, and measured coming back to it. Several modules, separated by commas, are opened
    // one after the other, each once it settled; the figure is the last one's (what all of them hold shows
    // in the process's memory).
    void openModule()
    {
        const QStringList modules = openModule_.split(u',', Qt::SkipEmptyParts);
        if (!modules.isEmpty() && state_.navigation()->selectedModule() == modules.first())
            steps_.append(u"profile"_s);
        steps_.append(modules);
        choose(QString());
        connect(&polling_, &QTimer::timeout, this, [this] {
            const double now = threadMilliseconds();
            const double used = now - lastPoll_;
            lastPoll_ = now;
            // The poll cannot run while the thread is busy: what one interval used, apart from drawing, is
            // about the longest the window was held still.
            longest_ = std::max(longest_, used - (drawing_.total() - drawingAtPoll_));
            drawingAtPoll_ = drawing_.total();
            // Looked up once per step: a walk of the whole item tree on every poll would be counted as the
            // module's work.
            if (chosen_ && !host_)
                host_ = yorvane::findNamedItem(window_->contentItem(), state_.navigation()->selectedModule() + u"Host"_s);
            // The first screen needs no loader of its own; it has settled once the thread is quiet.
            const bool ready = !chosen_ || (host_ && host_->property("status").toInt() == 1);
            quietPolls_ = ready && used < 0.5 ? quietPolls_ + 1 : 0;
            const bool settled = quietPolls_ >= 4;
            if (!settled && ++polls_ < 200)
                return;
            unsettled_ = unsettled_ || !settled;
            if (!steps_.isEmpty()) {
                choose(steps_.takeFirst());
                return;
            }
            polling_.stop();
            const double drawn = drawing_.total() - drawingAtOpening_;
            std::fprintf(stdout, "opened %.2f drawing %.2f longest %.2f%s\n", now - opening_ - drawn, drawn,
                         longest_, unsettled_ ? " unsettled" : "");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        polling_.start(25);
    }

    void choose(const QString& module)
    {
        quietPolls_ = 0;
        polls_ = 0;
        opening_ = threadMilliseconds();
        drawingAtOpening_ = drawing_.total();
        lastPoll_ = opening_;
        drawingAtPoll_ = drawing_.total();
        longest_ = 0;
        chosen_ = !module.isEmpty();
        host_ = nullptr;
        if (!chosen_)
            return;
        state_.navigation()->setSelectedModule(module);
        if (state_.navigation()->selectedModule() != module) {
            std::fprintf(stderr, "No module is named %s\n", qPrintable(module));
            polling_.stop();
            QCoreApplication::exit(2);
        }
    }

    // What the person sees: nothing while the window is still hidden.
    void saveFrame()
    {
        if (!window_->isVisible())
            return;
        const QImage frame = window_->grabWindow();
        frame.save(QDir(framesFolder_).filePath(u"frame-%1-%2ms.png"_s.arg(frames_++, 3, 10, QChar(u'0'))
                                                    .arg(clock_.elapsed(), 4, 10, QChar(u'0'))));
    }

    QQuickWindow* window_;
    yorvane::AppState& state_;
    const QString openModule_;
    const QString framesFolder_;
    yorvane::MappingClock mapping_;
    bool shown_ = false;
    // Modules still to choose, in order, before the figure is printed.
    QStringList steps_;
    bool chosen_ = false;
    // The loader of the module chosen last, once found.
    QPointer<QQuickItem> host_;
    // Whether a step gave up waiting for its screen to settle: the figure then says so.
    bool unsettled_ = false;
    QTimer polling_;
    double opening_ = 0;
    // Processor time of the GUI thread spent drawing frames: in all, and when the module was chosen.
    yorvane::start_measure::DrawingClock drawing_;
    double drawingAtOpening_ = 0;
    double lastPoll_ = 0;
    double drawingAtPoll_ = 0;
    // The most processor time the GUI thread spent between two polls, apart from drawing.
    double longest_ = 0;
    int quietPolls_ = 0;
    int polls_ = 0;
    QTimer recording_;
    QElapsedTimer clock_;
    int frames_ = 0;
};

// Quitting ends the process within a few seconds whatever runs. The children drawing files go first,
// killed; the workers' queue then gets a few seconds, so that a change made just before quitting is kept.
// A work that is still running after that (a decode, a call that does not give up) is not waited for: the
// process ends at once, without freeing the stores it may still use, and so nothing touches a store after it
// closed. (SQLite keeps a store whole through such an end; the settings are written as they change.)
int endTheProgram(int exitCode)
{
    yorvane::BoundedRender::endAll();
    const yorvane::AsyncWorkEnd end = yorvane::endAsyncWork(std::chrono::seconds(3));
    if (end.stillRunning > 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(exitCode);
    }
    return exitCode;
}

} // namespace

int main(int argc, char* argv[])
{
    // Each thread that loads data or draws pictures at the start would get a malloc arena of its own and keep
    // what it freed there; a few arenas for all of them hold the start's peak a few MiB lower. Four, not two:
    // the first screen's reads of a large account make a hundred thousand values on three or four workers
    // at once, and with two arenas the GUI thread, building the window meanwhile, waited for their locks
    // (the first frame at 200 projects came about a tenth later); four cost 1-2 MiB more at the start.
    mallopt(M_ARENA_MAX, 4);
    QGuiApplication app(argc, argv);
    // Our controls draw themselves; our style is Basic, which takes custom backgrounds everywhere, with the
    // controls that draw other people's text drawing it as it stands.
    QQuickStyle::setStyle(QString::fromLatin1(yorvane::kControlsStyle));

    // What the first frame needs and the window's QML does not wait for is made ready on a worker meanwhile:
    // the font list (read from the system's font configuration) and the image readers (the controls draw a
    // few images).
    QThreadPool::globalInstance()->start([] {
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    });

    // A plain engine: the application engine's file selectors would look for variants of every QML file,
    // and there are none. The state is declared first so that it outlives the engine and the window's
    // objects that hold it.
    std::optional<yorvane::AppState> state;
    QQmlEngine engine;
    QObject::connect(&engine, &QQmlEngine::quit, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&engine, &QQmlEngine::exit, &app, &QCoreApplication::exit, Qt::QueuedConnection);

    // The window's QML is resolved on the engine's loader thread, which imports every module the shell uses
    // (registering their types, opening Qt's QML plugins, reading the compiled files); the GUI thread would
    // only wait for it. So that thread starts first, even before this start knows whether it is the only one
    // (a start that hands its links on quits all the same), and what else the start does is done meanwhile:
    // the state, then the choice of backend (a window is made only once the component is ready). The component
    // below then waits for what is left of the same load, without turning the event loop (the state's
    // start-up load must not be handled before there is a window to show it).
    const QUrl mainWindow(QString::fromLatin1(yorvane::mainWindowUrl));
    QQmlComponent preload(&engine);
    preload.loadUrl(mainWindow, QQmlComponent::Asynchronous);

    // The application's names come before anything that finds its folders by them (the cache, the settings,
    // the socket of the running instance); its icon, only before its window.
    yorvane::AppInfo::applyNames();
    // The blurred pictures of the surfaces an earlier run drew are read back instead of drawn again.
    yorvane::SurfaceImages::instance().useDiskCache(yorvane::SurfaceDiskCache::defaultFolder());

    // One instance per user: a later start (the browser opening a yorvane:// link) hands its links to the
    // running one and ends here. The links wait in `links` until the application state takes them.
    yorvane::LinkIntake links(yorvane::LinkIntake::defaultSocketPath());
    switch (links.start(yorvane::LinkIntake::linksIn(QGuiApplication::arguments()))) {
    case yorvane::LinkIntake::Role::forwarded:
        return 0;
    case yorvane::LinkIntake::Role::unanswered:
        // The running instance is stuck; a second one beside it would only handle links twice.
        return 1;
    case yorvane::LinkIntake::Role::primary:
    case yorvane::LinkIntake::Role::alone:
        break;
    }

    // The state begins its start-up load here, on workers, before anything else may keep this thread; the
    // links that came with this start wait until the window is up, as do those of later starts.
    state.emplace(yorvane::productionSetup());
    yorvane::readFirstScreenAhead(*state);
    state->start();
    // A build staged while the application ran becomes the one started next, once the person has quit.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &*state, [&state] { state->updates()->finishOnQuit(); });
    // The icon of the window made below.
    yorvane::AppInfo::applyIcon();
    // Its popups give the keyboard back where it came from as they close.
    yorvane::PopupFocusReturn::serveEveryWindow();
    // Its windows keep the keyboard off what is hidden.
    yorvane::FocusKeeper::keepEveryWindow();

    // Where OpenGL itself draws on the processor, Qt Quick's software backend has the first picture up sooner
    // and with less memory. A backend the person chose stays theirs, a graphics interface they chose for Qt
    // Quick's default backend too. A machine without a graphics device is not asked: the context that would
    // tell loads the whole OpenGL driver, for a tenth of a second.
    const QString forcedBackend = qEnvironmentVariable("QT_QUICK_BACKEND");
    if (forcedBackend.trimmed().isEmpty() && qEnvironmentVariable("QSG_RHI_BACKEND").trimmed().isEmpty()
        && yorvane::graphics_renderer::openGLDrawsOnProcessor(yorvane::graphics_renderer::deviceNodes(),
                                                              &yorvane::graphics_renderer::probeRenderer))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // For start-up measurements from outside (the start benchmarks' child processes and the frame recording).
    const QStringList arguments = QGuiApplication::arguments();
    const QString openModule = argumentValue(arguments, u"--open-module-exit="_s);
    const QString framesFolder = argumentValue(arguments, u"--record-frames="_s);

    QQmlComponent component(&engine, mainWindow);
    // The shell and the screen it opens on are made from their own files once the start-up load says so;
    // made synchronously then, on this thread, their files and the modules they import would be resolved
    // there too. The loader thread, idle once the window's QML is in, reads them meanwhile, while this thread
    // makes the window and handles the state's first answers; the shell then finds them ready. (A start that
    // ends on another screen only has read two files it does not use.)
    QQmlComponent shellPreload(&engine);
    shellPreload.loadUrl(mainWindow.resolved(QUrl(u"MainShell.qml"_s)), QQmlComponent::Asynchronous);
    QQmlComponent firstModule(&engine);
    if (const QString host = state->navigation()->selectedEntry().host; !host.isEmpty())
        firstModule.loadUrl(mainWindow.resolved(QUrl(host)), QQmlComponent::Asynchronous);
    // Made hidden: the gate shows it once its first real screen is there.
    QVariantMap initial{{QStringLiteral("appState"), QVariant::fromValue(&*state)}, {QStringLiteral("visible"), false}};
    // A recording is made at the size pictures are looked at, from the start: a window resized after it was
    // laid out would show its first frame in the old arrangement.
    if (!framesFolder.isEmpty()) {
        initial.insert(QStringLiteral("width"), 1280);
        initial.insert(QStringLiteral("height"), 820);
    }
    std::unique_ptr<QObject> root(component.createWithInitialProperties(initial));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        qCritical().noquote() << component.errorString();
        return endTheProgram(1);
    }
    const yorvane::FirstScreenGate gate(window, *state);
    // Another start of the application brings the window forward.
    QObject::connect(&links, &yorvane::LinkIntake::activated, root.get(),
                     [window = root.get()] { QMetaObject::invokeMethod(window, "bringForward"); });
    links.setReceiver([&state](const QStringList& received) { state->handleExternalURLs(received); });

    std::unique_ptr<StartMeasurement> measurement;
    if (arguments.contains(u"--first-frame-exit"_s) || !openModule.isEmpty() || !framesFolder.isEmpty())
        measurement = std::make_unique<StartMeasurement>(window, *state, openModule, framesFolder);
    const int exitCode = QGuiApplication::exec();

    // Work still on the workers uses the stores and Qt's globals, which go when this function returns: it ends
    // first (what was queued still runs, so a change made just before quitting is kept, unless it takes too
    // long), while the window is already gone from the screen. No result reaches the screens any more.
    window->hide();
    return endTheProgram(exitCode);
}
