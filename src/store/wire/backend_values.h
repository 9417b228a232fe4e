#pragma once

// The backend is loose about JSON types: identifiers arrive as text, number or boolean, timestamps as ISO 8601
// with or without fractional seconds. These absorb that for every wire record.

#include "core/json.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

// An identifier field of a wire record. Decoding never fails; wire records hold it as std::optional so that a
// missing key or null stays absent.
struct FlexibleString {
    QString value;

    static FlexibleString decode(const QJsonValue& value);
    bool operator==(const FlexibleString&) const = default;
};

namespace BackendDate {
// ISO 8601 internet date-time with or without fractional seconds, "Z" or a "+hh:mm" offset (json::parseInstant).
// Anything else (no text, empty, a bare day, a space instead of "T", leading blanks, an instant outside the
// years 1 to 9999) gives no date.
std::optional<QDateTime> parse(const std::optional<QString>& text);
std::optional<QDateTime> parse(QStringView text);
} // namespace BackendDate

// The backend client's own, more lenient decoding of fields typed as dates: numbers are epoch seconds (or
// milliseconds above 10^10), texts go through five formats. Throws DecodingError("Invalid date: ..."), also
// for a number or text whose instant falls outside the years 1 to 9999.
QDateTime decodeBackendDate(const QJsonValue& value);
// A date field of a reply read with decodeBackendDate: missing or null gives nothing; anything unreadable
// fails the reply with a DecodingError naming the key.
std::optional<QDateTime> optionalBackendDate(const QJsonObject& object, const QString& key);

namespace BackendMapper {
// The identifier as a UUID, or a fresh random UUID when it is absent or not a UUID.
QUuid uuid(const std::optional<FlexibleString>& id);
} // namespace BackendMapper

namespace json {
template <> struct JsonTraits<FlexibleString> {
    static std::optional<FlexibleString> from(const QJsonValue& v) { return FlexibleString::decode(v); }
    static QJsonValue to(const FlexibleString& v) { return v.value; }
    static constexpr const char* name = "an identifier";
};
} // namespace json

} // namespace yorvane
