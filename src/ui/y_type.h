#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace yorvane {

// The fixed type scale. Sizes are the design's points, which are our logical pixels.
struct YType {
    static QFont title();      // 20, semibold
    static QFont heading();    // 16, semibold
    static QFont body();       // 13, regular
    static QFont bodyStrong(); // 13, medium
    static QFont caption();    // 11.5, regular

    // Inter. Writing it as a family name (QML's font.family) also brings the fallback families below, for the
    // characters Inter has no glyph for.
    static QString textFamily();
    static QString monoFamily(); // JetBrains Mono
    // Inter, then the faces of the scripts Inter lacks: Japanese, Korean and Chinese (Noto Sans CJK).
    static QStringList textFamilies();

    // A text font of `pixels` logical pixels (fractions kept) and the given weight: the font a YText of that
    // size and weight has.
    static QFont font(double pixels, QFont::Weight weight = QFont::Normal);
    static QFont monoFont(double pixels, QFont::Weight weight = QFont::Normal);
    // The point size that renders at `pixels` logical pixels on this display (Qt Quick sizes fonts in points
    // from the logical DPI; pixelSize would round 11.5 to a whole pixel).
    static double pointSizeForPixels(double pixels);
};

} // namespace yorvane
