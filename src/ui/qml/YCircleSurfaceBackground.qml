import Yorvane.UI

// Surface background on a circle (round icon buttons).
YShapeSurface {
    shape: SurfacePainter.Circle
}
