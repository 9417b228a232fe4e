import QtQuick
import Yorvane.UI

// The thin handle between two panels. While the pointer holds it, `dragged(width)` reports the horizontal
// distance from where the drag started (the whole distance, negative to the left); `dragEnded` follows once.
// The distance is measured in window coordinates, so it stays true while the owner resizes the panel and
// the handle moves with it. The grip shows while hovered or dragged.
Item {
    id: root

    readonly property bool hovered: area.containsMouse
    readonly property bool dragging: area.dragging

    signal dragged(real width)
    signal dragEnded()

    implicitWidth: YTheme.resizeHandleWidth
    width: YTheme.resizeHandleWidth

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1
        height: parent.height
        color: YTheme.divider
    }

    Rectangle {
        anchors.centerIn: parent
        width: YTheme.gripWidth
        height: YTheme.gripHeight
        radius: YTheme.radiusGrip
        color: root.hovered || root.dragging ? YTheme.opacity(YTheme.accent, 0.55) : "transparent"
    }

    MouseArea {
        id: area

        property bool dragging: false
        property real startX: 0
        property real startY: 0

        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        cursorShape: Qt.SplitHCursor

        onPressed: mouse => {
            const p = mapToItem(null, mouse.x, mouse.y);
            startX = p.x;
            startY = p.y;
        }
        onPositionChanged: mouse => {
            if (!pressed)
                return;
            const p = mapToItem(null, mouse.x, mouse.y);
            // A drag starts once the pointer has moved one point.
            if (!dragging && Math.hypot(p.x - startX, p.y - startY) < 1)
                return;
            dragging = true;
            root.dragged(p.x - startX);
        }
        onReleased: {
            if (!dragging)
                return;
            dragging = false;
            root.dragEnded();
        }
        onCanceled: {
            if (!dragging)
                return;
            dragging = false;
            root.dragEnded();
        }
    }
}
