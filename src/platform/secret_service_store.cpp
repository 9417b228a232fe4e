#include "platform/secret_service_store.h"

#include "platform/system_library.h"

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QList>
#include <QLoggingCategory>
#include <QMap>

// The calls on items by their D-Bus path: a listing reads many items without making an object for each.
#define SECRET_WITH_UNSTABLE 1
#define SECRET_API_SUBJECT_TO_CHANGE 1
#include <libsecret/secret.h>

#include <memory>
#include <vector>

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
    decltype(&::secret_service_search_for_dbus_paths_sync) service_search_for_dbus_paths_sync = nullptr;
    decltype(&::secret_service_get_secrets_for_dbus_paths_sync) service_get_secrets_for_dbus_paths_sync = nullptr;
    decltype(&::g_dbus_proxy_get_name) dbus_proxy_get_name = nullptr;
    decltype(&::g_strfreev) strfreev = nullptr;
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
                       bindFunction("secret_service_search_for_dbus_paths_sync", lib.service_search_for_dbus_paths_sync),
                       bindFunction("secret_service_get_secrets_for_dbus_paths_sync",
                                    lib.service_get_secrets_for_dbus_paths_sync),
                       bindFunction("g_dbus_proxy_get_name", lib.dbus_proxy_get_name),
                       bindFunction("g_strfreev", lib.strfreev),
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
                       bindFunction("g_str_equal", lib.str_equal)});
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

struct StrvDeleter {
    void operator()(gchar** strings) const { libsecret().strfreev(strings); }
};

// Replies in flight at once while reading items: far below the bus's limit of pending replies per connection.
constexpr qsizetype kReadsInFlight = 128;

// The "account" attribute of each item, by path; an item that cannot be read (deleted meanwhile) is left out.
// The reads go out together, so that the keyring answers them one after another without a round trip between.
QMap<QString, QString> accountsOfItems(const QString& busName, const QStringList& paths)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QMap<QString, QString> accounts;
    for (qsizetype first = 0; first < paths.size(); first += kReadsInFlight) {
        const QStringList window = paths.mid(first, kReadsInFlight);
        QList<QDBusPendingCall> replies;
        replies.reserve(window.size());
        for (const QString& path : window) {
            QDBusMessage get = QDBusMessage::createMethodCall(busName, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
            get << u"org.freedesktop.Secret.Item"_s << u"Attributes"_s;
            replies.append(bus.asyncCall(get));
        }
        for (qsizetype i = 0; i < replies.size(); ++i) {
            QDBusPendingCall& reply = replies[i];
            reply.waitForFinished();
            if (reply.isError() || reply.reply().arguments().isEmpty())
                continue;
            const QVariant value = reply.reply().arguments().constFirst().value<QDBusVariant>().variant();
            QMap<QString, QString> attributes;
            value.value<QDBusArgument>() >> attributes;
            const auto account = attributes.constFind(u"account"_s);
            if (account != attributes.constEnd())
                accounts.insert(window.at(i), *account);
        }
    }
    return accounts;
}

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
    // The items by path only: making an item object for each found one costs the keyring a round of calls
    // per item, which for a few thousand passwords takes seconds. Locked items are left out; the collection
    // is unlocked already, so nothing prompts.
    GError* raw = nullptr;
    gchar** found = nullptr;
    libsecret().service_search_for_dbus_paths_sync(secretService.get(), schema(), attributes.get(), nullptr, &found,
                                                   nullptr, &raw);
    const std::unique_ptr<GError, GErrorDeleter> error(raw);
    const std::unique_ptr<gchar*, StrvDeleter> ownedPaths(found);
    if (error)
        fail(SecretStoreError::Reason::failed, QString::fromUtf8(error->message));
    QStringList paths;
    for (gchar** path = found; path && *path; ++path)
        paths.append(QString::fromUtf8(*path));
    if (paths.isEmpty())
        return {};

    // Only this prefix's secrets are fetched, in one request: other accounts' passwords never reach this
    // process.
    const QMap<QString, QString> accounts
        = accountsOfItems(QString::fromUtf8(libsecret().dbus_proxy_get_name(reinterpret_cast<GDBusProxy*>(secretService.get()))), paths);
    QList<QByteArray> matching;
    for (auto it = accounts.constBegin(); it != accounts.constEnd(); ++it) {
        if (it.value().startsWith(accountPrefix))
            matching.append(it.key().toUtf8());
    }
    if (matching.isEmpty())
        return {};
    std::vector<const gchar*> matchingPaths;
    matchingPaths.reserve(size_t(matching.size()) + 1);
    for (const QByteArray& path : matching)
        matchingPaths.push_back(path.constData());
    matchingPaths.push_back(nullptr);
    raw = nullptr;
    const std::unique_ptr<GHashTable, HashTableDeleter> secrets(
        libsecret().service_get_secrets_for_dbus_paths_sync(secretService.get(), matchingPaths.data(), nullptr, &raw));
    const std::unique_ptr<GError, GErrorDeleter> secretsError(raw);
    if (secretsError || !secrets)
        fail(SecretStoreError::Reason::failed, secretsError ? QString::fromUtf8(secretsError->message) : QString());

    QStringList withSecret;
    for (const QByteArray& path : matching) {
        auto* value = static_cast<SecretValue*>(libsecret().hash_table_lookup(secrets.get(), path.constData()));
        if (!value)
            continue;
        gsize length = 0;
        libsecret().value_get(value, &length);
        if (length > 0)
            withSecret.append(accounts.value(QString::fromUtf8(path)));
    }
    return withSecret;
}

} // namespace yorvane
