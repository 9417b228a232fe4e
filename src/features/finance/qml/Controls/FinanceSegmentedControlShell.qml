import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Finance

// The shape of the finance editors' inputs: a tinted leading segment, a hairline, a flexible content segment
// and an optional small trailing segment, on a rounded control surface bordered in the tint. Callers fill the
// three segments with items (`leading: [ ... ]`); their items may fill their segment.
Item {
    id: root

    property color tint: YTheme.accent
    property real leadingWidth: FinanceMetrics.dateLeadingWidth
    property alias leading: leadingSegment.data
    property alias content: contentSegment.data
    property alias trailing: trailingSegment.data

    implicitHeight: FinanceMetrics.segmentHeight
    implicitWidth: leadingWidth + FinanceMetrics.segmentDivider + 2 * FinanceMetrics.segmentContentPadding
                   + contentSegment.implicitWidth + trailingSegment.implicitWidth

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: FinanceMetrics.segmentRadius
        color: YTheme.opacity(YTheme.controlSurface, YTheme.dark ? 0.86 : 0.98)
    }

    // Clip to the rounded shape: the leading fill follows the left corners.
    Item {
        anchors.fill: parent
        clip: true

        Rectangle {
            x: 0
            width: root.leadingWidth + FinanceMetrics.segmentRadius
            height: parent.height
            radius: FinanceMetrics.segmentRadius
            color: YTheme.opacity(root.tint, YTheme.dark ? 0.16 : 0.12)
        }
        Rectangle {
            x: root.leadingWidth
            width: FinanceMetrics.segmentRadius
            height: parent.height
            color: surface.color
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: leadingSegment
            Layout.preferredWidth: root.leadingWidth
            Layout.fillHeight: true
        }
        Rectangle {
            Layout.preferredWidth: FinanceMetrics.segmentDivider
            Layout.fillHeight: true
            color: YTheme.opacity(root.tint, YTheme.dark ? 0.28 : 0.2)
        }
        Item {
            id: contentSegment
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: FinanceMetrics.segmentContentPadding
            Layout.rightMargin: FinanceMetrics.segmentContentPadding
            implicitWidth: childrenRect.width
        }
        Item {
            id: trailingSegment
            Layout.fillHeight: true
            Layout.rightMargin: children.length > 0 ? FinanceMetrics.segmentTrailingPadding : 0
            implicitWidth: childrenRect.width
            Layout.preferredWidth: implicitWidth
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: FinanceMetrics.segmentRadius
        color: "transparent"
        border.width: FinanceMetrics.segmentStroke
        border.color: YTheme.opacity(root.tint, YTheme.dark ? 0.26 : 0.22)
    }
}
