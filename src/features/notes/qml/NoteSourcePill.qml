import QtQuick
import Yorvane.UI
import Yorvane.Notes

// Where a note comes from: a project note, a task note or a personal note.
Item {
    id: root

    // "project", "task" or "personal".
    property string source
    // Already localized.
    property string label

    readonly property color tint: source === "task" ? YTheme.info : YTheme.accent

    implicitWidth: row.implicitWidth + 12
    implicitHeight: NotesMetrics.pillHeight

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, NotesMetrics.pillFillOpacity)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        YIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.source === "task" ? "checklist" : "note.text"
            size: 8.8
            color: root.tint
        }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            size: NotesMetrics.textMeta
            weight: Font.DemiBold
            color: root.tint
        }
    }
}
