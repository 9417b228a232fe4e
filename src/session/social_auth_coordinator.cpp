#include "session/social_auth_coordinator.h"

#include "session/social_auth_callback.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <iterator>

using namespace Qt::StringLiterals;

namespace yorvane {

Q_LOGGING_CATEGORY(lcSocialAuth, "yorvane.session.social")

const QString SocialAuthCoordinator::kAttemptItem = u"attempt"_s;

namespace {

const QString kReturnTo = u"returnTo"_s;
const QString kCallbackURL = u"yorvane://auth/callback"_s;

// 256 bits from the system's generator, in URL-safe base64: nobody guesses it, and it needs no escaping.
QString drawOneTimeValue()
{
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof words);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Compared in full whatever the first difference, so that timing tells nothing about the value.
bool sameValue(const QString& given, const QString& expected)
{
    const QByteArray a = given.toUtf8();
    const QByteArray b = expected.toUtf8();
    if (a.size() != b.size() || b.isEmpty())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The start address with the value added to its "returnTo" address; every other item stays as it was, in
// its place. Names and values are encoded whole, so that the "?", "&" and "=" of the return address stay
// inside its item.
QUrl withOneTimeValue(QUrl url, const QString& value)
{
    QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    auto returnTo = std::find_if(items.begin(), items.end(), [](const auto& item) { return item.first == kReturnTo; });
    if (returnTo == items.end()) {
        items.append({kReturnTo, kCallbackURL});
        returnTo = std::prev(items.end());
    }
    QUrl callback(returnTo->second);
    QUrlQuery callbackQuery(callback);
    callbackQuery.removeAllQueryItems(SocialAuthCoordinator::kAttemptItem);
    callbackQuery.addQueryItem(SocialAuthCoordinator::kAttemptItem, value);
    callback.setQuery(callbackQuery);
    returnTo->second = callback.toString(QUrl::FullyEncoded);
    QStringList query;
    for (const auto& [name, text] : items)
        query.append(encoded(name) + u'=' + encoded(text));
    url.setQuery(query.join(u'&'), QUrl::StrictMode);
    return url;
}

} // namespace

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
    const QString value = drawOneTimeValue();
    if (!browser_ || !browser_(withOneTimeValue(url, value))) {
        qCWarning(lcSocialAuth) << "The browser could not be started for the sign-in";
        onError(SocialAuthCoordinatorError::couldNotStart().message());
        return;
    }
    attempt_ = Attempt{std::move(onCallback), std::move(onError), value};
    deadline_.start(timeout_);
    Q_EMIT pendingChanged();
}

void SocialAuthCoordinator::cancel()
{
    fail(SocialAuthCoordinatorError::cancelled().message());
}

bool SocialAuthCoordinator::deliverCallback(const QString& url)
{
    // The address is never logged: it may carry a token.
    if (!attempt_) {
        qCWarning(lcSocialAuth) << "Ignored a sign-in callback: no browser sign-in is waiting";
        return false;
    }
    if (!sameValue(SocialAuthCallback::items(url).value(kAttemptItem), attempt_->oneTimeValue)) {
        qCWarning(lcSocialAuth) << "Refused a sign-in callback that is not the waiting sign-in's; it goes on waiting";
        Q_EMIT callbackRefused();
        return false;
    }
    std::optional<Attempt> attempt = takeAttempt();
    attempt->onCallback(url);
    return true;
}

bool openInDesktopBrowser(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace yorvane
