/*
 * Passes each link, its text unchanged, to at most one receiver, chosen by scheme, host, path and
 * the names of its query or fragment items.
 */
#include "session/external_link_router.h"

#include "session/social_auth_callback.h"
#include "session/social_auth_coordinator.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace yorvane {

ExternalLinkRouter::ExternalLinkRouter(SocialAuthCoordinator& coordinator, Receiver calendarCallbacks,
                                       Receiver otherLinks)
    : coordinator_(coordinator), calendarCallbacks_(std::move(calendarCallbacks)), otherLinks_(std::move(otherLinks))
{
}

void ExternalLinkRouter::route(const QString& url) const
{
    const QUrl parsed(url);
    // QUrl folds scheme and host to lower case, so every spelling of our callback host lands here.
    if (parsed.scheme() == u"yorvane"_s && parsed.host() == u"auth"_s) {
        if (parsed.path() == u"/callback"_s) {
            // An address that strict parsing rejects yields no items here, so it goes on to the
            // coordinator, which finds no one-time value in it and drops it.
            const auto items = SocialAuthCallback::items(url);
            if (items.contains(u"calendar"_s) || items.contains(u"calendar_error"_s)) {
                // Without a calendar receiver the link ends here; it is not offered to the sign-in
                // instead.
                if (calendarCallbacks_)
                    calendarCallbacks_(url);
                return;
            }
        }
        coordinator_.deliverCallback(url);
        return;
    }
    if (otherLinks_)
        otherLinks_(url);
}

} // namespace yorvane
