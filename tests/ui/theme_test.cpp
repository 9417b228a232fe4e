#include "ui_test_support.h"

#include "ui/color_hex.h"
#include "ui/surface_layers.h"
#include "ui/theme_palette.h"
#include "ui/y_type.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace yorvane {
namespace {

using test::rgba;
using test::sameColor;
using test::ScopedPreset;

TEST(ColorFromHex, ReadsTheDesignsColourLiterals)
{
    struct Case {
        const char* text;
        QColor expected;
    };
    const QColor grey = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);
    const Case cases[] = {
        {"#0A84FF", QColor(0x0A, 0x84, 0xFF)},
        {"0A84FF", QColor(0x0A, 0x84, 0xFF)},
        {"  #0A84FF\n", QColor(0x0A, 0x84, 0xFF)},
        {"#0a84ff", QColor(0x0A, 0x84, 0xFF)},
        {"#0A84FF80", QColor(0x0A, 0x84, 0xFF, 128)},
        {"#0000007F", QColor(0, 0, 0, 127)},
        // Only one number sign is removed: seven characters remain, which is no layout.
        {"##0A84FF", grey},
        {"#FFF", grey},
        {"", grey},
        // Six characters that are not digits read as the number 0.
        {"#GGGGGG", QColor(0, 0, 0)},
        // Digits are read up to the first other character; the length still decides the layout.
        {"#12ZZZZ", QColor(0, 0, 0x12)},
        // The scanner's optional 0x prefix.
        {"0x1234", QColor(0, 0x12, 0x34)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QColor got = colorFromHex(QString::fromLatin1(c.text));
        EXPECT_EQ(got.rgba(), c.expected.rgba());
    }
}

TEST(ColorFromHex, OpacityMultipliesTheOpacityAlreadyThere)
{
    EXPECT_NEAR(withOpacity(rgba("#142231", 0.78), 0.88).alphaF(), 0.78 * 0.88, 0.004);
    EXPECT_NEAR(withOpacity(QColor(Qt::white), 0.5).alphaF(), 0.5, 0.004);
}

TEST(ThemePalette, PresetsCarryTheirLabelsActionColoursAndSwatches)
{
    const QList<ThemePreset> all = allCases<ThemePreset>();
    ASSERT_EQ(all.size(), 11);
    EXPECT_EQ(presetLabel(ThemePreset::glassy), QStringLiteral("Liquid Glass"));
    EXPECT_EQ(presetLabel(ThemePreset::yorvaneFullGlassy), QStringLiteral("Full Glassy"));
    EXPECT_EQ(presetSubtitle(ThemePreset::yorvane), QStringLiteral("Signature slate — easy on the eyes, brand-true."));
    EXPECT_EQ(primaryActionOf(ThemePreset::lightCalm).rgba(), rgba("#2F5BD3").rgba());
    EXPECT_EQ(primaryActionOf(ThemePreset::yorvaneDarkGlassy).rgba(), rgba("#137A75").rgba());
    const QList<QColor> sepia = swatchesOf(ThemePreset::sepia);
    ASSERT_EQ(sepia.size(), 3);
    EXPECT_EQ(sepia[0].rgba(), rgba("#F5EFE3").rgba());
    EXPECT_EQ(sepia[1].rgba(), rgba("#FFFBF0").rgba());
    EXPECT_EQ(sepia[2].rgba(), rgba("#B97338").rgba());
    for (ThemePreset preset : all) {
        SCOPED_TRACE(wireString(preset).toStdString());
        EXPECT_FALSE(presetLabel(preset).isEmpty());
        EXPECT_EQ(paletteOf(preset), paletteOf(preset));
    }
}

TEST(ThemePalette, SpotChecksOfEveryPreset)
{
    struct Case {
        ThemePreset preset;
        QColor background;
        QColor sidebar;
        QColor surface;
        QColor accent;
        QColor accentMuted;
        QColor textPrimary;
        QColor info;
        bool dark;
        bool glass;
    };
    const Case cases[] = {
        {ThemePreset::yorvane, rgba("#101923"), rgba("#13202C", 0.9), rgba("#1A2A3A", 0.78), rgba("#62A8FF"),
         rgba("#62A8FF", 0.16), rgba("#E6EEF8"), rgba("#4F8AFF"), true, true},
        {ThemePreset::yorvaneLightGlassy, rgba("#FBFDFF"), rgba("#FFFFFF", 0.7), rgba("#FFFFFF", 0.88), rgba("#0A84FF"),
         rgba("#0A84FF", 0.12), rgba("#0D1B2E"), rgba("#2F77D8"), false, true},
        {ThemePreset::yorvaneDarkGlassy, rgba("#34383A"), rgba("#34383A", 0.74), rgba("#3B4043", 0.72), rgba("#A4AFB8"),
         rgba("#A4AFB8", 0.12), rgba("#E9E3DA"), rgba("#A9B6BE"), true, true},
        {ThemePreset::glassy, rgba("#EAF0F7"), rgba("#F3F7FB"), rgba("#FBFDFE"), rgba("#0A84FF"), rgba("#0A84FF", 0.1),
         rgba("#0E1F33"), rgba("#0A84FF"), false, true},
        {ThemePreset::lightCalm, rgba("#FFFFFF"), rgba("#FFFFFF"), rgba("#FFFFFF"), rgba("#2F66F2"),
         rgba("#2F66F2", 0.1), rgba("#0E1116"), rgba("#2F66F2"), false, false},
        {ThemePreset::dark, rgba("#0E1116"), rgba("#14181F"), rgba("#1A2029"), rgba("#4F8AFF"), rgba("#4F8AFF", 0.14),
         rgba("#CFD3DA"), rgba("#4F8AFF"), true, false},
        {ThemePreset::midnight, rgba("#0A0E1A"), rgba("#0F1428"), rgba("#181F36"), rgba("#9B8CFF"),
         rgba("#9B8CFF", 0.14), rgba("#CCCEDB"), rgba("#9B8CFF"), true, false},
        {ThemePreset::sepia, rgba("#F5EFE3"), rgba("#FAF5E9"), rgba("#FFFBF0"), rgba("#B97338"), rgba("#B97338", 0.12),
         rgba("#2E2418"), rgba("#5A7BA0"), false, false},
        {ThemePreset::forest, rgba("#0F1410"), rgba("#131B15"), rgba("#182218"), rgba("#51C387"), rgba("#51C387", 0.14),
         rgba("#CCD3CE"), rgba("#5FB9D3"), true, false},
        {ThemePreset::graphite, rgba("#1A1B1F"), rgba("#1F2025"), rgba("#25272D"), rgba("#FF8E5C"),
         rgba("#FF8E5C", 0.14), rgba("#D2D3D8"), rgba("#5FB9D3"), true, false},
        {ThemePreset::yorvaneFullGlassy, rgba("#F5FAFF"), rgba("#FFFFFF", 0.66), rgba("#FFFFFF", 0.56),
         rgba("#0A84FF"), rgba("#0A84FF", 0.12), rgba("#0D1B2E"), rgba("#2F77D8"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wireString(c.preset).toStdString());
        const ThemePalette p = paletteOf(c.preset);
        EXPECT_PRED2(sameColor, p.background, c.background);
        EXPECT_PRED2(sameColor, p.sidebar, c.sidebar);
        EXPECT_PRED2(sameColor, p.surface, c.surface);
        EXPECT_PRED2(sameColor, p.accent, c.accent);
        EXPECT_PRED2(sameColor, p.accentMuted, c.accentMuted);
        EXPECT_PRED2(sameColor, p.textPrimary, c.textPrimary);
        EXPECT_PRED2(sameColor, p.info, c.info);
        EXPECT_EQ(p.isDark(), c.dark);
        EXPECT_EQ(p.usesGlassSurfaces, c.glass);
    }
}

TEST(ThemePalette, TheTwoDaylightGlassPresetsShareEverythingFromTheAccentOn)
{
    const ThemePalette light = paletteOf(ThemePreset::yorvaneLightGlassy);
    const ThemePalette full = paletteOf(ThemePreset::yorvaneFullGlassy);
    EXPECT_EQ(light.accent, full.accent);
    EXPECT_EQ(light.accentSoft, full.accentSoft);
    EXPECT_EQ(light.accentMuted, full.accentMuted);
    EXPECT_EQ(light.textPrimary, full.textPrimary);
    EXPECT_EQ(light.textSecondary, full.textSecondary);
    EXPECT_EQ(light.textTertiary, full.textTertiary);
    EXPECT_EQ(light.success, full.success);
    EXPECT_EQ(light.warning, full.warning);
    EXPECT_EQ(light.danger, full.danger);
    EXPECT_EQ(light.info, full.info);
    EXPECT_EQ(light.colorScheme, full.colorScheme);
    EXPECT_EQ(light.usesGlassSurfaces, full.usesGlassSurfaces);
    EXPECT_NE(light.background, full.background);
}

TEST(YTheme, StartsOnDarkGlassyAndTellsEveryInstanceOfAChange)
{
    // Before any profile is applied.
    EXPECT_EQ(YTheme::currentPreset(), ThemePreset::yorvaneDarkGlassy);
    EXPECT_PRED2(sameColor, YTheme::controlSurface(), rgba("#303436", 0.74 * 0.88));
    EXPECT_PRED2(sameColor, YTheme::cardSurface(), rgba("#444A4D", 0.82));
    EXPECT_PRED2(sameColor, YTheme::brandCore(), rgba("#38AEB4"));

    YTheme theme(nullptr);
    QSignalSpy spy(&theme, &YTheme::presetChanged);
    {
        ScopedPreset preset(ThemePreset::sepia);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(theme.currentPresetRawValue(), QStringLiteral("sepia"));
        EXPECT_PRED2(sameColor, theme.background(), rgba("#F5EFE3"));
        YTheme::setCurrentPreset(ThemePreset::sepia);
        EXPECT_EQ(spy.count(), 1) << "the same preset again is no change";
    }
    EXPECT_EQ(spy.count(), 2);
}

TEST(YTheme, TokensFollowGlassSchemeAndPreset)
{
    struct Case {
        ThemePreset preset;
        bool fullCardGlass;
        QColor control;
        QColor card;
        QColor stroke;
        QColor shadow;
        QColor toolbar;
    };
    const QColor white(255, 255, 255);
    const Case cases[] = {
        {ThemePreset::yorvane, true, rgba("#142231", 0.78 * 0.88), rgba("#213448", 0.86), rgba("#FFFFFF", 0.14),
         rgba("#000000", 0.34), rgba("#28405A", 0.92 * 0.84)},
        {ThemePreset::yorvaneLightGlassy, false, rgba("#F4F8FD", 0.82 * 0.76), rgba("#FFFFFF", 0.96),
         rgba("#DDE8F4", 0.82), rgba("#000000", 0.055), rgba("#FFFFFF", 0.96 * 0.86)},
        {ThemePreset::yorvaneDarkGlassy, false, rgba("#303436", 0.74 * 0.88), rgba("#444A4D", 0.82),
         rgba("#FFFFFF", 0.074), rgba("#000000", 0.2), rgba("#4D5558", 0.88 * 0.84)},
        {ThemePreset::glassy, false, rgba("#E6EDF5", 0.76), rgba("#FFFFFF", 0.96), rgba("#DDE8F4", 0.82),
         rgba("#000000", 0.055), rgba("#FFFFFF", 0.86)},
        {ThemePreset::yorvaneFullGlassy, true, rgba("#EDF5FF", 0.64 * 0.76), rgba("#FFFFFF", 0.96),
         rgba("#FFFFFF", 0.72), rgba("#000000", 0.085), rgba("#FFFFFF", 0.78 * 0.86)},
        // Without glass the tokens are the palette's own colours.
        {ThemePreset::lightCalm, false, rgba("#FAFBFC"), rgba("#FFFFFF"), rgba("#ECEFF3"), rgba("#000000", 0.04),
         rgba("#FFFFFF")},
        {ThemePreset::forest, false, rgba("#131C16"), rgba("#182218"), rgba("#283A2D"), rgba("#000000", 0.3),
         rgba("#182218")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wireString(c.preset).toStdString());
        ScopedPreset preset(c.preset);
        EXPECT_EQ(YTheme::usesFullCardGlass(), c.fullCardGlass);
        EXPECT_PRED2(sameColor, YTheme::controlSurface(), c.control);
        EXPECT_PRED2(sameColor, YTheme::cardSurface(), c.card);
        EXPECT_PRED2(sameColor, YTheme::cardStroke(), c.stroke);
        EXPECT_PRED2(sameColor, YTheme::cardBottomShadow(), c.shadow);
        EXPECT_PRED2(sameColor, YTheme::toolbarSurface(), c.toolbar);
    }
}

TEST(YTheme, OverlayOpacityDependsOnSchemeAndDarkGlassyOnly)
{
    struct Case {
        ThemePreset preset;
        double canvas, card, control, toolbar, sidebar, sidebarSecondary;
    };
    const Case cases[] = {
        {ThemePreset::lightCalm, 0.22, 0.055, 0.08, 0.09, 0.18, 0.16},
        {ThemePreset::glassy, 0.22, 0.055, 0.08, 0.09, 0.18, 0.16},
        {ThemePreset::yorvaneDarkGlassy, 0.44, 0.1, 0.14, 0.12, 0.22, 0.2},
        // A dark preset without glass still has them, although no glass layer is drawn.
        {ThemePreset::midnight, 0.58, 0.085, 0.14, 0.18, 0.34, 0.3},
        {ThemePreset::yorvane, 0.58, 0.085, 0.14, 0.18, 0.34, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wireString(c.preset).toStdString());
        ScopedPreset preset(c.preset);
        EXPECT_DOUBLE_EQ(overlayOpacity(YSurfaceKind::canvas), c.canvas);
        EXPECT_DOUBLE_EQ(overlayOpacity(YSurfaceKind::card), c.card);
        EXPECT_DOUBLE_EQ(overlayOpacity(YSurfaceKind::control), c.control);
        EXPECT_DOUBLE_EQ(overlayOpacity(YSurfaceKind::toolbar), c.toolbar);
        EXPECT_DOUBLE_EQ(overlayOpacity(YSurfaceKind::sidebar), c.sidebar);
        EXPECT_DOUBLE_EQ(overlayOpacity(YSurfaceKind::sidebarSecondary), c.sidebarSecondary);
    }
}

TEST(YTheme, SwitchingFromYorvaneToDarkGlassyCalmsStrokeAndShadow)
{
    ScopedPreset first(ThemePreset::yorvane);
    EXPECT_PRED2(sameColor, YTheme::cardStroke(), rgba("#FFFFFF", 0.14));
    EXPECT_PRED2(sameColor, YTheme::cardBottomShadow(), rgba("#000000", 0.34));
    YTheme::setCurrentPreset(ThemePreset::yorvaneDarkGlassy);
    EXPECT_PRED2(sameColor, YTheme::cardStroke(), rgba("#FFFFFF", 0.074));
    EXPECT_PRED2(sameColor, YTheme::cardBottomShadow(), rgba("#000000", 0.2));
}

TEST(YTheme, GlassCardTintAndPageValuesPickTheirColumn)
{
    struct Case {
        ThemePreset preset;
        double top, accent, bottom;
        double pageE, pageX1, backgroundOpacity;
        bool materialLayer;
    };
    const Case cases[] = {
        {ThemePreset::yorvaneFullGlassy, 0.48, 0.04, 0.28, 0.9, 0.34, 1.0, false},
        {ThemePreset::yorvaneLightGlassy, 0.7, 0.014, 0.58, 0.52, 0.22, 0.9, true},
        {ThemePreset::glassy, 0.7, 0.014, 0.58, 0.9, 0.34, 1.0, false},
        {ThemePreset::yorvaneDarkGlassy, 0.025, 0.014, 0.012, 0.008, 0.26, 0.88, true},
        {ThemePreset::yorvane, 0.05, 0.035, 0.018, 0.02, 0.54, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wireString(c.preset).toStdString());
        ScopedPreset preset(c.preset);
        const YGlassCardTint tint = YGlassCardTint::current();
        EXPECT_DOUBLE_EQ(tint.topOpacity, c.top);
        EXPECT_DOUBLE_EQ(tint.accentOpacity, c.accent);
        EXPECT_DOUBLE_EQ(tint.bottomOpacity, c.bottom);
        const YPageBackgroundValues page = YPageBackgroundValues::current();
        EXPECT_TRUE(page.gradients);
        EXPECT_DOUBLE_EQ(page.e, c.pageE);
        EXPECT_DOUBLE_EQ(page.x1, c.pageX1);
        EXPECT_DOUBLE_EQ(page.backgroundOpacity, c.backgroundOpacity);
        EXPECT_EQ(page.materialLayer, c.materialLayer);
    }
    ScopedPreset plain(ThemePreset::midnight);
    const YPageBackgroundValues page = YPageBackgroundValues::current();
    EXPECT_FALSE(page.gradients);
    EXPECT_FALSE(page.materialLayer);
    EXPECT_DOUBLE_EQ(page.backgroundOpacity, 1.0);
}

TEST(SurfaceLayers, CardSurfaceDependsOnGlassAndFullCardGlass)
{
    {
        SCOPED_TRACE("lightCalm: a plain white card with a thin border and a faint shadow");
        ScopedPreset preset(ThemePreset::lightCalm);
        const SurfaceLayers l = surfaceLayers(YSurfaceKind::card, true, true, false);
        EXPECT_FALSE(l.glow);
        EXPECT_FALSE(l.material.has_value());
        EXPECT_FALSE(l.tint);
        EXPECT_FALSE(l.sheen);
        ASSERT_TRUE(l.fill.has_value());
        EXPECT_PRED2(sameColor, *l.fill, rgba("#FFFFFF"));
        ASSERT_TRUE(l.stroke.has_value());
        EXPECT_PRED2(sameColor, *l.stroke, rgba("#ECEFF3"));
        EXPECT_DOUBLE_EQ(l.lineWidth, 0.6);
        EXPECT_TRUE(l.strokeInside);
        EXPECT_PRED2(sameColor, l.shadowColor, rgba("#000000", 0.04));
        EXPECT_DOUBLE_EQ(l.shadowRadius, 6);
        EXPECT_DOUBLE_EQ(l.shadowY, 1);
    }
    {
        SCOPED_TRACE("yorvaneLightGlassy: glow, an opaque card fill and the sheen; no material, no tint");
        ScopedPreset preset(ThemePreset::yorvaneLightGlassy);
        const SurfaceLayers l = surfaceLayers(YSurfaceKind::card, true, true, true);
        EXPECT_TRUE(l.glow);
        EXPECT_FALSE(l.material.has_value());
        EXPECT_FALSE(l.tint);
        EXPECT_TRUE(l.sheen);
        ASSERT_TRUE(l.fill.has_value());
        EXPECT_PRED2(sameColor, *l.fill, rgba("#FFFFFF", 0.96));
        EXPECT_DOUBLE_EQ(l.lineWidth, 0.8);
        EXPECT_DOUBLE_EQ(l.shadowRadius, 18);
        EXPECT_DOUBLE_EQ(l.shadowY, 7);
    }
    {
        SCOPED_TRACE("yorvaneFullGlassy: glow, material, tint and sheen");
        ScopedPreset preset(ThemePreset::yorvaneFullGlassy);
        const SurfaceLayers l = surfaceLayers(YSurfaceKind::card, false, false, false);
        EXPECT_TRUE(l.glow);
        EXPECT_EQ(l.material, YMaterial::popover);
        EXPECT_TRUE(l.tint);
        EXPECT_TRUE(l.sheen);
        EXPECT_FALSE(l.fill.has_value());
        EXPECT_FALSE(l.stroke.has_value());
        EXPECT_EQ(l.shadowColor.alpha(), 0);
    }
    {
        SCOPED_TRACE("glass control: only the material and the control colour over it");
        ScopedPreset preset(ThemePreset::glassy);
        const SurfaceLayers l = surfaceLayers(YSurfaceKind::control, false, false, false);
        EXPECT_FALSE(l.glow);
        EXPECT_FALSE(l.tint);
        EXPECT_FALSE(l.sheen);
        EXPECT_EQ(l.material, YMaterial::popover);
        ASSERT_TRUE(l.fill.has_value());
        EXPECT_PRED2(sameColor, *l.fill, withOpacity(YTheme::controlSurface(), 0.08));
    }
}

TEST(SurfaceLayers, ShapeBackgroundsHonourAnExplicitFill)
{
    const QColor c = rgba("#FF0000");
    ShapeSurfaceRequest request;
    request.kind = YSurfaceKind::card;
    request.fill = c;
    {
        SCOPED_TRACE("full card glass: the fill at the card overlay opacity replaces the tint");
        ScopedPreset preset(ThemePreset::yorvane);
        const SurfaceLayers l = shapeSurfaceLayers(request);
        EXPECT_FALSE(l.tint);
        ASSERT_TRUE(l.fill.has_value());
        EXPECT_PRED2(sameColor, *l.fill, rgba("#FF0000", 0.085));
        EXPECT_TRUE(l.sheen);
    }
    {
        SCOPED_TRACE("glass without full card glass: the fill at full opacity");
        ScopedPreset preset(ThemePreset::glassy);
        const SurfaceLayers l = shapeSurfaceLayers(request);
        ASSERT_TRUE(l.fill.has_value());
        EXPECT_PRED2(sameColor, *l.fill, c);
        EXPECT_DOUBLE_EQ(l.shadowRadius, 8);
        EXPECT_FALSE(l.material.has_value());
    }
    {
        SCOPED_TRACE("an explicit opacity wins, and the stroke is centred in its own colour");
        ScopedPreset preset(ThemePreset::dark);
        request.fillOpacity = 0.5;
        request.stroke = true;
        request.strokeColor = rgba("#00FF00");
        request.lineWidth = 0.6;
        const SurfaceLayers l = shapeSurfaceLayers(request);
        ASSERT_TRUE(l.fill.has_value());
        EXPECT_PRED2(sameColor, *l.fill, rgba("#FF0000", 0.5));
        ASSERT_TRUE(l.stroke.has_value());
        EXPECT_PRED2(sameColor, *l.stroke, rgba("#00FF00"));
        EXPECT_FALSE(l.strokeInside);
        EXPECT_DOUBLE_EQ(l.shadowRadius, 4);
    }
}

TEST(SurfaceLayers, PanelsOfGlassPresetsGetMaterialAndEdgeLines)
{
    {
        ScopedPreset preset(ThemePreset::yorvaneDarkGlassy);
        const SurfaceLayers toolbar = panelSurfaceLayers(YSurfaceKind::toolbar);
        EXPECT_EQ(toolbar.material, YMaterial::headerView);
        EXPECT_TRUE(toolbar.panelChrome);
        ASSERT_TRUE(toolbar.fill.has_value());
        EXPECT_PRED2(sameColor, *toolbar.fill, withOpacity(YTheme::toolbarSurface(), 0.12));
        EXPECT_FALSE(panelSurfaceLayers(YSurfaceKind::card).panelChrome);
    }
    {
        ScopedPreset preset(ThemePreset::graphite);
        const SurfaceLayers sidebar = panelSurfaceLayers(YSurfaceKind::sidebar);
        EXPECT_FALSE(sidebar.material.has_value());
        EXPECT_FALSE(sidebar.panelChrome);
        ASSERT_TRUE(sidebar.fill.has_value());
        EXPECT_PRED2(sameColor, *sidebar.fill, rgba("#1F2025"));
    }
}

TEST(YType, TypeScaleSizesAndWeights)
{
    struct Case {
        QFont font;
        double pixels;
        QFont::Weight weight;
    };
    const Case cases[] = {
        {YType::title(), 20, QFont::DemiBold}, {YType::heading(), 16, QFont::DemiBold},
        {YType::body(), 13, QFont::Normal},    {YType::bodyStrong(), 13, QFont::Medium},
        {YType::caption(), 11.5, QFont::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        EXPECT_EQ(c.font.family(), QStringLiteral("Inter"));
        EXPECT_NEAR(c.font.pointSizeF(), YType::pointSizeForPixels(c.pixels), 1e-9);
        EXPECT_EQ(c.font.weight(), c.weight);
    }
}

} // namespace
} // namespace yorvane
