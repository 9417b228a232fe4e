#include "ui_test_support.h"

#include "ui/surface_painter.h"
#include "ui/theme_palette.h"
#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <memory>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane {
namespace {

using test::ScopedPreset;

// A window showing a scene of surfaces; frames are drawn on the GUI thread by the software renderer, so the
// render-thread state of the painters may be read between them. The rounded panel's picture goes to
// YORVANE_UI_RENDER_DIR when it is set.
class SurfaceTextures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    QQuickItem* show(QQuickWindow& window, const QByteArray& body)
    {
        const QByteArray qml = "import QtQuick\nimport Yorvane.UI\nItem {\n width: 400\n height: 300\n"
                               " YPageBackground { anchors.fill: parent }\n"
                               + body + "\n}\n";
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        EXPECT_NE(root, nullptr) << loader.warnings().join(QLatin1Char('\n')).toStdString();
        if (!root)
            return nullptr;
        window.resize(400, 300);
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        return root;
    }

    // The painter inside the named wrapper (a YSurface, YShapeSurface or YPanelSurface).
    static SurfacePainter* painter(QQuickItem* root, const char* name)
    {
        auto* wrapper = root->findChild<QQuickItem*>(QString::fromLatin1(name));
        return wrapper ? wrapper->findChild<SurfacePainter*>() : nullptr;
    }

    static QImage frame(QQuickWindow& window)
    {
        QCoreApplication::processEvents();
        return window.grabWindow();
    }

    test::QmlLoader loader;
};

const QByteArray kCards = R"(
    YSurface { objectName: "a"; x: 20; y: 20; width: 120; height: 80; radius: 12 }
    YSurface { objectName: "b"; x: 20; y: 140; width: 120; height: 80; radius: 12 }
    YSurface { objectName: "c"; x: 220; y: 20; width: 150; height: 80; radius: 12 }
    YShapeSurface { objectName: "pill"; x: 220; y: 140; width: 90; height: 28; shape: SurfacePainter.Capsule })";

TEST_F(SurfaceTextures, EqualSurfacesShareOneTextureAndAChangeSwapsIt)
{
    ScopedPreset preset(ThemePreset::lightCalm);
    QQuickWindow window;
    QQuickItem* root = show(window, kCards);
    ASSERT_NE(root, nullptr);
    SurfacePainter* a = painter(root, "a");
    SurfacePainter* b = painter(root, "b");
    SurfacePainter* c = painter(root, "c");
    ASSERT_TRUE(a && b && c && painter(root, "pill"));
    frame(window);
    ASSERT_NE(a->shownTexture(), nullptr);
    EXPECT_EQ(a->shownTexture(), b->shownTexture());
    EXPECT_NE(a->shownTexture(), c->shownTexture());
    EXPECT_EQ(SurfacePainter::sharedTextureCount(&window), 3) << "two equal cards, a wider one and a pill";

    struct Case {
        const char* change;
        std::function<void()> make;
        bool aSharesWithB;
        bool aSharesWithC;
        int textures;
    };
    const QSizeF wide = root->findChild<QQuickItem*>(QStringLiteral("c"))->size();
    QQuickItem* aBox = root->findChild<QQuickItem*>(QStringLiteral("a"));
    const Case cases[] = {
        {"one of the pair as wide as the third", [&] { aBox->setSize(wide); }, false, true, 3},
        {"its radius apart", [&] { aBox->setProperty("radius", 4); }, false, false, 4},
        {"back as it was", [&] { aBox->setProperty("radius", 12); aBox->setSize(QSizeF(120, 80)); }, true, false, 3},
        {"elevated", [&] { aBox->setProperty("elevated", true); }, false, false, 4},
        {"the pair equal again", [&] { aBox->setProperty("elevated", false); }, true, false, 3},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.change);
        step.make();
        frame(window);
        EXPECT_EQ(a->shownTexture() == b->shownTexture(), step.aSharesWithB);
        EXPECT_EQ(a->shownTexture() == c->shownTexture(), step.aSharesWithC);
        EXPECT_EQ(SurfacePainter::sharedTextureCount(&window), step.textures);
    }
}

