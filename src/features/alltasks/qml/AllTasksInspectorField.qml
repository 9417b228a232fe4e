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
    YText {
        id: labelText
        Layout.preferredWidth: 82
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
