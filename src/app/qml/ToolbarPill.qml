import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// A control of the top bar: 26 high on the glass plate, active while the pointer is over it unless the owner
// says otherwise, and its tooltip after the usual delay.
AbstractButton {
    id: pill

    property bool active: hovered
    property string tooltip
    // The menu it opens under itself (a ToolbarMenu), made the first time it is asked for rather than with
    // the bar, and then kept.
    property Component menu: null
    property var madeMenu: null

    function openMenu() {
        if (!menu)
            return;
        if (!madeMenu)
            madeMenu = menu.createObject(pill);
        madeMenu.openBelow(pill);
    }

    implicitHeight: YTheme.toggleHeight
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: YTheme.spaceL
    rightPadding: YTheme.spaceL
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    // A pill shows its label as its own content; a screen reader hears `text`, else the tooltip.
    Accessible.name: pill.text.length > 0 ? pill.text : pill.tooltip
    // Return and Enter act as Space does, as on every desktop button.
    Keys.onReturnPressed: pill.clicked()
    Keys.onEnterPressed: pill.clicked()

    ToolTip.visible: tooltip.length > 0 && hovered
    ToolTip.delay: 600
    ToolTip.text: tooltip

    background: ToolbarGlass {
        active: pill.active
        YFocusRing {
            shown: pill.visualFocus
            radius: height / 2
        }
    }
}
