#pragma once

#include "ui/surface_layers.h"
#include "ui/theme_palette.h"
#include "ui/y_surface_kind.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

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
// the device pixel ratio `dpr`; the shape sits `margin` in from the top-left corner.
QImage renderSurface(const SurfaceTheme& theme, const SurfaceLayers& layers, SurfaceShape shape, QSizeF shapeSize,
                     double radius, double margin, double dpr);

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
