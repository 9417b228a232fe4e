#pragma once

#include "ui/y_surface_kind.h"

#include <QColor>

#include <optional>

namespace yorvane {

// Which layers a surface draws, in drawing order, for the current preset. Pure: the views paint what this
// says, and tests check the decision without pixels.
struct SurfaceLayers {
    bool glow = false;                 // glass card glow behind everything
    std::optional<YMaterial> material; // frosted material
    std::optional<QColor> fill;        // plain fill (already with its opacity)
    bool tint = false;                 // glass card tint
    bool sheen = false;                // glass card sheen on top
    bool panelChrome = false;          // hairlines along glass panel edges
    std::optional<QColor> stroke;
    double lineWidth = 0;
    bool strokeInside = false; // drawn inside the edge (a border) rather than centred on it
    QColor shadowColor;        // transparent when there is no shadow
    double shadowRadius = 0;
    double shadowY = 0;

    bool operator==(const SurfaceLayers&) const = default;
};

// A card or panel surface on a continuous rounded rectangle.
SurfaceLayers surfaceLayers(YSurfaceKind kind, bool stroke, bool shadow, bool elevated);

// The background of a rounded rectangle, capsule or circle with an optional explicit fill.
struct ShapeSurfaceRequest {
    YSurfaceKind kind = YSurfaceKind::card;
    std::optional<QColor> fill;
    std::optional<double> fillOpacity;
    bool stroke = false;
    std::optional<QColor> strokeColor;
    double lineWidth = 1;
    bool shadow = false;
};
SurfaceLayers shapeSurfaceLayers(const ShapeSurfaceRequest& request);

// A full-size panel (sidebars, toolbar, panes).
SurfaceLayers panelSurfaceLayers(YSurfaceKind kind);

} // namespace yorvane
