import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI

// An outlined block of a detail panel (the price update, the movement, the history list); what it holds is
// laid out in one column.
Control {
    id: root

    default property alias content: column.data
    property real radius: 10
    property real columnSpacing: 8

    Layout.fillWidth: true
    padding: 10
    clip: true

    background: YRoundedSurfaceBackground {
        kind: YTheme.Control
        radius: root.radius
        stroke: true
        lineWidth: 0.6
        shadow: false
    }
    contentItem: ColumnLayout {
        id: column
        spacing: root.columnSpacing
    }
}
