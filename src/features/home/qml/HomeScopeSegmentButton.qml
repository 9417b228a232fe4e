import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Localization

// One tab of a home card's scope switch: a dot, the name and the number of items, on a capsule filled with the
// tab's colour while chosen.
T.AbstractButton {
    id: segment

    property string label
    property int count: 0
    // The finance card's tabs show no number.
    property bool showsCount: true
    property color tint: YTheme.accent
    property bool isSelected: false
    
    Accessible.name: Loc.t(segment.label)
    Accessible.description: segment.showsCount ? String(segment.count) : ""
    Accessible.selectable: true
    Accessible.selected: segment.isSelected
    Keys.onReturnPressed: segment.clicked()
    Keys.onEnterPressed: segment.clicked()
    YFocusRing { shown: segment.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }

    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: YCapsuleSurfaceBackground {
        kind: YTheme.Control
        fill: segment.isSelected ? Qt.rgba(segment.tint.r, segment.tint.g, segment.tint.b, YTheme.dark ? 0.18 : 0.11)
                                 : undefined
        stroke: true
        lineWidth: segment.isSelected ? 0.8 : 0.5
    }

    contentItem: RowLayout {
        spacing: 6
        Rectangle {
            implicitWidth: 5
            implicitHeight: 5
            radius: 2.5
            color: segment.tint
        }
        YText {
            text: Loc.t(segment.label)
            size: 11.5
            weight: Font.DemiBold
            color: segment.isSelected ? YTheme.textPrimary : YTheme.textSecondary
            maximumLineCount: 1
        }
        YText {
            visible: segment.showsCount
            text: String(segment.count)
            size: 10.5
            weight: Font.DemiBold
            color: segment.isSelected ? segment.tint : YTheme.textTertiary
            leftPadding: 6
            rightPadding: 6
            topPadding: 2
            bottomPadding: 2
            Rectangle {
                anchors.fill: parent
                z: -1
                radius: height / 2
                color: Qt.rgba(segment.tint.r, segment.tint.g, segment.tint.b, segment.isSelected ? 0.18 : 0.08)
            }
        }
    }
}
