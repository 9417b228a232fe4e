#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

namespace yorvane {

// Reads a colour literal such as "#0F766E" or "0A84FF80" (RRGGBBAA, alpha last). The digits are read the way
// a text scanner reads an unsigned hexadecimal number (an optional 0x prefix, stopping at the first other
// character, none read = 0), while the length of the whole text after one optional "#" chooses the layout:
// 8 characters RRGGBBAA, 6 characters RRGGBB at full opacity, any other length a neutral grey.
QColor colorFromHex(QStringView text);

// "#RRGGBB" in upper-case digits: each sRGB component times 255, halves rounded away from zero; opacity dropped.
// A colour of another model is converted to RGB first.
QString hexString(const QColor& color);

// The colour with its opacity multiplied by `opacity` (an opacity already in the colour is kept and scaled).
QColor withOpacity(QColor color, double opacity);

} // namespace yorvane
