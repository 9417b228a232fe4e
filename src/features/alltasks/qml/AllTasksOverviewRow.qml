// The parts most rows never show are made through loaders, and Qt 6.4 cannot create components marked bound
// through a loader, so the linter is told that their names from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks
import Yorvane.AllTasks

// One row of the All Tasks lists. Everything it shows is decided in the entry; the row lays the cells out in
// the columns of its tab and reports clicks. The leading control lies outside the select areas, so ticking
// never selects the row.
Item {
    id: row

    property allTasksRowEntry entry
    // The hairline under a task row; the rows of a rhythm table card go without.
    property bool divided: true

    signal selectRequested()
    signal openProjectRequested(string projectId)
    signal toggleTaskRequested()
    signal toggleReminderRequested()

    readonly property bool taskTab: entry.tab !== "reminders"
    readonly property bool workTab: entry.tab === "work"
    readonly property bool hovered: hover.hovered
    readonly property color mutedSecondary: YTheme.opacity(YTheme.textSecondary, YTheme.dark ? 0.72 : 0.92)

    // The list's column widths in the shown language, shared by its rows and its column titles; a row shown
    // alone takes the design's widths and keeps its own pill whole.
    property AllTasksColumnWidths columns: null
    readonly property real projectWidth: columns ? columns.projectWidth : (entry.compact ? 112 : 114)
    readonly property real modeWidth: columns ? columns.modeWidth : (entry.compact ? 28 : 52)
    readonly property real checklistWidth: columns ? columns.checklistWidth : (workTab && entry.compact ? 28 : 50)
    readonly property real progressWidth: columns ? columns.progressWidth : (workTab && entry.compact ? 50 : 78)
    readonly property real dateWidth: columns ? columns.dateWidth : (workTab && entry.compact ? 68 : 96)
    readonly property real stateWidth: columns ? columns.stateWidth : (workTab && entry.compact ? 34 : 66)
    readonly property bool cellsCompact: workTab && entry.compact
    // Where the cells would leave the title too little, the state stands under it, beside the category.
    readonly property bool stateBelow: columns !== null && columns.stateBelow && entry.tab !== "personal"

    // A theme colour by its token name; text secondary where the entry names none.
    function token(name: string): color {
        return name.length > 0 ? YTheme[name] : YTheme.textSecondary
    }

    implicitHeight: Math.max(content.implicitHeight, taskTab ? 22 : 30) + 2 * (taskTab ? 9 : 7)
    implicitWidth: 640

    // To the keyboard and a screen reader the row is one button that opens its details; Up and Down move to the
    // row above or below, and the Menu key or Shift+F10 lists what its cells do on a click.
    objectName: "allTasksRow"
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: row.entry.title
    Accessible.description: Loc.t("Open details")
    Accessible.onPressAction: row.selectRequested()
    Keys.onSpacePressed: row.selectRequested()
    Keys.onReturnPressed: row.selectRequested()
    Keys.onEnterPressed: row.selectRequested()
    Keys.onUpPressed: row.focusNeighbour(false)
    Keys.onDownPressed: row.focusNeighbour(true)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            if (!row.menu)
                row.menu = rowMenu.createObject(row) as Menu;
            const menu = row.menu;
            menu.popup(row, row.width - menu.width - 12, row.height);
            menu.currentIndex = 0;
            event.accepted = true;
        }
    }
    function focusNeighbour(forward: bool) {
        let next = row.nextItemInFocusChain(forward);
        for (let step = 0; next && next !== row && step < 64; ++step) {
            if (next.objectName === "allTasksRow") {
                next.forceActiveFocus(Qt.TabFocusReason);
                return;
            }
            next = next.nextItemInFocusChain(forward);
        }
    }
    // Given the keyboard for a click (its panel closed with the mouse), the row shows no ring until it leaves it.
    property bool clickedFocus_: false
    onActiveFocusChanged: if (!activeFocus) clickedFocus_ = false
    function takeKeyboard(reason: int) {
        row.clickedFocus_ = reason === Qt.MouseFocusReason;
        row.forceActiveFocus(reason);
    }
    YFocusRing {
        z: 1
        shown: row.activeFocus && !row.clickedFocus_
    }

    // Made the first time it opens: a menu for every row would cost more than the rows.
    property Menu menu: null
    Component {
        id: rowMenu
        Menu {
            id: menuRoot
            objectName: "allTasksRowMenu"
            readonly property bool checks: row.entry.leading !== "icon"
            onClosed: row.forceActiveFocus(Qt.PopupFocusReason)
            MenuItem {
                id: openEntry
                Keys.onReturnPressed: openEntry.clicked()
                Keys.onEnterPressed: openEntry.clicked()
                text: Loc.t("Open details")
                onTriggered: row.selectRequested()
            }
            MenuItem {
                id: checkEntry
                Keys.onReturnPressed: if (checkEntry.enabled) checkEntry.clicked()
                Keys.onEnterPressed: if (checkEntry.enabled) checkEntry.clicked()
                visible: menuRoot.checks
                height: visible ? implicitHeight : 0
                enabled: !row.entry.mutating
                text: row.entry.recurring ? Loc.t("Complete next occurrence")
                                          : (row.entry.completed ? Loc.t("Mark as not done") : Loc.t("Mark as done"))
                onTriggered: row.entry.leading === "check" ? row.toggleTaskRequested() : row.toggleReminderRequested()
            }
            MenuItem {
                id: projectEntry
                Keys.onReturnPressed: projectEntry.clicked()
                Keys.onEnterPressed: projectEntry.clicked()
                visible: row.workTab && row.entry.canOpenProject
                height: visible ? implicitHeight : 0
                text: Loc.t("Open project")
                onTriggered: row.openProjectRequested(row.entry.projectId)
            }
        }
    }

    HoverHandler { id: hover }

    // Selection and hover fill, the accent bar and the dividers.
    Rectangle {
        anchors.fill: parent
        visible: row.entry.selected || row.hovered
        color: row.entry.selected
               ? YTheme.opacity(YTheme.accentSoft, row.taskTab ? 0.45 : (YTheme.dark ? 0.42 : 0.30))
               : YTheme.opacity(YTheme.hover, row.taskTab ? 1 : (YTheme.dark ? 0.82 : 0.58))
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutCubic } }
    }
    Rectangle {
        objectName: "rowSelectionBar"
        visible: row.entry.selected
        width: 2.5
        height: parent.height
        color: YTheme.opacity(YTheme.accent, row.taskTab ? 1 : 0.92)
    }
    Rectangle {
        visible: row.entry.selected
        width: parent.width
        height: 0.8
        color: YTheme.opacity(YTheme.accent, 0.28)
    }
    Rectangle {
        visible: (row.taskTab && row.divided) || row.entry.selected
        anchors.bottom: parent.bottom
        width: parent.width
        height: row.taskTab ? 0.7 : 0.8
        color: row.taskTab ? YTheme.opacity(YTheme.border, YTheme.dark ? 0.42 : 0.34) : YTheme.opacity(YTheme.accent, 0.28)
    }

    component Dash: YText {
        text: "--"
        size: 11.5
        weight: Font.Medium
        color: YTheme.opacity(YTheme.textTertiary, 0.68)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }

    // The row's state as a word on its tint, in its column or under the title.
    component StatePill: Rectangle {
        id: pill
        property real textSize: 10.5
        property real padding: 14
        readonly property color tint: row.token(row.entry.stateTint)
        width: pillLabel.implicitWidth + padding
        radius: height / 2
        color: YTheme.opacity(tint, 0.13)
        YText {
            id: pillLabel
            objectName: "stateLabel"
            anchors.centerIn: parent
            text: row.entry.stateText
            size: pill.textSize
            weight: Font.Bold
            color: pill.tint
            maximumLineCount: 1
        }
    }

    component TinyBadge: Rectangle {
        id: badge
        property string label
        property color tint
        property string symbol
        implicitWidth: badgeRow.implicitWidth + 12
        implicitHeight: 18
        radius: height / 2
        color: YTheme.opacity(tint, 0.12)
        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: YTheme.spaceXs
            YIcon { visible: badge.symbol.length > 0; name: badge.symbol; size: 9; color: badge.tint; anchors.verticalCenter: parent.verticalCenter }
            YText { text: badge.label; size: 10; weight: Font.DemiBold; color: badge.tint; maximumLineCount: 1 }
        }
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: YTheme.spaceXl
        anchors.rightMargin: YTheme.spaceXl
        anchors.topMargin: row.taskTab ? 9 : 7
        anchors.bottomMargin: row.taskTab ? 9 : 7
        spacing: YTheme.spaceM

        // Handle: the row's number, or a grip while the pointer is over the row.
        Item {
            Layout.preferredWidth: 22
            Layout.fillHeight: true
            YTabularText {
                objectName: "rowNumber"
                anchors.centerIn: parent
                visible: row.entry.rowIndex >= 0 && !row.hovered
                text: row.entry.rowIndex
                size: 11
                weight: Font.Medium
                color: YTheme.textTertiary
            }
            Loader {
                anchors.centerIn: parent
                active: row.entry.rowIndex < 0 || row.hovered
                visible: active
                sourceComponent: YIcon {
                    objectName: "rowGrip"
                    name: "line.3.horizontal"
                    size: 10.5
                    color: YTheme.opacity(YTheme.textTertiary, row.hovered ? 0.82 : 0.46)
                    HoverHandler { id: gripHover }
                    ToolTip.visible: gripHover.hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Visual handle only")
                }
            }
        }

        // Leading control: check button, toggle, kind icon or spinner.
        Item {
            Layout.preferredWidth: 20
            Layout.preferredHeight: row.taskTab ? 22 : 30
            Loader {
                anchors.centerIn: parent
                active: row.entry.mutating && row.entry.leading !== "icon"
                visible: active
                sourceComponent: BusyIndicator {
                    objectName: "rowBusy"
                    running: true
                    width: 22
                    height: 22
                    scale: 0.68
                }
            }
            TaskCheckButton {
                objectName: "rowCheck"
                anchors.centerIn: parent
                visible: !row.entry.mutating && row.entry.leading !== "icon"
                isOn: row.entry.completed
                isRecurring: row.entry.recurring
                size: row.taskTab ? 18 : 20
                onClicked: row.entry.leading === "check" ? row.toggleTaskRequested() : row.toggleReminderRequested()
            }
            Loader {
                anchors.centerIn: parent
                active: row.entry.leading === "icon"
                visible: active
                sourceComponent: YIcon {
                    objectName: "rowKindIcon"
                    name: row.entry.kindSymbol
                    size: 12
                    color: row.token(row.entry.kindTint)
                }
            }
        }

        // Title block.
        Item {
            id: titleBlock
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: 60
            implicitHeight: titleColumn.implicitHeight
            clip: true
            TapHandler { onTapped: row.selectRequested() }

            Column {
                id: titleColumn
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: YTheme.spaceXs

                Row {
                    spacing: YTheme.spaceS
                    width: parent.width
                    YText {
                        objectName: "rowTitle"
                        width: Math.min(implicitWidth, parent.width - (inProgress.visible ? inProgress.width + 6 : 0)
                                        - (repeat.visible ? repeat.width + 6 : 0))
                        text: row.entry.title
                        size: YTheme.textBody
                        weight: Font.Medium
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.strikeout: row.entry.struck
                        color: row.entry.completed ? YTheme.opacity(YTheme.textTertiary, YTheme.dark ? 0.68 : 0.95)
                                                   : YTheme.opacity(YTheme.textPrimary, YTheme.dark ? 0.76 : 0.94)
                    }
                    Loader {
                        id: inProgress
                        active: row.taskTab && row.entry.showsInProgress && !row.stateBelow
                        visible: active
                        sourceComponent: InProgressPill {}
                    }
                    Loader {
                        id: repeat
                        active: row.entry.repeatText.length > 0 && !row.stateBelow
                        visible: active
                        sourceComponent: TinyBadge {
                            label: row.entry.repeatText
                            symbol: "repeat"
                            tint: YTheme.textSecondary
                        }
                    }
                }
                // Most rows show none of these: the line is made only for a row that does.
                Loader {
                    active: row.entry.hasSecondaryBadges
                            || (row.stateBelow && (row.entry.stateText.length > 0 || row.entry.repeatText.length > 0))
                    visible: active
                    width: parent.width
                    sourceComponent: secondaryBadges
                }
            }
        }
        // The badges take a line of their own under the title, and another where a narrow title block cannot
        // hold them all.
        Component {
            id: secondaryBadges
            Flow {
                spacing: 5
                TinyBadge {
                    visible: row.taskTab && row.entry.categoryLabel.length > 0
                    label: row.entry.categoryLabel
                    tint: row.entry.categoryTint
                }
                TinyBadge {
                    visible: row.workTab && row.entry.assigneeText.length > 0
                    label: row.entry.assigneeText
                    symbol: "person"
                    tint: YTheme.textSecondary
                }
                // Under a narrow title the state says it.
                InProgressPill { visible: !row.taskTab && row.entry.showsInProgress && !row.stateBelow }
                // Under a narrow title, the repeat that stood beside it and the state, which says "In Progress"
                // for the pill that did.
                TinyBadge {
                    visible: row.stateBelow && row.entry.repeatText.length > 0
                    label: row.entry.repeatText
                    symbol: "repeat"
                    tint: YTheme.textSecondary
                }
                StatePill {
                    objectName: "stateBelowPill"
                    visible: row.stateBelow && row.entry.stateText.length > 0
                    textSize: 10
                    padding: 12
                    height: 18
                }
                TinyBadge {
                    visible: row.entry.showsReminderBadges
                    label: row.entry.kindLabel
                    tint: row.token(row.entry.kindTint)
                }
                TinyBadge {
                    visible: row.entry.showsReminderBadges
                    label: row.entry.sourceText
                    symbol: row.entry.sourceSymbol
                    tint: row.token(row.entry.sourceTint)
                }
                TinyBadge {
                    visible: row.entry.providerText.length > 0
                    label: row.entry.providerText
                    tint: YTheme.textSecondary
                }
            }
        }

        // Project and storage mode (work tab), made on that tab only.
        Item {
            visible: row.workTab
            Layout.preferredWidth: row.projectWidth
            Layout.fillHeight: true
            Loader {
                anchors.fill: parent
                active: row.workTab
                sourceComponent: projectCell
            }
        }
        Item {
            visible: row.workTab
            Layout.preferredWidth: row.modeWidth
            Layout.fillHeight: true
            Loader {
                anchors.fill: parent
                active: row.workTab
                sourceComponent: modeCellComponent
            }
        }
        Component {
            id: projectCell
            Item {
                ToolTip.visible: projectHover.hovered
                ToolTip.delay: 600
                ToolTip.text: row.entry.canOpenProject ? Loc.t("Open project") : row.entry.projectHelp
                HoverHandler { id: projectHover; cursorShape: row.entry.canOpenProject ? Qt.PointingHandCursor : Qt.ArrowCursor }
                TapHandler {
                    enabled: row.entry.canOpenProject
                    onTapped: row.openProjectRequested(row.entry.projectId)
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 5
                    Rectangle {
                        id: mark
                        width: 22
                        height: 22
                        radius: 6
                        readonly property color tint: YTheme.opacity(row.token(row.entry.modeTint), YTheme.dark ? row.entry.modeDarkOpacity : 1)
                        color: YTheme.opacity(tint, YTheme.dark ? 0.16 : 0.11)
                        border.width: 0.65
                        border.color: YTheme.opacity(tint, 0.34)
                        YText {
                            anchors.centerIn: parent
                            text: row.entry.projectInitials
                            size: 9
                            weight: Font.Bold
                            color: mark.tint
                        }
                    }
                    YText {
                        width: parent.width - 27
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.entry.projectLabel
                        size: row.entry.compact ? 10.8 : 11.5
                        weight: Font.DemiBold
                        color: row.mutedSecondary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
        Component {
            id: modeCellComponent
            Item {
                id: modeCell
                readonly property color tint: YTheme.opacity(row.token(row.entry.modeTint), YTheme.dark ? row.entry.modeDarkOpacity : 1)
                ToolTip.visible: modeHover.hovered
                ToolTip.delay: 600
                ToolTip.text: row.entry.modeHelp
                HoverHandler { id: modeHover }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 5
                    YIcon { id: modeIcon; name: row.entry.modeSymbol; size: row.entry.compact ? 11 : 10.5; color: modeCell.tint; anchors.verticalCenter: parent.verticalCenter }
                    YText {
                        objectName: "modeText"
                        visible: !row.entry.compact
                        width: Math.max(0, Math.min(implicitWidth, parent.width - modeIcon.width - parent.spacing))
                        text: row.entry.modeText
                        size: 11.5
                        weight: Font.DemiBold
                        color: modeCell.tint
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }

        // Checklist.
        Item {
            objectName: "checklistCell"
            Layout.preferredWidth: row.checklistWidth
            Layout.fillHeight: true
            Accessible.name: row.entry.checklistAccessibleText
            ToolTip.visible: checklistHover.hovered && row.entry.checklistText.length > 0
            ToolTip.delay: 600
            ToolTip.text: row.entry.checklistHelp
            HoverHandler { id: checklistHover }
            TapHandler { onTapped: row.selectRequested() }
            Dash { visible: row.entry.checklistText.length === 0 }
            Loader {
                active: row.entry.checklistText.length > 0
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: Row {
                    spacing: YTheme.spaceXs
                    YIcon { name: "checklist"; size: row.cellsCompact ? 10.5 : 9.5; color: YTheme.textTertiary; anchors.verticalCenter: parent.verticalCenter }
                    YTabularText {
                        visible: !row.cellsCompact
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.entry.checklistText
                        size: 11.5
                        weight: Font.Medium
                        color: row.mutedSecondary
                    }
                }
            }
        }

        // Progress.
        Item {
            objectName: "progressCell"
            Layout.preferredWidth: row.progressWidth
            Layout.fillHeight: true
            ToolTip.visible: progressHover.hovered && row.entry.percentText.length > 0
            ToolTip.delay: 600
            ToolTip.text: row.entry.progressHelp
            HoverHandler { id: progressHover }
            TapHandler { onTapped: row.selectRequested() }
            Dash { visible: row.entry.percentText.length === 0 }
            // The compact or the full figure, whichever the row shows.
            Loader {
                active: row.entry.percentText.length > 0
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: row.cellsCompact ? compactProgress : fullProgress
            }
        }
        Component {
            id: compactProgress
            Row {
                spacing: 3
                YIcon { name: "chart.bar.xaxis"; size: 9.5; color: row.mutedSecondary; anchors.verticalCenter: parent.verticalCenter }
                YTabularText { anchors.verticalCenter: parent.verticalCenter; text: row.entry.percentText; size: 10.5; weight: Font.DemiBold; color: row.mutedSecondary }
            }
        }
        Component {
            id: fullProgress
            Row {
                spacing: 7
                Item {
                    width: 34
                    height: percent.implicitHeight
                    anchors.verticalCenter: parent.verticalCenter
                    YTabularText {
                        id: percent
                        anchors.right: parent.right
                        text: row.entry.percentText
                        size: 11.5
                        weight: Font.DemiBold
                        color: row.mutedSecondary
                    }
                }
                // The track keeps within the column: the percentage, the gap and a full-width track would not fit.
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(52, row.progressWidth - 34 - 7)
                    height: 4
                    radius: 2
                    color: YTheme.controlSurface
                    Rectangle {
                        width: parent.width * row.entry.progress
                        height: parent.height
                        radius: 2
                        color: row.entry.progressFull ? YTheme.success : YTheme.accent
                    }
                }
            }
        }

        // Date and time.
        Item {
            id: dateCell
            objectName: "dateCell"
            Layout.preferredWidth: row.dateWidth
            Layout.fillHeight: true
            // Its two lines stand taller than a one-line title: the row grows to hold them.
            implicitHeight: dateRow.implicitHeight
            clip: true
            Accessible.name: row.entry.dateHelp
            ToolTip.visible: dateHover.hovered
            ToolTip.delay: 600
            ToolTip.text: row.entry.dateHelp
            HoverHandler { id: dateHover }
            TapHandler { onTapped: row.selectRequested() }
            readonly property color lineColor: row.entry.dateUrgent ? YTheme.danger
                                                                     : YTheme.opacity(YTheme.textSecondary, YTheme.dark ? 0.72 : 0.92)
            Row {
                id: dateRow
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: row.cellsCompact ? 4 : 6
                YIcon {
                    id: dateIcon
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.entry.dateSymbol
                    size: row.cellsCompact ? 10.5 : 11
                    color: row.token(row.entry.dateTint)
                }
                // The lines take what the symbol's box and the gap leave of the cell, and no more.
                Column {
                    visible: !row.cellsCompact
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - dateIcon.width - parent.spacing
                    spacing: 1
                    YText {
                        width: parent.width
                        text: row.entry.dateLine1
                        size: 11.5
                        weight: Font.Medium
                        color: dateCell.lineColor
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    YText {
                        visible: row.entry.dateLine2.length > 0
                        width: parent.width
                        text: row.entry.dateLine2
                        size: 10
                        color: YTheme.textTertiary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Loader {
                    active: row.cellsCompact && row.entry.dateCompactText.length > 0
                    visible: active
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - dateIcon.width - parent.spacing
                    sourceComponent: YText {
                        text: row.entry.dateCompactText
                        size: 10.8
                        weight: Font.Medium
                        color: dateCell.lineColor
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }

        // State (work and reminders tabs).
        Item {
            id: stateCell
            objectName: "stateCell"
            visible: row.entry.tab !== "personal" && !row.stateBelow
            // The pill keeps its whole word: a longer state widens the cell, taken from the title's share.
            Layout.preferredWidth: row.cellsCompact ? row.stateWidth : Math.max(row.stateWidth, stateContent.width)
            Layout.fillHeight: true
            ToolTip.visible: stateHover.hovered && row.cellsCompact && row.entry.stateText.length > 0
            ToolTip.delay: 600
            ToolTip.text: row.entry.stateHelp
            Accessible.name: row.entry.stateHelp
            HoverHandler { id: stateHover }
            TapHandler { onTapped: row.selectRequested() }
            // As wide as its pill, which widens the cell.
            Loader {
                id: stateContent
                height: parent.height
                active: stateCell.visible
                sourceComponent: stateCellContent
            }
        }
        Component {
            id: stateCellContent
            Item {
                implicitWidth: statePill.visible ? statePill.width : 0
                Dash { visible: row.entry.stateText.length === 0 }
                YIcon {
                    visible: row.cellsCompact && row.entry.stateText.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.entry.stateSymbol
                    size: 11
                    color: row.token(row.entry.stateTint)
                }
                StatePill {
                    id: statePill
                    objectName: "statePill"
                    visible: !row.cellsCompact && row.entry.stateText.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    textSize: 10.5
                    padding: 14
                    height: 20
                }
            }
        }

        // Menu indicator (no action of its own).
        Item {
            Layout.preferredWidth: 22
            Layout.fillHeight: true
            YIcon {
                anchors.centerIn: parent
                name: "ellipsis"
                size: 11
                color: YTheme.opacity(YTheme.textTertiary, row.hovered || row.entry.selected ? 0.86 : 0.34)
            }
        }
    }
}
