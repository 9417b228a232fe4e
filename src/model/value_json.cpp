/*
 * Writes and reads UUIDs and timestamps for the domain values' JSON. The put functions add a key
 * only when there is a value, and the instant readers report unparsable text as a DecodingError
 * that carries the key.
 */
#include "model/value_json.h"

#include "core/ids.h"


using namespace Qt::StringLiterals;

namespace yorvane::valuejson {

QJsonValue uuid(const QUuid& id) { return ids::upper(id); }

void putUuid(QJsonObject& object, const QString& key, const std::optional<QUuid>& id)
{
    if (id)
        object.insert(key, uuid(*id));
}

QJsonValue instant(const QDateTime& value) { return json::isoMillis(value); }

void putInstant(QJsonObject& object, const QString& key, const std::optional<QDateTime>& value)
{
    if (value)
        object.insert(key, instant(*value));
}

QDateTime requiredInstant(const QJsonObject& object, const QString& key)
{
    const QString text = json::required<QString>(object, key);
    const std::optional<QDateTime> value = json::parseInstant(text);
    if (!value)
        throw DecodingError(key, u"expected a timestamp"_s);
    return *value;
}

std::optional<QDateTime> optionalInstant(const QJsonObject& object, const QString& key)
{
    const std::optional<QString> text = json::optional<QString>(object, key);
    if (!text)
        return std::nullopt;
    const std::optional<QDateTime> value = json::parseInstant(*text);
    // Only an absent value may give nullopt. Text that is present but does not parse throws, so a
    // damaged timestamp is not mistaken for a missing one.
    if (!value)
        throw DecodingError(key, u"expected a timestamp"_s);
    return value;
}

} // namespace yorvane::valuejson
