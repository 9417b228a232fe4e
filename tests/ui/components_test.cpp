/*
 * Loads shared QML controls from inline source, draws them with the software renderer and checks
 * their pixels, properties and answers to input. The fixture's render() puts a scene on a page in
 * a window of its own, lets an optional callback read or change the live items, and returns the
 * grabbed picture. Tests that need the objects for longer hold a QmlLoader themselves. Clock, time
 * zone and theme preset are state shared beyond one scene: the fixture sets the first two before
 * each test and clears them after it, and tests about colours pick their preset with ScopedPreset
 * before they load anything.
 */
#include "ui_test_support.h"

#include "core/days.h"
#include "localization/localization_environment.h"
#include "ui/schedule_date_popover_model.h"
#include "ui/schedule_time_popover_model.h"
#include "ui/theme_palette.h"
#include "support/person_window.h"
#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A QML module linked in statically is found by the engine only when its plugin is referenced from
// the program. Without these two macros the linker may drop the plugins, and the imports of the
// modules in the inline QML would then fail.
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane {
namespace {

using test::rgba;
using test::ScopedPreset;

// One picture to take. The name shows up in failure traces and becomes part of the file name in
// save(), so two scenes saved under one preset need different names.
struct Scene {
    const char* name;
    // Width and height are logical pixels. They size both the root item and the window, so a body
    // can be placed by fixed coordinates; the picture is larger on a screen with a higher pixel
    // ratio.
    int width;
    int height;
    // QML children of the root item, pasted in as they stand. It may be empty, which leaves the
    // bare page. The struct does not own the characters, so a body built at run time has to live
    // until render() returns.
    const char* body; // placed on a page background
};

// Every shared control of the module, laid out the way a screen uses it.
const Scene kScenes[] = {
    {"surfaces", 560, 300, R"(
        Grid {
            x: 28; y: 28; columns: 3; columnSpacing: 28; rowSpacing: 28
            Item { width: 150; height: 100; YSurface { anchors.fill: parent; radius: 12; stroke: true; shadow: true }
                   YText { anchors.centerIn: parent; text: "card" } }
            Item { width: 150; height: 100; YSurface { anchors.fill: parent; radius: 12; elevated: true }
                   YText { anchors.centerIn: parent; text: "elevated card" } }
            Item { width: 150; height: 100; YSurface { anchors.fill: parent; kind: YTheme.Control; radius: 10 }
                   YText { anchors.centerIn: parent; text: "control" } }
            Item { width: 150; height: 34; YCapsuleSurfaceBackground { anchors.fill: parent; kind: YTheme.Control; stroke: true; lineWidth: 0.6 }
                   YText { anchors.centerIn: parent; text: "capsule"; size: 11.5 } }
            Item { width: 44; height: 44; YCircleSurfaceBackground { anchors.fill: parent; kind: YTheme.Control; stroke: true; lineWidth: 0.6 }
                   YIcon { anchors.centerIn: parent; name: "gearshape"; size: 18 } }
            Item { width: 150; height: 60; YRoundedSurfaceBackground { anchors.fill: parent; radius: 10; fill: YTheme.accent; fillOpacity: 0.16; stroke: true; strokeColor: YTheme.accent; lineWidth: 0.8 }
                   YText { anchors.centerIn: parent; text: "tinted fill"; color: YTheme.accent } }
        })"},
    {"panels", 560, 220, R"(
        YPanelSurface { x: 0; y: 0; width: 160; height: 220; kind: YTheme.Sidebar }
        YPanelSurface { x: 160; y: 0; width: 140; height: 220; kind: YTheme.SidebarSecondary }
        YPanelSurface { x: 300; y: 0; width: 260; height: 44; kind: YTheme.Toolbar }
        YSectionTitle { x: 16; y: 20; text: "Sidebar" }
        YSectionTitle { x: 176; y: 20; text: "Secondary" }
        YText { x: 316; y: 14; text: "Toolbar" })"},
    {"buttons", 560, 200, R"(
        Column {
            x: 28; y: 24; spacing: 14
            Row { spacing: 12
                YButton { text: "Save changes" }
                YButton { text: "Cancel"; variant: YButtonStyle.Secondary }
                YButton { text: "Delete"; tint: YTheme.danger }
                YButton { text: "Tinted"; variant: YButtonStyle.Secondary; tint: YTheme.success }
            }
            Row { spacing: 12
                YButton { text: "Disabled"; enabled: false }
                YButton { text: "Disabled"; variant: YButtonStyle.Secondary; enabled: false }
            }
            Row { spacing: 10
                YButton { text: "Mini"; controlSize: YButtonStyle.Mini }
                YButton { text: "Small"; controlSize: YButtonStyle.Small }
                YButton { text: "Regular" }
                YButton { text: "Large"; controlSize: YButtonStyle.Large }
                YButton { text: "Extra large"; controlSize: YButtonStyle.ExtraLarge }
            }
        })"},
    {"date-popover", 340, 380, R"(
        ScheduleDatePopover { x: 23; y: 20; width: 294; selection: new Date(2021, 2, 3, 14, 35) })"},
    {"time-popover", 300, 260, R"(
        ScheduleTimePopover { x: 25; y: 20; width: 250; selection: new Date(2024, 2, 10, 8, 15, 42) })"},
    {"module-shell", 1100, 620, R"(
        ModuleShell {
            anchors.fill: parent
            moduleTitle: "Settings"
            moduleSystemImage: "gearshape"
            moduleTint: YTheme.textSecondary
            selection: "appearance"
            pages: [
                { id: "workspace", title: "Workspace", systemImage: "building.2" },
                { id: "enterprise", title: "Enterprise", systemImage: "person.2" },
                { id: "calendar", title: "Calendar", systemImage: "calendar", groupLabel: "Integrations" },
                { id: "appearance", title: "Appearance", systemImage: "paintbrush", groupLabel: "Integrations" },
                { id: "locale", title: "Language & Region", systemImage: "globe" },
                { id: "currency", title: "Currency", systemImage: "dollarsign.circle" },
                { id: "notifications", title: "Notifications", systemImage: "bell", isComingSoon: true },
                { id: "updates", title: "Updates", systemImage: "arrow.triangle.2.circlepath" }
            ]
            content: Component {
                PageScroll {
                    PageHeader {
                        title: "Appearance"
                        subtitle: "Choose how Yorvane looks on this computer."
                        trailing: Component { YButton { text: "Reset"; variant: YButtonStyle.Secondary; controlSize: YButtonStyle.Small } }
                    }
                    ContentCard {
                        title: "Theme"
                        subtitle: "Presets change colours, surfaces and glass."
                        YText { text: "Yorvane Dark Glassy"; color: YTheme.textSecondary }
                    }
                    ContentCard {
                        title: "Density"
                        trailing: Component { YButton { text: "Apply"; controlSize: YButtonStyle.Small } }
                        YText { text: "Comfortable"; color: YTheme.textSecondary }
                    }
                }
            }
        })"},
    {"module-shell-collapsed", 700, 360, R"(
        ModuleShell {
            anchors.fill: parent
            moduleTitle: "Profile"
            moduleSystemImage: "person"
            sidebarCollapsed: true
            selection: "security"
            pages: [
                { id: "account", title: "Account", systemImage: "person.crop.circle" },
                { id: "preferences", title: "Preferences", systemImage: "slider.horizontal.3" },
                { id: "security", title: "Security", systemImage: "lock.shield" }
            ]
            content: Component { EmptyState { systemImage: "lock.shield"; title: "Security"; message: "Nothing to change yet." } }
            inspector: Component { Item { YText { x: 16; y: 16; text: "Inspector" } } }
        })"},
    {"dashboard-cards", 760, 300, R"(
        GridLayout {
            anchors.fill: parent; anchors.margins: 24; columns: 3; columnSpacing: 16; rowSpacing: 16
            DashboardCard {
                Layout.preferredWidth: 1
                title: "Today"; icon: "calendar"; subtitle: "3 tasks due, 1 reminder"
                trailing: Component { YText { text: "See all"; size: 12; color: YTheme.accent } }
                footer: Component { YText { text: "Updated just now"; size: 11.5; color: YTheme.textTertiary } }
                YText { text: "Send the quarterly report"; color: YTheme.textSecondary }
            }
            DashboardCard {
                Layout.preferredWidth: 1
                title: "Finance"; icon: "chart.bar"; iconTint: YTheme.success
                YTabularText { text: "12,480.00"; size: 22; weight: Font.DemiBold }
            }
            DashboardCard {
                Layout.preferredWidth: 1
                title: "Vault"; shadow: false
                YText { text: "2 renewals this month"; color: YTheme.textSecondary }
            }
        })"},
    {"empty-state", 480, 300, R"(
        EmptyState { anchors.fill: parent; systemImage: "tray"; title: "No documents yet";
                     message: "Add files or link a folder to keep the documents of this project together.";
                     actionLabel: "Add document"; action: Action {} })"},
    {"resize-handle", 300, 160, R"(
        PanelResizeHandle { x: 147; y: 0; height: 160 })"},
    {"corner-icon-button", 200, 60, R"(
        Row { x: 20; y: 17; spacing: 12
            CornerIconButton { systemImage: "gearshape"; helpText: "Project settings" }
            CornerIconButton { systemImage: "sidebar.left"; active: true }
            CornerIconButton { systemImage: "sidebar.left"; active: true; enabled: false }
            CornerIconButton { systemImage: "gearshape"; enabled: false }
        })"},
    {"logo", 420, 200, R"(
        Column { x: 24; y: 20; spacing: 18
            YorvaneLogo { variant: YorvaneLogo.Compact }
            YorvaneLogo { variant: YorvaneLogo.Full }
            YorvaneLogo { variant: YorvaneLogo.Hero }
        })"},
};

class Components : public ::testing::Test {
protected:
    // Qt wants the graphics API chosen before the first QQuickWindow is constructed, so this runs
    // once for the suite and not in SetUp(). The software renderer paints on the CPU, which lets
    // the tests read pixels without a graphics card.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Pins "now" to 10 March 2021, 09:00 in Berlin, so that what depends on the current day or on
    // the device's zone does not vary with the machine or the date of the run.
    void SetUp() override
    {
        DeviceTimeZone::setOverride(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
        clock.set(QDateTime(QDate(2021, 3, 10), QTime(9, 0), QTimeZone(QByteArrayLiteral("Europe/Berlin"))));
        Clock::setCurrent(&clock);
    }
    // gtest runs this also after a failed assertion in the test body, so the next test does not
    // inherit the override. The clock is withdrawn while the fixture still exists, because its
    // address points into the fixture.
    void TearDown() override
    {
        Clock::setCurrent(nullptr);
        DeviceTimeZone::setOverride(std::nullopt);
    }

    // Loads the scene, fails on any QML warning, renders it and returns the picture; `change`, when given, is
    // made to the shown scene before the picture is taken.
    QImage render(const Scene& scene, const std::function<void(QQuickItem*)>& change = {})
    {
        // Declared before the window and therefore destroyed after it: the engine behind the items
        // is still there when the window goes.
        test::QmlLoader loader;
        // The page background comes first among the children, so the body is stacked above it. A
        // scene of 200 by 80 gives a root item with width: 200 and height: 80 that holds the
        // background and then the body. A scene can use the Basic controls, the layouts and the UI
        // module without imports of its own.
        const QByteArray qml = QByteArray("import QtQuick\nimport QtQuick.Controls.Basic\nimport QtQuick.Layouts\n"
                                          "import Yorvane.UI\n")
                               + "Item {\n width: " + QByteArray::number(scene.width) + "\n height: "
                               + QByteArray::number(scene.height)
                               + "\n YPageBackground { anchors.fill: parent }\n" + scene.body + "\n}\n";
        auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        // An ASSERT macro returns without a value and does not compile in a function that returns
        // an image. The failure is therefore recorded here, and the null image returned below
        // tells the caller that there is nothing to measure.
        EXPECT_NE(root, nullptr) << loader.warnings().join(QLatin1Char('\n')).toStdString();
        if (!root)
            return {};
        QQuickWindow window;
        window.resize(scene.width, scene.height);
        window.setColor(Qt::black);
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
        // The first grab brings the scene through layout and drawing, so the callback meets items
        // as they stand on screen and its change has to reach a scene that was already drawn. An
        // ASSERT inside a callback leaves just the callback; the picture is still taken and the
        // test goes on.
        if (change) {
            window.grabWindow();
            change(root);
            QCoreApplication::processEvents();
        }
        QImage image = window.grabWindow();
        // The root is taken out of the window while both still exist. The check for warnings comes
        // last, so that those raised by drawing, by the callback or by this step can count as
        // well.
        root->setParentItem(nullptr);
        loader.expectClean();
        return image;
    }

    // Writes the picture for a person to look at; no test compares against these files. The
    // surfaces scene in the light calm preset is saved by two tests under the same name, so the
    // later one replaces the earlier.
    void save(const QImage& image, const Scene& scene, ThemePreset preset)
    {
        // An unset and an empty variable both read as empty here, and nothing is written then.
        // Otherwise the folder is made when it is missing.
        const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        image.save(dir + QLatin1Char('/') + QString::fromLatin1(scene.name) + QLatin1Char('-') + wireString(preset)
                   + QStringLiteral(".png"));
    }

    // Handed out by address in SetUp(), so it has to be a member: a local there would be gone
    // before the test body runs.
    FixedClock clock;
};

// Broad check that the scenes in the table load without warnings and give a picture; a new control
// is covered by adding a scene to the table. The exact colours are left to the narrower tests
// below.
TEST_F(Components, EveryControlLoadsCleanAndRendersInALightAndADarkPreset)
{
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        ScopedPreset scoped(preset);
        for (const Scene& scene : kScenes) {
            SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
            const QImage image = render(scene);
            ASSERT_FALSE(image.isNull());
            // grabWindow() returns device pixels and notes the ratio on the image. The 560 by 300
            // scene is expected as 560 by 300 at ratio 1 and as 1120 by 600 at ratio 2.
            EXPECT_EQ(image.size(), QSize(scene.width, scene.height) * image.devicePixelRatio());
            save(image, scene, preset);
        }
    }
}

TEST_F(Components, SurfacesInEveryPresetRender)
{
    // The glass presets differ most; every preset's surfaces are pictured when renders are asked for.
    for (ThemePreset preset : allCases<ThemePreset>()) {
        SCOPED_TRACE(wireString(preset).toStdString());
        ScopedPreset scoped(preset);
        // Taken by position: the surfaces scene has to stay first in the table, or this test would
        // picture another one without failing.
        const QImage image = render(kScenes[0]);
        ASSERT_FALSE(image.isNull());
        save(image, kScenes[0], preset);
    }
}

TEST_F(Components, APlainPresetsPageAndCardAreItsPaletteColours)
{
    // The card spans x 40 to 160 and y 30 to 110. The point (100, 70) is its centre, and (4, 4)
    // lies well outside it on the bare page. The surface asks for no stroke, shadow or tint, any
    // of which could alter the colour.
    const Scene scene{"plain-card", 200, 140, R"(
        Item { x: 40; y: 30; width: 120; height: 80; YSurface { anchors.fill: parent; radius: 12 } })"};
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::midnight, ThemePreset::sepia}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        ScopedPreset scoped(preset);
        const QImage image = render(scene);
        ASSERT_FALSE(image.isNull());
        const ThemePalette p = YTheme::palette();
        // rgb() leaves the alpha out, so the comparison is about the three colour channels alone
        // and must match exactly.
        EXPECT_EQ(image.pixelColor(4, 4).rgb(), p.background.rgb()) << "page: the background and nothing else";
        EXPECT_EQ(image.pixelColor(100, 70).rgb(), p.surface.rgb()) << "card: the surface colour";
    }
}

