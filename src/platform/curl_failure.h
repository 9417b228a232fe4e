#pragma once

#include <QString>

#include <curl/curl.h>

namespace yorvane {

// What a failed libcurl transfer means to its caller, for every client of ours that speaks HTTP.
struct CurlFailure {
    enum class Kind { cannotConnect, timedOut, cancelled, tls, tooLarge, other };
    Kind kind = Kind::other;
    // libcurl's own words: the transfer's error buffer, else the code's description.
    QString detail;
};

CurlFailure curlFailure(CURLcode code, const char* errorBuffer);

} // namespace yorvane
