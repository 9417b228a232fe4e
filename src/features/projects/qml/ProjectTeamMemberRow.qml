pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// One member of the project team as a card: initials, name and address, role and function, how the member got
// access, the menus and the remove button the viewer may use, and the six section switches (for the owner a
// notice and lit badges instead). It holds no state: every change leaves through a signal with the member's id.
Item {
    id: root

    // A ProjectTeamMemberEntry.
    property var entry
    property var roleOptions: []
    property var jobFunctionOptions: []

    signal sectionToggled(string memberId, string key, bool on)
    signal roleChosen(string memberId, string role)
    signal jobFunctionChosen(string memberId, string key)
    signal removeRequested(string memberId)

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
        spacing: ProjectTeamMetrics.rowSpacing

        RowLayout {
            spacing: YTheme.spaceS
            Item {
                implicitWidth: ProjectTeamMetrics.avatar
                implicitHeight: ProjectTeamMetrics.avatar
                YCircleSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    stroke: true
                    lineWidth: ProjectTeamMetrics.stroke
                }
                YText {
                    anchors.centerIn: parent
                    text: root.entry ? root.entry.initials : ""
                    size: ProjectTeamMetrics.avatarText
                    weight: Font.Bold
                    color: root.entry ? YTheme[root.entry.initialsTint] : YTheme.accent
                }
            }
            YText {
                objectName: "memberName"
                Layout.fillWidth: true
                text: root.entry ? root.entry.displayName : ""
                size: ProjectTeamMetrics.nameText
                weight: Font.DemiBold
                color: YTheme.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            StatusPill {
                objectName: "roleBadge"
                label: root.entry ? root.entry.roleTitle : ""
                tint: root.entry ? YTheme[root.entry.roleTint] : YTheme.textTertiary
            }
            StatusPill {
                visible: root.entry ? root.entry.jobFunction.length > 0 : false
                label: root.entry ? root.entry.jobFunctionLabel : ""
                tint: YTheme.textTertiary
            }
        }

        // The address under the name, across the card rather than beside the pills, so that it reads whole;
        // one too long for the line breaks where it must.
        YText {
            objectName: "memberEmail"
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: ProjectTeamMetrics.avatar + YTheme.spaceS
            text: root.entry ? root.entry.email : ""
            size: ProjectTeamMetrics.emailText
            color: YTheme.textTertiary
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Flow {
            Layout.fillWidth: true
            spacing: YTheme.spaceS
            StatusPill {
                label: root.entry && root.entry.viaCompanyPolicy ? "Company policy" : "Direct"
                tint: root.entry && root.entry.viaCompanyPolicy ? YTheme.info : YTheme.textTertiary
            }
            StatusPill {
                visible: root.entry ? root.entry.overridden : false
                label: "Overridden for this project"
                tint: YTheme.warning
            }
            StatusPill {
                objectName: "workspaceOwnerPill"
                visible: root.entry ? root.entry.workspaceOwner : false
                label: "Workspace owner"
                tint: YTheme.warning
            }
            ProjectChoiceMenu {
                objectName: "roleMenu"
                visible: root.entry ? root.entry.canEditRole : false
                fieldLook: false
                markCurrent: false
                disableCurrent: true
                title: "Role"
                systemImage: "person.badge.key"
                options: root.roleOptions
                current: root.entry ? root.entry.role : ""
                onChosen: value => root.roleChosen(root.entry.id, value)
            }
            ProjectChoiceMenu {
                objectName: "functionMenu"
                visible: root.entry ? root.entry.editable : false
                fieldLook: false
                markCurrent: false
                disableCurrent: true
                title: "Function"
                systemImage: "tag"
                options: root.jobFunctionOptions
                current: root.entry ? root.entry.jobFunction : ""
                onChosen: value => root.jobFunctionChosen(root.entry.id, value)
            }
            AbstractButton {
                id: removeButton
                objectName: "removeButton"
                visible: root.entry ? root.entry.removable : false
                enabled: root.entry ? !root.entry.removing : false
                readonly property string label: root.entry && root.entry.isCurrent ? "Leave project" : "Remove member"
                implicitWidth: removeRow.implicitWidth
                implicitHeight: removeRow.implicitHeight
                focusPolicy: Qt.TabFocus
                Accessible.name: Loc.t(label)
                onClicked: root.removeRequested(root.entry.id)
                RowLayout {
                    id: removeRow
                    spacing: ProjectTeamMetrics.badgeInnerSpacing
                    YIcon {
                        name: removeButton.label === "Leave project" ? "rectangle.portrait.and.arrow.right" : "person.badge.minus"
                        size: ProjectTeamMetrics.menuLabelText
                        color: YTheme.danger
                    }
                    YText {
                        text: Loc.t(removeButton.label)
                        size: ProjectTeamMetrics.menuLabelText
                        weight: Font.DemiBold
                        color: YTheme.danger
                    }
                }
            }
        }

        ProjectPermissionToggles {
            objectName: "memberToggles"
            visible: root.entry ? !root.entry.ownerRole : false
            enabled: root.entry ? root.entry.editable : false
            opacity: enabled ? 1 : ProjectTeamMetrics.readOnlyOpacity
            sections: root.entry ? root.entry.sections : null
            onToggled: (key, on) => root.sectionToggled(root.entry.id, key, on)
        }
        ProjectTeamInlineNotice {
            visible: root.entry ? root.entry.ownerRole : false
            message: "The owner row is derived from workspace ownership and cannot be edited from Project Share."
        }
        ProjectAccessBadges {
            visible: root.entry ? root.entry.ownerRole : false
            sections: ({ tasks: true, notes: true, roadmap: true, finance: true, vault: true, docs: true })
        }
    }
}
