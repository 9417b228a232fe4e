#include "platform/in_memory_update_engine.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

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
    const std::lock_guard lock(mutex_);
    calls_.append(u"preflight"_s);
    return preflight_;
}

std::optional<UpdateItem> InMemoryUpdateEngine::check()
{
    const std::lock_guard lock(mutex_);
    calls_.append(u"check"_s);
    return take(check_);
}

QString InMemoryUpdateEngine::download(const UpdateItem&)
{
    const std::lock_guard lock(mutex_);
    calls_.append(u"download"_s);
    return download_ ? take(*download_) : u"/cache/update.tar.gz"_s;
}

QString InMemoryUpdateEngine::stage(const UpdateItem& item, const QString&)
{
    const std::lock_guard lock(mutex_);
    calls_.append(u"stage"_s);
    return stage_ ? take(*stage_) : u"/data/versions/"_s + item.build;
}

void InMemoryUpdateEngine::installOnQuit(const QString& stagedFolder)
{
    const std::lock_guard lock(mutex_);
    calls_.append(u"installOnQuit"_s);
    installed_ = stagedFolder;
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
