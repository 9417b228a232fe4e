pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.Roadmap

// The roadmap's items as a vertical timeline, in the order the board keeps them; rows are made only while on
// screen. The board puts its composer and states in the header, so that they scroll with the rows.
ListView {
    id: root

    property real horizontalPadding: 0
    // Read by the header the board puts above the rows.
    property RoadmapBoardModel board
    // The page stays at its top while nobody has scrolled it: the header grows once its composer has laid
    // out, and the list would otherwise keep its old offset and hide the header's top.
    property bool pinnedTop: true

    signal reloadRequested()

    // Back to the top on a later turn, unless someone scrolled: the view is still laying out its header now.
    function keepTop() {
        if (root.pinnedTop)
            topTimer.start();
    }

    signal statusChosen(string itemId, string status)
    signal progressStepped(string itemId, int delta)
    signal deleteRequested(string itemId)

    onMovementEnded: pinnedTop = atYBeginning
    onMovementStarted: pinnedTop = false

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Timer {
        id: topTimer
        interval: 0
        onTriggered: root.positionViewAtBeginning()
    }

    delegate: RoadmapItemRow {
        x: root.horizontalPadding
        width: root.width - 2 * root.horizontalPadding
        onStatusChosen: (itemId, status) => root.statusChosen(itemId, status)
        onProgressStepped: (itemId, delta) => root.progressStepped(itemId, delta)
        onDeleteRequested: itemId => root.deleteRequested(itemId)
    }
}
