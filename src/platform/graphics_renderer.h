#pragma once

#include <QString>
#include <QStringView>

namespace yorvane::graphics_renderer {

// Whether an OpenGL renderer string names a renderer that draws on the processor: Mesa's software
// rasterizers and the virtual GPUs of virtual machines, which pass the drawing on to one. Qt Quick's own
// software backend draws the first picture sooner there, with less memory. An empty string (no OpenGL) is
// not one: nothing is known of the machine then.
bool isSoftwareRenderer(QStringView renderer);

// Whether Qt Quick should draw with its software backend: on a software renderer, unless the person chose a
// backend themselves (`forcedBackend`, the value of QT_QUICK_BACKEND).
bool prefersSoftwareQuick(QStringView forcedBackend, QStringView renderer);

// The renderer string of this machine's default OpenGL, read from a context on an offscreen surface; empty
// when no context can be made. Needs the application object; call it on the GUI thread before any window.
QString probeRenderer();

} // namespace yorvane::graphics_renderer
