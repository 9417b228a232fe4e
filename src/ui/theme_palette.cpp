/*
 * Keeps the look of each theme preset in two tables: kTexts with the label, subtitle and primary
 * action colour, and a set of palettes filled by makePalette. Both are indexed by the numeric
 * value of ThemePreset, so the enum, the rows of kTexts and kPresetCount have to agree. The first
 * call of paletteOf builds all palettes, and later calls return copies of them. The fill and
 * content of a selected item and the swatches are worked out from these palettes on each call,
 * except that light presets take their selected fill from kTexts.
 */
#include "ui/theme_palette.h"

#include "ui/color_hex.h"

#include <array>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Lets the tables below write a colour as one code and an optional opacity. The code has to be one
// that colorFromHex understands, since the result goes into the palette unchecked.
QColor hex(QStringView code, double opacity = 1.0)
{
    // Without an opacity the colour stays just as colorFromHex returns it. Comparing doubles with
    // == works here because the default argument is the very same literal, 1.0, with no arithmetic
    // in between.
    return opacity == 1.0 ? colorFromHex(code) : withOpacity(colorFromHex(code), opacity);
}

// In the declaration order of ThemePreset.
struct PresetText {
    // The views point into string literals, which live as long as the program, so the table can be
    // constexpr and owns no memory. The header names label and subtitle as keys of the text
    // lookup, so rewording one here changes its key too.
    QStringView label;
    QStringView subtitle;
    // Kept apart from the palette's accent because the two can differ: Light Calm has #2F5BD3 here
    // and #2F66F2 as accent.
    QStringView primaryAction;
};

// A preset finds its row by position alone: ThemePreset::dark has the value 5 and so reads the
// sixth row, "Dark". A preset inserted in the middle of the enum needs its row at the same place,
// or the presets after it show their neighbour's texts.
constexpr PresetText kTexts[] = {
    {u"Yorvane", u"Signature slate — easy on the eyes, brand-true.", u"#0F766E"},
    {u"Yorvane Light Glassy", u"Premium daylight glass for dense work.", u"#0F766E"},
    {u"Yorvane Dark Glassy", u"Graphite glass, calm contrast, founder-focused.", u"#137A75"},
    {u"Liquid Glass", u"Bright, airy, liquid-glass inspired light.", u"#0F766E"},
    {u"Light Calm", u"Bright, neutral, premium daylight.", u"#2F5BD3"},
    {u"Dark", u"Deep slate dark, blue accent.", u"#3568C4"},
    {u"Midnight", u"Indigo night, soft violet accent.", u"#6750C8"},
    {u"Sepia", u"Warm cream, vintage warmth.", u"#835026"},
    {u"Forest", u"Deep green dark, fresh accent.", u"#24784F"},
    {u"Graphite", u"Neutral charcoal, orange accent.", u"#A44728"},
    {u"Full Glassy", u"Maximum glow and translucent cards for background-led layouts.",
     u"#0F766E"},
};
// Also the size of the palette array in paletteOf and the bound of the loop that fills it, so a
// new row in kTexts enlarges both tables together.
constexpr int kPresetCount = int(std::size(kTexts));
// Stops the build when rows and presets differ in number: with ten rows, 10 would be compared with
// 10 + 1. It relies on yorvaneFullGlassy being the last enumerator, so a preset declared after it
// has to take its place here. Only the count is checked, and two swapped rows would still compile.
static_assert(kPresetCount == int(ThemePreset::yorvaneFullGlassy) + 1);

// The two daylight glass presets share accent, text and status colours; only fills and lines differ.
void daylightGlassAccents(ThemePalette& p)
{
    // Sets the ten colours from accent to info and the two flags, while the calling cases set the
    // eleven from background to divider. The two groups don't overlap, so the call could stand
    // before or after the fills. A field added to ThemePalette has to be set on one of the two
    // sides.
    p.accent = hex(u"#0A84FF");
    p.accentSoft = hex(u"#DDEBFF", 0.9);
    p.accentMuted = hex(u"#0A84FF", 0.12);
    p.textPrimary = hex(u"#0D1B2E");
    p.textSecondary = hex(u"#40566E");
    p.textTertiary = hex(u"#72859B");
    p.success = hex(u"#1F9D6A");
    p.warning = hex(u"#C98213");
    p.danger = hex(u"#D64F45");
    p.info = hex(u"#2F77D8");
    // Being light makes selectedFillOf take the primary action #0F766E for both presets rather
    // than the blue accent set above.
    p.colorScheme = ColorScheme::light;
    p.usesGlassSurfaces = true;
}

