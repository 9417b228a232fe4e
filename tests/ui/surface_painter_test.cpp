#include "ui_test_support.h"

#include "ui/surface_painter.h"
#include "ui/theme_palette.h"
#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include <QDir>
#include <QPainter>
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
        QQuickItem* root = place(window, body);
        if (!root)
            return nullptr;
        window.show();
        QCoreApplication::processEvents();
        return root;
    }

    // The scene in a window not yet shown: its surfaces ask for their pictures, and no frame is drawn.
    QQuickItem* place(QQuickWindow& window, const QByteArray& body)
    {
        const QByteArray qml = "import QtQuick\nimport QtQuick.Layouts\nimport Yorvane.UI\nItem {\n width: 400\n height: 300\n"
                               " YPageBackground { anchors.fill: parent }\n"
                               + body + "\n}\n";
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        EXPECT_NE(root, nullptr) << loader.warnings().join(QLatin1Char('\n')).toStdString();
        if (!root)
            return nullptr;
        window.resize(400, 300);
        root->setParentItem(window.contentItem());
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

// A card whose picture the preset cuts into slices, once a preset that drew it whole is left, gains image nodes
// under the one it had; they are drawn where the card stands (the software renderer places a node added later
// from what it knows of the nodes above it).
TEST_F(SurfaceTextures, ACardCutIntoSlicesByAPresetChangeIsDrawnWhereItStands)
{
    ScopedPreset preset(ThemePreset::yorvaneDarkGlassy);
    QQuickWindow window;
    window.setColor(Qt::black);
    QQuickItem* root = show(window, R"(
        Rectangle { anchors.fill: parent; color: "red" }
        Item { x: 160; y: 10
            YSurface { objectName: "card"; x: 60; y: 10; width: 150; height: 270; radius: 12 } })");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(painter(root, "card"), nullptr);
    frame(window);
    SurfaceImages::instance().waitForWorkers();
    YTheme::setCurrentPreset(ThemePreset::lightCalm);
    frame(window);
    SurfaceImages::instance().waitForWorkers();
    const QImage image = frame(window);
    const QRgb page = qRgb(255, 0, 0);
    for (const QPoint on : {QPoint(290, 30), QPoint(290, 150), QPoint(290, 270)})
        EXPECT_NE(image.pixel(on), page) << "the card at " << on.y();
    // Left of it, where a piece placed without the offsets of the items above would stand.
    for (const QPoint outside : {QPoint(10, 10), QPoint(60, 120), QPoint(120, 280)})
        EXPECT_EQ(image.pixel(outside), page) << outside.x() << "," << outside.y();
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

// A tall surface's picture drawn only as tall as its corners need, its middle band stretched as the scene graph
// stretches it, against the whole-height picture: within antialiasing in every preset, look, radius and ratio.
// Where a layer changes along the height (the glass gradients), a tall surface is drawn in bands of rows
// instead, which laid one under the other are the whole-height picture.
struct SlicedLook {
    const char* what;
    bool panel;
    std::function<SurfaceLayers()> layers;
    SurfaceShape shape;
    YSurfaceKind kind;
    int corners;
};

int maxChannelDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            most = std::max({most, std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                             std::abs(qBlue(ra[x]) - qBlue(rb[x])), std::abs(qAlpha(ra[x]) - qAlpha(rb[x]))});
        }
    }
    return most;
}

