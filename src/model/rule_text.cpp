/*
 * Parses the small parts of repeat-rule text: signed integers, two-letter weekday codes and
 * key=value segments. Malformed input comes back as nullopt, and the returned views point into
 * existing text instead of copying it.
 */
#include "model/rule_text.h"

#include <limits>

namespace yorvane::ruletext {

std::optional<qint64> parseInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate negatively so that the smallest 64-bit value fits too.
    qint64 value = 0;
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // Division truncates toward zero, which makes this the exact limit. With value at
        // -922337203685477580, digit 8 passes and reaches min, while digit 9 gives a limit of
        // -922337203685477579 and is refused.
        if (value < (min + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The smallest value has no positive counterpart, so "9223372036854775808" without a minus
        // sign ends here.
        if (value == min)
            return std::nullopt;
        value = -value;
    }
    return value;
}

namespace {
constexpr char16_t codes[7][3] = {u"MO", u"TU", u"WE", u"TH", u"FR", u"SA", u"SU"};
}

std::optional<int> weekdayIndex(QStringView code)
{
    if (code.size() != 2)
        return std::nullopt;
    for (int i = 0; i < 7; ++i) {
        if (code[0] == QChar(codes[i][0]) && code[1] == QChar(codes[i][1]))
            return i;
    }
    return std::nullopt;
}

// The index must be 0 to 6, as it is not checked.
QStringView weekdayCode(int index) { return QStringView(codes[index], 2); }

std::optional<Segment> splitSegment(QStringView piece)
{
    qsizetype start = 0;
    while (start < piece.size() && piece[start] == u'=')
        ++start;
    // "==A=B=C" gives key "A" and value "B=C"; the key is never empty.
    const qsizetype eq = piece.indexOf(u'=', start);
    if (eq < 0 || eq + 1 >= piece.size())
        return std::nullopt;
    return Segment{piece.mid(start, eq - start), piece.mid(eq + 1)};
}

} // namespace yorvane::ruletext
