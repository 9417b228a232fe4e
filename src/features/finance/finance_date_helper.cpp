/*
 * Turns day texts and month keys into dates, runs of keys and localized wording. Parsing, key
 * building and month steps go through the days helpers, and printing goes through ICU with a
 * locale id made from the language and preferences. Most functions come in two forms: one reads
 * the clock, zone or locale itself and hands over to the other, which takes them ready made so
 * that a long list can share one reading.
 */
#include "features/finance/finance_date_helper.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"

using namespace Qt::StringLiterals;

namespace yorvane::FinanceDateHelper {

namespace {

QTimeZone zone() { return PersonTimeZone::current(); }

QDate currentDay() { return days::dayIn(Clock::current().now(), zone()); }

std::optional<QDate> parseDay(const std::optional<QString>& dayText)
{
    if (!dayText)
        return std::nullopt;
    return days::parseDayKey(*dayText);
}

// Negative months go back in time. The step starts from a real day, so it has to be clamped: 31
// March less one month has no 31st to land on, and only the month is kept for the key.
QString keyMonthsFromNow(QDate today, int months) { return days::monthKey(days::addMonthsClamped(today, months)); }

} // namespace


std::optional<QDateTime> parseDate(const std::optional<QString>& dayText)
{
    const std::optional<QDate> parsed = parseDay(dayText);
    if (!parsed)
        return std::nullopt;
    return days::startOfDay(*parsed, zone());
}

QString monthKey(const QDateTime& instant) { return days::monthKey(days::dayIn(instant, zone())); }

std::optional<QString> previousMonthKey(QStringView monthKey)
{
    const std::optional<QDate> first = days::parseMonthKey(monthKey);
    if (!first)
        return std::nullopt;
    const QString key = days::monthKey(days::addMonthsClamped(*first, -1));
    // An empty key means the month before cannot be written as one, and callers get nothing rather
    // than an empty text.
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

QStringList lastMonthKeys(int count) { return lastMonthKeys(count, FinanceMoment::current()); }

QStringList lastMonthKeys(int count, const FinanceMoment& moment)
{
    QStringList keys;
    // Counting the offset down gives the oldest month first: a count of 3 in March 2025 uses
    // offsets 2, 1, 0 and gives 2025-01, 2025-02, 2025-03. A count of zero or less gives an empty
    // list.
    for (int offset = count - 1; offset >= 0; --offset)
        keys.append(keyMonthsFromNow(moment.today, -offset));
    return keys;
}

QStringList previousMonthKeys(int count)
{
    // Read once before the loop, so a run of keys cannot shift if midnight passes while it is
    // built.
    const QDate today = currentDay();
    QStringList keys;
    // The offsets run from 2 * count - 1 down to count. With a count of 3 in March 2025 they are
    // 5, 4, 3, giving 2024-10, 2024-11, 2024-12, which ends right before the current run starts at
    // 2025-01.
    for (int i = 0; i < count; ++i)
        keys.append(keyMonthsFromNow(today, -(2 * count - 1 - i)));
    return keys;
}

QString localeId(const QString& languageCode, const LocalePreferences& preferences)
{
    return AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
}

QString monthLabel(const QString& monthKey, FinanceMonthLabelStyle style, const QString& languageCode,
                   const LocalePreferences& preferences)
{
    return monthLabel(monthKey, style, localeId(languageCode, preferences));
}

QString monthLabel(const QString& monthKey, FinanceMonthLabelStyle style, const QString& localeId)
{
    // The first of the month is added so the key can be checked and read as an ordinary day.
    const std::optional<QDate> first = days::parseDayKey(monthKey + u"-01"_s);
    if (!first)
        return monthKey;
    // A skeleton names only the fields wanted; ICU picks their order and punctuation for the
    // locale.
    const QString skeleton = style == FinanceMonthLabelStyle::long_ ? u"MMMMy"_s : u"MMMy"_s;
    return icu::formatSkeleton(*first, skeleton, localeId);
}

QString day(const std::optional<QString>& dayText, const QString& languageCode, const LocalePreferences& preferences)
{
    const std::optional<QDate> parsed = parseDay(dayText);
    if (!parsed)
        return u"--"_s;
    return icu::formatSkeleton(*parsed, u"d"_s, localeId(languageCode, preferences));
}

QString month(const std::optional<QString>& dayText, const QString& languageCode, const LocalePreferences& preferences)
{
    const std::optional<QDate> parsed = parseDay(dayText);
    if (!parsed)
        return u"DATE"_s;
    return icu::formatSkeleton(*parsed, u"MMM"_s, localeId(languageCode, preferences));
}

QString relativePhrase(const QDateTime& target, const QDateTime& now, const QString& localeId)
{
    return relativePhrase(target, now, localeId, zone());
}

QString relativePhrase(const QDateTime& target, const QDateTime& now, const QString& localeId, const QTimeZone& zone)
{
    // The earlier instant always becomes the start, so every difference below is zero or more and
    // the direction lives in the sign alone. Equal instants count as future.
    const bool future = target >= now;
    // Both ends are moved to the same zone first, because the month count reads their local dates.
    const QDateTime from = (future ? now : target).toTimeZone(zone);
    const QDateTime to = (future ? target : now).toTimeZone(zone);
    const int sign = future ? 1 : -1;

    // Whole calendar months first, the way a calendar counts them (31 Jan to 28 Feb is less than a month).
    int months = (to.date().year() - from.date().year()) * 12 + (to.date().month() - from.date().month());
    // The month difference ignores the day, so an unfinished last month is taken off: 15 January
    // to 10 March counts 2, but 15 March lies past the end, leaving 1.
    if (months > 0 && from.addMonths(months) > to)
        --months;
    // The division drops the remainder before the sign is applied, so 23 months read as one year
    // in either direction.
    if (months >= 12)
        return icu::formatRelative(sign * (months / 12), icu::RelativeUnit::Year, localeId);
    if (months >= 1)
        return icu::formatRelative(sign * months, icu::RelativeUnit::Month, localeId);

    // Below a month, elapsed time counts and not calendar days: a day is 86400 seconds, so two
    // midnights 23 hours apart across a clock change read as hours.
    const qint64 seconds = from.secsTo(to);
    const qint64 dayCount = seconds / 86400;
    // Whole months are already gone, so this gives at most 4 weeks; 10 days read as one week.
    if (dayCount >= 7)
        return icu::formatRelative(sign * (dayCount / 7), icu::RelativeUnit::Week, localeId);
    if (dayCount >= 1)
        return icu::formatRelative(sign * dayCount, icu::RelativeUnit::Day, localeId);
    if (seconds >= 3600)
        return icu::formatRelative(sign * (seconds / 3600), icu::RelativeUnit::Hour, localeId);
    if (seconds >= 60)
        return icu::formatRelative(sign * (seconds / 60), icu::RelativeUnit::Minute, localeId);
    return icu::formatRelative(sign * seconds, icu::RelativeUnit::Second, localeId);
}

std::optional<QString> relativeDays(const std::optional<QString>& dayText, const QString& languageCode,
                                    const LocalePreferences& preferences)
{
    // Unreadable text answers without looking at the clock or the zone.
    if (!parseDay(dayText))
        return std::nullopt;
    return relativeDays(dayText, localeId(languageCode, preferences), FinanceMoment::current());
}

std::optional<QString> relativeDays(const std::optional<QString>& dayText, const QString& localeId,
                                    const FinanceMoment& moment)
{
    const std::optional<QDate> parsed = parseDay(dayText);
    if (!parsed)
        return std::nullopt;
    // The start of the day is the target, so at 15:00 today's date reads as 15 hours ago and
    // tomorrow's as in 9 hours, on days without a clock change.
    return relativePhrase(days::startOfDay(*parsed, moment.zone), moment.now, localeId, moment.zone);
}

QString relativePastDay(const std::optional<QString>& dayText, const QString& languageCode,
                        const LocalePreferences& preferences)
{
    return relativeDays(dayText, languageCode, preferences).value_or(u"--"_s);
}

QString relativePastDay(const std::optional<QString>& dayText, const QString& localeId, const FinanceMoment& moment)
{
    return relativeDays(dayText, localeId, moment).value_or(u"--"_s);
}

QDateTime todayField()
{
    return days::startOfDay(days::dayIn(Clock::current().now(), PersonTimeZone::current()), PersonTimeZone::current());
}

} // namespace yorvane::FinanceDateHelper

namespace yorvane {

FinanceMoment FinanceMoment::current()
{
    FinanceMoment moment{Clock::current().now(), PersonTimeZone::current(), {}};
    // The day is derived from the instant and zone just stored, not from a second reading, so the
    // three fields agree even around midnight.
    moment.today = days::dayIn(moment.now, moment.zone);
    return moment;
}

} // namespace yorvane
