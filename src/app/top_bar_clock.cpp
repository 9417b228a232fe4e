/*
 * Every input, be it a setter, the minute alarm or the new-day signal, ends in refresh(), which
 * works out all four shown texts afresh. While the clock runs, refresh() also sets the alarm for
 * the next minute, and the alarm calls refresh() again, so the chain keeps itself going. The
 * setters return early on an unchanged value, which spares a binding's repeated write the
 * formatting.
 */
#include "app/top_bar_clock.h"

#include "app/top_bar_presentation.h"
#include "core/days.h"
#include "core/icu_locale.h"
#include "core/new_day_notice.h"
#include "localization/app_localization.h"
#include "localization/localization_environment.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
// A little into the next minute, so that an alarm rung on the minute's edge reads the new minute.
constexpr qint64 kLateMsecs = 20;
} // namespace

TopBarClock::TopBarClock(QObject* parent)
    : QObject(parent)
    , minute_(this)
    , preferences_(LocalizationEnvironment::defaultLocalePreferences())
{
    connect(&minute_, &ClockAlarm::rang, this, &TopBarClock::refresh);
    connect(&NewDayNotice::instance(), &NewDayNotice::dayChanged, this, &TopBarClock::refresh);
    // running_ starts out true, so this first pass fills the texts and also sets the first alarm.
    refresh();
}

void TopBarClock::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    refresh();
}

void TopBarClock::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == preferences_)
        return;
    preferences_ = preferences;
    refresh();
}

// Turning off stops the alarm through refresh(); turning on brings texts that stood still up to
// date and sets the alarm again.
void TopBarClock::setRunning(bool on)
{
    if (on == running_)
        return;
    running_ = on;
    refresh();
}

QString TopBarClock::cityOf(const QByteArray& zoneId)
{
    // An id without a slash comes back whole ("UTC"), and an empty id yields no pieces, so last()
    // is not called on an empty list.
    const QStringList pieces = QString::fromUtf8(zoneId).split(u'/', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString::fromUtf8(zoneId) : QString(pieces.last()).replace(u'_', u' ');
}

void TopBarClock::refresh()
{
    // One reading serves both texts, the zone comparison and the alarm, so they cannot fall on
    // different sides of a minute's edge.
    const QDateTime now = Clock::current().now();
    const QTimeZone person = PersonTimeZone::current();
    const QTimeZone device = DeviceTimeZone::current();
    const QString localeId =
        AppLocalization::localeIdentifier(languageCode_, preferences_.countryCode, preferences_.timeFormat);
    const QString date = TopBarPresentation::dateLine(now, localeId, person);
    const QString time = TopBarPresentation::timeLine(now, localeId, person);
    // Two names of one clock (a link, or a neighbour on the same time) read the same: only a clock that reads
    // otherwise is named.
    const bool differs = person.id() != device.id() && person.offsetFromUtc(now) != device.offsetFromUtc(now);
    const QString city = differs ? cityOf(person.id()) : QString();
    // The multi-argument arg() fills its markers in one pass, so an inserted text is not searched
    // for markers itself.
    const QString dateLine =
        differs ? AppLocalization::localized(u"%1 · %2"_s, languageCode_).arg(date, city) : date;
    const QString tooltip =
        differs ? AppLocalization::localized(u"Your time zone, %1: %2\nThis computer, %3: %4"_s, languageCode_)
                      .arg(city, icu::formatSkeleton(now, u"EEEdMMMjm"_s, localeId, person), cityOf(device.id()),
                           icu::formatSkeleton(now, u"EEEdMMMjm"_s, localeId, device))
                : AppLocalization::localized(u"Local date and time from this computer"_s, languageCode_);
    if (running_) {
        // At 12:00:45.500 this is 45,500, so the alarm is set 14,520 ms ahead, for 12:01:00.020.
        const qint64 intoMinute = now.toMSecsSinceEpoch() % 60'000;
        minute_.ringAt(now.addMSecs(60'000 - intoMinute + kLateMsecs));
    } else {
        minute_.stop();
    }
    if (dateLine == dateLine_ && time == timeLine_ && city == zoneCity_ && tooltip == tooltip_)
        return;
    dateLine_ = dateLine;
    timeLine_ = time;
    zoneCity_ = city;
    tooltip_ = tooltip;
    Q_EMIT changed();
}

} // namespace yorvane
