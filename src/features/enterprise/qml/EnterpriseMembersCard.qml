// The state pill is a component of this file that the card's title row creates through its Loader, in this
// file's context; Qt 6.4 cannot create it through a Loader once it is marked bound, so the linter is told that
// names from this file are meant.
// qmllint disable unqualified

import QtQuick
import Yorvane.Style
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Enterprise

// The company's members: the counts, and for those who manage the company the add form, the search and
// filters and the member rows; others see why they cannot.
ContentCard {
    id: root

    required property EnterpriseSectionModel model

    objectName: "enterpriseMembersCard"
    title: "Company Members"
    subtitle: root.model.manages ? "Add people by email and manage their roles and status."
                                 : "The people of your company."
    padding: 18

    // An add was asked for and its answer has not come yet.
    property bool awaitingAnswer: false

    function add() {
        root.awaitingAnswer = true;
        root.model.addMember();
        root.answerArrived();
    }

    function answerArrived() {
        if (!root.awaitingAnswer || root.model.membersSaving)
            return;
        root.awaitingAnswer = false;
        // After the layout has placed the row with its new text.
        YReveal.inViewSoon(answerRow);
    }

    Connections {
        target: root.model
        function onChanged() { root.answerArrived(); }
    }

    // In the card's title row, where the titles wrap to give it its room.
    trailing: Component {
        StatusPill {
            withDot: true
            label: root.model.manages ? "Manage members" : "Read-only"
            tint: root.model.manages ? YTheme.info : YTheme.textSecondary
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 14

        EnterpriseMemberCounts {
            Layout.fillWidth: true
            model: root.model
        }

        ColumnLayout {
            objectName: "memberAddForm"
            visible: root.model.manages
            Layout.fillWidth: true
            spacing: 10

            YText {
                text: Loc.t("Add company member")
                size: 11.6
                weight: Font.DemiBold
                color: YTheme.textSecondary
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TextField {
                    objectName: "newMemberEmailField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 34
                    text: root.model.newMemberEmail
                    placeholderText: "name@company.com"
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
                    onTextEdited: root.model.newMemberEmail = text
                    onAccepted: root.add()
                }
                STMenuPicker {
                    objectName: "newMemberRolePicker"
                    Layout.preferredWidth: 116
                    selectedValue: root.model.newMemberRole
                    title: root.model.roleOptionLabel(root.model.newMemberRole)
                    options: root.model.options("assignableRoles")
                    onPicked: value => root.model.newMemberRole = value
                }
                STMenuPicker {
                    objectName: "newMemberFunctionPicker"
                    Layout.preferredWidth: 136
                    selectedValue: root.model.newMemberJobFunction
                    title: root.model.newMemberJobFunction === "none" ? "No function"
                                                                      : root.model.jobFunctionOptionLabel(root.model.newMemberJobFunction)
                    options: root.model.options("jobFunctions", "none", "No function")
                    onPicked: value => root.model.newMemberJobFunction = value
                }
                STSecondaryButton {
                    objectName: "addMemberButton"
                    label: root.model.membersSaving ? "Adding" : "Add"
                    systemImage: "person.badge.plus"
                    enabled: root.model.canAddMember
                    onClicked: root.add()
                }
            }
            STInfoRow {
                Layout.fillWidth: true
                icon: "envelope.badge"
                tint: YTheme.textTertiary
                text: "Unknown emails become invited company members."
            }
        }

        // The answer to an add stands right under the form, above a list that may be long, and is brought
        // into view when it comes.
        EnterpriseMessageRow {
            id: answerRow
            objectName: "membersMessageRow"
            Layout.fillWidth: true
            message: root.model.membersMessage
            kind: root.model.membersMessageKind
        }

        ColumnLayout {
            objectName: "memberFilters"
            visible: root.model.manages
            Layout.fillWidth: true
            spacing: 8

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                YRoundedSurfaceBackground {
                    anchors.fill: parent
                    kind: YTheme.Control
                    radius: 8
                    stroke: true
                    shadow: false
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    spacing: 8
                    YIcon {
                        name: "magnifyingglass"
                        size: 11
                        color: YTheme.textTertiary
                    }
                    TextField {
                        id: memberSearchField
                        objectName: "memberSearchField"
                        Layout.fillWidth: true
                        text: root.model.memberSearch
                        placeholderText: Loc.t("Search by name or email")
                        Accessible.name: placeholderText
                        placeholderTextColor: YTheme.textTertiary
                        font.pixelSize: 12
                        color: YTheme.textPrimary
                        background: null
                        onTextEdited: root.model.memberSearch = text
                        onAccepted: root.model.reloadMembersFromFilters()
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                STMenuPicker {
                    objectName: "statusFilter"
                    Layout.maximumWidth: 180
                    selectedValue: root.model.memberStatusFilter
                    title: root.model.memberStatusFilter === "all" ? "All statuses" : root.model.statusOptionLabel(root.model.memberStatusFilter)
                    options: root.model.options("statuses", "all", "All statuses")
                    onPicked: value => root.model.memberStatusFilter = value
                }
                STMenuPicker {
                    objectName: "roleFilter"
                    Layout.maximumWidth: 160
                    selectedValue: root.model.memberRoleFilter
                    title: root.model.memberRoleFilter === "all" ? "All roles" : root.model.roleOptionLabel(root.model.memberRoleFilter)
                    options: root.model.options("roles", "all", "All roles")
                    onPicked: value => root.model.memberRoleFilter = value
                }
                STMenuPicker {
                    objectName: "linkedFilter"
                    Layout.maximumWidth: 160
                    selectedValue: root.model.memberLinkedFilter
                    title: root.model.memberLinkedFilter === "linked" ? "Linked"
                           : root.model.memberLinkedFilter === "unlinked" ? "No account yet" : "All accounts"
                    options: [{ value: "all", title: "All accounts" }, { value: "linked", title: "Linked" },
                        { value: "unlinked", title: "No account yet" }]
                    onPicked: value => root.model.memberLinkedFilter = value
                }
                STMenuPicker {
                    objectName: "functionFilter"
                    Layout.maximumWidth: 170
                    selectedValue: root.model.memberJobFunctionFilter
                    title: root.model.memberJobFunctionFilter === "all" ? "All functions"
                                                                        : root.model.jobFunctionOptionLabel(root.model.memberJobFunctionFilter)
                    options: root.model.options("jobFunctions", "all", "All functions")
                    onPicked: value => root.model.memberJobFunctionFilter = value
                }
                Item {
                    Layout.fillWidth: true
                }
                STSecondaryButton {
                    objectName: "searchMembersButton"
                    label: "Search"
                    systemImage: "magnifyingglass"
                    enabled: !root.model.membersLoading
                    onClicked: root.model.reloadMembersFromFilters()
                    // Searching turns the button off under the keyboard: the keyboard goes to the search's field,
                    // not off every control of the page.
                    onActiveFocusChanged: {
                        if (!activeFocus && !enabled)
                            memberSearchField.forceActiveFocus(Qt.OtherFocusReason);
                    }
                }
                YText {
                    text: Loc.count(root.model.loadedMemberCount, "%1 shown", "%1 shown")
                    size: 10.6
                    weight: Font.DemiBold
                    color: YTheme.textTertiary
                }
            }
        }

        ColumnLayout {
            objectName: "memberList"
            visible: root.model.manages
            Layout.fillWidth: true
            spacing: 8

            EnterpriseLoadingRow {
                objectName: "membersLoadingRow"
                visible: root.model.memberListState === "loading"
                text: "Loading company members"
            }
            STInfoRow {
                Layout.fillWidth: true
                visible: root.model.memberListState === "empty"
                icon: "person.2"
                tint: YTheme.textTertiary
                text: "The cloud has returned no company members yet."
            }
            STInfoRow {
                Layout.fillWidth: true
                visible: root.model.memberListState === "filteredEmpty"
                icon: "line.3.horizontal.decrease.circle"
                tint: YTheme.textTertiary
                text: "No company members match the current search and filters."
            }
            // Only the rows in sight are made: a company of thousands scrolls here instead of making every row
            // at each keystroke of the search.
            ListView {
                id: memberListView
                objectName: "memberListView"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 640)
                visible: root.model.memberListState === "rows"
                interactive: contentHeight > height
                clip: true
                spacing: 8
                boundsBehavior: Flickable.StopAtBounds
                model: root.model.memberRows
                ScrollBar.vertical: ScrollBar {
                    policy: memberListView.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
                }
                delegate: EnterpriseMemberRow {
                    width: memberListView.width
                    section: root.model
                }
            }
            STSecondaryButton {
                objectName: "loadMoreMembersButton"
                Layout.alignment: Qt.AlignHCenter
                visible: root.model.memberListState === "rows" && root.model.hasMoreMembers
                label: root.model.membersLoading ? "Loading" : "Load more"
                systemImage: "arrow.down.circle"
                enabled: !root.model.membersLoading
                onClicked: root.model.loadMoreMembers()
            }
        }

        STInfoRow {
            Layout.fillWidth: true
            visible: !root.model.manages
            icon: "lock"
            tint: YTheme.textTertiary
            text: "Only active Enterprise owners, admins, or HR members can add, update, or remove company members."
        }
    }
}
