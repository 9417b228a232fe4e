/*
 * Turns the person's profile into the rows and texts of a theme page. A new profile enters through
 * setUser, which rebuilds the cards and palette rows before it announces the change. The picker
 * options do not depend on the profile and are filled once. Choices return a new palette and leave
 * the held profile as it is, so the page changes when its owner sets the profile again.
 */
#include "features/settings/settings_appearance_presenter.h"

#include "features/settings/settings_rules.h"
#include "ui/theme_palette.h"

namespace yorvane {

SettingsAppearancePresenter::SettingsAppearancePresenter(QObject* parent)
    : QObject(parent)
    , user_(UserProfile::empty())
    , cards_(this)
    , rows_(this)
{
    QList<PickerOption> options;
    for (ThemePreset preset : selectablePresets()) {
        PickerOption option;
        option.value = wireString(preset);
        option.title = yorvane::presetLabel(preset);
        options.append(option);
    }
    presetOptions_.setItems(std::move(options));
    // Fills the cards and rows from the empty profile, so the models have content before the first
    // setUser.
    publish();
}

void SettingsAppearancePresenter::setUser(const UserProfile& user)
{
    if (user_ == user)
        return;
    user_ = user;
    // Must run before the signal, so that a handler of changed finds rows that match the new
    // profile.
    publish();
    Q_EMIT changed();
}

void SettingsAppearancePresenter::publish()
{
    QList<SettingsPresetCard> cards;
    for (ThemePreset preset : selectablePresets()) {
        const ThemePalette p = paletteOf(preset);
        // The values follow the field order of SettingsPresetCard. The comparison marks the
        // person's preset; if that preset is not among the selectable ones, no card is marked.
        cards.append({wireString(preset), yorvane::presetLabel(preset), yorvane::presetSubtitle(preset), preset == user_.themePreset,
                      p.sidebar, p.background, p.surface, p.border, p.accent, p.textPrimary, p.textSecondary});
    }
    // Cards are matched by preset alone, so one whose selected mark or colours changed still
    // counts as the same card.
    cards_.setItemsKeepingRows(std::move(cards), [](const SettingsPresetCard& a, const SettingsPresetCard& b) {
        return a.preset == b.preset;
    });
    QList<SettingsPaletteRow> rows;
    for (const settings::PaletteField& field : settings::paletteFields())
        rows.append({field.key, field.label, settings::paletteColor(user_.customColors, field.key)});
    rows_.setItemsKeepingRows(std::move(rows),
                              [](const SettingsPaletteRow& a, const SettingsPaletteRow& b) { return a.key == b.key; });
}

// The namespace is spelled out because the member of the same name hides the free function inside
// the class.
QString SettingsAppearancePresenter::presetLabel() const { return yorvane::presetLabel(user_.themePreset); }
QString SettingsAppearancePresenter::presetSubtitle() const { return yorvane::presetSubtitle(user_.themePreset); }

CustomColorSet SettingsAppearancePresenter::withColor(const QString& key, const QString& hex) const
{
    return settings::withPaletteColor(user_.customColors, key, hex);
}

CustomColorSet SettingsAppearancePresenter::resetColors() const { return settings::presetColors(user_.themePreset); }

} // namespace yorvane
