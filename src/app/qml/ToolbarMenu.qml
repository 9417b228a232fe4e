import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// The menu a top-bar pill opens under itself.
Menu {
    id: menu

    // Opens below `pill`, its leading edge on the pill's.
    function openBelow(pill) {
        menu.popup(pill, 0, pill.height + YTheme.spaceXs);
    }
}
