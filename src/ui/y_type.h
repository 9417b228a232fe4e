#pragma once

#include <QFont>
#include <QString>

namespace yorvane {

// The fixed type scale. Sizes are the design's points, which are our logical pixels.
struct YType {
    static QFont title();      // 20, semibold
    static QFont heading();    // 16, semibold
    static QFont body();       // 13, regular
    static QFont bodyStrong(); // 13, medium
    static QFont caption();    // 11.5, regular

    static QString textFamily(); // Inter
    static QString monoFamily(); // JetBrains Mono

    // A text font of `pixels` logical pixels (fractions kept) and the given weight.
    static QFont font(double pixels, QFont::Weight weight = QFont::Normal);
    static QFont monoFont(double pixels, QFont::Weight weight = QFont::Normal);
    // The point size that renders at `pixels` logical pixels on this display (Qt Quick sizes fonts in points
    // from the logical DPI; pixelSize would round 11.5 to a whole pixel).
    static double pointSizeForPixels(double pixels);
};

} // namespace yorvane
