#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace yorvane::graphics_renderer {

// Whether an OpenGL renderer string names a renderer that draws on the processor: Mesa's software
// rasterizers and the virtual GPUs of virtual machines, which pass the drawing on to one. Qt Quick's own
// software backend draws the first picture sooner there, with less memory. An empty string (no OpenGL) is
// not one: nothing is known of the machine then.
bool isSoftwareRenderer(QStringView renderer);

// Whether any of a machine's device nodes (the names in /dev/dri and /dev) is a graphics device OpenGL could
// draw on: a DRM node (every Mesa driver, the virtual GPUs too) or NVIDIA's own. Without one, OpenGL can only
// draw on the processor, and there is nothing to ask it.
bool isGraphicsDevice(QStringView deviceName);
bool hasGraphicsDevice(const QStringList& deviceNames);

// The names of this machine's device nodes that `hasGraphicsDevice` looks for, in /dev/dri and /dev.
QStringList deviceNodes();

// Whether this machine's OpenGL draws on the processor: no graphics device among `deviceNames`, or else the
// renderer `renderer` reads (called only then: making a context loads the whole driver) is a software one.
bool openGLDrawsOnProcessor(const QStringList& deviceNames, const std::function<QString()>& renderer);

// The renderer string of this machine's default OpenGL, read from a context on an offscreen surface; empty
// when no context can be made. Needs the application object; call it on the GUI thread before any window.
QString probeRenderer();

} // namespace yorvane::graphics_renderer
