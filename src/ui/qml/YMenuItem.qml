import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// A menu entry whose text is drawn as it stands. The style's own label reads markup and mnemonics, so a name or
// a category someone typed ("<b>", "R&D") would change how the entry looks, and an image it named would be
// fetched. The symbol, when there is one, comes before the text.
MenuItem {
    id: item

    readonly property real indicatorSpace: item.checkable && item.indicator ? item.indicator.width + item.spacing : 0
    readonly property real arrowSpace: item.subMenu && item.arrow ? item.arrow.width + item.spacing : 0

    contentItem: Row {
        leftPadding: item.mirrored ? item.arrowSpace : item.indicatorSpace
        rightPadding: item.mirrored ? item.indicatorSpace : item.arrowSpace
        spacing: item.spacing
        layoutDirection: item.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        Image {
            anchors.verticalCenter: parent.verticalCenter
            // An entry without a symbol has no source, and the row leaves the image out.
            visible: status !== Image.Null
            source: item.icon.source
            width: item.icon.width
            height: item.icon.height
            sourceSize.width: item.icon.width
            sourceSize.height: item.icon.height
        }
        Text {
            objectName: "menuItemText"
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            textFormat: Text.PlainText
            font: item.font
            color: item.palette.windowText
        }
    }
}
