#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <optional>

namespace yorvane {

// A wait for a moment of the current `Clock`, where a QTimer waits for an amount of real time. With the
// system clock it looks at the clock again at least once a minute, so a computer that slept rings as soon as
// it wakes past the moment; with a clock that tests move by hand it waits for the clock to move and rings
// once the clock reached the moment, as real time passing there would have. Every timer of the application
// that waits for a time of day (the new day, the top bar's minute, a due reminder) waits through one, so that
// tests move time instead of calling them. Lives on the thread that made it.
class ClockAlarm final : public QObject {
    Q_OBJECT

public:
    explicit ClockAlarm(QObject* parent = nullptr);
    ~ClockAlarm() override;

    // Rings once when the clock reaches `at`; from the event loop at once when it already has. Replaces the
    // moment set before.
    void ringAt(const QDateTime& at);
    void stop();
    bool isArmed() const { return armed_.load(); }
    QDateTime moment() const;

    // The earliest moment any alarm waits for, if one waits.
    static std::optional<QDateTime> nextMoment();
    // The clock moved: every alarm looks again from its own thread. Safe from any thread.
    static void clockMoved();
    // Another clock took the place of the current one: the moments set by the old one mean nothing on the new
    // one, so every armed alarm rings once, from its own thread, and its owner sets it again.
    static void clockReplaced();

Q_SIGNALS:
    void rang();

private:
    void look();
    void timedOut();
    void ringNow();

    QTimer timer_;
    std::atomic<bool> armed_{false};
    std::atomic<qint64> at_{0};
};

} // namespace yorvane
