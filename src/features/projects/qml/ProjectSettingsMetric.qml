import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Projects

// A small tile of the overview: caption above a one-line value.
Item {
    id: root

    property string label
    property string value

    Layout.fillWidth: true
    implicitHeight: Math.max(ProjectSettingsMetrics.metricMinHeight, column.implicitHeight)

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: ProjectSettingsMetrics.metricRadius
        stroke: true
        lineWidth: ProjectSettingsMetrics.rowStroke
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: YTheme.spaceL
        anchors.rightMargin: YTheme.spaceL
        spacing: 3
        YText {
            Layout.fillWidth: true
            text: root.label
            size: ProjectSettingsMetrics.metricLabel
            weight: Font.DemiBold
            color: YTheme.textTertiary
        }
        YText {
            objectName: "metricValue"
            Layout.fillWidth: true
            text: root.value
            size: ProjectSettingsMetrics.metricValue
            weight: Font.DemiBold
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
