import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI
import Yorvane.Localization

// A text field with its own box on the control surface, for the cost fields that sit inside a frame.
TextField {
    id: root

    property string placeholder

    implicitHeight: 30
    leftPadding: 9
    rightPadding: 9
    color: YTheme.textPrimary
    font.pixelSize: 12
    placeholderText: Loc.t(placeholder)
    placeholderTextColor: YTheme.textTertiary
    selectByMouse: true
    background: Rectangle {
        radius: 7
        color: YTheme.surface
        border.color: root.activeFocus ? YTheme.accent : YTheme.border
        border.width: root.activeFocus ? 1.2 : 0.8
    }
}
