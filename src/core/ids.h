#pragma once

#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>

namespace yorvane::ids {

// "0f8fad5b-d9cb-469f-a165-70867728950e": the wire and store form.
QString lower(const QUuid& id);
// "0F8FAD5B-D9CB-469F-A165-70867728950E": the form some stored texts keep.
QString upper(const QUuid& id);
// Accepts only the 36-character hyphenated form, hex digits of either case (no braces, no "urn:", nothing
// before or after it).
std::optional<QUuid> parse(QStringView text);
inline std::optional<QUuid> parse(const QString& text) { return parse(QStringView(text)); }
// The same for a field that may be absent: no text gives no id.
std::optional<QUuid> parse(const std::optional<QString>& text);

// Percent-encodes a text so that it stays exactly one URL path segment: everything but unreserved
// characters is encoded, and "." or ".." never come out as path structure.
QString pathSegment(QStringView text);

} // namespace yorvane::ids
