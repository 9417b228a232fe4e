import QtQuick
import Yorvane.UI

// A full-size panel fill (sidebars, toolbar, panes): material and fill of the kind, with the hairlines of
// glass panels. The canvas kind gives the page background.
Item {
    id: root

    property int kind: YTheme.Sidebar
    property bool allowsCustomImage: false

    SurfacePainter {
        anchors.fill: parent
        style: root.kind === YTheme.Canvas ? SurfacePainter.Page : SurfacePainter.Panel
        kind: root.kind
    }
}
