import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The weather read-out: a symbol tinted by how the reading went, the temperature (or "Weather") and one line
// of detail. It reads the weather when it first shows and again after the weather setup, a new language or
// new region preferences; a click, while signed in, opens the region and weather sheet. It keeps its usual width
// for a short reading and widens for a longer one ("Переменная облачность") up to the room the bar gives it.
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

    // The most the bar can give it; past that the line elides, and the tooltip tells it whole.
    property real widthLimit: Infinity

    leftPadding: 9
    rightPadding: 9
    implicitWidth: Math.min(widthLimit, Math.max(126, implicitContentWidth + leftPadding + rightPadding))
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
                // As wide as its text, so that the pill follows the longer of the two lines; the column narrows
                // it where the pill reaches the room it is given.
                text: pill.reading.headline
                size: YTheme.textSectionTitle
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            YText {
                objectName: "weatherSubline"
                text: pill.reading.subline
                size: 9.5
                weight: Font.Medium
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
        }
    }
}
