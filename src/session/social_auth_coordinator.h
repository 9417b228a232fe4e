#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace yorvane {

// Runs one social sign-in at a time: opens the provider's start page in the person's browser and waits until
// the browser hands "yorvane://auth/callback" back through the link intake. Any local program and any web page
// can open a link of our scheme, so a callback is bound to its attempt: each attempt draws a random one-time
// value and puts it into the start address's "returnTo" (as its query item "attempt"), and only a callback
// carrying it back is taken, once. A callback while no attempt waits is dropped; one without the value or
// with another is refused (callbackRefused) and the attempt goes on waiting for the real one. An attempt ends
// when its callback arrives, when the person cancels it, when a newer attempt starts, or after ten minutes.
// GUI thread only.
class SocialAuthCoordinator : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged)

public:
    // Opens an address in the default browser; false when nothing could be opened.
    using Browser = std::function<bool(const QUrl&)>;
    using OnCallback = std::function<void(const QString& callbackURL)>;
    using OnError = std::function<void(const QString& message)>;

    static constexpr std::chrono::milliseconds kDefaultTimeout = std::chrono::minutes(10);
    // The query item of "returnTo", and so of the callback, that carries the attempt's one-time value.
    static const QString kAttemptItem;

    explicit SocialAuthCoordinator(Browser browser, QObject* parent = nullptr);
    ~SocialAuthCoordinator() override;

    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

    // Opens `url` with the attempt's one-time value added to its "returnTo" item (which is added, naming our
    // callback, when the address has none) and waits. Exactly one of the two handlers runs once the attempt
    // ends: onCallback with the address the browser sent back (still to be parsed), or onError with the
    // sentence to show. A browser that cannot be started fails the attempt at once.
    void openProviderURL(const QUrl& url, OnCallback onCallback, OnError onError);

    bool isPending() const { return attempt_.has_value(); }
    // Ends the waiting attempt with "Sign-in was cancelled."; nothing when none waits.
    void cancel();
    // Hands a "yorvane://auth/..." link to the waiting attempt. False, and the link dropped, when none waits
    // or the link does not carry the waiting attempt's value.
    bool deliverCallback(const QString& url);

Q_SIGNALS:
    void pendingChanged();
    // A callback reached the waiting attempt without its value; the attempt goes on waiting.
    void callbackRefused();

private:
    struct Attempt {
        OnCallback onCallback;
        OnError onError;
        QString oneTimeValue;
    };

    // Clears the attempt before its handler runs, so that the handler may start the next one.
    std::optional<Attempt> takeAttempt();
    void fail(const QString& message);

    Browser browser_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    std::optional<Attempt> attempt_;
    QTimer deadline_;
};

// The person's default browser, through the desktop's URL handler.
bool openInDesktopBrowser(const QUrl& url);

} // namespace yorvane
