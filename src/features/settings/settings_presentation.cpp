/*
 * Passes two questions on to the settings rules and picks the preset cards' colours from the
 * palette in force at the call, keeping no state.
 */
#include "features/settings/settings_presentation.h"

#include "features/settings/settings_rules.h"
#include "ui/color_hex.h"
#include "ui/y_theme.h"

namespace yorvane {

SettingsPresentation::SettingsPresentation(QObject* parent)
    : QObject(parent)
{
}

bool SettingsPresentation::showsCompanySection(bool hasMembership, bool hasCompanyAccount, bool companyAccountLoading)
{
    return settings::showsCompanySection(hasMembership, hasCompanyAccount, companyAccountLoading);
}

QString SettingsPresentation::paletteMessage(bool reset, bool signedIn) { return settings::paletteMessage(reset, signedIn); }

QColor SettingsPresentation::presetCardFill(int)
{
    const ThemePalette p = YTheme::palette();
    if (p.isDark())
        return withOpacity(p.surfaceElevated, 0.82);
    // Reached only with a light palette, since a dark one has returned above; the full glassy
    // preset then gets white at 0.9 in place of the raised surface at 0.98.
    if (YTheme::currentPreset() == ThemePreset::yorvaneFullGlassy)
        return withOpacity(Qt::white, 0.9);
    return withOpacity(p.surfaceRaised, 0.98);
}

QColor SettingsPresentation::presetCardStroke(int)
{
    const ThemePalette p = YTheme::palette();
    return p.isDark() ? withOpacity(Qt::white, 0.12) : withOpacity(p.border, 0.78);
}

} // namespace yorvane
