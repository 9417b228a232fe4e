#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace yorvane::wire {

// A date field of a backend reply, read the way the backend client reads dates (decodeBackendDate):
// missing or null gives nothing; a value that is no readable date fails the reply with a DecodingError
// naming the key.
std::optional<QDateTime> optionalBackendDate(const QJsonObject& object, const QString& key);

} // namespace yorvane::wire
