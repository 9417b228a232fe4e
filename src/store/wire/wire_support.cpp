#include "store/wire/wire_support.h"

#include "core/backend_values.h"
#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"

namespace yorvane::wire {

std::optional<QUuid> optionalUuid(const std::optional<QString>& text)
{
    return text ? ids::parse(*text) : std::nullopt;
}

std::optional<QString> trimmedText(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QDateTime instantOrNow(const std::optional<QString>& text)
{
    if (std::optional<QDateTime> parsed = BackendDate::parse(text))
        return *parsed;
    return Clock::current().now();
}

QString currency(const QString& code) { return code.toUpper(); }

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
