#include "features/vault/vault_keyring.h"

#include "model/data_scope_key.h"
#include "platform/in_memory_secret_store.h"
#include "platform/ini_user_defaults.h"
#include "platform/secret_service_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// One of each per process: every screen of the vault shares the keyring connection and the demo's passwords.
std::shared_ptr<SecretStore> systemKeyring()
{
    static const auto store = std::make_shared<SecretServiceStore>();
    return store;
}

// The passwords of deleted records that a locked keyring kept, to be removed in this run or a later one.
std::shared_ptr<UserDefaults> pendingRemovals()
{
    static const auto defaults = std::make_shared<IniUserDefaults>();
    return defaults;
}

std::shared_ptr<SecretStore> demoKeyring()
{
    static const auto store = std::make_shared<InMemorySecretStore>();
    return store;
}

} // namespace

VaultKeyring::VaultKeyring(QObject* parent)
    : QObject(parent)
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

VaultSecretsHandle VaultKeyring::secrets() const
{
    if (demo_)
        return VaultSecretsHandle(VaultPasswordStore(demoKeyring(), u"demo"_s));
    if (user_.id.isNull() && user_.email.trimmed().isEmpty())
        return {};
    return VaultSecretsHandle(VaultPasswordStore(systemKeyring(), scope_keys::forUser(user_), pendingRemovals()));
}

} // namespace yorvane
