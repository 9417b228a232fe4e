import QtQuick
import Yorvane.UI
import Yorvane.Projects

// A tinted capsule of the sheet's header: symbol and a short text.
Item {
    id: root

    property string text
    property string systemImage
    property color tint: YTheme.accent

    implicitHeight: ProjectSettingsMetrics.pillHeight
    implicitWidth: row.implicitWidth + 2 * ProjectSettingsMetrics.pillPaddingX

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: YTheme.opacity(root.tint, YTheme.dark ? ProjectSettingsMetrics.pillFillOpacityDark
                                                       : ProjectSettingsMetrics.pillFillOpacityLight)
        border.width: YTheme.strokeHairline
        border.color: YTheme.opacity(root.tint, ProjectSettingsMetrics.pillBorderOpacity)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.systemImage
            size: ProjectSettingsMetrics.pillIcon
            color: root.tint
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            size: ProjectSettingsMetrics.pillText
            weight: Font.DemiBold
            color: root.tint
            maximumLineCount: 1
        }
    }
}
