import QtQuick
import Yorvane.UI

// The page canvas: the palette background, with the frosted layer and the glass gradients of glass presets.
// `allowsCustomImage` is carried for callers; no image is drawn.
Item {
    id: root

    property bool allowsCustomImage: false
    // A canvas of its own over part of the window's canvas, which draws it (see SurfacePainter.inset).
    property bool inset: false

    SurfacePainter {
        anchors.fill: parent
        style: SurfacePainter.Page
        inset: root.inset
    }
}