TEST_F(SurfaceTextures, APresetChangeGivesNewTexturesShowingTheNewPreset)
{
    ScopedPreset preset(ThemePreset::lightCalm);
    QQuickWindow window;
    window.setColor(Qt::black);
    QQuickItem* root = show(window, kCards);
    ASSERT_NE(root, nullptr);
    SurfacePainter* a = painter(root, "a");
    ASSERT_NE(a, nullptr);
    QImage image = frame(window);
    const QSGTexture* light = a->shownTexture();
    EXPECT_EQ(image.pixelColor(80, 60).rgb(), YTheme::palette().surface.rgb());

    YTheme::setCurrentPreset(ThemePreset::midnight);
    image = frame(window);
    EXPECT_NE(a->shownTexture(), light);
    EXPECT_EQ(a->shownTexture(), painter(root, "b")->shownTexture());
    EXPECT_EQ(SurfacePainter::sharedTextureCount(&window), 3) << "the light preset's textures are gone";
    EXPECT_EQ(image.pixelColor(80, 60).rgb(), YTheme::palette().surface.rgb());
}

TEST_F(SurfaceTextures, TexturesGoWithTheLastSurfaceAndAreNeverSharedAcrossWindows)
{
    QQuickWindow first;
    QQuickWindow second;
    QQuickItem* root = show(first, kCards);
    QQuickItem* other = show(second, kCards);
    ASSERT_TRUE(root && other);
    frame(first);
    frame(second);
    EXPECT_EQ(SurfacePainter::sharedTextureCount(&first), 3);
    EXPECT_EQ(SurfacePainter::sharedTextureCount(&second), 3);
    EXPECT_NE(painter(root, "a")->shownTexture(), painter(other, "a")->shownTexture());

    // One of the equal pair leaves: its twin still shows the texture.
    delete root->findChild<QQuickItem*>(QStringLiteral("a"));
    frame(first);
    EXPECT_EQ(SurfacePainter::sharedTextureCount(&first), 3);
    delete root->findChild<QQuickItem*>(QStringLiteral("b"));
    frame(first);
    EXPECT_EQ(SurfacePainter::sharedTextureCount(&first), 2);
    root->setParentItem(nullptr);
    frame(first);
    EXPECT_EQ(SurfacePainter::sharedTextureCount(&first), 0);
    EXPECT_EQ(SurfacePainter::sharedTextureCount(&second), 3);
}

TEST_F(SurfaceTextures, APanelRoundsOnlyTheCornersItIsGiven)
{
    // A rail along a sheet's rounded left edge: its left corners round, its right ones stay square.
    ScopedPreset preset(ThemePreset::lightCalm);
    QQuickWindow window;
    window.setColor(Qt::black);
    QQuickItem* root = show(window, R"(
        Rectangle { anchors.fill: parent; color: "red" }
        YPanelSurface { x: 40; y: 40; width: 160; height: 200; kind: YTheme.SidebarSecondary; radius: 16
                        corners: SurfacePainter.TopLeft | SurfacePainter.BottomLeft })");
    ASSERT_NE(root, nullptr);
    const QImage image = frame(window);
    if (const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        image.save(dir + QStringLiteral("/panel-rounded-left.png"));
    }
    const QRgb page = qRgb(255, 0, 0);
    const QRgb panel = image.pixel(120, 140);
    ASSERT_EQ(image.pixel(10, 10), page);
    ASSERT_NE(panel, page);
    EXPECT_EQ(image.pixel(41, 41), page) << "top left";
    EXPECT_EQ(image.pixel(41, 238), page) << "bottom left";
    EXPECT_EQ(image.pixel(197, 41), panel) << "top right";
    EXPECT_EQ(image.pixel(197, 238), panel) << "bottom right";
    EXPECT_EQ(image.pixel(41, 140), panel) << "left edge between the corners";
}

} // namespace
} // namespace yorvane
