import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Notes

// A tinted notice of one or more lines; the symbol stays at the top. `message` is shown as given.
Item {
    id: root

    property string systemImage
    property string message
    property color tint: YTheme.warning

    implicitHeight: row.implicitHeight + 2 * YTheme.spaceL

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: YTheme.radiusControl
        fill: root.tint
        fillOpacity: NotesMetrics.messageFillOpacity
        stroke: true
        lineWidth: 0.5
    }
    RowLayout {
        id: row
        x: YTheme.spaceL
        y: YTheme.spaceL
        width: root.width - 2 * YTheme.spaceL
        spacing: YTheme.spaceM
        YIcon { Layout.alignment: Qt.AlignTop; name: root.systemImage; size: 11; color: root.tint }
        YText {
            objectName: "message"
            Layout.fillWidth: true
            text: root.message
            size: NotesMetrics.textControl
            color: root.tint
            wrapMode: Text.Wrap
        }
    }
}
