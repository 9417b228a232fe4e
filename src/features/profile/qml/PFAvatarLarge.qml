import QtQuick
import Yorvane.UI
import Yorvane.Profile

// The large round avatar of the profile: the initials of a name on an accent gradient. A blank name shows the
// circle without letters.
Item {
    id: root

    property string name
    property real size: ProfileMetrics.accountAvatar

    implicitWidth: root.size
    implicitHeight: root.size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: YTheme.opacity(YTheme.accent, ProfileMetrics.avatarTopOpacity) }
            GradientStop { position: 1; color: YTheme.opacity(YTheme.accent, ProfileMetrics.avatarBottomOpacity) }
        }
        rotation: -45
        border.width: ProfileMetrics.avatarStroke
        border.color: YTheme.border
    }
    YText {
        objectName: "avatarInitials"
        anchors.centerIn: parent
        text: ProfilePresentation.initials(root.name)
        size: root.size * ProfileMetrics.avatarInitialsFactor
        weight: Font.Bold
        color: "white"
    }
}
