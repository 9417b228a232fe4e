pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.UI

// The ring around a control that has the keyboard (its `visualFocus`), just outside its shape, so that a
// person who moves with Tab sees where they are in every preset. It goes in the control's background. The ring
// is drawn by a rectangle made the first time it shows: a window holds a ring for each of its controls, and the
// keyboard is on one of them at most.
Item {
    id: ring
    objectName: "focusRing"

    property bool shown: false
    property real radius: 0

    anchors.fill: parent
    anchors.margins: -YTheme.strokeFocusRing
    visible: shown

    onShownChanged: {
        if (shown && children.length === 0)
            shape.createObject(ring);
    }

    Component {
        id: shape

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: ring.radius
            border.width: YTheme.strokeFocusRing
            border.color: YTheme.focusRing
        }
    }
}
