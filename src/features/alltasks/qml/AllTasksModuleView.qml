// The loaders of this file make their components here; Qt 6.4 cannot create components marked bound through
// a loader, so the linter is told that their names from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Kit
import Yorvane.Localization
import Yorvane.Tasks
import Yorvane.AllTasks

// The All Tasks screen: the header, then the personal task board on the personal tab, or the list column
// (work: project filter, categories and the time-of-day groups; reminders: the composer, the day sections and
// the window's extension) with the inspector beside it. It loads once it has a store, then applies the
// navigation target waiting for it; where a row leads is handed to whoever hosts the screen.
Item {
    id: root

    property dataStoreHandle store
    property overviewNotificationsHandle notifications
    property userProfile currentUser
    property string navigationTargetId
    property string navigationTargetTab
    property int quickTaskComposerSignal: 0
    property int quickReminderComposerSignal: 0
    // The views of other modules its panels show, from the host: the notes panel of a task (takes store and
    // taskId) and a project's icon tile (takes project, store and size).
    property string notesPanelSource
    property string projectTileSource

    readonly property AllTasksModel overview: overviewModel
    readonly property AllTasksScreen screen: screenModel
    readonly property AllTasksReminderComposer composer: composerModel
    readonly property AllTasksRows rows: screenModel.rows
    // The widest state pill the rows show: every row's state cell and the Status title take it, so the columns of
    // all rows stay in line whatever each row's state word.
    readonly property real stateColumnWidth: {
        let widest = 0
        for (const text of root.rows.stateTexts)
            widest = Math.max(widest, stateFont.advanceWidth(text))
        return Math.max(66, Math.ceil(widest) + 14)
    }
    FontMetrics {
        id: stateFont
        font: YTheme.font(10.5, Font.Bold)
    }
    AllTasksColumnWidths {
        id: columnWidths
        tab: screenModel.tab
        compact: root.rows.compact
        statePillWidth: root.stateColumnWidth
        dateTexts: root.rows.dateTexts
        dateDetailTexts: root.rows.dateDetailTexts
        compactDateTexts: root.rows.compactDateTexts
        listWidth: root.layout.listWidth
    }
    // The list column keeps its rows' titles readable: narrower than the rows need, it takes their width and the
    // content scrolls sideways.
    readonly property real listWidth: Math.max(root.layout.listWidth, columnWidths.rowsNeed)
    readonly property real totalWidth: root.layout.totalWidth + root.listWidth - root.layout.listWidth
    function columnWidthAt(index: int): real {
        return [columnWidths.projectWidth, columnWidths.modeWidth, columnWidths.checklistWidth,
                columnWidths.progressWidth, columnWidths.dateWidth, columnWidths.stateWidth][index];
    }
    // The rhythm groups folded away on the work tab, by key.
    property var collapsedSections: ({})
    // The parts of the day folded away in the personal tab's table, by key.
    property var collapsedPersonalBuckets: ({})
    property bool showsFeedbackNotice: false
    // The personal tab's board, once made: its progress is the header's summary there, and what it changes
    // is read again into the personal table.
    property var personalTaskBoard: null
    property var personalBoardScreen: null
    // True for the turn in which the board's load ends: the list that load brings is no change of its own.
    property bool personalBoardLoadEnding_: false
    property bool firstLoadEnded: false

    // The waiting target was applied; the host clears both.
    signal navigationTargetHandled()
    signal openAgendaRequested()
    // A project's id, or empty for the Projects list.
    signal openProjectRequested(string projectId)
    // The record of a row: its kind ("task", "reminder", …), scope, project and source ids.
    signal openSourceRequested(string kind, string scope, string projectId, string sourceId)

    AllTasksModel {
        id: overviewModel
        store: root.store
        notifications: root.notifications
        languageCode: Loc.languageCode
        personalBoardLeftOut: root.personalTaskBoard ? root.personalTaskBoard.recordsLeftOut : 0
    }
    AllTasksScreen {
        id: screenModel
        model: overviewModel
    }
    AllTasksReminderComposer {
        id: composerModel
        model: overviewModel
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
    }
    Binding { target: screenModel.rows; property: "languageCode"; value: Loc.languageCode }
    Binding { target: screenModel.rows; property: "twelveHour"; value: Loc.localePreferences.timeFormat === "h12" }
    Binding { target: screenModel.rows; property: "currentUser"; value: root.currentUser }
    Binding {
        target: screenModel.rows
        property: "personalShowsCompleted"
        // Written after the change that caused it: the board going with the tab changes the rows, which the
        // personal tab's own Loader reads.
        delayed: true
        value: root.personalBoardScreen !== null && root.personalBoardScreen.showCompleted
    }
    // The personal table's rows open and tick in the personal board: its panel's task is the selected row, and
    // what it is changing the busy rows.
    Binding {
        target: screenModel.rows
        property: "personalSelectedTaskId"
        delayed: true
        value: root.personalTaskBoard ? root.personalTaskBoard.selectedTaskId : ""
    }
    // The personal tab has one category choice, the board's rail: its table lists what the board's counts count.
    Binding {
        target: screenModel.rows
        property: "personalCategoryChosen"
        delayed: true
        value: root.personalTaskBoard !== null && root.personalTaskBoard.categoryFilter.length > 0
    }
    Binding {
        target: screenModel.rows
        property: "personalCategoryTaskIds"
        delayed: true
        value: root.personalTaskBoard ? root.personalTaskBoard.categoryTaskIdTexts : []
    }
    Binding {
        target: screenModel.rows
        property: "personalBusyTaskIds"
        delayed: true
        value: root.personalTaskBoard ? root.personalTaskBoard.mutatingTaskIdTexts : []
    }
    // Delayed: the rows it changes are read by the layout's own inputs.
    Binding { target: screenModel.rows; property: "compact"; value: root.layout.listWidth < 900; delayed: true }

    readonly property allTasksContentLayout layout: {
        screenModel.inspectorPresented;
        screenModel.tab;
        return screenModel.layout(root.width, screenModel.storedPanelWidth);
    }

    function loadWhenReady() {
        if (!overviewModel.store.isNull && !overviewModel.hasSnapshot && !overviewModel.isLoading)
            overviewModel.load();
    }
    function applyNavigationTarget() {
        if (!firstLoadEnded || (navigationTargetId.length === 0 && navigationTargetTab.length === 0))
            return;
        screenModel.applyNavigationTarget(navigationTargetId, navigationTargetTab);
        navigationTargetHandled();
    }
    function openSelectedSource() {
        root.openSourceRequested(screenModel.selectedKind, screenModel.selectedScope, screenModel.selectedProjectId,
                                 screenModel.selectedSourceId);
    }
    function toggleSection(key: string) {
        const next = Object.assign({}, collapsedSections);
        if (next[key])
            delete next[key];
        else
            next[key] = true;
        collapsedSections = next;
    }
    function togglePersonalBucket(key: string) {
        const next = Object.assign({}, collapsedPersonalBuckets);
        if (next[key])
            delete next[key];
        else
            next[key] = true;
        collapsedPersonalBuckets = next;
    }
    // A row of the personal table opens its task in the board's panel; a second click closes it.
    function openPersonalTask(itemId: string) {
        const taskId = root.rows.taskIdOf(itemId);
        if (!root.personalTaskBoard || taskId.length === 0)
            return;
        root.personalTaskBoard.selectedTaskId = root.personalTaskBoard.selectedTaskId === taskId ? "" : taskId;
    }

    // ---- Escape ----
    // The personal tab's table, once made: the row of a task closed by Escape takes the keyboard there.
    property Item personalRhythmTable: null
    // Asks the shown work row of that id to take the keyboard, for the reason given (a click: without its ring).
    signal focusWorkRowRequested(string itemId, int reason)
    readonly property bool personalPanelOpen: screenModel.tab === "personal" && root.personalTaskBoard !== null
                                              && root.personalTaskBoard.selectedTaskId.length > 0
    readonly property bool panelOpen: personalPanelOpen || (screenModel.tab !== "personal" && screenModel.inspectorPresented)
    function holdsFocus(item: Item): bool {
        for (let step = item; step; step = step.parent) {
            if (step === root)
                return true;
        }
        return false;
    }
    // Closes the open panel, personal or work, and gives the keyboard to its row; false when none is open.
    function closeOpenPanel(): bool {
        if (root.personalPanelOpen) {
            const taskId = root.personalTaskBoard.selectedTaskId;
            root.personalTaskBoard.selectedTaskId = "";
            if (root.personalRhythmTable)
                root.personalRhythmTable.focusTaskRequested(taskId, Qt.TabFocusReason);
            return true;
        }
        if (root.panelOpen) {
            const itemId = screenModel.selectedItemId;
            screenModel.closeInspector(false);
            root.focusWorkRowRequested(itemId, Qt.TabFocusReason);
            return true;
        }
        return false;
    }
    // From inside the screen Escape comes up from the focused control, which may use it first (a field that
    // cancels its edit); from elsewhere in the window (the focus where a click left it) it comes by the
    // shortcut, which an open popup blocks.
    Keys.onEscapePressed: event => { event.accepted = root.closeOpenPanel(); }
    Shortcut {
        sequence: "Escape"
        context: Qt.WindowShortcut
        enabled: root.visible && root.panelOpen && !root.holdsFocus(root.Window.activeFocusItem)
        onActivated: root.closeOpenPanel()
    }

    Component.onCompleted: loadWhenReady()
    onNavigationTargetIdChanged: applyNavigationTarget()
    onNavigationTargetTabChanged: applyNavigationTarget()
    onQuickTaskComposerSignalChanged: screenModel.selectTab("personal")
    onQuickReminderComposerSignalChanged: {
        screenModel.selectTab("reminders");
        composerModel.expand();
        // The tab switch may have just made the card: it hears the request, and puts the caret in the
        // title, once it exists.
        reminderTitleAsk.restart();
    }
    // Each change opens the reminder composer's card with the caret in its title.
    property int reminderTitleRequests_: 0
    Timer {
        id: reminderTitleAsk
        interval: 0
        onTriggered: ++root.reminderTitleRequests_
    }
    // A task the board added, changed, ticked or deleted is read again with the whole window.
    Connections {
        target: root.personalTaskBoard
        function onIsLoadingChanged() {
            if (root.personalTaskBoard.isLoading)
                return;
            root.personalBoardLoadEnding_ = true;
            personalBoardLoadEnded.restart();
        }
        function onTasksChanged() {
            if (!root.personalBoardLoadEnding_ && overviewModel.hasSnapshot)
                overviewModel.load();
        }

    }
    Timer {
        id: personalBoardLoadEnded
        interval: 0
        onTriggered: root.personalBoardLoadEnding_ = false
    }
    Connections {
        target: overviewModel
        function onStoreChanged() {
            root.loadWhenReady();
        }
        function onChanged() {
            if (!root.firstLoadEnded && !overviewModel.isLoading
                    && (overviewModel.hasSnapshot || overviewModel.errorMessage.length > 0)) {
                root.firstLoadEnded = true;
                root.applyNavigationTarget();
            }
        }
    }

    // ---- Content states ----

    ColumnLayout {
        objectName: "allTasksLoading"
        anchors.centerIn: parent
        visible: overviewModel.isLoading && !overviewModel.hasSnapshot
        spacing: YTheme.spaceL
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
        }
        YText {
            Layout.alignment: Qt.AlignHCenter
            text: Loc.t("Loading All Tasks")
            size: 12
            color: YTheme.textSecondary
        }
    }
    EmptyState {
        objectName: "allTasksLoadError"
        anchors.fill: parent
        visible: !overviewModel.isLoading && !overviewModel.hasSnapshot && overviewModel.errorMessage.length > 0
        systemImage: "exclamationmark.triangle"
        title: Loc.t("Could not load All Tasks")
        message: Loc.t(overviewModel.errorMessage)
    }
    EmptyState {
        objectName: "allTasksNothingLoaded"
        anchors.fill: parent
        visible: !overviewModel.isLoading && !overviewModel.hasSnapshot && overviewModel.errorMessage.length === 0
        systemImage: "checklist"
        title: Loc.t("No overview loaded")
        message: Loc.t("Refresh All Tasks to load the overview snapshot.")
    }

    // ---- The main column ----

    ColumnLayout {
        id: mainColumn
        objectName: "allTasksMainColumn"
        visible: overviewModel.hasSnapshot
        anchors.fill: parent
        anchors.margins: 20
        spacing: YTheme.spaceXl

        AllTasksHeader {
            objectName: "allTasksHeader"
            Layout.fillWidth: true
            tab: screenModel.tab
            statusFilter: screenModel.statusFilter
            upcomingCount: root.rows.upcomingCount
            overdueCount: root.rows.overdueCount
            completedCount: root.rows.completedCount
            hasSummary: screenModel.tab === "reminders" ? root.rows.hasSummary
                        : screenModel.tab === "personal" && root.personalTaskBoard !== null
                          && root.personalTaskBoard.progressTotal > 0
            openCount: screenModel.tab === "reminders" ? root.rows.summaryOpenCount
                       : root.personalTaskBoard
                         ? root.personalTaskBoard.progressTotal - root.personalTaskBoard.progressDone : 0
            doneCount: screenModel.tab === "reminders" ? root.rows.summaryDoneCount
                       : root.personalTaskBoard ? root.personalTaskBoard.progressDone : 0
            totalCount: screenModel.tab === "reminders" ? root.rows.summaryTotalCount
                        : root.personalTaskBoard ? root.personalTaskBoard.progressTotal : 0
            visibleCount: root.rows.itemCount
            categoryLabels: root.rows.categoryLabels
            selectedCategoryLabel: screenModel.categoryFilter
            isLoadingCategories: overviewModel.isLoadingCategories
            showsFilters: screenModel.tab === "reminders"
            showsCategoryStrip: screenModel.tab !== "work"
            onTabPicked: tab => screenModel.selectTab(tab)
            onStatusFilterPicked: filter => screenModel.selectStatusFilter(filter)
            onCategoryPicked: label => screenModel.selectCategory(label)
            onOpenAgendaRequested: root.openAgendaRequested()
            onFeedbackRequested: root.showsFeedbackNotice = true
        }

        // Nothing is sent anywhere: the notice only says so.
        YSurface {
            objectName: "feedbackNotice"
            visible: root.showsFeedbackNotice
            Layout.fillWidth: true
            implicitHeight: feedbackRow.implicitHeight + 24
            kind: YTheme.Card
            radius: YTheme.radiusCard
            stroke: true
            shadow: false
            RowLayout {
                id: feedbackRow
                anchors.fill: parent
                anchors.margins: YTheme.spaceXl
                spacing: YTheme.spaceL
                YIcon { name: "bubble.left.and.text.bubble.right"; size: YTheme.iconM; color: YTheme.accent }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: YTheme.spaceXxs
                    YText {
                        text: Loc.t("Feedback is not connected yet")
                        size: 12.5
                        weight: Font.DemiBold
                        color: YTheme.textPrimary
                    }
                    YText {
                        Layout.fillWidth: true
                        text: Loc.t("Sending feedback is not available in this version of Yorvane yet.")
                        size: 11.5
                        color: YTheme.textSecondary
                        wrapMode: Text.Wrap
                    }
                }
                YButton {
                    objectName: "feedbackOkButton"
                    text: Loc.t("OK")
                    onClicked: root.showsFeedbackNotice = false
                }
            }
        }

        RowLayout {
            objectName: "allTasksErrorBanner"
            visible: overviewModel.hasSnapshot && overviewModel.errorMessage.length > 0
            Layout.fillWidth: true
            spacing: YTheme.spaceM
            ErrorBanner {
                Layout.fillWidth: true
                message: Loc.t(overviewModel.errorMessage)
            }
            YButton {
                variant: YButtonStyle.Secondary
                text: Loc.t("Retry")
                onClicked: overviewModel.load()
            }
        }

        ErrorBanner {
            objectName: "allTasksLeftOutNotice"
            visible: overviewModel.hasSnapshot && overviewModel.recordsLeftOutNotice.length > 0
            Layout.fillWidth: true
            message: overviewModel.recordsLeftOutNotice
        }

        // The personal tab: the personal task board, grouped by the time of day. The layout lists the slot,
        // never the board the Loader makes and lets go.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: personalBoard.active
            implicitWidth: personalBoard.implicitWidth
            implicitHeight: personalBoard.implicitHeight
            Loader {
                id: personalBoard
                objectName: "personalBoard"
                anchors.fill: parent
                active: screenModel.tab === "personal" && overviewModel.hasSnapshot
                sourceComponent: TaskBoardView {
                    store: root.store
                    placeholder: Loc.t("Add a personal task…")
                    grouping: "dailyRhythm"
                    inspectorPlacement: "board"
                    detailPanelSurfaceStyle: "card"
                    showsImportExportActions: false
                    // The screen's notice over the tabs counts what the board's reads left out.
                    showsRecordsLeftOut: false
                    notesPanelSource: root.notesPanelSource
                    // Its panel closed by its button: the row of the task in the personal table takes the keyboard.
                    onPanelRowWanted: (taskId, reason) => {
                        if (root.personalRhythmTable)
                            root.personalRhythmTable.focusTaskRequested(taskId, reason);
                    }
                    composerOpenSignal: root.quickTaskComposerSignal
                    insetTop: 0
                    insetLeading: 0
                    insetTrailing: 0
                    insetBottom: 18
                    onBoardChanged: root.personalTaskBoard = board
                    Component.onCompleted: {
                        root.personalTaskBoard = board;
                        root.personalBoardScreen = screen;
                    }
                    Component.onDestruction: {
                        root.personalTaskBoard = null;
                        root.personalBoardScreen = null;
                    }
                    // The personal tasks of the window by the time of day, under the board's composer.
                    rowsReplacement: Component {
                        AllTasksPersonalRhythmTable {
                            id: rhythmTable
                            objectName: "personalRhythmTable"
                            Component.onCompleted: root.personalRhythmTable = rhythmTable
                            Component.onDestruction: if (root.personalRhythmTable === rhythmTable) root.personalRhythmTable = null
                            rows: root.rows
                            collapsedKeys: root.collapsedPersonalBuckets
                            onToggleRequested: key => root.togglePersonalBucket(key)
                            onSelectRequested: itemId => root.openPersonalTask(itemId)
                            onToggleTaskRequested: itemId => {
                                const taskId = root.rows.taskIdOf(itemId);
                                if (root.personalTaskBoard && taskId.length > 0)
                                    root.personalTaskBoard.toggleCompletion(taskId);
                            }
                        }
                    }
                }
            }
        }

        // The work and reminders tabs: the list column and, while a row is open, the inspector; a window
        // narrower than both scrolls sideways instead of squeezing the list. Made when one of those tabs is
        // first chosen, then kept.
        Item {
            visible: screenModel.tab !== "personal"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitWidth: listTabsLoader.implicitWidth
            implicitHeight: listTabsLoader.implicitHeight
            Loader {
                id: listTabsLoader
                objectName: "allTasksContentLoader"
                anchors.fill: parent
                active: visible || root.listTabsMade_
                onLoaded: root.listTabsMade_ = true
                sourceComponent: listTabs
            }
        }
    }

    property bool listTabsMade_: false

    Component {
        id: listTabs
        Flickable {
            id: sideways
            objectName: "allTasksContent"
            contentWidth: Math.max(root.totalWidth, width)
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true
            ScrollBar.horizontal: ScrollBar {
                policy: screenModel.inspectorPresented && sideways.interactive ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            Row {
                height: sideways.height
                spacing: root.layout.gap

                ColumnLayout {
                    id: listColumn
                    width: root.listWidth
                    height: parent.height
                    spacing: YTheme.spaceXl

                    AllTasksWorkSummary {
                        objectName: "workSummary"
                        visible: screenModel.tab === "work"
                        Layout.fillWidth: true
                        options: root.rows.projectOptions
                        totalCount: root.rows.upcomingCount + root.rows.overdueCount + root.rows.completedCount
                        selectedProjectId: screenModel.workProjectId
                        store: root.store
                        projectTileSource: root.projectTileSource
                        hasSummary: root.rows.hasSummary
                        openCount: root.rows.summaryOpenCount
                        doneCount: root.rows.summaryDoneCount
                        totalDoneCount: root.rows.summaryTotalCount
                        onProjectPicked: projectId => screenModel.selectWorkProject(projectId)
                    }
                    AllTasksWorkCategoryBar {
                        objectName: "workCategoryBar"
                        visible: screenModel.tab === "work"
                        Layout.fillWidth: true
                        statusFilter: screenModel.statusFilter
                        labels: root.rows.categoryLabels
                        selectedLabel: screenModel.categoryFilter
                        isLoading: overviewModel.isLoadingCategories
                        upcomingCount: root.rows.upcomingCount
                        overdueCount: root.rows.overdueCount
                        completedCount: root.rows.completedCount
                        onPicked: label => screenModel.selectCategory(label)
                        onStatusFilterPicked: filter => screenModel.selectStatusFilter(filter)
                    }

                    AllTasksRemindersIntro {
                        objectName: "remindersIntro"
                        visible: screenModel.tab === "reminders"
                        composerAvailable: overviewModel.canCreateReminders
                        Layout.fillWidth: true
                    }
                    AllTasksReminderComposerCard {
                        objectName: "reminderComposer"
                        visible: screenModel.tab === "reminders"
                        Layout.fillWidth: true
                        composer: composerModel
                        openSignal: root.reminderTitleRequests_
                    }
                    AllTasksReminderGlance {
                        objectName: "reminderGlance"
                        visible: glanceModel.hasItems
                        Layout.fillWidth: true
                        glanceModel: AllTasksGlanceModel { id: glanceModel; rows: root.rows }
                    }

                    YSurface {
                        objectName: "allTasksEmptyCard"
                        visible: root.rows.itemCount === 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: 300
                        kind: YTheme.Card
                        radius: YTheme.radiusCard
                        stroke: true
                        shadow: false
                        EmptyState {
                            anchors.fill: parent
                            systemImage: screenModel.tab === "work" ? "briefcase" : "bell"
                            title: root.rows.emptyTitle
                            message: screenModel.tab === "work"
                                     ? Loc.t("Project tasks from the overview snapshot appear here.")
                                     : Loc.t("Manual cloud reminders and generated source reminders appear here.")
                        }
                    }

                    ListView {
                        id: list
                        objectName: "allTasksList"
                        visible: root.rows.itemCount > 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: root.rows.rows
                        reuseItems: true
                        ScrollBar.vertical: ScrollBar {}
                        footer: Item {
                            width: list.width
                            height: moreButton.visible ? moreButton.height + 14 : 8
                            AbstractButton {
                                id: moreButton
                                objectName: "loadMoreRemindersButton"
                                Accessible.name: Loc.t("Load next 30 days")
                                visible: screenModel.tab === "reminders" && overviewModel.futureWindowDays < 180
                                enabled: !overviewModel.isLoading
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 8
                                implicitHeight: 34
                                implicitWidth: implicitContentWidth + 24
                                focusPolicy: Qt.TabFocus
                                Keys.onReturnPressed: moreButton.clicked()
                                Keys.onEnterPressed: moreButton.clicked()
                                YFocusRing { shown: moreButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                                hoverEnabled: true
                                ToolTip.visible: hovered
                                ToolTip.delay: 600
                                ToolTip.text: Loc.t("Extend the Reminders window by 30 days without requesting an unbounded future range.")
                                onClicked: screenModel.extendWindow()
                                background: Rectangle {
                                    radius: YTheme.radiusControl
                                    color: YTheme.opacity(YTheme.accentSoft, 0.28)
                                    border.width: 0.55
                                    border.color: YTheme.border
                                }
                                contentItem: Item {
                                    implicitWidth: children[0].implicitWidth
                                    implicitHeight: children[0].implicitHeight
                                    Row {
                                        anchors.centerIn: parent
                                        spacing: 7
                                        // While the longer window loads, a spinner stands where the symbol was.
                                        BusyIndicator {
                                            objectName: "loadMoreRemindersSpinner"
                                            anchors.verticalCenter: parent.verticalCenter
                                            visible: overviewModel.isLoading
                                            running: visible
                                            implicitWidth: 14
                                            implicitHeight: 14
                                        }
                                        YIcon {
                                            anchors.verticalCenter: parent.verticalCenter
                                            visible: !overviewModel.isLoading
                                            name: "calendar.badge.plus"
                                            size: 11
                                            color: YTheme.accent
                                        }
                                        YText {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: Loc.t("Load next 30 days")
                                            size: 12
                                            weight: Font.DemiBold
                                            color: YTheme.accent
                                        }
                                    }
                                }
                            }
                        }
                        delegate: Column {
                            id: rowItem
                            required property allTasksRowEntry modelData
                            readonly property bool collapsed: root.collapsedSections[modelData.sectionKey] === true
                            width: list.width

                            AbstractButton {
                                id: sectionHeader
                                objectName: "sectionHeader-" + rowItem.modelData.sectionKey
                                readonly property bool workHeader: screenModel.tab === "work"
                                // What the header does, for its tooltip and a screen reader.
                                readonly property string toggleLabel: (rowItem.collapsed ? Loc.t("Expand %1") : Loc.t("Collapse %1"))
                                                                      .arg(rowItem.modelData.sectionTitle)
                                visible: rowItem.modelData.sectionStart
                                width: parent.width
                                height: visible ? (workHeader ? workRow.implicitHeight + 20 : 38) : 0
                                focusPolicy: Qt.TabFocus
                                Keys.onReturnPressed: sectionHeader.clicked()
                                Keys.onEnterPressed: sectionHeader.clicked()
                                YFocusRing { shown: sectionHeader.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                                enabled: workHeader
                                hoverEnabled: workHeader
                                Accessible.name: workHeader ? toggleLabel : rowItem.modelData.sectionTitle
                                ToolTip.visible: workHeader && hovered
                                ToolTip.delay: 600
                                ToolTip.text: toggleLabel
                                onClicked: root.toggleSection(rowItem.modelData.sectionKey)
                                background: Rectangle {
                                    radius: 10
                                    color: sectionHeader.workHeader
                                           ? YTheme.opacity(YTheme.surfaceMuted, YTheme.dark ? 0.13 : 0.09)
                                           : YTheme.opacity(YTheme.surfaceMuted, YTheme.dark ? 0.42 : 0.38)
                                }
                                // The header's lines are its own children, not a content item, so that
                                // the work line can be measured by its id.
                                Item {
                                    anchors.fill: parent
                                    RowLayout {
                                        visible: !sectionHeader.workHeader
                                        anchors.fill: parent
                                        spacing: YTheme.spaceM
                                        Item { implicitWidth: 6 }
                                        YIcon {
                                            name: rowItem.modelData.sectionSymbol
                                            size: 11.5
                                            color: rowItem.modelData.sectionTint.length > 0
                                                   ? YTheme[rowItem.modelData.sectionTint] : YTheme.textSecondary
                                        }
                                        YText {
                                            text: rowItem.modelData.sectionTitle
                                            size: 12
                                            weight: Font.Bold
                                            color: YTheme.textPrimary
                                        }
                                        YText {
                                            Layout.fillWidth: true
                                            text: rowItem.modelData.sectionSubtitle
                                            size: 11
                                            weight: Font.Medium
                                            color: YTheme.textTertiary
                                            elide: Text.ElideRight
                                        }
                                        YText {
                                            text: String(rowItem.modelData.sectionCount)
                                            size: 11
                                            weight: Font.Bold
                                            color: YTheme.textSecondary
                                        }
                                        Item { implicitWidth: 6 }
                                    }
                                    // The work header: the group's title over its hours and count, then the
                                    // titles of the row's columns, each above its column.
                                    RowLayout {
                                        id: workRow
                                        visible: sectionHeader.workHeader
                                        anchors.fill: parent
                                        anchors.leftMargin: YTheme.spaceXl
                                        anchors.rightMargin: YTheme.spaceXl
                                        anchors.topMargin: YTheme.spaceL
                                        anchors.bottomMargin: YTheme.spaceL
                                        spacing: YTheme.spaceM
                                        Item { implicitWidth: 22; implicitHeight: 1 }
                                        Item { implicitWidth: 20; implicitHeight: 1 }
                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            Layout.minimumWidth: 60
                                            spacing: YTheme.spaceXxs
                                            RowLayout {
                                                Layout.fillWidth: true
                                                spacing: YTheme.spaceS
                                                YIcon {
                                                    name: rowItem.modelData.sectionSymbol
                                                    size: 11.5
                                                    color: rowItem.modelData.sectionTint.length > 0
                                                           ? YTheme[rowItem.modelData.sectionTint] : YTheme.textSecondary
                                                }
                                                YText {
                                                    text: Loc.t("Task")
                                                    size: 11.5
                                                    weight: Font.DemiBold
                                                    color: YTheme.textPrimary
                                                }
                                                YText {
                                                    text: "·"
                                                    size: 11.5
                                                    weight: Font.DemiBold
                                                    color: YTheme.textTertiary
                                                }
                                                YText {
                                                    objectName: "sectionTitle"
                                                    text: rowItem.modelData.sectionTitle
                                                    size: 11.5
                                                    weight: Font.DemiBold
                                                    color: YTheme.textPrimary
                                                    maximumLineCount: 1
                                                }
                                                Item { Layout.fillWidth: true }
                                            }
                                            YText {
                                                objectName: "sectionSummary"
                                                Layout.fillWidth: true
                                                text: rowItem.modelData.sectionSubtitle
                                                size: 10.2
                                                weight: Font.Medium
                                                color: YTheme.textTertiary
                                                elide: Text.ElideRight
                                                maximumLineCount: 1
                                            }
                                        }
                                        Row {
                                            spacing: YTheme.spaceM
                                            Repeater {
                                                model: sectionHeader.workHeader ? root.rows.workColumns : null
                                                delegate: Item {
                                                    id: column
                                                    required property string title
                                                    required property string shown
                                                    required property string symbol
                                                    required property real columnWidth
                                                    required property int index
                                                    objectName: "workColumn"
                                                    // As wide as the rows' cells of the column in this language; the
                                                    // state's goes with the state under the titles.
                                                    readonly property bool stateColumn: index === root.rows.workColumns.count - 1
                                                    visible: !column.stateColumn || columnWidths.showsStateColumn
                                                    width: root.columnWidthAt(column.index)
                                                    height: columnLabel.implicitHeight
                                                    Accessible.name: column.title
                                                    ToolTip.visible: columnHover.hovered
                                                    ToolTip.delay: 600
                                                    ToolTip.text: column.title
                                                    HoverHandler { id: columnHover }
                                                    Row {
                                                        id: columnLabel
                                                        width: parent.width
                                                        spacing: YTheme.spaceXs
                                                        YIcon {
                                                            id: columnIcon
                                                            anchors.verticalCenter: parent.verticalCenter
                                                            name: column.symbol
                                                            size: 10.5
                                                            color: YTheme.textTertiary
                                                        }
                                                        // The column is as wide as its title: the title
                                                        // takes its own width.
                                                        YText {
                                                            objectName: "workColumnText"
                                                            anchors.verticalCenter: parent.verticalCenter
                                                            visible: column.shown.length > 0
                                                            text: column.shown
                                                            size: 11
                                                            weight: Font.Medium
                                                            color: YTheme.textTertiary
                                                            maximumLineCount: 1
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                        Item {
                                            implicitWidth: 22
                                            implicitHeight: 12
                                            YIcon {
                                                objectName: "sectionChevron"
                                                anchors.centerIn: parent
                                                name: rowItem.collapsed ? "chevron.down" : "chevron.up"
                                                size: 9.5
                                                color: YTheme.textTertiary
                                            }
                                        }
                                    }
                                }
                            }
                            AllTasksOverviewRow {
                                id: overviewRow
                                visible: !rowItem.collapsed
                                width: parent.width
                                columns: columnWidths
                                height: visible ? implicitHeight : 0
                                entry: rowItem.modelData
                                onSelectRequested: screenModel.selectItem(rowItem.modelData.itemId)
                                onOpenProjectRequested: projectId => root.openProjectRequested(projectId)
                                onToggleTaskRequested: overviewModel.toggleTask(rowItem.modelData.itemId)
                                onToggleReminderRequested: overviewModel.toggleReminder(rowItem.modelData.itemId)
                                Connections {
                                    target: root
                                    function onFocusWorkRowRequested(itemId: string, reason: int) {
                                        if (itemId === rowItem.modelData.itemId && overviewRow.visible)
                                            overviewRow.takeKeyboard(reason);
                                    }
                                }
                            }
                        }
                    }
                }

                AllTasksInspector {
                    objectName: "allTasksInspector"
                    // Hidden at its own width: the Row leaves it out, and its panels are never squeezed to nothing
                    // while they change.
                    visible: screenModel.inspectorPresented
                    width: root.layout.panelWidth
                    height: parent.height
                    screen: screenModel
                    model: overviewModel
                    store: root.store
                    notesPanelSource: root.notesPanelSource
                    onCloseRequested: screenModel.closeInspector(false)
                    onTaskPanelClosed: screenModel.closeInspector(true)
                    onTaskRowKeyboardWanted: reason => root.focusWorkRowRequested(screenModel.selectedItemId, reason)
                    onOpenSourceRequested: root.openSelectedSource()
                }
            }
        }
    }
}