TEST_F(Components, AGlassPagePaintsItsGradientsOverTheBackground)
{
    // An empty body: what is drawn is the page background by itself.
    const Scene scene{"glass-page", 400, 300, ""};
    ScopedPreset scoped(ThemePreset::glassy);
    const QImage image = render(scene);
    ASSERT_FALSE(image.isNull());
    // The two points mirror each other, each 2 pixels in from its corner, as 399 - 2 = 397 and 299
    // - 2 = 297. A flat fill would give them one colour. The centre is then compared with the
    // palette, because a page with gradients must not show the plain background there.
    EXPECT_NE(image.pixelColor(2, 2).rgb(), image.pixelColor(397, 297).rgb());
    EXPECT_NE(image.pixelColor(200, 150).rgb(), YTheme::palette().background.rgb());
}

TEST_F(Components, AnInsetCanvasLooksAsACanvasOfItsOwnWhereverItsAncestorsPutIt)
{
    // The box is the ancestor that moves, grows or hides; the canvas fills it.
    const auto scene = [](const char* inset) {
        // Builds the same box twice with one word different: with "false" the background paints
        // its own canvas, with "true" it relies on the page behind it. Both must look alike, which
        // makes the first the yardstick for the second.
        return QByteArray("Item { objectName: \"box\"; x: 70; y: 40; width: 220; height: 150\n"
                          " YPageBackground { anchors.fill: parent; inset: ") + inset + " } }";
    };
    const QByteArray own = scene("false");
    const QByteArray inset = scene("true");
    // Looked up anew in each render, as every call loads its own copy of the items.
    const auto box = [](QQuickItem* root) { return root->findChild<QQuickItem*>(QStringLiteral("box")); };
    struct Case {
        const char* name;
        std::function<void(QQuickItem*)> change;
    };
    // Each change is applied after a first frame, so an inset canvas that took its place once and
    // never followed its ancestor would fail. The first case has an empty function, for which
    // render() skips the extra grab. In the hidden case the bare page must be left in both
    // pictures.
    const Case cases[] = {
        {"as placed", {}},
        {"moved", [&](QQuickItem* root) { box(root)->setPosition(QPointF(20, 90)); }},
        {"grown", [&](QQuickItem* root) { box(root)->setWidth(330); }},
        {"hidden", [&](QQuickItem* root) { box(root)->setVisible(false); }},
    };
    // A light glass canvas has strong gradients; the dark glassy one lies on an opaque frosted layer.
    for (ThemePreset preset : {ThemePreset::glassy, ThemePreset::yorvaneDarkGlassy}) {
        ScopedPreset scoped(preset);
        for (const Case& c : cases) {
            SCOPED_TRACE(wireString(preset).toStdString() + ", " + c.name);
            const QImage expected = render({"own-canvas", 400, 300, own.constData()}, c.change);
            const QImage actual = render({"inset-canvas", 400, 300, inset.constData()}, c.change);
            ASSERT_FALSE(expected.isNull());
            // Equal sizes are required before the loop, since it reads both pictures at the same
            // coordinates.
            ASSERT_EQ(actual.size(), expected.size());
            // The largest difference in a single colour channel over the whole picture. For (120,
            // 80, 60) against (121, 80, 58) the channels differ by 1, 0 and 2, so worst becomes 2
            // and the check fails. A step of 1 is allowed for rounding, as the two pictures are
            // painted in different ways.
            int worst = 0;
            for (int y = 0; y < actual.height(); ++y) {
                for (int x = 0; x < actual.width(); ++x) {
                    const QRgb a = actual.pixel(x, y);
                    const QRgb e = expected.pixel(x, y);
                    worst = std::max({worst, std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                      std::abs(qBlue(a) - qBlue(e))});
                }
            }
            EXPECT_LE(worst, 1);
        }
    }

    // The window's canvas draws it, so an item made between the two shows through where it would be hidden.
    const QByteArray between("Rectangle { x: 100; y: 60; width: 10; height: 10; color: \"red\" }\n");
    // The marker covers x 100 to 110 and y 60 to 70, inside the box that starts at (70, 40), and
    // (105, 65) is its middle. Declared before the box, it is stacked below the box and above the
    // page. The joined byte array is a temporary that lives until the end of the full expression,
    // so the pointer holds for the whole call.
    const QImage drawnByWindow = render({"inset-over-marker", 400, 300, (between + inset).constData()});
    const QImage drawnByItself = render({"own-over-marker", 400, 300, (between + own).constData()});
    ASSERT_FALSE(drawnByWindow.isNull());
    ASSERT_FALSE(drawnByItself.isNull());
    EXPECT_EQ(drawnByWindow.pixelColor(105, 65), QColor(Qt::red));
    EXPECT_NE(drawnByItself.pixelColor(105, 65), QColor(Qt::red));
}

