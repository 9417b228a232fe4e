// The header, rows and footer of the table are components of this file that the list view creates in this
// file's context; Qt 6.4 cannot create them through the list view once they are marked bound, so the linter
// is told that their names from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.Kit
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The screen of one task list: the category rail (with a project's status controls above it), the inline
// composer, the board's message place (the import line and the error banner), the table, and beside them the
// inspector of the selected task with a handle that resizes it. Hosts tune it through its properties and
// ask it to act by changing the signal counters; the first value of a counter does nothing.
Item {
    id: root

    // The board's model; the host may give one, else the screen makes its own from store and projectId.
    property TaskBoardModel board: null
    // A store handle (from the application state); used only when no board is given.
    property dataStoreHandle store
    property string projectId
    property string placeholder: Loc.t("Add a task")
    // "flat" or "dailyRhythm".
    property string grouping: "flat"
    // "board": the inspector follows the selection at its chosen width; "taskList": it takes at most 42 %.
    property string inspectorPlacement: "taskList"
    property string detailPanelSurfaceStyle: "card"
    property real insetTop: 0
    property real insetLeading: YTheme.pagePadding
    property real insetBottom: YTheme.pageBottomPadding
    property real insetTrailing: YTheme.pagePadding
    property bool suppressesDetailPanel: false
    // A pane of the host stands beside the board (a project's share pane): the table takes its compact rows,
    // so that each task's date and menu stay in view without scrolling sideways.
    property bool compactColumns: false
    property bool showsCompletedToggleInToolbar: true
    property bool showsImportExportActions: true
    // False where the host tells the records its reads left out for its whole screen, the board's among them.
    property bool showsRecordsLeftOut: true
    property int importRequestSignal: 0
    property int dismissDetailSignal: 0
    property int composerOpenSignal: 0
    // A task the host wants shown; cleared once it is selected.
    property string taskNavigationTargetId
    // The URL of the notes panel the task detail panel shows, from the host.
    property string notesPanelSource
    // A host's own list of the tasks, shown under the composer in place of the board's rows; the rail, the
    // composer and the inspector stay the board's.
    property Component rowsReplacement: null

    readonly property alias screen: screenModel
    // The composer inside the table's header, once the header exists.
    property TableComposer composerItem: null
    // Once the inspector was shown its panel stays made, keeping what it shows while hidden.
    readonly property bool inspectorShown: !suppressesDetailPanel && board !== null && board.selectedTaskId.length > 0

    // Escape closes the open task panel wherever the keyboard is on the screen, and gives the keyboard to the
    // panel's row. A host that shows its own rows (All Tasks' personal tab) closes the panel itself, as it
    // knows where its rows are.
    readonly property bool closesPanelOnEscape: inspectorShown && rowsReplacement === null
    // The panel was closed by its button: the row of its task takes the keyboard, from the board's rows or the
    // host's (panelRowWanted).
    signal panelRowWanted(string taskId, int reason)
    function closePanel(reason = Qt.TabFocusReason): bool {
        if (!closesPanelOnEscape)
            return false;
        const taskId = board.selectedTaskId;
        board.selectedTaskId = "";
        const at = screenModel.lineOfTask(taskId);
        if (at >= 0) {
            table.positionViewAtIndex(at, ListView.Contain);
            const line = table.itemAtIndex(at) as TaskTableLine;
            if (line)
                line.takeKeyboard(reason);
        }
        return true;
    }
    function holdsFocus(item: Item, within: Item): bool {
        for (let step = item; step; step = step.parent) {
            if (step === within)
                return true;
        }
        return false;
    }
    // From inside the board Escape comes up from the focused control, which may use it first (a field that
    // cancels its edit); from elsewhere in the window it comes by the shortcut, which an open popup blocks.
    Keys.onEscapePressed: event => { event.accepted = root.closePanel(); }
    Shortcut {
        sequence: "Escape"
        context: Qt.WindowShortcut
        enabled: root.visible && root.closesPanelOnEscape && !root.holdsFocus(root.Window.activeFocusItem, root)
        onActivated: root.closePanel()
    }

    onImportRequestSignalChanged: csv.chooseImportFile()
    onDismissDetailSignalChanged: if (board) board.selectedTaskId = ""
    onComposerOpenSignalChanged: if (composerItem) composerItem.open(true)
    onTaskNavigationTargetIdChanged: applyNavigationTarget()

    function applyNavigationTarget() {
        if (taskNavigationTargetId.length > 0 && screenModel.selectIfLoaded(taskNavigationTargetId))
            taskNavigationTargetId = "";
    }

    // The task ticked while the keyboard was on its row, and the rows after and before it then: when the tick takes
    // the row out of the table, the keyboard goes to the row again if the table shows it anew, else to the next
    // row, else to the one before, else to the Add Task field.
    property string keyboardTickId_: ""
    property var focusHeirs_: []
    function noteKeyboardTick(taskId: string) {
        root.keyboardTickId_ = taskId;
        const heirs = [taskId];
        for (const beside of screenModel.rowsBeside(taskId))
            heirs.push(beside);
        root.focusHeirs_ = heirs;
    }
    function lineLeft(taskId: string) {
        if (taskId.length > 0 && taskId === root.keyboardTickId_) {
            root.keyboardTickId_ = "";
            focusHandOver.restart();
        }
    }
    // After the table settles: the lines of the rows around it may be made again in the same change.
    Timer {
        id: focusHandOver
        interval: 0
        onTriggered: {
            const heirs = root.focusHeirs_;
            root.focusHeirs_ = [];
            for (const heir of heirs) {
                const at = screenModel.lineOfTask(heir);
                if (at < 0)
                    continue;
                table.positionViewAtIndex(at, ListView.Contain);
                const line = table.itemAtIndex(at) as TaskTableLine;
                if (line) {
                    line.takeKeyboard();
                    return;
                }
            }
            if (root.composerItem)
                root.composerItem.takeKeyboard();
        }
    }

    Component {
        id: boardFactory
        TaskBoardModel {}
    }
    // The board is made once the view is complete (every property a host passes at creation is set by then)
    // and has a store; a store given later makes it then. A task asked for at creation is selected once the
    // board has loaded it.
    property bool complete_: false
    function ensureBoard() {
        if (complete_ && !board && !store.isNull) {
            // Loading before it is shown: the table's first lines are the loading line, not an empty table
            // made and thrown away at once.
            const made = boardFactory.createObject(root, { store: root.store, projectId: root.projectId });
            made.load();
            board = made;
        }
    }
    Component.onCompleted: {
        complete_ = true;
        ensureBoard();
        applyNavigationTarget();
    }
    onStoreChanged: ensureBoard()
    // A long board makes the lines on screen only, until the person reaches for the table.
    YListReach {
        id: tableReach
        view: table
        bar: table.ScrollBar.vertical
    }
    Connections {
        target: root.board
        function onIsLoadingChanged() {
            if (root.board.isLoading)
                return;
            root.applyNavigationTarget();
            if (root.retryKeyboard_) {
                root.retryKeyboard_ = false;
                retryHandOver.restart();
            }
        }
    }

    // Try Again goes with the lines it stood in: the keyboard that was on it waits on Add Task while the board
    // reads again, then goes to the first line a person uses, a task's row or the Try Again of a read that failed
    // again, unless the person moved it out of the table meanwhile.
    property bool retryKeyboard_: false
    function keyboardAfterRetry() {
        if (!root.composerItem)
            return;
        root.retryKeyboard_ = true;
        root.composerItem.takeKeyboard();
    }
    Timer {
        id: retryHandOver
        interval: 0
        onTriggered: {
            // The table hands its keyboard to its current line as it is made anew: still the table's.
            if (!root.holdsFocus(root.Window.activeFocusItem, table))
                return;
            for (let at = 0; at < table.count; ++at) {
                const line = table.itemAtIndex(at) as TaskTableLine;
                if (line && line.takesKeyboard) {
                    table.positionViewAtIndex(at, ListView.Contain);
                    line.takeKeyboard();
                    return;
                }
            }
        }
    }

    TaskBoardScreen {
        id: screenModel
        board: root.board
        grouping: root.grouping
        showsCompletedToggleInToolbar: root.showsCompletedToggleInToolbar
        suppressesDetailPanel: root.suppressesDetailPanel
        languageCode: Loc.languageCode
        localePreferences: Loc.localePreferences
        availableWidth: root.inspectorPlacement === "taskList" ? root.width : 0
    }

    TaskCsvFileDialogs {
        id: csv
        model: root.board
    }

    Popup {
        id: categorySheet
        objectName: "categorySheet"
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        modal: true
        // A modal sheet holds the keyboard while open, so that Tab walks its controls and Escape gives it back.
        focus: true
        padding: 0
        // The sheet's own card laid on the page's colour: nothing shows through it.
        background: Rectangle {
            radius: 14
            color: YTheme.popupSurface
        }
        // Made on opening, and only then read: most visits never edit the categories.
        Loader {
            id: categoryContent
            function follow() {
                if (!categorySheet.visible)
                    source = "";
                else if (!item)
                    setSource(Qt.resolvedUrl("CategoryManagerSheet.qml"), { model: Qt.binding(() => root.board) });
            }
            Connections {
                target: categorySheet
                function onVisibleChanged() { categoryContent.follow(); }
            }
            Connections {
                target: categoryContent.item
                ignoreUnknownSignals: true
                function onDismissRequested() { categorySheet.close(); }
            }
        }
    }

    readonly property real inspectorWidth: inspectorPlacement === "taskList" ? screenModel.inspectorWidth : screenModel.panelWidth
    readonly property real reservedWidth: inspectorShown ? inspectorWidth + YTheme.resizeHandleWidth + insetTrailing : 0
    readonly property real trailingInset: inspectorShown ? Math.max(insetTrailing - YTheme.resizeHandleWidth, 0) : insetTrailing
    readonly property real listColumnWidth: Math.max(TaskBoardMetrics.listMinWidth, width - reservedWidth)
    readonly property real tableMinimumWidth: compactColumns ? TaskRowLook.compactMinimumWidth(screenModel.showsAssignee)
                                                             : screenModel.tableMinimumWidth
    readonly property real contentWidth: Math.max(listColumnWidth, tableMinimumWidth + insetLeading + trailingInset)

    Flickable {
        id: sideways
        width: root.listColumnWidth
        height: root.height
        contentWidth: root.contentWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        interactive: contentWidth > width
        // While the table is wider than its column (the inspector beside it at the smaller window sizes) the bar
        // stays on screen, so that the columns beyond the edge are seen to be there.
        ScrollBar.horizontal: ScrollBar {
            objectName: "sidewaysScrollBar"
            policy: sideways.interactive ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        ListView {
            id: table
            objectName: "taskTable"
            width: root.contentWidth
            height: sideways.height
            clip: true
            reuseItems: true
            cacheBuffer: tableReach.cacheBuffer
            boundsBehavior: Flickable.StopAtBounds
            model: root.rowsReplacement ? null : screenModel.entries
            ScrollBar.vertical: ScrollBar {}

            header: Column {
                x: root.insetLeading
                Component.onCompleted: root.composerItem = composer
                width: root.contentWidth - root.insetLeading - root.trailingInset
                topPadding: root.insetTop
                bottomPadding: YTheme.cardSpacing
                spacing: YTheme.cardSpacing

                // Made for a project's board only: a personal board never shows it.
                Loader {
                    objectName: "projectControlsCard"
                    active: screenModel.usesProjectStatusFilters
                    visible: active
                    width: parent.width
                    sourceComponent: TaskBoardProjectControlsCard {
                        statusSummary: screenModel.statusSummary === undefined ? null : screenModel.statusSummary
                        visibleCount: screenModel.visibleCount
                        snapshot: ({ projectStatusCounts: { upcoming: screenModel.upcomingCount, overdue: screenModel.overdueCount, completed: screenModel.completedCount } })
                        activeFilter: screenModel.projectStatusFilter
                        onActiveFilterChanged: screenModel.projectStatusFilter = activeFilter
                    }
                }
                TaskBoardCategoryRail {
                    objectName: "categoryRail"
                    width: parent.width
                    board: root.board
                    includesPersonalActions: !screenModel.usesProjectStatusFilters
                    includesProjectActions: screenModel.usesProjectStatusFilters
                    showsCompletedToggleInToolbar: root.showsCompletedToggleInToolbar
                    showsImportExportActions: root.showsImportExportActions
                    isShowingCompleted: screenModel.showCompleted
                    completedCount: screenModel.completedCount
                    onSetShowingCompleted: show => screenModel.showCompleted = show
                    onEditCategories: categorySheet.open()
                    onImportCSV: csv.chooseImportFile()
                    onExportCSV: csv.chooseExportFile()
                }
                Item {
                    width: parent.width
                    implicitHeight: composer.implicitHeight
                    YSurface {
                        anchors.fill: parent
                        kind: YTheme.Card
                        radius: YTheme.radiusCard
                        stroke: true
                        shadow: true
                    }
                    TableComposer {
                        id: composer
                        width: parent.width
                        board: root.board
                        placeholder: root.placeholder
                        layer.enabled: false
                    }
                }
                // Where the board's messages stand while the top of the table is in view; they stay at the top of
                // the column once it is scrolled away.
                Item {
                    id: messageSpot
                    Component.onCompleted: root.messageSpotItem = messageSpot
                    width: parent.width
                    height: messagePlace.shown ? messagePlace.height : 0
                    visible: height > 0
                }
                Loader {
                    objectName: "hostRows"
                    active: root.rowsReplacement !== null
                    visible: active
                    width: parent.width
                    sourceComponent: root.rowsReplacement
                }
            }

            // The line under the pointer, read again as the table moves under a still pointer.
            HoverHandler { id: tableHover }
            readonly property int pointedLine: {
                if (!tableHover.hovered)
                    return -1;
                const at = table.mapFromItem(null, tableHover.point.scenePosition.x, tableHover.point.scenePosition.y);
                return table.indexAt(at.x + table.contentX, at.y + table.contentY);
            }

            // Completing a task moves its row (or hides it): each row's tick stays on its own task while the
            // table moves under the pointer.
            RowActionGuard {
                id: rowActions
                area: table
                running: !!root.board && root.board.mutatingTaskIdTexts.length > 0
            }
            delegate: TaskTableLine {
                id: lineView
                actionGuard: rowActions
                pointedLine: table.pointedLine
                x: root.insetLeading
                width: root.contentWidth - root.insetLeading - root.trailingInset
                board: root.board
                screen: screenModel
                compact: root.compactColumns
                onKeyboardTicked: taskId => root.noteKeyboardTick(taskId)
                onRetriedWithKeyboard: root.keyboardAfterRetry()
                // A tick that leaves the row in the table (a repeating task's next occurrence, or completed tasks
                // shown) keeps the keyboard on it.
                onBusyChanged: if (!lineView.busy && root.keyboardTickId_ === lineView.taskId) root.keyboardTickId_ = ""
                // A line the table lets go waits in its pool, still holding the keyboard unless it is handed on.
                ListView.onPooled: root.lineLeft(lineView.taskId)
                Component.onDestruction: root.lineLeft(lineView.taskId)
            }

            footer: Item {
                width: 1
                height: YTheme.cardSpacing + root.insetBottom
            }

            // While a row is dragged a notch of the wheel moves about three rows, each notch counted.
            WheelHandler {
                enabled: reorder.dragging
                target: null
                onWheel: event => {
                    const rows = 3 * TaskBoardMetrics.rowMinHeight * event.angleDelta.y / 120;
                    table.contentY = Math.max(table.originY, Math.min(table.contentY - rows,
                                              table.originY + table.contentHeight - table.height));
                    reorder.follow();
                }
            }
        }

        // Reordering by the number column: one handler for the whole table, so that a drag outlives the lines
        // it scrolls past (a list that reuses its lines lets them go). Near the table's top or bottom edge the
        // list scrolls by itself, faster the closer the pointer; the row's title follows the pointer, and a
        // line shows where the row will land.
        MouseArea {
            id: reorder
            objectName: "reorderGrip"
            property string taskId: ""
            property string title: ""
            property bool dragging: false
            property real pressY: 0
            // The pointer in the table's own coordinates.
            property real pointerY: 0
            property int targetLine: -1
            property string targetTaskId: ""
            x: root.insetLeading + YTheme.spaceXl
            width: TaskBoardMetrics.positionColumn
            height: table.height
            enabled: root.rowsReplacement === null
            cursorShape: dragging ? Qt.ClosedHandCursor : Qt.ArrowCursor
            preventStealing: true

            function lineAt(y: real): TaskTableLine {
                const at = table.indexAt(root.insetLeading + 1, y + table.contentY);
                return at < 0 ? null : table.itemAtIndex(at) as TaskTableLine;
            }
            // The row the pointer is over takes the dragged row's place.
            function follow() {
                const over = lineAt(Math.max(0, Math.min(pointerY, table.height - 1)));
                if (over && over.isRow && over.entry.reorderable && over.taskId !== taskId) {
                    targetLine = over.index;
                    targetTaskId = over.taskId;
                } else if (over && over.taskId === taskId) {
                    targetLine = -1;
                    targetTaskId = "";
                }
            }
            function finish() {
                dragging = false;
                taskId = "";
                targetLine = -1;
                targetTaskId = "";
                screenModel.finishDrag();
            }
            // How far the list scrolls by itself each frame: nothing away from the edges, more the nearer the
            // pointer is to an edge, and most past it.
            readonly property real edgeStep: {
                if (!dragging)
                    return 0;
                const zone = TaskBoardMetrics.rowMinHeight * 1.5;
                const most = TaskBoardMetrics.rowMinHeight * 10;
                const near = pointerY < zone ? (zone - pointerY) / zone
                                             : pointerY > table.height - zone ? (pointerY - table.height + zone) / zone : 0;
                const step = most * Math.min(1, near) * Math.min(1, near);
                return pointerY < zone ? -step : step;
            }

            onPressed: mouse => {
                const line = lineAt(mapToItem(table, mouse.x, mouse.y).y);
                if (!line || !line.isRow || !line.entry.reorderable || line.entry.isMutating) {
                    mouse.accepted = false;
                    return;
                }
                taskId = line.taskId;
                title = line.entry.title;
                pressY = mouse.y;
                pointerY = mapToItem(table, mouse.x, mouse.y).y;
            }
            onPositionChanged: mouse => {
                if (taskId.length === 0)
                    return;
                pointerY = mapToItem(table, mouse.x, mouse.y).y;
                if (!dragging && Math.abs(mouse.y - pressY) >= Qt.styleHints.startDragDistance) {
                    dragging = true;
                    screenModel.draggedTaskId = taskId;
                }
                if (dragging)
                    follow();
            }
            onReleased: {
                if (dragging && targetTaskId.length > 0)
                    screenModel.dropOn(targetTaskId);
                finish();
            }
            onCanceled: finish()

            Timer {
                interval: 16
                repeat: true
                running: reorder.edgeStep !== 0
                onTriggered: {
                    const top = table.originY;
                    const bottom = table.originY + Math.max(0, table.contentHeight - table.height);
                    const next = Math.max(top, Math.min(bottom, table.contentY + reorder.edgeStep));
                    if (next !== table.contentY) {
                        table.contentY = next;
                        reorder.follow();
                    }
                }
            }
        }
    }

    // What a drag shows: the row's title at the pointer and the line where the row will land.
    Rectangle {
        id: dropLine
        objectName: "dropLine"
        readonly property TaskTableLine target: reorder.targetLine >= 0 ? table.itemAtIndex(reorder.targetLine) as TaskTableLine : null
        readonly property bool below: target !== null && reorder.targetLine > screenModel.lineOfTask(reorder.taskId)
        visible: reorder.dragging && target !== null
        x: root.insetLeading - sideways.contentX
        width: root.listColumnWidth - root.insetLeading - root.trailingInset
        height: 2
        radius: 1
        color: YTheme.accent
        y: {
            table.contentY;
            if (!target)
                return 0;
            return target.mapToItem(root, 0, below ? target.height : target.gap).y - height / 2;
        }
    }
    Rectangle {
        id: dragTitle
        objectName: "dragTitle"
        visible: reorder.dragging
        x: root.insetLeading + TaskBoardMetrics.positionColumn + 2 * YTheme.spaceXl
        y: table.mapToItem(root, 0, reorder.pointerY).y - height / 2
        width: Math.min(dragText.implicitWidth + 2 * YTheme.spaceL, root.listColumnWidth - x - root.trailingInset)
        height: dragText.implicitHeight + 2 * YTheme.spaceM
        radius: YTheme.radiusControl
        color: YTheme.popupSurface
        border.width: YTheme.strokeHairline
        border.color: YTheme.accent
        YText {
            id: dragText
            x: YTheme.spaceL
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * YTheme.spaceL
            text: reorder.title
            size: TaskBoardMetrics.textCell
            weight: Font.DemiBold
            color: YTheme.textPrimary
            elide: Text.ElideRight
        }
    }

    // The board's one message place, at the top of the list column and in view at any scroll position: the
    // last import's line and the banner of what failed, the newer taking the place of the older. It keeps to
    // the visible column whatever the sideways scroll, so that it is read whole.
    property Item messageSpotItem: null
    Column {
        id: messagePlace
        objectName: "boardMessages"
        readonly property bool importShown: root.board !== null && root.board.importMessage.length > 0
        readonly property bool failureShown: root.board !== null && root.board.errorMessage.length > 0
        readonly property bool leftOutShown: root.showsRecordsLeftOut && root.board !== null
                                             && root.board.recordsLeftOutNotice.length > 0
        readonly property bool shown: importShown || failureShown || leftOutShown
        visible: shown
        x: root.insetLeading
        y: {
            // Read again whenever the table or its header moves.
            table.contentY;
            table.originY;
            const header = table.headerItem;
            if (!root.messageSpotItem || !header || header.height <= 0)
                return root.insetTop;
            return Math.max(root.insetTop, root.messageSpotItem.mapToItem(root, 0, 0).y);
        }
        width: root.listColumnWidth - root.insetLeading - root.trailingInset
        spacing: YTheme.spaceS
        bottomPadding: YTheme.cardSpacing
        Rectangle {
            id: importLine
            objectName: "importLine"
            // The import's warnings, opened from its line as its errors show in the banner.
            readonly property var warnings: root.board ? root.board.importWarnings : []
            property bool warningsOpen: false
            visible: messagePlace.importShown
            width: parent.width
            height: importColumn.implicitHeight + 2 * YTheme.spaceM
            radius: 8
            color: YTheme.popupSurface
            Connections {
                target: root.board
                function onImportMessageChanged() { importLine.warningsOpen = false; }
            }
            Column {
                id: importColumn
                x: YTheme.spaceL
                y: YTheme.spaceM
                width: importLine.width - 2 * YTheme.spaceL
                spacing: YTheme.spaceS
                Row {
                    id: importRow
                    spacing: YTheme.spaceM
                    YIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "tray.and.arrow.down"
                        size: TaskBoardMetrics.textTab
                        color: YTheme.info
                    }
                    YText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, importColumn.width - YTheme.spaceL - TaskBoardMetrics.textTab
                                        - (warningsToggle.visible ? warningsToggle.width + YTheme.spaceM : 0))
                        text: root.board ? root.board.importMessage : ""
                        size: TaskBoardMetrics.textCell
                        color: YTheme.textSecondary
                        elide: Text.ElideRight
                    }
                    YButton {
                        id: warningsToggle
                        objectName: "importWarningsToggle"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: importLine.warnings.length > 0
                        variant: YButtonStyle.Secondary
                        controlSize: YButtonStyle.Mini
                        text: importLine.warningsOpen ? Loc.t("Hide warnings")
                                                      : Loc.count(importLine.warnings.length, "Show 1 warning",
                                                                  "Show %1 warnings")
                        onClicked: importLine.warningsOpen = !importLine.warningsOpen
                    }
                }
                Column {
                    objectName: "importWarnings"
                    visible: importLine.warningsOpen
                    width: parent.width
                    spacing: YTheme.spaceXs
                    Repeater {
                        model: importLine.warningsOpen ? importLine.warnings : []
                        delegate: YText {
                            required property string modelData
                            objectName: "importWarning"
                            width: importColumn.width
                            leftPadding: TaskBoardMetrics.textTab + YTheme.spaceM
                            text: modelData
                            size: TaskBoardMetrics.textCell
                            color: YTheme.textSecondary
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
        // Laid on the popup colour: rows scrolled under it do not show through.
        Rectangle {
            visible: messagePlace.failureShown
            width: parent.width
            height: banner.height
            radius: 8
            color: YTheme.popupSurface
            ErrorBanner {
                id: banner
                objectName: "errorBanner"
                width: parent.width - (retryButton.visible ? retryButton.width + YTheme.spaceM : 0)
                message: root.board ? root.board.errorMessage : ""
            }
            // A row's change that failed (a tick while the data file was in use) is sent again from here.
            YButton {
                id: retryButton
                objectName: "retryButton"
                visible: root.board !== null && root.board.canRetry
                anchors.right: parent.right
                anchors.verticalCenter: banner.verticalCenter
                variant: YButtonStyle.Secondary
                controlSize: YButtonStyle.Small
                text: Loc.t("Retry")
                onClicked: root.board.retry()
            }
        }
        // Records of the list that could not be read: the rest of the list is shown, so nothing here failed.
        Rectangle {
            visible: messagePlace.leftOutShown
            width: parent.width
            height: leftOutBanner.height
            radius: 8
            color: YTheme.popupSurface
            ErrorBanner {
                id: leftOutBanner
                objectName: "recordsLeftOutNotice"
                width: parent.width
                message: root.board ? root.board.recordsLeftOutNotice : ""
            }
        }
    }

    Row {
        id: panelRow
        objectName: "taskPanel"
        visible: root.inspectorShown
        x: root.listColumnWidth
        y: root.insetTop
        height: root.height - root.insetTop - root.insetBottom

        PanelResizeHandle {
            objectName: "panelResizeHandle"
            height: parent.height
            onDragged: width => screenModel.dragPanel(width)
            onDragEnded: screenModel.endPanelDrag()
        }
        // Made when a task is first opened, then kept: most visits to a board open none. Read then too, with
        // the editors and pickers it holds, not with the board.
        Loader {
            id: detailPanel
            objectName: "detailPanelLoader"
            width: root.inspectorWidth
            height: parent.height
            function follow() {
                if (!root.inspectorShown || item)
                    return;
                setSource(Qt.resolvedUrl("TaskDetailPanel.qml"), {
                    board: Qt.binding(() => root.board),
                    taskId: Qt.binding(() => root.board ? root.board.selectedTaskId : ""),
                    surfaceStyle: Qt.binding(() => root.detailPanelSurfaceStyle),
                    notesPanelSource: Qt.binding(() => root.notesPanelSource)
                });
            }
            Component.onCompleted: follow()
            Connections {
                target: root
                function onInspectorShownChanged() { detailPanel.follow(); }
            }
            TaskPanelKeyboardReturn {
                panel: detailPanel.item as TaskDetailPanel
                within: panelRow
                onRowWanted: (taskId, reason) => {
                    if (!root.closePanel(reason))
                        root.panelRowWanted(taskId, reason);
                }
            }
        }
    }
}
