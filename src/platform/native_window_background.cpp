#include "platform/native_window_background.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace yorvane::native_window_background {

void set(QWindow* window, const QColor& color)
{
    if (!window || !window->handle())
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    if (color.isValid()) {
        // Pixel values of the true-colour visuals of 24 and 32 bits, the ones windows get on today's displays;
        // on a smaller one the window is left as Qt makes it.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (!screen || screen->root_depth < 24)
            return;
        const uint32_t pixel = 0xff000000u | (uint32_t(color.red()) << 16) | (uint32_t(color.green()) << 8)
            | uint32_t(color.blue());
        xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    }
    else {
        const uint32_t none = XCB_BACK_PIXMAP_NONE;
        xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXMAP, &none);
    }
    xcb_flush(connection);
}

} // namespace yorvane::native_window_background
