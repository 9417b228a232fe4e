/*
 * Runs reads on the worker pool ahead of the code that needs them and hands each answer to one
 * taker. begin fills a shared pending list and queues the work, claim takes an entry off the list,
 * and answer runs the work or waits for it. The mutex guards only the list; a claim's atomic flag
 * decides which thread does the reading.
 */
#include "features/home/home_read_ahead.h"

#include "core/async.h"

#include <QMutex>
#include <QThreadPool>

#include <atomic>
#include <future>

namespace yorvane::home_read_ahead {

// Whoever begins the read first runs it, a worker or its taker, so that a taker never waits for work still
// queued behind its own.
struct Claim {
    std::weak_ptr<const void> area;
    const void* address = nullptr;
    QString name;
    QString day;
    std::function<std::any()> work;
    std::atomic<bool> begun{false};
    std::promise<std::any> promise;
    // Must be declared after the promise, because members are initialised in order and this one
    // uses it.
    std::shared_future<std::any> answer = promise.get_future().share();

    void runUnlessBegun()
    {
        // exchange lets exactly one caller through; a second set_value on the promise would throw.
        if (begun.exchange(true))
            return;
        try {
            promise.set_value(work());
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
        // What the read held (its store among them) goes with it.
        work = {};
    }
};

namespace {

QMutex readsGuard;

std::vector<Claimed>& pendingReads()
{
    static std::vector<Claimed> reads;
    return reads;
}

} // namespace

void begin(const QString& day, std::vector<Read> reads)
{
    std::vector<Claimed> started;
    for (Read& read : reads) {
        auto entry = std::make_shared<Claim>();
        entry->area = read.area;
        entry->address = read.area.get();
        entry->name = read.name;
        entry->day = day;
        entry->work = std::move(read.work);
        started.push_back(entry);
    }
    {
        const QMutexLocker lock(&readsGuard);
        pendingReads() = started;
    }
    // Each job shares ownership of its entry, so a read dropped from the list still runs safely to
    // its end.
    for (const Claimed& entry : started)
        asyncPool().start([entry] { entry->runUnlessBegun(); });
}

Claimed claim(const void* area, const QString& name, const QString& day)
{
    const QMutexLocker lock(&readsGuard);
    auto& reads = pendingReads();
    for (auto it = reads.begin(); it != reads.end(); ++it) {
        const Claimed& entry = *it;
        // The expiry check matters because a new area may be given the address of one that is
        // gone.
        if (entry->address == area && !entry->area.expired() && entry->name == name && entry->day == day) {
            // Copied before the erase, which ends the life of the element `entry` refers to.
            Claimed found = entry;
            reads.erase(it);
            return found;
        }
    }
    return nullptr;
}

std::any answer(const Claimed& claimed)
{
    claimed->runUnlessBegun();
    return claimed->answer.get();
}

void end()
{
    const QMutexLocker lock(&readsGuard);
    pendingReads().clear();
}

} // namespace yorvane::home_read_ahead
