import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// The menu a top-bar pill opens under itself, wide enough for its longest entry.
Menu {
    id: menu

    // Whether the menu's trailing edge lines up with the pill's, for pills at the end of the bar.
    property bool alignTrailing: false

    function openBelow(pill) {
        menu.popup(pill, menu.alignTrailing ? pill.width - menu.width : 0, pill.height + YTheme.spaceXs);
    }

    width: {
        let widest = 200;
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i);
            if (entry)
                widest = Math.max(widest, entry.implicitWidth + leftPadding + rightPadding);
        }
        return Math.min(widest, 420);
    }
}
