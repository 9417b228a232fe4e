#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// One drawn row of the calendar page: everything the row shows, decided in C++. The title, place and
// calendar name are the person's own and are shown as given.
struct CalendarEventEntry {
    Q_GADGET
    QML_VALUE_TYPE(calendarEventEntry)
    Q_PROPERTY(QString eventId MEMBER eventId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool allDay MEMBER allDay)
    Q_PROPERTY(QString dateText MEMBER dateText)
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(QString calendarName MEMBER calendarName)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QString providerName MEMBER providerName)
    Q_PROPERTY(QString providerSymbol MEMBER providerSymbol)
    Q_PROPERTY(QString providerColor MEMBER providerColor)

public:
    QString eventId;
    QString title;
    bool allDay = false;
    QString dateText;
    // Empty when the event has none.
    QString location;
    QString calendarName;
    bool selected = false;
    QString providerName;
    QString providerSymbol;
    // "#rrggbb", or empty for the palette's primary text colour.
    QString providerColor;

    bool operator==(const CalendarEventEntry&) const = default;
};

} // namespace yorvane
