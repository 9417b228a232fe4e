import QtQuick
import Yorvane.UI
import Yorvane.Tasks

// The initials of a person in a small circle.
Rectangle {
    id: root

    property string label
    property bool selected: false
    property color tint: YTheme.accent

    implicitWidth: TaskBoardMetrics.avatarPicker
    implicitHeight: TaskBoardMetrics.avatarPicker
    radius: width / 2
    color: YTheme.opacity(tint, selected ? 0.16 : 0.1)
    border.width: TaskBoardMetrics.avatarStroke
    border.color: YTheme.opacity(tint, selected ? 0.45 : 0.18)

    YText {
        anchors.centerIn: parent
        text: TaskRowPresentation.initials(root.label)
        size: TaskBoardMetrics.symbolChevron
        weight: Font.Bold
        color: root.selected ? root.tint : YTheme.textSecondary
    }
}
