import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The header's "Share" button, a selected plate while the share pane is open: the theme's selected fill and the
// content colour readable on it (white on the accent is not, in the dark presets).
YClickable {
    id: root

    property bool active: false

    text: Loc.t("Share")
    ringRadius: YTheme.radiusCard + YTheme.strokeFocusRing

    implicitWidth: Math.max(ProjectsMetrics.shareMinWidth, row.implicitWidth + 2 * YTheme.spaceXl)
    implicitHeight: ProjectsMetrics.tabHeight

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: ProjectsMetrics.shadowOffset
        radius: YTheme.radiusCard
        color: root.active ? YTheme.opacity(YTheme.accent, ProjectsMetrics.shareActiveShadowOpacity) : YTheme.cardBottomShadow
    }
    YRoundedSurfaceBackground {
        anchors.fill: parent
        visible: !root.active
        kind: YTheme.Control
        radius: YTheme.radiusCard
        stroke: true
        lineWidth: YTheme.strokeStepperSurface
    }
    Rectangle {
        objectName: "sharePlate"
        anchors.fill: parent
        visible: root.active
        radius: YTheme.radiusCard
        color: YTheme.selectedFill
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: ProjectsMetrics.pillSpacing
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "square.and.arrow.up"
            size: YTheme.textSectionTitle
            color: root.active ? YTheme.selectedContent : YTheme.textSecondary
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t("Share")
            size: ProjectsMetrics.shareText
            weight: Font.DemiBold
            color: root.active ? YTheme.selectedContent : YTheme.textSecondary
        }
    }
    ToolTip.visible: root.hovered
    ToolTip.text: Loc.t("Share project")
}
