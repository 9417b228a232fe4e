#pragma once

#include "platform/secret_store.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

namespace yorvane {

// The passwords of vault records in the keyring: one item per record and signed-in account, under the service
// "com.yorvane.mac.vault-secrets" and the account "<scope key>.<lower-case record id>", so that two accounts on
// this computer never share an item. Every call blocks on the keyring: run it off the GUI thread. Copies share
// the keyring.
class VaultPasswordStore {
public:
    static QString service();

    VaultPasswordStore() = default;
    VaultPasswordStore(std::shared_ptr<SecretStore> secrets, QString scopeKey);

    bool isNull() const { return !secrets_; }
    const QString& scopeKey() const { return scopeKey_; }
    bool sharesKeyringWith(const VaultPasswordStore& other) const { return secrets_ == other.secrets_; }
    // The keyring item of a record.
    SecretKey key(const QUuid& recordId) const;

    // Stores the password exactly as typed; a blank one removes the record's item instead. Throws
    // VaultRecordEditorError with the keyring's reason when the keyring cannot keep it.
    void save(const QString& password, const QUuid& recordId) const;
    // The stored password; nothing when there is none, it is empty, or the keyring cannot be read.
    std::optional<QString> load(const QUuid& recordId) const;
    // Throws VaultRecordEditorError unless the keyring can be reached and is unlocked now.
    void checkAvailable() const;
    // Removes the record's item; a keyring that cannot be reached leaves it, silently.
    void remove(const QUuid& recordId) const;
    // Of the given records, those with a non-empty stored password: one keyring search. Empty when the keyring
    // cannot be read.
    QSet<QUuid> recordsWithPassword(const QList<QUuid>& recordIds) const;

private:
    std::shared_ptr<SecretStore> secrets_;
    QString scopeKey_;
};

} // namespace yorvane
