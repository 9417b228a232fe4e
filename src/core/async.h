#pragma once

// Running blocking work (store calls) off the GUI thread and handing the result back to a QObject.
//
//   runAsync(this, [store = store_, id] { return store->task(id); },
//            [this](YTask task) { setTask(std::move(task)); },
//            [this](const QString& message) { setError(message); });
//
// Call it on the owner's thread. `work` runs on asyncPool() and must own copies of everything it touches. The
// continuation (onResult or onError) runs later on the thread of `owner` (the GUI thread for models), and only
// if `owner` still exists and the call was not cancelled by then; otherwise it is dropped without a word.
// Exceptions derived from yorvane::Error reach onError as their message(); any other exception is logged and
// reaches onError as kGenericErrorMessage. Work, results and callbacks must be copyable (they travel in
// std::function).
//
// Tests switch to inline mode with InlineAsyncScope: work and continuation then run at once inside the call,
// so a model action can be checked right after it returns. Models therefore set their "loading" state before
// calling runAsync, never after.

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>

#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

class QThreadPool;

namespace yorvane {

Q_DECLARE_LOGGING_CATEGORY(lcAsync)

// What a person sees when something failed that we did not foresee.
inline constexpr QStringView kGenericErrorMessage = u"Something went wrong. Please try again.";

// The sentence to publish for a caught exception: an Error worded by the application's wording (its message()
// while none is set), else kGenericErrorMessage (after logging what happened).
QString errorMessageFor(const std::exception_ptr& error);

// How the application words an Error for the person: in their language, by the kind of failure rather than by
// what a lower layer wrote. Set once by the application (core knows neither the lookup nor the kinds); called
// by errorMessageFor on the thread of the failed work. Null goes back to message().
class Error;
using ErrorWording = QString (*)(const Error& error);
void setErrorWording(ErrorWording wording);

// The worker pool of the application. It is our own rather than QThreadPool::globalInstance() so that store
// calls, which may block on a database lock or the network, never starve other users of the global pool, and so
// that the application can wait for exactly its own work before it tears the stores down (endAsyncWork()).
QThreadPool& asyncPool();

// What endAsyncWork() found at the end.
struct AsyncWorkEnd {
    // Whether every work that had been handed to the pool ran; false when some were dropped unstarted.
    bool drained = true;
    // Calls whose continuation never ran (their results or errors were thrown away).
    qsizetype undelivered = 0;
    // Works still running when the end stopped waiting for them. What they use must stay in place: the
    // program then ends at once, without freeing its stores, so that no work can touch a store after it closed.
    int stillRunning = 0;
};

// Ends the application's background work for good. Called once on the GUI thread as the application quits,
// after its event loop has ended and before the stores and Qt's globals go. From the moment it is called,
// runAsync and runAll start nothing and no continuation runs, also none of work that finished earlier.
// Work already handed to the pool still runs, so that a change made just before quitting is kept; if the pool
// has not drained within `patience`, work that has not started is dropped, every CancellationToken reads as
// cancelled (network transfers give up), and the running works get `grace` more to end. Qt's global pool is
// waited for as well, as long. Nothing is waited for without end: a work still running after that is counted
// in stillRunning, and what the calls held is then left as it is (a work may still hand its result over);
// otherwise it is released before the call returns.
AsyncWorkEnd endAsyncWork(std::chrono::milliseconds patience,
                          std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

// Whether endAsyncWork() was called.
bool asyncWorkEnded() noexcept;

// A flag the caller raises to abandon a call. Work may poll it (and hand it to the HTTP layer); a continuation
// of a cancelled call never runs. Copies share one flag. Every token reads as cancelled once endAsyncWork()
// gave up waiting.
class CancellationToken {
public:
    CancellationToken();

    void cancel() const noexcept;
    bool isCancelled() const noexcept;

private:
    std::shared_ptr<std::atomic_bool> flag_;
};

// Latest request wins: each new request takes a ticket, and only the newest ticket's result is published.
// Used on the owner's thread only.
class Generation {
public:
    using Ticket = quint64;

    Ticket next() noexcept { return ++current_; }
    bool isCurrent(Ticket ticket) const noexcept { return ticket == current_; }

private:
    Ticket current_ = 0;
};

// While alive, every runAsync/runAll call runs its work and its continuation synchronously in the caller.
// For tests; scopes nest.
class InlineAsyncScope {
public:
    InlineAsyncScope();
    ~InlineAsyncScope();
    InlineAsyncScope(const InlineAsyncScope&) = delete;
    InlineAsyncScope& operator=(const InlineAsyncScope&) = delete;

    static bool isActive() noexcept;
};

namespace detail {

// Hands a continuation to the owner's thread. Made on the owner's thread when the call starts, because only
// there can we safely know whether the owner still exists when the continuation is due.
class Handoff {
public:
    Handoff(QObject* owner, CancellationToken token);

    // Called at most once per call, from the call's work on the pool (or in the caller in inline mode). Runs
    // `continuation` on the owner's thread if the owner is alive, the call not cancelled and the application's
    // background work not ended by then; synchronously when the call was made in inline mode. An empty
    // continuation only releases what the handoff holds.
    void deliver(std::function<void()> continuation) const;

    bool isCancelled() const noexcept { return token_.isCancelled(); }
    bool isInline() const noexcept { return inline_; }
    // Made after endAsyncWork(): its call starts nothing.
    bool isRefused() const noexcept { return !inline_ && !relay_; }

private:
    QPointer<QObject> owner_;
    CancellationToken token_;
    // Lives on the owner's thread; deleted by the delivered continuation, or by endAsyncWork() for a call
    // that never delivered (dropped unstarted, or delivered too late). Posting to it is safe until then.
    QObject* relay_ = nullptr;
    bool inline_;
};

// Runs `job` on the pool, or right away in inline mode.
void start(bool inlineMode, std::function<void()> job);

template <typename Work>
using WorkResult = std::invoke_result_t<Work&>;

} // namespace detail

// Runs `work` on the pool; onResult(result) — or onResult() when work returns void — or onError(message) on
// the owner's thread afterwards.
template <typename Work, typename OnResult, typename OnError>
void runAsync(QObject* owner, const CancellationToken& token, Work work, OnResult onResult, OnError onError)
{
    using Result = detail::WorkResult<Work>;
    const detail::Handoff handoff(owner, token);
    if (handoff.isRefused())
        return;
    detail::start(handoff.isInline(), [handoff, work = std::move(work), onResult = std::move(onResult),
                                       onError = std::move(onError)]() mutable {
        if (handoff.isCancelled()) {
            handoff.deliver({});
            return;
        }
        std::function<void()> continuation;
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                continuation = std::move(onResult);
            } else {
                Result result = work();
                continuation = [onResult = std::move(onResult), result = std::move(result)]() mutable {
                    onResult(std::move(result));
                };
            }
        } catch (...) {
            continuation = [onError = std::move(onError), message = errorMessageFor(std::current_exception())] {
                onError(message);
            };
        }
        handoff.deliver(std::move(continuation));
    });
}

