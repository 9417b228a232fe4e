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
    implicitHeight: 38

    background: Rectangle {
        radius: 7
        color: control.isSelected ? YTheme.accentSoft : control.hovered ? YTheme.hover : "transparent"
    }

    contentItem: Item {}

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 10

        Item {
            implicitWidth: 22
            implicitHeight: 22
            YIcon {
                anchors.centerIn: parent
                name: control.systemImage
                size: 13
                color: control.isSelected ? YTheme.accent : YTheme.textSecondary
            }
        }

        YText {
            Layout.fillWidth: true
            text: Loc.t(control.title)
            size: 13
            weight: control.isSelected ? Font.DemiBold : Font.Normal
            color: control.isSelected ? YTheme.accent : YTheme.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Item {
            visible: control.isComingSoon
            implicitWidth: soon.implicitWidth + 10
            implicitHeight: soon.implicitHeight + 2

            YCapsuleSurfaceBackground {
                anchors.fill: parent
                kind: YTheme.Control
                stroke: false
                lineWidth: 0.6
                shadow: false
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: "transparent"
                border.width: 0.5
                border.color: YTheme.border
            }
            YText {
                id: soon
                anchors.centerIn: parent
                text: Loc.t("Soon")
                size: 9.5
                weight: Font.DemiBold
                color: YTheme.textTertiary
            }
        }
    }
}
