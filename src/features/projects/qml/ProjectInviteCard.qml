import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Projects

// One invite of the project: the address and its status, the role and function it offers, and its sections.
Item {
    id: root

    // A ProjectInviteEntry.
    property var invite

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * YTheme.spaceL

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: ProjectTeamMetrics.rowRadius
        stroke: true
        lineWidth: ProjectTeamMetrics.stroke
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: YTheme.spaceL
        spacing: YTheme.spaceS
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
                    name: "envelope"
                    size: ProjectTeamMetrics.inviteIcon
                    color: YTheme.textTertiary
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                YText {
                    Layout.fillWidth: true
                    text: root.invite ? root.invite.email : ""
                    size: ProjectTeamMetrics.nameText
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                YText {
                    text: root.invite ? root.invite.statusWord : ""
                    size: ProjectTeamMetrics.statusText
                    color: YTheme.textTertiary
                }
            }
            StatusPill {
                label: root.invite ? root.invite.roleTitle : ""
                tint: root.invite ? YTheme[root.invite.roleTint] : YTheme.textTertiary
            }
            StatusPill {
                visible: root.invite ? root.invite.jobFunctionLabel.length > 0 : false
                label: root.invite ? root.invite.jobFunctionLabel : ""
                tint: YTheme.textTertiary
            }
        }
        ProjectAccessBadges {
            sections: root.invite ? root.invite.sections : null
        }
    }
}
