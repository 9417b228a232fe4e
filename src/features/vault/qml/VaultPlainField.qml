import QtQuick
import Yorvane.Style
import Yorvane.UI
import Yorvane.Localization

// A borderless one-line text field for the editor frames; its placeholder is looked up.
TextField {
    id: root

    property string placeholder

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: parent ? parent.width : implicitWidth
    background: null
    padding: 0
    color: YTheme.textPrimary
    font.pixelSize: 13
    placeholderText: Loc.t(placeholder)
    Accessible.name: placeholderText
    placeholderTextColor: YTheme.textTertiary
    selectByMouse: true
}
