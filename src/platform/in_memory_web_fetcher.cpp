/*
 * Looks up the answer under the mutex, then works on a copy with the mutex released. Only the
 * URL's path selects it: "/feed?page=2" gets the answer set for "/feed".
 */
#include "platform/in_memory_web_fetcher.h"

namespace yorvane {

WebResponse InMemoryWebFetcher::get(const WebRequest& request, const CancellationToken& cancel) const
{
    std::optional<Answer> answer;
    {
        const std::lock_guard lock(mutex_);
        requests_.append(request);
        if (const auto it = answers_.constFind(request.url.path()); it != answers_.cend())
            answer = *it;
    }
    // Cancellation comes before the set answer, but the request is already recorded by then.
    if (cancel.isCancelled())
        throw WebFetchError(WebFetchError::Reason::cancelled, QStringLiteral("The request was cancelled."));
    if (!answer)
        return {404, {}};
    if (const auto* error = std::get_if<WebFetchError>(&*answer))
        throw *error;
    return std::get<WebResponse>(*answer);
}

void InMemoryWebFetcher::answer(const QString& path, Answer answer)
{
    const std::lock_guard lock(mutex_);
    answers_.insert(path, std::move(answer));
}

QList<WebRequest> InMemoryWebFetcher::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

} // namespace yorvane
