import QtQuick
import Yorvane.UI
import Yorvane.Roadmap

// The framed row the composer's inputs share: a tinted leading segment, a hairline, the input and an optional
// trailing part, on a control surface outlined in the tint.
Item {
    id: root

    property color tint: YTheme.accent
    property real leadingWidth: RoadmapMetrics.shellLeading
    // The input; it fills the content area.
    default property alias content: contentArea.data
    property alias leading: leadingArea.data
    property alias trailing: trailingArea.data
    property real trailingWidth: 0

    implicitHeight: RoadmapMetrics.controlHeight
    implicitWidth: leadingWidth + RoadmapMetrics.shellDivider + 2 * YTheme.spaceL
                   + trailingWidth + (trailingWidth > 0 ? RoadmapMetrics.shellTrailingPadding : 0)

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: RoadmapMetrics.controlRadius
        color: YTheme.opacity(YTheme.controlSurface, YTheme.dark ? RoadmapMetrics.shellFillDark : RoadmapMetrics.shellFillLight)
        clip: true

        Rectangle {
            id: leadingBox
            width: root.leadingWidth
            height: parent.height
            color: YTheme.opacity(root.tint, YTheme.dark ? RoadmapMetrics.shellLeadingDark : RoadmapMetrics.shellLeadingLight)
            Item {
                id: leadingArea
                anchors.centerIn: parent
                width: childrenRect.width
                height: childrenRect.height
            }
        }
        // The segment's right corners are square: it is cut by the frame's rounded clip on the left only.
        Rectangle {
            x: root.leadingWidth
            width: RoadmapMetrics.shellDivider
            height: parent.height
            color: YTheme.opacity(root.tint, YTheme.dark ? RoadmapMetrics.shellDividerDark : RoadmapMetrics.shellDividerLight)
        }
        Item {
            id: contentArea
            x: root.leadingWidth + RoadmapMetrics.shellDivider + YTheme.spaceL
            width: Math.max(0, trailingArea.x - x - YTheme.spaceL)
            height: parent.height
        }
        Item {
            id: trailingArea
            x: parent.width - width - (root.trailingWidth > 0 ? RoadmapMetrics.shellTrailingPadding : 0)
            width: root.trailingWidth
            height: parent.height
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: RoadmapMetrics.controlRadius
        color: "transparent"
        border.width: RoadmapMetrics.shellStroke
        border.color: YTheme.opacity(root.tint, YTheme.dark ? RoadmapMetrics.shellStrokeDark : RoadmapMetrics.shellStrokeLight)
    }
}
