import QtQuick
import Yorvane.UI
import Yorvane.App

// A round badge with the initials of a name on an accent gradient.
Item {
    id: avatar

    property string name
    property real size: 22

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: YTheme.opacity(YTheme.accent, 0.85) }
            GradientStop { position: 1; color: YTheme.opacity(YTheme.accent, 0.45) }
        }
        border.width: YTheme.strokeHairline
        border.color: YTheme.border
    }
    YText {
        objectName: "initials"
        anchors.centerIn: parent
        text: TopBarPresentation.initials(avatar.name)
        size: avatar.size * 0.4
        weight: Font.DemiBold
        color: "white"
    }
}