TEST_F(Components, PrimaryButtonFillsWithThePresetsActionColour)
{
    const Scene scene{"button", 200, 80, R"(YButton { x: 20; y: 20; text: "Save"; width: 120 })"};
    ScopedPreset scoped(ThemePreset::lightCalm);
    const QImage image = render(scene);
    ASSERT_FALSE(image.isNull());
    // The button starts at (20, 20), so this point is 6 to the right and 4 down from its corner.
    // It has to hit neither the cut-off of a rounded corner nor the label, whose strokes have
    // another colour.
    EXPECT_EQ(image.pixelColor(26, 24).rgb(), primaryActionOf(ThemePreset::lightCalm).rgb());
}

// Only an active corner button sits on the action colour, disabled or not; a disabled one keeps a white
// symbol while active and dims it otherwise.
TEST_F(Components, ACornerButtonIsFilledWithTheActionColourOnlyWhileActive)
{
    // Reuses the scene of the table by its name, which must therefore stay in the table: the
    // result is dereferenced directly. The order of its four buttons matters too, as they are
    // addressed by index below: idle, active, active but disabled, disabled.
    const Scene& scene = *std::find_if(std::begin(kScenes), std::end(kScenes),
                                       [](const Scene& s) { return std::string(s.name) == "corner-icon-button"; });
    ScopedPreset scoped(ThemePreset::lightCalm);
    QList<QColor> symbols;
    // The callback changes nothing; it copies the colours out while the items are within reach,
    // since render() gives back no more than the picture. findChildren() walks the object tree in
    // order, so the colours come in the order of the buttons.
    const QImage image = render(scene, [&](QQuickItem* root) {
        for (QQuickItem* symbol : root->findChildren<QQuickItem*>(QStringLiteral("cornerSymbol")))
            symbols.append(symbol->property("color").value<QColor>());
    });
    ASSERT_FALSE(image.isNull());
    // Scene positions are logical while pixelColor() wants image pixels. The step of 38 is a
    // button of 26 and the row's spacing of 12, which gives x 25, 63, 101 and 139. At ratio 2 the
    // second button is read at (126, 60).
    const double ratio = image.devicePixelRatio();
    // Left of each symbol, inside the circle: x of the button plus 5, its vertical middle.
    const auto fill = [&](int button) { return image.pixelColor(int((20 + button * 38 + 5) * ratio), int(30 * ratio)).rgb(); };
    const QRgb action = primaryActionOf(ThemePreset::lightCalm).rgb();
    EXPECT_NE(fill(0), action);
    EXPECT_EQ(fill(1), action);
    EXPECT_EQ(fill(2), action);
    EXPECT_NE(fill(3), action);
    // The count is asserted before the list is indexed; a missing or renamed symbol ends the test
    // here.
    ASSERT_EQ(symbols.size(), 4);
    const ThemePalette palette = paletteOf(ThemePreset::lightCalm);
    EXPECT_TRUE(test::sameColor(symbols[0], palette.textSecondary));
    EXPECT_TRUE(test::sameColor(symbols[1], Qt::white));
    EXPECT_TRUE(test::sameColor(symbols[2], Qt::white));
    // The dimming scales the alpha the palette colour already has and does not replace it: 1.0
    // becomes 0.6, and 0.5 would become 0.3.
    QColor dimmed = palette.textTertiary;
    dimmed.setAlphaF(dimmed.alphaF() * 0.6);
    EXPECT_TRUE(test::sameColor(symbols[3], dimmed));
}

