import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// A control of the top bar: 26 high on the glass plate, active while the pointer is over it unless the owner
// says otherwise, and its tooltip after the usual delay.
AbstractButton {
    id: pill

    property bool active: hovered
    property string tooltip
    // The menu it opens under itself: a file of a ToolbarMenu that takes the pill as its `pill`. It is made
    // the first time it is asked for rather than with the bar, and then kept; a start reads none of the
    // menus' files.
    property url menuSource
    property var madeMenu: null

    function openMenu() {
        if (String(menuSource).length === 0)
            return;
        if (!madeMenu) {
            const made = Qt.createComponent(menuSource);
            madeMenu = made.createObject(pill, { pill: pill });
            if (!madeMenu) {
                console.warn(made.errorString());
                return;
            }
        }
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
