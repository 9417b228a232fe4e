pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The six project sections as read-only badges, lit where the rights hold them and dimmed where not; as many
// stand side by side as the width allows.
Flow {
    id: root

    property var sections

    Layout.fillWidth: true
    spacing: YTheme.spaceS

    readonly property int columns: Math.max(1, Math.floor((width + spacing) / (ProjectTeamMetrics.badgeMinWidth + spacing)))
    readonly property real badgeWidth: (width - (columns - 1) * spacing) / columns

    Repeater {
        model: ProjectsPresentation.teamSections()
        delegate: Rectangle {
            id: badge
            required property var modelData
            readonly property bool on: root.sections ? root.sections[modelData.key] === true : false
            objectName: "badge-" + modelData.key
            width: root.badgeWidth
            height: ProjectTeamMetrics.badgeHeight
            radius: height / 2
            color: on ? YTheme.opacity(YTheme.accentSoft, ProjectTeamMetrics.badgeOnFillOpacity)
                      : YTheme.opacity(YTheme.controlSurface, ProjectTeamMetrics.badgeOffFillOpacity)
            border.width: ProjectTeamMetrics.fieldStroke
            border.color: on ? YTheme.opacity(YTheme.accent, ProjectTeamMetrics.badgeOnBorderOpacity)
                             : YTheme.opacity(YTheme.border, ProjectTeamMetrics.badgeOffBorderOpacity)
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: ProjectTeamMetrics.badgePaddingX
                anchors.rightMargin: ProjectTeamMetrics.badgePaddingX
                spacing: ProjectTeamMetrics.badgeInnerSpacing
                YIcon {
                    name: badge.modelData.symbol
                    size: ProjectTeamMetrics.badgeIcon
                    color: badge.on ? YTheme.accent : YTheme.textTertiary
                }
                YText {
                    Layout.fillWidth: true
                    text: Loc.t(badge.modelData.label)
                    size: ProjectTeamMetrics.badgeText
                    weight: Font.DemiBold
                    color: badge.on ? YTheme.accent : YTheme.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }
}
