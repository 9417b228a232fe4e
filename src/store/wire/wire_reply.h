#pragma once

// The replies whose data is one value under one key: {"task": {...}} or {"tasks": [...]}. Each is an alias
// of one of these two templates (`using TaskResponseDTO = wire::Reply<TaskDTO, u"task">;`). The key is
// required; a value of another JSON type, or a row that breaks its own rules, fails the whole reply.

#include "core/days.h"
#include "core/json.h"
#include "store/wire/wire_reply.h"
#include "store/wire/wire_support.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstddef>

namespace yorvane::wire {

// A reply key spelled as a template argument.
template <std::size_t N> struct ReplyKey {
    char16_t text[N]{};

    constexpr ReplyKey(const char16_t (&key)[N]) { std::copy_n(key, N, text); }
    // The text stays where the template argument lives, for the whole run.
    QString toString() const { return QString::fromRawData(reinterpret_cast<const QChar*>(text), qsizetype(N - 1)); }
};

// One record under `key`; toModel() is the record's own.
template <class Row, ReplyKey key> struct Reply {
    Row value;

    bool operator==(const Reply&) const = default;

    static Reply fromJson(const QJsonObject& object) { return {json::required<Row>(object, key.toString())}; }
    auto toModel() const { return value.toModel(); }
};

// A list of records under `key`. toModel() maps the rows in order (mapRows); rows that stand in for a missing
// time with the time of conversion all get the same one.
template <class Row, ReplyKey key> struct ListReply {
    QList<Row> rows;

    bool operator==(const ListReply&) const = default;

    static ListReply fromJson(const QJsonObject& object)
    {
        return {json::required<QList<Row>>(object, key.toString())};
    }
    auto toModel() const
    {
        if constexpr (requires(const Row& row, const QDateTime& now) { row.toModel(now); })
            return mapRows(rows, Clock::current().now());
        else
            return mapRows(rows);
    }
};

} // namespace yorvane::wire
