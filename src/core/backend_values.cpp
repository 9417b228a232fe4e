/*
 * Turns loosely typed JSON values into text, UTC date-times and UUIDs. A date given as a number is
 * read as time since the epoch. A date given as text goes through the internet date-time parser
 * and then through parseFixed, which rewrites two of its three shapes so that the same parser can
 * read them. The parsers report a mismatch as an empty optional, and only decodeBackendDate turns
 * that into a DecodingError, to which optionalBackendDate adds the field's key.
 */
#include "core/backend_values.h"

#include "core/ids.h"

#include <QTimeZone>

#include <charconv>
#include <cmath>

namespace yorvane {

// Null, a missing value, an array and an object all end in the default branch and give a
// default-made FlexibleString, not an error.
FlexibleString FlexibleString::decode(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return {value.toString()};
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // toInteger returns its default when the number is not a whole qint64, so asking with two
        // different defaults tells a real integer from a fallback. 42 gives 42 twice and becomes
        // "42"; 1.5 gives 0 and then 1, and goes on to the fractional path.
        const qint64 whole = value.toInteger(0);
        if (whole == value.toInteger(1))
            return {QString::number(whole)};
        // Shortest text that reads back as the same double.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
        // to_chars writes no terminating zero, so the length has to come from result.ptr.
        return {QString::fromLatin1(buffer, result.ptr - buffer)};
    }
    case QJsonValue::Bool:
        return {value.toBool() ? QStringLiteral("true") : QStringLiteral("false")};
    default:
        return {};
    }
}

namespace {

// Returns -1 when the text is too short or holds anything but ASCII digits. `from` must not be
// negative, and `count` must stay small enough for an int; the callers here ask for two or four
// digits.
int digitsAt(QStringView s, qsizetype from, qsizetype count)
{
    if (from + count > s.size())
        return -1;
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// Reads "yyyy-MM-ddTHH:mm:ss[.fff…](Z|±hh:mm)". `fraction` says whether the fractional part is required
// (true) or forbidden (false), mirroring the two internet date-time parsers.
std::optional<QDateTime> parseInternetDateTime(QStringView s, bool fraction)
{
    // The length test comes first because the fixed positions after it are read unchecked. 20 is
    // the 19 characters up to the seconds plus at least one for the zone.
    if (s.size() < 20 || s[4] != u'-' || s[7] != u'-' || (s[10] != u'T' && s[10] != u't') || s[13] != u':'
        || s[16] != u':')
        return std::nullopt;
    const int y = digitsAt(s, 0, 4), mo = digitsAt(s, 5, 2), d = digitsAt(s, 8, 2);
    const int h = digitsAt(s, 11, 2), mi = digitsAt(s, 14, 2), se = digitsAt(s, 17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || se < 0 || !QDate::isValid(y, mo, d) || h > 23 || mi > 59
        || se > 59)
        return std::nullopt;
    qsizetype i = 19;
    int ms = 0;
    if (i < s.size() && s[i] == u'.') {
        if (!fraction)
            return std::nullopt;
        ++i;
        const qsizetype start = i;
        // Only the first three fraction digits count, and the rest are cut off, not rounded:
        // ".1239" adds 100, 20 and 3, then scale is 0 and the 9 adds nothing, which leaves 123 ms.
        int scale = 100;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            ms += (s[i].unicode() - u'0') * scale;
            scale /= 10;
            ++i;
        }
        if (i == start)
            return std::nullopt;
    } else if (fraction) {
        return std::nullopt;
    }
    if (i >= s.size())
        return std::nullopt;
    int offsetSeconds = 0;
    if (s[i] == u'Z' || s[i] == u'z') {
        ++i;
    } else if (s[i] == u'+' || s[i] == u'-') {
        const int sign = s[i] == u'+' ? 1 : -1;
        const int oh = digitsAt(s, i + 1, 2);
        // The length is tested before s[i + 3] is read; digitsAt does its own test for the two
        // digits on either side of the colon.
        if (oh < 0 || i + 3 >= s.size() || s[i + 3] != u':')
            return std::nullopt;
        const int om = digitsAt(s, i + 4, 2);
        if (om < 0 || oh > 23 || om > 59)
            return std::nullopt;
        offsetSeconds = sign * (oh * 3600 + om * 60);
        i += 6;
    } else {
        return std::nullopt;
    }
    // Anything left after the zone makes the whole text invalid.
    if (i != s.size())
        return std::nullopt;
    // The written wall time is first taken as if it were UTC, then the offset is taken away:
    // 10:00:00+02:00 has an offset of 7200 seconds and becomes 08:00:00 UTC.
    const QDateTime local(QDate(y, mo, d), QTime(h, mi, se, ms), Qt::UTC);
    return local.addSecs(-offsetSeconds);
}

std::optional<QDateTime> parseFixed(QStringView s)
{
    // "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd'T'HH:mm:ss.SSSZ" (Z = RFC 822 offset "+0000"), all UTC.
    if (s.size() == 10) {
        if (s[4] != u'-' || s[7] != u'-')
            return std::nullopt;
        const int y = digitsAt(s, 0, 4), mo = digitsAt(s, 5, 2), d = digitsAt(s, 8, 2);
        if (y < 0 || mo < 0 || d < 0 || !QDate::isValid(y, mo, d))
            return std::nullopt;
        return QDateTime(QDate(y, mo, d), QTime(0, 0), Qt::UTC);
    }
    if (s.size() == 19 && s[10] == u' ') {
        QString t = s.toString();
        t[10] = u'T';
        return parseInternetDateTime(QString(t + u'Z'), false);
    }
    if (s.size() == 28 && s[10] == u'T' && s[19] == u'.' && (s[23] == u'+' || s[23] == u'-')) {
        // Puts the colon into the offset that the internet parser insists on: the first 26
        // characters end after the offset's hours, so "+0000" becomes "+00:00".
        const QString t = s.left(26).toString() + u':' + s.mid(26).toString();
        return parseInternetDateTime(t, true);
    }
    return std::nullopt;
}

} // namespace

