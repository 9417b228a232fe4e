/*
 * Plays the update steps from preset answers. Each step locks the mutex, passes through record(),
 * which notes its name and may block it there, and then gives its answer. The answer is read only
 * after that, so one set while the step is held still counts. The steps are independent: none
 * checks that an earlier one ran.
 */
#include "platform/in_memory_update_engine.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Copies the answer out or throws a copy of its error, so one set answer serves repeated calls
// until it is replaced.
template <typename T>
T take(const std::variant<T, UpdateError>& answer)
{
    if (const auto* error = std::get_if<UpdateError>(&answer))
        throw *error;
    return std::get<T>(answer);
}

} // namespace

InMemoryUpdateEngine::InMemoryUpdateEngine(UpdateSetup setup)
    : setup_(std::move(setup))
{
}

FeedPreflight InMemoryUpdateEngine::preflight(const CancellationToken&)
{
    std::unique_lock lock(mutex_);
    record(lock, u"preflight"_s);
    return preflight_;
}

std::optional<UpdateItem> InMemoryUpdateEngine::check()
{
    std::unique_lock lock(mutex_);
    record(lock, u"check"_s);
    return take(check_);
}

QString InMemoryUpdateEngine::download(const UpdateItem&, const CancellationToken&)
{
    std::unique_lock lock(mutex_);
    record(lock, u"download"_s);
    return download_ ? take(*download_) : u"/cache/update.tar.gz"_s;
}

QString InMemoryUpdateEngine::stage(const UpdateItem& item, const QString&)
{
    std::unique_lock lock(mutex_);
    record(lock, u"stage"_s);
    // Without a set answer the folder follows the item: build "42" gives "/data/versions/42".
    return stage_ ? take(*stage_) : u"/data/versions/"_s + item.build;
}

void InMemoryUpdateEngine::installOnQuit(const QString& stagedFolder)
{
    std::unique_lock lock(mutex_);
    record(lock, u"installOnQuit"_s);
    installed_ = stagedFolder;
}

// The caller passes its lock on mutex_, already held. Waiting gives the mutex up, so calls(),
// release() and the answer setters get through while a step is held. An empty heldCall_ matches no
// step name and holds nothing.
void InMemoryUpdateEngine::record(std::unique_lock<std::mutex>& lock, const QString& call)
{
    calls_.append(call);
    released_.wait(lock, [&] { return heldCall_ != call; });
}

// The hold goes by name and stays: later calls of that name stop too, until release() or a
// holdAt() with another name.
void InMemoryUpdateEngine::holdAt(const QString& call)
{
    {
        const std::lock_guard lock(mutex_);
        heldCall_ = call;
    }
    // A call held until now goes on once another is held.
    released_.notify_all();
}

void InMemoryUpdateEngine::release()
{
    {
        const std::lock_guard lock(mutex_);
        heldCall_.clear();
    }
    released_.notify_all();
}

void InMemoryUpdateEngine::answerPreflight(FeedPreflight answer)
{
    const std::lock_guard lock(mutex_);
    preflight_ = std::move(answer);
}

void InMemoryUpdateEngine::answerCheck(Answer<std::optional<UpdateItem>> answer)
{
    const std::lock_guard lock(mutex_);
    check_ = std::move(answer);
}

void InMemoryUpdateEngine::answerDownload(Answer<QString> answer)
{
    const std::lock_guard lock(mutex_);
    download_ = std::move(answer);
}

void InMemoryUpdateEngine::answerStage(Answer<QString> answer)
{
    const std::lock_guard lock(mutex_);
    stage_ = std::move(answer);
}

QStringList InMemoryUpdateEngine::calls() const
{
    const std::lock_guard lock(mutex_);
    return calls_;
}

QString InMemoryUpdateEngine::installed() const
{
    const std::lock_guard lock(mutex_);
    return installed_;
}

} // namespace yorvane
