#pragma once

// Conversions that the wire formats share: how a loosely typed reply field becomes part of a domain value, how
// a list of reply rows becomes a list of values, and how a body field is written. Mapping never throws: what
// cannot be read becomes absent, or the time of mapping where the value needs a time.

#include "core/json.h"
#include "core/patch.h"
#include "core/text_limits.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>
#include <type_traits>
#include <utility>

namespace yorvane::wire {

// The longest text a reply may carry in one field, and a body may send (sent_texts.h): the table of text
// limits, names and titles, and longer texts (a note's body, a description, notes).
inline constexpr qsizetype maxNameLength = TextLimits::limitOf(TextKind::name);
inline constexpr qsizetype maxBodyLength = TextLimits::limitOf(TextKind::body);

// A text field within its kind's limit; a longer one throws DecodingError naming the key, so the record fails
// as any malformed record does. A list reply reads its other rows and names the one that failed so (ListReply).
QString requiredText(const QJsonObject& object, const QString& key, TextKind kind = TextKind::name);
std::optional<QString> optionalText(const QJsonObject& object, const QString& key, TextKind kind = TextKind::name);

namespace detail {
// The text field of the record being read that was past its limit, with its length: the nested readers
// rethrow a row's failure as a plain DecodingError, so the list reader learns this way that it was the
// length alone. Kept per thread; taking it clears it.
struct TextPastLimit {
    QString key;
    qsizetype length = 0;
};
void notePastLimit(const QString& key, qsizetype length);
std::optional<TextPastLimit> takePastLimit();
} // namespace detail

// White space and line breaks off both ends; nothing left is no value.
std::optional<QString> trimmedText(const std::optional<QString>& text);

// A timestamp read with BackendDate::parse; absent, empty or unreadable text gives the current time
// (Clock::current()), asked anew for every field.
QDateTime instantOrNow(const std::optional<QString>& text);

// Writes the instant as UTC ISO 8601 with milliseconds when present and nothing otherwise.
void putInstant(QJsonObject& body, const QString& key, const std::optional<QDateTime>& instant);
// An instant field of an update body: left out when absent, JSON null to clear, UTC ISO 8601 with milliseconds
// when set.
void putInstant(QJsonObject& body, const QString& key, const Patch<QDateTime>& instant);

// The "scope" of a create body ("project" with a project, "personal" without) and its "projectId" when there
// is one: a body in a personal or a project context.
void putScope(QJsonObject& body, const std::optional<QUuid>& projectId);

// Every row through its toModel(args...), in order. A toModel() that gives an optional value leaves out the
// rows that give nothing; one that always gives a value keeps every row.
template <class DTO, class... Args> auto mapRows(const QList<DTO>& rows, const Args&... args)
{
    using Mapped = std::remove_cvref_t<decltype(std::declval<const DTO&>().toModel(args...))>;
    if constexpr (json::IsOptional<Mapped>::value) {
        QList<typename Mapped::value_type> out;
        out.reserve(rows.size());
        for (const DTO& row : rows) {
            if (auto value = row.toModel(args...))
                out.append(std::move(*value));
        }
        return out;
    } else {
        QList<Mapped> out;
        out.reserve(rows.size());
        for (const DTO& row : rows)
            out.append(row.toModel(args...));
        return out;
    }
}

// A reply of two records that only stands when both map: `Result{first, second, rest...}`, or nothing as soon
// as the first or then the second maps to nothing.
template <class Result, class First, class Second, class... Rest>
std::optional<Result> mapBoth(const First& first, const Second& second, Rest&&... rest)
{
    auto a = first.toModel();
    if (!a)
        return std::nullopt;
    auto b = second.toModel();
    if (!b)
        return std::nullopt;
    return Result{std::move(*a), std::move(*b), std::forward<Rest>(rest)...};
}

} // namespace yorvane::wire
