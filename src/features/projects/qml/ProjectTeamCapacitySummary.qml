pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// How full the project is: a title with the remaining room (or, in a company, the access entries), the active
// and pending counts and the limit (or the company's seats).
Item {
    id: root

    // The share pane model's `capacity`.
    property projectTeamCapacity capacity

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * YTheme.spaceL

    component CapacityPill: Rectangle {
        id: pill
        required property string label
        required property string value
        implicitWidth: pillRow.implicitWidth + 2 * ProjectTeamMetrics.badgePaddingX
        implicitHeight: ProjectTeamMetrics.pillHeight
        radius: height / 2
        color: YTheme.opacity(YTheme.cardSurface, ProjectTeamMetrics.pillFillOpacity)
        border.width: ProjectTeamMetrics.thinStroke
        border.color: YTheme.opacity(YTheme.border, ProjectTeamMetrics.pillBorderOpacity)
        RowLayout {
            id: pillRow
            anchors.centerIn: parent
            spacing: YTheme.spaceXs
            YText {
                text: Loc.t(pill.label)
                size: ProjectTeamMetrics.pillLabel
                weight: Font.DemiBold
                color: YTheme.textTertiary
            }
            YText {
                text: pill.value
                size: ProjectTeamMetrics.pillValue
                weight: Font.Bold
                color: YTheme.textSecondary
            }
        }
    }

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: ProjectTeamMetrics.rowRadius
        stroke: true
        lineWidth: ProjectTeamMetrics.thinStroke
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: YTheme.spaceL
        spacing: ProjectTeamMetrics.toggleSpacing

        RowLayout {
            spacing: YTheme.spaceS
            Item {
                implicitWidth: ProjectTeamMetrics.toggleIconFrame
                implicitHeight: ProjectTeamMetrics.toggleIconFrame
                YCircleSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: ProjectTeamMetrics.stroke
                }
                YIcon {
                    anchors.centerIn: parent
                    name: "gauge.with.dots.needle.33percent"
                    size: ProjectTeamMetrics.capacityIcon
                    color: YTheme.accent
                }
            }
            YText {
                Layout.fillWidth: true
                text: Loc.t(root.capacity.title)
                size: ProjectTeamMetrics.capacityTitle
                weight: Font.DemiBold
                color: YTheme.textSecondary
            }
            Rectangle {
                implicitWidth: valueText.implicitWidth + 2 * ProjectTeamMetrics.badgePaddingX
                implicitHeight: valueText.implicitHeight + 2 * ProjectTeamMetrics.valuePaddingY
                radius: height / 2
                color: YTheme.opacity(YTheme.controlSurface, ProjectTeamMetrics.valueFillOpacity)
                YText {
                    id: valueText
                    objectName: "capacityValue"
                    anchors.centerIn: parent
                    readonly property string suffix: root.capacity.valueSuffix
                    readonly property string argument: root.capacity.valueArgument
                    text: suffix.length > 0 ? root.capacity.value + " " + Loc.t(suffix)
                                            : argument.length > 0 ? Loc.t(root.capacity.value).arg(argument)
                                                                  : Loc.t(root.capacity.value)
                    size: ProjectTeamMetrics.capacityValue
                    weight: Font.DemiBold
                    color: root.capacity.valueIsWarning ? YTheme.warning : YTheme.textTertiary
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: YTheme.spaceS
            CapacityPill { label: "Active"; value: root.capacity.active }
            CapacityPill { label: "Pending"; value: root.capacity.pending }
            CapacityPill { label: root.capacity.thirdLabel; value: Loc.t(root.capacity.thirdValue) }
        }
        ProjectTeamInlineNotice {
            visible: root.capacity.companyNotice
            tint: YTheme.info
            message: "Company seats are shared across the company, not reserved per project. This panel only controls access to this project."
        }
    }
}
