pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.UI

// A short number whose digits all take the same width, so columns of numbers do not shift. The text face's
// digits are proportional and this Qt has no switch for tabular figures, so each digit gets a cell as wide as
// the widest digit; what stands between digits is drawn whole.
Row {
    id: root

    property string text
    property real size: YTheme.textBody
    property int weight: Font.Normal
    property color color: YTheme.textPrimary

    readonly property font face: YTheme.font(size, weight)
    readonly property real digitWidth: YTheme.digitCellWidth(size, weight)

    Repeater {
        model: YTheme.tabularPieces(root.text)

        Text {
            required property string modelData

            text: modelData
            textFormat: Text.PlainText
            width: modelData.length === 1 && modelData >= "0" && modelData <= "9" ? root.digitWidth : implicitWidth
            horizontalAlignment: Text.AlignHCenter
            font: root.face
            color: root.color
        }
    }
}
