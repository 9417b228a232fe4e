import QtQuick
import Yorvane.UI
import Yorvane.Tasks

// A category's name under a task's title, in the category's own colour. Given less room than its name takes
// (`room`), it ends its name there and shows the whole name in a tip while the pointer is over it.
Rectangle {
    id: root
    objectName: "categoryPill"

    property string label
    property real room: Infinity

    readonly property color tint: TaskRowPresentation.categoryTint(label)

    implicitWidth: text.implicitWidth + 2 * TaskBoardMetrics.pillPaddingX
    implicitHeight: text.implicitHeight + 2 * YTheme.spaceXxs
    width: Math.max(0, Math.min(implicitWidth, room))
    radius: height / 2
    color: YTheme.opacity(tint, 0.12)

    Text {
        id: text
        x: TaskBoardMetrics.pillPaddingX
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - 2 * TaskBoardMetrics.pillPaddingX)
        text: root.label
        textFormat: Text.PlainText
        font: TaskRowLook.pill
        color: root.tint
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    HoverHandler { id: hover }
    YTextTip {
        shown: text.truncated && hover.hovered
        text: root.label
    }
}
