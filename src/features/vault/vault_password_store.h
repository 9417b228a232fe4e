#pragma once

#include "features/vault/vault_record_draft.h"
#include "platform/secret_store.h"
#include "platform/user_defaults.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

// The keyring would not keep a record's password: reason() says why, for the editor to word in the person's
// language; message() is the English account for logs.
class VaultKeyringError : public VaultRecordEditorError {
public:
    VaultKeyringError(SecretStoreError::Reason reason, QString message)
        : VaultRecordEditorError(std::move(message))
        , reason_(reason)
    {
    }

    SecretStoreError::Reason reason() const noexcept { return reason_; }

private:
    SecretStoreError::Reason reason_;
};

// Which of a list of records keep a password in the keyring, or why the keyring could not tell: a locked
// keyring still holds its passwords, so "none listed" must not read as "none saved".
struct VaultPasswordListing {
    QSet<QUuid> withPassword;
    // Set when the keyring could not be searched: the records' state is unknown, not "no password".
    std::optional<SecretStoreError::Reason> unreadable;
};

// The passwords of vault records in the keyring: one item per record and signed-in account, under the service
// "com.yorvane.mac.vault-secrets" and the account "<scope key>.<lower-case record id>", so that two accounts on
// this computer never share an item. Every call blocks on the keyring: run it off the GUI thread. Copies share
// the keyring.
//
// The item of a deleted record that the keyring would not let go (it was locked) is kept on a list in the
// user defaults (record ids only, never a secret) and removed by a later removePending(), also in a later run.
class VaultPasswordStore {
public:
    static QString service();
    // The user-defaults key of the items still to be removed: their keyring accounts, one per line.
    static QString pendingRemovalsKey();

    VaultPasswordStore() = default;
    // Without `pending`, the list lives in memory for as long as the copies of this store do.
    VaultPasswordStore(std::shared_ptr<SecretStore> secrets, QString scopeKey,
                       std::shared_ptr<UserDefaults> pending = {});

    bool isNull() const { return !secrets_; }
    const QString& scopeKey() const { return scopeKey_; }
    // The demo's passwords: kept in memory until the application closes, never in the keyring.
    static VaultPasswordStore forTheRun(std::shared_ptr<SecretStore> secrets, QString scopeKey);
    bool keepsForTheRunOnly() const { return forTheRun_; }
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
    // Removes the record's item. When the keyring cannot be reached, the item stays, is put on the list of
    // pending removals, and the answer is the keyring's reason; nothing when the item is gone.
    std::optional<SecretStoreError::Reason> remove(const QUuid& recordId) const;
    // Removes the items on the list of pending removals of this scope that the keyring lets go now. True when
    // none of this scope is left on the list.
    bool removePending() const;
    // Moves the items an older key of this account holds (and its pending removals) to this store's key, after
    // the account's data folder took the newer key. Items already under this key stay. Throws SecretStoreError
    // when the keyring cannot be reached; what moved before stays moved.
    void adoptItemsOf(const QString& olderScopeKey) const;
    // Of the given records, those with a non-empty stored password: one keyring search. When the keyring
    // cannot be read, the listing says why and holds no record.
    VaultPasswordListing recordsWithPassword(const QList<QUuid>& recordIds) const;

private:
    void editPending(const std::function<void(QStringList&)>& edit) const;

    std::shared_ptr<SecretStore> secrets_;
    QString scopeKey_;
    std::shared_ptr<UserDefaults> pending_;
    bool forTheRun_ = false;
};

} // namespace yorvane
