/*
 * Finds out whether OpenGL would draw on the processor. openGLDrawsOnProcessor() first looks at
 * device names, such as those from deviceNodes(), and asks for the renderer string only when one
 * of them is a graphics device; probeRenderer() can supply that string.
 */
#include "platform/graphics_renderer.h"

#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <array>

namespace yorvane::graphics_renderer {

bool isSoftwareRenderer(QStringView renderer)
{
    // Mesa's rasterizers, the virtual GPUs of QEMU/KVM, VMware and VirtualBox, and the basic renderer
    // of a Linux guest on Windows.
    static constexpr std::array<QStringView, 10> kSoftware{
        u"llvmpipe", u"softpipe", u"swrast", u"software rasterizer", u"virgl", u"svga3d",
        u"vmware",   u"virtualbox", u"chromium", u"basic render"};
    for (QStringView word : kSoftware) {
        // A part of the string is enough, because drivers add details: "llvmpipe (LLVM, 256 bits)"
        // matches.
        if (renderer.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isGraphicsDevice(QStringView deviceName)
{
    // DRM's render and primary nodes; the NVIDIA driver's cards (nvidia0, ...), not its control nodes.
    if (deviceName.startsWith(u"renderD") || deviceName.startsWith(u"card"))
        return true;
    // "nvidia0" passes, "nvidiactl" does not. The size check is needed because all_of is true for
    // an empty rest, which would let a bare "nvidia" through.
    return deviceName.startsWith(u"nvidia") && deviceName.size() > 6
        && std::all_of(deviceName.begin() + 6, deviceName.end(), [](QChar c) { return c.isDigit(); });
}

bool hasGraphicsDevice(const QStringList& deviceNames)
{
    return std::any_of(deviceNames.begin(), deviceNames.end(),
                       [](const QString& name) { return isGraphicsDevice(name); });
}

QStringList deviceNodes()
{
    // Device nodes are not regular files; QDir lists them only with the System filter.
    const auto filters = QDir::System | QDir::Files | QDir::NoDotAndDotDot;
    QStringList names = QDir(QStringLiteral("/dev/dri")).entryList(filters);
    names += QDir(QStringLiteral("/dev")).entryList({QStringLiteral("nvidia*")}, filters);
    return names;
}

bool openGLDrawsOnProcessor(const QStringList& deviceNames, const std::function<QString()>& renderer)
{
    // An empty renderer string matches no word, so the answer is then false.
    return !hasGraphicsDevice(deviceNames) || isSoftwareRenderer(renderer());
}

QString probeRenderer()
{
    // Declared before the context, the surface outlives it.
    QOffscreenSurface surface;
    surface.create();
    if (!surface.isValid())
        return {};
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    const auto* text = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    // The text belongs to OpenGL and may be null; it is copied while the context is still current.
    QString renderer = text ? QString::fromLatin1(text) : QString();
    context.doneCurrent();
    return renderer;
}

} // namespace yorvane::graphics_renderer
