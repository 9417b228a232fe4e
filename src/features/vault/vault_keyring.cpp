/*
 * Turns the demo flag, the signed-in account and the keyring handle into the password store the
 * views use. The setters return early on an equal value and otherwise emit one shared signal, so a
 * view reads secrets() again after any of the three changes; the store is built anew on each read.
 */
#include "features/vault/vault_keyring.h"

#include "model/data_scope_key.h"
#include "platform/in_memory_secret_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

VaultKeyring::VaultKeyring(QObject* parent)
    : QObject(parent), demoKeyring_(std::make_shared<InMemorySecretStore>())
{
}

void VaultKeyring::setDemo(bool demo)
{
    if (demo == demo_)
        return;
    demo_ = demo;
    Q_EMIT changed();
}

void VaultKeyring::setUser(const UserProfile& user)
{
    if (user == user_)
        return;
    user_ = user;
    Q_EMIT changed();
}

void VaultKeyring::setKeyring(const VaultKeyringHandle& keyring)
{
    if (keyring == keyring_)
        return;
    keyring_ = keyring;
    Q_EMIT changed();
}

VaultSecretsHandle VaultKeyring::secrets() const
{
    if (demo_)
        return VaultSecretsHandle(VaultPasswordStore::forTheRun(demoKeyring_, u"demo"_s));
    // An id or a non-blank e-mail is enough to build a scope key; with neither, the views get an
    // empty handle.
    if (keyring_.isNull() || (user_.id.isNull() && user_.email.trimmed().isEmpty()))
        return {};
    return VaultSecretsHandle(VaultPasswordStore(keyring_.keyring, scope_keys::forUser(user_), keyring_.pendingRemovals));
}

} // namespace yorvane
