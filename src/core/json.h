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
#include <QMap>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <concepts>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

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

// What a map of texts does with a member whose value is not text.
enum class NonText {
    // A DecodingError naming the member: our own documents, which only ever hold text.
    fail,
    // A number or boolean becomes its text (scalarText), null the empty text; an array or object fails.
    scalarsAsText,
    // As scalarsAsText, and an array or object becomes the empty text instead of failing.
    anyAsText,
    // A number or boolean becomes its text; null, arrays and objects are left out.
    skipped,
};

// The text of a JSON scalar as a loosely typed peer means it: a string as it is, a whole number as its
// digits, any other number as the shortest text that reads back as the same double, a boolean as "true" or
// "false". Null, arrays and objects have none.
std::optional<QString> scalarText(const QJsonValue& value);

// The members of an object as a map of texts, keys as they are.
QMap<QString, QString> textMap(const QJsonObject& members, NonText others);

// A map of texts is one JSON object of text values; reading it this way is strict (NonText::fail).
template <> struct JsonTraits<QMap<QString, QString>> {
    static std::optional<QMap<QString, QString>> from(const QJsonValue& v);
    static QJsonValue to(const QMap<QString, QString>& v);
    static constexpr const char* name = "an object";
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

// An object of texts under `key` read with the given policy; missing or null gives nullopt, a value that is
// no object, or a member the policy refuses, throws naming the key path ("metadata.tags").
std::optional<QMap<QString, QString>> optionalTextMap(const QJsonObject& object, const QString& key, NonText others);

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

// ---- Records described by a table of their members ----
//
// A record that is read and written with the same keys names each member once, in a specialisation
//
//     template <> struct JsonFields<Body> {
//         static constexpr auto fields = std::tuple{json::Field{u"id", &Body::id}, ...};
//     };
//
// and the typed readers and writers above take it like any other record. A member's type gives its rule: a
// plain member is required when read and always written; a std::optional one may be missing or null and is
// written only when present. FieldRole::missingIsEmpty reads a missing or null member as the empty value and
// still always writes it. A ReadOnlyField is read by the same rules and never written (what a peer adds to
// its copy of a record). Members are read in table order, so the first failing key is the one named.

template <class R> struct JsonFields;

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

enum class FieldRole { plain, missingIsEmpty };

template <class R, class T> struct Field {
    std::u16string_view key;
    T R::*member;
    FieldRole role = FieldRole::plain;
};
template <class R, class T> Field(std::u16string_view, T R::*) -> Field<R, T>;
template <class R, class T> Field(std::u16string_view, T R::*, FieldRole) -> Field<R, T>;

template <class R, class T> struct ReadOnlyField {
    std::u16string_view key;
    T R::*member;
};
template <class R, class T> ReadOnlyField(std::u16string_view, T R::*) -> ReadOnlyField<R, T>;

// A record with its own fromJson() reads through that instead, which may use readFields() below.
template <class R>
concept JsonFieldRecord = requires { JsonFields<R>::fields; } && !JsonRecord<R>;

namespace detail {

// The key as a QString over the table's own static text, without a copy.
inline QString fieldKey(std::u16string_view key)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(key.data()), qsizetype(key.size()));
}

template <class T> void readMember(const QJsonObject& object, const QString& key, FieldRole role, T& out)
{
    if constexpr (IsOptional<T>::value)
        out = optional<typename T::value_type>(object, key);
    else if (role == FieldRole::missingIsEmpty)
        out = optional<T>(object, key).value_or(T());
    else
        out = required<T>(object, key);
}

template <class R, class T> void readField(const QJsonObject& object, R& record, const Field<R, T>& field)
{
    readMember(object, fieldKey(field.key), field.role, record.*field.member);
}

template <class R, class T> void readField(const QJsonObject& object, R& record, const ReadOnlyField<R, T>& field)
{
    readMember(object, fieldKey(field.key), FieldRole::plain, record.*field.member);
}

template <class R, class T> void writeField(QJsonObject& object, const R& record, const Field<R, T>& field)
{
    const T& value = record.*field.member;
    if constexpr (IsOptional<T>::value)
        putOptional(object, fieldKey(field.key), value);
    else
        object.insert(fieldKey(field.key), ValueTraits<T>::to(value));
}

template <class R, class T> void writeField(QJsonObject&, const R&, const ReadOnlyField<R, T>&) {}

} // namespace detail

template <class R> R readFields(const QJsonObject& object)
{
    R record;
    std::apply([&](const auto&... field) { (detail::readField(object, record, field), ...); }, JsonFields<R>::fields);
    return record;
}

template <class R> QJsonObject writeFields(const R& record)
{
    QJsonObject object;
    std::apply([&](const auto&... field) { (detail::writeField(object, record, field), ...); }, JsonFields<R>::fields);
    return object;
}

template <JsonFieldRecord R> struct ValueTraits<R> {
    static std::optional<R> from(const QJsonValue& v)
    {
        if (!v.isObject())
            return std::nullopt;
        return readFields<R>(v.toObject());
    }
    static QJsonValue to(const R& record) { return writeFields(record); }
    static constexpr const char* name = "an object";
};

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

// The one reader of instants: an internet date-time, "yyyy-MM-ddTHH:mm:ss", then an optional fraction of one
// or more digits (milliseconds are kept, further digits dropped), then "Z" or a "+hh:mm"/"-hh:mm" offset; "T"
// and "Z" in either case. Anything else (blanks around it, a bare day, a space for "T", no zone, a day that
// does not exist, a leap second) gives nullopt, and so does an instant whose UTC day falls outside the years
// 1 to 9999, which could not be written back in this form.
std::optional<QDateTime> parseInstant(QStringView text);
// The earliest and latest instants that parseInstant gives, as milliseconds since the epoch.
qint64 firstInstantMSecs();
qint64 lastInstantMSecs();

} // namespace yorvane::json
