import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// Shown in place of the tab strip when the user may open no section of the project.
Item {
    id: root

    implicitWidth: row.implicitWidth + 2 * ProjectsMetrics.noAccessPillPaddingX
    implicitHeight: ProjectsMetrics.noAccessPillHeight

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.spaceL
        stroke: true
        lineWidth: YTheme.strokeControl
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: ProjectsMetrics.filterIconSpacing
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "lock"
            size: YTheme.textSectionTitle
            color: YTheme.textTertiary
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t("No accessible sections")
            size: YTheme.textCaption
            weight: Font.DemiBold
            color: YTheme.textTertiary
        }
    }
}
