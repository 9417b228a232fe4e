/*
 * Turns UUIDs into text and back, and encodes texts for URL paths. The form is checked by hand
 * before Qt converts it, so malformed text gives an empty optional instead of a null id.
 */
#include "core/ids.h"

#include <QByteArray>

namespace yorvane::ids {

QString lower(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

QString upper(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

std::optional<QUuid> parse(QStringView text)
{
    // The fixed length keeps the indexes below inside the text and already rules out the braced
    // form.
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < 36; ++i) {
        const char16_t c = text[i].unicode();
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (dash ? c != u'-' : !hex)
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

std::optional<QUuid> parse(const std::optional<QString>& text)
{
    return text ? parse(QStringView(*text)) : std::nullopt;
}

QString pathSegment(QStringView text)
{
    // Dots are unreserved, so the loop below would let these two through unchanged.
    if (text == u"." || text == u"..")
        return text == u"." ? QStringLiteral("%2E") : QStringLiteral("%2E%2E");
    const QByteArray utf8 = text.toUtf8();
    static constexpr char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(utf8.size());
    for (const char raw : utf8) {
        // Plain char may be signed; without the cast a byte such as 0xC3 would give a negative
        // index into digits.
        const auto c = static_cast<unsigned char>(raw);
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.append(QLatin1Char(static_cast<char>(c)));
        } else {
            // "é" is the UTF-8 bytes C3 A9 and comes out as "%C3%A9".
            out.append(QLatin1Char('%'));
            out.append(QLatin1Char(digits[c >> 4]));
            out.append(QLatin1Char(digits[c & 0x0F]));
        }
    }
    return out;
}

} // namespace yorvane::ids
