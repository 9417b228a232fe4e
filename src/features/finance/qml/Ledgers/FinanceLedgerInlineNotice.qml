import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// A short notice inside a detail panel, in its tint; it wraps onto as many lines as it needs.
Item {
    id: root

    property string message
    property color tint: YTheme.warning

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 18

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 9
        fill: root.tint
        fillOpacity: 0.08
        stroke: true
        lineWidth: 0.6
        shadow: false
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 9
        spacing: 7
        YIcon {
            Layout.alignment: Qt.AlignTop
            name: "info.circle"
            size: 11
            color: root.tint
        }
        YText {
            Layout.fillWidth: true
            text: Loc.t(root.message)
            size: 11.2
            weight: Font.Medium
            color: root.tint
            wrapMode: Text.Wrap
        }
    }
}
