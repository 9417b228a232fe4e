import QtQuick

// A centred content column: never wider than `maxWidth` (its horizontal padding included). Its content item
// gets the column's inner width (`width: parent.width`).
Item {
    id: root

    property real maxWidth: 2000
    property real horizontalPadding: 28
    default property alias content: inner.data

    readonly property real columnWidth: Math.min(width, maxWidth)

    implicitHeight: inner.childrenRect.height
    implicitWidth: inner.childrenRect.width + 2 * horizontalPadding

    Item {
        id: inner
        x: (root.width - root.columnWidth) / 2 + root.horizontalPadding
        width: Math.max(0, root.columnWidth - 2 * root.horizontalPadding)
        height: childrenRect.height
    }
}
