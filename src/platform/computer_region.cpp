/*
 * Proposes a country for this computer from its locale name and its time zone. A tab-separated
 * zone table is parsed into a map from zone to country, and one such map is kept for the whole
 * process. `current` gathers locale name, zone id and the zone's country into a plain value.
 * `proposedCountry` then tries the locale before the zone and accepts a candidate only when the
 * list from `icu::regionCodes()` holds it.
 */
#include "platform/computer_region.h"

#include "core/icu_locale.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane {

ZoneCountries ZoneCountries::parse(const QByteArray& table)
{
    QHash<QString, QString> out;
    for (const QByteArray& rawLine : table.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 3)
            continue;
        const QString code = QString::fromLatin1(fields.at(0).trimmed()).toUpper();
        const QString zone = QString::fromUtf8(fields.at(2).trimmed());
        // zone1970.tab lists several countries for one zone ("CH,DE,LI"); the first is the zone's own.
        const QString first = code.section(u',', 0, 0);
        // The first row that names a zone wins; later rows for it are ignored. A row with
        // "CH,DE,LI" and "Europe/Zurich" stores Europe/Zurich → CH.
        if (first.size() == 2 && !zone.isEmpty() && !out.contains(zone))
            out.insert(zone, first);
    }
    return ZoneCountries(std::move(out));
}

ZoneCountries ZoneCountries::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

const ZoneCountries& ZoneCountries::system()
{
    static const ZoneCountries zones = [] {
        ZoneCountries read = fromFile(u"/usr/share/zoneinfo/zone.tab"_s);
        // An empty map means the file was missing, unreadable or without a usable row; all three
        // lead to the second table.
        return read.countryByZone_.isEmpty() ? fromFile(u"/usr/share/zoneinfo/zone1970.tab"_s) : read;
    }();
    return zones;
}

QString ComputerRegion::localeRegion() const
{
    // "de_DE.UTF-8@euro" → "DE", "zh_Hans_CN" → "CN"; "C.UTF-8" and "en" have none.
    QString name = localeName.trimmed().section(u'.', 0, 0).section(u'@', 0, 0);
    name.replace(u'-', u'_');
    const QStringList parts = name.split(u'_', Qt::SkipEmptyParts);
    static const QRegularExpression region(u"^([A-Za-z]{2}|[0-9]{3})$"_s);
    // Starts at 1 because the language comes first and would match too: "de" in "de_DE" is also
    // two letters. In "zh_Hans_CN", "Hans" fails on its length and "CN" matches.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (region.match(parts.at(i)).hasMatch())
            return parts.at(i).toUpper();
    }
    return {};
}

QString ComputerRegion::proposedCountry() const
{
    const QStringList countries = icu::regionCodes();
    const QString region = localeRegion();
    if (countries.contains(region))
        return region;
    const QString ofZone = zoneCountry.trimmed().toUpper();
    return countries.contains(ofZone) ? ofZone : QString();
}

ComputerRegion ComputerRegion::current(const ZoneCountries& zones)
{
    const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    return {QLocale::system().name(), zone, zones.countryOf(zone)};
}

} // namespace yorvane