TEST_F(Components, LogoVariantsGrowFromCompactToHeroAndSizeTheirParts)
{
    struct Sizes {
        double mark, wordmark, spacing;
    };
    // Filled in the order of the variants below, smallest first; the comparisons at the end rely
    // on indexes 0, 1 and 2 being Compact, Full and Hero.
    QList<Sizes> sizes;
    for (const char* variant : {"Compact", "Full", "Hero"}) {
        SCOPED_TRACE(variant);
        test::QmlLoader loader;
        auto* logo = qobject_cast<QQuickItem*>(
            loader.loadInline(QByteArray("import Yorvane.UI\nYorvaneLogo { variant: YorvaneLogo.") + variant + " }\n"));
        ASSERT_NE(logo, nullptr) << loader.warnings().join(QLatin1Char('\n')).toStdString();
        loader.expectClean();
        const Sizes s{logo->property("markSize").toDouble(), logo->property("wordmarkSize").toDouble(),
                      logo->property("spacing").toDouble()};
        // The logo must have exactly two visual children, the mark and then the wordmark. The
        // spacing is measured as the wordmark's x less the mark's width, which presumes that the
        // mark begins at x 0. No window is needed: sizes and positions are read right after
        // loading.
        const QList<QQuickItem*> parts = logo->childItems();
        ASSERT_EQ(parts.size(), 2);
        EXPECT_DOUBLE_EQ(parts[0]->width(), s.mark) << "the mark is drawn at the variant's size";
        EXPECT_DOUBLE_EQ(parts[0]->height(), s.mark);
        EXPECT_DOUBLE_EQ(parts[1]->property("size").toDouble(), s.wordmark);
        EXPECT_DOUBLE_EQ(parts[1]->x() - parts[0]->width(), s.spacing) << "the wordmark follows the mark";
        sizes.append(s);
    }
    ASSERT_EQ(sizes.size(), 3);
    EXPECT_LT(sizes[0].mark, sizes[1].mark);
    EXPECT_LT(sizes[1].mark, sizes[2].mark);
    EXPECT_LT(sizes[0].wordmark, sizes[1].wordmark);
    EXPECT_LT(sizes[1].wordmark, sizes[2].wordmark);
    EXPECT_DOUBLE_EQ(sizes[0].spacing, sizes[1].spacing) << "only the hero logo spaces its parts wider";
    EXPECT_GT(sizes[2].spacing, sizes[1].spacing);
}

