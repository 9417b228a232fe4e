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

        // Lines break between words only ("Unternehmens-verwaltung" is never cut inside). A word wider than the row
        // is drawn smaller until it fits, down to a floor; a word wider still leaves the title on one line, cut at
        // its end.
        YText {
            id: rowTitle
            objectName: "subSidebarRowTitle"
            readonly property real fit: width > 0 && longestWord.advanceWidth > width ? width / longestWord.advanceWidth : 1
            readonly property bool wordsFit: fit >= 0.8
            Layout.fillWidth: true
            text: Loc.t(control.title)
            size: YTheme.textBody * Math.max(fit, 0.8)
            weight: control.isSelected ? Font.DemiBold : Font.Normal
            color: YTheme.textPrimary
            wrapMode: wordsFit ? Text.WordWrap : Text.NoWrap
            elide: Text.ElideRight
            maximumLineCount: 2

            // The longest word at the full size and the bolder weight, so that selecting the row never changes
            // the size it is drawn at.
            TextMetrics {
                id: longestWord
                font.family: YTheme.fontFamily
                font.pointSize: YTheme.pt(YTheme.textBody)
                font.weight: Font.DemiBold
                text: rowTitle.text.split(" ").reduce((a, b) => b.length > a.length ? b : a, "")
            }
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
