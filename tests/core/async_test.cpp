/*
 * Checks that work handed to runAsync and runAll runs on asyncPool() and that its result or error
 * comes back through the event loop on the owner's thread. A case starts the calls, waits for the
 * pool or the event loop, and then looks at locals that the lambdas filled through references, so
 * those locals have to outlive the calls. Semaphores pin the order in which works start and end.
 * Under an InlineAsyncScope the same calls are complete when they return, and nothing has to be
 * waited for.
 */
#include "core/async.h"
#include "core/error.h"
#include "support/message_capture.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace yorvane {
namespace {

// An upper bound, not a delay: the waits end as soon as their condition holds, and a call that
// hangs fails its case after five seconds instead of blocking the run.
constexpr int kWaitMs = 5000;

// Every case leaves no work running and no continuation queued behind it.
class AsyncTest : public ::testing::Test {
protected:
    void TearDown() override { drain(); }

    // The order matters: a work that ends on the pool queues its continuation, so the pool must be
    // idle before the queue is emptied. The other way round, a work ending late would leave its
    // continuation behind. A failed ASSERT leaves only this function, not the case that called it.
    static void drain()
    {
        ASSERT_TRUE(asyncPool().waitForDone(kWaitMs));
        QCoreApplication::sendPostedEvents();
    }

    QThread* const gui = QThread::currentThread();
};

// Collects what lcAsync logs while alive.
class AsyncLog : public test::MessageCapture {
public:
    AsyncLog()
        : MessageCapture(category(lcAsync().categoryName()))
    {
    }
};

TEST_F(AsyncTest, WorkRunsOnThePoolAndTheContinuationOnTheOwnersThread)
{
    QObject owner;
    QThread* workThread = nullptr;
    QThread* resultThread = nullptr;
    std::optional<int> result;
    runAsync(
        &owner, [&] { workThread = QThread::currentThread(); return 42; },
        [&](int value) { resultThread = QThread::currentThread(); result = value; },
        [](const QString& message) { FAIL() << message.toStdString(); });
    // No events are handled between the call and this line, so even a work that has already ended
    // cannot have set the result.
    EXPECT_FALSE(result) << "the continuation must wait for the event loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, kWaitMs));
    EXPECT_EQ(*result, 42);
    EXPECT_NE(workThread, gui);
    EXPECT_EQ(resultThread, gui);

    // Work returning nothing gets a continuation without arguments; errors take the same way back.
    bool done = false;
    QString error;
    QThread* errorThread = nullptr;
    runAsync(&owner, [] {}, [&] { done = true; }, [](const QString&) {});
    runAsync(
        &owner, [] { throw Error(QStringLiteral("The list is gone.")); }, [] {},
        [&](const QString& message) { errorThread = QThread::currentThread(); error = message; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done && !error.isEmpty(); }, kWaitMs));
    EXPECT_EQ(error, "The list is gone.");
    EXPECT_EQ(errorThread, gui);
}

TEST_F(AsyncTest, ContinuationIsDroppedWhenTheOwnerDiesFirst)
{
    // Starts without permits, so all three works block in acquire() until the doomed owner has
    // been destroyed.
    QSemaphore release;
    auto doomed = std::make_unique<QObject>();
    QObject survivor;
    bool doomedResult = false;
    bool doomedError = false;
    bool survivorResult = false;
    runAsync(doomed.get(), [&] { release.acquire(); return 1; }, [&](int) { doomedResult = true; },
             [&](const QString&) { doomedError = true; });
    runAsync(doomed.get(), [&] { release.acquire(); throw std::runtime_error("late"); }, [] {},
             [&](const QString&) { doomedError = true; });
    runAsync(&survivor, [&] { release.acquire(); return 2; }, [&](int) { survivorResult = true; },
             [](const QString&) {});

    doomed.reset();
    // One permit for each work. A pool with fewer than three threads also gets through, because a
    // queued work finds its permit when its turn comes.
    release.release(3);
    drain();
    // The survivor's result shows that queued continuations were delivered, which gives the two
    // false flags below their meaning.
    EXPECT_TRUE(survivorResult);
    EXPECT_FALSE(doomedResult);
    EXPECT_FALSE(doomedError);
}

