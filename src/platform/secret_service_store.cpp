#include "platform/secret_service_store.h"

#include "platform/system_library.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <libsecret/secret.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcSecrets, "yorvane.platform.secrets")

// libsecret and the GLib object functions it hands back, from the system's library (libsecret-1.so.0) loaded
// the first time the keyring is reached: a start that never reaches it (the demo, a signed-out start) maps
// none of libsecret, GIO and libgcrypt. GLib's own functions are looked up through it too, so that this
// program links none of them.
struct Secret {
    decltype(&::secret_service_get_sync) service_get_sync = nullptr;
    decltype(&::secret_collection_for_alias_sync) collection_for_alias_sync = nullptr;
    decltype(&::secret_collection_get_locked) collection_get_locked = nullptr;
    decltype(&::secret_service_lookup_sync) service_lookup_sync = nullptr;
    decltype(&::secret_service_store_sync) service_store_sync = nullptr;
    decltype(&::secret_service_clear_sync) service_clear_sync = nullptr;
    decltype(&::secret_service_search_sync) service_search_sync = nullptr;
    decltype(&::secret_item_get_attributes) item_get_attributes = nullptr;
    decltype(&::secret_item_get_secret) item_get_secret = nullptr;
    decltype(&::secret_value_new) value_new = nullptr;
    decltype(&::secret_value_get) value_get = nullptr;
    decltype(&::secret_value_unref) value_unref = nullptr;
    decltype(&::g_error_free) error_free = nullptr;
    decltype(&::g_object_unref) object_unref = nullptr;
    decltype(&::g_hash_table_new) hash_table_new = nullptr;
    decltype(&::g_hash_table_insert) hash_table_insert = nullptr;
    decltype(&::g_hash_table_lookup) hash_table_lookup = nullptr;
    decltype(&::g_hash_table_unref) hash_table_unref = nullptr;
    decltype(&::g_str_hash) str_hash = nullptr;
    decltype(&::g_str_equal) str_equal = nullptr;
    decltype(&::g_list_free_full) list_free_full = nullptr;
};

Secret loadedSecret()
{
    Secret lib;
    loadSystemLibrary("libsecret-1.so.0",
                      {bindFunction("secret_service_get_sync", lib.service_get_sync),
                       bindFunction("secret_collection_for_alias_sync", lib.collection_for_alias_sync),
                       bindFunction("secret_collection_get_locked", lib.collection_get_locked),
                       bindFunction("secret_service_lookup_sync", lib.service_lookup_sync),
                       bindFunction("secret_service_store_sync", lib.service_store_sync),
                       bindFunction("secret_service_clear_sync", lib.service_clear_sync),
                       bindFunction("secret_service_search_sync", lib.service_search_sync),
                       bindFunction("secret_item_get_attributes", lib.item_get_attributes),
                       bindFunction("secret_item_get_secret", lib.item_get_secret),
                       bindFunction("secret_value_new", lib.value_new),
                       bindFunction("secret_value_get", lib.value_get),
                       bindFunction("secret_value_unref", lib.value_unref),
                       bindFunction("g_error_free", lib.error_free),
                       bindFunction("g_object_unref", lib.object_unref),
                       bindFunction("g_hash_table_new", lib.hash_table_new),
                       bindFunction("g_hash_table_insert", lib.hash_table_insert),
                       bindFunction("g_hash_table_lookup", lib.hash_table_lookup),
                       bindFunction("g_hash_table_unref", lib.hash_table_unref),
                       bindFunction("g_str_hash", lib.str_hash),
                       bindFunction("g_str_equal", lib.str_equal),
                       bindFunction("g_list_free_full", lib.list_free_full)});
    return lib;
}

// The loaded library; a library that cannot be loaded leaves the keyring unavailable, and the next call
// tries again.
const Secret& libsecret()
{
    static const Secret lib = loadedSecret();
    return lib;
}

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
    void operator()(GError* e) const { libsecret().error_free(e); }
};
struct GObjectDeleter {
    void operator()(gpointer o) const { libsecret().object_unref(o); }
};
struct HashTableDeleter {
    void operator()(GHashTable* t) const { libsecret().hash_table_unref(t); }
};
struct ValueDeleter {
    void operator()(SecretValue* v) const { libsecret().value_unref(v); }
};

