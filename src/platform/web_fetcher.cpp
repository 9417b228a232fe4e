/*
 * Holds the fetcher interface's out-of-line parts and its address rule, which is decided from the
 * URL alone.
 */
#include "platform/web_fetcher.h"

#include <QHostAddress>

using namespace Qt::StringLiterals;

namespace yorvane {

WebFetchError::WebFetchError(Reason reason, QString message)
    : Error(std::move(message)), reason_(reason)
{
}

WebFetcher::~WebFetcher() = default;

bool WebFetcher::isAllowedAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return true;
    if (scheme != u"http")
        return false;
    if (url.host().compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    // Only a literal IP address parses; another host name gives a null address and is refused
    // without a DNS lookup.
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

} // namespace yorvane