TEST(SurfaceSlicesTest, ATallSurfaceShownFromAShortPictureMatchesItsWholeHeightPicture)
{
    const SlicedLook looks[] = {
        {"card with stroke and shadow", false, [] { return surfaceLayers(YSurfaceKind::card, true, true, false); },
         SurfaceShape::roundedRectangle, YSurfaceKind::card, 0xf},
        {"elevated card", false, [] { return surfaceLayers(YSurfaceKind::card, false, true, true); },
         SurfaceShape::roundedRectangle, YSurfaceKind::card, 0xf},
        {"control with a stroke of its own", false,
         [] {
             ShapeSurfaceRequest r;
             r.kind = YSurfaceKind::control;
             r.stroke = true;
             r.strokeColor = QColor(200, 40, 40);
             r.shadow = true;
             return shapeSurfaceLayers(r);
         },
         SurfaceShape::roundedRectangle, YSurfaceKind::control, 0xf},
        {"tall capsule", false,
         [] {
             ShapeSurfaceRequest r;
             r.kind = YSurfaceKind::control;
             r.shadow = true;
             return shapeSurfaceLayers(r);
         },
         SurfaceShape::capsule, YSurfaceKind::control, 0xf},
        {"sidebar rounded on its right", true, [] { return panelSurfaceLayers(YSurfaceKind::sidebar); },
         SurfaceShape::rectangle, YSurfaceKind::sidebar, 0x2 | 0x8},
        {"toolbar", true, [] { return panelSurfaceLayers(YSurfaceKind::toolbar); }, SurfaceShape::rectangle,
         YSurfaceKind::toolbar, 0xf},
    };
    // The tallest only drawn in bands: a sliced picture's rows do not change past the middle of its band.
    const double heights[] = {120, 420, 777.5, 1003, 1801.5};
    constexpr double bandedOnly = 1500;
    int sliced = 0;
    int banded = 0;
    for (const ThemePreset preset : allCases<ThemePreset>()) {
        ScopedPreset scoped(preset);
        const SurfaceTheme theme = SurfaceTheme::current();
        for (const SlicedLook& look : looks) {
            const SurfaceLayers layers = look.layers();
            const bool varies = layers.glow || layers.material || layers.tint || layers.sheen;
            const double margin = look.panel ? 0 : surfaceMargin(layers);
            for (const double radius : {0.0, 16.0}) {
                for (const double dpr : {1.0, 2.0}) {
                    for (const double height : heights) {
                        if (!varies && height > bandedOnly)
                            continue;
                        SCOPED_TRACE(testing::Message() << wireString(preset).toStdString() << ", " << look.what
                                                        << ", radius " << radius << " @" << dpr << ", " << height);
                        SurfaceImageRequest request;
                        request.panel = look.panel;
                        request.theme = theme;
                        request.layers = layers;
                        request.shape = look.shape;
                        request.kind = look.kind;
                        request.size = QSizeF(64 + 2 * margin, height + 2 * margin);
                        request.dpr = dpr;
                        request.radius = radius;
                        request.margin = margin;
                        request.corners = look.corners;
                        const auto slices = surfaceSlices(layers, look.shape, look.panel, request.size, radius, margin, dpr);
                        const auto bandRows = surfaceBandRows(layers, look.shape, look.panel, request.size, dpr);
                        if (varies) {
                            EXPECT_FALSE(slices) << "not sliced";
                            const bool tall = !look.panel && request.size.height() * dpr > 3 * 512;
                            ASSERT_EQ(bandRows.has_value(), tall);
                            // Bands part at rows the corners never reach: one radius shows how they join.
                            if (!bandRows || radius == 0)
                                continue;
                            ++banded;
                            QImage expected = request.render();
                            expected.setDevicePixelRatio(1);
                            // Bands laid one under the other as the scene graph places them, each its own rows.
                            QImage shown(expected.size(), QImage::Format_ARGB32_Premultiplied);
                            shown.fill(Qt::transparent);
                            {
                                QPainter painter(&shown);
                                painter.setCompositionMode(QPainter::CompositionMode_Source);
                                for (int first = 0; first < expected.height(); first += *bandRows) {
                                    SurfaceImageRequest band = request;
                                    band.firstRow = first;
                                    band.rowCount = *bandRows;
                                    QImage rows = band.render();
                                    ASSERT_EQ(rows.width(), expected.width());
                                    ASSERT_EQ(rows.height(), std::min(*bandRows, expected.height() - first));
                                    rows.setDevicePixelRatio(1);
                                    painter.drawImage(QPoint(0, first), rows);
                                }
                            }
                            EXPECT_LE(maxChannelDifference(shown, expected), 2);
                            continue;
                        }
                        EXPECT_FALSE(bandRows) << "sliced or drawn whole, never in bands";
                        if (height < 256) {
                            EXPECT_FALSE(slices) << "drawn whole";
                            continue;
                        }
                        ASSERT_TRUE(slices);
                        ++sliced;
                        const QImage whole = request.render();
                        SurfaceImageRequest shorter = request;
                        shorter.size = slices->pictureSize;
                        const QImage picture = shorter.render();
                        ASSERT_LT(picture.height(), whole.height() / 2);
                        QImage shown(whole.size(), QImage::Format_ARGB32_Premultiplied);
                        shown.fill(Qt::transparent);
                        {
                            QPainter painter(&shown);
                            painter.setCompositionMode(QPainter::CompositionMode_Source);
                            painter.setRenderHint(QPainter::SmoothPixmapTransform);
                            QImage source = picture;
                            source.setDevicePixelRatio(1);
                            for (const SurfacePiece& piece :
                                 slicePieces(*slices, picture.width(), picture.height(), whole.height()))
                                painter.drawImage(QRectF(piece.target), source, QRectF(piece.source));
                        }
                        QImage expected = whole;
                        expected.setDevicePixelRatio(1);
                        EXPECT_LE(maxChannelDifference(shown, expected), 2);
                    }
                }
            }
        }
    }
    EXPECT_GT(sliced, 0) << "the plain presets slice";
    EXPECT_GT(banded, 0) << "the glass presets draw tall surfaces in bands";
}

