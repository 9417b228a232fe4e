import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// A project's status as a capsule: a dot and the label in the status colour on a faint fill of it.
Item {
    id: root

    property string status: "planning"

    readonly property color tint: YTheme[ProjectsPresentation.statusTint(status)]

    implicitWidth: row.implicitWidth + 2 * ProjectsMetrics.pillPaddingX
    implicitHeight: row.implicitHeight + 2 * ProjectsMetrics.pillPaddingY

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: YTheme.opacity(root.tint, ProjectsMetrics.softTintOpacity)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: ProjectsMetrics.pillSpacing
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: ProjectsMetrics.pillDot
            height: ProjectsMetrics.pillDot
            radius: width / 2
            color: root.tint
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t(ProjectsPresentation.statusLabel(root.status))
            size: ProjectsMetrics.pillText
            weight: Font.Medium
            color: root.tint
        }
    }
}