TEST_F(AsyncTest, ErrorsReachOnErrorAsThePersonsSentence)
{
    struct Case {
        const char* what;
        std::function<int()> work;
        QString expected;
        bool logged;
    };
    const QString generic = kGenericErrorMessage.toString();
    const std::vector<Case> cases = {
        {"our error", [] () -> int { throw Error(QStringLiteral("The project was deleted.")); },
         "The project was deleted.", false},
        {"a subclass keeps its own message",
         [] () -> int { throw DecodingError(QStringLiteral("due"), QStringLiteral("not a day")); },
         DecodingError(QStringLiteral("due"), QStringLiteral("not a day")).message(), false},
        {"a standard exception", [] () -> int { throw std::out_of_range("index 7"); }, generic, true},
        {"anything else", [] () -> int { throw 7; }, generic, true},
    };
    EXPECT_EQ(generic, "Something went wrong. Please try again.");

    // Inline, the error is there as soon as runAsync returns, so each case can be checked without
    // waiting.
    InlineAsyncScope inlineMode;
    QObject owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AsyncLog log;
        std::optional<QString> error;
        runAsync(&owner, c.work, [](int) { FAIL() << "no result expected"; },
                 [&](const QString& message) { error = message; });
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, c.expected);
        EXPECT_EQ(!log.messages().isEmpty(), c.logged) << log.messages().join('\n').toStdString();
    }
}

TEST_F(AsyncTest, InlineModeRunsWorkAndContinuationInTheCall)
{
    InlineAsyncScope inlineMode;
    QObject owner;
    QThread* workThread = nullptr;
    std::optional<QString> result;
    runAsync(&owner, [&] { workThread = QThread::currentThread(); return QStringLiteral("ready"); },
             [&](QString value) { result = value; }, [](const QString&) {});
    EXPECT_EQ(workThread, gui);
    EXPECT_EQ(result, "ready");

    std::optional<std::pair<int, QString>> joined;
    runAll(&owner, std::make_tuple([] { return 1; }, [] { return QStringLiteral("two"); }),
           [&](int a, QString b) { joined = std::pair(a, b); }, [](const QString&) {});
    EXPECT_EQ(joined, std::pair(1, QStringLiteral("two")));
    EXPECT_EQ(asyncPool().activeThreadCount(), 0);
}

// A value let go in the background is freed on the pool, never on the caller's thread; in inline mode at once.
TEST_F(AsyncTest, ReleasedValuesAreFreedOnThePoolOrAtOnceInline)
{
    struct Freed {
        std::shared_ptr<std::atomic<QThread*>> on;
        explicit Freed(std::shared_ptr<std::atomic<QThread*>> where)
            : on(std::move(where))
        {
        }
        // Moving empties the source's pointer, so a moved-from shell records nothing when it dies
        // on the caller's thread. Only the object that still holds the pointer stores its thread.
        Freed(Freed&&) = default;
        ~Freed()
        {
            if (on)
                on->store(QThread::currentThread());
        }
    };
    const auto background = std::make_shared<std::atomic<QThread*>>(nullptr);
    releaseInBackground(Freed(background));
    ASSERT_TRUE(asyncPool().waitForDone(kWaitMs));
    ASSERT_NE(background->load(), nullptr);
    EXPECT_NE(background->load(), gui);

    InlineAsyncScope inlineMode;
    const auto inlined = std::make_shared<std::atomic<QThread*>>(nullptr);
    releaseInBackground(Freed(inlined));
    EXPECT_EQ(inlined->load(), gui);
}

