import QtQuick
import QtQuick.Templates as T

// Whether the person has reached for a long list: scrolled it, pressed its scroll bar or taken the keyboard into
// it. Until then the list makes only the rows on screen, so that opening it makes no row nobody sees; from then
// on it keeps Qt's own lead of rows below the screen, so that scrolling and Tab find the next rows made.
Item {
    id: reach

    required property Flickable view
    property T.ScrollBar bar: null
    property bool reached: false
    readonly property int cacheBuffer: reached ? 320 : 0

    visible: false

    Connections {
        target: reach.view
        enabled: !reach.reached
        function onMovementStarted() { reach.reached = true; }
    }
    Connections {
        target: reach.bar
        enabled: !reach.reached
        function onPressedChanged() {
            if (reach.bar.pressed)
                reach.reached = true;
        }
    }
    Connections {
        target: reach.Window.window
        enabled: !reach.reached
        function onActiveFocusItemChanged() {
            let item = reach.Window.activeFocusItem;
            while (item && item !== reach.view)
                item = item.parent;
            if (item)
                reach.reached = true;
        }
    }
}
