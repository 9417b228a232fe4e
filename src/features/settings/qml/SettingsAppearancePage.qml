// The palette buttons are a component of this file that the card's Loader creates in this file's context; Qt 6.4
// cannot create it through the Loader once it is marked bound, so the linter is told that names from this file
// are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Settings

// Appearance: the theme preset (a picker and a grid of previews), the custom palette of ten colours with its
// save and reset buttons, and a preview painted with that palette. The page shows `user` and reports each
// choice; its owner applies the preset or palette and saves it while someone is signed in. The message the
// palette buttons leave lasts while the page stays.
PageScroll {
    id: root

    property userProfile user
    property bool signedIn: false
    property string paletteSavedMessage

    signal presetChosen(string preset)
    signal customColorsEdited(customColorSet colors)
    signal paletteSaveRequested()
    // The reset palette, to keep and save at once.
    signal paletteReset(customColorSet colors)

    objectName: "settingsAppearancePage"
    maxWidth: YTheme.pageMaxWidth

    SettingsAppearancePresenter {
        id: presenter
        user: root.user
    }

    function choosePreset(preset: string) {
        if (preset !== presenter.preset)
            root.presetChosen(preset);
    }

    PageHeader {
        title: "Appearance"
        subtitle: "Pick a preset. Each preset carries its own light, dark and glass behavior."
    }

    ContentCard {
        title: "Theme preset"
        subtitle: "Curated palettes. Choose a light preset for daylight, or a dark preset for focus."
        padding: YTheme.cardPadding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: SettingsMetrics.presetBlockSpacing

            STControlRow {
                icon: "paintbrush"
                iconTint: YTheme.accent
                title: "Current theme"
                subtitle: presenter.presetSubtitle
                STMenuPicker {
                    objectName: "themePicker"
                    Layout.preferredWidth: SettingsMetrics.themePickerWidth
                    optionModel: presenter.presetOptions
                    selectedValue: presenter.preset
                    title: presenter.presetLabel
                    onPicked: value => root.choosePreset(value)
                }
            }
            STDivider {}
            GridLayout {
                objectName: "presetGrid"
                Layout.fillWidth: true
                columns: SettingsMetrics.presetColumns
                columnSpacing: SettingsMetrics.presetSpacing
                rowSpacing: SettingsMetrics.presetSpacing

                Repeater {
                    model: presenter.presetCards
                    delegate: ThemePresetCard {
                        objectName: "presetCard"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onChosen: preset => root.choosePreset(preset)
                    }
                }
            }
        }
    }

    ContentCard {
        title: "Custom palette"
        subtitle: "Override individual surface and text colors. Most people leave this alone."
        padding: YTheme.cardPadding
        trailing: Component {
            RowLayout {
                spacing: YTheme.spaceM
                STSecondaryButton {
                    objectName: "resetPaletteButton"
                    label: "Reset to preset"
                    systemImage: "arrow.counterclockwise"
                    tint: YTheme.textPrimary
                    onClicked: {
                        root.paletteReset(presenter.resetColors());
                        root.paletteSavedMessage = SettingsPresentation.paletteMessage(true, root.signedIn);
                    }
                }
                STSecondaryButton {
                    objectName: "savePaletteButton"
                    label: "Save palette"
                    systemImage: "checkmark"
                    tint: YTheme.accent
                    onClicked: {
                        root.paletteSaveRequested();
                        root.paletteSavedMessage = SettingsPresentation.paletteMessage(false, root.signedIn);
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Repeater {
                model: presenter.paletteRows
                delegate: ColumnLayout {
                    id: paletteRow
                    required property int index
                    required property string key
                    required property string label
                    required property string hex
                    Layout.fillWidth: true
                    spacing: 0
                    STColorSwatchRow {
                        objectName: "paletteRow"
                        label: paletteRow.label
                        hex: paletteRow.hex
                        onHexEdited: hex => root.customColorsEdited(presenter.withColor(paletteRow.key, hex))
                    }
                    STDivider {
                        visible: paletteRow.index < presenter.paletteRows.count - 1
                    }
                }
            }
            Item { implicitHeight: YTheme.spaceL }
            STInfoRow {
                objectName: "paletteMessage"
                visible: root.paletteSavedMessage.length > 0
                icon: "checkmark.circle"
                text: root.paletteSavedMessage
                tint: YTheme.success
            }
            Item {
                visible: root.paletteSavedMessage.length > 0
                implicitHeight: YTheme.spaceM
            }
            STInfoRow {
                icon: "eyedropper.halffull"
                text: "The preview below uses your custom palette live. Palette overrides are saved on this computer; themes are not synced through the cloud yet."
                tint: YTheme.textSecondary
            }
        }
    }

    ContentCard {
        title: "Preview"
        padding: YTheme.cardPadding

        CustomPalettePreview {
            Layout.fillWidth: true
            colors: presenter.customColors
        }
    }
}
