/*
 * Settles the base URL, health URL and origin, taking each from the environment, then the user's
 * settings file, then the built-in defaults. fromUserConfiguration supplies the lookup and
 * fromLookup checks what it returns, one key at a time, so a bad value for one leaves the others
 * alone. isSecureURL takes no part in this loading; it is a separate question about a finished
 * URL.
 */
#include "backend/api_configuration.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

#ifndef YORVANE_DEFAULT_API_BASE_URL
#define YORVANE_DEFAULT_API_BASE_URL "https://api.yorvane.com/api/v1"
#endif
#ifndef YORVANE_DEFAULT_API_HEALTH_URL
#define YORVANE_DEFAULT_API_HEALTH_URL "https://api.yorvane.com/health"
#endif
#ifndef YORVANE_DEFAULT_API_ORIGIN
#define YORVANE_DEFAULT_API_ORIGIN "https://app.yorvane.com"
#endif

namespace yorvane {

namespace {
const QString kBaseKey = u"YorvaneAPIBaseURL"_s;
const QString kHealthKey = u"YorvaneAPIHealthURL"_s;
const QString kOriginKey = u"YorvaneAPIOrigin"_s;

// A URL value: the configured text when it is a usable URL, else the fallback.
QString configuredURL(const QVariant& value, const QString& fallback)
{
    const QString text = APIConfiguration::configuredString(value, fallback);
    return APIConfiguration::isUsableURL(text) ? text : fallback;
}
} // namespace

APIConfiguration APIConfiguration::builtInDefaults()
{
    return {QString::fromUtf8(YORVANE_DEFAULT_API_BASE_URL), QString::fromUtf8(YORVANE_DEFAULT_API_HEALTH_URL),
            QString::fromUtf8(YORVANE_DEFAULT_API_ORIGIN)};
}

QString APIConfiguration::configuredString(const QVariant& value, const QString& fallback)
{
    // A settings value with unquoted commas is read back as a string list, so it falls back here
    // too.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return fallback;
    const QString trimmed = value.toString().trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u"$("))
        return fallback;
    return trimmed;
}

bool APIConfiguration::isUsableURL(const QString& text)
{
    // Strict mode rejects malformed text that the default mode would repair, such as a stray
    // space.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"https" || scheme == u"http") && !url.host().isEmpty();
}

bool APIConfiguration::isSecureURL(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (url.scheme().compare(u"https", Qt::CaseInsensitive) == 0)
        return true;
    if (url.scheme().compare(u"http", Qt::CaseInsensitive) != 0)
        return false;
    const QString host = url.host();
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    if (host == u"::1")
        return true;
    // 127.0.0.0/8; QUrl has already turned other spellings of an IPv4 address into the dotted form.
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4 || parts.first() != u"127")
        return false;
    // A name can also have four parts and start with 127, as "127.a.b.com" does; the numeric check
    // turns it down.
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || value > 255)
            return false;
    }
    return true;
}

APIConfiguration APIConfiguration::fromLookup(const std::function<QVariant(const QString& key)>& lookup)
{
    const APIConfiguration defaults = builtInDefaults();
    return {configuredURL(lookup(kBaseKey), defaults.baseURL), configuredURL(lookup(kHealthKey), defaults.healthURL),
            configuredString(lookup(kOriginKey), defaults.originHeader)};
}

APIConfiguration APIConfiguration::fromUserConfiguration()
{
    const QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                 + u"/Yorvane/Yorvane.conf"_s,
                             QSettings::IniFormat);
    const QHash<QString, const char*> environment = {
        {kBaseKey, "YORVANE_API_BASE_URL"}, {kHealthKey, "YORVANE_API_HEALTH_URL"}, {kOriginKey, "YORVANE_API_ORIGIN"}};
    return fromLookup([&](const QString& key) -> QVariant {
        const char* variable = environment.value(key);
        // A variable that is set but empty still wins over the file: configuredString then picks
        // the built-in default, not the file's value.
        if (variable && qEnvironmentVariableIsSet(variable))
            return qEnvironmentVariable(variable);
        return settings.value(key);
    });
}

} // namespace yorvane
