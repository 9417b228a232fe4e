#pragma once

#include "platform/secret_store.h"

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace yorvane {

// The secret store of callers' tests: secrets live in this object only. setUnavailable() makes every call
// fail the way the system store fails when no keyring service runs or its keyring is locked.
class InMemorySecretStore : public SecretStore {
public:
    std::optional<QString> load(const SecretKey& key) override;
    void save(const SecretKey& key, const QString& secret) override;
    void remove(const SecretKey& key) override;
    QStringList accountsWithSecret(const QString& service, const QString& accountPrefix) override;

    // Nothing for a working store.
    void setUnavailable(std::optional<SecretStoreError::Reason> reason);
    // How many secrets are kept (a save of an existing key replaces it).
    qsizetype count() const;

private:
    void throwIfUnavailable() const;

    mutable std::mutex mutex_;
    QHash<QString, QString> secrets_;
    std::optional<SecretStoreError::Reason> unavailable_;
};

} // namespace yorvane
