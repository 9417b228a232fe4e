import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Finance

// A check mark with its label, drawn with the theme's tokens in every preset.
AbstractButton {
    id: root
    Accessible.name: Loc.t(root.title)
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.checked
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: YTheme.radiusStepper + YTheme.strokeFocusRing }

    property string title

    checkable: true
    implicitHeight: FinanceMetrics.fieldHeight
    implicitWidth: implicitContentWidth + YTheme.spaceXs
    hoverEnabled: true

    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: FinanceMetrics.iconTextSpacing
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: FinanceMetrics.checkboxSize
                height: FinanceMetrics.checkboxSize
                radius: YTheme.radiusStepper
                color: root.checked ? YTheme.selectedFill : YTheme.controlSurface
                border.width: root.checked ? 0 : 1
                border.color: YTheme.borderStrong
                YIcon {
                    anchors.centerIn: parent
                    visible: root.checked
                    name: "checkmark"
                    size: YTheme.iconS
                    color: YTheme.selectedContent
                }
            }
            YText {
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t(root.title)
                size: FinanceMetrics.textRow
                weight: Font.Medium
                color: YTheme.textPrimary
            }
        }
    }
    background: Item {}
}
