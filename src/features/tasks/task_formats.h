#pragma once

// Dates, times and schedule values as the task views show and edit them: formats in the person's language
// and region (never the machine's), the instants the composer and the schedule editor propose, the weekday
// of a due date for repeat rules, and the way a repeat rule follows a
// new due date. Times of day, today and tomorrow are those of the person's time zone and the current clock.

#include "model/locale_preferences.h"
#include "model/recurrence_spec.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace yorvane::taskformats {

// The ICU locale of the person's language, country and clock preference.
QString localeId(const QString& languageCode, const LocalePreferences& preferences);

// "09:05" with the 24-hour preference, "9:05 AM" with the 12-hour one.
QString time(const QDateTime& instant, const QString& languageCode, const LocalePreferences& preferences);
// Day and abbreviated month in the locale's order, no year ("10 Mar", "Mar 10").
QString compactDate(const QDateTime& instant, const QString& languageCode, const LocalePreferences& preferences);
// Weekday, abbreviated month and day, with the year when asked ("Tue, 10 Mar 2026").
QString weekdayDate(const QDateTime& instant, bool withYear, const QString& languageCode,
                    const LocalePreferences& preferences);
// The locale's abbreviated weekday ("Mon", "Mo.").
QString weekdayLabel(RecurrenceSpec::Weekday day, const QString& languageCode, const LocalePreferences& preferences);
// The locale's abbreviated month; numbers outside 1 to 12 are taken as the nearer end.
QString monthName(int month, const QString& languageCode, const LocalePreferences& preferences);
// The person's zone identifier as people read it ("America/New York").
QString zoneName();

// Today at 09:00 while that is still ahead, else tomorrow at 09:00.
QDateTime defaultDueDate();
// Today at 09:00, whatever the time now.
QDateTime todayAtNine();
// The instant's weekday in the person's zone.
RecurrenceSpec::Weekday weekdayOf(const QDateTime& instant);

// The rule's weekdays, day of month and month taken from the anchor: always when forced, else only where
// the rule has none. Frequency and interval stay.
RecurrenceSpec anchored(RecurrenceSpec repeatRule, const QDateTime& anchor, bool force);
// After the due date moved: weekly rules keep their chosen weekdays, monthly and yearly rules move with it.
RecurrenceSpec followingDueDate(RecurrenceSpec repeatRule, const QDateTime& anchor);
// A repeat rule the editors start from when a task has none: weekly, every week, no anchors.
RecurrenceSpec defaultRepeatRule();

} // namespace yorvane::taskformats
