/*
 * Reads one optional date field and adds its key to any decoding error.
 */
#include "store/wire/backend_date_field.h"

#include "core/backend_values.h"
#include "core/error.h"

namespace yorvane::wire {

std::optional<QDateTime> optionalBackendDate(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    try {
        return decodeBackendDate(value);
    } catch (const DecodingError& error) {
        // decodeBackendDate sees only the value, so the key has to be added here.
        throw DecodingError(key, error.message());
    }
}

} // namespace yorvane::wire
