pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Projects

// "Share Project": the team of one project beside it. Owners and managers add people (company members by a
// grant when the viewer belongs to a company, anybody else by an e-mail invite), see the pending invites and
// change or remove members; everybody sees their own access and the member list, and may leave. The team loads
// when the pane is shown and again for another project.
Item {
    id: root

    property var project
    property dataStoreHandle store
    // A ProjectCompanyDirectory.
    property var companyDirectory: null
    // The pane loads while shown.
    property bool active: visible

    signal closeRequested()
    signal projectAccessRemoved()

    readonly property alias model: teamModel
    // The member whose removal (or the viewer's own leave) waits for confirmation.
    property string memberPendingRemoval

    ProjectTeamPanelModel {
        id: teamModel
        store: root.store
        project: root.project
        companyDirectory: root.companyDirectory
        onRemovalEnded: outcome => {
            if (outcome === "self") {
                root.closeRequested();
                root.projectAccessRemoved();
            }
        }
    }

    readonly property string projectId: project ? ProjectsPresentation.idText(project) : ""
    function loadIfShown() {
        if (root.active && root.projectId.length > 0)
            teamModel.load();
    }
    onActiveChanged: loadIfShown()
    onProjectIdChanged: loadIfShown()
    Component.onCompleted: loadIfShown()

    YPanelSurface {
        anchors.fill: parent
        kind: YTheme.Sidebar
    }

    Flickable {
        id: scroller
        objectName: "teamScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * ProjectTeamMetrics.panePadding
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: ProjectTeamMetrics.panePadding
            y: ProjectTeamMetrics.panePadding
            width: scroller.width - 2 * ProjectTeamMetrics.panePadding
            spacing: ProjectTeamMetrics.paneSpacing

            RowLayout {
                Layout.fillWidth: true
                spacing: ProjectTeamMetrics.boxSpacing
                Item {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: ProjectTeamMetrics.headerIconFrame
                    implicitHeight: ProjectTeamMetrics.headerIconFrame
                    YCircleSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        stroke: true
                        lineWidth: ProjectTeamMetrics.stroke
                    }
                    YIcon {
                        anchors.centerIn: parent
                        name: "person.2.fill"
                        size: YTheme.iconM
                        color: YTheme.accent
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    YText {
                        text: Loc.t("Share Project")
                        size: ProjectTeamMetrics.headerTitle
                        weight: Font.DemiBold
                        color: YTheme.textPrimary
                    }
                    YText {
                        Layout.fillWidth: true
                        text: Loc.t("Invite teammates and manage project section access.")
                        size: ProjectTeamMetrics.headerSubtitle
                        color: YTheme.textTertiary
                        wrapMode: Text.WordWrap
                    }
                }
                AbstractButton {
                    id: closeButton
                    objectName: "closeShareButton"
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: YTheme.iconFrameSize
                    implicitHeight: YTheme.iconFrameSize
                    hoverEnabled: true
                    focusPolicy: Qt.TabFocus
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Close")
                    Accessible.name: Loc.t("Close")
                    onClicked: root.closeRequested()
                    YCircleSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        stroke: true
                        lineWidth: ProjectTeamMetrics.stroke
                    }
                    YIcon {
                        anchors.centerIn: parent
                        name: "xmark"
                        size: ProjectTeamMetrics.closeIcon
                        color: YTheme.textTertiary
                    }
                }
            }

            Item {
                objectName: "teamErrorBanner"
                visible: teamModel.errorMessage.length > 0
                Layout.fillWidth: true
                implicitHeight: bannerRow.implicitHeight + 2 * YTheme.spaceL
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: ProjectTeamMetrics.bannerRadius
                    stroke: true
                    lineWidth: ProjectTeamMetrics.stroke
                }
                RowLayout {
                    id: bannerRow
                    anchors.fill: parent
                    anchors.margins: YTheme.spaceL
                    spacing: YTheme.spaceS
                    YIcon {
                        Layout.alignment: Qt.AlignTop
                        name: "exclamationmark.triangle"
                        size: ProjectTeamMetrics.bannerIcon
                        color: YTheme.warning
                    }
                    YText {
                        Layout.fillWidth: true
                        text: Loc.t(teamModel.errorMessage)
                        size: ProjectTeamMetrics.bannerText
                        color: YTheme.warning
                        wrapMode: Text.WordWrap
                    }
                }
            }

            BusyIndicator {
                objectName: "teamLoading"
                visible: teamModel.isLoading && !teamModel.hasTeam
                running: visible
                implicitWidth: ProjectTeamMetrics.boxIconFrame
                implicitHeight: ProjectTeamMetrics.boxIconFrame
            }

            STInfoRow {
                objectName: "teamNeedsCloud"
                visible: !teamModel.teamChangesAvailable
                icon: "internaldrive"
                text: "Inviting and changing team members needs a Yorvane Cloud account. The demo keeps its data on this computer."
            }
            ProjectTeamInviteBox {
                visible: teamModel.canManage && !teamModel.usesGrantBox
                model: teamModel
            }
            ProjectCompanyGrantBox {
                visible: teamModel.usesGrantBox
                model: teamModel
            }
            ProjectTeamBox {
                objectName: "ownAccess"
                visible: !teamModel.canManage && teamModel.hasOwnAccess
                YText {
                    text: Loc.t("Your Access")
                    size: ProjectTeamMetrics.listHeading
                    weight: Font.DemiBold
                    color: YTheme.textSecondary
                }
                ProjectAccessBadges {
                    sections: teamModel.ownSections
                }
            }

            ColumnLayout {
                objectName: "memberList"
                visible: teamModel.hasTeam
                Layout.fillWidth: true
                spacing: YTheme.spaceS
                RowLayout {
                    Layout.fillWidth: true
                    YText {
                        Layout.fillWidth: true
                        text: Loc.t("Members")
                        size: ProjectTeamMetrics.listHeading
                        weight: Font.DemiBold
                        color: YTheme.textSecondary
                    }
                    CountBadge {
                        count: teamModel.memberCount
                    }
                }
                Column {
                    id: memberRows
                    Layout.fillWidth: true
                    visible: memberRowsRepeater.count > 0
                    spacing: YTheme.spaceS
                    Repeater {
                        id: memberRowsRepeater
                        model: teamModel.members
                        delegate: ProjectTeamMemberRow {
                            required property var modelData
                            objectName: "member-" + modelData.id
                            width: memberRows.width
                            entry: modelData
                            roleOptions: [{ value: "member", title: "Member" }, { value: "manager", title: "Manager" }]
                            jobFunctionOptions: teamModel.memberJobFunctionOptions
                            onSectionToggled: (memberId, key, on) => teamModel.toggleSection(memberId, key, on)
                            onRoleChosen: (memberId, role) => teamModel.changeRole(memberId, role)
                            onJobFunctionChosen: (memberId, key) => teamModel.changeJobFunction(memberId, key)
                            onRemoveRequested: memberId => root.memberPendingRemoval = memberId
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "inviteList"
                visible: teamModel.hasTeam && teamModel.canManage && teamModel.inviteCount > 0
                Layout.fillWidth: true
                spacing: YTheme.spaceS
                YText {
                    text: Loc.t("Invites")
                    size: ProjectTeamMetrics.listHeading
                    weight: Font.DemiBold
                    color: YTheme.textSecondary
                }
                // Columns: the model adds and removes rows as the team changes.
                Column {
                    id: inviteRows
                    Layout.fillWidth: true
                    visible: inviteRowsRepeater.count > 0
                    spacing: YTheme.spaceS
                    Repeater {
                        id: inviteRowsRepeater
                        model: teamModel.invites
                        delegate: ProjectInviteCard {
                            required property var modelData
                            width: inviteRows.width
                            invite: modelData
                        }
                    }
                }
            }
        }
    }

    ProjectConfirmDialog {
        id: removalDialog
        objectName: "removalDialog"
        // The member asked about, kept while the dialog closes.
        property string member
        readonly property bool leaving: teamModel.isCurrentMember(member)
        visible: root.memberPendingRemoval.length > 0
        title: Loc.t(leaving ? "Leave this project?" : "Remove this project member?")
        message: leaving ? "You will lose access to this project." : "This person will lose access to this project."
        confirmLabel: leaving ? "Leave project" : "Remove member"
        destructive: true
        onAboutToShow: member = root.memberPendingRemoval
        onClosed: root.memberPendingRemoval = ""
        onConfirmed: {
            root.memberPendingRemoval = "";
            teamModel.removeMemberById(member);
        }
    }
}
