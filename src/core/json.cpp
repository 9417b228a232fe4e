#include "core/json.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTimeZone>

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
    if (a != b)
        return std::nullopt;
    return a;
}

std::optional<int> JsonTraits<int>::from(const QJsonValue& v)
{
    const std::optional<qint64> wide = JsonTraits<qint64>::from(v);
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
    const QString text = v.toString();
    if (text.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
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
    return text.mid(1, text.size() - 2);
}
} // namespace

QByteArray compact(const QJsonValue& value) { return write(value, QJsonDocument::Compact); }
QByteArray pretty(const QJsonValue& value) { return write(value, QJsonDocument::Indented); }

QString isoMillis(const QDateTime& instant)
{
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

QString isoSeconds(const QDateTime& instant)
{
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

} // namespace yorvane::json
