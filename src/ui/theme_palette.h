#pragma once

#include "model/theme_preset.h"

#include <QColor>
#include <QList>
#include <QString>

namespace yorvane {

enum class ColorScheme { light, dark };

// The colours of one theme preset, as every view of the application reads them.
struct ThemePalette {
    QColor background;
    QColor sidebar;
    QColor sidebarSecondary;
    QColor surface;
    QColor surfaceRaised;
    QColor surfaceElevated;
    QColor surfaceMuted;
    QColor hover;
    QColor border;
    QColor borderStrong;
    QColor divider;
    QColor accent;
    QColor accentSoft;
    QColor accentMuted;
    QColor textPrimary;
    QColor textSecondary;
    QColor textTertiary;
    QColor success;
    QColor warning;
    QColor danger;
    QColor info;
    ColorScheme colorScheme = ColorScheme::light;
    bool usesGlassSurfaces = false;

    bool isDark() const { return colorScheme == ColorScheme::dark; }
    bool operator==(const ThemePalette&) const = default;
};

// What each ThemePreset looks like. Raw values, decoding and the list of cases are the preset's own
// (model/theme_preset.h: wireString, fromWireString, allCases<ThemePreset>()).
ThemePalette paletteOf(ThemePreset preset);
// English label and subtitle; they are also the keys of the text lookup.
QString presetLabel(ThemePreset preset);
QString presetSubtitle(ThemePreset preset);
// Fill of primary buttons and the window tint.
QColor primaryActionOf(ThemePreset preset);
// The chosen one of a set of segments or chips: a filled plate, and its symbol and text on it. Light presets
// plate it in the primary action colour with white on it, dark ones in the accent with the page colour on it,
// so the choice stands out from its neighbours in every preset rather than reading as the dimmer one.
QColor selectedFillOf(ThemePreset preset);
QColor selectedContentOf(ThemePreset preset);
// The nine presets offered for choice, in the order the appearance page, the setup and the menu list them.
const QList<ThemePreset>& selectablePresets();
// The colour dots of a preset swatch: background, surface, accent.
QList<QColor> swatchesOf(ThemePreset preset);

} // namespace yorvane
