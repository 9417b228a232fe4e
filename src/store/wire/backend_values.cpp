#include "store/wire/backend_values.h"

#include "core/days.h"
#include "core/ids.h"

#include <cmath>

namespace yorvane {

FlexibleString FlexibleString::decode(const QJsonValue& value) { return {json::scalarText(value).value_or(QString())}; }

namespace {

// The three fixed patterns of the client's date decoding, all UTC: "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss" and
// "yyyy-MM-dd'T'HH:mm:ss.SSSZ" (Z an RFC 822 offset such as "+0000"). Each is rewritten into the internet
// form, so one reader checks them all.
std::optional<QDateTime> parseFixed(QStringView s)
{
    if (s.size() == 10) {
        const std::optional<QDate> day = days::parseDayKey(s);
        if (!day)
            return std::nullopt;
        return QDateTime(*day, QTime(0, 0), Qt::UTC);
    }
    if (s.size() == 19 && s[10] == u' ') {
        QString internet = s.toString();
        internet[10] = u'T';
        return json::parseInstant(internet.append(u'Z'));
    }
    if (s.size() == 28 && s[10] == u'T' && s[19] == u'.' && (s[23] == u'+' || s[23] == u'-'))
        return json::parseInstant(s.left(26).toString() + u':' + s.mid(26).toString());
    return std::nullopt;
}

} // namespace

namespace BackendDate {

std::optional<QDateTime> parse(QStringView text) { return json::parseInstant(text); }

std::optional<QDateTime> parse(const std::optional<QString>& text)
{
    return text ? json::parseInstant(*text) : std::nullopt;
}

} // namespace BackendDate

QDateTime decodeBackendDate(const QJsonValue& value)
{
    if (value.isDouble()) {
        double seconds = value.toDouble();
        if (seconds > 10'000'000'000.0)
            seconds /= 1000.0;
        // Checked before the conversion to whole milliseconds, which would overflow far outside the range.
        const double millis = std::round(seconds * 1000.0);
        if (millis < double(json::firstInstantMSecs()) || millis > double(json::lastInstantMSecs()))
            throw DecodingError(QStringLiteral("Invalid date: ") + json::scalarText(value).value_or(QString()));
        return QDateTime::fromMSecsSinceEpoch(qint64(millis), Qt::UTC);
    }
    if (!value.isString())
        throw DecodingError(QStringLiteral("Expected a date as text or a number."));
    const QString text = value.toString();
    if (auto date = json::parseInstant(text))
        return *date;
    if (auto date = parseFixed(text))
        return *date;
    throw DecodingError(QStringLiteral("Invalid date: ") + text);
}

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
