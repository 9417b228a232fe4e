import QtQuick
import Yorvane.UI
import Yorvane.Notes

// Who wrote a note, or else when it last changed.
Row {
    id: root

    property bool hasAuthor
    // The author's label, or the date and time of the last change.
    property string text

    spacing: 4

    YIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.hasAuthor
        name: "person.crop.circle"
        size: 8.8
        color: YTheme.textTertiary
    }
    YText {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 220)
        text: root.text
        size: NotesMetrics.textMeta
        color: YTheme.textTertiary
        elide: Text.ElideMiddle
    }
}
