#pragma once

// What the application's start measurements and the benchmarks' probes that start it the same way share: the
// value of a "--name=value" argument and the processor time of the calling thread.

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

} // namespace yorvane::start_measure
