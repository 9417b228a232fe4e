#pragma once

#include "platform/secret_store.h"

#include <QString>

#include <memory>
#include <optional>

namespace yorvane {

// The one secret item of the sign-in token in the system keyring. A thin wrapper: whether a text is a token
// worth keeping, and when the item goes, is for the backend client to decide.
class KeychainSessionTokenStore {
public:
    static inline const QString kService = QStringLiteral("com.yorvane.mac.session");
    static inline const QString kAccount = QStringLiteral("better-auth-bearer-token");

    explicit KeychainSessionTokenStore(std::shared_ptr<SecretStore> secrets, QString service = kService,
                                       QString account = kAccount);

    const QString& service() const { return key_.service; }
    const QString& account() const { return key_.account; }

    // The stored text as it is (not trimmed, not checked); nothing when there is no item, it is empty, or the
    // keyring cannot be read (a locked or missing keyring means signing in again, not an error).
    std::optional<QString> loadToken() const;
    // Replaces the item's text or creates the item. Throws SecretStoreError when the keyring cannot keep it.
    void saveToken(const QString& token) const;
    // Deletes the item; a missing item or an unreachable keyring is ignored.
    void deleteToken() const;

private:
    std::shared_ptr<SecretStore> secrets_;
    SecretKey key_;
};

} // namespace yorvane
