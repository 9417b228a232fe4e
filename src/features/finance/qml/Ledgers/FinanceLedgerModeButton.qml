import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// One of the two movement kinds of a detail panel (buy or sell, add money or spend). Pressing the chosen one
// again starts its draft afresh.
AbstractButton {
    id: root
    Accessible.name: Loc.t(root.title)
    Accessible.selectable: true
    Accessible.selected: root.selected
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: FinanceMetrics.tileRadius + YTheme.strokeFocusRing }

    property string title
    property string systemImage
    property color tint: YTheme.accent
    property bool selected: false

    implicitHeight: FinanceMetrics.modeButtonHeight
    implicitWidth: implicitContentWidth + 2 * YTheme.spaceXl
    hoverEnabled: true

    background: YRoundedSurfaceBackground {
        kind: YTheme.Control
        radius: FinanceMetrics.tileRadius
        lineWidth: YTheme.strokeControl
        shadow: false
        stroke: root.selected
        fill: root.selected ? root.tint : undefined
        fillOpacity: root.selected ? 0.11 : undefined
    }
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        Row {
            anchors.centerIn: parent
            spacing: YTheme.spaceS
            YIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.systemImage
                size: FinanceMetrics.iconButton
                color: root.selected ? root.tint : YTheme.textSecondary
            }
            YText {
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t(root.title)
                size: YTheme.textSubtitle
                weight: Font.DemiBold
                color: root.selected ? root.tint : YTheme.textSecondary
            }
        }
    }
}
