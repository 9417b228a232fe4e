import QtQuick
import Yorvane.UI

// A centred content column: never wider than `maxWidth` (its horizontal padding included). Its content item
// gets the column's inner width (`width: parent.width`).
Item {
    id: root

    property real maxWidth: YTheme.pageMaxWidth
    property real horizontalPadding: YTheme.pagePadding
    default property alias content: inner.data

    readonly property real columnWidth: Math.min(width, maxWidth)

    implicitHeight: inner.childrenRect.height
    implicitWidth: inner.childrenRect.width + 2 * horizontalPadding

    Item {
        id: inner
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(0, root.columnWidth - 2 * root.horizontalPadding)
        height: childrenRect.height
    }
}
