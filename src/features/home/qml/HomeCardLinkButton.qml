import QtQuick
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Localization

// The small text-and-arrow link in a home card's footer that opens another module.
T.AbstractButton {
    id: link

    property string label
    
    Accessible.name: Loc.t(link.label)
    Keys.onReturnPressed: link.clicked()
    Keys.onEnterPressed: link.clicked()
    YFocusRing { shown: link.visualFocus; radius: Math.min(height / 2, YTheme.radiusControl + YTheme.strokeFocusRing) }

    hoverEnabled: true
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    readonly property color tint: link.hovered ? YTheme.accent : YTheme.textSecondary

    contentItem: Row {
        spacing: 4
        YText {
            text: Loc.t(link.label)
            size: 11.5
            weight: Font.Medium
            color: link.tint
        }
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow.right"
            size: 9
            color: link.tint
        }
    }
}
