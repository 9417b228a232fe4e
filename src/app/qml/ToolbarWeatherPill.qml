import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.App

// The weather read-out: a symbol tinted by how the reading went, the temperature (or "Weather") and one line
// of detail. A reading starts as "being checked"; the demo workspace has its fixed one.
ToolbarPill {
    id: pill
    objectName: "weather"

    required property AppState appState
    property var weather: TopBarPresentation.initialWeather(appState ? appState.demoMode : false)
    readonly property string tint: TopBarPresentation.weatherTint(weather)

    leftPadding: 9
    rightPadding: 9
    implicitWidth: 126
    tooltip: TopBarPresentation.weatherTooltip(weather)

    contentItem: RowLayout {
        spacing: 7
        YIcon {
            name: pill.weather.systemImage
            size: YTheme.textSubtitle
            color: pill.tint === "success" ? YTheme.success : (pill.tint === "warning" ? YTheme.warning : YTheme.info)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: -1
            YText {
                objectName: "weatherHeadline"
                Layout.fillWidth: true
                text: TopBarPresentation.weatherHeadline(pill.weather, Loc.languageCode)
                size: YTheme.textSectionTitle
                weight: Font.DemiBold
                elide: Text.ElideRight
            }
            YText {
                objectName: "weatherSubline"
                Layout.fillWidth: true
                text: TopBarPresentation.weatherSubline(pill.weather, Loc.languageCode)
                size: 9.5
                weight: Font.Medium
                color: YTheme.textTertiary
                elide: Text.ElideRight
            }
        }
    }
}
