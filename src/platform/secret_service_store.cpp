#include "platform/secret_service_store.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <libsecret/secret.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcSecrets, "yorvane.platform.secrets")

const SecretSchema* schema()
{
    static const SecretSchema value = {"com.yorvane.Secret",
                                       SECRET_SCHEMA_NONE,
                                       {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                       0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &value;
}

struct GErrorDeleter {
    void operator()(GError* e) const { g_error_free(e); }
};
struct GObjectDeleter {
    void operator()(gpointer o) const { g_object_unref(o); }
};
struct HashTableDeleter {
    void operator()(GHashTable* t) const { g_hash_table_unref(t); }
};
struct ValueDeleter {
    void operator()(SecretValue* v) const { secret_value_unref(v); }
};

// The two attributes of a key; the texts live as long as the table is used.
class Attributes {
public:
    explicit Attributes(const SecretKey& key)
        : service_(key.service.toUtf8())
        , account_(key.account.toUtf8())
        , table_(g_hash_table_new(g_str_hash, g_str_equal))
    {
        g_hash_table_insert(table_.get(), const_cast<char*>("service"), service_.data());
        g_hash_table_insert(table_.get(), const_cast<char*>("account"), account_.data());
    }
    GHashTable* get() const { return table_.get(); }

private:
    QByteArray service_;
    QByteArray account_;
    std::unique_ptr<GHashTable, HashTableDeleter> table_;
};

[[noreturn]] void fail(SecretStoreError::Reason reason, const QString& detail = {})
{
    QString message;
    switch (reason) {
    case SecretStoreError::Reason::unavailable:
        message = u"The system keyring is not available: no Secret Service is running."_s;
        break;
    case SecretStoreError::Reason::locked:
        message = u"The system keyring is locked."_s;
        break;
    case SecretStoreError::Reason::failed:
        message = u"The system keyring did not accept the request."_s;
        break;
    }
    if (!detail.isEmpty())
        qCWarning(lcSecrets) << "Secret Service call failed:" << detail;
    throw SecretStoreError(reason, message);
}

// The running service, with its default collection checked: a locked keyring would make libsecret prompt.
SecretService* unlockedService()
{
    GError* raw = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> error(raw);
    if (!service)
        fail(SecretStoreError::Reason::unavailable, error ? QString::fromUtf8(error->message) : QString());
    std::unique_ptr<SecretService, GObjectDeleter> owned(service);

    raw = nullptr;
    SecretCollection* collection
        = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> aliasError(raw);
    if (!collection) {
        // No default keyring at all is as good as a locked one: nothing can be kept without asking the person.
        fail(aliasError ? SecretStoreError::Reason::unavailable : SecretStoreError::Reason::locked,
             aliasError ? QString::fromUtf8(aliasError->message) : QString());
    }
    const std::unique_ptr<SecretCollection, GObjectDeleter> ownedCollection(collection);
    if (secret_collection_get_locked(collection))
        fail(SecretStoreError::Reason::locked);
    return owned.release();
}

struct ItemListDeleter {
    void operator()(GList* list) const { g_list_free_full(list, g_object_unref); }
};

} // namespace

std::optional<QString> SecretServiceStore::load(const SecretKey& key)
{
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<SecretService, GObjectDeleter> service(unlockedService());
    const Attributes attributes(key);
    GError* raw = nullptr;
    SecretValue* value = secret_service_lookup_sync(service.get(), schema(), attributes.get(), nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> error(raw);
    if (error)
        fail(SecretStoreError::Reason::failed, QString::fromUtf8(error->message));
    if (!value)
        return std::nullopt;
    const std::unique_ptr<SecretValue, ValueDeleter> owned(value);
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    return QString::fromUtf8(bytes, qsizetype(length));
}

void SecretServiceStore::save(const SecretKey& key, const QString& secret)
{
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<SecretService, GObjectDeleter> service(unlockedService());
    const Attributes attributes(key);
    QByteArray bytes = secret.toUtf8();
    const std::unique_ptr<SecretValue, ValueDeleter> value(secret_value_new(bytes.constData(), bytes.size(), "text/plain"));
    bytes.fill('\0');
    const QByteArray label = u"Yorvane (%1)"_s.arg(key.service).toUtf8();
    GError* raw = nullptr;
    // The schema's attributes identify the item, so storing again replaces it instead of adding a second.
    const gboolean stored = secret_service_store_sync(service.get(), schema(), attributes.get(),
                                                      SECRET_COLLECTION_DEFAULT, label.constData(), value.get(),
                                                      nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> error(raw);
    if (!stored)
        fail(SecretStoreError::Reason::failed, error ? QString::fromUtf8(error->message) : QString());
}

void SecretServiceStore::remove(const SecretKey& key)
{
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<SecretService, GObjectDeleter> service(unlockedService());
    const Attributes attributes(key);
    GError* raw = nullptr;
    // FALSE without an error means there was nothing to delete.
    secret_service_clear_sync(service.get(), schema(), attributes.get(), nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> error(raw);
    if (error)
        fail(SecretStoreError::Reason::failed, QString::fromUtf8(error->message));
}

QStringList SecretServiceStore::accountsWithSecret(const QString& service, const QString& accountPrefix)
{
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<SecretService, GObjectDeleter> secretService(unlockedService());
    const QByteArray serviceBytes = service.toUtf8();
    const std::unique_ptr<GHashTable, HashTableDeleter> attributes(g_hash_table_new(g_str_hash, g_str_equal));
    g_hash_table_insert(attributes.get(), const_cast<char*>("service"), const_cast<char*>(serviceBytes.constData()));
    GError* raw = nullptr;
    // One request for the items and one for all their secrets; the collection is unlocked already, so the
    // search never prompts.
    GList* found = secret_service_search_sync(secretService.get(), schema(), attributes.get(),
                                              SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS),
                                              nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> error(raw);
    if (error)
        fail(SecretStoreError::Reason::failed, QString::fromUtf8(error->message));
    const std::unique_ptr<GList, ItemListDeleter> items(found);
    QStringList accounts;
    for (GList* node = found; node; node = node->next) {
        auto* item = static_cast<SecretItem*>(node->data);
        const std::unique_ptr<GHashTable, HashTableDeleter> itemAttributes(secret_item_get_attributes(item));
        const auto* account = static_cast<const char*>(g_hash_table_lookup(itemAttributes.get(), "account"));
        if (!account)
            continue;
        const QString accountText = QString::fromUtf8(account);
        if (!accountText.startsWith(accountPrefix))
            continue;
        SecretValue* value = secret_item_get_secret(item);
        if (!value)
            continue;
        const std::unique_ptr<SecretValue, ValueDeleter> owned(value);
        gsize length = 0;
        secret_value_get(value, &length);
        if (length > 0)
            accounts.append(accountText);
    }
    return accounts;
}

} // namespace yorvane
