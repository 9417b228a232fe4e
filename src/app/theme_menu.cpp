#include "app/theme_menu.h"

#include "model/theme_preset.h"
#include "ui/theme_palette.h"

#include <QVariantMap>

namespace yorvane {

QVariantList ThemeMenu::presets()
{
    // The presets a person chooses from; the older ones a stored profile may still name are not offered.
    static constexpr ThemePreset selectable[] = {
        ThemePreset::yorvaneLightGlassy, ThemePreset::yorvaneDarkGlassy, ThemePreset::lightCalm,
        ThemePreset::dark,               ThemePreset::midnight,          ThemePreset::sepia,
        ThemePreset::forest,             ThemePreset::graphite,          ThemePreset::yorvaneFullGlassy,
    };
    QVariantList list;
    for (const ThemePreset preset : selectable)
        list.append(QVariantMap{{QStringLiteral("value"), wireString(preset)},
                                {QStringLiteral("label"), presetLabel(preset)}});
    return list;
}

} // namespace yorvane
