import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Roadmap

// A step of a row's progress: minus or plus in the status colour, greyed while it may not be pressed.
AbstractButton {
    id: root

    property string systemImage
    property color tint: YTheme.accent

    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    YFocusRing { shown: root.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }
    implicitWidth: RoadmapMetrics.stepButton
    implicitHeight: RoadmapMetrics.stepButton

    background: Rectangle {
        radius: RoadmapMetrics.stepRadius
        color: YTheme.opacity(root.tint, root.enabled ? RoadmapMetrics.stepFill : RoadmapMetrics.stepFillDisabled)
        border.width: RoadmapMetrics.controlStroke
        border.color: YTheme.opacity(root.tint, 0.25)
    }
    contentItem: Item {
        YIcon {
            anchors.centerIn: parent
            name: root.systemImage
            size: RoadmapMetrics.stepIcon
            color: root.enabled ? root.tint : YTheme.opacity(YTheme.textTertiary, RoadmapMetrics.stepIconDisabled)
        }
    }
}
