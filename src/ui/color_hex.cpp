/*
 * Converts colours from and to hexadecimal text and scales their opacity. For reading, scanHex()
 * turns the digits into one number, and colorFromHex() cuts it into bytes according to the length
 * of the text.
 */
#include "ui/color_hex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace yorvane {

namespace {

// Gives 0 to 15, or -1 for any other character, which ends the scan.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Leading hex digits after an optional 0x; saturates instead of wrapping, like a scanner that overflows.
quint64 scanHex(QStringView text)
{
    // The prefix is skipped only when a digit follows it.
    qsizetype i = 0;
    if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X') && text.size() > 2
        && hexDigit(text[2]) >= 0)
        i = 2;
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0)
            break;
        // Tested before the shift, which would otherwise push the top four bits out of the 64.
        if (value > (std::numeric_limits<quint64>::max() >> 4))
            return std::numeric_limits<quint64>::max();
        value = (value << 4) | quint64(digit);
    }
    return value;
}

} // namespace

QColor colorFromHex(QStringView text)
{
    QStringView rest = text.trimmed();
    if (rest.startsWith(u'#'))
        rest = rest.mid(1);
    const quint64 value = scanHex(rest);
    auto component = [value](int shift) { return int((value >> shift) & 0xFF); };
    // The length counts every character left, digit or not: "0xFF00" has six, so its value
    // 0x00FF00 is read as pure green.
    switch (rest.size()) {
    case 8:
        return QColor::fromRgb(component(24), component(16), component(8), component(0));
    case 6:
        return QColor::fromRgb(component(16), component(8), component(0));
    default:
        return QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);
    }
}

QString hexString(const QColor& color)
{
    auto digits = [](float component) {
        // A component of 0.5 gives 127.5, rounded to 128 and written as "80".
        const long value = std::lround(double(std::clamp(component, 0.0f, 1.0f)) * 255.0);
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    };
    // The F accessors convert a colour of any other model to RGB themselves.
    return QLatin1Char('#') + digits(color.redF()) + digits(color.greenF()) + digits(color.blueF());
}

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

} // namespace yorvane
