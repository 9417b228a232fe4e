#pragma once

// Runs a piece of a test in a child process whose address space may grow only a little beyond what it holds
// when the piece starts, and sees whether the piece kept to it: a reader that trusts what a hostile file claims
// runs out of room there, or has the image library complain, instead of taking the computer's memory.
//
//     EXPECT_EXIT(runBounded(384, [] { return refused(); }), ::testing::ExitedWithCode(0), "");
//
// The child ends with 0 when the piece returned true and nobody but us logged a message, 1 when it returned
// false, 2 when the image library or Qt logged something (a warning on the console is a fault as well).

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace yorvane::test {

inline std::atomic<bool>& boundedChildHeardQt()
{
    static std::atomic<bool> heard{false};
    return heard;
}

template <class Piece> [[noreturn]] void runBounded(qint64 headroomMegabytes, Piece piece)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
        const bool ours = context.category && std::strncmp(context.category, "yorvane.", 8) == 0;
        if (!ours) {
            boundedChildHeardQt() = true;
            std::fprintf(stderr, "logged: %s\n", message.toLocal8Bit().constData());
        }
    });
    // What the address space reserves and never fills is no memory a reader takes: a thread's stack of 8 MiB,
    // a malloc arena of 64 MiB for each thread that allocates. Without them the bound is about what is held,
    // and the image library's scaling threads can still start under it.
    mallopt(M_ARENA_MAX, 2);
    pthread_attr_t threads;
    pthread_attr_init(&threads);
    pthread_attr_setstacksize(&threads, 1024 * 1024);
    pthread_setattr_default_np(&threads);
    pthread_attr_destroy(&threads);
    QFile statm(QStringLiteral("/proc/self/statm"));
    qint64 pages = 0;
    if (statm.open(QIODevice::ReadOnly))
        pages = statm.readAll().split(' ').value(0).toLongLong();
    const qint64 held = pages * sysconf(_SC_PAGESIZE);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = rlim_t(held + headroomMegabytes * 1024 * 1024);
    if (held <= 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        _exit(3);
    const bool kept = piece();
    std::fflush(stderr);
    _exit(!kept ? 1 : boundedChildHeardQt() ? 2 : 0);
}

} // namespace yorvane::test
