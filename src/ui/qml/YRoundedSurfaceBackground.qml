import Yorvane.UI

// Surface background on a continuous rounded rectangle of `radius`.
YShapeSurface {
    shape: SurfacePainter.RoundedRectangle
}
