#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace yorvane {

struct AppTimezoneCatalog {
    // Every identifier of the tz database, by current offset from GMT, then by name in the current
    // locale's order ignoring case. Built once, so a later daylight-saving change does not re-sort it.
    static const QStringList& allIdentifiers();
    // "GMT+05:30": the zone's offset from GMT now (left-over seconds dropped); an unknown zone counts as 0.
    static QString offsetText(const QString& identifier);
};

// The time zones the pickers offer: every identifier, not a subset.
const QStringList& commonTimezones();

} // namespace yorvane
