/*
 * Holds the colour, palette, token, layer and type rules of the theme to expected values, mostly
 * by looping over the presets and comparing what the theme returns under each. The current preset
 * is one value shared by the whole process: YTheme's static tokens, the overlay opacities and the
 * surface layers are read from it, while paletteOf and its neighbours take the preset as an
 * argument. A test therefore switches the preset first, reads second and puts the old one back,
 * mostly through ScopedPreset. Colours are compared with sameColor, which allows for rounding of
 * the opacity. The later tests sort presets into columns by SchemeKey and require equal values
 * within a column and different ones across columns.
 */
#include "ui_test_support.h"

#include "support/colour_contrast.h"

#include "ui/color_hex.h"
#include "ui/surface_layers.h"
#include "ui/theme_palette.h"
#include "ui/y_theme.h"
#include "ui/y_type.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QSet>
#include <QSignalSpy>

#include <cmath>
#include <functional>

namespace yorvane {
namespace {

using test::contrast;
using test::luminance;
using test::rgba;
using test::sameColor;
using test::ScopedPreset;
using namespace Qt::StringLiterals;

// Surrounding white space and one leading number sign are dropped, and the length of what is left
// picks the layout: six characters for an opaque colour, eight for a colour with opacity. Whatever
// fits neither gives the grey fallback, not an invalid QColor.
TEST(ColorFromHex, ReadsTheDesignsColourLiterals)
{
    struct Case {
        const char* text;
        QColor expected;
    };
    // The result expected for an unusable length. "#FFF" lands here too, although QColor's own
    // name parser accepts three digits.
    const QColor grey = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);
    // Eight digits carry the opacity last, so "#0A84FF80" has alpha 0x80 = 128; QColor's own
    // parser would read the first pair as the alpha. For "#12ZZZZ" six characters remain, reading
    // stops after 12, and the number 0x000012 leaves red and green at 0 and blue at 0x12.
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
        // The packed form has 8 bits for each channel, so the grey built from floats and a grey
        // built from integers compare equal when they round to the same byte.
        EXPECT_EQ(got.rgba(), c.expected.rgba());
    }
}

TEST(ColorFromHex, OpacityMultipliesTheOpacityAlreadyThere)
{
    // The factor scales the existing opacity and does not replace it: 0.78 × 0.88 = 0.6864. The
    // tolerance is just over one 8-bit step, 1/255 ≈ 0.0039.
    EXPECT_NEAR(withOpacity(rgba("#142231", 0.78), 0.88).alphaF(), 0.78 * 0.88, 0.004);
    EXPECT_NEAR(withOpacity(QColor(Qt::white), 0.5).alphaF(), 0.5, 0.004);
}

// The checks in the loop are EXPECTs, so one failing preset does not hide the next, and the trace
// names the preset at fault. The current preset is not touched here because the functions used
// take the preset as an argument.
TEST(ThemePalette, EveryPresetIsReadableAndNamed)
{
    QSet<QString> labels;
    for (ThemePreset preset : allCases<ThemePreset>()) {
        SCOPED_TRACE(wireString(preset).toStdString());
        const ThemePalette p = paletteOf(preset);
        EXPECT_EQ(p.isDark(), luminance(p.background) < 0.5) << "the colour scheme matches the page";
        EXPECT_GE(contrast(p.textPrimary, p.background), 7.0);
        EXPECT_GE(contrast(p.textSecondary, p.background), 4.5);
        // Primary buttons put white labels on this colour.
        EXPECT_GE(contrast(primaryActionOf(preset), Qt::white), 4.5);
        // rgb() leaves the alpha out, so this compares the hue alone; the next check covers the
        // opacity.
        EXPECT_EQ(p.accentMuted.rgb(), p.accent.rgb()) << "the muted accent is the accent, fainter";
        EXPECT_LT(p.accentMuted.alphaF(), 0.2);
        EXPECT_FALSE(presetSubtitle(preset).isEmpty());
        EXPECT_FALSE(presetLabel(preset).isEmpty());
        // A set keeps one copy of a repeated label, so a duplicate shows up after the loop as a
        // size smaller than the number of presets.
        labels.insert(presetLabel(preset));
        // The parentheses around the list are needed: the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces.
        EXPECT_EQ(swatchesOf(preset), (QList<QColor>{p.background, p.surface, p.accent}));
    }
    EXPECT_EQ(labels.size(), allCases<ThemePreset>().size()) << "no two presets share a label";
}

