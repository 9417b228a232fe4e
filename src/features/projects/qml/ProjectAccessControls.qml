pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The role and function of the person being added, each under a caption with a help button, and below them,
// for a manager who is not the owner, why only members can be added. The choices live in the share pane's model.
ColumnLayout {
    id: root

    property ProjectTeamPanelModel model
    // The open help: "", "role" or "function". At most one is open.
    property string activeHelpTopic

    readonly property var helpTopics: ({
        role: {
            title: "Project role",
            text: "Member can work in the selected sections. Manager can also invite and manage regular project members for this project. Only the owner can assign managers."
        },
        function: {
            title: "Function",
            text: "Function is a work label such as Accountant, Developer, or Designer. It does not grant access by itself; the switches below control section access."
        }
    })

    function titleOf(options, value) {
        for (let i = 0; i < options.length; ++i) {
            if (options[i].value === value)
                return options[i].title;
        }
        return value;
    }

    Layout.fillWidth: true
    spacing: YTheme.spaceS

    component Caption: RowLayout {
        id: caption
        required property string topic
        spacing: ProjectTeamMetrics.badgeInnerSpacing
        YText {
            text: Loc.t(root.helpTopics[caption.topic].title)
            size: ProjectTeamMetrics.captionText
            weight: Font.DemiBold
            color: YTheme.textTertiary
        }
        AbstractButton {
            id: info
            objectName: "help-" + caption.topic
            implicitWidth: ProjectTeamMetrics.infoFrame
            implicitHeight: ProjectTeamMetrics.infoFrame
            hoverEnabled: true
            focusPolicy: Qt.TabFocus
            Accessible.name: Loc.t(root.helpTopics[caption.topic].title)
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Loc.t(root.helpTopics[caption.topic].title)
            onClicked: root.activeHelpTopic = root.activeHelpTopic === caption.topic ? "" : caption.topic
            YIcon {
                anchors.centerIn: parent
                name: "info.circle"
                size: ProjectTeamMetrics.infoIcon
                color: YTheme.textTertiary
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: YTheme.spaceS
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: ProjectTeamMetrics.badgeInnerSpacing
            Caption { topic: "role" }
            ProjectChoiceMenu {
                objectName: "inviteRoleMenu"
                options: root.model ? root.model.roleOptions : []
                current: root.model ? root.model.inviteRole : "member"
                title: root.titleOf(options, current)
                onChosen: value => root.model.inviteRole = value
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: ProjectTeamMetrics.badgeInnerSpacing
            Caption { topic: "function" }
            ProjectChoiceMenu {
                objectName: "inviteFunctionMenu"
                options: root.model ? root.model.jobFunctionOptions : []
                current: root.model ? root.model.inviteJobFunction : "none"
                title: root.titleOf(options, current)
                onChosen: value => root.model.inviteJobFunction = value
            }
        }
    }
    // The open help, under the menus it explains. Shown in place rather than as a popover: a popover anchored
    // in the scrolling pane kept being pushed back into the window and never settled.
    Item {
        id: helpPanel
        objectName: "helpPanel"
        readonly property var topic: root.activeHelpTopic.length > 0 ? root.helpTopics[root.activeHelpTopic] : null
        visible: topic !== null
        Layout.fillWidth: true
        implicitHeight: helpColumn.implicitHeight + 2 * ProjectTeamMetrics.noticePadding
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: ProjectTeamMetrics.noticeRadius
            stroke: true
            lineWidth: ProjectTeamMetrics.thinStroke
        }
        ColumnLayout {
            id: helpColumn
            anchors.fill: parent
            anchors.margins: ProjectTeamMetrics.noticePadding
            spacing: YTheme.spaceS
            RowLayout {
                Layout.fillWidth: true
                YText {
                    objectName: "helpTitle"
                    Layout.fillWidth: true
                    text: helpPanel.topic ? Loc.t(helpPanel.topic.title) : ""
                    size: ProjectTeamMetrics.helpTitle
                    weight: Font.DemiBold
                    color: YTheme.textPrimary
                }
                AbstractButton {
                    objectName: "closeHelp"
                    implicitWidth: ProjectTeamMetrics.infoFrame
                    implicitHeight: ProjectTeamMetrics.infoFrame
                    focusPolicy: Qt.TabFocus
                    Accessible.name: Loc.t("Close")
                    onClicked: root.activeHelpTopic = ""
                    YIcon {
                        anchors.centerIn: parent
                        name: "xmark"
                        size: ProjectTeamMetrics.closeIcon
                        color: YTheme.textTertiary
                    }
                }
            }
            YText {
                Layout.fillWidth: true
                text: helpPanel.topic ? Loc.t(helpPanel.topic.text) : ""
                size: ProjectTeamMetrics.helpText
                color: YTheme.textSecondary
                wrapMode: Text.WordWrap
            }
        }
    }
    ProjectTeamInlineNotice {
        objectName: "managerNotice"
        visible: root.model ? !root.model.canAssignProjectManagers : false
        message: "Project managers can grant member access and update member permissions. Only the project owner can assign another manager."
    }
}
