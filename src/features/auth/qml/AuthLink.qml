import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// A link-style secondary action of the sign-in screens.
AbstractButton {
    id: root
    Accessible.name: Loc.t(root.label)

    property string label

    hoverEnabled: true
    padding: 0
    contentItem: YText {
        text: Loc.t(root.label)
        size: YTheme.textCaption
        weight: Font.Medium
        color: root.enabled ? YTheme.accent : YTheme.textTertiary
        font.underline: root.hovered && root.enabled
    }
    background: Item {}
}
