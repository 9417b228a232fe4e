#pragma once

// Conversions that the wire formats share: how a loosely typed reply field becomes part of a domain value, how
// a list of reply rows becomes a list of values, and how a body field is written. Mapping never throws: what
// cannot be read becomes absent, or the time of mapping where the value needs a time.

#include "core/patch.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>
#include <type_traits>
#include <utility>

namespace yorvane::wire {

// A UUID of the 36-character form in either case; anything else, or no text, gives nothing.
std::optional<QUuid> optionalUuid(const std::optional<QString>& text);

// A timestamp read with BackendDate::parse; absent, empty or unreadable text gives the current time
// (Clock::current()), asked anew for every field.
QDateTime instantOrNow(const std::optional<QString>& text);

// A currency code upper-cased by the Unicode case mapping; nothing is trimmed or checked.
QString currency(const QString& code);

// Writes the instant as UTC ISO 8601 with milliseconds when present and nothing otherwise.
void putInstant(QJsonObject& body, const QString& key, const std::optional<QDateTime>& instant);
// An instant field of an update body: left out when absent, JSON null to clear, UTC ISO 8601 with milliseconds
// when set.
void putInstant(QJsonObject& body, const QString& key, const Patch<QDateTime>& instant);

// The "scope" of a create body ("project" with a project, "personal" without) and its "projectId" when there
// is one: a body in a personal or a project context.
void putScope(QJsonObject& body, const std::optional<QUuid>& projectId);

// Every row through its toModel(), which always gives a value; the order is kept.
template <class DTO> auto mapAll(const QList<DTO>& rows)
{
    QList<std::remove_cvref_t<decltype(std::declval<const DTO&>().toModel())>> out;
    out.reserve(rows.size());
    for (const DTO& row : rows)
        out.append(row.toModel());
    return out;
}

// Every row through its toModel(), which gives an optional value: rows that give nothing are left out, the
// others keep their order.
template <class DTO> auto mapMappable(const QList<DTO>& rows)
{
    QList<typename std::remove_cvref_t<decltype(std::declval<const DTO&>().toModel())>::value_type> out;
    out.reserve(rows.size());
    for (const DTO& row : rows) {
        if (auto value = row.toModel())
            out.append(std::move(*value));
    }
    return out;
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
