import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The weather read-out: a symbol tinted by how the reading went, the temperature (or "Weather") and one line
// of detail. It reads the weather when it first shows and again after the weather setup, a new language or
// new region preferences; a click, while signed in, opens the region and weather sheet.
ToolbarPill {
    id: pill
    objectName: "weather"

    required property AppState appState
    readonly property ToolbarWeatherModel reading: ToolbarWeatherModel {
        weather: pill.appState.weather
        languageCode: Loc.languageCode
        preferences: Loc.localePreferences
        setupRevision: pill.appState.preferences.weatherSetupRevision
    }

    leftPadding: 9
    rightPadding: 9
    implicitWidth: 126
    tooltip: reading.tooltip
    onClicked: if (appState.authenticated) appState.preferences.regionSheetPresented = true

    contentItem: RowLayout {
        spacing: 7
        YIcon {
            objectName: "weatherSymbol"
            name: pill.reading.systemImage
            size: YTheme.textSubtitle
            color: pill.reading.tint === "success" ? YTheme.success
                                                   : (pill.reading.tint === "warning" ? YTheme.warning : YTheme.info)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: -1
            YText {
                objectName: "weatherHeadline"
                Layout.fillWidth: true
                text: pill.reading.headline
                size: YTheme.textSectionTitle
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            YText {
                objectName: "weatherSubline"
                Layout.fillWidth: true
                text: pill.reading.subline
                size: 9.5
                weight: Font.Medium
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
        }
    }
}