TEST_F(Components, EmptyStateShowsItsButtonOnlyWithLabelAndAction)
{
    struct Case {
        const char* properties;
        bool button;
    };
    // The label and the action are each left out once, so neither alone may bring up the button.
    // The action of the first case counts its runs in a property of the state itself, where the
    // test can read them.
    const Case cases[] = {
        {"actionLabel: \"Add\"; action: Action { onTriggered: state.triggers += 1 }", true},
        {"actionLabel: \"Add\"", false},
        {"action: Action {}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.properties);
        test::QmlLoader loader;
        QObject* state = loader.loadInline(QByteArray("import QtQuick.Controls.Basic\nimport Yorvane.UI\n"
                                                      "EmptyState { id: state; property int triggers: 0; title: \"Nothing\"; ")
                                           + c.properties + " }\n");
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->property("hasAction").toBool(), c.button);
        QObject* button = state->findChild<QObject*>(QStringLiteral("action"));
        // The button object is expected in all three cases; what the case decides is whether it is
        // visible.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->property("visible").toBool(), c.button);
        if (c.button) {
            // Clicked where it is drawn, in a window.
            QQuickWindow window;
            // Loaded without a size, so the state is given that of the window before a click can
            // be aimed at its button. It is detached again before the window goes out of scope at
            // the end of this block.
            auto* item = qobject_cast<QQuickItem*>(state);
            item->setParentItem(window.contentItem());
            item->setSize(QSizeF(480, 320));
            test::PersonWindow person(window, &loader.engine());
            person.show(QSize(480, 320));
            EXPECT_TRUE(person.click(qobject_cast<QQuickItem*>(button), QStringLiteral("click Add")));
            item->setParentItem(nullptr);
            EXPECT_EQ(state->property("triggers").toInt(), 1) << "the button triggers the action";
        }
        loader.expectClean();
    }
}

