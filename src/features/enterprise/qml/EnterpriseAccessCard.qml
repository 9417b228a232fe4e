pragma ComponentBehavior: Bound
import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Enterprise

// Project access from company policy: the form that grants one member access and the policies in force.
ContentCard {
    id: root

    required property EnterpriseSectionModel model

    objectName: "enterpriseAccessCard"
    title: "Project Access"
    subtitle: "Company policies give members access to company projects."
    padding: 18

    // In the card's title row, not in its content.
    StatusPill {
        parent: root
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: root.padding
        withDot: true
        label: root.model.manages ? "Policies" : "Read-only"
        tint: root.model.manages ? YTheme.info : YTheme.textSecondary
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 14

        STInfoRow {
            Layout.fillWidth: true
            icon: "person.2.badge.gearshape"
            tint: YTheme.info
            text: "Policy access applies to active company members who are linked to a Yorvane account."
        }

        ColumnLayout {
            objectName: "policyCreateForm"
            visible: root.model.manages
            Layout.fillWidth: true
            spacing: 12

            YText {
                text: Loc.t("New access policy")
                size: 11.6
                weight: Font.DemiBold
                color: YTheme.textSecondary
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TextField {
                    objectName: "policyMemberSearchField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 34
                    text: root.model.policyMemberSearch
                    placeholderText: Loc.t("Search active linked members")
                    Accessible.name: placeholderText
                    placeholderTextColor: YTheme.textTertiary
                    font.pixelSize: 13
                    color: YTheme.textPrimary
                    leftPadding: 10
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: 8
                        stroke: true
                        shadow: false
                    }
                    onTextEdited: root.model.policyMemberSearch = text
                    onAccepted: root.model.searchPolicyMembers()
                }
                STSecondaryButton {
                    objectName: "searchPolicyMembersButton"
                    label: "Search"
                    systemImage: "magnifyingglass"
                    enabled: root.model.canSearchPolicyMembers
                    onClicked: root.model.searchPolicyMembers()
                }
            }

            STInfoRow {
                objectName: "policySearchHint"
                Layout.fillWidth: true
                visible: root.model.policyMemberSearch.trim().length === 0
                icon: "magnifyingglass"
                tint: YTheme.textTertiary
                text: "Search for an active linked company member before creating a policy."
            }
            EnterpriseLoadingRow {
                objectName: "policySearchProgress"
                visible: root.model.policyMemberSearch.trim().length > 0 && root.model.membersLoading
                         && candidates.count === 0
                text: "Searching company members"
            }
            STInfoRow {
                objectName: "policySearchNoMatch"
                Layout.fillWidth: true
                visible: root.model.policyMemberSearch.trim().length > 0 && !root.model.membersLoading
                         && candidates.count === 0
                icon: "person.crop.circle.badge.exclamationmark"
                tint: YTheme.warning
                text: "No active linked company member matched this search."
            }
            // A Column: the rows are made anew with every publish.
            Column {
                id: policyCandidates
                Layout.fillWidth: true
                visible: candidates.count > 0
                spacing: 12
                Repeater {
                    id: candidates
                    model: root.model.policyCandidates
                    delegate: AbstractButton {
                        id: candidate
                        required property string memberId
                        required property string displayName
                        required property string email
                        required property string jobFunctionLabel
                        readonly property bool chosen: candidate.memberId === root.model.selectedPolicyMemberId
                        objectName: "policyCandidate"
                        Accessible.name: candidate.displayName + "  ·  " + candidate.email
                        width: policyCandidates.width
                        background: YRoundedSurfaceBackground {
                            kind: YTheme.Card
                            radius: 8
                            stroke: true
                            shadow: false
                            fill: candidate.chosen ? YTheme.accentSoft : undefined
                        }
                        contentItem: RowLayout {
                            spacing: 8
                            YIcon {
                                name: candidate.chosen ? "checkmark.circle.fill" : "person.crop.circle"
                                size: 13
                                color: candidate.chosen ? YTheme.accent : YTheme.success
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 0
                                spacing: 1
                                YText {
                                    objectName: "candidateName"
                                    Layout.fillWidth: true
                                    text: candidate.displayName
                                    size: 11.5
                                    weight: Font.DemiBold
                                    color: YTheme.textPrimary
                                    elide: Text.ElideRight
                                }
                                YText {
                                    objectName: "candidateEmail"
                                    Layout.fillWidth: true
                                    text: candidate.email
                                    size: 10.5
                                    color: YTheme.textTertiary
                                    elide: Text.ElideRight
                                }
                            }
                            StatusPill {
                                objectName: "candidateFunction"
                                visible: candidate.jobFunctionLabel.length > 0
                                label: candidate.jobFunctionLabel
                                tint: YTheme.textTertiary
                            }
                        }
                        padding: 9
                        onClicked: root.model.choosePolicyMember(candidate.memberId)
                    }
                }
            }

            YText {
                visible: root.model.selectedPolicyMemberLabel.length > 0
                text: Loc.t("Selected member: %1").arg(root.model.selectedPolicyMemberLabel)
                size: 11.5
                color: YTheme.textSecondary
            }

            RowLayout {
                spacing: 8
                STMenuPicker {
                    objectName: "policyFunctionPicker"
                    selectedValue: root.model.policyJobFunction
                    title: root.model.jobFunctionOptionLabel(root.model.policyJobFunction)
                    options: root.model.options("jobFunctions")
                    onPicked: value => root.model.policyJobFunction = value
                }
                STMenuPicker {
                    objectName: "policyScopePicker"
                    selectedValue: root.model.policyScope
                    title: root.model.policyScope === "all_current" ? "All current projects"
                           : root.model.policyScope === "all_current_and_future" ? "All current and future projects"
                                                                                  : "Selected projects"
                    options: [{ value: "selected", title: "Selected projects" }, { value: "all_current", title: "All current projects" },
                        { value: "all_current_and_future", title: "All current and future projects" }]
                    onPicked: value => root.model.policyScope = value
                }
                STMenuPicker {
                    objectName: "policyRolePicker"
                    selectedValue: root.model.policyRole
                    title: root.model.policyRole === "manager" ? "Manager" : "Member"
                    options: [{ value: "member", title: "Member" }, { value: "manager", title: "Manager" }]
                    onPicked: value => root.model.policyRole = value
                }
            }

            STInfoRow {
                objectName: "policyScopeNote"
                Layout.fillWidth: true
                visible: root.model.policyScope !== "selected"
                icon: "rectangle.stack.badge.person.crop"
                tint: YTheme.textTertiary
                text: root.model.policyScope === "all_current"
                      ? "This applies to all current cloud projects when the cloud accepts the policy."
                      : "This applies to all current cloud projects and future cloud projects when the cloud accepts the policy."
            }

            ColumnLayout {
                objectName: "policyProjects"
                visible: root.model.policyScope === "selected"
                Layout.fillWidth: true
                spacing: 4
                EnterpriseLoadingRow {
                    objectName: "policyProjectsLoading"
                    visible: root.model.policyProjectsLoading
                    text: "Loading cloud projects"
                }
                STInfoRow {
                    Layout.fillWidth: true
                    visible: !root.model.policyProjectsLoading && root.model.policyProjectCount === 0
                    icon: "square.stack.3d.up.slash"
                    tint: YTheme.textTertiary
                    text: "No cloud projects were available for selected-project policy scope."
                }
                YText {
                    objectName: "selectedProjectsHeading"
                    visible: policyProjectsRepeater.count > 0
                    text: Loc.t("Selected projects")
                    size: 11.2
                    weight: Font.DemiBold
                    color: YTheme.textSecondary
                }
                // A Column: the rows are made anew with every publish.
                Column {
                    id: policyProjects
                    Layout.fillWidth: true
                    visible: policyProjectsRepeater.count > 0
                    spacing: 4
                    Repeater {
                        id: policyProjectsRepeater
                        model: root.model.policyProjects
                        delegate: YCheckBox {
                            id: projectCheck
                            required property string projectId
                            required property string name
                            required property bool selected
                            objectName: "policyProjectCheck"
                            text: name
                            checkState: selected ? Qt.Checked : Qt.Unchecked
                            onToggled: root.model.setPolicyProjectChecked(projectId, checkState === Qt.Checked)
                        }
                    }
                }
                YText {
                    visible: root.model.policyProjectsTrimmed
                    objectName: "policyProjectsTrimmedNote"
                    text: Loc.t("Showing first 10 projects here. Use all-current scopes for broad access.")
                    size: 10.5
                    color: YTheme.textTertiary
                }
            }

            ColumnLayout {
                objectName: "policyPermissions"
                Layout.fillWidth: true
                Layout.maximumWidth: 420
                spacing: 7
                Repeater {
                    model: EnterprisePresentation.sections()
                    delegate: EnterprisePermissionToggle {
                        required property var modelData
                        objectName: "toggle-" + modelData.key
                        label: modelData.label
                        systemImage: modelData.symbol
                        checked: root.model.policyOpenSections.indexOf(modelData.key) >= 0
                        onToggled: on => root.model.setPermission(modelData.key, on)
                    }
                }
            }

            STSecondaryButton {
                objectName: "createPolicyButton"
                label: root.model.policiesSaving ? "Creating" : "Create policy"
                systemImage: "person.line.dotted.person"
                enabled: root.model.canCreatePolicy
                onClicked: root.model.createPolicy()
            }
        }

        ColumnLayout {
            objectName: "policyList"
            visible: root.model.manages
            Layout.fillWidth: true
            spacing: 8

            EnterpriseLoadingRow {
                objectName: "policiesLoadingRow"
                visible: root.model.policyListState === "loading"
                text: "Loading project access policies"
            }
            STInfoRow {
                Layout.fillWidth: true
                visible: root.model.policyListState === "empty"
                icon: "person.line.dotted.person"
                tint: YTheme.textTertiary
                text: "The cloud returned no project access policies."
            }
            YText {
                visible: root.model.policyListState === "rows"
                text: Loc.t("Policies")
                size: 11.6
                weight: Font.DemiBold
                color: YTheme.textSecondary
            }
            // A Column: the rows are made anew with every publish.
            Column {
                id: policyRows
                Layout.fillWidth: true
                visible: policyRowsRepeater.count > 0
                spacing: 8
                Repeater {
                    id: policyRowsRepeater
                    model: root.model.policyRows
                    delegate: Item {
                        id: policyRow
                        required property string policyId
                        required property string memberLabel
                        required property string memberEmail
                        required property string jobFunctionLabel
                        required property string scopeLabel
                        required property string roleLabel
                        required property bool managerRole
                        required property var openSections
                        objectName: "policyRow"
                        width: policyRows.width
                        implicitHeight: policyLine.implicitHeight + 20
                        YRoundedSurfaceBackground {
                            anchors.fill: parent
                            kind: YTheme.Control
                            radius: 9
                            stroke: true
                            shadow: false
                        }
                        RowLayout {
                            id: policyLine
                            anchors.fill: parent
                            anchors.margins: 10
                            spacing: 10
                            YIcon {
                                Layout.preferredWidth: 28
                                Layout.alignment: Qt.AlignVCenter
                                name: "person.line.dotted.person"
                                size: 14
                                color: YTheme.info
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                                spacing: 5
                                YText {
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    text: policyRow.memberLabel
                                    size: 12.5
                                    weight: Font.DemiBold
                                    color: YTheme.textPrimary
                                }
                                YText {
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    text: policyRow.memberEmail
                                    size: 10.6
                                    color: YTheme.textTertiary
                                }
                                RowLayout {
                                    spacing: 5
                                    StatusPill {
                                        label: policyRow.jobFunctionLabel
                                    }
                                    StatusPill {
                                        label: policyRow.scopeLabel
                                        tint: YTheme.info
                                    }
                                    StatusPill {
                                        label: policyRow.roleLabel
                                        tint: policyRow.managerRole ? YTheme.info : YTheme.textTertiary
                                    }
                                }
                                EnterpriseSectionBadges {
                                    objectName: "policySections"
                                    Layout.fillWidth: true
                                    Layout.topMargin: 2
                                    openSections: policyRow.openSections
                                }
                            }
                            AbstractButton {
                                id: disableButton
                                objectName: "disablePolicyButton"
                                Accessible.name: Loc.t("Disable policy")
                                implicitWidth: 26
                                implicitHeight: 26
                                enabled: !root.model.policiesSaving
                                hoverEnabled: true
                                focusPolicy: Qt.TabFocus
                                Keys.onReturnPressed: disableButton.clicked()
                                Keys.onEnterPressed: disableButton.clicked()
                                YFocusRing { shown: disableButton.visualFocus; radius: height / 2 + YTheme.strokeFocusRing }
                                ToolTip.visible: hovered
                                ToolTip.text: Loc.t("Disable policy")
                                background: YCircleSurfaceBackground {
                                    kind: YTheme.Control
                                    stroke: true
                                    lineWidth: 0.6
                                    shadow: false
                                }
                                contentItem: YIcon {
                                    name: "trash"
                                    size: 11
                                    color: YTheme.danger
                                }
                                onClicked: root.model.disablePolicy(policyRow.policyId)
                            }
                        }
                    }
                }
            }
        }

        STInfoRow {
            Layout.fillWidth: true
            visible: !root.model.manages
            icon: "lock"
            tint: YTheme.textTertiary
            text: "Only active Enterprise owners, admins, or HR members can manage project access policies."
        }

        EnterpriseMessageRow {
            Layout.fillWidth: true
            message: root.model.policiesMessage
            kind: root.model.policiesMessageKind
        }
    }
}
