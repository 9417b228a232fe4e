// The line's parts are components of this file that its loader creates in this file's context; Qt 6.4
// cannot create them through a loader once they are marked bound, so the linter is told that their names
// from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// One line of the task table: the column header, a time-of-day group's header, a task row, or the state
// that stands in for the rows. Lines of one card draw their piece of the card, so that a run of lines reads
// as one rounded card with a hairline between rows.
Item {
    id: line

    required property var modelData
    required property int index
    readonly property var entry: modelData
    // The line the pointer is over, from the view: a line made anew or moved under a still pointer hears no
    // hover event, so its own hover alone would keep the look of a line the pointer has left.
    property int pointedLine: -1
    property TaskBoardModel board
    property TaskBoardScreen screen
    property RowActionGuard actionGuard: null
    // Beside a pane of the host: the compact row, whose header names the task and its date alone.
    property bool compact: false

    readonly property string kind: entry ? entry.kind : ""
    readonly property bool isRow: kind === "row"
    readonly property string taskId: isRow ? entry.taskId : ""
    readonly property bool isDragged: isRow && line.screen && line.screen.draggedTaskId === taskId
    readonly property bool busy: isRow && entry.isMutating

    // The row's task was ticked while the keyboard was on the row.
    signal keyboardTicked(string taskId)
    // Try Again was pressed while the keyboard was on it.
    signal retriedWithKeyboard()
    // A line whose control takes the keyboard: a task's row, or the Try Again of a list that could not be read.
    readonly property bool takesKeyboard: isRow || kind === "error"
    signal keyboardWanted(int reason)
    // Puts the keyboard on the line's task row: with its ring unless the reason is a click.
    function takeKeyboard(reason = Qt.TabFocusReason) {
        line.keyboardWanted(reason);
    }

    // Room above a card that follows another.
    readonly property real gap: entry ? entry.gapAbove : 0

    implicitHeight: gap + content.implicitHeight
    height: implicitHeight

    // The card piece: a rounded card drawn taller than the line where the card goes on, and clipped.
    Item {
        y: line.gap
        width: parent.width
        height: parent.height - line.gap
        clip: true
        YSurface {
            readonly property real overhang: TaskBoardMetrics.cardOverhang
            x: 0
            y: line.entry && line.entry.cardTop ? 0 : -overhang
            width: parent.width
            height: parent.height + (line.entry && line.entry.cardTop ? 0 : overhang)
                    + (line.entry && line.entry.cardBottom ? 0 : overhang)
            kind: YTheme.Card
            radius: YTheme.radiusCard
            stroke: true
            shadow: false
        }
    }

    Loader {
        id: content
        y: line.gap
        width: parent.width
        sourceComponent: {
            switch (line.kind) {
            case "columns": return columnsComponent;
            case "bucket": return bucketComponent;
            case "row": return rowComponent;
            case "loading": return loadingComponent;
            case "empty": return emptyComponent;
            case "error": return errorComponent;
            }
            return null;
        }
    }

    // The hairline under every line but a card's last.
    Rectangle {
        visible: line.entry ? !line.entry.cardBottom : false
        x: TaskBoardMetrics.hairlineInset
        y: parent.height - height
        width: parent.width - 2 * TaskBoardMetrics.hairlineInset
        height: TaskBoardMetrics.rowDivider
        color: TaskRowLook.hairline
    }

    // A column's title as narrow as the cells below it; one cut short in a longer language tells itself whole
    // on hover.
    component HeaderTitle: YText {
        id: headerTitle
        size: TaskBoardMetrics.textRowNumber
        weight: Font.Medium
        color: YTheme.textTertiary
        elide: Text.ElideRight
        maximumLineCount: 1
        HoverHandler { id: headerTitleHover }
        YTextTip {
            shown: headerTitle.truncated && headerTitleHover.hovered
            text: headerTitle.text
        }
    }

    component HeaderCells: RowLayout {
        id: cells
        property bool showsAssignee: false
        spacing: YTheme.spaceM
        HeaderTitle {
            visible: cells.showsAssignee && !line.compact
            Layout.preferredWidth: TaskBoardMetrics.assigneeColumn
            text: Loc.t("Assigned To")
        }
        Item {
            visible: cells.showsAssignee && line.compact
            Layout.preferredWidth: TaskBoardMetrics.avatarSize
            implicitHeight: 1
        }
        HeaderTitle {
            visible: !line.compact
            Layout.preferredWidth: TaskRowLook.checklistColumn
            text: Loc.t("Checklist")
        }
        HeaderTitle {
            visible: !line.compact
            Layout.preferredWidth: TaskBoardMetrics.progressColumn
            text: Loc.t("Progress")
        }
        HeaderTitle {
            Layout.preferredWidth: TaskBoardMetrics.dateColumn
            text: Loc.t("Date & Time")
        }
    }

    Component {
        id: columnsComponent
        Item {
            implicitHeight: header.implicitHeight + 2 * YTheme.spaceL
            RowLayout {
                id: header
                anchors.fill: parent
                anchors.leftMargin: YTheme.spaceXl
                anchors.rightMargin: YTheme.spaceXl
                spacing: YTheme.spaceM
                Item { Layout.preferredWidth: TaskBoardMetrics.positionColumn + YTheme.spaceM + TaskBoardMetrics.checkColumn; implicitHeight: 1 }
                YText {
                    Layout.fillWidth: true
                    text: Loc.t("Task")
                    size: TaskBoardMetrics.textRowNumber
                    weight: Font.Medium
                    color: YTheme.textTertiary
                }
                HeaderCells {
                    showsAssignee: line.entry.showsAssignee
                }
                Item { Layout.preferredWidth: TaskBoardMetrics.menuColumn; implicitHeight: 1 }
            }
        }
    }

    Component {
        id: bucketComponent
        Item {
            implicitHeight: header.implicitHeight + 2 * YTheme.spaceL
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: line.screen.toggleBucket(line.entry.bucket)
            }
            RowLayout {
                id: header
                anchors.fill: parent
                anchors.leftMargin: YTheme.spaceXl
                anchors.rightMargin: YTheme.spaceXl
                spacing: YTheme.spaceM
                Item { Layout.preferredWidth: TaskBoardMetrics.positionColumn; implicitHeight: 1 }
                Item {
                    Layout.preferredWidth: TaskBoardMetrics.checkColumn
                    implicitHeight: icon.implicitHeight
                    YIcon {
                        id: icon
                        anchors.centerIn: parent
                        name: line.entry.bucketSymbol
                        size: TaskBoardMetrics.textRowNumber
                        color: YTheme[line.entry.bucketTint]
                    }
                }
                Row {
                    Layout.fillWidth: true
                    spacing: TaskBoardMetrics.bucketTitleSpacing
                    YText {
                        text: Loc.t("Task")
                        size: TaskBoardMetrics.textRowNumber
                        weight: Font.Medium
                        color: YTheme.textTertiary
                    }
                    YText {
                        text: "\u00B7"
                        size: TaskBoardMetrics.textRowNumber
                        weight: Font.Medium
                        color: YTheme.opacity(YTheme.textTertiary, 0.7)
                    }
                    YText {
                        text: line.entry.bucketLabel
                        size: TaskBoardMetrics.textRowNumber
                        weight: Font.DemiBold
                        color: YTheme.textSecondary
                    }
                    YText {
                        text: line.entry.bucketCountText
                        size: TaskBoardMetrics.textRowNumber
                        weight: Font.Medium
                        color: YTheme.textTertiary
                    }
                }
                HeaderCells {
                    showsAssignee: line.entry.showsAssignee
                }
                Item {
                    Layout.preferredWidth: TaskBoardMetrics.menuColumn
                    implicitHeight: TaskBoardMetrics.menuHeight
                    YIcon {
                        anchors.centerIn: parent
                        name: "chevron.down"
                        size: TaskBoardMetrics.symbolChevron
                        color: YTheme.textTertiary
                        rotation: line.entry.expanded ? 0 : -90
                        Behavior on rotation { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }
                    }
                }
            }
        }
    }

    Component {
        id: rowComponent
        Item {
            implicitHeight: row.implicitHeight
            opacity: line.isDragged ? 0.45 : 1

            TaskTableRow {
                id: row
                width: parent.width
                entry: line.entry
                actionGuard: line.actionGuard
                compact: line.compact
                pointerOver: line.index === line.pointedLine
                onToggle: {
                    if (row.keyboardOn)
                        line.keyboardTicked(line.taskId);
                    line.board.toggleCompletion(line.taskId);
                }
                onSelect: line.screen.selectTask(line.taskId)
                onSetStatus: status => line.board.setStatus(line.taskId, status === "inProgress" ? "in_progress" : "todo")
                onRemove: line.board.deleteTask(line.taskId)
                Connections {
                    target: line
                    function onKeyboardWanted(reason: int) {
                        row.takeKeyboard(reason);
                    }
                }
            }
        }
    }

    Component {
        id: loadingComponent
        Column {
            Repeater {
                model: 4
                Item {
                    id: placeholder
                    required property int index
                    width: line.width
                    implicitHeight: TaskBoardMetrics.loadingRowHeight
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: YTheme.spaceXl
                        anchors.rightMargin: YTheme.spaceXl
                        spacing: YTheme.spaceM
                        Rectangle {
                            implicitWidth: TaskBoardMetrics.checkSize
                            implicitHeight: TaskBoardMetrics.checkSize
                            radius: width / 2
                            color: YTheme.opacity(YTheme.controlSurface, 0.6)
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: TaskBoardMetrics.loadingBarHeight
                            radius: TaskBoardMetrics.loadingBarRadius
                            color: YTheme.opacity(YTheme.controlSurface, 0.6)
                        }
                    }
                    Rectangle {
                        visible: placeholder.index < 3
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: TaskBoardMetrics.rowDivider
                        color: YTheme.opacity(YTheme.border, YTheme.dark ? 0.48 : 0.38)
                    }
                }
            }
        }
    }

    Component {
        id: emptyComponent
        TaskEmptyState {
            filtered: line.entry.emptyFiltered
            title: line.entry.emptyTitle
            message: line.entry.emptyMessage
            systemImage: line.entry.emptySymbol
        }
    }

    Component {
        id: errorComponent
        TaskLoadErrorState {
            id: errorState
            message: line.entry.message
            onRetry: {
                if (errorState.holdsKeyboard)
                    line.retriedWithKeyboard();
                line.board.load();
            }
            Connections {
                target: line
                function onKeyboardWanted() {
                    errorState.takeKeyboard();
                }
            }
        }
    }
}