// An icon in a tab, menu or view not on screen asks for no picture; showing it draws it in that frame.
TEST_F(Components, AHiddenIconAsksForNoPictureUntilItShows)
{
    // The icon itself is never hidden, only the item around it. The icon must thus go by whether
    // it is effectively visible and not by a flag set on it.
    const Scene scene{"hiddenIcon", 120, 80, R"(
        Item { objectName: "tab"; anchors.fill: parent; visible: false
            YIcon { objectName: "icon"; x: 40; y: 20; name: "gearshape"; size: 24; color: "#ff0000" } })"};
    QImage hidden;
    const QImage shown = render(scene, [&](QQuickItem* root) {
        auto* icon = root->findChild<QQuickItem*>(QStringLiteral("icon"));
        ASSERT_NE(icon, nullptr);
        // value(0) yields null for an empty list, so an icon without a child fails the next
        // assertion instead of reading past the end.
        auto* image = icon->childItems().value(0);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->property("source").toUrl().isEmpty()) << "nothing asked for while hidden";
        root->findChild<QQuickItem*>(QStringLiteral("tab"))->setVisible(true);
        // Read directly after setVisible(), with no events processed in between: the source has to
        // be set within the change of visibility. Status 1 is Image.Ready, so the picture is also
        // loaded by then, not on its way.
        EXPECT_FALSE(image->property("source").toUrl().isEmpty());
        EXPECT_EQ(image->property("status").toInt(), 1) << "drawn at once, not a frame later";
        // 24 points in a box of 29, drawn for the sharpest screen.
        const int pixels = int(std::ceil(29 * std::max(1.0, qGuiApp->devicePixelRatio())));
        // Rounded up so that the picture is not smaller than its box on screen: 29 at ratio 1, 37
        // at 1.25 (from 36.25) and 58 at 2.
        EXPECT_EQ(image->property("sourceSize").toSize(), QSize(pixels, pixels));
    });
    // Counts clearly red pixels. The limits let slightly blended edges of the symbol pass, while
    // white or grey fails on its green channel. A handful could be chance, so more than 10 are
    // asked for.
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            red += qRed(shown.pixel(x, y)) > 200 && qGreen(shown.pixel(x, y)) < 80;
    EXPECT_GT(red, 10) << "the shown icon is on screen";
}

// A tip and a focus ring are made the first time they show, and what then shows is the same as ever: the tip
// with the whole text where its text item is, the ring around its control in the ring colour.
TEST_F(Components, TipAndFocusRingAreMadeWhenTheyFirstShow)
{
    const Scene scene{"tipAndRing", 200, 120, R"(
        YText { objectName: "label"; x: 20; y: 70; width: 60; text: "A rather long title"; elide: Text.ElideRight
            YTextTip { objectName: "tip"; text: parent.text } }
        Rectangle { objectName: "control"; x: 60; y: 20; width: 80; height: 30; color: "transparent"
            YFocusRing { objectName: "focusRing"; radius: 6 } }
        Rectangle { objectName: "focused"; x: 60; y: 80; width: 80; height: 30; color: "transparent"
            YFocusRing { objectName: "ringMadeShown"; shown: true } })"};
    // The theme's ring colour is read through QML in a loader of its own. If that fails, the
    // colour stays invalid and is caught by the assertion after the render.
    const QColor ringColour = [] {
        test::QmlLoader loader;
        auto* theme = loader.loadInline("import QtQuick\nimport Yorvane.UI\nQtObject { property color c: YTheme.focusRing }");
        return theme ? theme->property("c").value<QColor>() : QColor();
    }();
    const QImage shown = render(scene, [&](QQuickItem* root) {
        auto* tip = root->findChild<QQuickItem*>(QStringLiteral("tip"));
        auto* ring = root->findChild<QQuickItem*>(QStringLiteral("focusRing"));
        ASSERT_NE(tip, nullptr);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(tip->property("tip").value<QObject*>(), nullptr) << "no tip while none is asked for";
        EXPECT_TRUE(ring->childItems().isEmpty()) << "no ring drawn while the control lacks the keyboard";
        EXPECT_FALSE(ring->isVisible());
        auto* madeShown = root->findChild<QQuickItem*>(QStringLiteral("ringMadeShown"));
        ASSERT_NE(madeShown, nullptr);
        EXPECT_EQ(madeShown->childItems().size(), 1) << "a ring made while its control has the keyboard is drawn";

        // Both are switched on as a property change, and the tip object is asked for in the next
        // step without a wait: it must be made at once, although it opens later.
        tip->setProperty("shown", true);
        ring->setProperty("shown", true);
        auto* made = tip->property("tip").value<QObject*>();
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->inherits("QQuickToolTip"));
        EXPECT_EQ(made->property("text").toString(), QStringLiteral("A rather long title"));
        EXPECT_EQ(made->property("parent").value<QQuickItem*>()->size(), QSizeF(60, tip->parentItem()->height()))
            << "the tip sits on its text item";
        EXPECT_EQ(made->property("delay").toInt(), 500);
        // The wait runs the event loop, which the delay of 500 ms needs in order to elapse; 2000
        // ms is the limit, not the time usually spent.
        EXPECT_TRUE(QTest::qWaitFor([&] { return made->property("visible").toBool(); }, 2000))
            << "the tip opens after its delay";
        EXPECT_TRUE(ring->isVisible());
        ASSERT_EQ(ring->childItems().size(), 1);
        // The control is 80 by 30 and the ring reaches 2 beyond it on each side: 80 + 4 = 84 and
        // 30 + 4 = 34.
        EXPECT_EQ(ring->childItems().first()->size(), QSizeF(84, 34)) << "the ring lies just outside the control";

        tip->setProperty("shown", false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !made->property("visible").toBool(); }, 2000));
        // Shown a second time to prove that the same object comes back rather than a new one. The
        // ring has been left on, as the picture checked below is taken after this callback.
        tip->setProperty("shown", true);
        EXPECT_EQ(tip->property("tip").value<QObject*>(), made) << "a tip made once is kept";
    });
    ASSERT_TRUE(ringColour.isValid());
    int ringPixels = 0;
    // With the control's top at y 20 and the ring 2 outside it, row 18 is the ring's top edge. The
    // scan covers the 80 pixels above the control, and more than half must match exactly, which
    // leaves room for rounded ends. Alpha is dropped from the theme colour, as a pixel read back
    // has none to compare.
    for (int x = 60; x < 140; ++x)
        ringPixels += QColor(shown.pixel(x, 18)) == QColor(ringColour.rgb()) ? 1 : 0;
    EXPECT_GT(ringPixels, 40) << "the ring's top edge is drawn in the ring colour";
}

