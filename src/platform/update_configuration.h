#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>

namespace yorvane {

// Where signed builds come from and the key they are signed with. Each value comes from the user's
// configuration file (keys update/feedUrl, update/publicKey and update/automaticDownload in
// ~/.config/Yorvane/Yorvane.conf), else from the defaults the program was built with.
struct UpdateConfiguration {
    QUrl feedURL;
    // The Ed25519 public key, exactly 32 bytes.
    QByteArray publicKey;
    // Whether an update a background check finds is downloaded and staged without being asked.
    bool automaticDownload = true;

    bool operator==(const UpdateConfiguration&) const = default;
};

// The outcome of reading the configuration: usable, or the reason updating is off.
struct UpdateSetup {
    std::optional<UpdateConfiguration> configuration;
    QString reason;

    bool operator==(const UpdateSetup&) const = default;

    static UpdateSetup off(QString reason) { return {std::nullopt, std::move(reason)}; }

    // `lookup` gives the raw value of a key, or an invalid QVariant when there is none; a key without a value
    // takes the built-in default. Blank values, unexpanded build templates ("$(NAME)", "@NAME@"), a feed that
    // is neither https nor http to this computer and a key that is not 32 bytes of standard base64 leave
    // updating off.
    static UpdateSetup fromLookup(const std::function<QVariant(const QString& key)>& lookup);
    static UpdateSetup fromUserConfiguration();
};

// The build this program is, as compiled in: the project version and the build number.
struct RunningBuild {
    QString version;
    QString build;

    static RunningBuild compiledIn();
    // "0.1.0 (7)"; a blank version reads "0.0.0" and a blank build "0".
    QString label() const;
};

} // namespace yorvane
