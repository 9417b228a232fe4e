import QtQuick
import QtQuick.Layouts
import Yorvane.UI

// One informational line of the region sheet: a tinted symbol beside a wrapping text, top-aligned.
RowLayout {
    id: root

    property string icon
    property string text
    property color tint: YTheme.textSecondary

    Layout.fillWidth: true
    spacing: YTheme.spaceM

    YIcon {
        Layout.alignment: Qt.AlignTop
        name: root.icon
        size: YTheme.iconM
        color: root.tint
    }

    YText {
        Layout.fillWidth: true
        text: root.text
        size: YTheme.textCaption
        color: YTheme.textSecondary
        wrapMode: Text.WordWrap
    }
}
