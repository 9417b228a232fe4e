import QtQuick
import Yorvane.Kit
import Yorvane.Roadmap

// A project's Roadmap tab: the composer card, then what the board's state calls for (the loading indicator,
// the load error, or a banner above the empty state or the timeline). The view owns its board model; it loads
// when shown and again for another project, keeping the list on screen meanwhile.
//
// Delete is asked for, not done: `deleteRequested` goes to whoever confirms it, who then calls confirmDelete.
Item {
    id: root

    property dataStoreHandle store
    property string projectId
    property real contentHorizontalPadding: 0
    // Made here with the store; tests hand one in.
    property RoadmapBoardModel board: RoadmapBoardModel { store: root.store }

    signal deleteRequested(string itemId, string title)

    function reload() {
        if (root.projectId.length > 0)
            root.board.load(root.projectId);
    }
    function confirmDelete(itemId) {
        root.board.deleteItem(itemId);
    }

    // One load when shown, then one for each other project; the values bindings settle on while the view is
    // being made load nothing of their own.
    property bool shown: false
    Component.onCompleted: {
        shown = true;
        reload();
    }
    onProjectIdChanged: if (shown) reload()

    RoadmapTimelineList {
        id: list
        objectName: "roadmapTimeline"
        anchors.fill: parent
        horizontalPadding: root.contentHorizontalPadding
        board: root.board
        onReloadRequested: root.reload()
        model: root.board.content === "timeline" ? root.board.items : null
        onStatusChosen: (itemId, status) => root.board.updateStatus(itemId, status)
        onProgressStepped: (itemId, delta) => root.board.adjustProgress(itemId, delta)
        onDeleteRequested: itemId => root.deleteRequested(itemId, root.board.itemTitle(itemId))

        header: RoadmapBoardHeader {}
        footer: Item {
            width: ListView.view ? ListView.view.width : 0
            height: RoadmapMetrics.pageBottom
        }
    }
}
