import QtQuick
import Yorvane.UI
import Yorvane.Localization

// A status with its dot on a soft tint: the subscription's or a payment's.
Rectangle {
    id: root

    property string label
    property color tint: YTheme.accent

    implicitWidth: row.implicitWidth + 2 * YTheme.spaceS
    implicitHeight: 22
    radius: height / 2
    color: YTheme.opacity(root.tint, 0.12)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: root.tint
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t(root.label)
            size: 11
            weight: Font.DemiBold
            color: root.tint
        }
    }
}
