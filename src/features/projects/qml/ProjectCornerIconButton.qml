import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Projects

// A small round icon button of the header (list toggle, settings). The tooltip is shown as given.
Item {
    id: root

    property string systemImage
    property string helpText
    property bool surface: false

    signal clicked()

    implicitWidth: ProjectsMetrics.cornerButton
    implicitHeight: ProjectsMetrics.cornerButton

    YCircleSurfaceBackground {
        anchors.fill: parent
        visible: root.surface
        kind: YTheme.Control
        stroke: true
        lineWidth: YTheme.strokeControl
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        visible: !root.surface && mouse.containsMouse
        color: YTheme.hover
    }
    YIcon {
        anchors.centerIn: parent
        name: root.systemImage
        size: ProjectsMetrics.cornerIcon
        color: mouse.containsMouse ? YTheme.textPrimary : YTheme.textSecondary
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
    ToolTip.visible: mouse.containsMouse && root.helpText.length > 0
    ToolTip.text: root.helpText
}
