#pragma once

#include <QColor>

namespace yorvane {

// The roles a surface can play; each has its fill and the opacity of that fill over glass.
enum class YSurfaceKind { canvas, card, control, toolbar, sidebar, sidebarSecondary };

// Both read the current preset (YTheme::currentPreset()) each time they are called.
QColor surfaceColor(YSurfaceKind kind);
// Opacity of the kind's colour over the frosted material; depends on the scheme and darkGlassy only.
double overlayOpacity(YSurfaceKind kind);

// The tint layer of glass cards: white at the top, the accent in the middle, white at the bottom.
struct YGlassCardTint {
    double topOpacity = 0;
    double accentOpacity = 0;
    double bottomOpacity = 0;

    static YGlassCardTint current();
};

// The glow (behind) and sheen (on top) layers of glass cards.
struct YGlassCardLayers {
    double glowAccent = 0;     // glow fill, accent
    double glowInfo = 0;       // glow fill, info
    double glowStrokeFirst = 0; // glow outline, first white
    double glowStrokeAccent = 0;
    double glowStrokeLast = 0;
    double glowOpacity = 0;
    double sheenWhite = 0;
    double sheenAccent = 0;
    double sheenOpacity = 0;
    double glowBlurRadius = 0;
    double glowLineWidth = 0;

    static YGlassCardLayers current();
};

// The frosted materials that glass surfaces lie on.
enum class YMaterial { underWindowBackground, popover, headerView, sidebar, hudWindow };
YMaterial materialOf(YSurfaceKind kind);

// The page canvas: base opacity of the palette background and the three glass gradients over it.
struct YPageBackgroundValues {
    bool materialLayer = false; // a frosted layer under the background (daylight and dark glassy only)
    double backgroundOpacity = 1;
    bool gradients = false;
    double e = 0, w = 0, v = 0, u = 0; // linear: white, accent, info, white
    double t = 0, o = 0, x1 = 0;       // radial at the top leading corner
    double m = 0, l = 0, x2 = 0;       // radial at the bottom trailing corner

    static YPageBackgroundValues current();
};

} // namespace yorvane
