#include "session/social_auth_coordinator.h"

#include "session/social_auth_callback.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace yorvane {

Q_LOGGING_CATEGORY(lcSocialAuth, "yorvane.session.social")

SocialAuthCoordinator::SocialAuthCoordinator(Browser browser, QObject* parent)
    : QObject(parent), browser_(std::move(browser))
{
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        qCInfo(lcSocialAuth) << "Browser sign-in timed out";
        fail(SocialAuthCoordinatorError::timedOut().message());
    });
}

SocialAuthCoordinator::~SocialAuthCoordinator() = default;

std::optional<SocialAuthCoordinator::Attempt> SocialAuthCoordinator::takeAttempt()
{
    std::optional<Attempt> attempt = std::exchange(attempt_, std::nullopt);
    deadline_.stop();
    if (attempt)
        Q_EMIT pendingChanged();
    return attempt;
}

void SocialAuthCoordinator::fail(const QString& message)
{
    if (std::optional<Attempt> attempt = takeAttempt())
        attempt->onError(message);
}

void SocialAuthCoordinator::openProviderURL(const QUrl& url, OnCallback onCallback, OnError onError)
{
    // Only one browser sign-in waits at a time; the older one ends as cancelled.
    cancel();
    if (!browser_ || !browser_(url)) {
        qCWarning(lcSocialAuth) << "The browser could not be started for the sign-in";
        onError(SocialAuthCoordinatorError::couldNotStart().message());
        return;
    }
    attempt_ = Attempt{std::move(onCallback), std::move(onError)};
    deadline_.start(timeout_);
    Q_EMIT pendingChanged();
}

void SocialAuthCoordinator::cancel()
{
    fail(SocialAuthCoordinatorError::cancelled().message());
}

bool SocialAuthCoordinator::deliverCallback(const QString& url)
{
    std::optional<Attempt> attempt = takeAttempt();
    if (!attempt) {
        // The address is not logged: it may carry a token.
        qCWarning(lcSocialAuth) << "Ignored a sign-in callback: no browser sign-in is waiting";
        return false;
    }
    attempt->onCallback(url);
    return true;
}

bool openInDesktopBrowser(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace yorvane
