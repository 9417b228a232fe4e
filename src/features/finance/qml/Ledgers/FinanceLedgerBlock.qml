import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Finance

// An outlined block of a detail panel (the price update, the movement, the history list); what it holds is
// laid out in one column.
Item {
    id: root

    default property alias content: column.data
    property real radius: FinanceMetrics.controlRadius
    property real padding: YTheme.spaceL
    property real columnSpacing: YTheme.spaceM

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    clip: true

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: root.radius
        stroke: true
        lineWidth: YTheme.strokeControl
        shadow: false
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: root.columnSpacing
    }
}
