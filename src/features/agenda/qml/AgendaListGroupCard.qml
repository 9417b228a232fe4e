pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Agenda

// One day of the list presentation: a header with the date badge, the date and the item count, then its rows.
// The selected day's card is outlined. A day of thousands of items makes only the rows within the stretch of
// it the list shows (`viewTop` to `viewBottom`, in the card's own coordinates): its height follows from the
// count, and its rows come and go as the list scrolls.
Item {
    id: root

    required property agendaGroupEntry group
    // The stretch of the card on screen.
    property real viewTop: 0
    property real viewBottom: height
    readonly property real headerHeight: 39
    readonly property real rowHeight: 50

    // Whether a card stands before or after this one: the keys leave the list past the first and the last.
    property bool firstCard: true
    property bool lastCard: true

    signal itemSelected(string itemId)
    // A row is to be in view: its place in the card.
    signal revealRequested(real top, real bottom)
    // The keys moved the focus past the card's first row (`step` -1) or its last (1), to the neighbouring card.
    signal leaveRequested(int step)
    // Rows above the stretch shown came or went: the list moves by as much to keep the screen where it was.
    signal shiftRequested(real by)

    // Whether the row at that place stands above the stretch shown.
    function isAbove(row: int): bool {
        return root.headerHeight + row * root.rowHeight < root.viewTop;
    }
    Connections {
        target: rows.model
        function onRowsInserted(parent: var, first: int, last: int) {
            if (root.isAbove(first))
                root.shiftRequested((last - first + 1) * root.rowHeight);
        }
        function onRowsRemoved(parent: var, first: int, last: int) {
            if (root.isAbove(first))
                root.shiftRequested(-(last - first + 1) * root.rowHeight);
        }
        function onRowsMoved(parent: var, start: int, end: int, destination: var, row: int) {
            const was = root.isAbove(start);
            const now = root.isAbove(row > start ? row - 1 : row);
            if (was !== now)
                root.shiftRequested(now ? root.rowHeight : -root.rowHeight);
        }
    }

    // Brings the row into view and gives it the focus.
    function focusRow(row: int) {
        root.revealRequested(root.headerHeight + row * root.rowHeight, root.headerHeight + (row + 1) * root.rowHeight);
        const shown = rows.itemAtIndex(row);
        if (shown) {
            shown.forceActiveFocus(Qt.TabFocusReason);
            return;
        }
        // Not made yet: it is, once the rows moved into view are laid out.
        focusing.row = row;
        focusing.restart();
    }
    Timer {
        id: focusing
        property int row: -1
        interval: 0
        onTriggered: {
            const made = rows.itemAtIndex(focusing.row);
            if (made)
                made.forceActiveFocus(Qt.TabFocusReason);
        }
    }
    // The focus moves `step` rows on from `row`; false when that leaves the list.
    function moveFocus(row: int, step: int): bool {
        const next = row + step;
        if (next >= 0 && next < root.group.count) {
            root.focusRow(next);
            return true;
        }
        if ((step > 0 && root.lastCard) || (step < 0 && root.firstCard))
            return false;
        root.leaveRequested(step);
        return true;
    }

    implicitHeight: headerHeight + group.count * rowHeight

    YSurface {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 12
        stroke: true
        shadow: false
    }
    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        height: 38
        spacing: 9
        AgendaDateBadge {
            compact: true
            monthShort: root.group.monthShort
            dayShort: root.group.dayShort
        }
        YText {
            Layout.fillWidth: true
            text: root.group.dateText
            size: 12.5
            weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Rectangle {
            implicitWidth: groupCount.implicitWidth + 14
            implicitHeight: groupCount.implicitHeight + 6
            radius: height / 2
            color: YTheme.surfaceMuted
            YText {
                id: groupCount
                anchors.centerIn: parent
                text: root.group.count
                size: 10.5
                weight: Font.Bold
                color: YTheme.textTertiary
            }
        }
    }
    Rectangle {
        y: 38
        width: parent.width
        height: 1
        color: YTheme.opacity(YTheme.divider, 0.35)
    }
    // Laid over the stretch of the rows on screen and scrolled with it, so that the rows it makes stand where
    // the card's rows would: only those on screen and just beyond are made, and reused as the list scrolls.
    ListView {
        id: rows
        readonly property real allRows: root.group.count * root.rowHeight
        readonly property real from: Math.max(0, Math.min(allRows, root.viewTop - root.headerHeight))
        readonly property real to: Math.max(from, Math.min(allRows, root.viewBottom - root.headerHeight))
        y: root.headerHeight + from
        width: parent.width
        height: to - from
        // The view may move where its rows start as rows come and go above those it shows: its rows stay
        // where the card places them all the same.
        contentY: from + originY
        interactive: false
        reuseItems: true
        cacheBuffer: 2 * root.rowHeight
        model: root.group.items
        delegate: AgendaListRow {
            id: row
            required property int index
            required property agendaItemEntry modelData
            width: rows.width
            entry: modelData
            onClicked: root.itemSelected(modelData.id)
            onActiveFocusChanged: {
                if (activeFocus)
                    root.revealRequested(root.headerHeight + row.index * root.rowHeight, root.headerHeight + (row.index + 1) * root.rowHeight);
            }
            // Rows scrolled past are let go, so the keys step through the day's rows in order themselves.
            Keys.onTabPressed: event => event.accepted = root.moveFocus(row.index, event.modifiers & Qt.ShiftModifier ? -1 : 1)
            Keys.onBacktabPressed: event => event.accepted = root.moveFocus(row.index, -1)
            Keys.onDownPressed: event => event.accepted = root.moveFocus(row.index, 1)
            Keys.onUpPressed: event => event.accepted = root.moveFocus(row.index, -1)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: root.group.selectedDay ? YTheme.opacity(YTheme.success, 0.45) : YTheme.opacity(YTheme.divider, 0.24)
    }
}
