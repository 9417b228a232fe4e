import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Profile

// A white symbol and label on a capsule of the preset's primary-action colour.
AbstractButton {
    id: root

    property string label
    property string systemImage

    hoverEnabled: true
    leftPadding: YTheme.spaceXl
    rightPadding: YTheme.spaceXl
    topPadding: YTheme.spaceS
    bottomPadding: YTheme.spaceS
    Accessible.name: Loc.t(root.label)

    background: Rectangle {
        radius: height / 2
        color: root.down ? Qt.darker(YTheme.primaryAction, 1.1) : YTheme.primaryAction
        YFocusRing {
            shown: root.visualFocus
            radius: parent.radius + YTheme.strokeFocusRing
        }
    }
    contentItem: Row {
        spacing: 5
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.systemImage.length > 0
            name: root.systemImage
            size: ProfileMetrics.capsuleButtonIcon
            color: "white"
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: Loc.t(root.label)
            size: ProfileMetrics.capsuleButtonText
            weight: Font.DemiBold
            color: "white"
        }
    }
}
