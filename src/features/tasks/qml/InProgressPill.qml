import QtQuick
import Yorvane.UI
import Yorvane.Tasks

// "In Progress" under the title of a task that is being worked on.
Rectangle {
    id: root

    implicitWidth: row.implicitWidth + 2 * TaskBoardMetrics.pillPaddingX
    implicitHeight: row.implicitHeight + 2 * YTheme.spaceXxs
    radius: height / 2
    color: TaskRowLook.inProgressFill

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
        Text {
            text: TaskRowLook.inProgress
            textFormat: Text.PlainText
            font: TaskRowLook.pill
            color: YTheme.accent
        }
    }
}
