// DeviceTimeZone in a comment is not read, nor "DeviceTimeZone::current()" in a string.
#include "core/days.h"

QString dueDay(const QDateTime& due) { return days::dayKey(days::dayIn(due, DeviceTimeZone::current())); }

QString shown(const Rows& rows) { return rows.today() + rows->today() + personTodayKey(); }

QDate fromTheDevice() { return days::today(); }

QString key() { return todayKey(); }

QString label(const QDateTime& at) { return at.toLocalTime().toString(); }
