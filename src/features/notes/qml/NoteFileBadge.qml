import QtQuick
import Yorvane.UI
import Yorvane.Notes

// The ".md" badge beside a note.
Item {
    implicitWidth: row.implicitWidth + 12
    implicitHeight: NotesMetrics.pillHeight

    YCapsuleSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        fill: YTheme.controlSurface
        fillOpacity: 0.8
        stroke: true
        strokeColor: Qt.rgba(YTheme.border.r, YTheme.border.g, YTheme.border.b, 0.28)
        lineWidth: 0.5
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        YIcon { anchors.verticalCenter: parent.verticalCenter; name: "doc.text"; size: 8.8; color: YTheme.textSecondary }
        YText {
            anchors.verticalCenter: parent.verticalCenter
            text: ".md"
            size: NotesMetrics.textMeta
            weight: Font.Bold
            color: YTheme.textSecondary
        }
    }
}