// Fills a palette from scratch for one preset. It is called once per preset, from the initializer
// in paletteOf, so its cost doesn't matter to drawing.
ThemePalette makePalette(ThemePreset preset)
{
    // Starts with invalid colours, the light scheme and no glass. A case that leaves out a field
    // hands that default on to the views, with no error.
    ThemePalette p;
    // There is no default label, so compilers that check switches over enums can warn when a new
    // preset has no case. Without a case the untouched palette above would be returned.
    switch (preset) {
    // This preset is absent from selectablePresets but still has a full palette, because paletteOf
    // builds one for every preset.
    case ThemePreset::yorvane:
        p.background = hex(u"#101923");
        p.sidebar = hex(u"#13202C", 0.9);
        p.sidebarSecondary = hex(u"#172637", 0.86);
        p.surface = hex(u"#1A2A3A", 0.78);
        p.surfaceRaised = hex(u"#213448", 0.86);
        p.surfaceElevated = hex(u"#28405A", 0.92);
        p.surfaceMuted = hex(u"#142231", 0.78);
        p.hover = hex(u"#2B425B", 0.72);
        p.border = hex(u"#334F6A", 0.82);
        p.borderStrong = hex(u"#5F80A2", 0.78);
        p.divider = hex(u"#253A50", 0.78);
        p.accent = hex(u"#62A8FF");
        p.accentSoft = hex(u"#173E6D", 0.88);
        p.accentMuted = hex(u"#62A8FF", 0.16);
        p.textPrimary = hex(u"#E6EEF8");
        p.textSecondary = hex(u"#AAB8C8");
        p.textTertiary = hex(u"#72859A");
        p.success = hex(u"#34D399");
        p.warning = hex(u"#F5B040");
        p.danger = hex(u"#F87171");
        p.info = hex(u"#4F8AFF");
        p.colorScheme = ColorScheme::dark;
        p.usesGlassSurfaces = true;
        break;
    // Sets only fills and lines here; daylightGlassAccents supplies the rest, including the colour
    // scheme and the glass flag.
    case ThemePreset::yorvaneLightGlassy:
        p.background = hex(u"#FBFDFF");
        p.sidebar = hex(u"#FFFFFF", 0.7);
        p.sidebarSecondary = hex(u"#FFFFFF", 0.66);
        p.surface = hex(u"#FFFFFF", 0.88);
        p.surfaceRaised = hex(u"#FFFFFF", 0.94);
        p.surfaceElevated = hex(u"#FFFFFF", 0.96);
        p.surfaceMuted = hex(u"#F4F8FD", 0.82);
        p.hover = hex(u"#EEF6FF", 0.74);
        p.border = hex(u"#E0EAF5", 0.76);
        p.borderStrong = hex(u"#C6D8EA", 0.82);
        p.divider = hex(u"#EDF3FA", 0.76);
        daylightGlassAccents(p);
        break;
    case ThemePreset::yorvaneDarkGlassy:
        p.background = hex(u"#34383A");
        p.sidebar = hex(u"#34383A", 0.74);
        p.sidebarSecondary = hex(u"#3A3F42", 0.7);
        p.surface = hex(u"#3B4043", 0.72);
        p.surfaceRaised = hex(u"#444A4D", 0.82);
        p.surfaceElevated = hex(u"#4D5558", 0.88);
        p.surfaceMuted = hex(u"#303436", 0.74);
        p.hover = hex(u"#50585B", 0.58);
        p.border = hex(u"#687073", 0.36);
        p.borderStrong = hex(u"#A9B4B8", 0.34);
        p.divider = hex(u"#596164", 0.32);
        // This accent is a grey, while the primary action in kTexts is the teal #137A75. A
        // selected chip and a primary button therefore have different hues in this preset.
        p.accent = hex(u"#A4AFB8");
        p.accentSoft = hex(u"#454B4E", 0.62);
        p.accentMuted = hex(u"#A4AFB8", 0.12);
        p.textPrimary = hex(u"#E9E3DA");
        p.textSecondary = hex(u"#C7C0B7");
        p.textTertiary = hex(u"#9F9991");
        p.success = hex(u"#58D68D");
        p.warning = hex(u"#E7A341");
        p.danger = hex(u"#F07167");
        p.info = hex(u"#A9B6BE");
        p.colorScheme = ColorScheme::dark;
        p.usesGlassSurfaces = true;
        break;
    // Only accentMuted is given an opacity here, yet usesGlassSurfaces is true below. The flag is
    // set by hand for each preset and can't be inferred from translucent fills. Like yorvane, this
    // preset isn't among the selectable ones.
    case ThemePreset::glassy:
        p.background = hex(u"#EAF0F7");
        p.sidebar = hex(u"#F3F7FB");
        p.sidebarSecondary = hex(u"#EEF3F9");
        p.surface = hex(u"#FBFDFE");
        p.surfaceRaised = hex(u"#FFFFFF");
        p.surfaceElevated = hex(u"#FFFFFF");
        p.surfaceMuted = hex(u"#E6EDF5");
        p.hover = hex(u"#E2EBF4");
        p.border = hex(u"#D4E0EC");
        p.borderStrong = hex(u"#B9CADC");
        p.divider = hex(u"#E2E9F1");
        p.accent = hex(u"#0A84FF");
        p.accentSoft = hex(u"#DCEBFF");
        p.accentMuted = hex(u"#0A84FF", 0.1);
        p.textPrimary = hex(u"#0E1F33");
        p.textSecondary = hex(u"#48586B");
        p.textTertiary = hex(u"#8394A8");
        p.success = hex(u"#12B886");
        p.warning = hex(u"#E8910C");
        p.danger = hex(u"#E84B4B");
        p.info = hex(u"#0A84FF");
        p.colorScheme = ColorScheme::light;
        p.usesGlassSurfaces = true;
        break;
    case ThemePreset::lightCalm:
        // Page, sidebars and the three surfaces from surface to surfaceElevated are all the same
        // white. Views can't set a card off from the page by its fill in this preset, which leaves
        // border, divider and the slightly darker surfaceMuted and hover to do it.
        p.background = hex(u"#FFFFFF");
        p.sidebar = hex(u"#FFFFFF");
        p.sidebarSecondary = hex(u"#FFFFFF");
        p.surface = hex(u"#FFFFFF");
        p.surfaceRaised = hex(u"#FFFFFF");
        p.surfaceElevated = hex(u"#FFFFFF");
        p.surfaceMuted = hex(u"#FAFBFC");
        p.hover = hex(u"#F5F7FA");
        p.border = hex(u"#ECEFF3");
        p.borderStrong = hex(u"#DCE2EA");
        p.divider = hex(u"#F0F2F5");
        p.accent = hex(u"#2F66F2");
        p.accentSoft = hex(u"#EAF0FE");
        p.accentMuted = hex(u"#2F66F2", 0.1);
        p.textPrimary = hex(u"#0E1116");
        p.textSecondary = hex(u"#5A6270");
        p.textTertiary = hex(u"#8C93A0");
        p.success = hex(u"#15A34A");
        p.warning = hex(u"#D97706");
        p.danger = hex(u"#DC2626");
        p.info = hex(u"#2F66F2");
        p.colorScheme = ColorScheme::light;
        p.usesGlassSurfaces = false;
        break;
    case ThemePreset::dark:
        p.background = hex(u"#0E1116");
        p.sidebar = hex(u"#14181F");
        p.sidebarSecondary = hex(u"#181D26");
        // The fills get lighter from background over surface and surfaceRaised to surfaceElevated,
        // so a higher layer reads as nearer on the dark page. A changed value should keep its
        // place in that sequence.
        p.surface = hex(u"#1A2029");
        p.surfaceRaised = hex(u"#1E2532");
        p.surfaceElevated = hex(u"#222A38");
        p.surfaceMuted = hex(u"#14191F");
        p.hover = hex(u"#1F252E");
        p.border = hex(u"#2A3140");
        p.borderStrong = hex(u"#3A4255");
        p.divider = hex(u"#1E2532");
        p.accent = hex(u"#4F8AFF");
        p.accentSoft = hex(u"#1E2A4A");
        p.accentMuted = hex(u"#4F8AFF", 0.14);
        p.textPrimary = hex(u"#CFD3DA");
        p.textSecondary = hex(u"#9CA3AE");
        p.textTertiary = hex(u"#6E7787");
        p.success = hex(u"#34D399");
        p.warning = hex(u"#F59E0B");
        p.danger = hex(u"#F87171");
        p.info = hex(u"#4F8AFF");
        p.colorScheme = ColorScheme::dark;
        p.usesGlassSurfaces = false;
        break;
    case ThemePreset::midnight:
        p.background = hex(u"#0A0E1A");
        p.sidebar = hex(u"#0F1428");
        p.sidebarSecondary = hex(u"#131A2F");
        p.surface = hex(u"#181F36");
        p.surfaceRaised = hex(u"#1D2540");
        p.surfaceElevated = hex(u"#222C4A");
        p.surfaceMuted = hex(u"#131A2D");
        // The same colour as surfaceRaised, so hovering lifts an item on a plain surface but
        // doesn't show on a raised one.
        p.hover = hex(u"#1D2540");
        p.border = hex(u"#283250");
        p.borderStrong = hex(u"#3A4570");
        p.divider = hex(u"#1B2238");
        p.accent = hex(u"#9B8CFF");
        p.accentSoft = hex(u"#251D4D");
        p.accentMuted = hex(u"#9B8CFF", 0.14);
        p.textPrimary = hex(u"#CCCEDB");
        p.textSecondary = hex(u"#959CB0");
        p.textTertiary = hex(u"#5F6680");
        p.success = hex(u"#5BD2A0");
        p.warning = hex(u"#F5B040");
        p.danger = hex(u"#F87E8B");
        p.info = hex(u"#9B8CFF");
        p.colorScheme = ColorScheme::dark;
        p.usesGlassSurfaces = false;
        break;
    case ThemePreset::sepia:
        p.background = hex(u"#F5EFE3");
        p.sidebar = hex(u"#FAF5E9");
        p.sidebarSecondary = hex(u"#F2EBD9");
        // The three equal surfaces are lighter than the page, the reverse of surfaceMuted and
        // hover, which are darker than it.
        p.surface = hex(u"#FFFBF0");
        p.surfaceRaised = hex(u"#FFFBF0");
        p.surfaceElevated = hex(u"#FFFBF0");
        p.surfaceMuted = hex(u"#EFE7D2");
        p.hover = hex(u"#ECE3CB");
        p.border = hex(u"#D4C9AC");
        p.borderStrong = hex(u"#B8A988");
        p.divider = hex(u"#DECFAA");
        p.accent = hex(u"#B97338");
        p.accentSoft = hex(u"#F4E0CB");
        p.accentMuted = hex(u"#B97338", 0.12);
        p.textPrimary = hex(u"#2E2418");
        p.textSecondary = hex(u"#6B5A41");
        p.textTertiary = hex(u"#9D8A6A");
        p.success = hex(u"#5C8744");
        p.warning = hex(u"#C58420");
        p.danger = hex(u"#B14242");
        p.info = hex(u"#5A7BA0");
        // As a light preset it plates selected items in #835026 from kTexts, a darker brown than
        // the accent #B97338, with white on top.
        p.colorScheme = ColorScheme::light;
        p.usesGlassSurfaces = false;
        break;
    case ThemePreset::forest:
        p.background = hex(u"#0F1410");
        p.sidebar = hex(u"#131B15");
        p.sidebarSecondary = hex(u"#161F18");
        p.surface = hex(u"#182218");
        p.surfaceRaised = hex(u"#1D2820");
        p.surfaceElevated = hex(u"#223028");
        p.surfaceMuted = hex(u"#131C16");
        p.hover = hex(u"#1D2820");
        p.border = hex(u"#283A2D");
        p.borderStrong = hex(u"#3E5644");
        p.divider = hex(u"#1E2A22");
        p.accent = hex(u"#51C387");
        p.accentSoft = hex(u"#1B3328");
        p.accentMuted = hex(u"#51C387", 0.14);
        p.textPrimary = hex(u"#CCD3CE");
        p.textSecondary = hex(u"#9CAAA0");
        p.textTertiary = hex(u"#6E7B72");
        // Success and accent are the same green here, so a view can't rely on colour alone to tell
        // a success mark from an accented one.
        p.success = hex(u"#51C387");
        p.warning = hex(u"#E0A23A");
        p.danger = hex(u"#F07A6E");
        p.info = hex(u"#5FB9D3");
        p.colorScheme = ColorScheme::dark;
        p.usesGlassSurfaces = false;
        break;
    case ThemePreset::graphite:
        p.background = hex(u"#1A1B1F");
        p.sidebar = hex(u"#1F2025");
        p.sidebarSecondary = hex(u"#23252A");
        p.surface = hex(u"#25272D");
        p.surfaceRaised = hex(u"#2A2D34");
        p.surfaceElevated = hex(u"#30343C");
        p.surfaceMuted = hex(u"#1F2126");
        // Hover, divider and surfaceRaised share one colour in this preset, so changing one of
        // them alone separates it from the other two.
        p.hover = hex(u"#2A2D34");
        p.border = hex(u"#353841");
        p.borderStrong = hex(u"#4A4E59");
        p.divider = hex(u"#2A2D34");
        p.accent = hex(u"#FF8E5C");
        p.accentSoft = hex(u"#3A2A22");
        p.accentMuted = hex(u"#FF8E5C", 0.14);
        p.textPrimary = hex(u"#D2D3D8");
        p.textSecondary = hex(u"#9EA1AA");
        p.textTertiary = hex(u"#6E7079");
        p.success = hex(u"#5DD39E");
        p.warning = hex(u"#F5B040");
        p.danger = hex(u"#F07A6E");
        p.info = hex(u"#5FB9D3");
        p.colorScheme = ColorScheme::dark;
        p.usesGlassSurfaces = false;
        break;
    case ThemePreset::yorvaneFullGlassy:
        p.background = hex(u"#F5FAFF");
        p.sidebar = hex(u"#FFFFFF", 0.66);
        p.sidebarSecondary = hex(u"#F8FBFF", 0.62);
        // Surfaces let more of what lies behind them through than in yorvaneLightGlassy: 0.56
        // against 0.88 here, and 0.7 against 0.94 for surfaceRaised.
        p.surface = hex(u"#FFFFFF", 0.56);
        p.surfaceRaised = hex(u"#FFFFFF", 0.7);
        p.surfaceElevated = hex(u"#FFFFFF", 0.78);
        p.surfaceMuted = hex(u"#EDF5FF", 0.64);
        p.hover = hex(u"#E8F2FF", 0.68);
        p.border = hex(u"#D5E4F3", 0.72);
        p.borderStrong = hex(u"#B7CDE4", 0.82);
        p.divider = hex(u"#E6EEF7", 0.7);
        daylightGlassAccents(p);
        break;
    }
    return p;
}

} // namespace

