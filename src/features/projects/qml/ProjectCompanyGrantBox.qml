pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Projects

// Project access for a member of the viewer's company: search the company's members, pick one, read whether
// that member can receive access, choose role, function and sections, and grant. For an address that is no
// company member it offers the way to the company's management.
ProjectTeamBox {
    id: root

    property ProjectTeamPanelModel model

    objectName: "grantBox"
    systemImage: "person.crop.circle.badge.checkmark"
    title: "Grant project access"
    subtitle: "Choose an accepted company member linked to a Yorvane account."

    ProjectTeamCapacitySummary {
        visible: root.model ? root.model.hasCapacity : false
        // Without a model the summary keeps its empty seats.
        Binding on capacity {
            when: root.model !== null
            value: root.model.capacity
        }
    }
    ProjectTeamInlineNotice {
        visible: root.model ? !root.model.hasCapacity : true
        tint: YTheme.info
        message: "Enterprise project sharing uses accepted company members. Pending workspace invites cannot receive active project access."
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: ProjectTeamMetrics.fieldHeight
        ToolTip.visible: searchArea.containsMouse && !searchField.activeFocus
        ToolTip.delay: 600
        ToolTip.text: Loc.t("Search company members by name or email")
        YRoundedSurfaceBackground {
            anchors.fill: parent
            kind: YTheme.Control
            radius: YTheme.radiusControl
            stroke: true
            lineWidth: ProjectTeamMetrics.fieldStroke
        }
        MouseArea {
            id: searchArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: searchField.forceActiveFocus()
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: ProjectTeamMetrics.fieldPaddingX
            anchors.rightMargin: ProjectTeamMetrics.fieldPaddingX
            spacing: YTheme.spaceS
            YIcon {
                name: "magnifyingglass"
                size: ProjectTeamMetrics.fieldIcon
                color: YTheme.textTertiary
            }
            TextField {
                id: searchField
                objectName: "companySearchField"
                Layout.fillWidth: true
                background: null
                padding: 0
                font: YTheme.font(ProjectTeamMetrics.fieldText)
                color: YTheme.textPrimary
                placeholderText: Loc.t("Search company members by name or email")
                Accessible.name: placeholderText
                placeholderTextColor: YTheme.textTertiary
                text: root.model ? root.model.enterpriseMemberQuery : ""
                onTextEdited: root.model.enterpriseMemberQuery = text
            }
        }
    }

    ProjectAccessControls {
        objectName: "accessControls"
        model: root.model
    }

    // The results: loading over an empty list, no permission, nothing found, or the first rows found.
    RowLayout {
        objectName: "companyLoading"
        visible: root.model ? root.model.companyResultsState === "loading" : false
        Layout.fillWidth: true
        spacing: YTheme.spaceS
        BusyIndicator {
            running: parent.visible
            implicitWidth: ProjectTeamMetrics.boxIconFrame
            implicitHeight: ProjectTeamMetrics.boxIconFrame
        }
        YText {
            text: Loc.t("Loading company members")
            size: ProjectTeamMetrics.helpText
            color: YTheme.textTertiary
        }
    }
    ProjectTeamInlineNotice {
        objectName: "companyNoPermission"
        visible: root.model ? root.model.companyResultsState === "noPermission" : false
        tint: YTheme.warning
        message: "Company member search is available to Enterprise owners, admins, and HR members."
    }
    ProjectTeamInlineNotice {
        objectName: "companyEmpty"
        readonly property bool isAddress: root.model ? root.model.queryEmail.length > 0 : false
        visible: root.model ? root.model.companyResultsState === "empty" : false
        tint: isAddress ? YTheme.warning : YTheme.textTertiary
        message: isAddress ? "Add this person to company members first." : "No company members match this search."
    }
    ColumnLayout {
        visible: root.model ? root.model.companyResultsState === "results" : false
        Layout.fillWidth: true
        spacing: ProjectTeamMetrics.toggleSpacing
        // A Column: the results are made anew with every search.
        Column {
            id: companyResults
            Layout.fillWidth: true
            visible: companyResultsRepeater.count > 0
            spacing: ProjectTeamMetrics.toggleSpacing
            Repeater {
                id: companyResultsRepeater
                model: root.model ? root.model.companyResults : null
                delegate: AbstractButton {
                    id: result
                    required property var modelData
                    readonly property bool selected: modelData.selected
                    objectName: "companyResult-" + modelData.id
                    width: companyResults.width
                    implicitHeight: resultRow.implicitHeight + 2 * ProjectTeamMetrics.noticePadding
                    focusPolicy: Qt.TabFocus
                    Accessible.name: modelData.title
                    onClicked: root.model.selectCompanyMember(modelData.id)
                    background: Rectangle {
                        radius: YTheme.radiusControl
                        color: result.selected ? YTheme.opacity(YTheme.accentSoft, ProjectTeamMetrics.resultSelectedFillOpacity)
                                               : YTheme.opacity(YTheme.controlSurface, ProjectTeamMetrics.resultFillOpacity)
                        border.width: ProjectTeamMetrics.fieldStroke
                        border.color: result.selected ? YTheme.opacity(YTheme.accent, ProjectTeamMetrics.resultSelectedBorderOpacity)
                                                      : YTheme.opacity(YTheme.border, ProjectTeamMetrics.resultBorderOpacity)
                    }
                    RowLayout {
                        id: resultRow
                        anchors.fill: parent
                        anchors.margins: ProjectTeamMetrics.noticePadding
                        spacing: YTheme.spaceS
                        YIcon {
                            name: result.selected ? "checkmark.circle.fill" : "person.crop.circle"
                            size: YTheme.iconM
                            color: result.selected ? YTheme.accent : YTheme[result.modelData.statusTint]
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            YText {
                                Layout.fillWidth: true
                                text: result.modelData.title
                                size: ProjectTeamMetrics.nameText
                                weight: Font.DemiBold
                                color: YTheme.textPrimary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            YText {
                                Layout.fillWidth: true
                                text: result.modelData.email
                                size: ProjectTeamMetrics.emailText
                                color: YTheme.textTertiary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                        StatusPill {
                            label: result.modelData.statusLabel
                            tint: YTheme[result.modelData.statusTint]
                            withDot: true
                        }
                        StatusPill {
                            label: result.modelData.linked ? "Linked" : "Unlinked"
                            tint: result.modelData.linked ? YTheme.success : YTheme.warning
                            withDot: true
                        }
                    }
                }
            }
        }
    }

    // The notice stands beside the button while it keeps room for a readable paragraph, else under it; the
    // choice reads the box's width and the button's own size only, never the notice's.
    GridLayout {
        id: addMemberRow
        objectName: "addCompanyMemberRow"
        visible: root.model ? root.model.showsAddCompanyMember : false
        Layout.fillWidth: true
        columns: width - addMemberButton.implicitWidth - columnSpacing >= ProjectTeamMetrics.noticeMinWidth ? 2 : 1
        columnSpacing: YTheme.spaceS
        rowSpacing: YTheme.spaceS
        STSecondaryButton {
            id: addMemberButton
            objectName: "addCompanyMemberButton"
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            label: "Add company member"
            systemImage: "person.badge.plus"
            onClicked: root.model.openCompanyManagement()
        }
        ProjectTeamInlineNotice {
            objectName: "addCompanyMemberNotice"
            message: "Company member creation happens in Enterprise Management and consumes a company seat when the cloud accepts it."
        }
    }
    ProjectTeamInlineNotice {
        objectName: "selectionNotice"
        visible: root.model ? root.model.hasSelectedCompanyMember : false
        tint: root.model && root.model.selectionIsGrantable ? YTheme.info : YTheme.warning
        message: root.model ? root.model.selectionMessage : ""
    }
    ProjectPermissionToggles {
        sections: root.model ? root.model.invitePermissions : null
        onToggled: (key, on) => root.model.setInvitePermission(key, on)
    }
    AbstractButton {
        id: grant
        objectName: "grantButton"
        Layout.fillWidth: true
        enabled: root.model ? root.model.canGrantSelectedEnterpriseMember : false
        implicitHeight: grantRow.implicitHeight + 2 * ProjectTeamMetrics.grantPaddingY
        focusPolicy: Qt.TabFocus
        Accessible.name: grantLabel.text
        onClicked: root.model.grantSelectedMember()
        background: YRoundedSurfaceBackground {
            kind: YTheme.Control
            radius: YTheme.radiusControl
            stroke: true
            lineWidth: ProjectTeamMetrics.thinStroke
        }
        RowLayout {
            id: grantRow
            anchors.centerIn: parent
            spacing: YTheme.spaceXs
            YIcon {
                name: "arrow.up.right.circle"
                size: ProjectTeamMetrics.grantText
                color: grant.enabled ? YTheme.accent : YTheme.textTertiary
            }
            YText {
                id: grantLabel
                text: root.model && root.model.isSending ? Loc.t("Granting") : Loc.t("Grant access")
                size: ProjectTeamMetrics.grantText
                weight: Font.DemiBold
                color: grant.enabled ? YTheme.accent : YTheme.textTertiary
            }
        }
    }
    ProjectTeamInlineNotice {
        tint: YTheme.info
        message: "Project Share does not create Enterprise seats. Access activates only for an accepted, linked company member."
    }
}
