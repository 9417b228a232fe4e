#pragma once

// Where a schedule starts from, shared by every editor of due dates and repeat rules: the nine o'clock a new
// item is due at, the weekday of an instant, and a repeat rule aligned with its due moment. Days and weekdays are
// those of the person's time zone.

#include "model/recurrence_spec.h"

#include <QDateTime>

namespace yorvane {

// Today at 09:00 while that is still ahead of `now`, else tomorrow at 09:00; `now` itself where the zone has
// no such moment.
QDateTime nextNineOClock(const QDateTime& now);
RecurrenceSpec::Weekday weekdayIn(const QDateTime& instant);
// The rule's weekdays, day of month and month taken from the anchor where its frequency uses them: always when
// forced, else only where the rule has none. Frequency and interval stay.
RecurrenceSpec anchoredRepeatRule(RecurrenceSpec repeatRule, const QDateTime& anchor, bool force);

} // namespace yorvane
