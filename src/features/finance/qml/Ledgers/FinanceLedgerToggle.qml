import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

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
    YFocusRing { shown: root.visualFocus; radius: 6 }

    property string title

    checkable: true
    implicitHeight: 34
    implicitWidth: implicitContentWidth + 4
    hoverEnabled: true

    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 7
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                radius: 4
                color: root.checked ? YTheme.accent : YTheme.controlSurface
                border.width: root.checked ? 0 : 1
                border.color: YTheme.borderStrong
                YIcon {
                    anchors.centerIn: parent
                    visible: root.checked
                    name: "checkmark"
                    size: 10
                    color: "white"
                }
            }
            YText {
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t(root.title)
                size: 12.5
                weight: Font.Medium
                color: YTheme.textPrimary
            }
        }
    }
    background: Item {}
}
