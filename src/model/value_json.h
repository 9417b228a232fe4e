#pragma once

// The JSON form shared by the domain values: UUIDs written as upper-case hyphenated text (read in either
// case), instants as UTC ISO 8601 with milliseconds, read back with or without a fraction but always with
// a zone designator, and optional fields that are left out rather than written as null.

#include "core/json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringView>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane::valuejson {

QJsonValue uuid(const QUuid& id);
void putUuid(QJsonObject& object, const QString& key, const std::optional<QUuid>& id);

// "2026-03-01T09:30:00.125Z"
QJsonValue instant(const QDateTime& value);
void putInstant(QJsonObject& object, const QString& key, const std::optional<QDateTime>& value);
// Read with json::parseInstant; text it refuses fails with "expected a timestamp" naming the key.
QDateTime requiredInstant(const QJsonObject& object, const QString& key);
std::optional<QDateTime> optionalInstant(const QJsonObject& object, const QString& key);

} // namespace yorvane::valuejson

namespace yorvane {

// Optional fields reach QML as undefined when absent.
template <class T> QVariant optionalVariant(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace yorvane
