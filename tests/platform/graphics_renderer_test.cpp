/*
 * Pins how a renderer name and a list of device nodes decide whether OpenGL draws on the
 * processor. One table checks the verdict on names, a set of lists checks which nodes count as a
 * graphics device, and the last test joins both through a callback that stands in for asking
 * OpenGL. Names and nodes are passed in as plain strings, so the results don't depend on the
 * machine's own hardware.
 */
#include "platform/graphics_renderer.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

namespace renderer = graphics_renderer;
using namespace Qt::StringLiterals;

struct RendererCase {
    const char* renderer;
    bool software;
};

TEST(GraphicsRenderer, TellsSoftwareAndVirtualRenderersFromGraphicsCards)
{
    // A bare search for LLVM would not do: the Radeon name contains it and is a card, while
    // llvmpipe is not. The virgl row names an Intel GPU that counts as a card on its own, so the
    // virtual part decides. An empty name is not taken for software.
    for (const RendererCase& row : {
             RendererCase{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
             RendererCase{"softpipe", true},
             RendererCase{"Software Rasterizer", true},
             RendererCase{"Mesa X11 swrast", true},
             RendererCase{"virgl (Mesa Intel(R) UHD Graphics 620)", true},
             RendererCase{"SVGA3D; build: RELEASE;  LLVM;", true},
             RendererCase{"D3D12 (Microsoft Basic Render Driver)", true},
             RendererCase{"Chromium", true},
             RendererCase{"LLVMPIPE", true},
             RendererCase{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             RendererCase{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
             RendererCase{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
             RendererCase{"NV106", false},
             RendererCase{"", false},
         }) {
        SCOPED_TRACE(row.renderer);
        EXPECT_EQ(renderer::isSoftwareRenderer(QString::fromUtf8(row.renderer)), row.software);
    }
}

TEST(GraphicsRenderer, FindsTheDeviceNodesOpenGLCouldDrawOn)
{
    EXPECT_TRUE(renderer::hasGraphicsDevice({u"by-path"_s, u"card0"_s, u"renderD128"_s}));
    EXPECT_TRUE(renderer::hasGraphicsDevice({u"renderD129"_s}));
    EXPECT_TRUE(renderer::hasGraphicsDevice({u"nvidiactl"_s, u"nvidia-modeset"_s, u"nvidia0"_s}));
    // Control nodes alone are no device; it takes a numbered one such as nvidia0.
    EXPECT_FALSE(renderer::hasGraphicsDevice({u"nvidiactl"_s, u"nvidia-uvm"_s, u"nvidia-modeset"_s}));
    EXPECT_FALSE(renderer::hasGraphicsDevice({u"by-path"_s}));
    EXPECT_FALSE(renderer::hasGraphicsDevice({}));
}

TEST(GraphicsRenderer, AsksOpenGLOnlyWhereThereIsAGraphicsDevice)
{
    int asked = 0;
    const auto answering = [&asked](const char* text) {
        return [&asked, text] {
            ++asked;
            return QString::fromUtf8(text);
        };
    };
    EXPECT_TRUE(renderer::openGLDrawsOnProcessor({}, answering("NVIDIA GeForce RTX 3060/PCIe/SSE2")));
    // An empty node list settles it without a question, although the answer would have named a
    // real card.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(renderer::openGLDrawsOnProcessor({u"renderD128"_s}, answering("llvmpipe (LLVM 15.0.6, 256 bits)")));
    EXPECT_FALSE(renderer::openGLDrawsOnProcessor({u"renderD128"_s}, answering("Mesa Intel(R) UHD Graphics 620")));
    // A device OpenGL could not open: nothing is known, Qt's own choice stands.
    EXPECT_FALSE(renderer::openGLDrawsOnProcessor({u"card0"_s}, answering("")));
    EXPECT_EQ(asked, 3);
}

} // namespace
} // namespace yorvane
