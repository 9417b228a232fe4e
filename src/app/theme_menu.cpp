#include "app/theme_menu.h"

#include "model/theme_preset.h"
#include "ui/theme_palette.h"

#include <QVariantMap>

namespace yorvane {

QVariantList ThemeMenu::presets()
{
    QVariantList list;
    for (const ThemePreset preset : allCases<ThemePreset>())
        list.append(QVariantMap{{QStringLiteral("value"), wireString(preset)},
                                {QStringLiteral("label"), presetLabel(preset)}});
    return list;
}

} // namespace yorvane