// Holds back the pictures surfaces ask for ahead, to draw them when the test says, on a thread of their own as
// a worker would.
class HeldJobs {
public:
    HeldJobs()
    {
        SurfaceImages::instance().waitForWorkers();
        SurfaceImages::instance().setRunner([this](std::function<void()> job) { jobs.push_back(std::move(job)); });
    }
    ~HeldJobs() { SurfaceImages::instance().setRunner({}); }
    HeldJobs(const HeldJobs&) = delete;
    HeldJobs& operator=(const HeldJobs&) = delete;

    void runOnAnotherThread()
    {
        std::thread worker([all = std::exchange(jobs, {})] {
            for (const auto& job : all)
                job();
        });
        worker.join();
    }

    std::vector<std::function<void()>> jobs;
};

int drawn() { return SurfaceImages::instance().drawn(); }

TEST_F(SurfaceTextures, APictureDrawnAheadOnAWorkerIsTheOneAFrameDrawsItself)
{
    struct Case {
        const char* what;
        ThemePreset preset;
        QByteArray body;
    };
    const Case cases[] = {
        {"a glass card with glow and shadow", ThemePreset::yorvaneDarkGlassy,
         R"(YSurface { x: 50; y: 50; width: 290; height: 170; radius: 16; shadow: true; stroke: true })"},
        {"an elevated card in a light preset", ThemePreset::yorvaneLightGlassy,
         R"(YSurface { x: 50; y: 50; width: 290; height: 170; radius: 12; elevated: true })"},
        {"a pill", ThemePreset::lightCalm,
         R"(YShapeSurface { x: 60; y: 60; width: 120; height: 30; shape: SurfacePainter.Capsule; shadow: true })"},
        {"a panel rounded on one side", ThemePreset::yorvaneDarkGlassy,
         R"(YPanelSurface { x: 40; y: 40; width: 160; height: 200; kind: YTheme.Sidebar; radius: 16
                            corners: SurfacePainter.TopRight | SurfacePainter.BottomRight })"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedPreset preset(c.preset);
        SurfaceImages::instance().clear();
        QImage ahead;
        {
            HeldJobs held;
            QQuickWindow window;
            ASSERT_NE(place(window, c.body), nullptr);
            ASSERT_EQ(held.jobs.size(), 1u) << "asked for ahead of the first frame";
            const int before = drawn();
            {
                // The preset moving on while the worker draws does not reach the picture it was asked for.
                ScopedPreset meanwhile(ThemePreset::midnight);
                held.runOnAnotherThread();
            }
            EXPECT_EQ(drawn(), before + 1);
            window.show();
            ahead = frame(window);
            EXPECT_EQ(drawn(), before + 1) << "the frame took the picture drawn ahead";
        }
        SurfaceImages::instance().clear();
        HeldJobs held;
        QQuickWindow window;
        ASSERT_NE(place(window, c.body), nullptr);
        ASSERT_EQ(held.jobs.size(), 1u);
        const int before = drawn();
        window.show();
        const QImage inline_ = frame(window);
        EXPECT_EQ(drawn(), before + 1) << "the frame drew what no worker had begun";
        held.runOnAnotherThread();
        EXPECT_EQ(drawn(), before + 1) << "and the worker left it";
        EXPECT_TRUE(ahead == inline_) << "the two frames differ";
    }
}

