import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// A small square action of a table row, with its help on hover.
AbstractButton {
    id: root

    property string symbol
    property string help

    implicitWidth: 26
    implicitHeight: 24
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: Loc.t(help)
    Accessible.name: Loc.t(help)

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: YTheme.controlSurface
            opacity: 0.86
        }
        YFocusRing {
            shown: root.visualFocus
            radius: 6 + YTheme.strokeFocusRing
        }
    }
    contentItem: Item {
        YIcon {
            anchors.centerIn: parent
            name: root.symbol
            color: YTheme.textSecondary
            size: 10.5
        }
    }
}
