import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// One choice of a vault picker: its title and, when it has one, a subtitle, user data shown as it is.
ItemDelegate {
    id: root

    required property int index
    required property string title
    required property string subtitle

    contentItem: Column {
        YText {
            text: root.title
            size: 12.5
            color: YTheme.textPrimary
        }
        YText {
            visible: root.subtitle.length > 0
            text: root.subtitle
            size: 10.5
            color: YTheme.textTertiary
        }
    }
    background: Rectangle {
        color: root.highlighted ? YTheme.accentSoft : "transparent"
        radius: 6
    }
}
