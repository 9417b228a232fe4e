/*
 * Maps vault records to keyring items through one key rule that saving, reading, listing, removing
 * and moving all share. Saving and probing turn keyring errors into VaultKeyringError, reading and
 * listing answer with nothing or a reason, and moving items lets the keyring's own error through.
 * A removal that fails puts the item's account on a line-separated list in the user defaults,
 * which removePending() works off later. Changes to that list go through editPending(), since
 * several stores may write it at once.
 */
#include "features/vault/vault_password_store.h"

#include "core/ids.h"
#include "features/vault/vault_record_draft.h"
#include "platform/in_memory_user_defaults.h"

#include <QHash>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcVaultSecrets, "yorvane.vault.secrets")

[[noreturn]] void failSave(const SecretStoreError& error)
{
    // The English account for the log; the editor words the reason in the person's language.
    throw VaultKeyringError(error.reason(),
                            u"Vault password could not be saved to the system keyring: %1"_s.arg(error.message()));
}

} // namespace

QString VaultPasswordStore::service() { return u"com.yorvane.mac.vault-secrets"_s; }

QString VaultPasswordStore::pendingRemovalsKey() { return u"vault/pendingPasswordRemovals"_s; }

// The in-memory fallback means a store built here has a list to write to. A default-constructed
// store has none, but it has no keyring either, and the methods that use the list return on that
// first.
VaultPasswordStore::VaultPasswordStore(std::shared_ptr<SecretStore> secrets, QString scopeKey,
                                       std::shared_ptr<UserDefaults> pending)
    : secrets_(std::move(secrets))
    , scopeKey_(std::move(scopeKey))
    , pending_(pending ? std::move(pending) : std::make_shared<InMemoryUserDefaults>())
{
}

VaultPasswordStore VaultPasswordStore::forTheRun(std::shared_ptr<SecretStore> secrets, QString scopeKey)
{
    VaultPasswordStore store(std::move(secrets), std::move(scopeKey));
    // The mark changes nothing in how this class stores or removes; callers read it through
    // keepsForTheRunOnly().
    store.forTheRun_ = true;
    return store;
}

// `edit` can run more than once, each time on a freshly read list, so it must change only the list
// it is given and have no other effect.
void VaultPasswordStore::editPending(const std::function<void(QStringList&)>& edit) const
{
    // A compare and set, so that two removals at once (two vault screens) never drop each other's entries.
    for (;;) {
        const std::optional<QString> stored = pending_->text(pendingRemovalsKey());
        QStringList accounts = stored ? stored->split(u'\n', Qt::SkipEmptyParts) : QStringList();
        edit(accounts);
        // A record whose removal fails twice is still listed once.
        accounts.removeDuplicates();
        // Writes only if the text is still the one read above; otherwise the loop starts over from
        // the newer text.
        if (pending_->replaceTextIf(
                pendingRemovalsKey(), [&stored](const std::optional<QString>& now) { return now == stored; },
                accounts.join(u'\n')))
            return;
    }
}

// With the scope key "abc" the account is "abc." followed by the record id in lower case. The
// listing, the pending removals and adoptItemsOf() take accounts apart by this form, so a change
// here must be made there too.
SecretKey VaultPasswordStore::key(const QUuid& recordId) const
{
    return {service(), scopeKey_ + u'.' + ids::lower(recordId)};
}

void VaultPasswordStore::checkAvailable() const
{
    if (!secrets_)
        failSave(SecretStoreError(SecretStoreError::Reason::unavailable, u"no keyring is configured."_s));
    // The result is dropped, as only a throw matters. "probe" is no record id, so this account can
    // never be a record's item.
    try {
        // A lookup of an item nobody has is the cheapest request that still finds a locked keyring.
        secrets_->load({service(), scopeKey_ + u".probe"_s});
    } catch (const SecretStoreError& error) {
        failSave(error);
    }
}

void VaultPasswordStore::save(const QString& password, const QUuid& recordId) const
{
    if (!secrets_)
        failSave(SecretStoreError(SecretStoreError::Reason::unavailable, u"no keyring is configured."_s));
    try {
        // Trimming only decides whether the password is blank: "  " removes the item, while " a "
        // is stored with its spaces.
        if (password.trimmed().isEmpty())
            secrets_->remove(key(recordId));
        else
            secrets_->save(key(recordId), password);
    } catch (const SecretStoreError& error) {
        failSave(error);
    }
}

std::optional<QString> VaultPasswordStore::load(const QUuid& recordId) const
{
    if (!secrets_)
        return std::nullopt;
    try {
        std::optional<QString> password = secrets_->load(key(recordId));
        if (!password || password->isEmpty())
            return std::nullopt;
        return password;
    } catch (const SecretStoreError& error) {
        // A failed read looks to the caller just like a missing password. The log gets the
        // reason's number, not the record or the error's text.
        qCDebug(lcVaultSecrets) << "A vault password could not be read:" << int(error.reason());
        return std::nullopt;
    }
}