// `over` drawn on the opaque `under`.
QColor composite(const QColor& over, const QColor& under)
{
    // The upper colour counts by its opacity and the lower one by the rest: white at 0.14 over
    // black gives 0.14 in each channel. The result is opaque, because fromRgbF takes an alpha of 1
    // by default.
    const double a = over.alphaF();
    return QColor::fromRgbF(float(over.redF() * a + under.redF() * (1 - a)),
                            float(over.greenF() * a + under.greenF() * (1 - a)),
                            float(over.blueF() * a + under.blueF() * (1 - a)));
}

// The chosen segment or chip is a solid plate that stands out from the page and the card it sits on (where
// the others have none), with its symbol and text readable on it, in every preset.
TEST(ThemePalette, TheSelectedPlateStandsOutInEveryPreset)
{
    // Restored by hand after the loop. The checks in between must stay EXPECTs: a failing ASSERT
    // would return early and leave the last preset set for the tests that follow.
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : allCases<ThemePreset>()) {
        SCOPED_TRACE(wireString(preset).toStdString());
        // cardSurface and controlSurface below read the current preset, so without this switch
        // they would be mixed with another preset's background.
        YTheme::setCurrentPreset(preset);
        const ThemePalette p = paletteOf(preset);
        // Contrast is a matter of the colour that is seen, and a card may be translucent, so it is
        // flattened onto the page before it is measured.
        const QColor card = composite(YTheme::cardSurface(), p.background);
        const QColor fill = selectedFillOf(preset);
        const QColor content = selectedContentOf(preset);
        // Full opacity is a precondition of the contrast checks below, which use the plate and its
        // content as they are, without flattening them.
        EXPECT_EQ(fill.alphaF(), 1.0);
        EXPECT_EQ(content.alphaF(), 1.0);
        EXPECT_GE(contrast(content, fill), 4.5) << "the symbol and text on the plate";
        EXPECT_GE(contrast(fill, p.background), 3.0) << "the plate on the page";
        EXPECT_GE(contrast(fill, card), 3.0) << "the plate on a card";
        // Built from the bottom up: the page, the card on it, then the control's frame on the
        // card.
        EXPECT_GE(contrast(fill, composite(YTheme::controlSurface(), card)), 3.0) << "the plate inside a control's frame";
    }
    YTheme::setCurrentPreset(previous);
}

// The fields are compared one by one, so a field added to ThemePalette is not covered until it
// gets a line here. The background must differ, or the two presets could not be told apart by
// their page.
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

// Depends on the preset being untouched when it runs, so a test that ran earlier in the same
// process must have put back what it changed.
TEST(YTheme, StartsOnDarkGlassyAndTellsEveryInstanceOfAChange)
{
    // Before any profile is applied.
    EXPECT_EQ(YTheme::currentPreset(), ThemePreset::yorvaneDarkGlassy);
    const ThemePalette initial = paletteOf(ThemePreset::yorvaneDarkGlassy);
    EXPECT_PRED2(sameColor, YTheme::cardSurface(), initial.surfaceRaised);

    // The changes below go through the static setter and not through this object; the spy shows
    // that the signal still reaches an instance.
    YTheme theme(nullptr);
    QSignalSpy spy(&theme, &YTheme::presetChanged);
    {
        ScopedPreset preset(ThemePreset::sepia);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(theme.currentPresetRawValue(), QStringLiteral("sepia"));
        EXPECT_PRED2(sameColor, theme.background(), paletteOf(ThemePreset::sepia).background);
        EXPECT_NE(theme.background(), initial.background);
        // Setting the active preset again must stay silent, or whatever listens to the signal
        // would refresh for nothing.
        YTheme::setCurrentPreset(ThemePreset::sepia);
        EXPECT_EQ(spy.count(), 1) << "the same preset again is no change";
    }
    // The second signal comes from the end of the block, where ScopedPreset's destructor returns
    // to the previous preset.
    EXPECT_EQ(spy.count(), 2);
}

