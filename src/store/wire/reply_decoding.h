#pragma once

// How a backend reply becomes a reply record. The backend may write any key in snake_case ("used_bytes") or
// in camelCase ("usedBytes"); the records name their keys in camelCase, so every key of the reply is turned
// into camelCase before the record reads it. The backend client reads every reply payload through here.

#include "core/json.h"

#include <QByteArray>
#include <QJsonObject>

namespace yorvane::wire {

// `sent` is the reply (the payload of the backend's envelope) with its keys as the backend wrote them.
// Throws DecodingError when the record cannot be read.
template <class Reply> Reply decodeReply(const QJsonObject& sent) { return Reply::fromJson(json::camelCaseKeys(sent)); }

// The same from the reply's JSON text; text that is not a JSON object throws DecodingError.
template <class Reply> Reply decodeReply(const QByteArray& text) { return decodeReply<Reply>(json::parseObject(text)); }

} // namespace yorvane::wire
