import QtQuick
import Yorvane.UI

// The background of a rounded rectangle, capsule or circle, with an optional explicit fill and opacity.
// Leave `fill`, `fillOpacity` and `strokeColor` undefined to take the surface kind's own.
Item {
    id: root

    property int kind: YTheme.Card
    property int shape: SurfacePainter.RoundedRectangle
    property real radius: YTheme.radiusControl
    property var fill: undefined
    property var fillOpacity: undefined
    property bool stroke: false
    property var strokeColor: undefined
    property real lineWidth: 1
    property bool shadow: false

    SurfacePainter {
        x: -margin
        y: -margin
        width: root.width + 2 * margin
        height: root.height + 2 * margin
        style: SurfacePainter.ShapeSurface
        kind: root.kind
        shape: root.shape
        radius: root.radius
        fill: root.fill
        fillOpacity: root.fillOpacity
        stroke: root.stroke
        strokeColor: root.strokeColor
        lineWidth: root.lineWidth
        shadow: root.shadow
    }
}
