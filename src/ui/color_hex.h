#pragma once

#include <QColor>
#include <QStringView>

namespace yorvane {

// Reads a colour literal such as "#0F766E" or "0A84FF80" (RRGGBBAA, alpha last). The digits are read the way
// a text scanner reads an unsigned hexadecimal number (an optional 0x prefix, stopping at the first other
// character, none read = 0), while the length of the whole text after one optional "#" chooses the layout:
// 8 characters RRGGBBAA, 6 characters RRGGBB at full opacity, any other length a neutral grey.
QColor colorFromHex(QStringView text);

// The colour with its opacity multiplied by `opacity` (an opacity already in the colour is kept and scaled).
QColor withOpacity(QColor color, double opacity);

} // namespace yorvane
