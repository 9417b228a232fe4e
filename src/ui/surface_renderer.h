#pragma once

#include "ui/surface_layers.h"
#include "ui/theme_palette.h"
#include "ui/y_surface_kind.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

namespace yorvane {

enum class SurfaceShape { roundedRectangle, capsule, circle, rectangle };

// The outline of a shape in `rect`. Rounded rectangles get continuous (curvature-smooth) corners.
QPainterPath surfacePath(SurfaceShape shape, const QRectF& rect, double radius);

// How far the drawing of these layers reaches outside the shape (shadow and glow).
double surfaceMargin(const SurfaceLayers& layers);

// What the pictures of surfaces take from the preset. It is read once, where the preset may be read (the GUI
// thread, or a render thread while the GUI thread waits), so that any thread can paint with the copy.
struct SurfaceTheme {
    ThemePalette palette;
    YGlassCardLayers glass;
    YGlassCardTint tint;

    static SurfaceTheme current();
};

// Paints `layers` for a shape of `shapeSize` into an image of shapeSize + 2 * margin logical pixels at
// the device pixel ratio `dpr`; the shape sits `margin` in from the top-left corner. With `firstRow` and
// `rowCount`, only those device rows of that image are drawn and returned (a band of a tall picture).
QImage renderSurface(const SurfaceTheme& theme, const SurfaceLayers& layers, SurfaceShape shape, QSizeF shapeSize,
                     double radius, double margin, double dpr, int firstRow = 0, int rowCount = -1);

// How a tall surface is shown from a shorter picture. When no layer changes along the height (plain fills,
// strokes, shadows and hairlines do not; the glass gradients do), every row of a tall picture between its
// corners is the same: the picture is drawn only as tall as its corners and shadow need, and its middle band is
// stretched to the surface's height. Its height is the surface's less a whole number of rows that keeps the
// shadow's blur on the same grid, so the rows shown are the very rows a whole-height picture would have.
struct SurfaceSlices {
    QSizeF pictureSize; // logical, margin included
    int topRows = 0;    // device rows shown as drawn from the picture's top
    int bandRows = 0;   // the rows after them, stretched over the surface's middle

    bool operator==(const SurfaceSlices&) const = default;
};

// The slices of a surface or panel of `size` (margin included), or none where it is drawn whole: a layer varies
// along the height, the shape is a circle, or it is not tall enough for the shorter picture to save anything.
std::optional<SurfaceSlices> surfaceSlices(const SurfaceLayers& layers, SurfaceShape shape, bool panel, QSizeF size,
                                           double radius, double margin, double dpr);

// A tall surface whose layers change down its height (the glass gradients) cannot be sliced: its picture is
// cut into bands of this many device rows instead, each drawn on its own as the rows of the whole picture,
// so that only the bands on screen are drawn and held. None for a surface drawn whole or sliced.
std::optional<int> surfaceBandRows(const SurfaceLayers& layers, SurfaceShape shape, bool panel, QSizeF size, double dpr);

// Where the three pieces of a sliced picture of `pictureRows` device rows go in a surface of `rows`: top, the
// stretched band, bottom. Source rectangles are in the picture's pixels, targets in the surface's.
struct SurfacePiece {
    QRect source;
    QRect target;
};
std::array<SurfacePiece, 3> slicePieces(const SurfaceSlices& slices, int width, int pictureRows, int rows);

// A full-size panel: material and fill of `kind`, with the hairlines of glass panels. With a `radius`, the
// corners named in `roundedCorners` (bit 1 << Qt::Corner for each) are rounded as a rounded rectangle's are.
QImage renderPanel(const SurfaceTheme& theme, const SurfaceLayers& layers, YSurfaceKind kind, QSizeF size, double dpr,
                   double radius = 0, int roundedCorners = 0xf);

// The page canvas of palette `p` and values `v` for a rectangle of `size` logical pixels at `dpr`, the
// rectangle at the image's origin. It is opaque exactly where `pageBackgroundIsOpaque` says so.
QImage renderPageBackground(const ThemePalette& p, const YPageBackgroundValues& v, QSizeF size, double dpr);
// The same page painted into `image` (premultiplied ARGB32, or RGB32 where opaque) with its top-left corner at
// the pixel `at`, replacing what the image held there.
void paintPageBackground(QImage& image, QPoint at, const ThemePalette& p, const YPageBackgroundValues& v, QSizeF size,
                         double dpr);
bool pageBackgroundIsOpaque(const ThemePalette& p, const YPageBackgroundValues& v);

// Gaussian-like blur (three box passes) of a premultiplied ARGB image, or of an 8-bit alpha one, in place.
void blurImage(QImage& image, double sigma);

} // namespace yorvane
