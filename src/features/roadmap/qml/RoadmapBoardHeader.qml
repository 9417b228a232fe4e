import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Roadmap

// The top of the Roadmap tab, above the timeline's rows: the composer card and what the board's state calls
// for (the banner, the loading indicator, the load error or the empty state). It is the timeline's header, so
// it scrolls with the rows, and reads the board through the list it heads.
ColumnLayout {
    id: header

    readonly property RoadmapTimelineList timeline: ListView.view as RoadmapTimelineList
    readonly property RoadmapBoardModel board: timeline ? timeline.board : null

    onImplicitHeightChanged: if (timeline) timeline.keepTop()
    x: timeline ? timeline.horizontalPadding : 0
    width: timeline ? timeline.width - 2 * timeline.horizontalPadding : 0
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
            radius: YTheme.radiusCard
            stroke: true
            shadow: false
        }
        ColumnLayout {
            id: toolbarColumn
            x: RoadmapMetrics.toolbarPadding
            y: RoadmapMetrics.toolbarPadding
            width: toolbar.width - 2 * RoadmapMetrics.toolbarPadding
            spacing: YTheme.spaceXl

            RowLayout {
                Layout.fillWidth: true
                spacing: YTheme.spaceL
                Item {
                    implicitWidth: RoadmapMetrics.headerTile
                    implicitHeight: RoadmapMetrics.headerTile
                    YRoundedSurfaceBackground {
                        anchors.fill: parent
                        kind: YTheme.Control
                        radius: YTheme.radiusControl
                        fill: YTheme.accent
                        fillOpacity: RoadmapMetrics.tintSoftOpacity
                        stroke: true
                        lineWidth: YTheme.strokeHairline
                    }
                    YIcon {
                        anchors.centerIn: parent
                        name: "map"
                        size: YTheme.iconM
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
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: refreshButton.clicked()
                    Keys.onEnterPressed: refreshButton.clicked()
                    YFocusRing { shown: refreshButton.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
                    implicitWidth: RoadmapMetrics.refreshSize
                    implicitHeight: RoadmapMetrics.refreshSize
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Loc.t("Refresh roadmap")
                    Accessible.name: Loc.t("Refresh roadmap")
                    onClicked: header.timeline.reloadRequested()
                    background: YRoundedSurfaceBackground {
                        kind: YTheme.Control
                        radius: RoadmapMetrics.refreshRadius
                        stroke: true
                        lineWidth: YTheme.strokeControl
                    }
                    contentItem: Item {
                        YIcon {
                            anchors.centerIn: parent
                            name: "arrow.clockwise"
                            size: YTheme.iconM
                            color: YTheme.textTertiary
                        }
                    }
                }
            }

            RoadmapComposer {
                id: composerItem
                objectName: "roadmapComposer"
                Layout.fillWidth: true
                board: header.board
            }
        }
    }

    // ---- State ----
    InlineErrorBanner {
        objectName: "roadmapBanner"
        Layout.fillWidth: true
        visible: header.board?.showsBanner ?? false
        message: header.board?.errorMessage ?? ""
    }
    Item {
        objectName: "roadmapLoading"
        Layout.fillWidth: true
        visible: header.board?.content === "loading"
        implicitHeight: RoadmapMetrics.stateMinHeight
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }
    RoadmapLoadErrorState {
        objectName: "roadmapLoadError"
        Layout.fillWidth: true
        visible: header.board?.content === "loadError"
        message: header.board?.errorMessage ?? ""
        onRetry: header.timeline.reloadRequested()
    }
    RoadmapEmptyState {
        objectName: "roadmapEmpty"
        Layout.fillWidth: true
        visible: header.board?.content === "empty"
    }

    Item { Layout.preferredHeight: 0 }
}
