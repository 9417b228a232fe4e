import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Roadmap

// A small tinted label of a row: the item's kind or its days.
Item {
    id: root

    property string systemImage
    property string text
    property color tint: YTheme.textTertiary

    implicitWidth: row.implicitWidth + 2 * RoadmapMetrics.pillPaddingX
    implicitHeight: RoadmapMetrics.pillHeight

    Rectangle {
        anchors.fill: parent
        radius: RoadmapMetrics.pillRadius
        color: YTheme.opacity(root.tint, RoadmapMetrics.pillFillOpacity)
        border.width: RoadmapMetrics.pillStroke
        border.color: YTheme.opacity(root.tint, 0.3)
    }
    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: RoadmapMetrics.pillSpacing
        YIcon {
            name: root.systemImage
            size: RoadmapMetrics.pillIcon
            color: root.tint
        }
        YText {
            text: root.text
            size: RoadmapMetrics.pillText
            weight: Font.DemiBold
            color: root.tint
            maximumLineCount: 1
        }
    }
}