TEST_F(SurfaceTextures, AJobWhoseSurfaceChangedBeforeItRanIsDroppedAndTheNewLookShown)
{
    ScopedPreset preset(ThemePreset::yorvaneDarkGlassy);
    HeldJobs held;
    QQuickWindow window;
    QQuickItem* root = place(window, R"(YSurface { objectName: "card"; x: 60; y: 60; width: 200; height: 100; radius: 12 })");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(held.jobs.size(), 1u);
    auto* card = root->findChild<QQuickItem*>(QStringLiteral("card"));
    SurfacePainter* surface = painter(root, "card");
    ASSERT_TRUE(card && surface);

    // A layout passing through sizes in one turn of the event loop asks for the last one only.
    for (const int width : {210, 220, 230})
        card->setWidth(width);
    QCoreApplication::processEvents();
    EXPECT_EQ(held.jobs.size(), 2u);
    const int before = drawn();
    held.runOnAnotherThread();
    EXPECT_EQ(drawn(), before + 1) << "the first size is no longer wanted";

    window.show();
    frame(window);
    EXPECT_EQ(drawn(), before + 1);
    ASSERT_NE(surface->shownTexture(), nullptr);
    const double dpr = window.effectiveDevicePixelRatio();
    EXPECT_EQ(surface->shownTexture()->textureSize(),
              QSize(int(std::ceil((230 + 2 * surface->margin()) * dpr)), int(std::ceil((100 + 2 * surface->margin()) * dpr))));

    // The look changing back before the job for the new one ran: the shown picture is asked for no more.
    card->setProperty("radius", 4);
    card->setProperty("radius", 12);
    QCoreApplication::processEvents();
    EXPECT_TRUE(held.jobs.empty()) << "already on screen";
}

// A layout sizes its items while the window polishes, right before the frame: the picture of the size it
// gives is asked for then, so that it is on its way before the frame takes it.
TEST_F(SurfaceTextures, ASurfaceALayoutResizesAsTheFrameBeginsIsAskedForBeforeTheFrameTakesIt)
{
    ScopedPreset preset(ThemePreset::yorvaneDarkGlassy);
    HeldJobs held;
    QQuickWindow window;
    QQuickItem* root = place(window, R"(
        RowLayout { x: 20; y: 20; width: 360; height: 120; spacing: 0
            Item { objectName: "side"; property int wide: 100; Layout.preferredWidth: wide }
            YSurface { objectName: "card"; Layout.fillWidth: true; Layout.fillHeight: true; radius: 12 }
        })");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(held.jobs.size(), 1u);
    auto* side = root->findChild<QQuickItem*>(QStringLiteral("side"));
    auto* card = root->findChild<QQuickItem*>(QStringLiteral("card"));
    ASSERT_TRUE(side && card);
    side->setProperty("wide", 200);
    QCoreApplication::processEvents();
    ASSERT_EQ(card->width(), 260) << "laid out only once the window polishes";

    window.show();
    frame(window);
    EXPECT_EQ(card->width(), 160);
    EXPECT_EQ(held.jobs.size(), 2u) << "the new size was asked for ahead of the frame";
}

