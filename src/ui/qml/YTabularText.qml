pragma ComponentBehavior: Bound

import QtQuick
import Yorvane.UI

// A short number whose digits all take the same width, so columns of numbers do not shift. The text face's
// digits are proportional and this Qt has no switch for tabular figures, so each digit gets a cell as wide as
// the widest digit.
Row {
    id: root

    property string text
    property real size: YTheme.textBody
    property int weight: Font.Normal
    property color color: YTheme.textPrimary

    FontMetrics {
        id: metrics
        font.family: YTheme.fontFamily
        font.pointSize: YTheme.pt(root.size)
        font.weight: root.weight
    }

    readonly property real digitWidth: {
        var widest = 0;
        for (var d = 0; d < 10; ++d)
            widest = Math.max(widest, metrics.advanceWidth(String(d)));
        return widest;
    }

    Repeater {
        model: root.text.split("")

        Text {
            required property string modelData

            text: modelData
            width: modelData >= "0" && modelData <= "9" ? root.digitWidth : implicitWidth
            horizontalAlignment: Text.AlignHCenter
            font: metrics.font
            color: root.color
        }
    }
}