std::optional<SecretStoreError::Reason> VaultPasswordStore::remove(const QUuid& recordId) const
{
    if (!secrets_)
        return std::nullopt;
    // Copied out of the handler because the caught error ends with it, while the list is edited
    // and the reason returned afterwards.
    SecretStoreError::Reason reason;
    try {
        secrets_->remove(key(recordId));
        return std::nullopt;
    } catch (const SecretStoreError& error) {
        qCWarning(lcVaultSecrets) << "The password of a deleted vault record stays in the keyring for now:"
                                  << int(error.reason());
        reason = error.reason();
    }
    const QString account = key(recordId).account;
    editPending([&account](QStringList& accounts) { accounts.append(account); });
    return reason;
}

bool VaultPasswordStore::removePending() const
{
    if (!secrets_)
        return true;
    const std::optional<QString> stored = pending_->text(pendingRemovalsKey());
    if (!stored)
        return true;
    // The dot keeps the scope "ab" from matching accounts of "abc". Entries of other scopes stay
    // on the list and do not affect the answer.
    const QString prefix = scopeKey_ + u'.';
    QStringList removed;
    bool left = false;
    for (const QString& account : stored->split(u'\n', Qt::SkipEmptyParts)) {
        if (!account.startsWith(prefix))
            continue;
        try {
            secrets_->remove({service(), account});
            removed.append(account);
        } catch (const SecretStoreError&) {
            // Still locked: the rest would fail alike.
            left = true;
            // Leaves the loop without returning, so that items already removed are still taken off
            // the list below.
            break;
        }
    }
    if (!removed.isEmpty()) {
        // Takes out the removed accounts by name instead of writing back the list read earlier, so
        // an entry added in the meantime stays.
        editPending([&removed](QStringList& accounts) {
            accounts.removeIf([&removed](const QString& account) { return removed.contains(account); });
        });
        qCInfo(lcVaultSecrets) << "Passwords of deleted vault records were removed from the keyring:" << removed.size();
    }
    return !left;
}

void VaultPasswordStore::adoptItemsOf(const QString& olderScopeKey) const
{
    // With equal keys the loop below would find each item already present, skip the copy and then
    // remove that same item, losing the password.
    if (!secrets_ || olderScopeKey == scopeKey_)
        return;
    const QString olderPrefix = olderScopeKey + u'.';
    // Only "<key>.<record id>": a longer key that merely begins with the older one is another account's.
    const auto recordOf = [&olderPrefix](const QString& account) {
        return account.startsWith(olderPrefix) ? QUuid::fromString(QStringView(account).mid(olderPrefix.size()))
                                               : QUuid();
    };
    int moved = 0;
    for (const QString& account : secrets_->accountsWithSecret(service(), olderPrefix)) {
        // For the older key "abc", the account "abc.team.<id>" leaves "team.<id>", which is no id
        // and is skipped. The comparison also skips ids in a spelling other than the one key()
        // writes, since the parser accepts more forms than that.
        const QUuid recordId = recordOf(account);
        if (recordId.isNull() || account != olderPrefix + ids::lower(recordId))
            continue;
        const SecretKey older{service(), account};
        if (const std::optional<QString> secret = secrets_->load(older); secret && !secret->isEmpty()) {
            if (!secrets_->load(key(recordId)))
                secrets_->save(key(recordId), *secret);
        }
        // Comes after the copy, so a throw in between leaves the password under both keys. A
        // repeated call then finds the newer item, keeps it and removes the older one.
        secrets_->remove(older);
        ++moved;
    }
    // Pending removals must follow their items: an entry left under the older key would miss the
    // moved item, and a deleted record's password would remain. Reached only when the loop got
    // through without a throw; a repeated call still finds the older entries and rewrites them.
    editPending([&](QStringList& accounts) {
        for (QString& account : accounts) {
            if (const QUuid recordId = recordOf(account); !recordId.isNull())
                account = key(recordId).account;
        }
    });
    qCInfo(lcVaultSecrets) << "Vault passwords moved to the account's own key:" << moved;
}

VaultPasswordListing VaultPasswordStore::recordsWithPassword(const QList<QUuid>& recordIds) const
{
    VaultPasswordListing listing;
    if (!secrets_)
        return listing;
    QStringList accounts;
    try {
        // Asked even for an empty vault: the screen tells a locked or missing keyring before anything is saved.
        accounts = secrets_->accountsWithSecret(service(), scopeKey_ + u'.');
    } catch (const SecretStoreError& error) {
        qCDebug(lcVaultSecrets) << "Vault passwords could not be listed:" << int(error.reason());
        listing.unreadable = error.reason();
        return listing;
    }
    QSet<QUuid>& found = listing.withPassword;
    // The listing names accounts; reading each back as a record id spares a text per listed record.
    const qsizetype prefixLength = scopeKey_.size() + 1;
    // Every id the listing names goes into a set first, and then only the requested ones are
    // picked. Items of records the caller did not ask for, such as deleted ones awaiting removal,
    // thus never show up.
    QSet<QUuid> withSecret;
    withSecret.reserve(accounts.size());
    for (const QString& account : accounts) {
        const QUuid id = QUuid::fromString(QStringView(account).mid(prefixLength));
        if (!id.isNull())
            withSecret.insert(id);
    }
    for (const QUuid& id : recordIds) {
        if (withSecret.contains(id))
            found.insert(id);
    }
    return listing;
}

} // namespace yorvane