// Each row gives the tokens as functions of the palette, so changing a palette colour leaves the
// rows valid, while changing a rule or an opacity breaks them.
TEST(YTheme, TokensFollowGlassSchemeAndPreset)
{
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // Expected tokens in terms of the preset's own palette: one preset for each branch of the rules.
    struct Case {
        ThemePreset preset;
        bool fullCardGlass;
        // Functions and not colours, because the palette they are applied to is fetched only after
        // the row's preset has been set. Some of them capture white and black by reference, which
        // is fine as both outlive the table.
        std::function<QColor(const ThemePalette&)> control, card, stroke, shadow, toolbar;
    };
    // lightCalm and forest take their surfaces straight from the palette and differ only in the
    // shadow, 0.04 against 0.3. The other four fade the control and toolbar colours; within that
    // group the rows differ in card, stroke and shadow.
    const Case cases[] = {
        {ThemePreset::lightCalm, false, [](auto& p) { return p.surfaceMuted; }, [](auto& p) { return p.surface; },
         [](auto& p) { return p.border; }, [&](auto&) { return withOpacity(black, 0.04); },
         [](auto& p) { return p.surface; }},
        {ThemePreset::forest, false, [](auto& p) { return p.surfaceMuted; }, [](auto& p) { return p.surface; },
         [](auto& p) { return p.border; }, [&](auto&) { return withOpacity(black, 0.3); },
         [](auto& p) { return p.surface; }},
        {ThemePreset::glassy, false, [](auto& p) { return withOpacity(p.surfaceMuted, 0.76); },
         [&](auto&) { return withOpacity(white, 0.96); }, [](auto&) { return rgba("#DDE8F4", 0.82); },
         [&](auto&) { return withOpacity(black, 0.055); }, [](auto& p) { return withOpacity(p.surfaceElevated, 0.86); }},
        {ThemePreset::yorvaneFullGlassy, true, [](auto& p) { return withOpacity(p.surfaceMuted, 0.76); },
         [&](auto&) { return withOpacity(white, 0.96); }, [&](auto&) { return withOpacity(white, 0.72); },
         [&](auto&) { return withOpacity(black, 0.085); }, [](auto& p) { return withOpacity(p.surfaceElevated, 0.86); }},
        {ThemePreset::yorvane, true, [](auto& p) { return withOpacity(p.surfaceMuted, 0.88); },
         [](auto& p) { return p.surfaceRaised; }, [&](auto&) { return withOpacity(white, 0.14); },
         [&](auto&) { return withOpacity(black, 0.34); }, [](auto& p) { return withOpacity(p.surfaceElevated, 0.84); }},
        {ThemePreset::yorvaneDarkGlassy, false, [](auto& p) { return withOpacity(p.surfaceMuted, 0.88); },
         [](auto& p) { return p.surfaceRaised; }, [&](auto&) { return withOpacity(white, 0.074); },
         [&](auto&) { return withOpacity(black, 0.2); }, [](auto& p) { return withOpacity(p.surfaceElevated, 0.84); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wireString(c.preset).toStdString());
        // Has to come before palette() and the tokens, which answer for the preset that is current
        // when they are called.
        ScopedPreset preset(c.preset);
        const ThemePalette p = YTheme::palette();
        EXPECT_EQ(YTheme::usesFullCardGlass(), c.fullCardGlass);
        EXPECT_PRED2(sameColor, YTheme::controlSurface(), c.control(p));
        EXPECT_PRED2(sameColor, YTheme::cardSurface(), c.card(p));
        EXPECT_PRED2(sameColor, YTheme::cardStroke(), c.stroke(p));
        EXPECT_PRED2(sameColor, YTheme::cardBottomShadow(), c.shadow(p));
        EXPECT_PRED2(sameColor, YTheme::toolbarSurface(), c.toolbar(p));
    }
    // With the palettes as they are, only two presets have full card glass.
    for (ThemePreset preset : allCases<ThemePreset>()) {
        ScopedPreset scoped(preset);
        EXPECT_EQ(YTheme::usesFullCardGlass(),
                  preset == ThemePreset::yorvane || preset == ThemePreset::yorvaneFullGlassy)
            << wireString(preset).toStdString();
    }
}

// What the columns of the opacity tables depend on.
struct SchemeKey {
    bool dark;
    bool darkGlassy;
    // Separates the card tints of light presets; in dark presets the tint goes by darkGlassy
    // instead.
    bool fullCardGlass;
    // Decides whether the page has gradients. The overlay opacities do not depend on it.
    bool glass;
};

// The returned values are read before the local ScopedPreset is destroyed, so all four belong to
// the requested preset, and the caller finds its own preset current again.
SchemeKey keyOf(ThemePreset preset)
{
    ScopedPreset scoped(preset);
    return {YTheme::palette().isDark(), YTheme::isDarkGlassy(), YTheme::usesFullCardGlass(),
            YTheme::palette().usesGlassSurfaces};
}

TEST(YTheme, OverlayOpacityDependsOnSchemeAndDarkGlassyOnly)
{
    // Collects one opacity for each surface kind, as a column that can be compared whole. The loop
    // counts from 0 to sidebarSecondary, so it relies on the kinds being numbered without gaps,
    // and a kind added after that one would not be covered.
    const auto overlays = [](ThemePreset preset) {
        ScopedPreset scoped(preset);
        QList<double> out;
        for (int k = 0; k <= int(YSurfaceKind::sidebarSecondary); ++k)
            out.append(overlayOpacity(YSurfaceKind(k)));
        return out;
    };
    const QList<ThemePreset> all = allCases<ThemePreset>();
    for (ThemePreset a : all) {
        for (ThemePreset b : all) {
            const SchemeKey ka = keyOf(a);
            const SchemeKey kb = keyOf(b);
            const bool sameColumn = ka.dark == kb.dark && ka.darkGlassy == kb.darkGlassy;
            // Comparing two truth values tests both directions: presets of one column must agree
            // on every kind, and presets of different columns must differ in at least one.
            EXPECT_EQ(overlays(a) == overlays(b), sameColumn)
                << wireString(a).toStdString() << " and " << wireString(b).toStdString();
        }
    }
    // A dark preset without glass has them too, although no glass layer is drawn for it.
    ScopedPreset midnight(ThemePreset::midnight);
    EXPECT_DOUBLE_EQ(overlayOpacity(YSurfaceKind::canvas), 0.58);
}

// The stroke is white in both presets and drops from 0.14 to 0.074; the shadow is black and drops
// from 0.34 to 0.2.
TEST(YTheme, SwitchingFromYorvaneToDarkGlassyCalmsStrokeAndShadow)
{
    // Also covers the direct switch further down: the destructor returns to the preset saved here,
    // whatever is current by then.
    ScopedPreset first(ThemePreset::yorvane);
    // Copies taken before the switch; asking again afterwards would give the new preset's values.
    const QColor stroke = YTheme::cardStroke();
    const QColor shadow = YTheme::cardBottomShadow();
    YTheme::setCurrentPreset(ThemePreset::yorvaneDarkGlassy);
    EXPECT_EQ(YTheme::cardStroke().rgb(), stroke.rgb());
    EXPECT_LT(YTheme::cardStroke().alphaF(), stroke.alphaF());
    EXPECT_EQ(YTheme::cardBottomShadow().rgb(), shadow.rgb());
    EXPECT_LT(YTheme::cardBottomShadow().alphaF(), shadow.alphaF());
}

TEST(YTheme, GlassCardTintAndPageValuesPickTheirColumn)
{
    const auto tint = [](ThemePreset preset) {
        ScopedPreset scoped(preset);
        const YGlassCardTint t = YGlassCardTint::current();
        return QList<double>{t.topOpacity, t.accentOpacity, t.bottomOpacity};
    };
    // Returned by value, so the result still describes the requested preset after the previous one
    // is back.
    const auto page = [](ThemePreset preset) {
        ScopedPreset scoped(preset);
        return YPageBackgroundValues::current();
    };
    // Gathers the numeric values so that two presets can be compared in one step. The gradient and
    // material flags and the background opacity are left out and checked on their own in the loop.
    const auto pageColumn = [&](ThemePreset preset) {
        const YPageBackgroundValues v = page(preset);
        return QList<double>{v.e, v.w, v.v, v.u, v.t, v.o, v.x1, v.m, v.l, v.x2};
    };
    const QList<ThemePreset> all = allCases<ThemePreset>();
    for (ThemePreset a : all) {
        SCOPED_TRACE(wireString(a).toStdString());
        const SchemeKey ka = keyOf(a);
        for (ThemePreset b : all) {
            const SchemeKey kb = keyOf(b);
            // The tint: light with or without full card glass, dark glassy or other dark.
            const bool sameTint = ka.dark == kb.dark && (ka.dark ? ka.darkGlassy == kb.darkGlassy
                                                                 : ka.fullCardGlass == kb.fullCardGlass);
            // Both directions again. glassy and yorvaneFullGlassy are both light but differ in
            // full card glass, so their tints must differ; two dark presets that are not dark
            // glassy must have the same tint, with or without glass.
            EXPECT_EQ(tint(a) == tint(b), sameTint) << "and " << wireString(b).toStdString();
        }
        const YPageBackgroundValues v = page(a);
        // Named outright and not derived from the key, so a further preset with a frosted page has
        // to be added here.
        const bool frosted = a == ThemePreset::yorvaneLightGlassy || a == ThemePreset::yorvaneDarkGlassy;
        EXPECT_EQ(v.gradients, ka.glass);
        EXPECT_EQ(v.materialLayer, frosted);
        // An equivalence as well: the two frosted presets must let something through their
        // background, and the others must not.
        EXPECT_EQ(v.backgroundOpacity < 1.0, frosted);
    }
    // Full card glass lets more of the page through its cards; the dark glassy preset is the calmest dark.
    EXPECT_LT(tint(ThemePreset::yorvaneFullGlassy)[0], tint(ThemePreset::glassy)[0]);
    // Index 0 is the tint's top opacity, the first value in the list that the lambda returns.
    EXPECT_LT(tint(ThemePreset::yorvaneDarkGlassy)[0], tint(ThemePreset::yorvane)[0]);
    // Page gradients: the light glassy preset has a column of its own, with less white over its frosted layer;
    // other light glass presets share one.
    EXPECT_LT(page(ThemePreset::yorvaneLightGlassy).e, page(ThemePreset::glassy).e);
    EXPECT_LT(page(ThemePreset::yorvaneDarkGlassy).e, page(ThemePreset::yorvane).e);
    EXPECT_EQ(pageColumn(ThemePreset::glassy), pageColumn(ThemePreset::yorvaneFullGlassy));
    EXPECT_NE(pageColumn(ThemePreset::glassy), pageColumn(ThemePreset::yorvaneLightGlassy));
    EXPECT_NE(pageColumn(ThemePreset::yorvane), pageColumn(ThemePreset::yorvaneDarkGlassy));
    EXPECT_DOUBLE_EQ(page(ThemePreset::yorvane).u, 0.0) << "dark presets draw no white wash";
}

// Goes through the combinations in turn: no glass, glass without full card glass, full card glass,
// and last a control in place of a card. Each block sets its own preset and drops it at its
// closing brace.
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
        // The optional must hold a value before it is dereferenced, hence ASSERT. It leaves the
        // test on failure, and the preset is still put back by the destructor.
        ASSERT_TRUE(l.fill.has_value());
        EXPECT_PRED2(sameColor, *l.fill, YTheme::palette().surface);
        ASSERT_TRUE(l.stroke.has_value());
        EXPECT_PRED2(sameColor, *l.stroke, YTheme::palette().border);
        EXPECT_DOUBLE_EQ(l.lineWidth, 0.6);
        EXPECT_TRUE(l.strokeInside);
        EXPECT_PRED2(sameColor, l.shadowColor, YTheme::cardBottomShadow());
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
        EXPECT_PRED2(sameColor, *l.fill, YTheme::cardSurface());
        EXPECT_DOUBLE_EQ(l.lineWidth, 0.8);
        EXPECT_DOUBLE_EQ(l.shadowRadius, 18);
        EXPECT_DOUBLE_EQ(l.shadowY, 7);
    }
    {
        SCOPED_TRACE("yorvaneFullGlassy: glow, material, tint and sheen");
        ScopedPreset preset(ThemePreset::yorvaneFullGlassy);
        const SurfaceLayers l = surfaceLayers(YSurfaceKind::card, false, false, false);
        EXPECT_TRUE(l.glow);
        // An empty optional compares unequal to a value, so this covers presence and kind without
        // an ASSERT.
        EXPECT_EQ(l.material, YMaterial::popover);
        EXPECT_TRUE(l.tint);
        EXPECT_TRUE(l.sheen);
        EXPECT_FALSE(l.fill.has_value());
        EXPECT_FALSE(l.stroke.has_value());
        // With the three flags off there is no stroke, and the shadow is switched off by a fully
        // transparent colour and not by an empty optional.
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
        // The opacities multiply: for glassy the control colour is already surfaceMuted at 0.76,
        // so the layer ends up at 0.76 × 0.08 = 0.0608 of it.
        EXPECT_PRED2(sameColor, *l.fill, withOpacity(YTheme::controlSurface(), 0.08));
    }
}

