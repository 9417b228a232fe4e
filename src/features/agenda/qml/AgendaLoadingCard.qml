import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// What stands in the page body while the first window loads.
Item {
    id: root

    implicitHeight: 420

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
        stroke: true
        shadow: true
    }
    Column {
        anchors.centerIn: parent
        spacing: 10
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            running: root.visible
        }
        YText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Loc.t("Loading Agenda")
            size: 12.5
            weight: Font.DemiBold
            color: YTheme.textSecondary
        }
    }
}
