import QtQuick
import Yorvane.UI

// A full-size panel fill (sidebars, toolbar, panes): material and fill of the kind, with the hairlines of
// glass panels. The canvas kind gives the page background. A panel along a rounded edge (a sheet's rail, say)
// rounds the corners it shares with it: `radius` with `corners`, a mask of SurfacePainter.TopLeft, TopRight,
// BottomLeft and BottomRight.
Item {
    id: root

    property int kind: YTheme.Sidebar
    property bool allowsCustomImage: false
    property real radius: 0
    property int corners: SurfacePainter.AllCorners

    SurfacePainter {
        anchors.fill: parent
        style: root.kind === YTheme.Canvas ? SurfacePainter.Page : SurfacePainter.Panel
        kind: root.kind
        radius: root.radius
        corners: root.corners
    }
}