TEST(SurfaceLayers, ShapeBackgroundsHonourAnExplicitFill)
{
    const QColor c = rgba("#FF0000");
    // Shared by the three blocks, and the last one adds to it. Their order matters: a block placed
    // after that one would inherit its opacity and stroke.
    ShapeSurfaceRequest request;
    request.kind = YSurfaceKind::card;
    request.fill = c;
    {
        SCOPED_TRACE("full card glass: the fill at the card overlay opacity replaces the tint");
        ScopedPreset preset(ThemePreset::yorvane);
        const SurfaceLayers l = shapeSurfaceLayers(request);
        EXPECT_FALSE(l.tint);
        ASSERT_TRUE(l.fill.has_value());
        // No opacity is set in the request, so the overlay opacity of the card kind applies:
        // opaque red becomes red at 0.085.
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
        // From here on the request carries its own opacity, which is used in place of the
        // preset's: 1.0 × 0.5 = 0.5.
        request.fillOpacity = 0.5;
        request.stroke = true;
        request.strokeColor = rgba("#00FF00");
        request.lineWidth = 0.6;
        const SurfaceLayers l = shapeSurfaceLayers(request);
        ASSERT_TRUE(l.fill.has_value());
        EXPECT_PRED2(sameColor, *l.fill, rgba("#FF0000", 0.5));
        ASSERT_TRUE(l.stroke.has_value());
        EXPECT_PRED2(sameColor, *l.stroke, rgba("#00FF00"));
        // A requested stroke runs along the middle of the edge, unlike the card stroke of
        // surfaceLayers, which lies inside it.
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
        // The toolbar colour of this preset is surfaceElevated at 0.84, so the fill comes to 0.84
        // × 0.12 = 0.1008 of that, thin enough for the material to show.
        EXPECT_PRED2(sameColor, *toolbar.fill, withOpacity(YTheme::toolbarSurface(), 0.12));
        // The edge lines depend on the kind as well as the preset: a card panel has none, even
        // under glass.
        EXPECT_FALSE(panelSurfaceLayers(YSurfaceKind::card).panelChrome);
    }
    {
        // The counterpart without glass: the panel is just the palette's own sidebar colour at its
        // own opacity.
        ScopedPreset preset(ThemePreset::graphite);
        const SurfaceLayers sidebar = panelSurfaceLayers(YSurfaceKind::sidebar);
        EXPECT_FALSE(sidebar.material.has_value());
        EXPECT_FALSE(sidebar.panelChrome);
        ASSERT_TRUE(sidebar.fill.has_value());
        EXPECT_PRED2(sameColor, *sidebar.fill, YTheme::palette().sidebar);
    }
}