// A screen made and drawn in one turn of the event loop (a module opening): its surfaces are asked for as the
// frame begins, not after it.
TEST_F(SurfaceTextures, ASurfaceMadeInTheTurnOfItsFirstFrameIsAskedForBeforeTheFrameTakesIt)
{
    ScopedPreset preset(ThemePreset::yorvaneDarkGlassy);
    QQuickWindow window;
    ASSERT_NE(show(window, ""), nullptr);
    frame(window);
    HeldJobs held;
    auto* screen = qobject_cast<QQuickItem*>(
        loader.loadInline("import QtQuick\nimport Yorvane.UI\nYSurface { x: 30; y: 30; width: 250; height: 140; radius: 12 }"));
    ASSERT_NE(screen, nullptr);
    screen->setParentItem(window.contentItem());
    window.grabWindow();
    EXPECT_EQ(held.jobs.size(), 1u);
}

// The scene graph asks hidden items for their nodes too (a tab or an arrangement not on screen): a hidden
// surface draws no picture, and the frame that shows it has its picture.
TEST_F(SurfaceTextures, AHiddenSurfaceDrawsNoPictureUntilItShows)
{
    ScopedPreset preset(ThemePreset::yorvaneDarkGlassy);
    SurfaceImages::instance().clear();
    QQuickWindow window;
    QQuickItem* root = show(window, R"(
        Item { objectName: "tab"; anchors.fill: parent; visible: false
            YSurface { objectName: "card"; x: 40; y: 40; width: 260; height: 150; radius: 14; shadow: true }
        })");
    ASSERT_NE(root, nullptr);
    auto* tab = root->findChild<QQuickItem*>(QStringLiteral("tab"));
    SurfacePainter* surface = painter(root, "card");
    ASSERT_TRUE(tab && surface);
    const int before = drawn();
    frame(window);
    SurfaceImages::instance().waitForWorkers();
    EXPECT_EQ(drawn(), before) << "nothing drawn for a hidden card";
    EXPECT_EQ(surface->shownTexture(), nullptr);

    tab->setVisible(true);
    const QImage shown = frame(window);
    SurfaceImages::instance().waitForWorkers();
    EXPECT_EQ(drawn(), before + 1);
    ASSERT_NE(surface->shownTexture(), nullptr);
    // The card's middle is its surface, not the page under it.
    tab->setVisible(false);
    const QImage hidden = frame(window);
    EXPECT_NE(shown.pixel(170, 115), hidden.pixel(170, 115));
}

// A tall card growing a row at a time in a plain preset keeps showing one short picture, its bottom edge where
// its height puts it; in a glass preset each height is a picture of its own.
TEST_F(SurfaceTextures, ATallPlainCardGrowingDrawsNoNewPicture)
{
    struct Case {
        ThemePreset preset;
        bool drawsEachHeight;
    };
    for (const Case c : {Case{ThemePreset::lightCalm, false}, Case{ThemePreset::yorvaneDarkGlassy, true}}) {
        SCOPED_TRACE(wireString(c.preset).toStdString());
        ScopedPreset preset(c.preset);
        QQuickWindow window;
        window.setColor(Qt::black);
        QQuickItem* root = show(window, R"(
            Rectangle { anchors.fill: parent; color: "red" }
            YSurface { objectName: "card"; x: 40; y: 250 - height; width: 200; height: 900; radius: 12
                       shadow: false; stroke: false })");
        ASSERT_NE(root, nullptr);
        auto* card = root->findChild<QQuickItem*>(QStringLiteral("card"));
        ASSERT_NE(card, nullptr);
        frame(window);
        SurfaceImages::instance().waitForWorkers();
        const int before = drawn();
        for (int step = 1; step <= 4; ++step) {
            card->setHeight(900 + 37 * step);
            const QImage image = frame(window);
            SurfaceImages::instance().waitForWorkers();
            EXPECT_EQ(drawn(), before + (c.drawsEachHeight ? step : 0));
            const QRgb page = qRgb(255, 0, 0);
            EXPECT_NE(image.pixel(140, 240), page) << "the card's last rows";
            EXPECT_EQ(image.pixel(140, 252), page) << "the page below it";
            EXPECT_NE(image.pixel(140, 20), page) << "the card's middle";
        }
    }
}

