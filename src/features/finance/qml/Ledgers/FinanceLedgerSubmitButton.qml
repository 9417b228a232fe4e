import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// The filled button that sends a composer or a movement; a disabled one sits on the control surface.
AbstractButton {
    id: root
    Accessible.name: Loc.t(root.title)
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: FinanceMetrics.controlRadius + YTheme.strokeFocusRing }

    property string title
    property string systemImage: "plus"
    // White stands on it, so its default is the filled-action colour, dark enough for white in every preset.
    property color fill: YTheme.primaryAction

    implicitHeight: FinanceMetrics.submitHeight
    implicitWidth: implicitContentWidth + 2 * FinanceMetrics.cardPadding
    hoverEnabled: true

    background: Rectangle {
        radius: FinanceMetrics.controlRadius
        color: root.enabled ? root.fill : YTheme.controlSurface
        border.width: FinanceMetrics.buttonStroke
        border.color: root.enabled ? YTheme.opacity(root.fill, 0.82) : YTheme.border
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
                color: root.enabled ? "white" : YTheme.textTertiary
            }
            YText {
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t(root.title)
                size: FinanceMetrics.textRow
                weight: Font.DemiBold
                color: root.enabled ? "white" : YTheme.textTertiary
            }
        }
    }
}
