import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// The e-mail invite of a manager without a company: the project's capacity, the address with its send button,
// why no further invite fits, the role and function, and the section switches of the invite.
ProjectTeamBox {
    id: root

    property ProjectTeamPanelModel model

    objectName: "inviteBox"
    systemImage: "paperplane.fill"
    title: "Invite teammate"
    subtitle: "Choose which project sections they can open."

    ProjectTeamCapacitySummary {
        visible: root.model ? root.model.hasCapacity : false
        // Without a model the summary keeps its empty seats.
        Binding on capacity {
            when: root.model !== null
            value: root.model.capacity
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: ProjectTeamMetrics.fieldHeight
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: YTheme.radiusControl
            stroke: true
            lineWidth: ProjectTeamMetrics.fieldStroke
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: ProjectTeamMetrics.fieldPaddingX
            anchors.rightMargin: ProjectTeamMetrics.fieldPaddingX
            spacing: YTheme.spaceS
            YIcon {
                name: "envelope"
                size: ProjectTeamMetrics.fieldIcon
                color: YTheme.textTertiary
            }
            TextField {
                id: emailField
                objectName: "inviteEmailField"
                Layout.fillWidth: true
                background: null
                padding: 0
                font: YTheme.font(ProjectTeamMetrics.fieldText)
                color: YTheme.textPrimary
                placeholderText: Loc.t("teammate@example.com")
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                text: root.model ? root.model.inviteEmail : ""
                onTextEdited: root.model.inviteEmail = text
            }
            AbstractButton {
                id: send
                objectName: "sendInviteButton"
                enabled: root.model ? root.model.canSubmitInvite : false
                implicitWidth: sendRow.implicitWidth
                implicitHeight: sendRow.implicitHeight
                focusPolicy: Qt.TabFocus
                Accessible.name: sendLabel.text
                onClicked: root.model.sendTypedInvite()
                RowLayout {
                    id: sendRow
                    spacing: YTheme.spaceXs
                    opacity: send.enabled ? 1 : ProjectTeamMetrics.readOnlyOpacity
                    YIcon {
                        name: "arrow.up.right"
                        size: ProjectTeamMetrics.sendText
                        color: YTheme.accent
                    }
                    YText {
                        id: sendLabel
                        text: Loc.t(root.model && root.model.isSending ? "Sending" : "Invite")
                        size: ProjectTeamMetrics.sendText
                        weight: Font.DemiBold
                        color: YTheme.accent
                    }
                }
            }
        }
    }
    ProjectTeamInlineNotice {
        visible: root.model ? root.model.inviteCapacityMessage.length > 0 : false
        tint: YTheme.warning
        message: root.model ? root.model.inviteCapacityMessage : ""
    }
    ProjectAccessControls {
        objectName: "accessControls"
        model: root.model
    }
    ProjectPermissionToggles {
        objectName: "inviteToggles"
        sections: root.model ? root.model.invitePermissions : null
        onToggled: (key, on) => root.model.setInvitePermission(key, on)
    }
}
