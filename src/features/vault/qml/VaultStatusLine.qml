import QtQuick
import Yorvane.UI
import Yorvane.Localization

// One status line under the list's controls: a message with its symbol, in its tint, wrapped to the width
// it is given. A banner line stands on a tinted surface of its own.
Item {
    id: root

    property string message
    property string symbol
    property string tint: "success"
    property bool banner: false
    readonly property real inset: root.banner ? 10 : 0

    visible: message.length > 0
    implicitHeight: Math.max(icon.height, label.implicitHeight) + 2 * root.inset

    Rectangle {
        anchors.fill: parent
        visible: root.banner
        radius: 8
        color: YTheme.opacity(VaultColors.of(root.tint), 0.1)
        border.width: 0.7
        border.color: YTheme.opacity(VaultColors.of(root.tint), 0.3)
    }
    YIcon {
        id: icon
        x: root.inset
        y: root.inset + 1
        name: root.symbol
        size: 11
        color: VaultColors.of(root.tint)
    }
    YText {
        id: label
        objectName: "vaultStatusText"
        x: icon.x + icon.width + 6
        y: root.inset
        width: root.width - x - root.inset
        text: Loc.t(root.message)
        size: 11
        color: VaultColors.of(root.tint)
        wrapMode: Text.Wrap
    }
}
