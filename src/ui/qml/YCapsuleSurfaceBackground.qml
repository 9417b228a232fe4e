import Yorvane.UI

// Surface background on a capsule (pills, badges).
YShapeSurface {
    shape: SurfacePainter.Capsule
}
