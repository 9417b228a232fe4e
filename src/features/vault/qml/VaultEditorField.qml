import QtQuick
import Yorvane.UI
import Yorvane.Localization

// The frame of every editor field: a tinted icon column, a thin divider and the field's content, on a rounded
// control surface. The content goes in as children and fills the space right of the divider.
Item {
    id: root

    property string title
    property string symbol
    property color tint: YTheme.accent
    property real minimumHeight: 38
    default property alias content: slot.data

    implicitHeight: minimumHeight
    Accessible.name: Loc.t(title)

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 10
        fill: YTheme.controlSurface
        stroke: true
        lineWidth: 0.6
    }
    Item {
        id: iconColumn
        width: 34
        height: 38
        YIcon {
            anchors.centerIn: parent
            name: root.symbol
            color: root.tint
            size: 13
        }
    }
    Rectangle {
        x: iconColumn.width
        y: 8
        width: 1
        height: parent.height - 16
        color: YTheme.divider
    }
    Item {
        id: slot
        x: iconColumn.width + 9
        width: parent.width - x - 10
        height: parent.height
    }
}
