/*
 * Reads text fields out of JSON replies under a length limit, and writes instants and scope into
 * JSON bodies. Both text readers go through checkLength(), which leaves the key and length in a
 * per-thread slot before it throws. A reader that catches the failure can fetch them there with
 * takePastLimit().
 */
#include "store/wire/wire_support.h"

#include "core/days.h"
#include "core/ids.h"
#include "core/json.h"
#include "model/wire_enum.h"
#include "model/y_task_scope.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_reply.h"

#include <QLoggingCategory>

#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane::wire {

namespace {

Q_LOGGING_CATEGORY(lcWireReplies, "yorvane.wire.replies")

thread_local std::optional<detail::TextPastLimit> pastLimit;

void checkLength(const QString& text, const QString& key, TextKind kind)
{
    if (TextLimits::fits(text, kind))
        return;
    const qsizetype limit = TextLimits::limitOf(kind);
    // Noted before the throw, since nothing after it runs. The slot holds one entry, so a later
    // text past its limit replaces an earlier one.
    detail::notePastLimit(key, TextLimits::lengthOf(text));
    throw DecodingError(key, u"the text is longer than %1 characters"_s.arg(limit));
}

} // namespace

namespace detail {

void notePastLimit(const QString& key, qsizetype length) { pastLimit = TextPastLimit{key, length}; }

// Reading and clearing are one step: a second call without a new note in between gives nothing.
std::optional<TextPastLimit> takePastLimit() { return std::exchange(pastLimit, std::nullopt); }

} // namespace detail

QString requiredText(const QJsonObject& object, const QString& key, TextKind kind)
{
    QString text = json::required<QString>(object, key);
    checkLength(text, key, kind);
    return text;
}

std::optional<QString> optionalText(const QJsonObject& object, const QString& key, TextKind kind)
{
    std::optional<QString> text = json::optional<QString>(object, key);
    // An absent field has no length to check and is passed on as it is.
    if (text)
        checkLength(*text, key, kind);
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
    // Null is asked first, as clearing must write a key. A patch that is neither null nor set
    // falls through both branches and leaves the body untouched.
    if (instant.isNull())
        body.insert(key, QJsonValue::Null);
    else if (instant.hasValue())
        body.insert(key, json::isoMillis(instant.get()));
}

void putScope(QJsonObject& body, const std::optional<QUuid>& projectId)
{
    // The scope word and the id come from the same optional, so they cannot contradict each other.
    body.insert(u"scope"_s, wireString(projectId ? YTaskScope::project : YTaskScope::personal));
    json::putOptional(body, u"projectId"_s, projectId);
}

void logUnreadRows(const QString& list, const QList<UnreadRow>& unread)
{
    // The warning gives the field, length and position of the row, but not the text itself.
    for (const UnreadRow& row : unread)
        qCWarning(lcWireReplies) << "A row of" << list << "was not read: its" << row.field << "has" << row.length
                                 << "characters, past the limit; row" << row.index << "id" << row.id;
}

} // namespace yorvane::wire