TEST_F(AsyncTest, CancelledCallsNeverContinue)
{
    QObject owner;
    // Takes arguments of any number and type, so it can stand for a result callback with or
    // without a value and for the error callback.
    auto failOnResult = [](auto&&...) { ADD_FAILURE() << "a cancelled call continued"; };

    // Cancelled before the work starts: the work is skipped.
    {
        // The scope ends with this block; the calls after it go to the pool again.
        InlineAsyncScope inlineMode;
        CancellationToken token;
        token.cancel();
        bool ran = false;
        runAsync(&owner, token, [&] { ran = true; }, failOnResult, failOnResult);
        EXPECT_FALSE(ran);
    }

    // The work sees the flag while it runs and gives up.
    CancellationToken polled;
    QSemaphore started;
    bool sawCancel = false;
    // The token is captured by value, and the copy must see the cancel() made on the original
    // below. Waiting for started first makes sure the work is running; cancelled earlier, it would
    // be skipped and sawCancel would stay false.
    runAsync(&owner, polled, [&, polled] {
        started.release();
        QElapsedTimer timer;
        timer.start();
        while (!polled.isCancelled() && timer.elapsed() < kWaitMs)
            QThread::msleep(1);
        sawCancel = polled.isCancelled();
        return 0;
    }, failOnResult, failOnResult);
    ASSERT_TRUE(started.tryAcquire(1, kWaitMs));
    polled.cancel();
    drain();
    EXPECT_TRUE(sawCancel);

    // Cancelled after the work finished but before its result was delivered.
    CancellationToken late;
    bool finished = false;
    runAsync(&owner, late, [&] { finished = true; return 0; }, failOnResult, failOnResult);
    // Waits for the pool but handles no events, so the result is still queued when the token is
    // cancelled.
    ASSERT_TRUE(asyncPool().waitForDone(kWaitMs));
    late.cancel();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(finished);

    // The same for a joined call.
    CancellationToken joined;
    runAll(&owner, joined, std::make_tuple([] { return 1; }, [] { return 2; }), failOnResult, failOnResult);
    ASSERT_TRUE(asyncPool().waitForDone(kWaitMs));
    joined.cancel();
    QCoreApplication::sendPostedEvents();
}

TEST_F(AsyncTest, RunAllRunsWorksTogetherAndJoinsThem)
{
    ASSERT_GE(asyncPool().maxThreadCount(), 2);
    QObject owner;
    // Each work waits until the other has started, which only succeeds if they run at the same time.
    QSemaphore first, second;
    std::optional<std::tuple<int, QString>> result;
    QThread* resultThread = nullptr;
    runAll(&owner,
           std::make_tuple(
               [&] {
                   // Run one after the other in this order, the first work would wait in vain and
                   // return -1, while the second would still find its permit and return "both";
                   // the expected 1 is what proves the overlap.
                   first.release();
                   return second.tryAcquire(1, kWaitMs) ? 1 : -1;
               },
               [&] {
                   second.release();
                   return first.tryAcquire(1, kWaitMs) ? QStringLiteral("both") : QStringLiteral("alone");
               }),
           [&](int a, QString b) {
               resultThread = QThread::currentThread();
               result = std::tuple(a, b);
           },
           [](const QString& message) { FAIL() << message.toStdString(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, kWaitMs));
    EXPECT_EQ(*result, std::tuple(1, QStringLiteral("both")));
    EXPECT_EQ(resultThread, gui);

    // With several failures the first work's error is reported, once, after all have ended.
    InlineAsyncScope inlineMode;
    QStringList errors;
    bool lastRan = false;
    runAll(&owner,
           std::make_tuple([]() -> int { throw std::runtime_error("boom"); },
                           []() -> int { throw Error(QStringLiteral("Second failed.")); },
                           [&] { lastRan = true; return 3; }),
           [](int, int, int) { ADD_FAILURE() << "no result expected"; },
           [&](const QString& message) { errors.append(message); });
    // A list with one entry checks both the choice and the number of calls: the first work's
    // runtime_error gives the generic sentence, and "Second failed." is not reported.
    EXPECT_EQ(errors, QStringList{kGenericErrorMessage.toString()});
    EXPECT_TRUE(lastRan);
}

TEST_F(AsyncTest, GenerationKeepsOnlyTheLatestRequest)
{
    QObject owner;
    Generation generation;
    QStringList published;
    QSemaphore releaseSlow;

    // The ticket is drawn on the caller's thread before the work is queued, so tickets follow the
    // order of the requests and not the order in which works end. It is captured by value because
    // each continuation has to compare its own.
    auto load = [&](QString text, bool slow) {
        const Generation::Ticket ticket = generation.next();
        runAsync(&owner, [text, slow, &releaseSlow] {
            if (slow)
                releaseSlow.acquire();
            return text;
        }, [&, ticket](QString value) {
            if (generation.isCurrent(ticket))
                published.append(value);
        }, [](const QString&) {});
    };
    // The stale work holds one pool thread until released, so the fresh one needs a second thread
    // to end first. When the stale result is delivered at last, a newer ticket has replaced its
    // own and the value is dropped.
    load(QStringLiteral("stale"), true);
    load(QStringLiteral("fresh"), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !published.isEmpty(); }, kWaitMs));
    releaseSlow.release();
    drain();
    EXPECT_EQ(published, QStringList{"fresh"});
}

} // namespace
} // namespace yorvane