TEST_F(Components, ResizeHandleReportsTheWholeDragDistanceThenEndsOnce)
{
    test::QmlLoader loader;
    // The reports are collected in a list and the ends in a counter, so a report too many or a
    // second end would show, not just the final value.
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.UI\nItem { width: 300; height: 100\n"
        " property var reports: []\n property int ends: 0\n"
        " PanelResizeHandle { objectName: \"handle\"; x: 100; height: 100\n"
        "   onDragged: width => reports.push(width)\n onDragEnded: ends += 1 } }\n"));
    ASSERT_NE(root, nullptr);
    QQuickWindow window;
    window.resize(300, 100);
    root->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();
    // Pointer input as the platform delivers it.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(103, 50));
    QTest::mouseMove(&window, QPoint(103, 50)); // no movement yet: no drag
    // The press was at x 103, and each report is measured from there, not from the move before: 80
    // - 103 = -23, 60 - 103 = -43, and back at 103 it is 0. The small change in y has no effect.
    // The last move is reported although its distance is 0, because the drag is already under way.
    QTest::mouseMove(&window, QPoint(80, 50));
    QTest::mouseMove(&window, QPoint(60, 52));
    QTest::mouseMove(&window, QPoint(103, 50));
    QObject* handle = root->findChild<QObject*>(QStringLiteral("handle"));
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->property("dragging").toBool());
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(103, 50));
    const QVariantList reports = root->property("reports").toList();
    // Four moves and three reports: the move that stayed on the press point must not count, nor
    // may the release add one.
    ASSERT_EQ(reports.size(), 3);
    EXPECT_DOUBLE_EQ(reports[0].toDouble(), -23);
    EXPECT_DOUBLE_EQ(reports[1].toDouble(), -43);
    EXPECT_DOUBLE_EQ(reports[2].toDouble(), 0);
    EXPECT_EQ(root->property("ends").toInt(), 1);
    EXPECT_FALSE(handle->property("dragging").toBool());
    root->setParentItem(nullptr);
    loader.expectClean();
}

TEST_F(Components, PickersFollowTheLanguageAndPreferencesOfTheEnvironment)
{
    test::QmlLoader loader;
    // Months count from 0 in a JavaScript Date, so 4 is May and the 2 of the time picker is March.
    QObject* root = loader.loadInline("import QtQuick\nimport Yorvane.UI\nItem {\n"
                                      " ScheduleDatePopover { objectName: \"date\"; selection: new Date(2021, 4, 12, 12, 0) }\n"
                                      " ScheduleTimePopover { objectName: \"time\"; selection: new Date(2024, 2, 10, 8, 15) }\n"
                                      "}\n");
    ASSERT_NE(root, nullptr) << loader.warnings().join(QLatin1Char('\n')).toStdString();
    QObject* datePopover = root->findChild<QObject*>(QStringLiteral("date"));
    QObject* timePopover = root->findChild<QObject*>(QStringLiteral("time"));
    ASSERT_NE(datePopover, nullptr);
    ASSERT_NE(timePopover, nullptr);
    auto* dates = datePopover->property("model").value<ScheduleDatePopoverModel*>();
    auto* times = timePopover->property("model").value<ScheduleTimePopoverModel*>();
    QObject* timeTitle = timePopover->findChild<QObject*>(QStringLiteral("title"));
    ASSERT_NE(dates, nullptr);
    ASSERT_NE(times, nullptr);
    ASSERT_NE(timeTitle, nullptr);
    // The state before the change, checked first so that the later values are known to come from
    // the change. The week begins with day 2 here and with day 1 once Sunday is chosen, so Monday
    // is 2.
    EXPECT_EQ(dates->monthTitle(), QStringLiteral("May 2021"));
    EXPECT_EQ(dates->firstWeekday(), 2);
    EXPECT_EQ(timeTitle->property("text").toString(), QStringLiteral("Choose time"));
    ASSERT_EQ(times->quickTimes().size(), 4);
    EXPECT_EQ(times->quickTimes()[0].title, QStringLiteral("09:00"));

    // The root view sets the language and the preferences once for the window; the pickers follow.
    auto* loc = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    // The singleton is asked of the loader's own engine, the one the pickers run in. The lookup
    // gives null when the type is not registered under that module and version.
    ASSERT_NE(loc, nullptr);
    LocalePreferences preferences;
    // Week start and time format are set against what is usual in Switzerland, Monday and 24
    // hours, so the checks show that the explicit choices win over the country.
    preferences.countryCode = QStringLiteral("CH");
    preferences.weekStart = WeekStart::sunday;
    preferences.timeFormat = TimeFormatStyle::h12;
    loc->setLanguageCode(QStringLiteral("de"));
    loc->setLocalePreferences(preferences);
    loader.expectClean();
    // The pickers are the same objects as before and are not loaded again; what they hold must
    // have been updated in place.
    EXPECT_EQ(dates->monthTitle(), QStringLiteral("Mai 2021"));
    EXPECT_EQ(dates->weekdaySymbols().value(0), QStringLiteral("S"));
    EXPECT_EQ(dates->firstWeekday(), 1);
    EXPECT_EQ(timeTitle->property("text").toString(), QStringLiteral("Uhrzeit wählen"));
    // The third quick time is 17:00, written with 12 hours. The character before PM is a narrow
    // no-break space, and an ordinary space would not compare equal.
    EXPECT_EQ(times->quickTimes()[2].title, QStringLiteral("5:00\u202FPM"));
}

