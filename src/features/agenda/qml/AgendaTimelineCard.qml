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

    // One line of the timeline, at its place in the day; an item's line hands the focus it is given to its item.
    component TimelineLine: FocusScope {
        required property int index
        required property double lineTop
        required property double lineHeight
        y: lineTop
        height: lineHeight
    }

    // The page's scroll around the card: the timeline grows with its lines and the page scrolls it.
    property Flickable page: null

    // ---- Timeline ----
    // As high as the day's lines, each at its top, with only the lines near the page's screen made: a crowded
    // day of thousands of lines costs what is on screen, and scrolls with the page.
    Item {
        id: timeline
        objectName: "agendaTimeline"
        readonly property AgendaTimelineBand band: root.model.timelineBand
        Layout.fillWidth: true
        Layout.topMargin: 4
        implicitHeight: band.height
        visible: root.mode === "timeline"

        // Where the timeline stands in the page's content. Read again whenever something above it may have
        // moved: the page's content, the card or the timeline in it.
        readonly property real topInPage: {
            if (!root.page)
                return 0;
            void [root.page.contentHeight, root.y, root.height, root.parent ? root.parent.y : 0, timeline.y];
            return timeline.mapToItem(root.page.contentItem, 0, 0).y;
        }
        // Lines are made half a screen above and below the page's screen, more than a turn of the wheel moves
        // it. Never more than the window's: while the screen is being made, the page can be as high as its
        // content.
        readonly property real screen: root.page ? Math.min(root.page.height, root.Window.height) : root.Window.height
        readonly property real screenTop: root.page ? root.page.contentY - timeline.topInPage : 0
        readonly property real rangeTop: timeline.screenTop - timeline.screen / 2
        readonly property real rangeHeight: timeline.visible ? 2 * timeline.screen : 0
        function follow() {
            timeline.band.setRange(timeline.rangeTop, timeline.rangeHeight, timeline.screenTop);
        }
        // A reload that moved lines above the screen leaves the screen showing what it showed.
        Connections {
            target: root.model
            function onTimelineShifted(by: real) {
                timeline.shift(by);
            }
        }
        onRangeTopChanged: timeline.follow()
        onRangeHeightChanged: timeline.follow()
        onBandChanged: timeline.follow()
        Component.onCompleted: timeline.follow()

        // Scrolls the page by `by`, with what the timeline shows.
        function shift(by: real) {
            if (!root.page || !timeline.visible)
                return;
            const page = root.page as Flickable;
            page.contentY = Math.max(0, page.contentY + by);
        }
        // Scrolls the page just far enough that the stretch (in the timeline) is in view.
        function reveal(top: real, bottom: real) {
            const page = root.page as Flickable;
            if (!page)
                return;
            const margin = 8;
            let next = page.contentY;
            if (timeline.topInPage + bottom + margin > next + page.height)
                next = timeline.topInPage + bottom + margin - page.height;
            if (timeline.topInPage + top - margin < next)
                next = timeline.topInPage + top - margin;
            page.contentY = Math.max(0, Math.min(next, page.contentHeight - page.height));
        }
        // The focus moves from the item of row `row` to the next item going `step`, which the page scrolls in
        // when it is not made yet; false past the day's first or last item.
        function focusNext(row: int, step: int): bool {
            const line = timeline.band.nextItemLine(timeline.band.lineOfRow(row), step);
            if (line < 0)
                return false;
            const top = timeline.band.topOf(line);
            timeline.reveal(top, top + timeline.band.heightOf(line));
            const next = lines.itemAt(timeline.band.rowOfLine(line));
            if (!next)
                return false;
            next.forceActiveFocus(Qt.TabFocusReason);
            return true;
        }

        // A day opens at its first hour: a page scrolled past the card's top is taken back to it.
        readonly property string opening: root.mode === "timeline"
                                          ? root.model.selectedDay + " " + root.model.selectedKind + " "
                                            + root.model.hasSnapshot
                                          : ""
        onOpeningChanged: {
            const page = root.page as Flickable;
            if (!page || !timeline.visible || timeline.topInPage >= page.contentY)
                return;
            page.contentY = Math.max(0, root.mapToItem(page.contentItem, 0, 0).y - 18);
        }

        Repeater {
            id: lines
            model: timeline.band
            // Each kind of line has its own delegate, so an hour heading makes no item parts.
            delegate: DelegateChooser {
                role: "kind"
                DelegateChoice {
                    roleValue: "hour"
                    delegate: TimelineLine {
                        id: hourLine
                        width: timeline.width - 2
                        required property string label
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
                    delegate: TimelineLine {
                        id: itemLine
                        width: timeline.width - 2
                        required property agendaItemEntry entry
                        AgendaTimelineItem {
                            id: timedItem
                            focus: true
                            x: 58
                            width: parent.width - 58
                            entry: itemLine.entry
                            onClicked: root.choose(itemLine.entry.id)
                            onActiveFocusChanged: if (activeFocus) timeline.reveal(itemLine.lineTop, itemLine.lineTop + height)
                            Keys.onTabPressed: event => event.accepted = timeline.focusNext(itemLine.index, 1)
                            Keys.onBacktabPressed: event => event.accepted = timeline.focusNext(itemLine.index, -1)
                        }
                    }
                }
                DelegateChoice {
                    roleValue: "anytime"
                    delegate: TimelineLine {
                        id: anytimeLine
                        width: timeline.width - 2
                        required property string label
                        RowLayout {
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
                    delegate: TimelineLine {
                        id: anytimeItemLine
                        width: timeline.width - 2
                        required property agendaItemEntry entry
                        AgendaCompactRow {
                            id: compactRow
                            focus: true
                            width: parent.width
                            height: anytimeItemLine.lineHeight - 8
                            entry: anytimeItemLine.entry
                            onClicked: root.choose(anytimeItemLine.entry.id)
                            onActiveFocusChanged: if (activeFocus) timeline.reveal(anytimeItemLine.lineTop, anytimeItemLine.lineTop + height)
                            Keys.onTabPressed: event => event.accepted = timeline.focusNext(anytimeItemLine.index, 1)
                            Keys.onBacktabPressed: event => event.accepted = timeline.focusNext(anytimeItemLine.index, -1)
                        }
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
