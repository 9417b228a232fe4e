/*
 * Converts ids, instants and text maps between their Qt types and the values SQLite columns hold.
 * Writing gives a SqliteValue to bind, and reading takes the column of the statement's current
 * row, falling back to an empty value.
 */
#include "store/local/local_value_codec.h"

#include "core/ids.h"
#include "core/json.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace yorvane {

SqliteValue LocalValueCodec<QUuid>::toSql(const QUuid& value)
{
    return ids::lower(value);
}

QUuid LocalValueCodec<QUuid>::read(const SqliteStatement& statement, int column)
{
    return ids::parse(statement.text(column)).value_or(QUuid());
}

SqliteValue LocalValueCodec<QDateTime>::toSql(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    return value.toMSecsSinceEpoch();
}

QDateTime LocalValueCodec<QDateTime>::read(const SqliteStatement& statement, int column)
{
    // Without this check a NULL would read as 0 and become 1970-01-01T00:00:00Z instead of an
    // invalid instant.
    if (statement.isNull(column))
        return {};
    return QDateTime::fromMSecsSinceEpoch(statement.int64(column), Qt::UTC);
}

SqliteValue LocalValueCodec<QMap<QString, QString>>::toSql(const QMap<QString, QString>& value)
{
    return QString::fromUtf8(json::compact(json::toJson(value)));
}

QMap<QString, QString> LocalValueCodec<QMap<QString, QString>>::read(const SqliteStatement& statement, int column)
{
    // Malformed JSON or an array such as [1] gives an empty object here, hence an empty map.
    const QJsonDocument document = QJsonDocument::fromJson(statement.text(column).toUtf8());
    return json::textMap(document.object(), json::NonText::skipped);
}

} // namespace yorvane
