#pragma once

#include <curl/curl.h>

namespace yorvane {

// libcurl's functions, from the system's library (libcurl.so.4) loaded and started the first time a transfer
// needs it: a start that sends nothing maps none of libcurl and its TLS, HTTP/2, SSH, LDAP and Kerberos
// libraries. The library must be at least the version this program was built against and speak TLS.
struct CurlLibrary {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_version_info) version_info = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_share_init) share_init = nullptr;
    decltype(&::curl_share_setopt) share_setopt = nullptr;
    decltype(&::curl_share_cleanup) share_cleanup = nullptr;
};

// The loaded library. The first call loads and starts it; throws SystemLibraryError when it cannot be used
// (a later call tries again).
const CurlLibrary& curlLibrary();

} // namespace yorvane
