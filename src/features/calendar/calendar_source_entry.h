#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// One chosen calendar file or folder as the page lists it: its name, what its last read found, and whether
// it is being forgotten.
struct CalendarSourceEntry {
    Q_GADGET
    QML_VALUE_TYPE(calendarSourceEntry)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool folder MEMBER folder)
    Q_PROPERTY(QString stateText MEMBER stateText)
    Q_PROPERTY(QString stateTint MEMBER stateTint)
    Q_PROPERTY(bool removing MEMBER removing)

public:
    QString path;
    QString name;
    bool folder = false;
    // Translated.
    QString stateText;
    // A palette token.
    QString stateTint;
    bool removing = false;

    bool operator==(const CalendarSourceEntry&) const = default;
};

} // namespace yorvane
