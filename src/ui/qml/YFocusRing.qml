import QtQuick
import Yorvane.UI

// The ring around a control that has the keyboard (its `visualFocus`), just outside its shape, so that a
// person who moves with Tab sees where they are in every preset. It goes in the control's background.
Rectangle {
    id: ring
    objectName: "focusRing"

    property bool shown: false

    anchors.fill: parent
    anchors.margins: -YTheme.strokeFocusRing
    visible: shown
    color: "transparent"
    radius: 0
    border.width: YTheme.strokeFocusRing
    border.color: YTheme.focusRing
    Accessible.ignored: true
}
