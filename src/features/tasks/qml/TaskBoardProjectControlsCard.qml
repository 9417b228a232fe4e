pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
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
    implicitHeight: 56
    height: 56

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 14
        stroke: true
        shadow: false
        elevated: false
    }

    component ControlsRow: RowLayout {
        id: controls

        property bool compact: false

        x: 12
        y: 12
        width: Math.max(0, root.width - 24)
        height: 32
        spacing: 12

        ProjectTaskControlsSummary {
            visible: root.statusSummary !== null
            summary: root.statusSummary
            visibleCount: root.visibleCount
            activeFilter: root.activeFilter
            compact: controls.compact
        }
        YTabularText {
            visible: root.statusSummary === null
            text: TaskBoardPresentation.visibleCountText(root.visibleCount, Loc.languageCode)
            size: 11.5
            weight: Font.DemiBold
            color: YTheme.textSecondary
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 12
        }
        // Each row makes only the chips of its own kind.
        Row {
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
        objectName: "compactControls"
        model: root.compact ? 1 : 0
        delegate: ControlsRow {
            compact: true
        }
    }
}
