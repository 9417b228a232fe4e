pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Roadmap

// The roadmap's items as a vertical timeline, in the order the board keeps them; rows are made only while on
// screen. The board puts its composer and states in the header, so that they scroll with the rows.
ListView {
    id: root

    property real horizontalPadding: 0

    signal statusChosen(string itemId, string status)
    signal progressStepped(string itemId, int delta)
    signal deleteRequested(string itemId)

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    delegate: RoadmapItemRow {
        x: root.horizontalPadding
        width: root.width - 2 * root.horizontalPadding
        onStatusChosen: (itemId, status) => root.statusChosen(itemId, status)
        onProgressStepped: (itemId, delta) => root.progressStepped(itemId, delta)
        onDeleteRequested: itemId => root.deleteRequested(itemId)
    }
}
