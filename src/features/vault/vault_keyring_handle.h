#pragma once

#include "platform/secret_store.h"
#include "platform/user_defaults.h"

#include <QObject>
// qqml.h, not only qqmlregistration.h: QML_VALUE_TYPE needs what Qt 6.4 declares there.
#include <QtQml/qqml.h>

#include <memory>

namespace yorvane {

// The system keyring the vault keeps signed-in accounts' passwords in, as the application gives it to the
// views (`VaultKeyring.keyring`, written by the module hosts from `appState.vaultKeyring`): the keyring itself
// and where the passwords of deleted records wait that a locked keyring kept, to be removed in this run or a
// later one. The application makes one, so every vault screen shares one keyring connection; copies share it.
// QML holds it without seeing inside.
class VaultKeyringHandle {
    Q_GADGET
    QML_VALUE_TYPE(vaultKeyringHandle)

public:
    std::shared_ptr<SecretStore> keyring;
    std::shared_ptr<UserDefaults> pendingRemovals;

    bool isNull() const { return !keyring; }
    bool operator==(const VaultKeyringHandle&) const = default;
};

} // namespace yorvane