// The preset is used as an index without a range check, here and in the functions below, so it has
// to be a declared enumerator. A raw number from outside must be decoded first. toString copies
// the text, so the caller owns the result.
QString presetLabel(ThemePreset preset) { return kTexts[int(preset)].label.toString(); }

QString presetSubtitle(ThemePreset preset) { return kTexts[int(preset)].subtitle.toString(); }

// Parses the code on each call, as kTexts stores text and not colours.
QColor primaryActionOf(ThemePreset preset) { return colorFromHex(kTexts[int(preset)].primaryAction); }

// Has to branch on isDark just as selectedContentOf does, since the two colours are used together.
// Dark gives #0E1116 on #4F8AFF, while Light Calm gives white on #2F5BD3.
QColor selectedFillOf(ThemePreset preset)
{
    const ThemePalette p = paletteOf(preset);
    if (!p.isDark())
        return primaryActionOf(preset);
    // Works on a copy of the accent and makes it opaque, so that the plate covers what is behind
    // it even if a preset is given a translucent accent.
    QColor fill = p.accent;
    fill.setAlphaF(1.0);
    return fill;
}

QColor selectedContentOf(ThemePreset preset)
{
    const ThemePalette p = paletteOf(preset);
    if (!p.isDark())
        return QColor(Qt::white);
    // Opaque for the same reason: text in a translucent page colour would let the accent plate
    // show through.
    QColor content = p.background;
    content.setAlphaF(1.0);
    return content;
}

