#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace yorvane {

// A wall-clock minute without a zone: a reminder fires when the clock of the zone the device is in at that
// moment shows it, so a trip or a change of zone moves the instant, not the minute.
struct FireMinute {
    QDate day;
    int hour = 0;
    int minute = 0;

    bool operator==(const FireMinute&) const = default;

    // Minutes since an arbitrary origin: orders minutes, and is what two clocks readings compare by.
    qint64 ordinal() const { return day.toJulianDay() * 1440 + hour * 60 + minute; }
    // The minute an instant shows in a zone, seconds dropped.
    static FireMinute of(const QDateTime& instant, const QTimeZone& zone);
    // The instant at which the zone's clock shows this minute; invalid for a day that is not one.
    QDateTime instantIn(const QTimeZone& zone) const;
    // "yyyy-MM-ddTHH:mm", and its strict reading back.
    QString text() const;
    static std::optional<FireMinute> fromText(const QString& text);
};

// One reminder the scheduler keeps and shows: its identifier ("yorvane.overview.<kind>.<id>.<day>"), the
// body of its pop-up and the minute it fires at.
struct OverviewNotificationRequest {
    QString identifier;
    QString body;
    FireMinute fire;

    bool operator==(const OverviewNotificationRequest&) const = default;
};

} // namespace yorvane
