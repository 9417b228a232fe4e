import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// The base of every control drawn by hand (a card, a source row, a tab, a header button): Tab stops on it and
// rings it, Return, Enter and Space press it, and assistive technology hears a button with its name. Its
// picture goes inside as children; `text` is the name when nothing else is given.
AbstractButton {
    id: control

    property real ringRadius: 8
    property int cursorShape: Qt.PointingHandCursor

    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    background: Item {
        YFocusRing {
            shown: control.visualFocus
            radius: control.ringRadius
        }
    }
    contentItem: Item {}

    HoverHandler {
        cursorShape: control.enabled ? control.cursorShape : Qt.ArrowCursor
    }
}
