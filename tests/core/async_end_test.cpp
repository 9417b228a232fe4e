// The end of the application's background work as the application quits, with work queued. Each case runs in
// a process of its own, because the end cannot be undone: the child exits with 0 only when every check held,
// and it leaves through exit(), so its static objects (the pool among them) go as after a real main() did.
// Under AddressSanitizer a work that touches its store after the store was freed, or a continuation that was
// kept alive, fails the child as well.

#include "core/async.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QSemaphore>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace yorvane {
namespace {

// What the works use: freed right after the end, as the application frees its stores.
struct SlowStore {
    std::atomic<int> reads{0};

    int read(int sleepMs)
    {
        QThread::msleep(ulong(sleepMs));
        return ++reads;
    }
};

// Counts what happened; shared by the works and continuations of one child.
struct Counters {
    std::atomic<int> worksStarted{0};
    std::atomic<int> continuations{0};
};

// Prints every failed check and leaves the child: 0 only when none failed.
[[noreturn]] void leave(const QStringList& failures)
{
    for (const QString& failure : failures)
        std::fprintf(stderr, "FAILED: %s\n", qPrintable(failure));
    std::fflush(stderr);
    std::exit(failures.isEmpty() ? 0 : 1);
}

void check(QStringList& failures, bool holds, const QString& what)
{
    if (!holds)
        failures.append(what);
}

// Starts `count` reads of the store on the pool, each holding `sentinel` in its work and its continuation.
void queueReads(QObject* owner, SlowStore* store, Counters& counters, const std::shared_ptr<int>& sentinel,
                int count, int sleepMs)
{
    for (int i = 0; i < count; ++i) {
        runAsync(
            owner,
            [store, &counters, sentinel, sleepMs] {
                ++counters.worksStarted;
                return store->read(sleepMs);
            },
            [&counters, sentinel](int) { ++counters.continuations; },
            [&counters, sentinel](const QString&) { ++counters.continuations; });
    }
}

// After the end: nothing new starts, nothing late is delivered, and the store can go.
void checkNothingFollows(QStringList& failures, QObject* owner, SlowStore* store, Counters& counters)
{
    const int startedAtEnd = counters.worksStarted.load();
    bool lateWorkRan = false;
    bool lateContinuationRan = false;
    runAsync(
        owner, [&lateWorkRan] { lateWorkRan = true; }, [&lateContinuationRan] { lateContinuationRan = true; },
        [](const QString&) {});
    runAll(
        owner, std::make_tuple([&lateWorkRan] { lateWorkRan = true; return 1; }),
        [&lateContinuationRan](int) { lateContinuationRan = true; }, [](const QString&) {});
    asyncPool().waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    check(failures, !lateWorkRan, QStringLiteral("a work handed over after the end ran"));
    check(failures, !lateContinuationRan, QStringLiteral("a call made after the end continued"));
    check(failures, counters.worksStarted.load() == startedAtEnd, QStringLiteral("a work started after the end"));
    check(failures, counters.continuations.load() == 0, QStringLiteral("a continuation ran after the end began"));
    check(failures, asyncPool().activeThreadCount() == 0, QStringLiteral("a worker is still busy after the end"));
    delete store;
    // A work that still ran now would read freed memory.
    QThread::msleep(50);
}

TEST(AsyncEndTest, QueuedWorkRunsToItsEndAndNoResultIsDeliveredAfterwards)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QStringList failures;
            QObject owner;
            auto* store = new SlowStore;
            Counters counters;
            auto sentinel = std::make_shared<int>(0);
            const int count = 4 * asyncPool().maxThreadCount();
            // Held by the first works until everything is queued, so that the queue is long at the end.
            QSemaphore gate;
            runAsync(
                &owner, [&gate] { gate.acquire(); }, [&counters] { ++counters.continuations; },
                [](const QString&) {});
            queueReads(&owner, store, counters, sentinel, count, 5);
            gate.release();

