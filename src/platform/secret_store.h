#pragma once

#include "core/error.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

// Names one secret: a generic password found by service and account, at most one per pair.
struct SecretKey {
    QString service;
    QString account;

    bool operator==(const SecretKey&) const = default;
};

// The secret store cannot be used right now: no keyring service runs, or its keyring is locked. The message
// says which, in words a person understands; it never holds the secret.
class SecretStoreError : public Error {
public:
    enum class Reason { unavailable, locked, failed };

    SecretStoreError(Reason reason, QString message);

    Reason reason() const noexcept { return reason_; }

private:
    Reason reason_;
};

// The system's store of small secrets (sign-in tokens, vault passwords). Secrets never go to a plain file:
// when the store cannot keep one, the call fails with SecretStoreError and the caller decides what to do.
// Implementations are thread-safe.
class SecretStore {
public:
    virtual ~SecretStore();

    // The stored secret, or nothing when there is none.
    virtual std::optional<QString> load(const SecretKey& key) = 0;
    // Replaces the secret of the key, or adds it.
    virtual void save(const SecretKey& key, const QString& secret) = 0;
    // Deletes the secret of the key; deleting what is not there is no error.
    virtual void remove(const SecretKey& key) = 0;
    // The accounts of the service that begin with the prefix and hold a non-empty secret, in no particular
    // order: one search of the store, so that a list of records learns which have a secret without a call per
    // record. The secrets themselves stay inside the store.
    virtual QStringList accountsWithSecret(const QString& service, const QString& accountPrefix) = 0;
};

} // namespace yorvane