TEST_F(Components, APagesHeaderIsLevelWithTheSubSidebarHeader)
{
    test::QmlLoader loader;
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(R"(
        import QtQuick
        import Yorvane.UI
        ModuleShell {
            width: 900; height: 500
            moduleTitle: "Settings"; moduleSystemImage: "gearshape"; selection: "a"
            pages: [{ id: "a", title: "Appearance", systemImage: "paintbrush" }]
            content: Component { PageScroll { PageHeader { title: "Appearance"; subtitle: "How it looks." } } }
        })"));
    ASSERT_NE(root, nullptr) << loader.warnings().join(QLatin1Char('\n')).toStdString();
    QQuickWindow window;
    window.resize(900, 500);
    root->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();
    auto* module = root->findChild<QQuickItem*>(QStringLiteral("moduleTitle"));
    auto* page = root->findChild<QQuickItem*>(QStringLiteral("pageTitle"));
    ASSERT_NE(module, nullptr);
    ASSERT_NE(page, nullptr);
    // Compares middles, not tops, in the coordinates of the shell, as the two titles may differ in
    // height. A title at y 20 with height 24 has its middle at 32, one at y 23 with height 16 at
    // 31; a difference of 1 is within the tolerance of 2.
    const auto middle = [root](QQuickItem* item) { return item->mapToItem(root, QPointF(0, item->height() / 2)).y(); };
    EXPECT_NEAR(middle(page), middle(module), 2.0);
    root->setParentItem(nullptr);
    loader.expectClean();
}

// Each distinct font costs its own matching, glyph cache and glyphs: a row of figures or a field beside texts
// of its size and weight shares their font rather than making one more.
TEST_F(Components, TabularFiguresAndFieldsShareTheFontOfTextsOfTheirSizeAndWeight)
{
    test::QmlLoader loader;
    QObject* row = loader.loadInline("import QtQuick\nimport Yorvane.UI\nRow {\n"
                                     "    YText { size: 12.5; weight: Font.Medium; text: \"Total\" }\n"
                                     "    YTabularText { size: 12.5; weight: Font.Medium; text: \"1,024\" }\n"
                                     "    TextInput { font: YTheme.font(12.5, Font.Medium); text: \"42\" }\n"
                                     "}\n");
    ASSERT_NE(row, nullptr) << loader.warnings().join(QLatin1Char('\n')).toStdString();
    loader.expectClean();
    const QList<QQuickItem*> items = qobject_cast<QQuickItem*>(row)->childItems();
    ASSERT_EQ(items.size(), 3);
    const QFont text = items[0]->property("font").value<QFont>();
    // The tabular text is put together from child items. Those that are texts are compared one by
    // one, and others are passed over since they have no font to share.
    const QList<QQuickItem*> pieces = items[1]->childItems();
    ASSERT_FALSE(pieces.isEmpty());
    for (const QQuickItem* piece : pieces) {
        if (piece->inherits("QQuickText")) {
            EXPECT_EQ(piece->property("font").value<QFont>(), text) << piece->property("text").toString().toStdString();
        }
    }
    // Comparing QFont objects takes in their attributes and not just family and size, so a single
    // differing setting, which could cost a font of its own, fails here.
    EXPECT_EQ(items[2]->property("font").value<QFont>(), text);
}

TEST_F(Components, ThemeChangesReachBindings)
{
    ScopedPreset scoped(ThemePreset::lightCalm);
    test::QmlLoader loader;
    QObject* text = loader.loadInline("import Yorvane.UI\nYText { text: \"x\" }\n");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("color").value<QColor>().rgb(), paletteOf(ThemePreset::lightCalm).textPrimary.rgb());
    // The text exists already when the preset changes, so its colour can follow only through a
    // binding that is told of the change. It is read straight afterwards, without running events.
    // The test proves something only while the two presets have different primary text colours.
    YTheme::setCurrentPreset(ThemePreset::forest);
    EXPECT_EQ(text->property("color").value<QColor>().rgb(), paletteOf(ThemePreset::forest).textPrimary.rgb());
    loader.expectClean();
}

} // namespace
} // namespace yorvane
