import QtQuick
import Yorvane.Style
import Yorvane.UI
import Yorvane.Localization

// A small captioned text box of the cost fields: every keystroke goes out through `edited`.
Item {
    id: root

    property string title
    property string placeholder
    property string text
    readonly property TextField input: field
    signal edited(string text)

    implicitHeight: Math.max(38, column.implicitHeight)
    implicitWidth: 80

    YRoundedSurfaceBackground {
        anchors.fill: parent
        kind: YTheme.Control
        radius: 8
        fill: YTheme.controlSurface
        fillOpacity: 0.68
        stroke: true
        lineWidth: 0.7
    }
    Column {
        id: column
        x: 9
        width: parent.width - 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        YText {
            width: parent.width
            text: Loc.t(root.title)
            size: 9.5
            weight: Font.DemiBold
            color: YTheme.textTertiary
            elide: Text.ElideRight
        }
        TextField {
            id: field
            width: parent.width
            background: null
            padding: 0
            color: YTheme.textPrimary
            font.pixelSize: 12
            font.weight: Font.DemiBold
            placeholderText: root.placeholder
            Accessible.name: placeholderText
            placeholderTextColor: YTheme.textTertiary
            selectByMouse: true
            text: root.text
            onTextEdited: root.edited(text)
        }
    }
}
