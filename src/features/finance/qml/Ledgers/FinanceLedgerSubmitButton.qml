import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// The filled button that sends a composer or a movement; a disabled one sits on the control surface.
AbstractButton {
    id: root
    Accessible.name: Loc.t(root.title)
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: 10 + YTheme.strokeFocusRing }

    property string title
    property string systemImage: "plus"
    property color fill: YTheme.accent

    implicitHeight: 36
    implicitWidth: implicitContentWidth + 28
    hoverEnabled: true

    background: Rectangle {
        radius: 10
        color: root.enabled ? root.fill : YTheme.controlSurface
        border.width: 0.65
        border.color: root.enabled ? YTheme.opacity(root.fill, 0.82) : YTheme.border
    }
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        Row {
            anchors.centerIn: parent
            spacing: 6
            YIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.systemImage
                size: 12
                color: root.enabled ? "white" : YTheme.textTertiary
            }
            YText {
                anchors.verticalCenter: parent.verticalCenter
                text: Loc.t(root.title)
                size: 12.5
                weight: Font.DemiBold
                color: root.enabled ? "white" : YTheme.textTertiary
            }
        }
    }
}
