#include "app/first_screen_gate.h"

#include "app/state/app_state.h"
#include "app/state/navigation_state.h"
#include "features/home/home_dashboard_model.h"
#include "platform/native_window_background.h"
#include "ui/y_theme.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

using namespace Qt::StringLiterals;

namespace yorvane {

QQuickItem* findNamedItem(QQuickItem* root, const QString& objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findNamedItem(child, objectName))
            return found;
    }
    return nullptr;
}

void readFirstScreenAhead(AppState& state)
{
    auto heard = std::make_shared<QMetaObject::Connection>();
    *heard = QObject::connect(&state, &AppState::screenChanged, &state, [&state, heard] {
        if (state.isBootstrapping())
            return;
        QObject::disconnect(*heard);
        if (state.screen() == u"shell"_s && state.navigation()->selectedModule() == u"home"_s)
            HomeDashboardModel::readAhead(state.store());
    });
}

FirstScreenGate::FirstScreenGate(QQuickWindow* window, const AppState& state, std::chrono::milliseconds limit)
    : window_(window)
    , state_(state)
{
    // The native window is made now, while the start-up load runs, so that showing it later costs no more
    // than its first frame.
    window_->create();
    // The screens are made on turns of the event loop; a short poll sees the first one ready without
    // following the signals of every screen.
    polling_.setInterval(4);
    connect(&polling_, &QTimer::timeout, this, &FirstScreenGate::check);
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, &FirstScreenGate::openWindow);
    polling_.start();
    limit_.start(limit);
}

bool FirstScreenGate::firstScreenReady(QQuickWindow* window, const AppState& state)
{
    if (state.isBootstrapping())
        return false;
    if (state.screen() != u"shell"_s || state.navigation()->selectedModule() != u"home"_s)
        return true;
    // The Home dashboard shows its spinner until its first load has come back with data or an error, and its
    // cards fill as their own reads come in: it is ready once they are all in (the weather may come later).
    // Its screen is made in slices and shown once complete; its data may come in before that.
    QQuickItem* home = findNamedItem(window->contentItem(), u"homeModule"_s);
    const auto* model = home && home->isVisible() ? home->property("model").value<QObject*>() : nullptr;
    if (!model)
        return false;
    return (model->property("hasSnapshot").toBool() && model->property("storeBlocksIn").toBool())
        || (!model->property("isLoading").toBool() && !model->property("errorMessage").toString().isEmpty());
}

void FirstScreenGate::check()
{
    if (firstScreenReady(window_, state_))
        openWindow();
}

void FirstScreenGate::openWindow()
{
    polling_.stop();
    limit_.stop();
    if (open_)
        return;
    open_ = true;
    // The software renderer draws on this thread once the window is mapped, and its first frame makes the
    // whole scene (nodes, text layouts, glyphs, pictures), during which the mapped window stands blank. Drawn
    // once into an image before, the scene is made, and the mapped window's first frame only paints it.
    // (Other backends would make a second graphics context for that, which costs more than it saves.)
    const QSGRendererInterface* renderer = window_->rendererInterface();
    if (renderer && renderer->graphicsApi() == QSGRendererInterface::Software)
        (void)window_->grabWindow();
    // An OpenGL window on a renderer that compiles its shaders on the processor needs a while for its first
    // frame after it is mapped. Meanwhile the display shows it in the page's colour, not as a black hole;
    // after that frame the window is the renderer's alone again.
    native_window_background::set(window_, YTheme::palette().background);
    firstFrame_ = connect(
        window_, &QQuickWindow::frameSwapped, this,
        [this] {
            disconnect(firstFrame_);
            native_window_background::set(window_, QColor());
        },
        Qt::QueuedConnection);
    window_->setVisible(true);
}

} // namespace yorvane
