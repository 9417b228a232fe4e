// The row menu is a component its loader makes here, so the linter is told that names from this file are
// meant inside it.
// qmllint disable unqualified

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// One task in the task table: number, check button, title with its pills, assignee, checklist count and
// progress, date and time, and the row menu. `entry` is a row line of the board screen; every action is
// reported to the owner, which passes it to the board's model.
Item {
    id: root
    objectName: "taskRow"

    property var entry
    property bool muted: false

    readonly property bool hovered: hover.hovered
    readonly property bool busy: entry ? entry.isMutating : false
    readonly property bool hasChecklist: entry ? entry.checklistTotal > 0 : false
    // The keyboard is on the row, on one of its buttons, or in the menu it opened from the keyboard.
    readonly property bool keyboardOn: root.activeFocus || check.activeFocus || menuButton.activeFocus
                                       || root.menuFocusBack !== null

    signal toggle()
    signal select()
    signal setStatus(string status)
    signal remove()

    implicitHeight: Math.max(layout.implicitHeight + 2 * TaskBoardMetrics.rowPaddingY, TaskBoardMetrics.rowMinHeight)

    Accessible.role: Accessible.Button
    Accessible.name: entry ? entry.title : ""
    Accessible.description: Loc.t("Open task details")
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
                root.openMenu(menuButton, root);
            event.accepted = true;
        }
    }

    // Opens the row menu below `anchor` (at the pointer when null); when the keyboard opened it, focus goes back
    // to `focusBack` once it closes.
    property Item menuFocusBack: null
    function openMenu(anchor: Item, focusBack: Item) {
        menu.active = true;
        const rowMenu = menu.item as Menu;
        root.menuFocusBack = focusBack;
        if (anchor)
            rowMenu.popup(anchor, 0, anchor.height);
        else
            rowMenu.popup();
        if (focusBack)
            rowMenu.currentIndex = 0;
    }
    // The rings are made while the keyboard is on them: a board shows one at most, and has many rows.
    Repeater {
        model: root.activeFocus ? 1 : 0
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
        color: root.entry && root.entry.isSelected ? YTheme.opacity(YTheme.accentSoft, 0.45)
                                                    : (root.hovered ? YTheme.hover : "transparent")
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
                color: YTheme.opacity(YTheme.accent, 0.35)
            }
            Rectangle {
                y: parent.height - height
                width: parent.width
                height: TaskBoardMetrics.selectionLine
                color: YTheme.opacity(YTheme.accent, 0.35)
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !root.busy
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                root.openMenu(null, null);
            else
                root.select();
        }
    }

    RowLayout {
        id: layout
        enabled: !root.busy
        anchors.fill: parent
        anchors.leftMargin: YTheme.spaceXl
        anchors.rightMargin: YTheme.spaceXl
        spacing: YTheme.spaceM

        Item {
            Layout.preferredWidth: TaskBoardMetrics.positionColumn
            Layout.fillHeight: true
            // The grip shows on hover alone: made then, not on every row.
            Repeater {
                model: root.entry && root.entry.index > 0 && root.hovered ? 1 : 0
                YIcon {
                    anchors.centerIn: parent
                    name: "line.3.horizontal"
                    size: TaskBoardMetrics.symbolReorder
                    color: YTheme.textTertiary
                }
            }
            YTabularText {
                anchors.centerIn: parent
                visible: !!(root.entry && root.entry.index > 0 && !root.hovered)
                text: root.entry ? String(root.entry.index) : ""
                size: TaskBoardMetrics.textRowNumber
                weight: Font.Medium
                color: YTheme.textTertiary
            }
        }

        Item {
            Layout.preferredWidth: TaskBoardMetrics.checkColumn
            Layout.fillHeight: true
            TaskCheckButton {
                id: check
                anchors.centerIn: parent
                isOn: root.entry ? root.entry.isCompletedNow : false
                isRecurring: root.entry ? root.entry.isRecurring : false
                size: TaskBoardMetrics.checkSize
                isDisabled: root.busy
                onClicked: root.toggle()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: TaskBoardMetrics.titleMinWidth
            spacing: YTheme.spaceXs

            YText {
                Layout.fillWidth: true
                text: root.entry ? root.entry.title : ""
                size: YTheme.textBody
                weight: Font.Medium
                color: root.muted || (root.entry && root.entry.isCompletedNow) ? YTheme.textTertiary : YTheme.textPrimary
                font.strikeout: root.entry ? root.entry.isCompletedNow && !root.entry.isRecurring : false
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Row {
                visible: !!(root.entry && (root.entry.showsInProgress || root.entry.categoryLabel.length > 0))
                spacing: TaskBoardMetrics.pillsSpacing
                Repeater {
                    model: root.entry && root.entry.showsInProgress ? 1 : 0
                    InProgressPill {}
                }
                Repeater {
                    model: root.entry && root.entry.categoryLabel.length > 0 ? 1 : 0
                    CategoryPill {
                        label: root.entry ? root.entry.categoryLabel : ""
                    }
                }
            }
        }

        // Made only where the board shows assignees, in a Column the row keeps.
        Column {
            visible: assigneeCell.count > 0
            Layout.preferredWidth: TaskBoardMetrics.assigneeColumn
            Layout.maximumWidth: TaskBoardMetrics.assigneeColumn
            Repeater {
                id: assigneeCell
                model: root.entry && root.entry.showsAssignee ? 1 : 0
                RowLayout {
                    objectName: "assigneeCell"
                    width: parent ? parent.width : 0
                    spacing: YTheme.spaceS

                    ToolTip.visible: assigneeHover.hovered
                    ToolTip.delay: 600
                    ToolTip.text: root.entry && root.entry.isAssigned ? Loc.t("Assigned to") + " " + root.entry.assigneeLabel : Loc.t("Unassigned")
                    HoverHandler {
                        id: assigneeHover
                    }

                    Rectangle {
                        readonly property bool assigned: root.entry ? root.entry.isAssigned : false
                        implicitWidth: TaskBoardMetrics.avatarSize
                        implicitHeight: TaskBoardMetrics.avatarSize
                        radius: width / 2
                        color: assigned ? YTheme.opacity(YTheme.info, 0.13) : YTheme.opacity(YTheme.controlSurface, 0.75)
                        border.width: TaskBoardMetrics.avatarStroke
                        border.color: assigned ? YTheme.opacity(YTheme.info, 0.34) : YTheme.opacity(YTheme.border, 0.7)
                        YText {
                            anchors.centerIn: parent
                            text: root.entry ? root.entry.assigneeInitials : ""
                            size: TaskBoardMetrics.textAvatar
                            weight: Font.Bold
                            color: parent.assigned ? YTheme.info : YTheme.textTertiary
                        }
                    }
                    YText {
                        Layout.fillWidth: true
                        text: root.entry ? root.entry.assigneeLabel : ""
                        size: TaskBoardMetrics.textAssignee
                        weight: Font.Medium
                        color: root.entry && root.entry.isAssigned ? YTheme.textSecondary : YTheme.textTertiary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }

        Item {
            Layout.preferredWidth: TaskBoardMetrics.checklistColumn
            Layout.fillHeight: true
            Repeater {
                model: root.hasChecklist ? 1 : 0
                Row {
                    objectName: "checklistCell"
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: YTheme.spaceXs
                    YIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "checklist"
                        size: TaskBoardMetrics.symbolSmall
                        color: YTheme.textTertiary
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
                visible: root.entry ? root.entry.checklistTotal === 0 : false
            }
        }

        Item {
            Layout.preferredWidth: TaskBoardMetrics.progressColumn
            Layout.fillHeight: true
            Repeater {
                model: root.hasChecklist ? 1 : 0
                Row {
                    objectName: "progressCell"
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
                visible: root.entry ? root.entry.checklistTotal === 0 : false
            }
        }

        Row {
            id: dateCell
            // The cell's icon, lines and tint, worked out once per row.
            readonly property var date: root.entry ? root.entry.dateCell : null
            Layout.preferredWidth: TaskBoardMetrics.dateColumn
            Layout.maximumWidth: TaskBoardMetrics.dateColumn
            spacing: YTheme.spaceS
            YIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: dateCell.date ? dateCell.date.icon : ""
                size: TaskBoardMetrics.symbolDate
                color: dateCell.date ? YTheme[dateCell.date.tint] : YTheme.textTertiary
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: TaskBoardMetrics.dateColumn - TaskBoardMetrics.symbolDateBox - YTheme.spaceS
                spacing: TaskBoardMetrics.dateLineSpacing
                YText {
                    width: parent.width
                    text: dateCell.date ? dateCell.date.line1 : ""
                    size: TaskBoardMetrics.textCell
                    weight: Font.Medium
                    color: dateCell.date && dateCell.date.urgent ? YTheme.danger : YTheme.textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                YText {
                    visible: text.length > 0
                    width: parent.width
                    text: dateCell.date ? dateCell.date.line2 : ""
                    size: TaskBoardMetrics.textCellSmall
                    color: YTheme.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        AbstractButton {
            id: menuButton
            Accessible.name: Loc.t("More actions")
            Layout.preferredWidth: TaskBoardMetrics.menuColumn
            Layout.preferredHeight: TaskBoardMetrics.menuHeight
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: menuButton.clicked()
            Keys.onEnterPressed: menuButton.clicked()
            Repeater {
                model: menuButton.visualFocus ? 1 : 0
                YFocusRing { shown: true; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
            }
            opacity: root.hovered || (root.entry && root.entry.isSelected) ? 1 : 0.35
            contentItem: YIcon {
                name: "ellipsis"
                size: TaskBoardMetrics.symbolMenu
                color: YTheme.textTertiary
            }
            background: Item {}
            onClicked: root.openMenu(menuButton, menuButton.activeFocus ? menuButton : null)
        }
    }

    // A row menu entry that Return and Enter pick too, as Space does.
    component RowMenuItem: MenuItem {
        id: entry
        Keys.onReturnPressed: if (entry.enabled) entry.clicked()
        Keys.onEnterPressed: if (entry.enabled) entry.clicked()
    }

    component EmptyCellDash: YText {
        anchors.verticalCenter: parent.verticalCenter
        // Empty while hidden, so that a row with a checklist lays out no dash.
        text: visible ? "\u2014" : ""
        size: TaskBoardMetrics.textRowNumber
        color: YTheme.opacity(YTheme.textTertiary, 0.6)
    }

    // Made the first time it opens: a menu for every row on screen would cost more than the rows.
    Loader {
        id: menu
        active: false
        sourceComponent: Menu {
            id: rowMenu
            readonly property var items: root.entry ? root.entry.menuItems : []
            onClosed: {
                if (root.menuFocusBack)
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
