import QtQuick
import Yorvane.UI
import Yorvane.Localization

// A titled card of the inspector; its rows go in as children.
Item {
    id: root

    property string title
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 24

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Card
        radius: 10
        stroke: true
        lineWidth: 0.6
    }
    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 10
        YText {
            text: Loc.t(root.title).toUpperCase()
            size: 10.5
            weight: Font.Bold
            color: YTheme.textSecondary
        }
        Column {
            id: body
            width: parent.width
            spacing: 8
        }
    }
}
