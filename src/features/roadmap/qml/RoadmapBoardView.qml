import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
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
        model: root.board.content === "timeline" ? root.board.items : null
        onStatusChosen: (itemId, status) => root.board.updateStatus(itemId, status)
        onProgressStepped: (itemId, delta) => root.board.adjustProgress(itemId, delta)
        onDeleteRequested: itemId => root.deleteRequested(itemId, root.board.itemTitle(itemId))

        // The page stays at its top while nobody has scrolled it: the header grows once its composer has laid
        // out, and the list would otherwise keep its old offset and hide the header's top.
        property bool pinnedTop: true
        onMovementEnded: pinnedTop = atYBeginning
        onMovementStarted: pinnedTop = false

        header: ColumnLayout {
            onImplicitHeightChanged: if (list.pinnedTop) Qt.callLater(list.positionViewAtBeginning)
            x: root.contentHorizontalPadding
            width: list.width - 2 * root.contentHorizontalPadding
            spacing: RoadmapMetrics.pageSpacing

            Item { Layout.preferredHeight: RoadmapMetrics.pageTop - RoadmapMetrics.pageSpacing }

            // ---- Composer card ----
            Item {
                id: toolbar
                objectName: "roadmapToolbar"
                Layout.fillWidth: true
                implicitHeight: toolbarColumn.implicitHeight + 2 * RoadmapMetrics.toolbarPadding

                YSurface {
                    anchors.fill: parent
                    kind: YTheme.Card
                    radius: RoadmapMetrics.toolbarRadius
                    stroke: true
                    shadow: false
                }
                ColumnLayout {
                    id: toolbarColumn
                    x: RoadmapMetrics.toolbarPadding
                    y: RoadmapMetrics.toolbarPadding
                    width: toolbar.width - 2 * RoadmapMetrics.toolbarPadding
                    spacing: RoadmapMetrics.toolbarSpacing

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: RoadmapMetrics.headerSpacing
                        Item {
                            implicitWidth: RoadmapMetrics.headerTile
                            implicitHeight: RoadmapMetrics.headerTile
                            YRoundedSurfaceBackground {
                                anchors.fill: parent
                                kind: YTheme.Control
                                radius: RoadmapMetrics.headerTileRadius
                                fill: YTheme.accent
                                fillOpacity: RoadmapMetrics.tintSoftOpacity
                                stroke: true
                                lineWidth: RoadmapMetrics.headerTileStroke
                            }
                            YIcon {
                                anchors.centerIn: parent
                                name: "map"
                                size: RoadmapMetrics.headerIcon
                                color: YTheme.accent
                            }
                        }
                        YText {
                            text: Loc.t("Add Roadmap Step")
                            size: RoadmapMetrics.headerTitle
                            weight: Font.DemiBold
                        }
                        Item { Layout.fillWidth: true }
                        AbstractButton {
                            id: refreshButton
                            objectName: "roadmapRefreshButton"
                            focusPolicy: Qt.NoFocus
                            implicitWidth: RoadmapMetrics.refreshSize
                            implicitHeight: RoadmapMetrics.refreshSize
                            hoverEnabled: true
                            ToolTip.visible: hovered
                            ToolTip.delay: 600
                            ToolTip.text: Loc.t("Refresh roadmap")
                            onClicked: root.reload()
                            background: YRoundedSurfaceBackground {
                                kind: YTheme.Control
                                radius: RoadmapMetrics.refreshRadius
                                stroke: true
                                lineWidth: RoadmapMetrics.refreshStroke
                            }
                            contentItem: Item {
                                YIcon {
                                    anchors.centerIn: parent
                                    name: "arrow.clockwise"
                                    size: RoadmapMetrics.headerIcon
                                    color: YTheme.textTertiary
                                }
                            }
                        }
                    }

                    RoadmapComposer {
                        id: composerItem
                        objectName: "roadmapComposer"
                        Layout.fillWidth: true
                        board: root.board
                    }
                }
            }

            // ---- State ----
            InlineErrorBanner {
                objectName: "roadmapBanner"
                Layout.fillWidth: true
                visible: root.board.showsBanner
                message: root.board.errorMessage
            }
            Item {
                objectName: "roadmapLoading"
                Layout.fillWidth: true
                visible: root.board.content === "loading"
                implicitHeight: RoadmapMetrics.stateMinHeight
                BusyIndicator {
                    anchors.centerIn: parent
                    running: parent.visible
                }
            }
            RoadmapLoadErrorState {
                objectName: "roadmapLoadError"
                Layout.fillWidth: true
                visible: root.board.content === "loadError"
                message: root.board.errorMessage
                onRetry: root.reload()
            }
            RoadmapEmptyState {
                objectName: "roadmapEmpty"
                Layout.fillWidth: true
                visible: root.board.content === "empty"
            }

            Item { Layout.preferredHeight: 0 }
        }

        footer: Item {
            width: list.width
            height: RoadmapMetrics.pageBottom
        }
    }
}
