/*
 * Turns stored settings and compiled-in text into either a usable update configuration or an off
 * result that says why. Feed address and key are checked in that order, and the first unusable one
 * ends the work, so a setup with both wrong reports only the feed. The download choice is read
 * last and cannot turn updates off.
 */
#include "platform/update_configuration.h"

#include "platform/web_fetcher.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

#ifndef YORVANE_UPDATE_FEED_URL
#define YORVANE_UPDATE_FEED_URL ""
#endif
#ifndef YORVANE_UPDATE_PUBLIC_KEY
#define YORVANE_UPDATE_PUBLIC_KEY ""
#endif
#ifndef YORVANE_VERSION
#define YORVANE_VERSION ""
#endif
#ifndef YORVANE_BUILD_NUMBER
#define YORVANE_BUILD_NUMBER ""
#endif

namespace yorvane {

namespace {

const QString kFeedKey = u"update/feedUrl"_s;
const QString kPublicKeyKey = u"update/publicKey"_s;
const QString kAutomaticDownloadKey = u"update/automaticDownload"_s;

// A value a build script was meant to fill in and did not.
bool isTemplate(const QString& value)
{
    static const QRegularExpression placeholder(u"@[A-Za-z0-9_]+@"_s);
    return value.contains(u"$("_s) || placeholder.match(value).hasMatch();
}

QString textOf(const QVariant& raw, const char* builtIn)
{
    // A setting that exists but is blank still wins over the built-in text, so it counts as
    // missing.
    const QString value = raw.isValid() ? raw.toString() : QString::fromUtf8(builtIn);
    const QString trimmed = value.trimmed();
    return isTemplate(trimmed) ? QString() : trimmed;
}

} // namespace

UpdateSetup UpdateSetup::fromLookup(const std::function<QVariant(const QString& key)>& lookup)
{
    const QString feed = textOf(lookup(kFeedKey), YORVANE_UPDATE_FEED_URL);
    const QUrl feedURL(feed, QUrl::StrictMode);
    if (feed.isEmpty() || !feedURL.isValid() || feedURL.host().isEmpty())
        return off(u"The update feed address (update/feedUrl) is missing from the Yorvane configuration."_s);
    if (!WebFetcher::isAllowedAddress(feedURL))
        return off(u"The update feed address (update/feedUrl) must be an https address, or http to this computer."_s);

    const QString key = textOf(lookup(kPublicKeyKey), YORVANE_UPDATE_PUBLIC_KEY);
    if (key.isEmpty())
        return off(u"The update signing key (update/publicKey) is missing; generate an Ed25519 key pair and set its "
                   "public key before updates are published."_s);
    // Aborting on errors rejects a stray character; the default decoding would skip it and might
    // yield a different key.
    const auto decoded = QByteArray::fromBase64Encoding(key.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // toLatin1 loses characters outside Latin-1, so the text must survive the trip back unchanged.
    if (!decoded || decoded.decoded.size() != 32 || QString::fromLatin1(key.toLatin1()) != key)
        return off(u"The update signing key (update/publicKey) is not a valid Ed25519 public key; it must be the "
                   "32-byte public key in standard base64."_s);

    UpdateConfiguration configuration{feedURL, decoded.decoded, true};
    const QVariant automatic = lookup(kAutomaticDownloadKey);
    // Only "false", in any case and with spaces around it, turns this off; "0" or "no" leaves it
    // on.
    if (automatic.isValid())
        configuration.automaticDownload = automatic.toString().trimmed().compare(u"false"_s, Qt::CaseInsensitive) != 0;
    return {configuration, {}};
}

UpdateSetup UpdateSetup::fromUserConfiguration()
{
    const QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                 + u"/Yorvane/Yorvane.conf"_s,
                             QSettings::IniFormat);
    // The lambda borrows the local settings, which works because fromLookup calls it only before
    // returning.
    return fromLookup([&](const QString& key) { return settings.value(key); });
}

RunningBuild RunningBuild::compiledIn()
{
    return {QString::fromUtf8(YORVANE_VERSION), QString::fromUtf8(YORVANE_BUILD_NUMBER)};
}

QString RunningBuild::label() const
{
    // A blank version with build 12 reads "0.0.0 (12)".
    const QString shownVersion = version.trimmed().isEmpty() ? u"0.0.0"_s : version;
    const QString shownBuild = build.trimmed().isEmpty() ? u"0"_s : build;
    return shownVersion + u" ("_s + shownBuild + u")"_s;
}

} // namespace yorvane
