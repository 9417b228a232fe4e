import QtQuick
import Yorvane.UI

// The standard card and panel surface on a continuous rounded rectangle. Place it behind content (for example
// `YSurface { anchors.fill: parent; z: -1 }` or as a control's background); it never takes clicks, and its
// shadow and glass glow reach beyond its box.
Item {
    id: root

    property int kind: YTheme.Card
    property real radius: YTheme.radiusSurface
    property bool stroke: true
    property bool shadow: true
    property bool elevated: false

    SurfacePainter {
        id: painter
        x: -margin
        y: -margin
        width: root.width + 2 * margin
        height: root.height + 2 * margin
        style: SurfacePainter.Surface
        kind: root.kind
        radius: root.radius
        stroke: root.stroke
        shadow: root.shadow
        elevated: root.elevated
    }
}
