#pragma once

#include <QString>

#include <functional>

namespace yorvane {

class SocialAuthCoordinator;

// Sends each link the desktop hands us to the one part that may read it. Sign-in callbacks
// ("yorvane://auth/...", any case) go to the social sign-in and nowhere else, before any invite parsing, so a
// token in a callback never reaches an invite request; calendar-connection callbacks (an "auth/callback" link
// with a "calendar" or "calendar_error" item) go to their own receiver; every other link goes on as a
// possible invite.
class ExternalLinkRouter {
public:
    using Receiver = std::function<void(const QString& url)>;

    ExternalLinkRouter(SocialAuthCoordinator& coordinator, Receiver calendarCallbacks, Receiver otherLinks);

    void route(const QString& url) const;

private:
    SocialAuthCoordinator& coordinator_;
    Receiver calendarCallbacks_;
    Receiver otherLinks_;
};

} // namespace yorvane
