/*
 * Gets today's day key by forwarding to todayKey(), adding nothing.
 */
#include "model/calendar_day.h"

#include "core/days.h"

namespace yorvane {

QString CalendarDay::today() { return todayKey(); }

} // namespace yorvane