// A tall glass card in a scrolled view draws and holds only the bands of its picture in view and a window's
// height ahead; scrolled, it shows the bands it comes to without a gap, and growing draws only those again.
TEST_F(SurfaceTextures, ATallGlassCardDrawsOnlyTheBandsInView)
{
    ScopedPreset preset(ThemePreset::yorvaneLightGlassy);
    QQuickWindow window;
    window.setColor(Qt::black);
    QQuickItem* root = show(window, R"(
        Rectangle { anchors.fill: parent; color: "red" }
        Flickable { objectName: "scroller"; anchors.fill: parent; clip: true; contentHeight: 3400
            YSurface { objectName: "card"; x: 40; y: 20; width: 200; height: 3300; radius: 12 } })");
    ASSERT_NE(root, nullptr);
    auto* scroller = root->findChild<QQuickItem*>(QStringLiteral("scroller"));
    SurfacePainter* card = painter(root, "card");
    ASSERT_NE(scroller, nullptr);
    ASSERT_NE(card, nullptr);
    const auto bandRows = surfaceBandRows(card->layers(), SurfaceShape::roundedRectangle, false,
                                          QSizeF(card->width(), card->height()), 1.0);
    ASSERT_TRUE(bandRows) << "drawn in bands";
    const int bands = int(std::ceil(card->height() / *bandRows));
    ASSERT_GE(bands, 6);
    // The bands within the window's 300 rows, and those within its height ahead: a handful of the card's.
    const int atMost = int(std::ceil(900.0 / *bandRows)) + 1;
    const auto coversTheCard = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(140, y) == qRgb(255, 0, 0))
                return false;
        }
        return true;
    };
    frame(window);
    SurfaceImages::instance().waitForWorkers();
    int before = drawn();
    QImage image = frame(window);
    EXPECT_LE(SurfacePainter::sharedTextureCount(&window), 1 + atMost) << "the page and the bands in view";
    EXPECT_NE(image.pixel(140, 30), qRgb(255, 0, 0));
    for (const double contentY : {700.0, 1450.0, 3100.0}) {
        SCOPED_TRACE(contentY);
        scroller->setProperty("contentY", contentY);
        image = frame(window);
        SurfaceImages::instance().waitForWorkers();
        if (contentY < 3000)
            EXPECT_TRUE(coversTheCard(image)) << "no band missing";
        else
            EXPECT_EQ(image.pixel(140, 290), qRgb(255, 0, 0)) << "below the card";
        EXPECT_NE(image.pixel(140, 150), qRgb(255, 0, 0));
    }
    EXPECT_LT(drawn() - before, bands) << "not every band drawn to scroll through it";
    scroller->setProperty("contentY", 1450.0);
    frame(window);
    SurfaceImages::instance().waitForWorkers();
    before = drawn();
    auto* wrapper = root->findChild<QQuickItem*>(QStringLiteral("card"));
    wrapper->setHeight(3337);
    image = frame(window);
    SurfaceImages::instance().waitForWorkers();
    EXPECT_GT(drawn(), before) << "a new height changes the gradients";
    EXPECT_LE(drawn() - before, atMost) << "only the bands in view and ahead";
    EXPECT_TRUE(coversTheCard(image));
    // Changed while hidden and shown again, it still follows the view.
    wrapper->setVisible(false);
    wrapper->setHeight(3350);
    frame(window);
    wrapper->setVisible(true);
    frame(window);
    scroller->setProperty("contentY", 2600.0);
    EXPECT_TRUE(coversTheCard(frame(window)));
}

