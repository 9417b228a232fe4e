/*
 * Turns instants, weekdays and months into text for the task views, and proposes the instants and
 * repeat rules their editors start from. The text functions build a locale identifier through
 * localeId and hand it to the ICU helpers with a pattern or skeleton; those that take an instant
 * pass the person's time zone too. Nothing is kept between calls: clock and zone are read anew, so
 * a result can change with either.
 */
#include "features/tasks/task_formats.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "model/schedule_anchor.h"

#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::taskformats {

namespace {

// The conversion comes before a caller takes the date, so that around midnight the day is the one
// in the person's zone.
QDateTime localNow() { return Clock::current().now().toTimeZone(PersonTimeZone::current()); }

QDateTime atNine(QDate day) { return QDateTime(day, QTime(9, 0), PersonTimeZone::current()); }

} // namespace

QString localeId(const QString& languageCode, const LocalePreferences& preferences)
{
    return AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
}

QString time(const QDateTime& instant, const QString& languageCode, const LocalePreferences& preferences)
{
    const QString locale = localeId(languageCode, preferences);
    const QString pattern = icu::clockPattern(preferences.timeFormat == TimeFormatStyle::h12, locale);
    return icu::formatPattern(instant, pattern, locale, PersonTimeZone::current());
}

QString compactDate(const QDateTime& instant, const QString& languageCode, const LocalePreferences& preferences)
{
    return icu::formatSkeleton(instant, u"dMMM"_s, localeId(languageCode, preferences), PersonTimeZone::current());
}

QString weekdayDate(const QDateTime& instant, bool withYear, const QString& languageCode,
                    const LocalePreferences& preferences)
{
    return icu::formatSkeleton(instant, withYear ? u"EEEMMMdy"_s : u"EEEMMMd"_s, localeId(languageCode, preferences),
                                PersonTimeZone::current());
}

QString weekdayLabel(RecurrenceSpec::Weekday day, const QString& languageCode, const LocalePreferences& preferences)
{
    // 5 January 2026 is a Monday.
    const QDate date(2026, 1, 5 + int(day));
    // A day value of 2 gives 7 January 2026, a Wednesday. The bare date is passed without a zone,
    // so no conversion can shift it to a neighbouring weekday.
    const QString text = icu::formatSkeleton(date, u"EEE"_s, localeId(languageCode, preferences));
    return text.isEmpty() ? RecurrenceSpec::shortName(day) : text;
}

QString monthName(int month, const QString& languageCode, const LocalePreferences& preferences)
{
    // Clamping keeps the date valid: 0 becomes January and 13 December. The fallback below prints
    // the number as it was passed.
    const QDate date(2026, std::clamp(month, 1, 12), 1);
    const QString text = icu::formatSkeleton(date, u"MMM"_s, localeId(languageCode, preferences));
    return text.isEmpty() ? QString::number(month) : text;
}

QString zoneName() { return QString::fromUtf8(PersonTimeZone::current().id()).replace(u'_', u' '); }

QDateTime todayAtNine() { return atNine(localNow().date()); }

QDateTime defaultDueDate() { return nextNineOClock(Clock::current().now()); }

RecurrenceSpec::Weekday weekdayOf(const QDateTime& instant) { return weekdayIn(instant); }

RecurrenceSpec anchored(RecurrenceSpec repeatRule, const QDateTime& anchor, bool force)
{
    return anchoredRepeatRule(std::move(repeatRule), anchor, force);
}

RecurrenceSpec followingDueDate(RecurrenceSpec repeatRule, const QDateTime& anchor)
{
    // Weekly rules keep their chosen days (or take the anchor's when they have none); the others move.
    const bool force = repeatRule.frequency != RecurrenceSpec::Frequency::weekly;
    // force is worked out before this call, because C++ leaves the order of arguments open and the
    // rule might already have been moved from.
    return anchored(std::move(repeatRule), anchor, force);
}

RecurrenceSpec defaultRepeatRule()
{
    RecurrenceSpec repeatRule;
    repeatRule.frequency = RecurrenceSpec::Frequency::weekly;
    repeatRule.interval = 1;
    return repeatRule;
}

} // namespace yorvane::taskformats
