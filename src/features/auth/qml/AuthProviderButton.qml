import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// "Continue with ..." of a sign-in provider: a symbol or a letter, then the label, across the full width.
AbstractButton {
    id: root
    Accessible.name: Loc.t(root.label)

    property string label
    property string systemImage
    property string letter

    Layout.fillWidth: true
    hoverEnabled: true
    leftPadding: 12
    rightPadding: 12
    topPadding: 9
    bottomPadding: 9

    contentItem: RowLayout {
        spacing: 8
        YIcon {
            visible: root.systemImage.length > 0
            name: root.systemImage
            size: 13
            color: YTheme.textPrimary
        }
        YText {
            visible: root.systemImage.length === 0
            Layout.preferredWidth: 14
            text: root.letter
            size: 13
            weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }
        YText {
            text: Loc.t(root.label)
            size: 13
            weight: Font.DemiBold
        }
        Item { Layout.fillWidth: true }
    }

    background: Rectangle {
        radius: 8
        color: root.hovered ? Qt.tint(YTheme.surfaceRaised, YTheme.hover) : YTheme.surfaceRaised
        border.width: 0.6
        border.color: YTheme.border
    }
}
