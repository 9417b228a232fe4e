pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import Yorvane.UI

// A tip with the whole of a text that its item shows cut short, drawn as it stands like every YText. It goes in
// that item and covers it, so the tip sits where one of the item's own would. The tip is made the first time it
// shows and then kept: most texts are never cut short and hovered, and a list holds one tip for each of its rows.
Item {
    id: root

    property bool shown: false
    property string text
    // The tip once made (a ToolTip), else null.
    property QtObject tip: null

    anchors.fill: parent

    onShownChanged: {
        if (shown && tip === null)
            tip = tipComponent.createObject(root);
    }

    Component {
        id: tipComponent

        ToolTip {
            visible: root.shown
            delay: 500
            text: root.text
            width: Math.min(implicitWidth, 420)
            contentItem: YText {
                text: root.text
                size: YTheme.textCaption
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }
    }
}
