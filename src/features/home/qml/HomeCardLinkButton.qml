import QtQuick
import QtQuick.Templates as T
import Yorvane.UI
import Yorvane.Localization

// The small text-and-arrow link in a home card's footer that opens another module.
T.AbstractButton {
    id: link

    property string label
    // The words shown: the label's, unless the card writes them already in the person's language.
    text: Loc.t(link.label)

    Accessible.name: link.text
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
            text: link.text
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
