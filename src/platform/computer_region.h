#pragma once

#include <QHash>
#include <QString>

namespace yorvane {

// Which country each time zone of the system's zone table lies in ("Europe/Berlin" → "DE"). Read from the
// table tzdata installs; a missing or unreadable table knows no zone.
class ZoneCountries {
public:
    ZoneCountries() = default;
    explicit ZoneCountries(QHash<QString, QString> countryByZone) : countryByZone_(std::move(countryByZone)) {}

    // Lines of "CC<tab>coordinates<tab>Zone/Name[<tab>comment]"; "#" starts a comment line.
    static ZoneCountries parse(const QByteArray& table);
    static ZoneCountries fromFile(const QString& path);
    // The system's table, read once per process.
    static const ZoneCountries& system();

    // The upper-case country code of a zone; empty for a zone the table does not name ("UTC", "Etc/GMT+3").
    QString countryOf(const QString& zone) const { return countryByZone_.value(zone); }

private:
    QHash<QString, QString> countryByZone_;
};

// What this computer says about where it is: its locale's name, its time zone and the country that zone lies in.
struct ComputerRegion {
    // The system locale's name ("en_US", "es_419", "C.UTF-8").
    QString localeName;
    QString timezone;
    // The zone table's country of `timezone`; empty when the table does not name it.
    QString zoneCountry;

    // The region part of the locale name, upper-cased; empty when it has none ("C", "fr").
    QString localeRegion() const;
    // The country proposed for this computer: its locale's, when that is a country; else the one its time zone
    // lies in; else none, and the person picks. Never a first entry of some list: a machine without a region
    // would otherwise be placed in whatever country sorts first.
    QString proposedCountry() const;

    static ComputerRegion current(const ZoneCountries& zones = ZoneCountries::system());
};

} // namespace yorvane
