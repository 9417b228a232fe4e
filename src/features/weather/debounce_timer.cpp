/*
 * Keeps one pending callback beside a single-shot QTimer, so a new start replaces both the
 * callback and the wait.
 */
#include "features/weather/debounce_timer.h"

namespace yorvane {

DebounceTimer::~DebounceTimer() = default;

QtDebounceTimer::QtDebounceTimer()
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Emptied before the call, so a callback that calls start() again keeps its new callback.
        if (const std::function<void()> fire = std::exchange(fire_, {}))
            fire();
    });
}

void QtDebounceTimer::start(std::chrono::milliseconds wait, std::function<void()> fire)
{
    fire_ = std::move(fire);
    timer_.start(wait);
}

void QtDebounceTimer::stop()
{
    timer_.stop();
    fire_ = {};
}

} // namespace yorvane
