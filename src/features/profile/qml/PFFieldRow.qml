import QtQuick
import QtQuick.Layouts
import Yorvane.UI
import Yorvane.Localization
import Yorvane.Profile

// A label and its value on one line; the labels of stacked rows share one width so the values line up. The
// label is looked up and takes a second line when long; the value is shown as it is, cut at its end when it does
// not fit, with the whole value in a tip.
RowLayout {
    id: root

    property string label
    property string value
    default property alias trailing: slot.data

    Layout.fillWidth: true
    Layout.topMargin: YTheme.spaceM
    Layout.bottomMargin: YTheme.spaceM
    spacing: YTheme.spaceL

    YText {
        Layout.preferredWidth: ProfileMetrics.fieldLabelWidth
        text: Loc.t(root.label)
        size: ProfileMetrics.fieldLabelSize
        color: YTheme.textTertiary
        wrapMode: Text.WordWrap
    }
    YText {
        id: valueText
        objectName: "fieldValue"
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        text: root.value
        size: ProfileMetrics.fieldValueSize
        weight: Font.Medium
        color: YTheme.textPrimary
        maximumLineCount: 1
        elide: Text.ElideRight
        HoverHandler {
            id: valueHover
        }
        YTextTip {
            shown: valueHover.hovered && valueText.truncated
            text: root.value
        }
    }
    Row {
        id: slot
        Layout.leftMargin: YTheme.spaceS
    }
}
