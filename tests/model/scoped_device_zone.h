#pragma once

#include "core/days.h"

#include <QTimeZone>

namespace yorvane::test {

// Sets the device time zone for one scope and restores the system zone afterwards, also when an
// assertion leaves the scope early.
class ScopedDeviceZone {
public:
    explicit ScopedDeviceZone(const char* zoneId) { DeviceTimeZone::setOverride(QTimeZone(zoneId)); }
    ~ScopedDeviceZone() { DeviceTimeZone::setOverride(std::nullopt); }
    ScopedDeviceZone(const ScopedDeviceZone&) = delete;
    ScopedDeviceZone& operator=(const ScopedDeviceZone&) = delete;
};

// Sets the person's zone (their profile's) for one scope and leaves them without one afterwards.
class ScopedPersonZone {
public:
    explicit ScopedPersonZone(const char* zoneId) { PersonTimeZone::set(QTimeZone(zoneId)); }
    ~ScopedPersonZone() { PersonTimeZone::set(std::nullopt); }
    ScopedPersonZone(const ScopedPersonZone&) = delete;
    ScopedPersonZone& operator=(const ScopedPersonZone&) = delete;
};

// Installs a fixed clock for one scope.
class ScopedClock {
public:
    explicit ScopedClock(const QDateTime& instant)
        : clock_(instant)
    {
        Clock::setCurrent(&clock_);
    }
    ~ScopedClock() { Clock::setCurrent(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
    FixedClock& clock() { return clock_; }

private:
    FixedClock clock_;
};

// Zones far apart from UTC in both directions, for cases that must not depend on the zone.
inline constexpr const char* kZonesApart[] = {"Pacific/Kiritimati", "America/Adak"};

} // namespace yorvane::test
