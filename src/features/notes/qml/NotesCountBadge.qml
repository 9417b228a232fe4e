import QtQuick
import Yorvane.UI
import Yorvane.Notes

// A count on a capsule.
Item {
    id: root

    property int count

    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 6

    Rectangle { anchors.fill: parent; radius: height / 2; color: YTheme.controlSurface }
    YText {
        id: label
        anchors.centerIn: parent
        text: root.count
        size: NotesMetrics.textSmall
        weight: Font.DemiBold
        color: YTheme.textTertiary
    }
}
