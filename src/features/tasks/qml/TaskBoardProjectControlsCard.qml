pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// The card above a project's task table: the status summary (or the visible count) and one chip per status
// filter. The regular row is shown while it fits, else the compact one. A chip sets activeFilter, which the
// owner binds back; the card never clears it.
Item {
    id: root

    // null, or { openCount, completedDoneCount, completedTotalCount }.
    property var statusSummary: null
    // { visibleTasks: list, projectStatusCounts: { upcoming, overdue, completed } }.
    property var snapshot: null
    property string activeFilter: "upcoming"

    property int visibleCount: snapshot && snapshot.visibleTasks ? snapshot.visibleTasks.length : 0
    // Not before the card has its width: the compact row would be made and thrown away at once.
    readonly property bool compact: width > 0 && regular.implicitWidth + 24 > width

    function countOf(filter: string): int {
        const counts = snapshot ? snapshot.projectStatusCounts : null;
        return counts && counts[filter] ? counts[filter] : 0;
    }

    implicitWidth: regular.implicitWidth + 24
    // Taller while the compact chips stand under the summary.
    readonly property real controlsHeight: compact && compactControls.count > 0 ? compactControls.itemAt(0).implicitHeight : 32
    implicitHeight: controlsHeight + 24
    height: implicitHeight

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
        stroke: true
        shadow: false
        elevated: false
    }

    // The summary at the leading end and the chips at the trailing end of one line; when even the compact
    // chips do not fit beside the summary, they take a line of their own under it. Decided from the width the
    // card is given and the implicit widths of summary and chips, which the arrangement does not change.
    component ControlsRow: Item {
        id: controls

        property bool compact: false
        readonly property real lineHeight: 32
        readonly property real summaryWidth: root.statusSummary !== null ? summary.implicitWidth : countText.implicitWidth
        readonly property bool stacked: compact && summaryWidth + 12 + chips.implicitWidth > width

        x: 12
        y: 12
        width: Math.max(0, root.width - 24)
        implicitWidth: summaryWidth + 12 + chips.implicitWidth
        implicitHeight: stacked ? 2 * lineHeight + 8 : lineHeight
        height: implicitHeight

        ProjectTaskControlsSummary {
            id: summary
            visible: root.statusSummary !== null
            width: Math.min(implicitWidth, controls.width)
            y: (controls.lineHeight - height) / 2
            summary: root.statusSummary
            visibleCount: root.visibleCount
            activeFilter: root.activeFilter
            compact: controls.compact
        }
        YTabularText {
            id: countText
            visible: root.statusSummary === null
            y: (controls.lineHeight - height) / 2
            text: TaskBoardPresentation.visibleCountText(root.visibleCount, Loc.languageCode)
            size: 11.5
            weight: Font.DemiBold
            color: YTheme.textSecondary
        }
        // Each row makes only the chips of its own kind.
        Row {
            id: chips
            x: controls.stacked ? 0 : controls.width - implicitWidth
            y: (controls.stacked ? controls.lineHeight + 8 : 0) + (controls.lineHeight - height) / 2
            spacing: controls.compact ? 4 : 6
            Repeater {
                model: controls.compact ? [] : TaskBoardPresentation.statusFilters
                AllTasksStatusChip {
                    required property string modelData
                    filter: modelData
                    count: root.countOf(modelData)
                    isSelected: root.activeFilter === modelData
                    onClicked: root.activeFilter = modelData
                }
            }
            Repeater {
                model: controls.compact ? TaskBoardPresentation.statusFilters : []
                ProjectTaskStatusChip {
                    required property string modelData
                    filter: modelData
                    count: root.countOf(modelData)
                    isSelected: root.activeFilter === modelData
                    onClicked: root.activeFilter = modelData
                }
            }
        }
    }

    // Laid out even while hidden, so that its width keeps telling whether it fits.
    ControlsRow {
        id: regular
        opacity: root.compact ? 0 : 1
        enabled: !root.compact
    }
    // Made only while the regular row does not fit.
    Repeater {
        id: compactControls
        objectName: "compactControls"
        model: root.compact ? 1 : 0
        delegate: ControlsRow {
            compact: true
        }
    }
}
