pragma Singleton

import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// What every row of a task table draws alike: its faces, tints and fixed words, worked out once for the
// table instead of once per row (a board makes dozens of rows at a time). They follow the preset and the
// language as they change.
QtObject {
    // Where a row's cells start, from its left edge; the title takes what the cells after it leave. A row that
    // shows assignees has one cell more after its title.
    readonly property real numberCentre: YTheme.spaceXl + TaskBoardMetrics.positionColumn / 2
    readonly property real checkX: YTheme.spaceXl + TaskBoardMetrics.positionColumn + YTheme.spaceM
    readonly property real titleX: checkX + TaskBoardMetrics.checkColumn + YTheme.spaceM
    readonly property real assigneeRoom: TaskBoardMetrics.assigneeColumn + YTheme.spaceM
    // The checklist column is as wide as its title in the shown language where that is wider ("チェックリスト"):
    // a column's title is never cut.
    readonly property TextMetrics checklistTitle: TextMetrics {
        font: YTheme.font(TaskBoardMetrics.textRowNumber, Font.Medium)
        text: Loc.t("Checklist")
    }
    readonly property real checklistColumn: Math.max(TaskBoardMetrics.checklistColumn, Math.ceil(checklistTitle.advanceWidth))
    // From the checklist cell's start.
    readonly property real progressOffset: checklistColumn + YTheme.spaceM
    readonly property real dateOffset: progressOffset + TaskBoardMetrics.progressColumn + YTheme.spaceM
    readonly property real menuOffset: dateOffset + TaskBoardMetrics.dateColumn + YTheme.spaceM
    // What the cells after the title take, with the gap before them and the row's right margin.
    readonly property real trailing: YTheme.spaceM + menuOffset + TaskBoardMetrics.menuColumn + YTheme.spaceXl
    // The compact row, beside a pane of the host: the checklist and progress stand under the title, the assignee
    // is their badge alone, and the date and the menu follow the title.
    readonly property real compactAssigneeRoom: TaskBoardMetrics.avatarSize + YTheme.spaceM
    readonly property real compactMenuOffset: TaskBoardMetrics.dateColumn + YTheme.spaceM
    readonly property real compactTrailing: YTheme.spaceM + compactMenuOffset + TaskBoardMetrics.menuColumn + YTheme.spaceXl
    readonly property real compactTitleMinWidth: 96
    function compactMinimumWidth(showsAssignee: bool): real {
        return titleX + compactTitleMinWidth + (showsAssignee ? compactAssigneeRoom : 0) + compactTrailing;
    }

    // Faces, as YText makes them from a size and a weight.
    readonly property font title: YTheme.font(YTheme.textBody, Font.Medium)
    readonly property font titleStruck: Qt.font({ family: YTheme.fontFamily, pointSize: YTheme.pt(YTheme.textBody),
                                                  weight: Font.Medium, strikeout: true })
    readonly property font number: YTheme.font(TaskBoardMetrics.textRowNumber, Font.Medium)
    readonly property font dash: YTheme.font(TaskBoardMetrics.textRowNumber, Font.Normal)
    readonly property font cell: YTheme.font(TaskBoardMetrics.textCell, Font.Medium)
    readonly property font cellStrong: YTheme.font(TaskBoardMetrics.textCell, Font.DemiBold)
    readonly property font cellSmall: YTheme.font(TaskBoardMetrics.textCellSmall, Font.Normal)
    readonly property font pill: YTheme.font(TaskBoardMetrics.textPill, Font.DemiBold)
    readonly property font assignee: YTheme.font(TaskBoardMetrics.textAssignee, Font.Medium)
    readonly property font avatar: YTheme.font(TaskBoardMetrics.textAvatar, Font.Bold)

    // The row number's digits each take a cell as wide as the widest digit, as YTabularText sets them.
    readonly property real numberDigit: YTheme.digitCellWidth(TaskBoardMetrics.textRowNumber, Font.Medium)

    // The symbols every row draws alike: their square (as YIcon sizes it) and their picture.
    readonly property real menuIconBox: Math.round(TaskBoardMetrics.symbolMenu * YTheme.iconBoxScale)
    readonly property url menuIcon: "image://" + YTheme.iconProvider + "/ellipsis?color="
                                    + encodeURIComponent(YTheme.textTertiary.toString())
    readonly property url tickIcon: "image://" + YTheme.iconProvider + "/checkmark?color="
                                    + encodeURIComponent(Qt.color("white").toString())
    readonly property real dateIconBox: Math.round(TaskBoardMetrics.symbolDate * YTheme.iconBoxScale)
    readonly property real checklistIconBox: Math.round(TaskBoardMetrics.symbolSmall * YTheme.iconBoxScale)
    readonly property url checklistIcon: "image://" + YTheme.iconProvider + "/checklist?color="
                                         + encodeURIComponent(YTheme.textTertiary.toString())

    // Tints.
    readonly property color hairline: YTheme.opacity(YTheme.border, YTheme.dark ? 0.48 : 0.38)
    readonly property color selectedFill: YTheme.opacity(YTheme.accentSoft, 0.45)
    readonly property color selectionEdge: YTheme.opacity(YTheme.accent, 0.35)
    readonly property color dashTint: YTheme.opacity(YTheme.textTertiary, 0.6)
    readonly property color inProgressFill: YTheme.opacity(YTheme.accent, 0.1)
    readonly property color assignedFill: YTheme.opacity(YTheme.info, 0.13)
    readonly property color assignedEdge: YTheme.opacity(YTheme.info, 0.34)
    readonly property color unassignedFill: YTheme.opacity(YTheme.controlSurface, 0.75)
    readonly property color unassignedEdge: YTheme.opacity(YTheme.border, 0.7)

    // Words.
    readonly property string openDetails: Loc.t("Open task details")
    readonly property string moreActions: Loc.t("More actions")
    readonly property string markDone: Loc.t("Mark as done")
    readonly property string markNotDone: Loc.t("Mark as not done")
    readonly property string completeNext: Loc.t("Complete next occurrence")
    readonly property string assignedTo: Loc.t("Assigned to")
    readonly property string unassigned: Loc.t("Unassigned")
    readonly property string inProgress: Loc.t("In Progress")
}
