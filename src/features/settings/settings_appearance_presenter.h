#pragma once

#include "core/gadget_list_model.h"
#include "features/settings/settings_preset_card.h"
#include "model/custom_color_set.h"
#include "model/user_profile.h"
#include "ui/picker_option.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the Appearance page shows of the person's theme: the preset picker and grid, the custom palette's
// rows and preview colours, the palette a reset gives and the message the palette buttons leave. The page
// hands choices to its owner, which applies and saves them.
class SettingsAppearancePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(yorvane::UserProfile user READ user WRITE setUser NOTIFY changed)
    // The selectable presets as PickerOption rows (value the raw preset, title its label).
    Q_PROPERTY(QAbstractListModel* presetOptions READ presetOptionRows CONSTANT)
    Q_PROPERTY(QString preset READ preset NOTIFY changed)
    Q_PROPERTY(QString presetLabel READ presetLabel NOTIFY changed)
    Q_PROPERTY(QString presetSubtitle READ presetSubtitle NOTIFY changed)
    // SettingsPresetCard rows, one per selectable preset.
    Q_PROPERTY(QAbstractListModel* presetCards READ presetCards CONSTANT)
    // SettingsPaletteRow rows in the page's order.
    Q_PROPERTY(QAbstractListModel* paletteRows READ paletteRows CONSTANT)
    Q_PROPERTY(yorvane::CustomColorSet customColors READ customColors NOTIFY changed)

public:
    explicit SettingsAppearancePresenter(QObject* parent = nullptr);

    const UserProfile& user() const { return user_; }
    void setUser(const UserProfile& user);

    QAbstractListModel* presetOptionRows() { return &presetOptions_; }
    QString preset() const { return user_.themePresetText(); }
    QString presetLabel() const;
    QString presetSubtitle() const;
    QAbstractListModel* presetCards() { return &cards_; }
    const QList<SettingsPresetCard>& cards() const { return cards_.items(); }
    QAbstractListModel* paletteRows() { return &rows_; }
    const QList<SettingsPaletteRow>& rows() const { return rows_.items(); }
    const CustomColorSet& customColors() const { return user_.customColors; }

    // The person's palette with one field replaced.
    Q_INVOKABLE yorvane::CustomColorSet withColor(const QString& key, const QString& hex) const;
    // The palette of the person's preset.
    Q_INVOKABLE yorvane::CustomColorSet resetColors() const;

Q_SIGNALS:
    void changed();

private:
    void publish();

    UserProfile user_;
    GadgetListModel<SettingsPresetCard> cards_;
    GadgetListModel<SettingsPaletteRow> rows_;
    GadgetListModel<PickerOption> presetOptions_;
};

} // namespace yorvane
