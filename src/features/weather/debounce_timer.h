#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace yorvane {

// A wait that a newer one replaces: start() runs `fire` once after `wait` unless start() or stop() comes
// first. Models take one so that tests can end the wait at once.
class DebounceTimer {
public:
    virtual ~DebounceTimer();

    virtual void start(std::chrono::milliseconds wait, std::function<void()> fire) = 0;
    virtual void stop() = 0;
};

// The GUI thread's timer.
class QtDebounceTimer : public DebounceTimer {
public:
    QtDebounceTimer();

    void start(std::chrono::milliseconds wait, std::function<void()> fire) override;
    void stop() override;

private:
    QTimer timer_;
    std::function<void()> fire_;
};

} // namespace yorvane
