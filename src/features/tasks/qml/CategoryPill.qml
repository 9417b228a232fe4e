import QtQuick
import Yorvane.UI
import Yorvane.Tasks

// A category's name under a task's title, in the category's own colour.
Rectangle {
    id: root

    property string label

    readonly property color tint: TaskRowPresentation.categoryTint(label)

    implicitWidth: text.implicitWidth + 2 * TaskBoardMetrics.pillPaddingX
    implicitHeight: text.implicitHeight + 2 * YTheme.spaceXxs
    radius: height / 2
    color: YTheme.opacity(tint, 0.12)

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        font: TaskRowLook.pill
        color: root.tint
        maximumLineCount: 1
    }
}
