#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace yorvane {

// Where the backend client sends its requests. The three values come from the environment
// (YORVANE_API_BASE_URL, YORVANE_API_HEALTH_URL, YORVANE_API_ORIGIN), else from the user's configuration file
// (keys YorvaneAPIBaseURL, YorvaneAPIHealthURL, YorvaneAPIOrigin in ~/.config/Yorvane/Yorvane.conf), else from
// the defaults the program was built with.
struct APIConfiguration {
    QString baseURL;
    QString healthURL;
    QString originHeader;

    bool operator==(const APIConfiguration&) const = default;

    // A configuration value, else `key`'s build default. `lookup` gives the raw value of a key, or an invalid
    // QVariant when there is none.
    static APIConfiguration fromLookup(const std::function<QVariant(const QString& key)>& lookup);
    // The environment, then the user's configuration file.
    static APIConfiguration fromUserConfiguration();
    static APIConfiguration builtInDefaults();

    // The text of one value with blanks and line breaks trimmed; the fallback for a missing value, one that is
    // not text, an empty one, or one that still holds an unexpanded build variable ("$(").
    static QString configuredString(const QVariant& value, const QString& fallback);
    // An http or https URL with a host; anything else is not a URL the client can use.
    static bool isUsableURL(const QString& text);
    // https, or plain http to this computer only: a token must never cross a network unprotected.
    static bool isSecureURL(const QString& text);
};

} // namespace yorvane