// A window's canvas is drawn on a worker as soon as its size is known, and the frame takes it; a canvas drawn
// for a size the window no longer has is not shown.
TEST_F(SurfaceTextures, AWindowsCanvasDrawnAheadIsShownOnlyAtTheSizeItWasDrawnFor)
{
    ScopedPreset preset(ThemePreset::yorvaneDarkGlassy);
    const ThemePalette palette = YTheme::palette();
    const YPageBackgroundValues values = YPageBackgroundValues::current();
    ASSERT_TRUE(pageBackgroundIsOpaque(palette, values)) << "the frame shows the canvas alone";
    const auto shows = [&](const QImage& frame, QSize size) {
        const QImage canvas = renderPageBackground(palette, values, QSizeF(size), 1.0).convertToFormat(QImage::Format_RGB32);
        const QImage shown = frame.copy(QRect(QPoint(0, 0), size)).convertToFormat(QImage::Format_RGB32);
        return shown == canvas;
    };
    struct Case {
        const char* what;
        bool workerDone;
        QSize resized; // empty: kept
    };
    const Case cases[] = {
        {"drawn ahead", true, {}},
        {"still on its way", false, {}},
        {"drawn ahead, then the page grew", true, {380, 290}},
        {"on its way, then the page shrank", false, {300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QQuickWindow window;
        QQuickItem* root = place(window, "");
        ASSERT_NE(root, nullptr);
        if (c.workerDone)
            SurfaceImages::instance().waitForWorkers();
        if (!c.resized.isEmpty())
            root->setSize(QSizeF(c.resized));
        window.show();
        const QImage frame = window.grabWindow();
        ASSERT_EQ(window.effectiveDevicePixelRatio(), 1.0);
        EXPECT_TRUE(shows(frame, c.resized.isEmpty() ? QSize(400, 300) : c.resized));
        SurfaceImages::instance().waitForWorkers();
    }
}

TEST_F(SurfaceTextures, EqualPicturesAreDrawnOnceHoweverManyAskAtOnce)
{
    ScopedPreset preset(ThemePreset::yorvaneDarkGlassy);
    // The pictures of these cards may be kept from an earlier case of this run: only pictures not yet kept
    // become jobs.
    SurfaceImages::instance().waitForWorkers();
    SurfaceImages::instance().clear();
    {
        HeldJobs held;
        QQuickWindow window;
        ASSERT_NE(place(window, kCards), nullptr);
        EXPECT_EQ(held.jobs.size(), 3u) << "two equal cards, a wider one and a pill";
    }

    SurfaceImageRequest request;
    request.key = QStringLiteral("a card that only this test draws");
    request.theme = SurfaceTheme::current();
    request.layers = surfaceLayers(YSurfaceKind::card, true, true, false);
    request.margin = surfaceMargin(request.layers);
    request.size = QSizeF(500 + 2 * request.margin, 260 + 2 * request.margin);
    request.radius = 16;
    const int before = drawn();
    constexpr int askers = 8;
    std::vector<QImage> images(askers);
    {
        std::latch start(askers);
        std::vector<std::thread> threads;
        for (int i = 0; i < askers; ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                images[size_t(i)] = SurfaceImages::instance().image(request.key, [&] { return request; });
            });
        }
        for (std::thread& t : threads)
            t.join();
    }
    EXPECT_EQ(drawn(), before + 1);
    ASSERT_FALSE(images.front().isNull());
    for (const QImage& image : images)
        EXPECT_EQ(image, images.front());
}

} // namespace
} // namespace yorvane
