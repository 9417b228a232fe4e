/*
 * Orders the time zone identifiers by their current offset from GMT and formats a single zone's
 * offset as text. Both take the time from Clock::current(), but the list does so once, on first
 * use, while offsetText asks again on each call.
 */
#include "model/app_timezone_catalog.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "model/current_locale.h"

#include <QTimeZone>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
int currentOffset(const QByteArray& identifier, const QDateTime& now)
{
    const QTimeZone zone(identifier);
    return zone.isValid() ? zone.offsetFromUtc(now) : 0;
}
} // namespace

const QStringList& AppTimezoneCatalog::allIdentifiers()
{
    static const QStringList identifiers = [] {
        struct Entry {
            QString id;
            int offset;
        };
        // One instant serves all zones, so their offsets are comparable. Each offset is stored in
        // its entry, which spares the sort from building time zones in every comparison.
        const QDateTime now = Clock::current().now();
        QList<Entry> entries;
        const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        entries.reserve(ids.size());
        for (const QByteArray& id : ids)
            entries.append({QString::fromUtf8(id), currentOffset(id, now)});
        const QString localeId = currentLocaleId();
        std::stable_sort(entries.begin(), entries.end(), [&localeId](const Entry& a, const Entry& b) {
            if (a.offset != b.offset)
                return a.offset < b.offset;
            return icu::compare(a.id, b.id, localeId) < 0;
        });
        QStringList out;
        out.reserve(entries.size());
        for (const Entry& entry : std::as_const(entries))
            out.append(entry.id);
        return out;
    }();
    return identifiers;
}

const QStringList& commonTimezones() { return AppTimezoneCatalog::allIdentifiers(); }

QString AppTimezoneCatalog::offsetText(const QString& identifier)
{
    const int offset = currentOffset(identifier.toUtf8(), Clock::current().now());
    // The sign is written separately, so the division and remainder work on a positive number:
    // -12600 seconds gives "-", 12600 / 3600 = 3 and 1800 / 60 = 30, hence "GMT-03:30".
    const int absolute = std::abs(offset);
    return u"GMT%1%2:%3"_s.arg(QChar(offset < 0 ? u'-' : u'+'))
        .arg(absolute / 3600, 2, 10, QLatin1Char('0'))
        .arg((absolute % 3600) / 60, 2, 10, QLatin1Char('0'));
}

} // namespace yorvane
