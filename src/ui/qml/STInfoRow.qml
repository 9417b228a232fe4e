import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// An inline note on the control surface: a symbol and a looked-up text, both in the tint, the text wrapping.
Item {
    id: root

    property string icon
    property string text
    property color tint: YTheme.textSecondary

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth + 2 * SettingsControlMetrics.infoPaddingX
    implicitHeight: row.implicitHeight + 2 * SettingsControlMetrics.infoPaddingY

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: SettingsControlMetrics.infoRadius
        stroke: true
        shadow: false
    }

    RowLayout {
        id: row
        x: SettingsControlMetrics.infoPaddingX
        y: SettingsControlMetrics.infoPaddingY
        width: root.width - 2 * SettingsControlMetrics.infoPaddingX
        spacing: YTheme.spaceM

        YIcon {
            Layout.alignment: Qt.AlignTop
            name: root.icon
            size: SettingsControlMetrics.infoText
            color: root.tint
        }
        YText {
            objectName: "infoText"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: Loc.t(root.text)
            size: SettingsControlMetrics.infoText
            color: root.tint
            wrapMode: Text.Wrap
        }
    }
}
