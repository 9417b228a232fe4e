import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Yorvane.UI

// A theme preset to pick: bars of its own background, surface and accent over its label. The fill and edge
// that mark the pick come from the running theme.
AbstractButton {
    id: root

    property string preset
    property string label
    // The preset's own colours, drawn as its bars.
    property color backgroundColor
    property color surfaceColor
    property color accentColor
    property bool isSelected: false

    hoverEnabled: true
    padding: 8
    Accessible.name: root.label

    background: Rectangle {
        radius: 6
        color: root.isSelected ? YTheme.opacity(YTheme.accent, 0.08) : YTheme.surfaceRaised
        border.width: YTheme.strokeHairline
        border.color: root.isSelected ? YTheme.opacity(YTheme.accent, 0.45) : YTheme.border
    }

    contentItem: ColumnLayout {
        spacing: 6
        // A Row the three colours share evenly: a new preset makes them anew.
        Row {
            Layout.fillWidth: true
            spacing: 3
            Repeater {
                model: [root.backgroundColor, root.surfaceColor, root.accentColor]
                delegate: Rectangle {
                    required property color modelData
                    width: parent ? (parent.width - 2 * 3) / 3 : 0
                    implicitHeight: 18
                    radius: 3
                    color: modelData
                }
            }
        }
        // The name whole, on a second line where the swatch is narrow ("Yorvane Light Glassy" at 1280×820).
        YText {
            objectName: "presetName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.label
            font: YTheme.caption
            color: YTheme.textPrimary
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