TEST(YType, TheScaleStepsDownFromTitleToCaptionInTheTextFace)
{
    // The order of this list is what the loop checks, and two equal neighbours fail. body is left
    // out because it shares its size with bodyStrong and differs by weight.
    const QList<QFont> scale{YType::title(), YType::heading(), YType::bodyStrong(), YType::caption()};
    for (qsizetype i = 1; i < scale.size(); ++i)
        EXPECT_GT(scale[i - 1].pointSizeF(), scale[i].pointSizeF()) << "step " << i;
    // pointSizeF returns -1 for a font sized in pixels, so these size checks only mean something
    // while YType sets its fonts in points.
    EXPECT_DOUBLE_EQ(YType::body().pointSizeF(), YType::bodyStrong().pointSizeF());
    EXPECT_GT(YType::bodyStrong().weight(), YType::body().weight());
    EXPECT_GE(YType::heading().weight(), QFont::DemiBold);
    for (const QFont& font : scale)
        EXPECT_EQ(font.family(), YType::textFamily());
    // Sizes are kept to the fraction: 11.5 is neither 11 nor 12.
    const double caption = YType::font(11.5).pointSizeF();
    EXPECT_GT(caption, YType::font(11).pointSizeF());
    EXPECT_LT(caption, YType::font(12).pointSizeF());
}

