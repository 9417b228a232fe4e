import QtQuick
import Yorvane.UI

// A thin bar: a muted track over the full width and a fill in the tint for the fraction done, held to 0…1.
Item {
    id: root

    property real value: 0
    property color tint: YTheme.accent
    property real barHeight: SettingsControlMetrics.progressHeight
    readonly property real fraction: Math.max(0, Math.min(1, root.value))

    implicitHeight: barHeight

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: YTheme.surfaceMuted
    }
    Rectangle {
        objectName: "progressFill"
        width: parent.width * root.fraction
        height: parent.height
        radius: height / 2
        color: root.tint
        visible: root.fraction > 0
    }
}
