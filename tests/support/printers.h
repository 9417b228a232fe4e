/*
 * Prints Qt values in GoogleTest's failure messages as short text, with a marker for an invalid
 * date or time and compact JSON on one line. A QJsonValue is passed on to the overload for the
 * kind it holds.
 */
#pragma once

// GoogleTest finds PrintTo by argument-dependent lookup; Qt's types live in the global namespace.

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <ostream>

inline void PrintTo(const QString& value, std::ostream* os) { *os << '"' << value.toStdString() << '"'; }
inline void PrintTo(const QDate& value, std::ostream* os)
{
    *os << (value.isValid() ? value.toString(Qt::ISODate).toStdString() : std::string("<invalid date>"));
}
inline void PrintTo(const QDateTime& value, std::ostream* os)
{
    *os << (value.isValid() ? value.toString(Qt::ISODateWithMs).toStdString() : std::string("<invalid datetime>"));
}
inline void PrintTo(const QUuid& value, std::ostream* os) { *os << value.toString(QUuid::WithoutBraces).toStdString(); }
inline void PrintTo(const QJsonObject& value, std::ostream* os)
{
    *os << QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonArray& value, std::ostream* os)
{
    *os << QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonValue& value, std::ostream* os)
{
    // The overloads used here must stay declared above: without them toObject(), toArray() or
    // toString() would convert back to QJsonValue and call this function forever. Strings come out
    // quoted, so the text "null" differs from null.
    switch (value.type()) {
    case QJsonValue::Object: PrintTo(value.toObject(), os); break;
    case QJsonValue::Array: PrintTo(value.toArray(), os); break;
    case QJsonValue::String: PrintTo(value.toString(), os); break;
    case QJsonValue::Double: *os << value.toDouble(); break;
    case QJsonValue::Bool: *os << (value.toBool() ? "true" : "false"); break;
    case QJsonValue::Null: *os << "null"; break;
    // Looking up a missing key gives Undefined, kept apart from a stored null.
    case QJsonValue::Undefined: *os << "<undefined>"; break;
    }
}
