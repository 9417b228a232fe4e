pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Projects

// The owner's control panel of one project: a rail of five tabs beside the project's identity and state and
// the selected tab. It changes no data: every button asks its creator, which confirms and carries it out.
// Each opening starts on Overview.
Popup {
    id: root

    property var project
    property dataStoreHandle store
    property ProjectsListModel listModel
    property bool canSyncProject: false
    property string selectedTab: "overview"

    signal renameRequested()
    signal exportRequested()
    signal archiveToggleRequested()
    signal moveToCloudRequested()
    signal moveToLocalRequested()
    signal deleteRequested()

    readonly property var tabs: [
        { raw: "overview", label: "Overview", symbol: "slider.horizontal.3" },
        { raw: "transfer", label: "Transfer", symbol: "arrow.left.arrow.right" },
        { raw: "appearance", label: "Appearance", symbol: "paintbrush" },
        { raw: "data", label: "Data", symbol: "square.and.arrow.down" },
        { raw: "danger", label: "Danger", symbol: "exclamationmark.triangle" }
    ]
    readonly property bool cloud: project ? project.mode === "cloud" : true
    // A move of this project is under way.
    readonly property bool moving: listModel !== null && project !== undefined && project !== null
                                   && listModel.busyProjectId === ProjectsPresentation.idText(project)
    readonly property bool archived: project ? project.archivedAt !== undefined : false
    readonly property string status: project ? project.status : "planning"
    readonly property string modeText: Loc.t(cloud ? "Cloud" : "Local")
    readonly property string statusText: Loc.t(ProjectsPresentation.statusLabel(status))
    readonly property color statusTint: YTheme[ProjectsPresentation.statusTint(status)]

    function selectTab(raw) {
        if (tabs.some(tab => tab.raw === raw))
            selectedTab = raw;
    }

    // The icon row starts empty whenever its tab is shown again, as a freshly built tab would.
    onSelectedTabChanged: if (selectedTab === "appearance") iconRow.model.reset()
    onAboutToShow: {
        selectedTab = "overview";
        iconRow.model.reset();
    }
    // The control that had the keyboard when the sheet opened gets it back when the sheet closes, with its
    // ring if it showed one.
    property var opener: null
    property bool openerRinged: false
    function openFrom(item) {
        opener = item;
        openerRinged = item !== null && item.visualFocus === true;
        open();
    }
    onClosed: {
        if (opener) {
            // The popup has already handed the keyboard back to the window's last focus, without the reason
            // that shows a ring; taken again, it comes with it.
            if (openerRinged && opener.activeFocus)
                opener.focus = false;
            opener.forceActiveFocus(openerRinged ? Qt.TabFocusReason : Qt.OtherFocusReason);
        }
        opener = null;
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    width: ProjectSettingsMetrics.sheetWidth
    height: ProjectSettingsMetrics.sheetHeight
    closePolicy: Popup.CloseOnEscape

    // The card's colour laid on the page's: nothing shows through the sheet, in the glass presets too.
    background: YRoundedSurfaceBackground {
        kind: YTheme.Card
        radius: YTheme.radiusCard
        fill: YTheme.popupSurface
        fillOpacity: 1
        stroke: true
        lineWidth: YTheme.strokeControl
        shadow: true
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // ---- Tab rail ----
        Item {
            Layout.preferredWidth: ProjectSettingsMetrics.railWidth
            Layout.fillHeight: true
            // Rounded where it meets the sheet's own rounded left corners.
            YPanelSurface {
                anchors.fill: parent
                kind: YTheme.SidebarSecondary
                radius: YTheme.radiusCard
                corners: SurfacePainter.TopLeft | SurfacePainter.BottomLeft
            }
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: ProjectSettingsMetrics.railPadding
                spacing: YTheme.spaceL
                ColumnLayout {
                    Layout.bottomMargin: YTheme.spaceS
                    spacing: ProjectSettingsMetrics.railTitleSpacing
                    YText {
                        text: Loc.t("Settings")
                        size: ProjectSettingsMetrics.railTitle
                        weight: Font.Bold
                    }
                    YText {
                        text: Loc.t("Project controls")
                        size: ProjectSettingsMetrics.railSubtitle
                        color: YTheme.textTertiary
                    }
                }
                Column {
                    id: tabRows
                    Layout.fillWidth: true
                    spacing: YTheme.spaceL
                    Repeater {
                        id: tabRowsRepeater
                        model: root.tabs
                        ProjectSettingsTabButton {
                            required property var modelData
                            objectName: "tab_" + modelData.raw
                            width: tabRows.width
                            label: Loc.t(modelData.label)
                            systemImage: modelData.symbol
                            isSelected: root.selectedTab === modelData.raw
                            onClicked: root.selectTab(modelData.raw)
                        }
                    }
                }
                Item { Layout.fillHeight: true }
                ProjectSettingsNotice {
                    message: Loc.t("These actions are only shown to the project owner. Team members keep using the sections granted by the owner.")
                    systemImage: "lock.shield"
                    tint: YTheme.textTertiary
                }
            }
        }
        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: YTheme.divider
        }

        // ---- Header and the selected tab ----
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: ProjectSettingsMetrics.headerPaddingX
                Layout.rightMargin: ProjectSettingsMetrics.headerPaddingX
                Layout.topMargin: ProjectSettingsMetrics.headerPaddingY
                Layout.bottomMargin: ProjectSettingsMetrics.headerPaddingY
                spacing: YTheme.spaceXl
                ProjectHeaderIdentity {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    project: root.project
                    store: root.store
                }
                Row {
                    objectName: "headerPills"
                    Layout.leftMargin: 10 - YTheme.spaceXl
                    spacing: YTheme.spaceS
                    ProjectSettingsInfoPill {
                        text: root.modeText
                        systemImage: root.cloud ? "icloud" : "internaldrive"
                        tint: root.cloud ? YTheme.success : YTheme.warning
                    }
                    ProjectSettingsInfoPill {
                        text: root.statusText
                        systemImage: "circle.fill"
                        tint: root.statusTint
                    }
                    ProjectSettingsInfoPill {
                        visible: root.archived
                        text: Loc.t("Archived")
                        systemImage: "archivebox"
                        tint: YTheme.textTertiary
                    }
                }
                Item {
                    id: closeButton
                    objectName: "closeButton"
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: Loc.t("Close")
                    Accessible.onPressAction: root.close()
                    Keys.onSpacePressed: root.close()
                    Keys.onReturnPressed: root.close()
                    Keys.onEnterPressed: root.close()
                    implicitWidth: ProjectSettingsMetrics.closeFrame
                    implicitHeight: ProjectSettingsMetrics.closeFrame
                    YCircleSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        stroke: true
                        lineWidth: ProjectSettingsMetrics.circleStroke
                    }
                    YFocusRing {
                        shown: closeButton.activeFocus
                        radius: width / 2
                    }
                    YIcon {
                        anchors.centerIn: parent
                        name: "xmark"
                        size: ProjectSettingsMetrics.closeIcon
                        color: YTheme.textTertiary
                    }
                    MouseArea {
                        id: closeMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.close()
                    }
                    ToolTip.visible: closeMouse.containsMouse
                    ToolTip.text: Loc.t("Close")
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: YTheme.divider
            }
            ScrollView {
                id: scroller
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: availableWidth
                clip: true
                Item {
                    id: tabContent
                    objectName: "tabContent"
                    width: scroller.availableWidth
                    implicitHeight: shownColumn.implicitHeight + 2 * ProjectSettingsMetrics.contentPadding
                    readonly property Item shownColumn: {
                        switch (root.selectedTab) {
                        case "transfer": return transferTab;
                        case "appearance": return appearanceTab;
                        case "data": return dataTab;
                        case "danger": return dangerTab;
                        default: return overviewTab;
                        }
                    }
                    ColumnLayout {
                        x: ProjectSettingsMetrics.contentPadding
                        y: ProjectSettingsMetrics.contentPadding
                        width: tabContent.width - 2 * ProjectSettingsMetrics.contentPadding
                        spacing: ProjectSettingsMetrics.contentSpacing
                        id: overviewTab
                        visible: root.selectedTab === "overview"
                        ProjectSettingsSection {
                            title: Loc.t("Project state")
                            detail: Loc.t("Current mode and lifecycle status for this project.")
                            systemImage: "rectangle.stack"
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: YTheme.spaceM
                                ProjectSettingsMetric { objectName: "modeMetric"; label: Loc.t("Mode"); value: root.modeText }
                                ProjectSettingsMetric { objectName: "statusMetric"; label: Loc.t("Status"); value: root.statusText }
                                ProjectSettingsMetric {
                                    objectName: "archiveMetric"
                                    label: Loc.t("Archive")
                                    value: Loc.t(root.archived ? "Archived" : "Active")
                                }
                            }
                        }
                        ProjectSettingsSection {
                            title: Loc.t("Owner controls")
                            detail: Loc.t("Rename, icon, transfer, export, archive, and delete are grouped here instead of a short menu.")
                            systemImage: "person.badge.key"
                        }
                    }
                    ColumnLayout {
                        x: ProjectSettingsMetrics.contentPadding
                        y: ProjectSettingsMetrics.contentPadding
                        width: tabContent.width - 2 * ProjectSettingsMetrics.contentPadding
                        spacing: ProjectSettingsMetrics.contentSpacing
                        id: transferTab
                        visible: root.selectedTab === "transfer"
                        ProjectSettingsSection {
                            title: Loc.t("Local and cloud")
                            detail: Loc.t("Move the project between this computer and Yorvane Cloud.")
                            systemImage: "arrow.left.arrow.right"
                            ProjectSettingsNotice {
                                objectName: "movingNotice"
                                visible: root.moving
                                message: Loc.t("Moving the project… The move buttons are back once it ends.")
                                systemImage: "arrow.left.arrow.right"
                                tint: YTheme.accent
                            }
                            // What an earlier move of the project left that the cloud did not take at this start.
                            ProjectSettingsNotice {
                                objectName: "tidyUpLeftNotice"
                                readonly property string notice: root.listModel !== null && root.project
                                                                 ? (root.listModel.tidyUpNotices[ProjectsPresentation.idText(root.project)] ?? "")
                                                                 : ""
                                visible: notice.length > 0 && !root.moving
                                message: notice
                                systemImage: "exclamationmark.triangle"
                                tint: YTheme.warning
                            }
                            // The step the move is at, and how far its documents got.
                            ColumnLayout {
                                objectName: "moveProgress"
                                Layout.fillWidth: true
                                visible: root.moving && root.listModel.moveStepText.length > 0
                                spacing: YTheme.spaceXs
                                YText {
                                    objectName: "moveStep"
                                    Layout.fillWidth: true
                                    text: root.moving ? root.listModel.moveStepText : ""
                                    size: ProjectSettingsMetrics.noticeText
                                    color: YTheme.textPrimary
                                    wrapMode: Text.Wrap
                                }
                                YText {
                                    objectName: "moveDocuments"
                                    Layout.fillWidth: true
                                    visible: text.length > 0
                                    text: root.moving ? root.listModel.moveDocumentsText : ""
                                    size: ProjectSettingsMetrics.noticeText
                                    color: YTheme.textSecondary
                                    wrapMode: Text.Wrap
                                }
                            }
                            ProjectSettingsNotice {
                                objectName: "noSyncNotice"
                                visible: !root.canSyncProject && root.store.reachesCloud
                                message: Loc.t("This build does not expose the project sync store, so transfer actions are unavailable.")
                                systemImage: "exclamationmark.triangle"
                                tint: YTheme.warning
                            }
                            ProjectSettingsNotice {
                                objectName: "demoTransferNotice"
                                visible: !root.store.reachesCloud
                                message: Loc.t("Moving a project between this computer and Yorvane Cloud needs a Yorvane Cloud account. The demo keeps its data on this computer.")
                                systemImage: "internaldrive"
                                tint: YTheme.textSecondary
                            }
                            ProjectSettingsActionRow {
                                objectName: "moveToCloudRow"
                                visible: root.canSyncProject && !root.cloud
                                isDisabled: root.moving
                                systemImage: "icloud.and.arrow.up"
                                title: Loc.t("Move to Cloud")
                                detail: Loc.t("Copies the project with its tasks, notes, finance records, roadmap, documents and icon to the cloud, one part after another. Linked folders stay on this computer. Once everything has arrived, the copy on this computer is removed; if the move stops, the project stays here as it was.")
                                buttonTitle: Loc.t("Move to Cloud")
                                tint: YTheme.accent
                                onTriggered: root.moveToCloudRequested()
                            }
                            ProjectSettingsNotice {
                                visible: root.canSyncProject && !root.cloud
                                message: Loc.t("Projects on this computer have no limit. When your cloud plan has no room for another project, this one stays here; archive or move back a cloud project to make room.")
                                systemImage: "internaldrive"
                                tint: YTheme.warning
                            }
                            ProjectSettingsActionRow {
                                objectName: "moveToLocalRow"
                                visible: root.canSyncProject && root.cloud
                                isDisabled: root.moving
                                systemImage: "internaldrive"
                                title: Loc.t("Move to Local")
                                detail: Loc.t("Copies the project with its tasks, notes, finance records, roadmap and documents to this computer. Once everything has arrived, the cloud copy is marked as moved, no longer counts toward your cloud plan and is deleted after 30 days.")
                                buttonTitle: Loc.t("Move to Local")
                                tint: YTheme.accent
                                onTriggered: root.moveToLocalRequested()
                            }
                            ProjectSettingsNotice {
                                visible: root.canSyncProject && root.cloud
                                message: Loc.t("If the move stops, the project stays in the cloud as it was. Assignees, note pins and note categories are not kept on this computer; the move lists what it could not keep.")
                                systemImage: "checkmark.seal"
                                tint: YTheme.textSecondary
                            }
                        }
                    }
                    ColumnLayout {
                        x: ProjectSettingsMetrics.contentPadding
                        y: ProjectSettingsMetrics.contentPadding
                        width: tabContent.width - 2 * ProjectSettingsMetrics.contentPadding
                        spacing: ProjectSettingsMetrics.contentSpacing
                        id: appearanceTab
                        visible: root.selectedTab === "appearance"
                        ProjectSettingsSection {
                            title: Loc.t("Name and icon")
                            detail: Loc.t("Presentation changes keep using the current project update and icon upload flows.")
                            systemImage: "paintbrush"
                            ProjectSettingsActionRow {
                                objectName: "renameRow"
                                systemImage: "text.cursor"
                                title: Loc.t("Rename project")
                                detail: Loc.t("Change the project name without changing its mode, team, tasks, or local/cloud transfer state.")
                                buttonTitle: Loc.t("Rename")
                                tint: YTheme.accent
                                onTriggered: root.renameRequested()
                            }
                            ProjectSettingsIconActionRow {
                                id: iconRow
                                objectName: "iconRow"
                                project: root.project
                                store: root.store
                                listModel: root.listModel
                            }
                        }
                    }
                    ColumnLayout {
                        x: ProjectSettingsMetrics.contentPadding
                        y: ProjectSettingsMetrics.contentPadding
                        width: tabContent.width - 2 * ProjectSettingsMetrics.contentPadding
                        spacing: ProjectSettingsMetrics.contentSpacing
                        id: dataTab
                        visible: root.selectedTab === "data"
                        ProjectSettingsSection {
                            title: Loc.t("Export")
                            detail: Loc.t("Download a project snapshot without mutating the project.")
                            systemImage: "square.and.arrow.down"
                            ProjectSettingsActionRow {
                                objectName: "exportRow"
                                systemImage: "doc.zipper"
                                title: Loc.t("Export JSON")
                                detail: root.cloud ? Loc.t("Exports the project's cloud snapshot as JSON. Document binaries and vault secrets are not embedded.")
                                                   : Loc.t("Exports the snapshot of this local project, kept in the local store on this computer, as JSON.")
                                buttonTitle: Loc.t("Export JSON")
                                tint: YTheme.accent
                                onTriggered: root.exportRequested()
                            }
                        }
                    }
                    ColumnLayout {
                        x: ProjectSettingsMetrics.contentPadding
                        y: ProjectSettingsMetrics.contentPadding
                        width: tabContent.width - 2 * ProjectSettingsMetrics.contentPadding
                        spacing: ProjectSettingsMetrics.contentSpacing
                        id: dangerTab
                        visible: root.selectedTab === "danger"
                        ProjectSettingsSection {
                            title: Loc.t("Archive")
                            detail: Loc.t("Hide or restore the project from the active list.")
                            systemImage: "archivebox"
                            ProjectSettingsActionRow {
                                objectName: "archiveRow"
                                systemImage: root.archived ? "tray.and.arrow.up" : "archivebox"
                                title: Loc.t(root.archived ? "Unarchive project" : "Archive project")
                                detail: Loc.t(root.archived ? "Restores this project to the active list."
                                                            : "Moves this project out of the active list without deleting its records.")
                                buttonTitle: Loc.t(root.archived ? "Unarchive" : "Archive")
                                tint: root.archived ? YTheme.accent : YTheme.warning
                                onTriggered: root.archiveToggleRequested()
                            }
                        }
                        ProjectSettingsSection {
                            title: Loc.t("Delete")
                            detail: Loc.t("Destructive actions stay behind the existing confirmation dialog.")
                            systemImage: "trash"
                            ProjectSettingsActionRow {
                                objectName: "deleteRow"
                                systemImage: "trash"
                                title: Loc.t("Delete project")
                                detail: Loc.t("Tasks, notes, and other project records will no longer be visible after confirmation.")
                                buttonTitle: Loc.t("Delete")
                                destructive: true
                                tint: YTheme.danger
                                onTriggered: root.deleteRequested()
                            }
                        }
                    }
                }
            }
        }
    }






}
