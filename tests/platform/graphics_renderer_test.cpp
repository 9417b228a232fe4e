#include "platform/graphics_renderer.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

namespace renderer = graphics_renderer;

struct RendererCase {
    const char* renderer;
    bool software;
};

TEST(GraphicsRenderer, TellsSoftwareAndVirtualRenderersFromGraphicsCards)
{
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

TEST(GraphicsRenderer, ABackendThePersonChoseWins)
{
    const QString software = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_TRUE(renderer::prefersSoftwareQuick(u"", software));
    EXPECT_TRUE(renderer::prefersSoftwareQuick(u"  ", software));
    EXPECT_FALSE(renderer::prefersSoftwareQuick(u"rhi", software));
    EXPECT_FALSE(renderer::prefersSoftwareQuick(u"software", u"NVIDIA GeForce RTX 3060/PCIe/SSE2"));
    EXPECT_FALSE(renderer::prefersSoftwareQuick(u"", u"NVIDIA GeForce RTX 3060/PCIe/SSE2"));
    EXPECT_FALSE(renderer::prefersSoftwareQuick(u"", u""));
}

} // namespace
} // namespace yorvane
