#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>

namespace yorvane {

// Reads a reply body with every object key in camelCase, as json::camelCaseKeys(json::parse(body)) does, but
// fast for large replies: the keys are rewritten in the text before the one parse instead of rebuilding the
// parsed tree. Throws DecodingError when the body is not JSON.
QJsonValue parseReplyWithCamelCaseKeys(const QByteArray& body);

// The body with its object keys in camelCase, or nothing when a key needs the tree-based conversion: a key with
// an escape, a non-ASCII key with an underscore, or a converted key that meets another key of the same object.
std::optional<QByteArray> camelCaseKeysInText(const QByteArray& body);

} // namespace yorvane
