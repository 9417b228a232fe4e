/*
 * Decides from the current YTheme preset which layers a surface gets, as a plain value that draws
 * nothing itself. Each of the three functions starts from an empty SurfaceLayers and sets only
 * what applies, so an untouched optional or flag means that layer is absent. The result is a
 * snapshot: after a preset change it has to be asked for again.
 */
#include "ui/surface_layers.h"

#include "ui/color_hex.h"
#include "ui/y_theme.h"

namespace yorvane {

SurfaceLayers surfaceLayers(YSurfaceKind kind, bool stroke, bool shadow, bool elevated)
{
    const ThemePalette p = YTheme::palette();
    const bool glass = p.usesGlassSurfaces;
    const bool glassCard = glass && kind == YSurfaceKind::card;
    SurfaceLayers l;
    l.glow = glassCard;
    if (!glassCard || YTheme::usesFullCardGlass()) {
        if (glass) {
            l.material = materialOf(kind);
            if (kind == YSurfaceKind::card) {
                l.tint = true;
                l.sheen = true;
            } else {
                l.fill = withOpacity(surfaceColor(kind), overlayOpacity(kind));
            }
        } else {
            l.fill = surfaceColor(kind);
        }
    } else {
        // Only a glass card with full card glass off gets here: it has the card colour in place of
        // material and tint, yet keeps the glow set above.
        l.fill = surfaceColor(YSurfaceKind::card);
        l.sheen = true;
    }
    if (stroke) {
        l.stroke = YTheme::cardStroke();
        l.lineWidth = glass ? 0.8 : 0.6;
        l.strokeInside = true;
    }
    // Only the colour tells whether there is a shadow; radius and offset are filled in regardless,
    // so results differing in `elevated` compare unequal even without one.
    l.shadowColor = shadow ? YTheme::cardBottomShadow() : QColor(Qt::transparent);
    if (glass) {
        l.shadowRadius = elevated ? 18 : 10;
        l.shadowY = elevated ? 7 : 3;
    } else {
        l.shadowRadius = elevated ? 14 : 6;
        l.shadowY = elevated ? 4 : 1;
    }
    return l;
}

SurfaceLayers shapeSurfaceLayers(const ShapeSurfaceRequest& r)
{
    const ThemePalette p = YTheme::palette();
    const bool glass = p.usesGlassSurfaces;
    const bool glassCard = glass && r.kind == YSurfaceKind::card;
    const QColor base = r.fill.value_or(surfaceColor(r.kind));
    const double opacity = r.fillOpacity.value_or(glass ? overlayOpacity(r.kind) : 1.0);
    SurfaceLayers l;
    l.glow = glassCard;
    if (!glassCard || YTheme::usesFullCardGlass()) {
        if (glass) {
            l.material = materialOf(r.kind);
            if (r.kind == YSurfaceKind::card) {
                // An explicit fill takes the place of the tint; without one, `fillOpacity` has no
                // effect on this card.
                if (r.fill)
                    l.fill = withOpacity(base, opacity);
                else
                    l.tint = true;
                l.sheen = true;
            } else {
                l.fill = withOpacity(base, opacity);
            }
        } else {
            l.fill = withOpacity(base, opacity);
        }
    } else {
        // The fallback here is 1.0, not the overlay opacity worked out above.
        l.fill = withOpacity(r.fill.value_or(surfaceColor(YSurfaceKind::card)), r.fillOpacity.value_or(1.0));
        l.sheen = true;
    }
    if (r.stroke) {
        l.stroke = r.strokeColor.value_or(YTheme::cardStroke());
        l.lineWidth = r.lineWidth;
        l.strokeInside = false;
    }
    l.shadowColor = r.shadow ? YTheme::cardBottomShadow() : QColor(Qt::transparent);
    l.shadowRadius = glass ? 8 : 4;
    l.shadowY = glass ? 3 : 1;
    return l;
}

SurfaceLayers panelSurfaceLayers(YSurfaceKind kind)
{
    const bool glass = YTheme::palette().usesGlassSurfaces;
    SurfaceLayers l;
    if (glass) {
        l.material = materialOf(kind);
        l.fill = withOpacity(surfaceColor(kind), overlayOpacity(kind));
        l.panelChrome = kind == YSurfaceKind::toolbar || kind == YSurfaceKind::sidebar
                        || kind == YSurfaceKind::sidebarSecondary;
    } else {
        l.fill = surfaceColor(kind);
    }
    // A default QColor is invalid, not transparent, so having no shadow is spelled out.
    l.shadowColor = QColor(Qt::transparent);
    return l;
}

} // namespace yorvane
