/*
 * Converts between Qt's JSON values and the program's own types, strictly by default: the
 * converters check the JSON type first and answer nullopt on a mismatch, which the required and
 * optional readers turn into a DecodingError. An error thrown inside a nested value gains a key at
 * each level as it passes up, so its final key is a path from the outermost field. Documents enter
 * through parse, may have their keys rewritten to camel case, and leave through one shared writer.
 * Instants are brought to UTC both when read and when written.
 */
#include "core/json.h"

#include "core/days.h"
#include "core/ids.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTimeZone>

#include <algorithm>
#include <charconv>
#include <limits>

namespace yorvane::json {

std::optional<QString> JsonTraits<QString>::from(const QJsonValue& v)
{
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

std::optional<bool> JsonTraits<bool>::from(const QJsonValue& v)
{
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> JsonTraits<qint64>::from(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    // toInteger() falls back to its default for a fraction or a value outside 64 bits; two different
    // defaults tell that apart from a stored value.
    const qint64 a = v.toInteger(0);
    const qint64 b = v.toInteger(1);
    // For 2.5 the two calls give 0 and 1, so it is refused; a stored 0 gives 0 both times and a
    // stored 1 gives 1 both times.
    if (a != b)
        return std::nullopt;
    return a;
}

std::optional<int> JsonTraits<int>::from(const QJsonValue& v)
{
    const std::optional<qint64> wide = JsonTraits<qint64>::from(v);
    // The bounds are compared in 64 bits before the cast: 3000000000 is a valid qint64 but is
    // refused here instead of wrapping.
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*wide);
}

std::optional<double> JsonTraits<double>::from(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

std::optional<QUuid> JsonTraits<QUuid>::from(const QJsonValue& v)
{
    if (!v.isString())
        return std::nullopt;
    return ids::parse(v.toString());
}

QJsonValue JsonTraits<QUuid>::to(const QUuid& v) { return v.toString(QUuid::WithoutBraces); }

std::optional<QJsonObject> JsonTraits<QJsonObject>::from(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    return v.toObject();
}

std::optional<QJsonArray> JsonTraits<QJsonArray>::from(const QJsonValue& v)
{
    if (!v.isArray())
        return std::nullopt;
    return v.toArray();
}

std::optional<QString> scalarText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        // toInteger() falls back to its default for a fraction or a value outside 64 bits.
        const qint64 whole = value.toInteger(0);
        // Equal answers mean a whole number, so 2.0 comes out as "2"; 2.5 gives 0 and 1 and goes
        // on to the shortest form.
        if (whole == value.toInteger(1))
            return QString::number(whole);
        // The shortest form of a double takes at most 24 characters, so it fits. to_chars writes
        // no terminator, hence the length taken from result.ptr.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.toDouble());
        return QString::fromLatin1(buffer, result.ptr - buffer);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return std::nullopt;
    }
}

QMap<QString, QString> textMap(const QJsonObject& members, NonText others)
{
    QMap<QString, QString> out;
    for (auto it = members.begin(); it != members.end(); ++it) {
        const QJsonValue value = it.value();
        if (value.isString()) {
            out.insert(it.key(), value.toString());
            continue;
        }
        if (others == NonText::fail)
            detail::throwWrongType(it.key(), JsonTraits<QString>::name);
        if (std::optional<QString> text = scalarText(value)) {
            out.insert(it.key(), std::move(*text));
            continue;
        }
        // Null, arrays and objects are what is left here: skipped drops all three, scalarsAsText
        // refuses the containers, and the rest end as empty text.
        const bool container = value.isArray() || value.isObject();
        if (others == NonText::skipped)
            continue;
        if (container && others == NonText::scalarsAsText)
            throw DecodingError(it.key(), QStringLiteral("expected a text, a number, a boolean or null"));
        out.insert(it.key(), QString());
    }
    return out;
}

std::optional<QMap<QString, QString>> JsonTraits<QMap<QString, QString>>::from(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    // A member that is not text throws from textMap instead of giving nullopt; convert() then puts
    // the map's own key in front.
    return textMap(v.toObject(), NonText::fail);
}

QJsonValue JsonTraits<QMap<QString, QString>>::to(const QMap<QString, QString>& v)
{
    QJsonObject out;
    for (auto it = v.begin(); it != v.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

std::optional<QMap<QString, QString>> optionalTextMap(const QJsonObject& object, const QString& key, NonText others)
{
    const std::optional<QJsonObject> members = optional<QJsonObject>(object, key);
    if (!members)
        return std::nullopt;
    // textMap knows only the member's key; the catch adds the outer one, so a bad "tags" inside
    // "metadata" is reported as "metadata.tags".
    try {
        return textMap(*members, others);
    } catch (const DecodingError& inner) {
        detail::rethrowNested(key, inner);
    }
}

namespace detail {

void throwMissing(const QString& key) { throw DecodingError(key, QStringLiteral("the value is missing")); }

void throwWrongType(const QString& key, const char* expected)
{
    throw DecodingError(key, QStringLiteral("expected %1").arg(QString::fromLatin1(expected)));
}

void rethrowNested(const QString& key, const DecodingError& inner)
{
    if (inner.key().isEmpty())
        throw DecodingError(key, inner.message());
    // An index joins without a dot: "items" and "[2].id" give "items[2].id", while "a" and "b"
    // give "a.b".
    const QString joined = inner.key().startsWith(QLatin1Char('[')) ? key + inner.key()
                                                                     : key + QLatin1Char('.') + inner.key();
    // Recover the reason from the inner message: it always ends with ": <reason>".
    const QString reason = inner.message().section(QStringLiteral("\": "), 1);
    throw DecodingError(joined, reason.isEmpty() ? inner.message() : reason);
}

} // namespace detail

QString snakeToCamel(const QString& key)
{
    if (!key.contains(QLatin1Char('_')))
        return key;
    // Leading underscores stay ("_id"); inside the key an underscore before a letter becomes that letter
    // in upper case; any other underscore is kept.
    QString out;
    out.reserve(key.size());
    qsizetype i = 0;
    while (i < key.size() && key.at(i) == QLatin1Char('_'))
        out.append(key.at(i++));
    // For "_used_bytes" the loop above copies the first underscore, then the one before "b" is
    // dropped and "B" written: "_usedBytes". In "a__b" only the second underscore precedes a
    // letter, giving "a_B"; "size_2" stays as it is.
    for (; i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (c == QLatin1Char('_') && i + 1 < key.size() && key.at(i + 1).isLetter()) {
            out.append(key.at(++i).toUpper());
            continue;
        }
        out.append(c);
    }
    return out;
}

QJsonObject camelCaseKeys(const QJsonObject& object)
{
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = snakeToCamel(it.key());
        // With both "used_bytes" and "usedBytes" present, the snake-case one is passed over, so
        // the winner does not depend on member order.
        if (key != it.key() && object.contains(key))
            continue;
        out.insert(key, camelCaseKeys(it.value()));
    }
    return out;
}

QJsonValue camelCaseKeys(const QJsonValue& value)
{
    if (value.isObject())
        return camelCaseKeys(value.toObject());
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(camelCaseKeys(item));
        return out;
    }
    return value;
}

QJsonValue parse(const QByteArray& bytes)
{
    // QJsonDocument only takes objects and arrays at the top; wrap to accept any JSON value.
    QByteArray wrapped;
    wrapped.reserve(bytes.size() + 2);
    wrapped.append('[').append(bytes).append(']');
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
    // The size check guards the wrapping: "1,2" would parse as a two-element array and empty input
    // as an empty one, and neither is a single JSON value.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        throw DecodingError(QStringLiteral("The data is not valid JSON."));
    return doc.array().at(0);
}

QJsonObject parseObject(const QByteArray& bytes)
{
    const QJsonValue value = parse(bytes);
    if (!value.isObject())
        throw DecodingError(QStringLiteral("The data is not a JSON object."));
    return value.toObject();
}

namespace {
QByteArray write(const QJsonValue& value, QJsonDocument::JsonFormat format)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(format);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(format);
    // Scalars: write inside an array and strip the brackets.
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // The first and last bytes are the brackets, so "[true]" becomes "true". This counts on
    // Compact, whatever format was asked for, because Indented adds line breaks and spaces inside
    // them.
    return text.mid(1, text.size() - 2);
}
} // namespace

