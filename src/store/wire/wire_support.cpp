#include "store/wire/wire_support.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"
#include "store/wire/backend_values.h"

namespace yorvane::wire {

QDateTime instantOrNow(const std::optional<QString>& text)
{
    if (std::optional<QDateTime> parsed = BackendDate::parse(text))
        return *parsed;
    return Clock::current().now();
}

void putInstant(QJsonObject& body, const QString& key, const std::optional<QDateTime>& instant)
{
    if (instant)
        body.insert(key, json::isoMillis(*instant));
}

void putInstant(QJsonObject& body, const QString& key, const Patch<QDateTime>& instant)
{
    if (instant.isNull())
        body.insert(key, QJsonValue::Null);
    else if (instant.hasValue())
        body.insert(key, json::isoMillis(instant.get()));
}

} // namespace yorvane::wire
