#include "model/value_json.h"

#include "core/ids.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane::valuejson {

QJsonValue uuid(const QUuid& id) { return ids::upper(id); }

void putUuid(QJsonObject& object, const QString& key, const std::optional<QUuid>& id)
{
    if (id)
        object.insert(key, uuid(*id));
}

QJsonValue instant(const QDateTime& value) { return json::isoMillis(value); }

void putInstant(QJsonObject& object, const QString& key, const std::optional<QDateTime>& value)
{
    if (value)
        object.insert(key, instant(*value));
}

namespace {
bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

int number(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    return value;
}

bool digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    if (from + count > text.size())
        return false;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!isDigit(text[i]))
            return false;
    }
    return true;
}
} // namespace

std::optional<QDateTime> parseInstant(QStringView text)
{
    // yyyy-MM-ddTHH:mm:ss
    if (text.size() < 20 || !digitsAt(text, 0, 4) || text[4] != u'-' || !digitsAt(text, 5, 2) || text[7] != u'-'
        || !digitsAt(text, 8, 2) || text[10] != u'T' || !digitsAt(text, 11, 2) || text[13] != u':'
        || !digitsAt(text, 14, 2) || text[16] != u':' || !digitsAt(text, 17, 2))
        return std::nullopt;
    const QDate date(number(text, 0, 4), number(text, 5, 2), number(text, 8, 2));
    const int hour = number(text, 11, 2), minute = number(text, 14, 2), second = number(text, 17, 2);
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    qsizetype pos = 19;
    int millis = 0;
    if (text[pos] == u'.') {
        const qsizetype first = ++pos;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        if (pos == first)
            return std::nullopt;
        // Milliseconds are what an instant keeps; further digits are dropped.
        for (qsizetype i = first; i < first + 3; ++i)
            millis = millis * 10 + (i < pos ? text[i].unicode() - u'0' : 0);
    }
    if (pos >= text.size())
        return std::nullopt;

    int offsetSeconds = 0;
    const QStringView zone = text.mid(pos);
    if (zone == u"Z") {
        offsetSeconds = 0;
    } else if (zone.size() == 6 && (zone[0] == u'+' || zone[0] == u'-') && digitsAt(zone, 1, 2) && zone[3] == u':'
               && digitsAt(zone, 4, 2)) {
        const int hours = number(zone, 1, 2), minutes = number(zone, 4, 2);
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds = (hours * 3600 + minutes * 60) * (zone[0] == u'-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    const QDateTime local(date, QTime(hour, minute, second, millis), Qt::UTC);
    return local.addSecs(-offsetSeconds);
}

QDateTime requiredInstant(const QJsonObject& object, const QString& key)
{
    const QString text = json::required<QString>(object, key);
    const std::optional<QDateTime> value = parseInstant(text);
    if (!value)
        throw DecodingError(key, u"expected a timestamp"_s);
    return *value;
}

std::optional<QDateTime> optionalInstant(const QJsonObject& object, const QString& key)
{
    const std::optional<QString> text = json::optional<QString>(object, key);
    if (!text)
        return std::nullopt;
    const std::optional<QDateTime> value = parseInstant(*text);
    if (!value)
        throw DecodingError(key, u"expected a timestamp"_s);
    return value;
}

QJsonObject textMap(const QMap<QString, QString>& entries)
{
    QJsonObject out;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

} // namespace yorvane::valuejson
