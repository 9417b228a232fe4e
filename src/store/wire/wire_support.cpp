#include "store/wire/wire_support.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"
#include "model/wire_enum.h"
#include "model/y_task_scope.h"
#include "store/wire/backend_values.h"

using namespace Qt::StringLiterals;

namespace yorvane::wire {

namespace {

void checkLength(const QString& text, const QString& key, qsizetype limit)
{
    if (text.size() > limit)
        throw DecodingError(key, u"the text is longer than %1 characters"_s.arg(limit));
}

} // namespace

QString requiredText(const QJsonObject& object, const QString& key, qsizetype limit)
{
    QString text = json::required<QString>(object, key);
    checkLength(text, key, limit);
    return text;
}

std::optional<QString> optionalText(const QJsonObject& object, const QString& key, qsizetype limit)
{
    std::optional<QString> text = json::optional<QString>(object, key);
    if (text)
        checkLength(*text, key, limit);
    return text;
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

void putScope(QJsonObject& body, const std::optional<QUuid>& projectId)
{
    body.insert(u"scope"_s, wireString(projectId ? YTaskScope::project : YTaskScope::personal));
    json::putOptional(body, u"projectId"_s, projectId);
}

} // namespace yorvane::wire
