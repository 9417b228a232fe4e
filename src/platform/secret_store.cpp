/*
 * Keeps an error's reason beside its message and defines the store's destructor.
 */
#include "platform/secret_store.h"

namespace yorvane {

SecretStoreError::SecretStoreError(Reason reason, QString message)
    : Error(std::move(message))
    , reason_(reason)
{
}

SecretStore::~SecretStore() = default;

} // namespace yorvane
