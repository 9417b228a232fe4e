import QtQuick
import Yorvane.UI
import Yorvane.Localization

// A small capsule label in its tint.
Rectangle {
    id: root

    property string title
    property string symbol
    property color tint: YTheme.accent

    implicitWidth: pillRow.implicitWidth + 20
    implicitHeight: pillRow.implicitHeight + 10
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.14)

    Row {
        id: pillRow
        anchors.centerIn: parent
        spacing: 4
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            color: root.tint
            size: 11
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t(root.title)
            size: 11
            weight: Font.DemiBold
            color: root.tint
        }
    }
}
