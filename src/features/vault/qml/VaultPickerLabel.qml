import QtQuick
import Yorvane.UI

// The closed face of a vault picker: its caption over the current choice, and a chevron. The texts come
// ready to show; a placeholder sentence is drawn lighter. It draws no box of its own.
Item {
    id: root

    property string title
    property string value
    property bool isPlaceholder: false

    implicitHeight: Math.max(38, texts.implicitHeight)
    implicitWidth: texts.implicitWidth + 8 + chevron.width

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        YText {
            objectName: "vaultPickerCaption"
            width: parent.width
            text: root.title
            size: 9.5
            weight: Font.DemiBold
            color: YTheme.textTertiary
            elide: Text.ElideRight
        }
        YText {
            objectName: "vaultPickerValue"
            width: parent.width
            text: root.value
            size: 12.2
            weight: root.isPlaceholder ? Font.Medium : Font.DemiBold
            color: root.isPlaceholder ? YTheme.textTertiary : YTheme.textSecondary
            maximumLineCount: 1
            // Shrinks to 82 % before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(12.2 * 0.82)
            elide: Text.ElideRight
        }
    }
    YIcon {
        id: chevron
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.down"
        size: 9
        color: YTheme.textTertiary
    }
}
