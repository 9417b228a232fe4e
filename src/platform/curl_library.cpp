#include "platform/curl_library.h"

#include "platform/system_library.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

CurlLibrary loaded()
{
    CurlLibrary curl;
    loadSystemLibrary("libcurl.so.4",
                      {bindFunction("curl_global_init", curl.global_init),
                       bindFunction("curl_version_info", curl.version_info),
                       bindFunction("curl_easy_init", curl.easy_init),
                       bindFunction("curl_easy_setopt", curl.easy_setopt),
                       bindFunction("curl_easy_perform", curl.easy_perform),
                       bindFunction("curl_easy_getinfo", curl.easy_getinfo),
                       bindFunction("curl_easy_cleanup", curl.easy_cleanup),
                       bindFunction("curl_easy_strerror", curl.easy_strerror),
                       bindFunction("curl_slist_append", curl.slist_append),
                       bindFunction("curl_slist_free_all", curl.slist_free_all),
                       bindFunction("curl_share_init", curl.share_init),
                       bindFunction("curl_share_setopt", curl.share_setopt),
                       bindFunction("curl_share_cleanup", curl.share_cleanup)});
    // Options this program sets (the protocol list, among others) are ignored by an older library, and a
    // library without TLS would have nothing to verify a server with.
    const curl_version_info_data* info = curl.version_info(CURLVERSION_NOW);
    if (!info || info->version_num < LIBCURL_VERSION_NUM || !(info->features & CURL_VERSION_SSL)) {
        throw SystemLibraryError(u"The system library libcurl.so.4 is older than %1 or has no TLS."_s.arg(
            QString::fromLatin1(LIBCURL_VERSION)));
    }
    const CURLcode started = curl.global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) {
        throw SystemLibraryError(u"The system library libcurl.so.4 did not start: %1"_s.arg(
            QString::fromUtf8(curl.easy_strerror(started))));
    }
    return curl;
}

} // namespace

const CurlLibrary& curlLibrary()
{
    // Thread-safe, once: an exception leaves it to be tried again.
    static const CurlLibrary library = loaded();
    return library;
}

} // namespace yorvane
