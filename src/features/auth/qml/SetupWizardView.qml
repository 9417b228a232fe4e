pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Auth
import Yorvane.Localization

// The first-run setup: the interface language, then the country and time zone, then a theme preset; Finish
// hands the four to the owner, which keeps them and leaves the setup once the account has them. Nothing is
// applied before. The starting values come from this computer.
ColumnLayout {
    id: root

    // Whether the owner is saving the setup; both buttons wait meanwhile.
    property bool saving: false
    // What the owner last reported (an earlier screen's message too), shown until the next save starts.
    property string message

    signal finishRequested(string language, string country, string timezone, string preset)

    objectName: "setupWizardView"
    spacing: 16

    SetupWizardModel {
        id: wizard
        onFinishRequested: (language, country, timezone, preset) => root.finishRequested(language, country, timezone, preset)
    }

    RowLayout {
        objectName: "progressStrip"
        Layout.fillWidth: true
        Layout.bottomMargin: 2
        spacing: 4
        Repeater {
            model: wizard.total
            delegate: Rectangle {
                required property int index
                objectName: "progress_" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 3
                radius: 1.5
                color: index <= wizard.step ? YTheme.accent : YTheme.border
            }
        }
    }

    // Language
    ColumnLayout {
        objectName: "languageStep"
        visible: wizard.step === 0
        Layout.fillWidth: true
        spacing: 8
        YText {
            text: Loc.t("Choose your language")
            font: YTheme.title
        }
        YText {
            text: Loc.t("You can change this later.")
            font: YTheme.body
            color: YTheme.textSecondary
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12
            rowSpacing: 2
            Repeater {
                model: wizard.languages
                delegate: AbstractButton {
                    id: choice
                    required property string modelData
                    readonly property bool chosen: wizard.language === modelData
                    objectName: "language_" + modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    hoverEnabled: true
                    padding: 4
                    Accessible.name: modelData
                    onClicked: wizard.language = modelData
                    background: Rectangle {
                        radius: 6
                        color: choice.hovered ? YTheme.hover : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        Rectangle {
                            implicitWidth: 14
                            implicitHeight: 14
                            radius: 7
                            color: choice.chosen ? YTheme.accent : "transparent"
                            border.width: choice.chosen ? 0 : 1
                            border.color: YTheme.borderStrong
                            Rectangle {
                                anchors.centerIn: parent
                                visible: choice.chosen
                                width: 6
                                height: 6
                                radius: 3
                                color: "white"
                            }
                        }
                        YText {
                            Layout.fillWidth: true
                            text: choice.modelData
                            color: YTheme.textPrimary
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    // Country and time zone
    ColumnLayout {
        objectName: "countryStep"
        visible: wizard.step === 1
        Layout.fillWidth: true
        spacing: 8
        YText {
            text: Loc.t("Country & timezone")
            font: YTheme.title
        }
        LabeledField {
            id: countryField
            objectName: "countryField"
            Layout.fillWidth: true
            title: "Country"
            text: wizard.country
            onTextChanged: wizard.country = text
        }
        // The countries that begin with what is typed, to pick one the catalogue knows.
        Flow {
            objectName: "countrySuggestions"
            Layout.fillWidth: true
            visible: wizard.countrySuggestions.length > 0
            spacing: 6
            Repeater {
                model: wizard.countrySuggestions
                delegate: AbstractButton {
                    id: suggestion
                    required property string modelData
                    objectName: "suggestion_" + modelData
                    hoverEnabled: true
                    leftPadding: 8
                    rightPadding: 8
                    topPadding: 3
                    bottomPadding: 3
                    Accessible.name: modelData
                    // The field keeps its own text once typed in, so it is given the pick too. The pick takes the
                    // suggestions away, this one with the keyboard: it goes on to the time zone.
                    onClicked: {
                        countryField.text = modelData;
                        timezoneField.takeKeyboard();
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: suggestion.hovered ? YTheme.hover : YTheme.surfaceMuted
                        border.width: YTheme.strokeHairline
                        border.color: YTheme.border
                    }
                    contentItem: YText {
                        text: suggestion.modelData
                        font: YTheme.caption
                        color: YTheme.textPrimary
                    }
                }
            }
        }
        LabeledField {
            id: timezoneField
            objectName: "timezoneField"
            Layout.fillWidth: true
            title: "Timezone"
            text: wizard.timezone
            onTextChanged: wizard.timezone = text
        }
    }

    // Theme preset
    ColumnLayout {
        objectName: "themeStep"
        visible: wizard.step >= 2
        Layout.fillWidth: true
        spacing: 8
        YText {
            text: Loc.t("Pick a theme preset")
            font: YTheme.title
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 3
            columnSpacing: 10
            rowSpacing: 10
            Repeater {
                model: wizard.presets
                delegate: PresetSwatch {
                    required property var modelData
                    objectName: "preset_" + modelData.preset
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.minimumWidth: 10
                    preset: modelData.preset
                    label: modelData.label
                    backgroundColor: modelData.background
                    surfaceColor: modelData.surface
                    accentColor: modelData.accent
                    isSelected: wizard.preset === modelData.preset
                    onClicked: wizard.preset = modelData.preset
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        YButton {
            objectName: "wizardBack"
            visible: wizard.showsBack
            text: Loc.t("Back")
            variant: YButtonStyle.Secondary
            enabled: !root.saving
            onClicked: wizard.back()
        }
        Item { Layout.fillWidth: true }
        YButton {
            objectName: "wizardPrimary"
            text: Loc.t(wizard.primaryTitle)
            enabled: !root.saving
            onClicked: wizard.advance()
        }
    }

    RowLayout {
        objectName: "savingLine"
        visible: root.saving
        spacing: 8
        BusyIndicator {
            implicitWidth: 16
            implicitHeight: 16
            running: root.saving
        }
        YText {
            text: Loc.t("Saving account setup...")
            font: YTheme.caption
            color: YTheme.textSecondary
        }
    }
    YText {
        objectName: "wizardMessage"
        Layout.fillWidth: true
        visible: !root.saving && text.length > 0
        // The country refusal is the wizard's own; anything else is the owner's report.
        text: wizard.refusal.length > 0 ? Loc.t(wizard.refusal) : root.message
        font: YTheme.caption
        color: YTheme.danger
        wrapMode: Text.WordWrap
    }
}
