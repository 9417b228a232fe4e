import QtQuick
import Yorvane.UI
import Yorvane.Localization

// One status line under the list's controls: a message with its symbol, in its tint.
Row {
    id: root

    property string message
    property string symbol
    property string tint: "success"

    visible: message.length > 0
    spacing: 6

    YIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        size: 11
        color: VaultColors.of(root.tint)
    }
    YText {
        anchors.verticalCenter: parent.verticalCenter
        text: Loc.t(root.message)
        size: 11
        color: VaultColors.of(root.tint)
    }
}
