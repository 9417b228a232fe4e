import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization

// Title and subtitle of a sign-in screen. The subtitle is given translated, as some are built of parts.
ColumnLayout {
    id: root

    property string title
    property string subtitle

    Layout.fillWidth: true
    spacing: 16

    YText {
        Layout.fillWidth: true
        text: Loc.t(root.title)
        font: YTheme.title
        wrapMode: Text.Wrap
    }
    YText {
        Layout.fillWidth: true
        text: root.subtitle
        font: YTheme.body
        color: YTheme.textSecondary
        wrapMode: Text.Wrap
    }
}
