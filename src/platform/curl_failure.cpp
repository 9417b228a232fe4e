/*
 * Sorts libcurl's result codes into the few kinds a caller acts on and attaches a readable detail
 * text.
 */
#include "platform/curl_failure.h"

#include "platform/curl_library.h"

namespace yorvane {

CurlFailure curlFailure(CURLcode code, const char* errorBuffer)
{
    using Kind = CurlFailure::Kind;
    // The text is copied into the QString, so the caller's buffer need not outlive the call.
    const QString detail = errorBuffer && errorBuffer[0] ? QString::fromUtf8(errorBuffer)
                                                         : QString::fromUtf8(curlLibrary().easy_strerror(code));
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return {Kind::cannotConnect, detail};
    case CURLE_OPERATION_TIMEDOUT:
        return {Kind::timedOut, detail};
    case CURLE_ABORTED_BY_CALLBACK:
        return {Kind::cancelled, detail};
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return {Kind::tls, detail};
    case CURLE_FILESIZE_EXCEEDED:
        return {Kind::tooLarge, detail};
    // A write callback that stops a transfer yields CURLE_WRITE_ERROR, which lands here. A caller
    // with its own size cap must therefore check that cap before it relies on the kind.
    default:
        return {Kind::other, detail};
    }
}

} // namespace yorvane
