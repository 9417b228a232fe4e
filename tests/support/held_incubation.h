#pragma once

#include <QQmlEngine>
#include <QQmlIncubationController>

#include <atomic>

namespace yorvane::test {

// Makes what views ask to be made asynchronously only when told to (`incubateFor`), as the window does in
// small slices between frames while a module's screen is being made; what still waits is made when it goes.
class HeldIncubation : public QQmlIncubationController {
public:
    explicit HeldIncubation(QQmlEngine& engine)
        : engine_(engine)
    {
        engine_.setIncubationController(this);
    }
    ~HeldIncubation() override
    {
        incubateFor(2000);
        engine_.setIncubationController(nullptr);
    }
    HeldIncubation(const HeldIncubation&) = delete;
    HeldIncubation& operator=(const HeldIncubation&) = delete;

    // One smallest step of what waits, so that a test can act between two steps exactly where it wants to.
    void step()
    {
        std::atomic<bool> stop{false};
        incubateWhile(&stop);
    }

private:
    QQmlEngine& engine_;
};

} // namespace yorvane::test
