import QtQuick
import Yorvane.UI

// A small capsule button of a symbol and a short text, for the board's header and the editor's actions.
YClickable {
    id: root

    property string systemImage
    property color tint: YTheme.textSecondary
    // What a screen reader says when the visible text is a short token (".md").
    property string accessibleName: root.text

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 28
    opacity: enabled ? 1 : 0.5
    ringRadius: height / 2 + YTheme.strokeFocusRing
    Accessible.name: root.accessibleName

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
}
