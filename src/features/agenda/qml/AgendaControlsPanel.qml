import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Agenda

// The card under the title row: the kind filter bar above the dates strip, as tall as its content.
Item {
    id: root

    required property AgendaModuleModel model
    readonly property alias dates: datesPanel

    implicitHeight: column.implicitHeight + 24

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
        stroke: true
        shadow: false
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 12
        AgendaFilterBar {
            Layout.fillWidth: true
            model: root.model
        }
        AgendaDatesPanel {
            id: datesPanel
            Layout.fillWidth: true
            model: root.model
        }
    }
}
