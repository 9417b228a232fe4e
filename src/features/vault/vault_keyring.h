#pragma once

#include "features/vault/vault_keyring_handle.h"
#include "features/vault/vault_secrets_handle.h"
#include "model/user_profile.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// Whose vault passwords the views reach, published to QML as the singleton `VaultKeyring`. The module hosts
// write the application's keyring, the signed-in account and whether the demo runs; views read `secrets`. The
// signed-in account's items live in the system keyring under its scope key; the demo keeps its passwords in
// memory for the run (its records are made anew each run, so nothing of it belongs in the keyring). Before a
// host wrote anything, and while nobody is signed in, there is no keyring: no record shows a password and a
// typed one cannot be saved.
class VaultKeyring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool demo READ demo WRITE setDemo NOTIFY changed)
    Q_PROPERTY(yorvane::UserProfile user READ user WRITE setUser NOTIFY changed)
    Q_PROPERTY(yorvane::VaultKeyringHandle keyring READ keyring WRITE setKeyring NOTIFY changed)
    Q_PROPERTY(yorvane::VaultSecretsHandle secrets READ secrets NOTIFY changed)

public:
    explicit VaultKeyring(QObject* parent = nullptr);

    bool demo() const { return demo_; }
    void setDemo(bool demo);
    UserProfile user() const { return user_; }
    void setUser(const UserProfile& user);
    VaultKeyringHandle keyring() const { return keyring_; }
    void setKeyring(const VaultKeyringHandle& keyring);
    VaultSecretsHandle secrets() const;

Q_SIGNALS:
    void changed();

private:
    bool demo_ = false;
    UserProfile user_;
    VaultKeyringHandle keyring_;
    // Every screen of the vault shares the demo's passwords of this run.
    std::shared_ptr<SecretStore> demoKeyring_;
};

} // namespace yorvane
