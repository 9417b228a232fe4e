#include "core/async.h"

#include "core/error.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <typeinfo>

namespace yorvane {

Q_LOGGING_CATEGORY(lcAsync, "yorvane.async")

namespace {

std::atomic<int> g_inlineScopes{0};

} // namespace

QString errorMessageFor(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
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

bool CancellationToken::isCancelled() const noexcept { return flag_->load(std::memory_order_acquire); }

InlineAsyncScope::InlineAsyncScope() { g_inlineScopes.fetch_add(1); }

InlineAsyncScope::~InlineAsyncScope() { g_inlineScopes.fetch_sub(1); }

bool InlineAsyncScope::isActive() noexcept { return g_inlineScopes.load() > 0; }

namespace detail {

Handoff::Handoff(QObject* owner, CancellationToken token)
    : owner_(owner)
    , token_(std::move(token))
    , inline_(InlineAsyncScope::isActive())
{
    Q_ASSERT(owner);
    Q_ASSERT(owner->thread() == QThread::currentThread());
    if (!inline_)
        relay_ = new QObject;
}

void Handoff::deliver(std::function<void()> continuation) const
{
    auto run = [owner = owner_, token = token_, relay = relay_, continuation = std::move(continuation)] {
        if (relay)
            relay->deleteLater();
        if (continuation && owner && !token.isCancelled())
            continuation();
    };
    if (inline_)
        run();
    else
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
