#pragma once

#include "platform/web_fetcher.h"

#include <QHash>
#include <QList>
#include <QString>

#include <mutex>
#include <variant>

namespace yorvane {

// The web fetcher of callers' tests: answers come from a table by URL path, every request is recorded. A path
// without an answer gets status 404 and an empty body; an answer may also be an error to throw.
class InMemoryWebFetcher : public WebFetcher {
public:
    using Answer = std::variant<WebResponse, WebFetchError>;

    WebResponse get(const WebRequest& request, const CancellationToken& cancel = {}) const override;

    void answer(const QString& path, Answer answer);
    QList<WebRequest> requests() const;

private:
    mutable std::mutex mutex_;
    QHash<QString, Answer> answers_;
    mutable QList<WebRequest> requests_;
};

} // namespace yorvane