// A tabular number gives each digit a cell of its own and draws what stands between digits whole.
TEST(YTheme, TabularPiecesSetEveryDigitApart)
{
    const YTheme theme(nullptr);
    // Joined together, the pieces give back the text, spaces included: " of " stays one piece with
    // both its spaces, so nothing is lost when the pieces are drawn side by side.
    const struct {
        QString text;
        QStringList pieces;
    } cases[] = {
        {u""_s, {}},
        {u"12"_s, {u"1"_s, u"2"_s}},
        {u"$1,480.05"_s, {u"$"_s, u"1"_s, u","_s, u"4"_s, u"8"_s, u"0"_s, u"."_s, u"0"_s, u"5"_s}},
        {u"3 of 12 done"_s, {u"3"_s, u" of "_s, u"1"_s, u"2"_s, u" done"_s}},
        {u"no digits"_s, {u"no digits"_s}},
        // Digits of other scripts are drawn as text: the face has no cell width for them.
        {u"\u0663 days"_s, {u"\u0663 days"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(theme.tabularPieces(c.text), c.pieces) << c.text.toStdString();
}

// Digits line up in columns only if one cell width holds the widest of them, so all ten are
// measured against the same cell.
TEST(YTheme, EveryDigitFitsItsCellAndCellsGrowWithSizeAndWeight)
{
    const YTheme theme(nullptr);
    for (const double pixels : {10.5, 13.0, 22.0}) {
        // Measured with the font YType gives for the same size, so the cell is checked against the
        // type scale's own face.
        const QFontMetricsF metrics(YType::font(pixels));
        const double cell = theme.digitCellWidth(pixels);
        for (char16_t digit = u'0'; digit <= u'9'; ++digit)
            EXPECT_LE(metrics.horizontalAdvance(QChar(digit)), cell) << pixels << " " << char(digit);
        // The width must not drift between calls, or digits laid out at different moments would no
        // longer line up.
        EXPECT_DOUBLE_EQ(theme.digitCellWidth(pixels), cell) << "the same width when asked again";
    }
    EXPECT_LT(theme.digitCellWidth(13), theme.digitCellWidth(22));
    // Equality is allowed here, since a face may give its bold digits the same advance as its
    // regular ones; the size comparison above is strict.
    EXPECT_LE(theme.digitCellWidth(13), theme.digitCellWidth(13, QFont::Bold));
}

} // namespace
} // namespace yorvane
