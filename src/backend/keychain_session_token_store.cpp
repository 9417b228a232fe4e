/*
 * Reads, writes and deletes one keyring item through a shared SecretStore, under a key fixed at
 * construction. Loading and deleting turn a SecretStoreError into a log line, while saving lets it
 * reach the caller.
 */
#include "backend/keychain_session_token_store.h"

#include <QLoggingCategory>

namespace yorvane {

namespace {
Q_LOGGING_CATEGORY(lcToken, "yorvane.backend.token")
}

KeychainSessionTokenStore::KeychainSessionTokenStore(std::shared_ptr<SecretStore> secrets, QString service,
                                                     QString account)
    : secrets_(std::move(secrets))
    , key_{std::move(service), std::move(account)}
{
}

std::optional<QString> KeychainSessionTokenStore::loadToken() const
{
    // Only SecretStoreError becomes an empty result; any other exception still reaches the caller.
    try {
        std::optional<QString> token = secrets_->load(key_);
        if (token && token->isEmpty())
            return std::nullopt;
        return token;
    } catch (const SecretStoreError& error) {
        qCInfo(lcToken) << "No stored sign-in token:" << error.message();
        return std::nullopt;
    }
}

void KeychainSessionTokenStore::saveToken(const QString& token) const { secrets_->save(key_, token); }

void KeychainSessionTokenStore::deleteToken() const
{
    try {
        secrets_->remove(key_);
    } catch (const SecretStoreError& error) {
        qCInfo(lcToken) << "The stored sign-in token could not be deleted:" << error.message();
    }
}

} // namespace yorvane
