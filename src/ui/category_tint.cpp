/*
 * Hashes a label's code points into one of eight fixed colours; reordering the palette recolours
 * existing labels.
 */
#include "ui/category_tint.h"

#include <array>

namespace yorvane {

QColor categoryTint(const QString& label)
{
    static const std::array<QColor, 8> palette{QColor(0xEC, 0x48, 0x99), QColor(0x8B, 0x5C, 0xF6),
                                               QColor(0x22, 0xC5, 0x5E), QColor(0xF5, 0x9E, 0x0B),
                                               QColor(0x3B, 0x82, 0xF6), QColor(0x14, 0xB8, 0xA6),
                                               QColor(0xEF, 0x44, 0x44), QColor(0x63, 0x66, 0xF1)};
    // "ab" gives 97 * 31 + 98 = 3105, and 3105 % 8 = 1, the second colour.
    quint64 h = 0;
    for (char32_t scalar : label.toUcs4())
        h = (h * 31 + scalar) % (quint64(1) << 31);
    return palette[h % 8];
}

} // namespace yorvane