template <typename Work, typename OnResult, typename OnError>
void runAsync(QObject* owner, Work work, OnResult onResult, OnError onError)
{
    runAsync(owner, CancellationToken(), std::move(work), std::move(onResult), std::move(onError));
}

// Runs every work of the tuple in parallel on the pool; when all have finished, onResult(r1, r2, ...) on the
// owner's thread, or onError with the message of the failed work that comes first in the tuple.
template <typename... Works, typename OnResult, typename OnError>
void runAll(QObject* owner, const CancellationToken& token, std::tuple<Works...> works, OnResult onResult,
            OnError onError)
{
    static_assert(sizeof...(Works) > 0, "runAll needs at least one work");
    static_assert((!std::is_void_v<detail::WorkResult<Works>> && ...), "works joined by runAll return values");

    struct Join {
        std::tuple<std::optional<detail::WorkResult<Works>>...> results;
        std::array<std::exception_ptr, sizeof...(Works)> errors;
        std::atomic<std::size_t> remaining{sizeof...(Works)};
    };
    const detail::Handoff handoff(owner, token);
    if (handoff.isRefused())
        return;
    auto join = std::make_shared<Join>();

    // The last work to finish (whichever it is) hands the joined outcome over.
    auto finish = std::make_shared<std::function<void()>>(
        [join, handoff, onResult = std::move(onResult), onError = std::move(onError)]() mutable {
            if (handoff.isCancelled()) { // results may be missing; the continuation would be dropped anyway
                handoff.deliver({});
                return;
            }
            for (const std::exception_ptr& error : join->errors) {
                if (error) {
                    handoff.deliver([onError = std::move(onError), message = errorMessageFor(error)] {
                        onError(message);
                    });
                    return;
                }
            }
            handoff.deliver([join, onResult = std::move(onResult)]() mutable {
                std::apply([&](auto&... results) { onResult(std::move(*results)...); }, join->results);
            });
        });

    auto launch = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
        detail::start(handoff.isInline(), [join, handoff, finish, work = std::get<I>(std::move(works))]() mutable {
            if (!handoff.isCancelled()) {
                try {
                    std::get<I>(join->results).emplace(work());
                } catch (...) {
                    join->errors[I] = std::current_exception();
                }
            }
            if (join->remaining.fetch_sub(1, std::memory_order_acq_rel) == 1)
                (*finish)();
        });
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (launch(std::integral_constant<std::size_t, I>{}), ...);
    }(std::index_sequence_for<Works...>{});
}

template <typename... Works, typename OnResult, typename OnError>
void runAll(QObject* owner, std::tuple<Works...> works, OnResult onResult, OnError onError)
{
    runAll(owner, CancellationToken(), std::move(works), std::move(onResult), std::move(onError));
}

// Lets `value` go on the pool: a large value (a window of a hundred thousand rows) then costs the GUI thread
// nothing to free. At once, in the caller, in inline mode and once the application's background work ended.
template <typename T>
void releaseInBackground(T&& value)
{
    auto held = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
    if (InlineAsyncScope::isActive() || asyncWorkEnded())
        return;
    detail::start(false, [held = std::move(held)]() mutable { held.reset(); });
}

} // namespace yorvane
