import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// One built-in icon of the picker, drawn in the chosen colour; filled with that colour while it is the choice.
AbstractButton {
    id: root

    property string iconKey
    property string colorHex
    property bool selected: false
    readonly property color tint: YTheme.color(root.colorHex)

    implicitHeight: 28
    implicitWidth: 28
    hoverEnabled: true

    background: Rectangle {
        radius: 7
        color: root.selected ? root.tint : (root.hovered ? YTheme.hover : YTheme.surfaceMuted)
        border.width: root.selected ? 0.8 : 0.5
        border.color: root.selected ? YTheme.opacity(root.tint, 0.35) : YTheme.border
        YFocusRing { shown: root.visualFocus; radius: 7 + YTheme.strokeFocusRing }
    }
    contentItem: Item {
        YIcon {
            anchors.centerIn: parent
            name: root.iconKey
            size: 13
            color: root.selected ? "white" : root.tint
        }
    }
}