            const AsyncWorkEnd end = endAsyncWork(std::chrono::seconds(30));
            check(failures, end.drained, QStringLiteral("queued work was dropped although it had time to run"));
            check(failures, store->reads.load() == count,
                  QStringLiteral("%1 of %2 queued reads ran").arg(store->reads.load()).arg(count));
            check(failures, end.undelivered == count + 1,
                  QStringLiteral("%1 undelivered results, expected %2").arg(end.undelivered).arg(count + 1));
            check(failures, sentinel.use_count() == 1,
                  QStringLiteral("%1 holds of the calls' captures are left").arg(sentinel.use_count() - 1));
            checkNothingFollows(failures, &owner, store, counters);
            leave(failures);
        },
        ::testing::ExitedWithCode(0), "");
}

// A queue longer than the patience: what has not started is dropped with everything it held, a work that waits
// on its token (a network transfer) gives up, and what runs ends before the stores go.
TEST(AsyncEndTest, AQueueThatOutlastsThePatienceIsDroppedAndRunningWorkGivesUp)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QStringList failures;
            QObject owner;
            auto* store = new SlowStore;
            Counters counters;
            auto sentinel = std::make_shared<int>(0);
            // Waits as a transfer waits for the network: until its call is cancelled, whoever holds the token.
            QSemaphore transferStarted;
            std::atomic_bool transferGaveUp{false};
            CancellationToken transfer;
            runAsync(
                &owner, transfer,
                [&transferStarted, &transferGaveUp, transfer] {
                    transferStarted.release();
                    while (!transfer.isCancelled())
                        QThread::msleep(1);
                    transferGaveUp = true;
                },
                [&counters] { ++counters.continuations; }, [](const QString&) {});
            transferStarted.acquire();
            const int count = 50 * asyncPool().maxThreadCount();
            queueReads(&owner, store, counters, sentinel, count, 20);

            const AsyncWorkEnd end = endAsyncWork(std::chrono::milliseconds(100));
            check(failures, !end.drained, QStringLiteral("the end waited for the whole queue"));
            check(failures, transferGaveUp.load(), QStringLiteral("the waiting transfer was not cancelled"));
            check(failures, store->reads.load() < count, QStringLiteral("every queued read ran"));
            check(failures, store->reads.load() == counters.worksStarted.load(),
                  QStringLiteral("a read was still running when the end returned"));
            check(failures, end.undelivered == count + 1,
                  QStringLiteral("%1 undelivered results, expected %2").arg(end.undelivered).arg(count + 1));
            check(failures, sentinel.use_count() == 1,
                  QStringLiteral("%1 holds of the calls' captures are left").arg(sentinel.use_count() - 1));
            checkNothingFollows(failures, &owner, store, counters);
            leave(failures);
        },
        ::testing::ExitedWithCode(0), "");
}

// A work that never gives up (a decode that runs on, a call that ignores its token) is not waited for without
// end: the end returns after its grace, says that a work still runs, and leaves what the calls hold in place,
// so that the program can end without freeing what that work still uses.
TEST(AsyncEndTest, AWorkThatNeverEndsIsNotWaitedForBeyondTheGrace)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QStringList failures;
            QObject owner;
            auto sentinel = std::make_shared<int>(0);
            QSemaphore started;
            std::atomic_bool release{false};
            runAsync(
                &owner,
                [&started, &release, sentinel] {
                    started.release();
                    while (!release.load())
                        QThread::msleep(1);
                },
                [sentinel] {}, [](const QString&) {});
            started.acquire();

            const AsyncWorkEnd end = endAsyncWork(std::chrono::milliseconds(50), std::chrono::milliseconds(50));
            check(failures, !end.drained, QStringLiteral("the end found the pool drained"));
            check(failures, end.stillRunning == 1,
                  QStringLiteral("%1 works still running, expected 1").arg(end.stillRunning));
            check(failures, sentinel.use_count() > 1, QStringLiteral("what the running work holds was released"));
            release = true;
            leave(failures);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace yorvane
