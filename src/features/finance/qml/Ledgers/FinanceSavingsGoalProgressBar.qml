import QtQuick
import Yorvane.UI
import Yorvane.Finance

// How much of a goal is saved. The fill keeps a short stub even at 0 %, so an empty goal still shows a bar.
Item {
    id: root

    // 0…1.
    property real progress: 0
    property real barHeight: FinanceMetrics.goalBarHeight

    implicitHeight: barHeight
    height: barHeight

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: YTheme.opacity(YTheme.divider, 0.3)
    }
    Rectangle {
        objectName: "progressFill"
        height: parent.height
        width: Math.min(parent.width, Math.max(parent.width * Math.max(0, Math.min(1, root.progress)), root.barHeight * 1.8))
        radius: height / 2
        color: YTheme.opacity(YTheme.success, 0.75)
    }
}
