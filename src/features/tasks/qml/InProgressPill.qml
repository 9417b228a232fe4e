import QtQuick
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Tasks

// "In Progress" under the title of a task that is being worked on.
Rectangle {
    id: root

    implicitWidth: row.implicitWidth + 2 * TaskBoardMetrics.pillPaddingX
    implicitHeight: row.implicitHeight + 2 * YTheme.spaceXxs
    radius: height / 2
    color: YTheme.opacity(YTheme.accent, 0.1)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: TaskBoardMetrics.pillDotSpacing

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: TaskBoardMetrics.pillDot
            height: TaskBoardMetrics.pillDot
            radius: width / 2
            color: YTheme.accent
        }
        YText {
            text: Loc.t("In Progress")
            size: TaskBoardMetrics.textPill
            weight: Font.DemiBold
            color: YTheme.accent
        }
    }
}
