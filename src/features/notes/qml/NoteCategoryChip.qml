import QtQuick
import Yorvane.UI
import Yorvane.Notes

// A note's category, as stored.
Item {
    id: root

    property string name

    implicitWidth: label.implicitWidth + 12
    implicitHeight: NotesMetrics.chipHeight

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(YTheme.accentSoft.r, YTheme.accentSoft.g, YTheme.accentSoft.b, NotesMetrics.chipFillOpacity)
    }
    YText {
        id: label
        anchors.centerIn: parent
        text: root.name
        size: NotesMetrics.textMeta
        weight: Font.DemiBold
        color: YTheme.accent
    }
}
