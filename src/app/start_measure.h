#pragma once

// What the application's start measurements and the benchmarks' probes that start it the same way share: the
// value of a "--name=value" argument and the processor time of the calling thread.

#include <QObject>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <ctime>

namespace yorvane::start_measure {

// The text after `prefix` of the first argument that starts with it; empty when none does.
inline QString argumentValue(const QStringList& arguments, const QString& prefix)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    }
    return {};
}

// Milliseconds of processor time the calling thread has used.
inline double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The processor time the GUI thread spends drawing a window's frames, from the start of each frame to its swap:
// what a measurement of GUI work leaves out (on a software renderer the frames are drawn on the GUI thread).
class DrawingClock {
public:
    // Counts until `owner`, which holds this clock, goes.
    void follow(QQuickWindow* window, QObject* owner)
    {
        QObject::connect(window, &QQuickWindow::beforeRendering, owner, [this] { from_ = threadMilliseconds(); },
                         Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, owner,
            [this] {
                if (from_ > 0)
                    total_ += threadMilliseconds() - from_;
                from_ = 0;
            },
            Qt::DirectConnection);
    }
    double total() const { return total_; }

private:
    double from_ = 0;
    double total_ = 0;
};

} // namespace yorvane::start_measure
