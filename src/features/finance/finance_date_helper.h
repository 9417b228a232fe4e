#pragma once

// The finance screens keep days as "yyyy-MM-dd" text and months as "yyyy-MM" keys. This is the one place that
// reads those texts, builds runs of month keys for period filters and charts, and prints days and months for
// a person. Keys follow core/days (Gregorian, ASCII, device zone); texts for people follow the application
// language and the person's locale preferences. Nothing here fails: unreadable input has a fixed fallback.

#include "model/locale_preferences.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimeZone>

#include <optional>

namespace yorvane {

// The clock and the device zone read once, for work that places many days: the system zone is read from disk
// each time it is asked for, and one screenful of figures asks dozens of times. Taken again for each such
// piece of work, so a zone changed in between is seen by the next one.
struct FinanceMoment {
    QDateTime now;
    QTimeZone zone;
    QDate today;
    static FinanceMoment current();
};

enum class FinanceMonthLabelStyle {
    short_, // "Mar 2025"
    long_,  // "March 2025"
};

namespace FinanceDateHelper {

// The person's today (in their profile zone) as a date field holds a day: its start in the device zone, which
// the fields show and read days in.
QDateTime todayField();

// The start of the day in the device zone; nothing for absent text or text that is no real day.
std::optional<QDateTime> parseDate(const std::optional<QString>& dayText);
// The month key of the instant's day in the device zone.
QString monthKey(const QDateTime& instant);
// The key of the month before; nothing when the key does not read as a month.
std::optional<QString> previousMonthKey(QStringView monthKey);
// The `count` months ending with the current one, oldest first.
QStringList lastMonthKeys(int count);
QStringList lastMonthKeys(int count, const FinanceMoment& moment);
// The `count` months just before lastMonthKeys(count), oldest first.
QStringList previousMonthKeys(int count);

// The ICU locale of the language and the preferences' country and hour cycle.
QString localeId(const QString& languageCode, const LocalePreferences& preferences);

// The month of a key in the person's locale; the key itself when it does not read as a month.
QString monthLabel(const QString& monthKey, FinanceMonthLabelStyle style, const QString& languageCode,
                   const LocalePreferences& preferences);
QString monthLabel(const QString& monthKey, FinanceMonthLabelStyle style, const QString& localeId);
// The day of the month ("--" for unreadable text).
QString day(const std::optional<QString>& dayText, const QString& languageCode, const LocalePreferences& preferences);
// The abbreviated month name ("DATE" for unreadable text).
QString month(const std::optional<QString>& dayText, const QString& languageCode, const LocalePreferences& preferences);
// How far the day's start lies from now, in the largest fitting unit ("in 3 days", "2 weeks ago").
std::optional<QString> relativeDays(const std::optional<QString>& dayText, const QString& languageCode,
                                    const LocalePreferences& preferences);
// The same for a locale id made once by localeId() and the moment of the work at hand.
std::optional<QString> relativeDays(const std::optional<QString>& dayText, const QString& localeId,
                                    const FinanceMoment& moment);
// The same with "--" for unreadable text.
QString relativePastDay(const std::optional<QString>& dayText, const QString& languageCode,
                        const LocalePreferences& preferences);
QString relativePastDay(const std::optional<QString>& dayText, const QString& localeId, const FinanceMoment& moment);
// The phrase of `target` seen from `now`: whole calendar years or months when there are any, else weeks, days,
// hours, minutes or seconds, each rounded towards zero.
QString relativePhrase(const QDateTime& target, const QDateTime& now, const QString& localeId);
QString relativePhrase(const QDateTime& target, const QDateTime& now, const QString& localeId, const QTimeZone& zone);

} // namespace FinanceDateHelper

} // namespace yorvane
