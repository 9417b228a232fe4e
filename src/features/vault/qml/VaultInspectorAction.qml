import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// A wide action of the inspector's grid, drawn in its tint.
AbstractButton {
    id: root
    Accessible.name: Loc.t(root.text)

    property string symbol
    property color tint: YTheme.accent
    property real fillOpacity: 0.1

    // The width its symbol and whole title take.
    readonly property real naturalWidth: Math.ceil(12 + 6 + titleMetrics.advanceWidth) + 2 * 10 + 1

    TextMetrics {
        id: titleMetrics
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(12)
        font.weight: Font.DemiBold
        text: Loc.t(root.text)
    }

    implicitHeight: 42
    opacity: enabled ? 1 : 0.45
    background: Rectangle {
        radius: 10
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.fillOpacity)
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.22)
        border.width: 1
        YFocusRing { shown: root.visualFocus; radius: 10 + YTheme.strokeFocusRing }
    }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 6
            YIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.symbol
                color: root.tint
                size: 12
            }
            YText {
                objectName: "vaultActionTitle"
                anchors.verticalCenter: parent.verticalCenter
                // Never past the button's edge, whatever the language makes of the title.
                width: Math.min(implicitWidth, root.width - 2 * 10 - 12 - 6)
                text: Loc.t(root.text)
                size: 12
                weight: Font.DemiBold
                color: root.tint
                elide: Text.ElideRight
            }
        }
    }
}