// The two attributes of a key; the texts live as long as the table is used.
class Attributes {
public:
    explicit Attributes(const SecretKey& key)
        : service_(key.service.toUtf8())
        , account_(key.account.toUtf8())
        , table_(libsecret().hash_table_new(libsecret().str_hash, libsecret().str_equal))
    {
        libsecret().hash_table_insert(table_.get(), const_cast<char*>("service"), service_.data());
        libsecret().hash_table_insert(table_.get(), const_cast<char*>("account"), account_.data());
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
    try {
        libsecret();
    } catch (const SystemLibraryError& error) {
        throw SecretStoreError(SecretStoreError::Reason::unavailable,
                               u"The system keyring is not available: %1"_s.arg(error.message()));
    }
    GError* raw = nullptr;
    SecretService* service = libsecret().service_get_sync(SECRET_SERVICE_NONE, nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> error(raw);
    if (!service)
        fail(SecretStoreError::Reason::unavailable, error ? QString::fromUtf8(error->message) : QString());
    std::unique_ptr<SecretService, GObjectDeleter> owned(service);

    raw = nullptr;
    SecretCollection* collection
        = libsecret().collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> aliasError(raw);
    if (!collection) {
        // No default keyring at all is as good as a locked one: nothing can be kept without asking the person.
        fail(aliasError ? SecretStoreError::Reason::unavailable : SecretStoreError::Reason::locked,
             aliasError ? QString::fromUtf8(aliasError->message) : QString());
    }
    const std::unique_ptr<SecretCollection, GObjectDeleter> ownedCollection(collection);
    if (libsecret().collection_get_locked(collection))
        fail(SecretStoreError::Reason::locked);
    return owned.release();
}

struct ItemListDeleter {
    void operator()(GList* list) const { libsecret().list_free_full(list, libsecret().object_unref); }
};

} // namespace

std::optional<QString> SecretServiceStore::load(const SecretKey& key)
{
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<SecretService, GObjectDeleter> service(unlockedService());
    const Attributes attributes(key);
    GError* raw = nullptr;
    SecretValue* value = libsecret().service_lookup_sync(service.get(), schema(), attributes.get(), nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> error(raw);
    if (error)
        fail(SecretStoreError::Reason::failed, QString::fromUtf8(error->message));
    if (!value)
        return std::nullopt;
    const std::unique_ptr<SecretValue, ValueDeleter> owned(value);
    gsize length = 0;
    const gchar* bytes = libsecret().value_get(value, &length);
    return QString::fromUtf8(bytes, qsizetype(length));
}

void SecretServiceStore::save(const SecretKey& key, const QString& secret)
{
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<SecretService, GObjectDeleter> service(unlockedService());
    const Attributes attributes(key);
    QByteArray bytes = secret.toUtf8();
    const std::unique_ptr<SecretValue, ValueDeleter> value(libsecret().value_new(bytes.constData(), bytes.size(), "text/plain"));
    bytes.fill('\0');
    const QByteArray label = u"Yorvane (%1)"_s.arg(key.service).toUtf8();
    GError* raw = nullptr;
    // The schema's attributes identify the item, so storing again replaces it instead of adding a second.
    const gboolean stored = libsecret().service_store_sync(service.get(), schema(), attributes.get(),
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
    libsecret().service_clear_sync(service.get(), schema(), attributes.get(), nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> error(raw);
    if (error)
        fail(SecretStoreError::Reason::failed, QString::fromUtf8(error->message));
}

QStringList SecretServiceStore::accountsWithSecret(const QString& service, const QString& accountPrefix)
{
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<SecretService, GObjectDeleter> secretService(unlockedService());
    const QByteArray serviceBytes = service.toUtf8();
    const std::unique_ptr<GHashTable, HashTableDeleter> attributes(
        libsecret().hash_table_new(libsecret().str_hash, libsecret().str_equal));
    libsecret().hash_table_insert(attributes.get(), const_cast<char*>("service"), const_cast<char*>(serviceBytes.constData()));
    GError* raw = nullptr;
    // One request for the items and one for all their secrets; the collection is unlocked already, so the
    // search never prompts.
    GList* found = libsecret().service_search_sync(secretService.get(), schema(), attributes.get(),
                                              SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS),
                                              nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> error(raw);
    if (error)
        fail(SecretStoreError::Reason::failed, QString::fromUtf8(error->message));
    const std::unique_ptr<GList, ItemListDeleter> items(found);
    QStringList accounts;
    for (GList* node = found; node; node = node->next) {
        auto* item = static_cast<SecretItem*>(node->data);
        const std::unique_ptr<GHashTable, HashTableDeleter> itemAttributes(libsecret().item_get_attributes(item));
        const auto* account = static_cast<const char*>(libsecret().hash_table_lookup(itemAttributes.get(), "account"));
        if (!account)
            continue;
        const QString accountText = QString::fromUtf8(account);
        if (!accountText.startsWith(accountPrefix))
            continue;
        SecretValue* value = libsecret().item_get_secret(item);
        if (!value)
            continue;
        const std::unique_ptr<SecretValue, ValueDeleter> owned(value);
        gsize length = 0;
        libsecret().value_get(value, &length);
        if (length > 0)
            accounts.append(accountText);
    }
    return accounts;
}

} // namespace yorvane
