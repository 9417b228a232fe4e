// The row menu is a component its loader makes here, so the linter is told that names from this file are
// meant inside it.
// qmllint disable unqualified

import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Tasks

// One task in the task table: number, check button, title with its pills, assignee, checklist count and
// progress, date and time, and the row menu. `entry` is a row line of the board screen; every action is
// reported to the owner, which passes it to the board's model.
Item {
    id: root
    objectName: "taskRow"

    property var entry
    property bool muted: false

    // Whether the pointer is over the row, as the table reads it (see TaskTableLine).
    property bool pointerOver: true
    readonly property bool hovered: hover.hovered && pointerOver
    readonly property bool busy: entry ? entry.isMutating : false
    readonly property bool hasChecklist: entry ? entry.checklistTotal > 0 : false
    // The keyboard is on the row, on one of its buttons, or in the menu it opened from the keyboard.
    readonly property bool keyboardOn: root.activeFocus || check.activeFocus || menuButton.activeFocus
                                       || root.menuFocusBack !== null

    signal toggle()
    // The guard of the table's row actions: completing a task moves its row, and a second press of a double
    // click must not complete the task that moved into its place.
    property RowActionGuard actionGuard: null
    signal select()
    signal setStatus(string status)
    signal remove()

    // The cells are placed in one pass from the column widths every row shares (TaskRowLook): the title takes
    // what the cells after it leave, and each cell sits at the middle of the row's height.
    readonly property bool showsAssignee: entry ? entry.showsAssignee : false
    // Beside a pane of the host: the compact row of TaskRowLook.
    property bool compact: false
    readonly property real assigneeRoom: !showsAssignee ? 0 : compact ? TaskRowLook.compactAssigneeRoom : TaskRowLook.assigneeRoom
    readonly property real titleWidth: compact
        ? Math.max(TaskRowLook.compactTitleMinWidth, width - TaskRowLook.titleX - TaskRowLook.compactTrailing - assigneeRoom)
        : Math.max(TaskBoardMetrics.titleMinWidth, width - TaskRowLook.titleX - TaskRowLook.trailing - assigneeRoom)
    readonly property real checklistX: TaskRowLook.titleX + titleWidth + YTheme.spaceM + assigneeRoom
    readonly property real contentHeight: Math.max(titleBlock.height, dateCell.height, TaskBoardMetrics.menuHeight,
                                                   showsAssignee ? TaskBoardMetrics.avatarSize : 0)
    implicitHeight: Math.max(contentHeight + 2 * TaskBoardMetrics.rowPaddingY, TaskBoardMetrics.rowMinHeight)

    Accessible.role: Accessible.Button
    Accessible.name: entry ? entry.title : ""
    Accessible.description: TaskRowLook.openDetails
    Accessible.onPressAction: root.select()
    // The row is reached by Tab and opened by Space or Return, as a click opens it.
    activeFocusOnTab: true
    Keys.onSpacePressed: if (!root.busy) root.select()
    Keys.onReturnPressed: if (!root.busy) root.select()
    Keys.onEnterPressed: if (!root.busy) root.select()
    // Up and Down move to the row above or below, past the row's own buttons.
    function focusNeighbour(forward) {
        let next = root.nextItemInFocusChain(forward);
        for (let step = 0; next && next !== root && step < 64; ++step) {
            if (next.objectName === "taskRow") {
                next.forceActiveFocus(Qt.TabFocusReason);
                return;
            }
            next = next.nextItemInFocusChain(forward);
        }
    }
    Keys.onUpPressed: root.focusNeighbour(false)
    Keys.onDownPressed: root.focusNeighbour(true)
    // The Menu key or Shift+F10 opens the row's menu, as a right-click does, with its first entry marked.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            if (!root.busy)
                root.openMenu(null, root);
            event.accepted = true;
        }
    }

    // The left edge of the part of the row a person sees: a view that clips it (the table scrolled sideways, the
    // inspector beside it) may hide its start.
    function visibleLeft(): real {
        let left = 0;
        for (let step = root.parent; step; step = step.parent) {
            if (step.clip)
                left = Math.max(left, step.mapToItem(root, 0, 0).x);
        }
        return left;
    }
    // Opens the row menu below `anchor`; without one (the keyboard opened it) under the row, at the start of
    // its part in sight. When the keyboard opened it, focus goes back to `focusBack` once it closes.
    property Item menuFocusBack: null
    function openMenu(anchor: Item, focusBack: Item) {
        menu.active = true;
        const rowMenu = menu.item as Menu;
        root.menuFocusBack = focusBack;
        if (anchor)
            rowMenu.popup(anchor, 0, anchor.height);
        else
            rowMenu.popup(root, root.visibleLeft() + YTheme.spaceL, root.height);
        if (focusBack)
            rowMenu.currentIndex = 0;
    }
    // Puts the keyboard on the row: with its ring unless a click brought it.
    property bool clickedFocus_: false
    onActiveFocusChanged: if (!activeFocus) clickedFocus_ = false
    function takeKeyboard(reason: int) {
        root.clickedFocus_ = reason === Qt.MouseFocusReason;
        root.forceActiveFocus(reason);
    }
    // The rings are made while the keyboard is on them: a board shows one at most, and has many rows.
    Repeater {
        model: root.activeFocus && !root.clickedFocus_ ? 1 : 0
        YFocusRing {
            z: 1
            shown: true
        }
    }

    HoverHandler {
        id: hover
    }

    // Selection and hover.
    Rectangle {
        anchors.fill: parent
        color: root.entry && root.entry.isSelected ? TaskRowLook.selectedFill : (root.hovered ? YTheme.hover : "transparent")
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    // The marks of the selected row: made on the selected row alone (so are the cells' contents below that
    // only some rows show), as a table of many rows would make most of them hidden.
    Repeater {
        model: root.entry && root.entry.isSelected ? 1 : 0
        Item {
            objectName: "selectionMarks"
            anchors.fill: parent
            Rectangle {
                width: TaskBoardMetrics.selectionBar
                height: parent.height
                color: YTheme.accent
            }
            Rectangle {
                width: parent.width
                height: TaskBoardMetrics.selectionLine
                color: TaskRowLook.selectionEdge
            }
            Rectangle {
                y: parent.height - height
                width: parent.width
                height: TaskBoardMetrics.selectionLine
                color: TaskRowLook.selectionEdge
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !root.busy
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton) {
                root.openMenu(null, null);
            } else {
                // The keyboard stays on the row clicked: Escape then closes its panel from there, and Up and
                // Down go on from it.
                root.takeKeyboard(Qt.MouseFocusReason);
                root.select();
            }
        }
    }

    Item {
        id: cells
        enabled: !root.busy
        anchors.fill: parent

        // The number, or the grip in its place on hover (made then, not on every row).
        Repeater {
            model: root.entry && root.entry.index > 0 && root.hovered ? 1 : 0
            YIcon {
                anchors.horizontalCenter: parent.left
                anchors.horizontalCenterOffset: TaskRowLook.numberCentre
                anchors.verticalCenter: parent.verticalCenter
                name: "line.3.horizontal"
                size: TaskBoardMetrics.symbolReorder
                color: YTheme.textTertiary
            }
        }
        // The number's digits in even cells, as YTabularText draws them, with the face and cell width shared.
        Row {
            anchors.horizontalCenter: parent.left
            anchors.horizontalCenterOffset: TaskRowLook.numberCentre
            anchors.verticalCenter: parent.verticalCenter
            visible: !!(root.entry && root.entry.index > 0 && !root.hovered)
            Repeater {
                model: root.entry && root.entry.index > 0 ? String(root.entry.index).split("") : []
                Text {
                    required property string modelData
                    width: TaskRowLook.numberDigit
                    text: modelData
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    font: TaskRowLook.number
                    color: YTheme.textTertiary
                }
            }
        }

        TaskCheckButton {
            id: check
            x: TaskRowLook.checkX
            anchors.verticalCenter: parent.verticalCenter
            isOn: root.entry ? root.entry.isCompletedNow : false
            isRecurring: root.entry ? root.entry.isRecurring : false
            // Not turned off while the guard holds: the tick keeps the keyboard where the board hands it on.
            isDisabled: root.busy
            RowAction.guard: root.actionGuard
            RowAction.record: root.entry ? root.entry.taskId : ""
            onClicked: if (check.RowAction.act()) root.toggle()
        }

        // The title, with the pills under it when the task has any.
        Item {
            id: titleBlock
            objectName: "titleBlock"
            readonly property bool hasPills: !!(root.entry && (root.entry.showsInProgress || root.entry.categoryLabel.length > 0))
                                             || (root.compact && root.hasChecklist)
            x: TaskRowLook.titleX
            y: Math.round((root.height - height) / 2)
            width: root.titleWidth
            height: hasPills ? title.height + YTheme.spaceXs + pills.height : title.height
            Text {
                id: title
                readonly property bool done: root.entry ? root.entry.isCompletedNow : false
                width: parent.width
                text: root.entry ? root.entry.title : ""
                textFormat: Text.PlainText
                font: done && !root.entry.isRecurring ? TaskRowLook.titleStruck : TaskRowLook.title
                color: root.muted || done ? YTheme.textTertiary : YTheme.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            // The pills keep to the title's column, a pill that does not fit beside the other taking a line of its
            // own; a category name longer than the column ends at the column's end.
            Flow {
                id: pills
                visible: titleBlock.hasPills
                y: title.height + YTheme.spaceXs
                width: parent.width
                spacing: TaskBoardMetrics.pillsSpacing
                Repeater {
                    model: root.entry && root.entry.showsInProgress ? 1 : 0
                    InProgressPill {}
                }
                Repeater {
                    model: root.entry && root.entry.categoryLabel.length > 0 ? 1 : 0
                    CategoryPill {
                        label: root.entry ? root.entry.categoryLabel : ""
                        room: pills.width
                    }
                }
                // The compact row's checklist and progress: the count and the share done, without the bar.
                Repeater {
                    model: root.compact && root.hasChecklist ? 1 : 0
                    Row {
                        objectName: "compactChecklist"
                        spacing: YTheme.spaceXs
                        RowIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            box: TaskRowLook.checklistIconBox
                            source: TaskRowLook.checklistIcon
                        }
                        YTabularText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.entry ? root.entry.checklistText : ""
                            size: TaskBoardMetrics.textCell
                            weight: Font.Medium
                            color: YTheme.textSecondary
                        }
                        YTabularText {
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: YTheme.spaceXs
                            text: root.entry ? root.entry.progressText : ""
                            size: TaskBoardMetrics.textCell
                            weight: Font.DemiBold
                            color: YTheme.textSecondary
                        }
                    }
                }
            }
        }

        // Made only where the board shows assignees.
        Repeater {
            model: root.showsAssignee ? 1 : 0
            Item {
                id: assignee
                objectName: "assigneeCell"
                readonly property bool assigned: root.entry ? root.entry.isAssigned : false
                x: root.checklistX - root.assigneeRoom
                y: Math.round((root.height - height) / 2)
                width: root.compact ? TaskBoardMetrics.avatarSize : TaskBoardMetrics.assigneeColumn
                height: Math.max(TaskBoardMetrics.avatarSize, assigneeName.height)

                // An attached tip, so that a name cut short is told whole on hover.
                ToolTip.visible: assigneeHover.hovered
                ToolTip.delay: 600
                ToolTip.text: assigned ? TaskRowLook.assignedTo + " " + root.entry.assigneeLabel : TaskRowLook.unassigned
                HoverHandler {
                    id: assigneeHover
                }

                Rectangle {
                    y: Math.round((parent.height - height) / 2)
                    width: TaskBoardMetrics.avatarSize
                    height: TaskBoardMetrics.avatarSize
                    radius: width / 2
                    color: assignee.assigned ? TaskRowLook.assignedFill : TaskRowLook.unassignedFill
                    border.width: TaskBoardMetrics.avatarStroke
                    border.color: assignee.assigned ? TaskRowLook.assignedEdge : TaskRowLook.unassignedEdge
                    Text {
                        anchors.centerIn: parent
                        text: root.entry ? root.entry.assigneeInitials : ""
                        textFormat: Text.PlainText
                        font: TaskRowLook.avatar
                        color: assignee.assigned ? YTheme.info : YTheme.textTertiary
                    }
                }
                Text {
                    id: assigneeName
                    visible: !root.compact
                    x: TaskBoardMetrics.avatarSize + YTheme.spaceS
                    y: Math.round((parent.height - height) / 2)
                    width: parent.width - x
                    text: root.entry ? root.entry.assigneeLabel : ""
                    textFormat: Text.PlainText
                    font: TaskRowLook.assignee
                    color: assignee.assigned ? YTheme.textSecondary : YTheme.textTertiary
                    // A little smaller rather than cut: the column is narrow, and "Unassigned" is one long
                    // word in several languages. A longer name still elides and tells itself on hover.
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: TaskRowLook.assignee.pointSize * 0.8
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        Repeater {
            model: root.hasChecklist && !root.compact ? 1 : 0
            Row {
                objectName: "checklistCell"
                x: root.checklistX
                anchors.verticalCenter: parent.verticalCenter
                spacing: YTheme.spaceXs
                RowIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    box: TaskRowLook.checklistIconBox
                    source: TaskRowLook.checklistIcon
                }
                YTabularText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.entry ? root.entry.checklistText : ""
                    size: TaskBoardMetrics.textCell
                    weight: Font.Medium
                    color: YTheme.textSecondary
                }
            }
        }
        EmptyCellDash {
            x: root.checklistX
        }

        Repeater {
            model: root.hasChecklist && !root.compact ? 1 : 0
            Row {
                objectName: "progressCell"
                x: root.checklistX + TaskRowLook.progressOffset
                anchors.verticalCenter: parent.verticalCenter
                spacing: TaskBoardMetrics.progressSpacing
                Item {
                    width: TaskBoardMetrics.progressPercentWidth
                    height: percent.implicitHeight
                    YTabularText {
                        id: percent
                        anchors.right: parent.right
                        text: root.entry ? root.entry.progressText : ""
                        size: TaskBoardMetrics.textCell
                        weight: Font.DemiBold
                        color: YTheme.textSecondary
                    }
                }
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: TaskBoardMetrics.progressTrackWidth
                    height: TaskBoardMetrics.progressBarHeight
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: YTheme.controlSurface
                    }
                    Rectangle {
                        readonly property real fraction: root.entry ? root.entry.progress : 0
                        width: parent.width * fraction
                        height: parent.height
                        radius: height / 2
                        color: fraction >= 1 ? YTheme.success : YTheme.accent
                    }
                }
            }
        }
        EmptyCellDash {
            x: root.checklistX + TaskRowLook.progressOffset
        }

        Row {
            id: dateCell
            objectName: "dateCell"
            // The cell's icon, lines and tint, worked out once per row.
            readonly property var date: root.entry ? root.entry.dateCell : null
            x: root.compact ? root.checklistX : root.checklistX + TaskRowLook.dateOffset
            y: Math.round((root.height - height) / 2)
            spacing: YTheme.spaceS
            RowIcon {
                anchors.verticalCenter: parent.verticalCenter
                box: TaskRowLook.dateIconBox
                source: dateCell.date && dateCell.date.icon.length > 0
                        ? "image://" + YTheme.iconProvider + "/" + dateCell.date.icon + "?color="
                          + encodeURIComponent(YTheme[dateCell.date.tint].toString())
                        : ""
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: TaskBoardMetrics.dateColumn - TaskBoardMetrics.symbolDateBox - YTheme.spaceS
                spacing: TaskBoardMetrics.dateLineSpacing
                Text {
                    width: parent.width
                    text: dateCell.date ? dateCell.date.line1 : ""
                    textFormat: Text.PlainText
                    font: TaskRowLook.cell
                    color: dateCell.date && dateCell.date.urgent ? YTheme.danger : YTheme.textSecondary
                    // A day word longer than the column ("En cualquier momento") takes a second line.
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
                Text {
                    visible: text.length > 0
                    width: parent.width
                    text: dateCell.date ? dateCell.date.line2 : ""
                    textFormat: Text.PlainText
                    font: TaskRowLook.cellSmall
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        // The row menu's button: a plain item that acts as one (pointer, Space, Return, Enter, the screen
        // reader's press), as every row has one.
        Item {
            id: menuButton
            objectName: "rowMenuButton"
            // The ring shows while the keyboard brought the focus here, not once the closing menu hands it back.
            readonly property bool visualFocus: activeFocus && !quietFocus_
            property bool quietFocus_: false
            property bool keyPressed_: false
            signal clicked()
            onActiveFocusChanged: if (!activeFocus) { quietFocus_ = false; keyPressed_ = false; }
            function takeFocusBack() {
                quietFocus_ = true;
                forceActiveFocus(Qt.PopupFocusReason);
            }
            x: root.checklistX + (root.compact ? TaskRowLook.compactMenuOffset : TaskRowLook.menuOffset)
            y: Math.round((root.height - height) / 2)
            width: TaskBoardMetrics.menuColumn
            height: TaskBoardMetrics.menuHeight
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: TaskRowLook.moreActions
            // A screen reader's press, as a button takes it (the accessibility layer looks this name up).
            function accessiblePressAction() {
                if (menuButton.enabled)
                    menuButton.clicked();
            }
            // Space opens on release, as a button does (a held Space stays here); Return and Enter at once.
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Space) {
                    if (!event.isAutoRepeat)
                        menuButton.keyPressed_ = true;
                    event.accepted = true;
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    menuButton.clicked();
                    event.accepted = true;
                }
            }
            Keys.onReleased: event => {
                if (event.key === Qt.Key_Space && !event.isAutoRepeat && menuButton.keyPressed_) {
                    menuButton.keyPressed_ = false;
                    event.accepted = true;
                    menuButton.clicked();
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: menuButton.clicked()
            }
            Repeater {
                model: menuButton.visualFocus ? 1 : 0
                YFocusRing { shown: true; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            }
            opacity: root.hovered || (root.entry && root.entry.isSelected) ? 1 : 0.35
            RowIcon {
                anchors.centerIn: parent
                box: TaskRowLook.menuIconBox
                source: TaskRowLook.menuIcon
            }
            onClicked: root.openMenu(menuButton, menuButton.activeFocus ? menuButton : null)
        }
    }

    // A row menu entry that Return and Enter pick too, as Space does.
    component RowMenuItem: MenuItem {
        id: entry
        Keys.onReturnPressed: if (entry.enabled) entry.clicked()
        Keys.onEnterPressed: if (entry.enabled) entry.clicked()
        // The entry the arrows reach is marked in the accent's tint, seen on the menu's surface in every preset.
        background: Rectangle {
            objectName: "rowMenuHighlight"
            implicitHeight: 40
            visible: entry.highlighted || entry.down
            color: YTheme.opacity(YTheme.accent, YTheme.dark ? 0.32 : 0.18)
        }
    }

    // A symbol every row draws alike, its picture made once for the table (see TaskRowLook): drawn as YIcon
    // draws it, without the item around it.
    component RowIcon: Image {
        property real box
        readonly property real pixelRatio: Math.max(1, Screen.devicePixelRatio)
        width: box
        height: box
        sourceSize.width: Math.ceil(box * pixelRatio)
        sourceSize.height: Math.ceil(box * pixelRatio)
        fillMode: Image.PreserveAspectFit
    }

    component EmptyCellDash: Text {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.entry ? root.entry.checklistTotal === 0 && !root.compact : false
        // Empty while hidden, so that a row with a checklist lays out no dash.
        text: visible ? "\u2014" : ""
        textFormat: Text.PlainText
        font: TaskRowLook.dash
        color: TaskRowLook.dashTint
    }

    // Made the first time it opens: a menu for every row on screen would cost more than the rows.
    Loader {
        id: menu
        active: false
        sourceComponent: Menu {
            id: rowMenu
            readonly property var items: root.entry ? root.entry.menuItems : []
            // Kept inside the window, whatever the row's place.
            margins: YTheme.spaceM
            onClosed: {
                if (root.menuFocusBack === menuButton)
                    menuButton.takeFocusBack();
                else if (root.menuFocusBack)
                    root.menuFocusBack.forceActiveFocus(Qt.PopupFocusReason);
                root.menuFocusBack = null;
            }

            RowMenuItem {
                text: rowMenu.items.length > 0 ? rowMenu.items[0].text : ""
                onTriggered: root.toggle()
            }
            RowMenuItem {
                readonly property bool present: rowMenu.items.length > 3
                visible: present
                height: present ? implicitHeight : 0
                text: present ? rowMenu.items[1].text : ""
                onTriggered: root.setStatus(rowMenu.items[1].action)
            }
            MenuSeparator {}
            RowMenuItem {
                text: rowMenu.items.length > 0 ? rowMenu.items[rowMenu.items.length - 1].text : ""
                palette.windowText: YTheme.danger
                onTriggered: root.remove()
            }
        }
    }
}
