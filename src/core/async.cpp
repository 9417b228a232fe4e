#include "core/async.h"

#include "core/error.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <mutex>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace yorvane {

Q_LOGGING_CATEGORY(lcAsync, "yorvane.async")

namespace {

std::atomic<int> g_inlineScopes{0};

// Set once, by endAsyncWork(): no call starts or delivers any more.
std::atomic_bool g_ended{false};
// Set when endAsyncWork() stopped waiting for the queue: every token reads as cancelled.
std::atomic_bool g_abandoned{false};

// The relays of calls that have not delivered yet, so that the end of the application's work can free those
// that never will. Each relay is added and removed on its owner's thread.
std::mutex g_relaysMutex;
std::unordered_set<QObject*>& undeliveredRelays()
{
    static std::unordered_set<QObject*> relays;
    return relays;
}

QObject* newRelay()
{
    auto* relay = new QObject;
    const std::lock_guard lock(g_relaysMutex);
    undeliveredRelays().insert(relay);
    return relay;
}

void releaseRelay(QObject* relay)
{
    {
        const std::lock_guard lock(g_relaysMutex);
        undeliveredRelays().erase(relay);
    }
    relay->deleteLater();
}

// Deletes the relays of this thread whose call never delivered, with the continuations posted to them; the
// number deleted. Only once no work runs any more, since a work may still post to its relay until then.
qsizetype deleteUndeliveredRelays()
{
    std::vector<QObject*> ours;
    {
        const std::lock_guard lock(g_relaysMutex);
        for (auto it = undeliveredRelays().begin(); it != undeliveredRelays().end();) {
            if ((*it)->thread() == QThread::currentThread()) {
                ours.push_back(*it);
                it = undeliveredRelays().erase(it);
            } else {
                ++it;
            }
        }
    }
    // Deleting a relay removes the events posted to it, which frees the continuations they carry.
    for (QObject* relay : ours)
        delete relay;
    return qsizetype(ours.size());
}

} // namespace

namespace {
std::atomic<ErrorWording> g_errorWording{nullptr};
} // namespace

void setErrorWording(ErrorWording wording) { g_errorWording.store(wording, std::memory_order_release); }

QString errorMessageFor(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        if (const ErrorWording wording = g_errorWording.load(std::memory_order_acquire))
            return wording(e);
        return e.message();
    } catch (const std::exception& e) {
        qCWarning(lcAsync) << "Unexpected failure in background work:" << typeid(e).name() << e.what();
    } catch (...) {
        qCWarning(lcAsync) << "Unexpected failure in background work: an exception of unknown type";
    }
    return kGenericErrorMessage.toString();
}

QThreadPool& asyncPool()
{
    // Works mostly wait (on the database lock, on the network) rather than compute, so a small machine still
    // gets a few of them in flight.
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setObjectName(QStringLiteral("yorvane-async"));
        pool.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        return true;
    }();
    Q_UNUSED(configured);
    return pool;
}

CancellationToken::CancellationToken()
    : flag_(std::make_shared<std::atomic_bool>(false))
{
}

void CancellationToken::cancel() const noexcept { flag_->store(true, std::memory_order_release); }

bool CancellationToken::isCancelled() const noexcept
{
    return flag_->load(std::memory_order_acquire) || g_abandoned.load(std::memory_order_acquire);
}

AsyncWorkEnd endAsyncWork(std::chrono::milliseconds patience, std::chrono::milliseconds grace)
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    g_ended.store(true, std::memory_order_release);
    AsyncWorkEnd end;
    QThreadPool& pool = asyncPool();
    if (!pool.waitForDone(int(patience.count()))) {
        end.drained = false;
        pool.clear();
        g_abandoned.store(true, std::memory_order_release);
        if (!pool.waitForDone(int(grace.count())))
            end.stillRunning += pool.activeThreadCount();
    }
    QThreadPool* global = QThreadPool::globalInstance();
    if (!global->waitForDone(int(std::max(grace, patience).count())))
        end.stillRunning += global->activeThreadCount();
    if (end.stillRunning > 0) {
        // A running work may still post to its relay: the relays stay, and the program ends without them.
        qCWarning(lcAsync) << "Background work ended with" << end.stillRunning << "works still running";
        return end;
    }
    end.undelivered = deleteUndeliveredRelays();
    qCDebug(lcAsync) << "Background work ended;" << (end.drained ? "every queued work ran," : "queued works dropped,")
                     << end.undelivered << "results not delivered";
    return end;
}

bool asyncWorkEnded() noexcept { return g_ended.load(std::memory_order_acquire); }

InlineAsyncScope::InlineAsyncScope() { g_inlineScopes.fetch_add(1); }

InlineAsyncScope::~InlineAsyncScope() { g_inlineScopes.fetch_sub(1); }

bool InlineAsyncScope::isActive() noexcept { return g_inlineScopes.load() > 0; }

namespace detail {

Handoff::Handoff(QObject* owner, CancellationToken token)
    : owner_(owner)
    , token_(std::move(token))
    , inline_(false)
{
    Q_ASSERT(owner);
    Q_ASSERT(owner->thread() == QThread::currentThread());
    if (asyncWorkEnded())
        return;
    inline_ = InlineAsyncScope::isActive();
    if (!inline_)
        relay_ = newRelay();
}

void Handoff::deliver(std::function<void()> continuation) const
{
    auto run = [owner = owner_, token = token_, relay = relay_, continuation = std::move(continuation)] {
        if (relay)
            releaseRelay(relay);
        if (continuation && owner && !token.isCancelled() && !asyncWorkEnded())
            continuation();
    };
    if (inline_)
        run();
    else if (relay_ && !asyncWorkEnded())
        QMetaObject::invokeMethod(relay_, std::move(run), Qt::QueuedConnection);
}

void start(bool inlineMode, std::function<void()> job)
{
    if (inlineMode)
        job();
    else
        asyncPool().start(std::move(job));
}

} // namespace detail

} // namespace yorvane
