#pragma once

#include "features/vault/vault_password_store.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The keyring of vault passwords as views hand it on (`VaultBoardModel { secrets: VaultKeyring.secrets }`):
// the signed-in account's items in the system keyring, or in the demo a keyring of this run only. QML holds it
// without seeing inside.
class VaultSecretsHandle {
    Q_GADGET
    QML_VALUE_TYPE(vaultSecretsHandle)
    Q_PROPERTY(bool isNull READ isNull)

public:
    VaultSecretsHandle() = default;
    explicit VaultSecretsHandle(VaultPasswordStore passwords)
        : passwords_(std::move(passwords))
    {
    }

    bool isNull() const { return passwords_.isNull(); }
    const VaultPasswordStore& passwords() const { return passwords_; }

    bool operator==(const VaultSecretsHandle& other) const
    {
        return passwords_.sharesKeyringWith(other.passwords_) && passwords_.scopeKey() == other.passwords_.scopeKey();
    }

private:
    VaultPasswordStore passwords_;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::VaultSecretsHandle)
