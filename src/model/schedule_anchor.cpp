/*
 * Works out starting points for schedules in the person's time zone: the next nine o'clock, the
 * weekday of an instant, and a repeat rule whose day fields fit its anchor. Each function asks for
 * the current zone anew.
 */
#include "model/schedule_anchor.h"

#include "core/days.h"

#include <QTimeZone>

namespace yorvane {

QDateTime nextNineOClock(const QDateTime& now)
{
    const QTimeZone zone = PersonTimeZone::current();
    const QDate today = days::dayIn(now, zone);
    const QDateTime nine(today, QTime(9, 0), zone);
    if (!nine.isValid())
        return now;
    // The comparison is strict, so at exactly 09:00 the answer is tomorrow.
    if (nine > now)
        return nine;
    // Built from the next date instead of adding 24 hours, so it stays at 09:00 when the clocks
    // change overnight.
    const QDateTime tomorrow(today.addDays(1), QTime(9, 0), zone);
    return tomorrow.isValid() ? tomorrow : now;
}

RecurrenceSpec::Weekday weekdayIn(const QDateTime& instant)
{
    const int day = days::dayIn(instant, PersonTimeZone::current()).dayOfWeek(); // 1 = Monday
    // Monday's 1 becomes 0; an invalid date has day 0 and falls back to Sunday.
    return day >= 1 && day <= 7 ? RecurrenceSpec::Weekday(day - 1) : RecurrenceSpec::Weekday::sunday;
}

RecurrenceSpec anchoredRepeatRule(RecurrenceSpec repeatRule, const QDateTime& anchor, bool force)
{
    const QDate day = days::dayIn(anchor, PersonTimeZone::current());
    using F = RecurrenceSpec::Frequency;
    switch (repeatRule.frequency) {
    case F::daily:
        repeatRule.weekdays = {};
        repeatRule.monthDay.reset();
        repeatRule.month.reset();
        break;
    case F::weekly:
        repeatRule.monthDay.reset();
        repeatRule.month.reset();
        if (force || repeatRule.weekdays.isEmpty())
            repeatRule.weekdays = {weekdayIn(anchor)};
        break;
    case F::monthly:
        repeatRule.weekdays = {};
        repeatRule.month.reset();
        // With an anchor on 31 March, a rule for day 15 keeps 15 unless forced, and then becomes
        // 31.
        if (force || !repeatRule.monthDay)
            repeatRule.monthDay = day.day();
        break;
    case F::yearly:
        repeatRule.weekdays = {};
        if (force || !repeatRule.monthDay)
            repeatRule.monthDay = day.day();
        if (force || !repeatRule.month)
            repeatRule.month = day.month();
        break;
    }
    return repeatRule;
}

} // namespace yorvane
