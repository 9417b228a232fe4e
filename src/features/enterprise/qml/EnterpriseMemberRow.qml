import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Enterprise

// One company member: who it is, whether an account is linked, its function and status, its three menus and
// the remove button.
Item {
    id: root
    objectName: "memberRow"

    required property EnterpriseSectionModel section
    required property string memberId
    required property string displayName
    required property string email
    required property bool linked
    required property string jobFunctionLabel
    required property string statusLabel
    required property string statusToken
    required property bool removed
    required property string role
    required property string roleLabel
    required property string jobFunction
    required property string status
    required property string roleLock
    required property string jobFunctionLock
    required property string statusLock
    required property string removeLock
    required property string removeHelp

    readonly property color statusTint: YTheme[root.statusToken]

    implicitHeight: row.implicitHeight + 20

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 9
        stroke: true
        shadow: false
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        YIcon {
            name: root.removed ? "person.crop.circle.badge.minus" : "person.crop.circle"
            size: 15
            color: root.statusTint
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
        }

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            // What is left beside the controls, never what its texts would like.
            Layout.preferredWidth: 0
            YText {
                objectName: "memberName"
                text: root.displayName
                size: 12.5
                weight: Font.DemiBold
                color: YTheme.textPrimary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            YText {
                text: root.email
                size: 10.6
                color: YTheme.textTertiary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            // The pills wrap under each other rather than widen the column: every control of the row stays
            // inside it in any language.
            Flow {
                objectName: "memberPills"
                Layout.fillWidth: true
                spacing: 5
                StatusPill {
                    withDot: true
                    label: root.linked ? "Linked Yorvane account" : "No linked Yorvane account yet"
                    tint: root.linked ? YTheme.success : YTheme.warning
                }
                StatusPill {
                    visible: root.jobFunctionLabel.length > 0
                    label: root.jobFunctionLabel
                }
            }
        }

        StatusPill {
            objectName: "statusPill"
            withDot: true
            label: root.statusLabel
            tint: root.statusTint
        }

        EnterpriseRowMenu {
            objectName: "roleMenu"
            implicitWidth: 118
            label: root.roleLabel
            title: "Role"
            systemImage: "person.badge.key"
            lockText: root.roleLock
            current: root.role
            options: root.section.options("assignableRoles")
            busy: root.section.membersSaving
            onChosen: value => root.section.changeRole(root.memberId, value)
        }

        EnterpriseRowMenu {
            objectName: "jobFunctionMenu"
            implicitWidth: 118
            label: root.jobFunctionLabel.length > 0 ? root.jobFunctionLabel : "Function"
            title: "Function"
            systemImage: "tag"
            lockText: root.jobFunctionLock
            current: root.jobFunction
            options: root.section.options("jobFunctions")
            busy: root.section.membersSaving
            onChosen: value => root.section.changeJobFunction(root.memberId, value)
        }

        EnterpriseRowMenu {
            objectName: "statusMenu"
            implicitWidth: 30
            title: "Status"
            systemImage: "slider.horizontal.3"
            lockText: root.statusLock
            current: root.status
            options: root.section.options("statuses")
            busy: root.section.membersSaving
            onChosen: value => root.section.changeStatus(root.memberId, value)
        }

        AbstractButton {
            id: removeButton
            objectName: "removeMemberButton"
            Accessible.name: Loc.t(root.removeHelp)
            implicitWidth: 26
            implicitHeight: 26
            enabled: !root.section.membersSaving && root.removeLock.length === 0
            hoverEnabled: true
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: removeButton.clicked()
            Keys.onEnterPressed: removeButton.clicked()
            YFocusRing { shown: removeButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
            ToolTip.visible: hovered
            ToolTip.text: Loc.t(root.removeHelp)
            background: YCircleSurfaceBackground {
                kind: YTheme.Control
                stroke: true
                lineWidth: 0.6
                shadow: false
            }
            contentItem: YIcon {
                name: "trash"
                size: 11
                color: root.removeLock.length > 0 ? YTheme.textTertiary : YTheme.danger
            }
            onClicked: root.section.askRemoval(root.memberId)
        }
    }
}
