#pragma once

#include "platform/secret_store.h"

#include <mutex>

namespace yorvane {

// Secrets in the desktop keyring through the freedesktop Secret Service (gnome-keyring, KWallet), one item
// per key with the attributes "service" and "account", in the default collection. It talks to the service over
// D-Bus only, so a secret never lands in a file of ours. When no service answers, or the default keyring is
// locked, calls fail with SecretStoreError instead of prompting: a prompt would block a worker thread for as
// long as nobody answers it.
class SecretServiceStore : public SecretStore {
public:
    std::optional<QString> load(const SecretKey& key) override;
    void save(const SecretKey& key, const QString& secret) override;
    void remove(const SecretKey& key) override;
    QStringList accountsWithSecret(const QString& service, const QString& accountPrefix) override;

private:
    // libsecret's synchronous calls each spin a private main loop; one at a time keeps them simple.
    std::mutex mutex_;
};

} // namespace yorvane
