pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Agenda

// The presentation card: the selected day hour by hour with its untimed items below (timeline), or every item
// of the window under the kind filter as day cards (list) or small cards (compact). A click on an item selects
// it; nothing else happens here.
AgendaCard {
    id: root

    // The person picked an item in one of the presentations.
    signal itemChosen(string itemId)
    function choose(itemId: string) {
        root.model.selectItem(itemId);
        root.itemChosen(itemId);
    }

    required property AgendaModuleModel model
    readonly property string mode: model.viewMode

    title: model.cardTitle
    subtitle: model.cardSubtitle
    icon: "clock"
    iconTint: YTheme.info
    Layout.minimumHeight: 560

    trailing: [
        AgendaViewModeToggle {
            selection: root.model.viewMode
            onChosen: mode => root.model.viewMode = mode
        },
        AgendaCardIconButton {
            objectName: "agendaShowDetails"
            visible: !root.model.showsDetails
            systemImage: "sidebar.right"
            help: "Show details"
            onClicked: root.model.showsDetails = true
        }
    ]

    // ---- Timeline ----
    // One list of the day's lines (hour headings, their items, the untimed items), so that a crowded day
    // makes only the lines on screen and reuses them while it scrolls.
    ListView {
        id: timeline
        objectName: "agendaTimeline"
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.preferredHeight: 560
        visible: root.mode === "timeline"
        clip: true
        reuseItems: true
        rightMargin: 2
        boundsBehavior: Flickable.StopAtBounds
        model: root.model.timeline
        ScrollBar.vertical: ScrollBar {
            onPressedChanged: if (pressed) timeline.holdsTop = false
        }

        // A day opens at its first hour, however its lines arrive: lines that come in while the list is still
        // making the first ones can be laid out above it, as if scrolled past. So from each opening (another
        // day, kind or window, the timeline shown again) until the list is moved (by the person or a caller),
        // it is taken back to its top once each change of its lines is laid out.
        readonly property string opening: root.mode === "timeline"
                                          ? root.model.selectedDay + " " + root.model.selectedKind + " "
                                            + root.model.hasSnapshot
                                          : ""
        property bool holdsTop: true
        // Lines changed since the list was last taken to its top: a move meanwhile is the list's own.
        property bool linesChanged: false
        property bool placing: false
        property real heldY: 0
        function holdTop() {
            timeline.linesChanged = false;
            if (!timeline.holdsTop)
                return;
            timeline.placing = true;
            timeline.positionViewAtBeginning();
            timeline.heldY = timeline.contentY;
            timeline.placing = false;
        }
        function keepTop() {
            if (timeline.holdsTop)
                topKeeper.restart();
        }
        function linesChanging() {
            if (!timeline.holdsTop)
                return;
            timeline.linesChanged = true;
            topKeeper.restart();
        }
        Timer {
            id: topKeeper
            interval: 0
            onTriggered: timeline.holdTop()
        }
        Connections {
            target: root.model.timeline
            function onRowsInserted() {
                timeline.linesChanging();
            }
            function onRowsRemoved() {
                timeline.linesChanging();
            }
            function onDataChanged() {
                timeline.linesChanging();
            }
            function onModelReset() {
                timeline.linesChanging();
            }
        }
        onOpeningChanged: {
            timeline.holdsTop = true;
            timeline.linesChanging();
        }
        onOriginYChanged: timeline.keepTop()
        onContentHeightChanged: timeline.keepTop()
        onContentYChanged: {
            if (timeline.holdsTop && !timeline.placing && !timeline.linesChanged
                    && Math.abs(timeline.contentY - timeline.heldY) > 0.5)
                timeline.holdsTop = false;
        }
        onMovementStarted: timeline.holdsTop = false

        // Each kind of line has its own delegate, so an hour heading makes no item parts and reuses only
        // headings, and an item reuses only items.
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "hour"
                delegate: Item {
                    id: hourLine
                    required property string label
                    required property double lineHeight
                    width: timeline.width - 2
                    height: lineHeight
                    YText {
                        y: 2
                        width: 48
                        text: hourLine.label
                        size: 10.5
                        weight: Font.Medium
                        color: YTheme.textTertiary
                    }
                    Rectangle {
                        x: 58
                        width: parent.width - 58
                        height: 1
                        color: YTheme.opacity(YTheme.divider, 0.54)
                    }
                }
            }
            DelegateChoice {
                roleValue: "item"
                delegate: Item {
                    id: itemLine
                    required property double lineHeight
                    required property agendaItemEntry entry
                    width: timeline.width - 2
                    height: lineHeight
                    AgendaTimelineItem {
                        x: 58
                        width: parent.width - 58
                        entry: itemLine.entry
                        onClicked: root.choose(itemLine.entry.id)
                    }
                }
            }
            DelegateChoice {
                roleValue: "anytime"
                delegate: Item {
                    id: anytimeLine
                    required property string label
                    width: timeline.width - 2
                    height: anytimeHeading.implicitHeight + 22
                    RowLayout {
                        id: anytimeHeading
                        y: 14
                        width: parent.width
                        YText {
                            text: Loc.t("Anytime")
                            size: 12
                            weight: Font.Bold
                            color: YTheme.textSecondary
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        YText {
                            text: anytimeLine.label
                            size: 10.5
                            weight: Font.DemiBold
                            color: YTheme.textTertiary
                        }
                    }
                }
            }
            DelegateChoice {
                roleValue: "anytimeItem"
                delegate: Item {
                    id: anytimeItemLine
                    required property agendaItemEntry entry
                    width: timeline.width - 2
                    height: compactRow.implicitHeight + 8
                    AgendaCompactRow {
                        id: compactRow
                        width: parent.width
                        entry: anytimeItemLine.entry
                        onClicked: root.choose(anytimeItemLine.entry.id)
                    }
                }
            }
        }
    }

    EmptyState {
        objectName: "agendaDayEmpty"
        Layout.fillWidth: true
        Layout.minimumHeight: 120
        visible: root.mode === "timeline" && root.model.anytimeCount === 0 && root.model.timedCount === 0
        systemImage: "calendar.badge.checkmark"
        title: "No items for this day"
        message: "Choose another day or widen the source filters."
    }

    // ---- List ----
    // The list and the compact cards are plain items whose rows the model makes only while they are the
    // presentation: made by an instantiator while the screen came in slices, a view asked for and then not
    // wanted any more still arrived and stayed, hidden. Each day card makes only its rows on screen.
    ListView {
        id: list
        objectName: "agendaList"
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        visible: root.mode === "list" && root.model.filteredCount > 0
        clip: true
        spacing: 12
        rightMargin: 2
        boundsBehavior: Flickable.StopAtBounds
        model: root.model.groups
        ScrollBar.vertical: ScrollBar {}

        // Scrolls just far enough that the stretch (in the list's content) is in view.
        function reveal(top: real, bottom: real) {
            if (top < list.contentY)
                list.contentY = top;
            else if (bottom > list.contentY + list.height)
                list.contentY = Math.min(top, bottom - list.height);
        }
        // The focus moves into the card at `at`: its first row going forwards, its last going back.
        function focusCard(at: int, step: int) {
            let card = list.itemAtIndex(at) as AgendaListGroupCard;
            if (!card) {
                list.positionViewAtIndex(at, ListView.Contain);
                card = list.itemAtIndex(at) as AgendaListGroupCard;
            }
            if (card)
                card.focusRow(step > 0 ? 0 : card.group.count - 1);
        }

        delegate: AgendaListGroupCard {
            id: card
            required property int index
            required property agendaGroupEntry modelData
            width: list.width - 2
            group: modelData
            viewTop: list.contentY - card.y
            viewBottom: list.contentY + list.height - card.y
            firstCard: card.index === 0
            lastCard: card.index === list.count - 1
            onItemSelected: itemId => root.choose(itemId)
            onRevealRequested: (top, bottom) => list.reveal(card.y + top, card.y + bottom)
            onLeaveRequested: step => list.focusCard(card.index + step, step)
            onShiftRequested: by => list.contentY += by
        }
    }

    // ---- Compact ----
    GridView {
        id: grid
        objectName: "agendaCompact"
        readonly property int columns: Math.max(1, Math.floor((width + 8) / (250 + 8)))
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        visible: root.mode === "compact" && root.model.filteredCount > 0
        clip: true
        reuseItems: true
        cellWidth: Math.floor((width - 2) / columns)
        cellHeight: 102
        boundsBehavior: Flickable.StopAtBounds
        model: root.model.compact
        ScrollBar.vertical: ScrollBar {}

        // The focus moves to the card at `at`, brought into view; false past either end.
        function focusCell(at: int): bool {
            if (at < 0 || at >= grid.count)
                return false;
            grid.positionViewAtIndex(at, GridView.Contain);
            const card = grid.itemAtIndex(at);
            if (card)
                card.forceActiveFocus(Qt.TabFocusReason);
            return true;
        }

        // Cards scrolled past are let go, so the keys step through the cards in order themselves.
        delegate: AgendaCompactItemCard {
            id: cell
            required property int index
            required property agendaItemEntry modelData
            width: grid.cellWidth - 8
            height: grid.cellHeight - 8
            entry: cell.modelData
            onClicked: root.choose(cell.modelData.id)
            onActiveFocusChanged: if (activeFocus) grid.positionViewAtIndex(cell.index, GridView.Contain)
            Keys.onTabPressed: event => event.accepted = grid.focusCell(cell.index + (event.modifiers & Qt.ShiftModifier ? -1 : 1))
            Keys.onBacktabPressed: event => event.accepted = grid.focusCell(cell.index - 1)
            Keys.onRightPressed: event => event.accepted = grid.focusCell(cell.index + 1)
            Keys.onLeftPressed: event => event.accepted = grid.focusCell(cell.index - 1)
            Keys.onDownPressed: event => event.accepted = grid.focusCell(cell.index + grid.columns)
            Keys.onUpPressed: event => event.accepted = grid.focusCell(cell.index - grid.columns)
        }
    }

    EmptyState {
        objectName: "agendaNoItems"
        Layout.fillWidth: true
        Layout.minimumHeight: 240
        visible: root.mode !== "timeline" && root.model.filteredCount === 0
        systemImage: "calendar.badge.exclamationmark"
        title: "No agenda items"
        message: "No dated items match the current filters."
    }
}
