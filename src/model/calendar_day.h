#pragma once

#include <QString>

namespace yorvane {

struct CalendarDay {
    // Today's day key ("yyyy-MM-dd", ASCII, Gregorian) in the device time zone, from the current clock:
    // the day changes at local midnight. Never formatted with a person's locale, so keys stay comparable.
    static QString today();
};

} // namespace yorvane