namespace BackendDate {

std::optional<QDateTime> parse(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    // One call demands a fraction and the other forbids it, so a text can match at most one of
    // them and together they accept both forms.
    if (auto withFraction = parseInternetDateTime(text, true))
        return withFraction;
    return parseInternetDateTime(text, false);
}

std::optional<QDateTime> parse(const std::optional<QString>& text)
{
    return text ? parse(QStringView(*text)) : std::nullopt;
}

} // namespace BackendDate

QDateTime decodeBackendDate(const QJsonValue& value)
{
    if (value.isDouble()) {
        double seconds = value.toDouble();
        // Numbers above ten billion are taken as milliseconds, all others as seconds:
        // 1,700,000,000,000 is divided to 1,700,000,000 and gives the same instant as that number
        // sent in seconds.
        if (seconds > 10'000'000'000.0)
            seconds /= 1000.0;
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(seconds * 1000.0)), Qt::UTC);
    }
    if (!value.isString())
        throw DecodingError(QStringLiteral("Expected a date as text or a number."));
    const QString text = value.toString();
    if (auto date = BackendDate::parse(QStringView(text)))
        return *date;
    if (auto date = parseFixed(text))
        return *date;
    throw DecodingError(QStringLiteral("Invalid date: ") + text);
}

// Only a missing key or a null gives an empty result. A value that is present but malformed
// throws, so callers can tell "no date" from "bad date".
std::optional<QDateTime> optionalBackendDate(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    try {
        return decodeBackendDate(value);
    } catch (const DecodingError& error) {
        throw DecodingError(key, error.message());
    }
}

namespace BackendMapper {

// An absent or unreadable id gets a new random UUID on each call, so decoding the same bad id
// twice gives two different results.
QUuid uuid(const std::optional<FlexibleString>& id)
{
    if (id) {
        if (const std::optional<QUuid> parsed = ids::parse(id->value))
            return *parsed;
    }
    return QUuid::createUuid();
}

} // namespace BackendMapper

} // namespace yorvane
