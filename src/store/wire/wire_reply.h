#pragma once

// The replies whose data is one value under one key: {"task": {...}} or {"tasks": [...]}. Each is an alias
// of one of these two templates (`using TaskResponseDTO = wire::Reply<TaskDTO, u"task">;`). The key is
// required; a value of another JSON type, or a row that breaks its own rules, fails the whole reply.

#include "core/days.h"
#include "core/json.h"
#include "store/wire/records_left_out.h"
#include "store/wire/wire_support.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <optional>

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

// A row of a list reply that was not read because one of its texts is past its limit: the rest of the list
// is read, and this names the one left out (its id as the reply wrote it, the field and the field's length).
struct UnreadRow {
    qsizetype index = 0;
    QString id;
    QString field;
    qsizetype length = 0;

    bool operator==(const UnreadRow&) const = default;
};

// Logs the rows a list reply left out, by index, id and field, never by their texts.
void logUnreadRows(const QString& list, const QList<UnreadRow>& unread);

// The rows of the array under `key`, each through Row::fromJson. A row with a text past its limit is left out,
// named in `unread` (and in the log) and counted for the screen that lists (RecordsLeftOut); any other fault of a row, or a value that is no array, throws
// DecodingError as a required list does.
template <class Row> QList<Row> readRows(const QJsonObject& object, const QString& key, QList<UnreadRow>& unread)
{
    const QJsonArray array = json::required<QJsonArray>(object, key);
    QList<Row> rows;
    rows.reserve(array.size());
    const qsizetype before = unread.size();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue value = array.at(i);
        if (!value.isObject())
            throw DecodingError(key + u'[' + QString::number(i) + u']', QStringLiteral("expected an object"));
        detail::takePastLimit();
        try {
            rows.append(Row::fromJson(value.toObject()));
        } catch (const DecodingError& error) {
            const std::optional<detail::TextPastLimit> past = detail::takePastLimit();
            if (!past)
                json::detail::rethrowNested(key, error);
            unread.append(UnreadRow{i, value.toObject().value(QStringLiteral("id")).toString(), past->key,
                                    past->length});
        }
    }
    if (unread.size() > before) {
        logUnreadRows(key, unread.mid(before));
        RecordsLeftOut::note(unread.size() - before);
    }
    return rows;
}

// A list of records under `key`. toModel() maps the rows in order (mapRows); rows that stand in for a missing
// time with the time of conversion all get the same one. A row with a text past its limit is left out and named
// in `unread`, so that one record written by another program never makes a whole list unreadable; any other
// fault of a row fails the reply.
template <class Row, ReplyKey key> struct ListReply {
    QList<Row> rows;
    QList<UnreadRow> unread = {};

    bool operator==(const ListReply&) const = default;

    static ListReply fromJson(const QJsonObject& object)
    {
        ListReply out;
        out.rows = readRows<Row>(object, key.toString(), out.unread);
        return out;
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
