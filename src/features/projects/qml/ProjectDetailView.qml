// The share pane, sheets and dialogs are components this file's loaders make here; Qt 6.4 cannot create them
// through a loader once they are marked bound, so the linter is told that their names from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Kit
import Yorvane.Projects

// The open project: a header with the list toggle, the project's identity, the section tabs and the project
// actions, and below it the selected section with the share pane beside it while that is open. The screen
// keeps one for every project it shows: another project's section view is made anew for it, and the panels
// and dialogs of the project before close, so that nothing of it shows with the next one.
Item {
    id: root

    property var project
    property ProjectsListModel listModel
    property dataStoreHandle store
    // A ProjectCompanyDirectory.
    property var companyDirectory: null
    property real availableWidth: width
    property bool projectListCollapsed: false
    // Owned by the screen, so that it carries over to the next project.
    property string selectedTab: "tasks"
    // A task another screen asks to open; the section that shows it reports taskNavigationHandled.
    property string taskNavigationTargetId
    // While set, the section's view is not made anew: the screen applies a project and its tab together, and
    // the view is made once, for both, when it clears it.
    property bool holdsSection: false
    // The URL of each section's view by raw tab value, as ProjectsModuleScreen describes it.
    property var sectionSources: ({})
    // What the host gives one section's view beyond what every section takes, by raw tab value.
    property var sectionProperties: ({})

    signal toggleProjectList()
    signal tabSelected(string tab)
    signal taskNavigationHandled()

    readonly property string projectId: project ? ProjectsPresentation.idText(project) : ""
    // Kept as text, so that another project with the same sections keeps the tab strip's tabs.
    readonly property string visibleTabsText_: String(ProjectsPresentation.visibleTabs(project))
    readonly property var visibleTabs: visibleTabsText_.length > 0 ? visibleTabsText_.split(",") : []
    readonly property bool compactHeader: ProjectsPresentation.headerCompact(availableWidth)
    readonly property real contentPadding: ProjectsPresentation.contentPadding(availableWidth, sharePaneOpen)
    readonly property bool showsShare: ProjectsPresentation.showsShare(project)
    readonly property bool showsSettings: ProjectsPresentation.showsSettings(project)
    readonly property bool sectionBlocked: selectedTab === "tasks" && !ProjectsPresentation.canAccessTasks(project)
    readonly property string sectionSource: sectionBlocked ? "" : (sectionSources[selectedTab] ?? "")
    property bool sharePaneOpen: false
    // The share pane is made the first time it opens and then kept; the sheets and dialogs likewise, as most
    // visits to a project open none of them.
    property bool sharePaneMade_: false
    onSharePaneOpenChanged: if (sharePaneOpen) sharePaneMade_ = true

    // The sheet or dialog of that name (as ProjectDetailDialogs names them), made if it was not yet.
    function made(name) {
        if (!dialogs.item)
            dialogs.setSource(Qt.resolvedUrl("ProjectDetailDialogs.qml"), { view: root });
        return (dialogs.item as ProjectDetailDialogs).made(name);
    }
    function openSettings() {
        made("settings").openFrom(root.Window.activeFocusItem);
    }
    function openExportDialog() {
        exportDialog.openFor();
    }

    function ensureVisibleTab() {
        const corrected = ProjectsPresentation.correctedTab(selectedTab, project);
        if (corrected !== selectedTab)
            tabSelected(corrected);
    }

    // Runs `action` on a later turn of the event loop, once the settings sheet has closed, so that a sheet
    // or confirmation is never opened on top of it.
    property var pendingAction: null
    function afterSettingsClose(action) {
        pendingAction = action;
        deferTimer.start();
    }

    Timer {
        id: deferTimer
        interval: 0
        onTriggered: {
            const action = root.pendingAction;
            root.pendingAction = null;
            if (action)
                action();
        }
    }

    // Sections are views of other modules: one is asked by the name of its function, which it may not have.
    function askSection(section, name) {
        if (section && typeof section[name] === "function")
            section[name]();
    }

    // The share pane takes the place of the section's detail panel: a section that shows one (the task
    // board) is asked to close it.
    function toggleSharePane() {
        if (!sharePaneOpen)
            askSection(sectionView.item, "dismissDetail");
        sharePaneOpen = !sharePaneOpen;
    }

    // What showing another project leaves behind of the one before: its share pane (made afresh when it opens
    // for the next one), its sheets, dialogs and a flow waiting for the settings sheet to close. The project
    // left may have changed inside, so the list reads its progress again.
    property string shownProjectId_: ""
    function leaveProject() {
        sharePaneOpen = false;
        sharePaneMade_ = false;
        deferTimer.stop();
        pendingAction = null;
        if (dialogs.item)
            (dialogs.item as ProjectDetailDialogs).closeAll();
        if (exportDialog.visible)
            exportDialog.close();
        if (listModel)
            listModel.loadStats();
    }
    onProjectIdChanged: {
        // A view the screen lets go of with its project reads the list again as it goes.
        if (projectId.length === 0)
            return;
        if (shownProjectId_.length > 0 && projectId !== shownProjectId_)
            leaveProject();
        shownProjectId_ = projectId;
        sectionView.refresh();
    }

    Component.onCompleted: {
        shownProjectId_ = projectId;
        ensureVisibleTab();
    }
    Component.onDestruction: if (listModel) listModel.loadStats()
    onProjectChanged: ensureVisibleTab()
    onHoldsSectionChanged: sectionView.refresh()
    onTaskNavigationTargetIdChanged: if (taskNavigationTargetId.length > 0 && selectedTab === "tasks") sharePaneOpen = false

    // ---- Header ----

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: header
            Layout.fillWidth: true
            readonly property real sidePadding: ProjectsPresentation.headerSidePadding(root.availableWidth)
            readonly property real topPadding: ProjectsPresentation.headerTopPadding(root.availableWidth)
            readonly property real room: width - 2 * sidePadding
            // Whether the header takes two rows because one does not fit; before the first layout every header
            // does. Set by arrange(), as the width it is decided by comes from whichever arrangement is made.
            property bool stacked: true
            property bool arranging_: false
            // What the one-row arrangement of the two rows' pieces needs, while the two rows are made.
            property real stackedOneRowWidth: Infinity
            onStackedOneRowWidthChanged: arrange()
            implicitHeight: topPadding + (stacked ? stackedHeader.implicitHeight : wide.implicitHeight) + YTheme.spaceL

            // What the one row needs at the least: the list toggle, its section tabs and identity at their
            // narrowest and the gaps between its pieces. A header narrower than that takes two rows without the
            // one row being made to be measured.
            readonly property real oneRowAtLeast: YTheme.cornerButtonSize + 4 * YTheme.spaceM + YTheme.spaceS
                                                  + root.visibleTabs.length * (root.compactHeader ? ProjectsMetrics.tabMinWidthCompact : ProjectsMetrics.tabMinWidth)
                                                  + (ProjectsPresentation.headerIconOnly(root.availableWidth) ? ProjectsMetrics.identityIconOnlyWidth
                                                     : (root.compactHeader ? ProjectsMetrics.identityMinCompact : ProjectsMetrics.identityMin))

            // The width of the one-row arrangement, NaN while neither arrangement is there to tell it: its own
            // while it is made. A compact header's two rows hold the same pieces as its one row, so while they
            // show it is summed from them and the one row is not made; a wider header's one row has larger pieces
            // than its two rows, so it is made to be measured.
            function oneRowWidth() {
                if (wide.item)
                    return wide.implicitWidth;
                return root.compactHeader && stackedHeader.item ? stackedOneRowWidth : NaN;
            }
            // Makes the arrangement that fits and only it (and the one row of a wider header, to measure it).
            // Until one is there to measure, the one row is made first, unless even its narrowest pieces do not
            // fit: a header that has room is made once. Each change makes the other arrangement, whose width may
            // decide once more; what making it changes asks again, which is left to the passes here.
            function arrange() {
                if (arranging_)
                    return;
                arranging_ = true;
                for (let pass = 0; pass < 4; ++pass) {
                    const known = oneRowWidth();
                    const measuring = width > 0 && isNaN(known) && oneRowAtLeast <= room;
                    const next = measuring ? stacked : (width <= 0 || !(known <= room));
                    const oneRow = measuring || !next || !root.compactHeader;
                    const twoRows = !measuring && next && width > 0;
                    if (next === stacked && wide.active === oneRow && stackedHeader.active === twoRows)
                        break;
                    stacked = next;
                    wide.active = oneRow;
                    stackedHeader.active = twoRows;
                }
                arranging_ = false;
            }
            Component.onCompleted: arrange()
            onRoomChanged: arrange()
            Connections {
                target: root
                function onCompactHeaderChanged() { header.arrange(); }
            }
            Connections {
                target: wide
                function onImplicitWidthChanged() { header.arrange(); }
            }

            Loader {
                id: wide
                active: false
                visible: !header.stacked
                x: header.sidePadding
                y: header.topPadding
                width: header.room
                onLoaded: header.arrange()
                sourceComponent: RowLayout {
                    objectName: "wideHeader"
                    spacing: root.compactHeader ? YTheme.spaceM : YTheme.spaceXl
                    CornerIconButton {
                        systemImage: root.projectListCollapsed ? "sidebar.right" : "sidebar.left"
                        helpText: root.projectListCollapsed ? Loc.t("Show projects") : Loc.t("Hide projects")
                        onClicked: root.toggleProjectList()
                    }
                    ProjectHeaderIdentity {
                        project: root.project
                        store: root.store
                        compact: root.compactHeader
                        iconOnly: ProjectsPresentation.headerIconOnly(root.availableWidth)
                    }
                    ProjectNoAccessibleSectionsPill { visible: root.visibleTabs.length === 0 }
                    ProjectSegmentedTabs {
                        visible: root.visibleTabs.length > 0
                        tabs: root.visibleTabs
                        compact: root.compactHeader
                        selection: root.selectedTab
                        onSelected: tab => root.tabSelected(tab)
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.minimumWidth: root.compactHeader ? YTheme.spaceS : YTheme.spaceXl
                    }
                    ProjectHeaderActions {
                        showsShare: root.showsShare
                        shareActive: root.sharePaneOpen
                        showsSettings: root.showsSettings
                        onShareClicked: root.toggleSharePane()
                        onSettingsClicked: root.openSettings()
                    }
                }
            }

            // Made only while the header is too narrow for one row.
            Loader {
                id: stackedHeader
                active: false
                visible: header.stacked
                x: header.sidePadding
                y: header.topPadding
                width: header.room
                onLoaded: header.arrange()
                sourceComponent: stackedLayout
            }
        }

        // The header in two rows: the list toggle, the identity and the actions above the section tabs.
        Component {
            id: stackedLayout
            ColumnLayout {
                objectName: "stackedHeader"
                spacing: ProjectsMetrics.stackedSpacing
                // What the compact one-row arrangement of these pieces would need; its identity shows the tile
                // only in the narrowest headers.
                Binding {
                    target: header
                    property: "stackedOneRowWidth"
                    value: listToggle.implicitWidth
                           + (ProjectsPresentation.headerIconOnly(root.availableWidth) ? ProjectsMetrics.identityIconOnlyWidth : headerIdentity.implicitWidth)
                           + (root.visibleTabs.length > 0 ? sectionTabs.implicitWidth : noSectionsPill.implicitWidth) + YTheme.spaceS + headerActions.implicitWidth
                           + 4 * YTheme.spaceM
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: YTheme.spaceL
                    CornerIconButton {
                        id: listToggle
                        systemImage: root.projectListCollapsed ? "sidebar.right" : "sidebar.left"
                        helpText: root.projectListCollapsed ? Loc.t("Show projects") : Loc.t("Hide projects")
                        onClicked: root.toggleProjectList()
                    }
                    ProjectHeaderIdentity {
                        id: headerIdentity
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                        project: root.project
                        store: root.store
                        compact: true
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.minimumWidth: YTheme.spaceM
                    }
                    ProjectHeaderActions {
                        id: headerActions
                        showsShare: root.showsShare
                        shareActive: root.sharePaneOpen
                        showsSettings: root.showsSettings
                        onShareClicked: root.toggleSharePane()
                        onSettingsClicked: root.openSettings()
                    }
                }
                ProjectNoAccessibleSectionsPill {
                    id: noSectionsPill
                    visible: root.visibleTabs.length === 0
                }
                ProjectSegmentedTabs {
                    id: sectionTabs
                    Layout.fillWidth: true
                    visible: root.visibleTabs.length > 0
                    tabs: root.visibleTabs
                    compact: true
                    selection: root.selectedTab
                    onSelected: tab => root.tabSelected(tab)
                }
            }
        }

        // The outcome of a move asked for from this project's menu shows here, where it was asked for: a move
        // that stopped as a warning, one that succeeded as a success with what stayed behind.
        ErrorBanner {
            objectName: "moveMessage"
            Layout.fillWidth: true
            Layout.leftMargin: header.sidePadding
            Layout.rightMargin: header.sidePadding
            Layout.bottomMargin: YTheme.spaceL
            visible: root.listModel !== null && root.listModel.moveMessage.length > 0
                     && root.listModel.moveMessageProjectId === root.projectId && !root.listModel.moveSucceeded
            message: root.listModel ? root.listModel.moveMessage : ""
        }
        ProjectSettingsNotice {
            objectName: "moveSuccess"
            Layout.leftMargin: header.sidePadding
            Layout.rightMargin: header.sidePadding
            Layout.bottomMargin: YTheme.spaceL
            visible: root.listModel !== null && root.listModel.moveMessage.length > 0
                     && root.listModel.moveMessageProjectId === root.projectId && root.listModel.moveSucceeded
            message: root.listModel ? root.listModel.moveMessage : ""
            systemImage: "checkmark.circle"
            tint: YTheme.success
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: YTheme.divider
        }

        // ---- Section area ----

        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property real contentWidth: ProjectsPresentation.contentWidth(width, root.sharePaneOpen)

            Item {
                id: section
                width: area.contentWidth
                height: area.height
                clip: true

                // The blocked section's state and the placeholder are made only while they show.
                Repeater {
                    model: root.sectionBlocked ? 1 : 0
                    ProjectSectionNoAccessState {
                        objectName: "tasksNoAccess"
                        anchors.fill: parent
                        anchors.leftMargin: root.contentPadding
                        anchors.rightMargin: root.contentPadding
                        anchors.topMargin: YTheme.spaceL
                        anchors.bottomMargin: root.contentPadding
                        title: "Tasks access is off"
                        message: "The project owner turned off Tasks for this member, so this screen does not load the project's tasks."
                        systemImage: "checklist"
                    }
                }

                // The selected section's view, made with what every section takes; made anew for another
                // section or another project. What changes while it shows reaches it through the bindings below.
                Loader {
                    id: sectionView
                    objectName: "sectionView"
                    anchors.fill: parent

                    // The tab and the project the view in place was made for; empty while one is being swapped
                    // for another, so that nothing meant for one view reaches the next one, nor what is meant for
                    // the next project the view of the one before.
                    property string madeFor: ""
                    property string madeForProject: ""
                    property string madeFrom: ""
                    readonly property bool current: status === Loader.Ready && madeForProject === root.projectId

                    // Makes the view again only when the project, the tab or its URL differ from what the view in
                    // place was made for. Worked out from the project and the tab themselves, not from the
                    // bindings above, which may not have heard of the change yet: the view is made once for it.
                    function refresh() {
                        if (root.holdsSection)
                            return;
                        const tab = ProjectsPresentation.correctedTab(root.selectedTab, root.project);
                        const blocked = tab === "tasks" && !ProjectsPresentation.canAccessTasks(root.project);
                        const url = blocked || root.projectId.length === 0 ? "" : String(root.sectionSources[tab] ?? "");
                        if (madeFor === tab && madeForProject === root.projectId && madeFrom === url)
                            return;
                        make(tab, url);
                    }
                    function make(tab, url) {
                        sectionView.madeFor = "";
                        sectionView.madeForProject = "";
                        sectionView.madeFrom = "";
                        // A view of the project before is let go of before the next one is made.
                        source = "";
                        if (url.length > 0) {
                            const initial = {
                                store: root.store,
                                projectId: root.projectId,
                                project: root.project,
                                contentPadding: root.contentPadding,
                                taskNavigationTargetId: root.taskNavigationTargetId
                            };
                            Object.assign(initial, root.sectionProperties[tab] ?? {});
                            if (tab === "notes")
                                initial.canAccess = ProjectsPresentation.canAccessNotes(root.project);
                            setSource(url, initial);
                        }
                        sectionView.madeFor = tab;
                        sectionView.madeForProject = root.projectId;
                        sectionView.madeFrom = url;
                    }
                    Component.onCompleted: refresh()
                    Connections {
                        target: root
                        function onSectionSourceChanged() { sectionView.refresh(); }
                    }
                    Binding {
                        when: sectionView.current
                        target: sectionView.item
                        property: "project"
                        value: root.project
                    }
                    Binding {
                        when: sectionView.current
                        target: sectionView.item
                        property: "contentPadding"
                        value: root.contentPadding
                    }
                    Binding {
                        when: sectionView.current
                        target: sectionView.item
                        property: "taskNavigationTargetId"
                        value: root.taskNavigationTargetId
                    }
                    // The task board beside the share pane lays out its compact rows.
                    Binding {
                        when: sectionView.current && sectionView.madeFor === "tasks" && sectionView.item
                              && "besidePane" in sectionView.item
                        target: sectionView.item
                        property: "besidePane"
                        value: root.sharePaneOpen
                    }
                    // The Notes tab shows its locked state, and loads nothing, without the notes right. Only the
                    // view made for Notes has that right: the tab changes before its view does, both ways.
                    Binding {
                        when: sectionView.current && sectionView.madeFor === "notes"
                        target: sectionView.madeFor === "notes" ? sectionView.item : null
                        property: "canAccess"
                        value: ProjectsPresentation.canAccessNotes(root.project)
                    }
                    Connections {
                        target: sectionView.item
                        ignoreUnknownSignals: true
                        function onTaskNavigationHandled() { root.taskNavigationHandled(); }
                        // The project's card follows every change of its tasks at once.
                        function onTasksChanged() { if (root.listModel) root.listModel.loadStatsOf(root.projectId); }
                    }
                    // A section that deletes asks here first (the roadmap's items): nothing brings a deleted one back.
                    Connections {
                        target: sectionView.item
                        ignoreUnknownSignals: true
                        function onConfirmationRequested(title, message, confirmLabel, accept) {
                            const dialog = root.made("sectionConfirm");
                            dialog.title = title;
                            dialog.message = message;
                            dialog.confirmLabel = confirmLabel;
                            dialog.accept = accept;
                            dialog.open();
                        }
                    }
                }

                Repeater {
                    model: !root.sectionBlocked && root.sectionSource.length === 0 ? 1 : 0
                    EmptyState {
                        objectName: "sectionPlaceholder"
                        anchors.fill: parent
                        systemImage: ProjectsPresentation.tabSymbol(root.selectedTab)
                        title: ProjectsPresentation.tabTitle(root.selectedTab)
                        message: "Coming soon"
                    }
                }
            }

            Rectangle {
                visible: root.sharePaneOpen
                x: area.contentWidth
                width: 1
                height: area.height
                color: YTheme.divider
            }

            // Hidden at its own width: its rows are never laid out at no width while the team changes.
            // Read, not only made, the first time it opens: a visit seldom shares.
            Loader {
                id: sharePane
                visible: root.sharePaneOpen
                x: area.width - width
                width: ProjectsPresentation.sidePanelWidth(area.width)
                height: area.height
                function follow() {
                    if (!root.sharePaneMade_) {
                        source = "";
                        return;
                    }
                    if (item)
                        return;
                    setSource(Qt.resolvedUrl("ProjectTeamPane.qml"), {
                        objectName: "sharePane",
                        project: Qt.binding(() => root.project),
                        store: Qt.binding(() => root.store),
                        companyDirectory: Qt.binding(() => root.companyDirectory)
                    });
                }
                Connections {
                    target: root
                    function onSharePaneMade_Changed() { sharePane.follow(); }
                }
                Connections {
                    target: sharePane.item
                    ignoreUnknownSignals: true
                    function onCloseRequested() { root.sharePaneOpen = false; }
                    function onProjectAccessRemoved() { if (root.listModel) root.listModel.load(); }
                }
            }
        }
    }

    // ---- Actions ----

    // The sheets and confirmations, made the first time one of them opens: most visits to a project open none.
    Loader {
        id: dialogs
        anchors.fill: parent
    }

    YFileDialog {
        id: exportDialog
        objectName: "projectJsonExportDialog"
        currentFolder: DialogFolders.start
        function openFor() {
            selectedFile = currentFolder + "/" + root.listModel.exportFileName(root.projectId);
            open();
        }
        title: Loc.t(ProjectsPresentation.exportDialogMessage(root.project ? root.project.mode : "cloud"))
        fileMode: YFileDialog.SaveFile
        defaultSuffix: "json"
        nameFilters: [Loc.t("JSON files") + " (*.json)"]
        onAccepted: root.listModel.exportJSON(root.projectId, selectedFile)
    }
}
