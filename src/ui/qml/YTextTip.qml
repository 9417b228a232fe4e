import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// A tip with the whole of a text that its item shows cut short, drawn as it stands like every YText.
ToolTip {
    id: root

    property bool shown: false

    visible: root.shown
    delay: 500
    width: Math.min(implicitWidth, 420)
    contentItem: YText {
        text: root.text
        size: YTheme.textCaption
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }
}
