#pragma once

#include "platform/web_fetcher.h"

#include <chrono>

namespace yorvane {

// WebFetcher over libcurl: TLS peers and host names verified, no cookie engine, no redirects, a time limit
// for the whole request and a cap on the body. Each call uses its own handle, so calls never share state.
class CurlWebFetcher : public WebFetcher {
public:
    struct Options {
        std::chrono::milliseconds timeout{10'000};
        qint64 maxBodyBytes = 1024 * 1024;
    };

    CurlWebFetcher();
    explicit CurlWebFetcher(Options options);

    WebResponse get(const WebRequest& request, const CancellationToken& cancel = {}) const override;

private:
    Options options_;
};

} // namespace yorvane
