import QtQuick
import QtQuick.Controls.Basic
import Yorvane.UI

// A menu entry whose text is drawn as it stands. The style's own label reads markup and mnemonics, so a name or
// a category someone typed ("<b>", "R&D") would change how the entry looks, and an image it named would be
// fetched. The symbol, when there is one, comes before the text.
MenuItem {
    id: item

    contentItem: Item {
        id: box

        readonly property real indicatorPadding: item.checkable && item.indicator ? item.indicator.width + item.spacing : 0
        readonly property real arrowPadding: item.subMenu && item.arrow ? item.arrow.width + item.spacing : 0

        LayoutMirroring.enabled: item.mirrored
        LayoutMirroring.childrenInherit: true
        implicitWidth: indicatorPadding + arrowPadding + (symbol.visible ? symbol.width + item.spacing : 0)
                       + label.implicitWidth
        implicitHeight: Math.max(symbol.visible ? symbol.height : 0, label.implicitHeight)

        Image {
            id: symbol

            anchors.left: parent.left
            anchors.leftMargin: box.indicatorPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: item.icon.source.toString().length > 0
            source: item.icon.source
            width: item.icon.width
            height: item.icon.height
            sourceSize.width: width
            sourceSize.height: height
        }
        Text {
            id: label

            objectName: "menuItemText"
            anchors.left: symbol.visible ? symbol.right : parent.left
            anchors.leftMargin: symbol.visible ? item.spacing : box.indicatorPadding
            anchors.right: parent.right
            anchors.rightMargin: box.arrowPadding
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            textFormat: Text.PlainText
            font: item.font
            color: item.palette.windowText
            elide: Text.ElideRight
        }
    }
}
