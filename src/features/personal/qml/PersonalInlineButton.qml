import QtQuick
import Yorvane.UI

// A small capsule button of a symbol and a short text, for the board's header and the editor's actions.
Item {
    id: root

    property string systemImage
    property string text
    property color tint: YTheme.textSecondary

    signal clicked()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 28
    opacity: enabled ? 1 : 0.5

    YCapsuleSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        stroke: true
        lineWidth: 0.6
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.systemImage
            size: 10.5
            color: root.tint
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            size: 11.5
            weight: Font.DemiBold
            color: root.tint
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
