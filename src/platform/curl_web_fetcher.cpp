/*
 * Performs one blocking HTTP GET through libcurl and returns status and body, or throws
 * WebFetchError. A WebTransfer on the stack of `get` links the handle to its two callbacks: one
 * gathers the body under a size cap, the other polls the cancellation token. When the transfer
 * fails, `failure` looks at that shared state first and at libcurl's code second. An HTTP error
 * status such as 404 is not a failure here; it comes back as a normal response.
 */
#include "platform/curl_web_fetcher.h"

#include "platform/curl_failure.h"
#include "platform/curl_library.h"
#include "platform/system_library.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

struct WebTransfer {
    QByteArray body;
    qint64 limit = 0;
    // Carries the real reason out of `collectBody`, since libcurl itself reports just a failed
    // write.
    bool overLimit = false;
    const CancellationToken* cancel = nullptr;
};

size_t collectBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<WebTransfer*>(user);
    const qint64 length = qint64(size * count);
    // Checked before appending, so the body never grows past the limit. With a limit of 1,048,576
    // and 1,040,000 bytes held, a chunk of 16,384 would make 1,056,384 and is refused; a body of
    // exactly the limit passes.
    if (transfer->body.size() + length > transfer->limit) {
        transfer->overLimit = true;
        return 0; // stops the transfer
    }
    transfer->body.append(data, qsizetype(length));
    return size * count;
}

int checkCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* transfer = static_cast<const WebTransfer*>(user);
    // A non-zero value makes libcurl end with CURLE_ABORTED_BY_CALLBACK, which `curlFailure` turns
    // into `cancelled`.
    return transfer->cancel->isCancelled() ? 1 : 0;
}

WebFetchError failure(CURLcode code, const char* buffer, const WebTransfer& transfer)
{
    using Reason = WebFetchError::Reason;
    // Must come before the code is looked at: the refused write would otherwise be reported as
    // `other`.
    if (transfer.overLimit)
        return {Reason::tooLarge, u"The answer was larger than expected."_s};
    const CurlFailure failed = curlFailure(code, buffer);
    switch (failed.kind) {
    case CurlFailure::Kind::cannotConnect:
        return {Reason::cannotConnect, u"The server could not be reached: %1"_s.arg(failed.detail)};
    case CurlFailure::Kind::timedOut:
        return {Reason::timedOut, u"The request timed out."_s};
    case CurlFailure::Kind::cancelled:
        return {Reason::cancelled, u"The request was cancelled."_s};
    case CurlFailure::Kind::tls:
        return {Reason::tls, u"A secure connection to the server could not be made: %1"_s.arg(failed.detail)};
    case CurlFailure::Kind::tooLarge:
        return {Reason::tooLarge, u"The answer was larger than expected."_s};
    case CurlFailure::Kind::other:
        break;
    }
    return {Reason::other, u"The connection to the server failed: %1"_s.arg(failed.detail)};
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curlLibrary().easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curlLibrary().slist_free_all(list); }
};

} // namespace

CurlWebFetcher::CurlWebFetcher()
    : CurlWebFetcher(Options{})
{
}

CurlWebFetcher::CurlWebFetcher(Options options)
    : options_(options)
{
}

WebResponse CurlWebFetcher::get(const WebRequest& request, const CancellationToken& cancel) const
{
    if (!isAllowedAddress(request.url))
        throw WebFetchError(WebFetchError::Reason::refusedAddress, u"The address is not a secure web address."_s);
    if (cancel.isCancelled())
        throw WebFetchError(WebFetchError::Reason::cancelled, u"The request was cancelled."_s);
    try {
        // Loads the library inside the try block, so that a load failure reaches the caller as a
        // WebFetchError. The calls below and the deleters then use the library already loaded.
        curlLibrary();
    } catch (const SystemLibraryError& error) {
        throw WebFetchError(WebFetchError::Reason::other, error.message());
    }
    const std::unique_ptr<CURL, EasyDeleter> easy(curlLibrary().easy_init());
    CURL* h = easy.get();
    WebTransfer transfer;
    transfer.limit = options_.maxBodyBytes;
    transfer.cancel = &cancel;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray url = request.url.toEncoded();

    curlLibrary().easy_setopt(h, CURLOPT_URL, url.constData());
    curlLibrary().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curlLibrary().easy_setopt(h, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process
    // when transfers run on several threads.
    curlLibrary().easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curlLibrary().easy_setopt(h, CURLOPT_TIMEOUT_MS, long(options_.timeout.count()));
    curlLibrary().easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curlLibrary().easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect could lead to plain http elsewhere; the services we ask answer in place.
    curlLibrary().easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curlLibrary().easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    // Refuses an answer early when the server declares its size; `collectBody` enforces the same
    // cap on answers that declare none.
    curlLibrary().easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options_.maxBodyBytes));
    curlLibrary().easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curlLibrary().easy_setopt(h, CURLOPT_WRITEFUNCTION, &collectBody);
    curlLibrary().easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    // Progress reporting is off by default, and `checkCancel` would then not be called.
    curlLibrary().easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curlLibrary().easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &checkCancel);
    curlLibrary().easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);

    curl_slist* headers = nullptr;
    // `slist_append` copies its string, so the temporary joined line may die at once. A User-Agent
    // header, in any letter case, goes through its own option instead of the list.
    for (const auto& [name, value] : request.headers) {
        if (name.compare("User-Agent", Qt::CaseInsensitive) == 0)
            curlLibrary().easy_setopt(h, CURLOPT_USERAGENT, value.constData());
        else
            headers = curlLibrary().slist_append(headers, (name + ": " + value).constData());
    }
    // libcurl does not copy the list, so it has to live until the transfer has ended. This owner
    // frees it on return and also when a failure is thrown.
    const std::unique_ptr<curl_slist, ListDeleter> headerList(headers);
    curlLibrary().easy_setopt(h, CURLOPT_HTTPHEADER, headers);

    const CURLcode code = curlLibrary().easy_perform(h);
    if (code != CURLE_OK)
        throw failure(code, errorBuffer, transfer);
    // With redirects off, a 301 arrives here as status 301 with its own body.
    long status = 0;
    curlLibrary().easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    return {int(status), std::move(transfer.body)};
}

} // namespace yorvane
