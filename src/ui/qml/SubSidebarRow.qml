import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// One page row of the expanded sub-sidebar: symbol, looked-up title and, for pages still to come, a "Soon"
// badge; highlighted when selected, tinted while hovered.
AbstractButton {
    id: control

    property string title
    property string systemImage
    property bool isComingSoon: false
    property bool isSelected: false

    hoverEnabled: true
    text: Loc.t(control.title)
    Accessible.selectable: true
    Accessible.selected: control.isSelected
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    implicitHeight: Math.max(YTheme.iconFrameSize, rowTitle.implicitHeight) + 2 * YTheme.spaceM

    background: Rectangle {
        radius: YTheme.radiusRow
        color: control.isSelected ? YTheme.accentSoft : control.hovered ? YTheme.hover : "transparent"
        YFocusRing {
            shown: control.visualFocus
            radius: YTheme.radiusRow + YTheme.strokeFocusRing
        }
    }

    contentItem: Item {}

    // The sidebar stays narrow: a long title takes a second line, and one it still cuts short is told whole
    // on hover.
    ToolTip.visible: control.hovered && rowTitle.truncated
    ToolTip.delay: 600
    ToolTip.text: rowTitle.text

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: YTheme.spaceL
        anchors.rightMargin: YTheme.spaceL
        anchors.topMargin: YTheme.spaceM
        anchors.bottomMargin: YTheme.spaceM
        spacing: YTheme.spaceL

        Item {
            implicitWidth: YTheme.iconFrameSize
            implicitHeight: YTheme.iconFrameSize
            YIcon {
                anchors.centerIn: parent
                name: control.systemImage
                size: YTheme.iconM
                color: control.isSelected ? YTheme.textPrimary : YTheme.textSecondary
            }
        }

        YText {
            id: rowTitle
            Layout.fillWidth: true
            text: Loc.t(control.title)
            size: YTheme.textBody
            weight: control.isSelected ? Font.DemiBold : Font.Normal
            color: YTheme.textPrimary
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }

        Item {
            visible: control.isComingSoon
            implicitWidth: soon.implicitWidth + 2 * YTheme.badgePaddingX
            implicitHeight: soon.implicitHeight + 2 * YTheme.badgePaddingY

            YCapsuleSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                stroke: false
                lineWidth: YTheme.strokeControl
                shadow: false
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: "transparent"
                border.width: YTheme.strokeHairline
                border.color: YTheme.border
            }
            YText {
                id: soon
                anchors.centerIn: parent
                text: Loc.t("Soon")
                size: YTheme.textBadge
                weight: Font.DemiBold
                color: YTheme.textTertiary
            }
        }
    }
}
