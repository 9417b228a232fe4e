#include "platform/graphics_renderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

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
        if (renderer.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool prefersSoftwareQuick(QStringView forcedBackend, QStringView renderer)
{
    return forcedBackend.trimmed().isEmpty() && isSoftwareRenderer(renderer);
}

QString probeRenderer()
{
    QOffscreenSurface surface;
    surface.create();
    if (!surface.isValid())
        return {};
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    const auto* text = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString renderer = text ? QString::fromLatin1(text) : QString();
    context.doneCurrent();
    return renderer;
}

} // namespace yorvane::graphics_renderer
