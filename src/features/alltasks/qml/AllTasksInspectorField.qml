import QtQuick
import QtQuick.Layouts
import Yorvane.UI

// One labelled line of the inspector: a symbol, a label in its own column and the value, which wraps to two
// lines at most. Both texts come translated.
RowLayout {
    id: field

    property string label
    property string value
    property string systemImage

    Layout.fillWidth: true
    spacing: YTheme.spaceL

    Item {
        Layout.preferredWidth: 18
        Layout.preferredHeight: 16
        Layout.alignment: Qt.AlignTop
        YIcon {
            anchors.centerIn: parent
            name: field.systemImage
            size: 11.5
            color: YTheme.textTertiary
        }
    }
    // The label's column holds its longest word, so a long German word ("Fälligkeitsdatum") wraps between
    // words or not at all, never inside one; the value keeps most of the line.
    FontMetrics {
        id: labelMetrics
        font: labelText.font
    }
    // A group of fields gives them all its widest label's width, so that their values stand in one column.
    property real labelWidth: Math.max(82, Math.min(longestLabelWord, width * 0.4))
    readonly property real longestLabelWord: {
        let widest = 0;
        for (const word of field.label.split(" "))
            widest = Math.max(widest, labelMetrics.advanceWidth(word));
        return Math.ceil(widest) + 1;
    }
    YText {
        id: labelText
        objectName: "fieldLabel"
        Layout.preferredWidth: field.labelWidth
        Layout.alignment: Qt.AlignTop
        text: field.label
        size: 11.5
        weight: Font.Medium
        color: YTheme.textTertiary
        wrapMode: Text.Wrap
    }
    YText {
        id: valueText
        objectName: "fieldValue"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        text: field.value
        size: 12.5
        weight: Font.DemiBold
        color: YTheme.textPrimary
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