QByteArray compact(const QJsonValue& value) { return write(value, QJsonDocument::Compact); }
QByteArray pretty(const QJsonValue& value) { return write(value, QJsonDocument::Indented); }

QString isoMillis(const QDateTime& instant)
{
    // The quoted Z is literal text, so the conversion to UTC must come first for it to be true.
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

QString isoSeconds(const QDateTime& instant)
{
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

qint64 firstInstantMSecs()
{
    static const qint64 msecs = QDateTime(QDate(days::firstYear, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return msecs;
}

qint64 lastInstantMSecs()
{
    // Ends at .999 because parseInstant keeps whole milliseconds.
    static const qint64 msecs =
        QDateTime(QDate(days::lastYear, 12, 31), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch();
    return msecs;
}

std::optional<QDateTime> parseInstant(QStringView s)
{
    // The 19 characters up to the seconds plus at least a one-letter zone make 20; checking the
    // length first keeps the fixed indexes, and s[19] later, inside the text.
    if (s.size() < 20 || s[4] != u'-' || s[7] != u'-' || (s[10] != u'T' && s[10] != u't') || s[13] != u':'
        || s[16] != u':')
        return std::nullopt;
    const int year = days::digits(s, 0, 4), month = days::digits(s, 5, 2), day = days::digits(s, 8, 2);
    const int hour = days::digits(s, 11, 2), minute = days::digits(s, 14, 2), second = days::digits(s, 17, 2);
    // The day is checked against the calendar too, so 30 February is refused before a QDateTime is
    // built from it.
    if (!days::isKeyYear(year) || !QDate::isValid(year, month, day) || hour < 0 || hour > 23 || minute < 0
        || minute > 59 || second < 0 || second > 59)
        return std::nullopt;

    qsizetype pos = 19;
    int millis = 0;
    if (s[pos] == u'.') {
        const qsizetype first = ++pos;
        while (pos < s.size() && s[pos] >= u'0' && s[pos] <= u'9')
            ++pos;
        if (pos == first)
            return std::nullopt;
        const qsizetype kept = std::min<qsizetype>(pos - first, 3);
        millis = days::digits(s, first, kept);
        // Scales short fractions to milliseconds: ".5" reads as 5 and becomes 500, while ".123456"
        // has already been cut to 123.
        for (qsizetype i = kept; i < 3; ++i)
            millis *= 10;
    }

    int offsetSeconds = 0;
    // Everything left must be the zone, so trailing characters fail the comparisons below.
    const QStringView zone = s.mid(pos);
    if (zone == u"Z" || zone == u"z") {
        offsetSeconds = 0;
    } else if (zone.size() == 6 && (zone[0] == u'+' || zone[0] == u'-') && zone[3] == u':') {
        const int hours = days::digits(zone, 1, 2), minutes = days::digits(zone, 4, 2);
        if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
            return std::nullopt;
        // The signed offset is subtracted later to reach UTC: 00:30 at +01:00 gives 3600 and
        // becomes 23:30 of the day before.
        offsetSeconds = (hours * 3600 + minutes * 60) * (zone[0] == u'-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    // The offset can carry the first or last day of the range into year 0 or 10000.
    const QDateTime utc = QDateTime(QDate(year, month, day), QTime(hour, minute, second, millis), Qt::UTC)
                              .addSecs(-offsetSeconds);
    if (!days::isKeyYear(utc.date().year()))
        return std::nullopt;
    return utc;
}

} // namespace yorvane::json
