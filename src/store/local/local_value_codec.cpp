#include "store/local/local_value_codec.h"

#include "core/ids.h"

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
    if (statement.isNull(column))
        return {};
    return QDateTime::fromMSecsSinceEpoch(statement.int64(column), Qt::UTC);
}

SqliteValue LocalValueCodec<QMap<QString, QString>>::toSql(const QMap<QString, QString>& value)
{
    QJsonObject object;
    for (auto it = value.cbegin(); it != value.cend(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QMap<QString, QString> LocalValueCodec<QMap<QString, QString>>::read(const SqliteStatement& statement, int column)
{
    QMap<QString, QString> out;
    const QJsonDocument document = QJsonDocument::fromJson(statement.text(column).toUtf8());
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.value().isString())
            out.insert(it.key(), it.value().toString());
    }
    return out;
}

} // namespace yorvane
