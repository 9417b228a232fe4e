/*
 * Keeps secrets in one hash table under a key joined from service and account. Each of the four
 * store calls takes the mutex, throws if a reason for unavailability is set, and only then touches
 * the table, so a failed call changes nothing. count() skips that check and also works while the
 * store is unavailable.
 */
#include "platform/in_memory_secret_store.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
// The null character keeps apart pairs that would otherwise join alike, such as "ab" with "c" and
// "a" with "bc".
QString slot(const SecretKey& key) { return key.service + QChar(0) + key.account; }
} // namespace

std::optional<QString> InMemorySecretStore::load(const SecretKey& key)
{
    const std::lock_guard lock(mutex_);
    throwIfUnavailable();
    const auto it = secrets_.constFind(slot(key));
    if (it == secrets_.cend())
        return std::nullopt;
    return *it;
}

void InMemorySecretStore::save(const SecretKey& key, const QString& secret)
{
    const std::lock_guard lock(mutex_);
    throwIfUnavailable();
    secrets_.insert(slot(key), secret);
}

void InMemorySecretStore::remove(const SecretKey& key)
{
    const std::lock_guard lock(mutex_);
    throwIfUnavailable();
    secrets_.remove(slot(key));
}

QStringList InMemorySecretStore::accountsWithSecret(const QString& service, const QString& accountPrefix)
{
    const std::lock_guard lock(mutex_);
    throwIfUnavailable();
    const QString slotPrefix = service + QChar(0) + accountPrefix;
    QStringList accounts;
    for (auto it = secrets_.cbegin(); it != secrets_.cend(); ++it) {
        // An empty secret is left out here, though load() returns it and count() includes it. For
        // service "mail" the account starts at index 5, after four letters and the separator.
        if (it.key().startsWith(slotPrefix) && !it.value().isEmpty())
            accounts.append(it.key().mid(service.size() + 1));
    }
    return accounts;
}

void InMemorySecretStore::setUnavailable(std::optional<SecretStoreError::Reason> reason)
{
    const std::lock_guard lock(mutex_);
    unavailable_ = reason;
}

qsizetype InMemorySecretStore::count() const
{
    const std::lock_guard lock(mutex_);
    return secrets_.size();
}

// Takes no lock itself: the caller must already hold mutex_, which is not recursive.
void InMemorySecretStore::throwIfUnavailable() const
{
    if (unavailable_)
        throw SecretStoreError(*unavailable_, u"The secret store is not available."_s);
}

} // namespace yorvane