const QList<ThemePreset>& selectablePresets()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid while
    // the program runs. The order is for display and differs from the enum's, so a position in
    // this list must not be used as a ThemePreset value. yorvane and glassy are left out.
    static const QList<ThemePreset> presets{ThemePreset::yorvaneLightGlassy, ThemePreset::yorvaneDarkGlassy,
                                            ThemePreset::lightCalm,          ThemePreset::dark,
                                            ThemePreset::midnight,           ThemePreset::sepia,
                                            ThemePreset::forest,             ThemePreset::graphite,
                                            ThemePreset::yorvaneFullGlassy};
    return presets;
}

QList<QColor> swatchesOf(ThemePreset preset)
{
    const ThemePalette p = paletteOf(preset);
    // The colours keep the opacity they have in the palette, so the surface dot of a glass preset
    // can be translucent.
    return {p.background, p.surface, p.accent};
}

ThemePalette paletteOf(ThemePreset preset)
{
    // Views read the palette on every draw; the eleven tables are built once.
    static const auto palettes = [] {
        // Value i of the enum goes to element i, the same position by which the return below looks
        // it up. The language runs this initializer once even if several threads make the first
        // call together.
        std::array<ThemePalette, kPresetCount> all;
        for (int i = 0; i < kPresetCount; ++i)
            all[size_t(i)] = makePalette(ThemePreset(i));
        return all;
    }();
    // Returns a copy, which the caller may change without affecting the shared table.
    return palettes[size_t(preset)];
}

} // namespace yorvane
