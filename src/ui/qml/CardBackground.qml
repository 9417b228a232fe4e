import QtQuick
import Yorvane.UI

// A padded card: the content inset by `padding`, on the card surface with stroke and shadow.
Item {
    id: root

    property real radius: YTheme.radiusCard
    property real padding: YTheme.cardPadding
    property bool elevated: false
    default property alias content: inner.data

    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding

    YSurface {
        anchors.fill: parent
        kind: YTheme.Card
        radius: root.radius
        stroke: true
        shadow: true
        elevated: root.elevated
    }

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
