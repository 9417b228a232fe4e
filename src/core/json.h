#pragma once

// Reading and writing JSON with exact types. A required field that is missing, null or of another type
// fails the whole record with a DecodingError naming the key; an optional field may be missing or null but
// never of another type. Types plug in by a static fromJson(const QJsonObject&) / toJson() pair, or by
// specialising JsonTraits.

#include "core/error.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>

#include <concepts>
#include <optional>

namespace yorvane::json {

// Converts one value; std::nullopt means "not of this type".
template <class T> struct JsonTraits;

template <> struct JsonTraits<QString> {
    static std::optional<QString> from(const QJsonValue& v);
    static QJsonValue to(const QString& v) { return v; }
    static constexpr const char* name = "text";
};
template <> struct JsonTraits<bool> {
    static std::optional<bool> from(const QJsonValue& v);
    static QJsonValue to(bool v) { return v; }
    static constexpr const char* name = "a boolean";
};
template <> struct JsonTraits<qint64> {
    static std::optional<qint64> from(const QJsonValue& v);
    static QJsonValue to(qint64 v) { return v; }
    static constexpr const char* name = "a whole number";
};
template <> struct JsonTraits<int> {
    static std::optional<int> from(const QJsonValue& v);
    static QJsonValue to(int v) { return v; }
    static constexpr const char* name = "a whole number";
};
template <> struct JsonTraits<double> {
    static std::optional<double> from(const QJsonValue& v);
    static QJsonValue to(double v) { return v; }
    static constexpr const char* name = "a number";
};
// UUIDs travel as 36-character hyphenated text of either case; written in lower case.
template <> struct JsonTraits<QUuid> {
    static std::optional<QUuid> from(const QJsonValue& v);
    static QJsonValue to(const QUuid& v);
    static constexpr const char* name = "a UUID";
};
template <> struct JsonTraits<QJsonObject> {
    static std::optional<QJsonObject> from(const QJsonValue& v);
    static QJsonValue to(const QJsonObject& v) { return v; }
    static constexpr const char* name = "an object";
};
template <> struct JsonTraits<QJsonArray> {
    static std::optional<QJsonArray> from(const QJsonValue& v);
    static QJsonValue to(const QJsonArray& v) { return v; }
    static constexpr const char* name = "an array";
};
template <> struct JsonTraits<QJsonValue> {
    static std::optional<QJsonValue> from(const QJsonValue& v) { return v; }
    static QJsonValue to(const QJsonValue& v) { return v; }
    static constexpr const char* name = "a value";
};

// Records: a static fromJson(const QJsonObject&) that may throw DecodingError, and toJson() const.
template <class T>
concept JsonRecord = requires(const QJsonObject& o, const T& t) {
    { T::fromJson(o) } -> std::same_as<T>;
};
template <class T>
concept JsonWritableRecord = requires(const T& t) {
    { t.toJson() } -> std::convertible_to<QJsonValue>;
};

template <class T> struct RecordTraits {
    static std::optional<T> from(const QJsonValue& v)
    {
        if (!v.isObject())
            return std::nullopt;
        return T::fromJson(v.toObject());
    }
    static QJsonValue to(const T& v) { return v.toJson(); }
    static constexpr const char* name = "an object";
};

template <class T> struct ValueTraits : JsonTraits<T> {};
template <JsonRecord T> struct ValueTraits<T> : RecordTraits<T> {};

template <class T> struct ValueTraits<QList<T>> {
    // One element of another type fails the whole list; callers that drop bad rows read a QJsonArray.
    static std::optional<QList<T>> from(const QJsonValue& v)
    {
        if (!v.isArray())
            return std::nullopt;
        QList<T> out;
        const QJsonArray array = v.toArray();
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            std::optional<T> item = ValueTraits<T>::from(array.at(i));
            if (!item)
                throw DecodingError(QStringLiteral("[%1]").arg(i),
                                    QStringLiteral("expected %1").arg(QString::fromLatin1(ValueTraits<T>::name)));
            out.append(std::move(*item));
        }
        return out;
    }
    static QJsonValue to(const QList<T>& list)
    {
        QJsonArray array;
        for (const T& item : list)
            array.append(ValueTraits<T>::to(item));
        return array;
    }
    static constexpr const char* name = "an array";
};

namespace detail {
[[noreturn]] void throwMissing(const QString& key);
[[noreturn]] void throwWrongType(const QString& key, const char* expected);
// Adds the key in front of a nested record's failing key ("items[2].id").
[[noreturn]] void rethrowNested(const QString& key, const DecodingError& inner);
} // namespace detail

// Reads one value of type T; a value of another type throws a DecodingError naming `key`.
template <class T> T convert(const QJsonValue& value, const QString& key)
{
    std::optional<T> out;
    try {
        out = ValueTraits<T>::from(value);
    } catch (const DecodingError& inner) {
        detail::rethrowNested(key, inner);
    }
    if (!out)
        detail::throwWrongType(key, ValueTraits<T>::name);
    return std::move(*out);
}

template <class T> T required(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        detail::throwMissing(key);
    return convert<T>(value, key);
}

// Missing or null gives nullopt; a present value of another type throws.
template <class T> std::optional<T> optional(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return convert<T>(value, key);
}

// Missing, null or of another type give nullopt: for fields that a peer is known to send loosely.
template <class T> std::optional<T> lenient(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    try {
        return ValueTraits<T>::from(value);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

template <class T> QJsonValue toJson(const T& value) { return ValueTraits<T>::to(value); }

// Writes the value when present and nothing otherwise.
template <class T> void putOptional(QJsonObject& object, const QString& key, const std::optional<T>& value)
{
    if (value)
        object.insert(key, ValueTraits<T>::to(*value));
}

// "used_bytes" -> "usedBytes"; a key without underscores is returned unchanged.
QString snakeToCamel(const QString& key);
// Rewrites every object key below `value` with snakeToCamel. When both spellings of one key arrive, the one
// already in camel case wins.
QJsonValue camelCaseKeys(const QJsonValue& value);
QJsonObject camelCaseKeys(const QJsonObject& object);

// Parses a document; anything that is not JSON throws a DecodingError.
QJsonValue parse(const QByteArray& bytes);
QJsonObject parseObject(const QByteArray& bytes);

// Object keys come out sorted; "/" is not escaped.
QByteArray compact(const QJsonValue& value);
QByteArray pretty(const QJsonValue& value);

// Instants: UTC ISO 8601 with milliseconds ("2026-03-01T09:30:00.000Z") or without ("...:00Z").
QString isoMillis(const QDateTime& instant);
QString isoSeconds(const QDateTime& instant);

} // namespace yorvane::json
