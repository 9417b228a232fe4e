// The vault list, its table and the keyring scan, against baselines measured in the same run.
//
//   FilteredRecordsSearch  the table's records: the Domains tab, the missing-provider filter and a search that
//                          walks every record's name, type, provider, URL, notes and details.
//   CopyBaseline           copying the records that pass the tab into a new list: the baseline.
//
// Sizes: 500, 2,000 and 10,000 records.
//
//   TableScrollFrame       one frame while scrolling the vault's table (the list panel as the screen shows it).
//   PlainTableScrollFrame  the same for a bare list of one line of text per record, rows as tall: the baseline.
//
// Sizes: 500, 2,000 and 5,000 records. Frames are drawn on the software renderer.
//
//   PasswordScan           which records have a password, as the board learns it on loading: the store's one
//                          listing of the keyring, matched to the records' ids.
//   KeyringSearchBaseline  one bare libsecret search with the same schema and attributes, secrets loaded.
//
// Sizes: 100, 500 and 2,000 keyring items. They run against a real Secret Service: the program starts itself
// again in a private D-Bus session with a throwaway home and an unlocked keyring (as the test script does),
// never in a person's own keyring. Without one they are left out and the program says why.
//
//   SubscriptionPickerOpen         opening the record editor's subscription list (one frame drawn with it open).
//   SubscriptionPickerScrollFrame  one frame of that list scrolling.
//   SubscriptionChoices            the board rebuilding the pickers' rows (a change of language does that).
//
// Sizes: 20, 200 and 2,000 subscriptions; the list of 20 is the baseline of the larger ones.
//
// After the table, each path is set against its baseline size by size.

#include "bench_ratios.h"
#include "quick_bench_main.h"
#include "core/async.h"
#include "features/vault/vault_board_model.h"
#include "features/vault/vault_password_store.h"
#include "features/vault/vault_rules.h"
#include "platform/in_memory_secret_store.h"
#include "platform/secret_service_store.h"
#include "platform/system_library.h"
#include "support/mock_subscription_store.h"
#include "support/mock_vault_store.h"
#include "ui/y_theme.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <libsecret/secret.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(Yorvane_VaultPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)


namespace {

using yorvane::YVaultRecord;
using yorvane::YVaultRecordType;

QList<YVaultRecord> makeRecords(int count)
{
    QList<YVaultRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        YVaultRecord r;
        r.id = QUuid::createUuid();
        r.type = YVaultRecordType(i % 3);
        r.name = QStringLiteral("site-%1.example").arg(i);
        if (i % 4 != 0)
            r.provider = QStringLiteral("Registrar %1").arg(i % 17);
        r.url = QStringLiteral("https://site-%1.example/login").arg(i);
        r.notes = QStringLiteral("Renew before the end of the quarter; contact the billing team.");
        r.details.insert(QStringLiteral("owner"), QStringLiteral("Team %1").arg(i % 9));
        records.append(r);
    }
    return records;
}

void FilteredRecordsSearch(benchmark::State& state)
{
    const QList<YVaultRecord> records = makeRecords(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(yorvane::vault::filteredRecords(records, yorvane::VaultRecordListTab::domains,
                                                                 {yorvane::VaultQuickFilter::missingProvider}, {},
                                                                 QStringLiteral(" Billing ")));
    }
}

void CopyBaseline(benchmark::State& state)
{
    const QList<YVaultRecord> records = makeRecords(int(state.range(0)));
    for (auto _ : state) {
        QList<YVaultRecord> copy;
        for (const YVaultRecord& r : records) {
            if (r.type == YVaultRecordType::domain)
                copy.append(r);
        }
        benchmark::DoNotOptimize(copy);
    }
}

// ---- The keyring ---------------------------------------------------------------------------------------------

// Set inside the private session this program starts for itself. The keyring benchmarks write thousands of
// items, so they run only there, never against a person's own keyring.
constexpr const char* kSandboxVariable = "YORVANE_BENCH_KEYRING_SANDBOX";

// Why the keyring benchmarks do not run; empty when they do.
QString& keyringSkipReason()
{
    static QString reason;
    return reason;
}

// Starts the program again inside a private D-Bus session with a throwaway home and an unlocked keyring of its
// own, as the test script does for the suite; the shell removes the home when the run ends. Returns only when
// that cannot be done (the reason is kept) or when this already is that run.
void enterPrivateKeyring(char** argv)
{
    if (qEnvironmentVariableIsSet(kSandboxVariable))
        return;
    for (const char* tool : {"dbus-run-session", "gnome-keyring-daemon", "sh"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            keyringSkipReason() = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
            return;
        }
    }
    QTemporaryDir sandbox(QDir::tempPath() + QStringLiteral("/yorvane-bench-keyring-XXXXXX"));
    if (!sandbox.isValid()) {
        keyringSkipReason() = QStringLiteral("no throwaway home could be made: %1").arg(sandbox.errorString());
        return;
    }
    const QString root = sandbox.path();
    QList<QByteArray> environment;
    const auto set = [&](const char* name, const QString& folder) {
        QDir().mkpath(root + u'/' + folder);
        environment.append(QByteArray(name) + '=' + QFile::encodeName(root + u'/' + folder));
    };
    set("HOME", QStringLiteral("home"));
    set("XDG_DATA_HOME", QStringLiteral("data"));
    set("XDG_CONFIG_HOME", QStringLiteral("config"));
    set("XDG_CACHE_HOME", QStringLiteral("cache"));
    set("XDG_RUNTIME_DIR", QStringLiteral("runtime"));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.append(QByteArray(kSandboxVariable) + '=' + QFile::encodeName(root));
    static const QList<QByteArrayView> replaced{"HOME=", "XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "XDG_CACHE_HOME=",
                                                "XDG_RUNTIME_DIR=", "DBUS_SESSION_BUS_ADDRESS=",
                                                "GNOME_KEYRING_CONTROL="};
    for (char** entry = environ; *entry; ++entry) {
        const QByteArrayView text(*entry);
        if (std::none_of(replaced.begin(), replaced.end(), [&](QByteArrayView name) { return text.startsWith(name); }))
            environment.append(QByteArray(*entry));
    }
    std::vector<char*> envp;
    for (QByteArray& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    static const char script[] = R"sh(eval "$(printf bench | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
export GNOME_KEYRING_CONTROL
"$0" "$@"
status=$?
rm -rf "$YORVANE_BENCH_KEYRING_SANDBOX"
exit $status)sh";
    std::vector<char*> args{const_cast<char*>("dbus-run-session"), const_cast<char*>("--"), const_cast<char*>("sh"),
                            const_cast<char*>("-c"), const_cast<char*>(script)};
    for (char** arg = argv; *arg; ++arg)
        args.push_back(*arg);
    args.push_back(nullptr);
    sandbox.setAutoRemove(false);
    execvpe("dbus-run-session", args.data(), envp.data());
    keyringSkipReason() = QStringLiteral("dbus-run-session could not be started: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    QDir(root).removeRecursively();
}

// Whether the keyring of this run answers; the reason is kept when it does not.
bool keyringAnswers()
{
    if (!keyringSkipReason().isEmpty())
        return false;
    if (!qEnvironmentVariableIsSet(kSandboxVariable) || !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        keyringSkipReason() = QStringLiteral("no private D-Bus session");
        return false;
    }
    try {
        yorvane::SecretServiceStore().load({yorvane::VaultPasswordStore::service(), QStringLiteral("probe")});
        return true;
    } catch (const yorvane::SecretStoreError& error) {
        keyringSkipReason() = error.message();
        return false;
    }
}

const QString kScope = QStringLiteral("email-ana@example.com");

// One signed-in account's vault passwords in the throwaway keyring, all under the vault's service, filled or
// emptied to the size a benchmark asks for.
struct VaultKeyring {
    static VaultKeyring& shared()
    {
        static VaultKeyring keyring;
        return keyring;
    }
    void resize(int count)
    {
        while (ids.size() < count) {
            ids.append(QUuid::createUuid());
            passwords.save(QStringLiteral("password %1").arg(ids.size()), ids.last());
        }
        while (ids.size() > count)
            passwords.remove(ids.takeLast());
    }

    std::shared_ptr<yorvane::SecretServiceStore> secrets = std::make_shared<yorvane::SecretServiceStore>();
    yorvane::VaultPasswordStore passwords{secrets, kScope};
    QList<QUuid> ids;
};

// The board's scan on loading: the records' ids matched to one listing of the keyring.
void PasswordScan(benchmark::State& state)
{
    VaultKeyring& keyring = VaultKeyring::shared();
    keyring.resize(int(state.range(0)));
    QSet<QUuid> found;
    for (auto _ : state) {
        found = keyring.passwords.recordsWithPassword(keyring.ids).withPassword;
        benchmark::DoNotOptimize(found);
    }
    if (found.size() != keyring.ids.size())
        state.SkipWithError("the scan missed passwords");
}

// libsecret alone, looked up as the store looks it up.
struct BareLibsecret {
    decltype(&::secret_service_get_sync) service_get_sync = nullptr;
    decltype(&::secret_service_search_sync) service_search_sync = nullptr;
    decltype(&::g_hash_table_new) hash_table_new = nullptr;
    decltype(&::g_hash_table_insert) hash_table_insert = nullptr;
    decltype(&::g_hash_table_unref) hash_table_unref = nullptr;
    decltype(&::g_str_hash) str_hash = nullptr;
    decltype(&::g_str_equal) str_equal = nullptr;
    decltype(&::g_list_length) list_length = nullptr;
    decltype(&::g_list_free_full) list_free_full = nullptr;
    decltype(&::g_object_unref) object_unref = nullptr;

    BareLibsecret()
    {
        yorvane::loadSystemLibrary("libsecret-1.so.0",
                                   {yorvane::bindFunction("secret_service_get_sync", service_get_sync),
                                    yorvane::bindFunction("secret_service_search_sync", service_search_sync),
                                    yorvane::bindFunction("g_hash_table_new", hash_table_new),
                                    yorvane::bindFunction("g_hash_table_insert", hash_table_insert),
                                    yorvane::bindFunction("g_hash_table_unref", hash_table_unref),
                                    yorvane::bindFunction("g_str_hash", str_hash),
                                    yorvane::bindFunction("g_str_equal", str_equal),
                                    yorvane::bindFunction("g_list_length", list_length),
                                    yorvane::bindFunction("g_list_free_full", list_free_full),
                                    yorvane::bindFunction("g_object_unref", object_unref)});
    }
};

// The baseline: one search with the attributes and schema of the store's listing, the secrets loaded with the
// items, on a service connection kept open.
void KeyringSearchBaseline(benchmark::State& state)
{
    VaultKeyring& keyring = VaultKeyring::shared();
    keyring.resize(int(state.range(0)));
    static const BareLibsecret lib;
    static const SecretSchema schema = {"com.yorvane.Secret",
                                        SECRET_SCHEMA_NONE,
                                        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    SecretService* service = lib.service_get_sync(SECRET_SERVICE_NONE, nullptr, nullptr);
    if (!service) {
        state.SkipWithError("no Secret Service");
        return;
    }
    const QByteArray serviceName = yorvane::VaultPasswordStore::service().toUtf8();
    GHashTable* attributes = lib.hash_table_new(lib.str_hash, lib.str_equal);
    lib.hash_table_insert(attributes, const_cast<char*>("service"), const_cast<char*>(serviceName.constData()));
    guint count = 0;
    for (auto _ : state) {
        GList* items = lib.service_search_sync(service, &schema, attributes,
                                               SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS), nullptr,
                                               nullptr);
        count = lib.list_length(items);
        lib.list_free_full(items, lib.object_unref);
    }
    lib.hash_table_unref(attributes);
    lib.object_unref(service);
    if (int(count) != keyring.ids.size())
        state.SkipWithError("the search missed items");
}

// A project vault whose store lists `count` subscriptions and nothing else.
struct PickerBoard {
    explicit PickerBoard(int count)
    {
        using ::testing::_;
        using ::testing::Return;
        QList<yorvane::YSubscription> subscriptions;
        for (int i = 0; i < count; ++i) {
            yorvane::YSubscription s;
            s.id = QUuid::createUuid();
            s.name = QStringLiteral("Service %1 hosting").arg(i);
            s.billingInterval = yorvane::YSubscriptionBillingInterval(i % 4);
            s.billingIntervalCount = i % 3 + 1;
            s.currentAmountMinor = 1000 + i;
            s.currency = i % 2 ? QStringLiteral("EUR") : QStringLiteral("USD");
            subscriptions.append(s);
        }
        ON_CALL(*vault, listCompanies(_, _)).WillByDefault(Return(QList<yorvane::YCompany>{}));
        ON_CALL(*vault, listVaultRecords(_, _)).WillByDefault(Return(QList<YVaultRecord>{}));
        ON_CALL(*subscriptionStore, listSubscriptions(_)).WillByDefault(Return(yorvane::YSubscriptionList{subscriptions, {}}));
        board = std::make_unique<yorvane::VaultBoardModel>(
            yorvane::VaultBoardModel::Stores{vault, subscriptionStore},
            yorvane::VaultPasswordStore(std::make_shared<yorvane::InMemorySecretStore>(), QStringLiteral("email-ana@example.com")));
        board->setContext(yorvane::VaultContext::project(QUuid::createUuid()));
        yorvane::InlineAsyncScope inlineAsync;
        board->reload();
    }
    std::shared_ptr<::testing::NiceMock<yorvane::test::MockVaultStore>> vault
        = std::make_shared<::testing::NiceMock<yorvane::test::MockVaultStore>>();
    std::shared_ptr<::testing::NiceMock<yorvane::test::MockSubscriptionStore>> subscriptionStore
        = std::make_shared<::testing::NiceMock<yorvane::test::MockSubscriptionStore>>();
    std::unique_ptr<yorvane::VaultBoardModel> board;
};

const QByteArray kPicker = R"(
import QtQuick
import Yorvane.Vault
Item {
    width: 1280; height: 820
    property VaultBoardModel board
    VaultOptionPicker {
        objectName: "picker"
        x: 40; y: 40; width: 420
        title: "Subscription"
        value: "Choose existing subscription"
        isPlaceholder: true
        options: board.subscriptionChoices
        popupWidth: 320
        popupMaxHeight: 280
    }
}
)";

struct PickerScreen {
    explicit PickerScreen(int count)
        : data(count)
    {
        yorvane::YTheme::setCurrentPreset(yorvane::ThemePreset::lightCalm);
        QQmlComponent component(engine.get());
        component.setData(kPicker, QUrl(QStringLiteral("bench.qml")));
        root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("board"), QVariant::fromValue<QObject*>(data.board.get())}}));
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
        window->resize(1280, 820);
        root->setParentItem(window->contentItem());
        window->show();
        picker = root->findChild<QObject*>(QStringLiteral("picker"));
        window->grabWindow();
    }
    ~PickerScreen()
    {
        root->setParentItem(nullptr);
        delete root;
    }
    // The picker's own button, as a click answers it: the list opens when closed and closes when open.
    void toggle() const { QMetaObject::invokeMethod(picker, "clicked"); }
    bool isOpen() const { return picker->property("showsOptions").toBool(); }

    PickerBoard data;
    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    QQuickItem* root = nullptr;
    QObject* picker = nullptr;
};

void SubscriptionPickerOpen(benchmark::State& state)
{
    PickerScreen screen(int(state.range(0)));
    for (auto _ : state) {
        screen.toggle();
        QImage frame = screen.window->grabWindow();
        benchmark::DoNotOptimize(frame);
        state.PauseTiming();
        if (!screen.isOpen())
            state.SkipWithError("the list did not open");
        screen.toggle();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void SubscriptionPickerScrollFrame(benchmark::State& state)
{
    PickerScreen screen(int(state.range(0)));
    screen.toggle();
    screen.window->grabWindow();
    yorvane::bench::scrollFramesOf(state, screen.picker->property("optionList").value<QObject*>(), *screen.window);
}

void SubscriptionChoices(benchmark::State& state)
{
    PickerBoard data(int(state.range(0)));
    bool german = false;
    for (auto _ : state) {
        german = !german;
        data.board->setLanguageCode(german ? QStringLiteral("de") : QStringLiteral("en"));
    }
}


// ---- The table -----------------------------------------------------------------------------------------------

// A personal vault of `count` records as the store lists them: a fifth renew soon, a third keep a password.
struct RecordBoard {
    explicit RecordBoard(int count)
    {
        using ::testing::_;
        using ::testing::Return;
        QList<YVaultRecord> records = makeRecords(count);
        const QDate today = QDate::currentDate();
        for (qsizetype i = 0; i < records.size(); ++i) {
            YVaultRecord& r = records[i];
            r.createdAt = QDateTime::currentDateTimeUtc().addDays(-40);
            r.updatedAt = QDateTime::currentDateTimeUtc().addSecs(-3600 * (i % 200));
            if (i % 5 == 0) {
                r.renewsAt = today.addDays(int(i % 60)).toString(Qt::ISODate);
                r.renewalReminderOn = today.addDays(int(i % 60) - 14).toString(Qt::ISODate);
            }
            if (i % 3 == 0)
                passwords.save(QStringLiteral("pw"), r.id);
        }
        ON_CALL(*vault, listCompanies(_, _)).WillByDefault(Return(QList<yorvane::YCompany>{}));
        ON_CALL(*vault, listVaultRecords(_, _)).WillByDefault(Return(records));
        ON_CALL(*subscriptionStore, listSubscriptions(_)).WillByDefault(Return(yorvane::YSubscriptionList{}));
        board = std::make_unique<yorvane::VaultBoardModel>(yorvane::VaultBoardModel::Stores{vault, subscriptionStore},
                                                           passwords);
        board->setContext(yorvane::VaultContext::personal());
        yorvane::InlineAsyncScope inlineAsync;
        board->reload();
        if (board->shownCount() != count)
            qFatal("the board shows %d of %d records", board->shownCount(), count);
    }
    std::shared_ptr<::testing::NiceMock<yorvane::test::MockVaultStore>> vault
        = std::make_shared<::testing::NiceMock<yorvane::test::MockVaultStore>>();
    std::shared_ptr<::testing::NiceMock<yorvane::test::MockSubscriptionStore>> subscriptionStore
        = std::make_shared<::testing::NiceMock<yorvane::test::MockSubscriptionStore>>();
    yorvane::VaultPasswordStore passwords{std::make_shared<yorvane::InMemorySecretStore>(), kScope};
    std::unique_ptr<yorvane::VaultBoardModel> board;
};

const QByteArray kTable = R"(
import QtQuick
import Yorvane.UI
import Yorvane.Vault
Item {
    id: root
    width: 1280; height: 820
    property VaultBoardModel board
    YPageBackground { anchors.fill: parent }
    VaultListPanel { anchors.fill: parent; board: root.board; clip: true }
}
)";

// The baseline: a list of the same rows' height, one line of text each.
const QByteArray kPlainTable = R"(
import QtQuick
Item {
    width: 1280; height: 820
    property int rows
    ListView {
        objectName: "vaultTable"
        anchors.fill: parent
        model: rows
        delegate: Text { required property int index; width: 1280; height: 58; text: "Record number " + index }
    }
}
)";

void TableScrollFrame(benchmark::State& state)
{
    yorvane::YTheme::setCurrentPreset(yorvane::ThemePreset::lightCalm);
    RecordBoard data(int(state.range(0)));
    yorvane::bench::QuickScreen screen(kTable, {{QStringLiteral("board"), QVariant::fromValue<QObject*>(data.board.get())}});
    yorvane::bench::scrollFrames(state, screen, QStringLiteral("vaultTable"));
}

void PlainTableScrollFrame(benchmark::State& state)
{
    yorvane::bench::QuickScreen screen(kPlainTable, {{QStringLiteral("rows"), int(state.range(0))}});
    yorvane::bench::scrollFrames(state, screen, QStringLiteral("vaultTable"));
}

} // namespace

BENCHMARK(SubscriptionPickerOpen)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(SubscriptionPickerScrollFrame)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(SubscriptionChoices)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FilteredRecordsSearch)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyBaseline)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TableScrollFrame)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTableScrollFrame)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    enterPrivateKeyring(argv);
    bool keyring = false;
    // The keyring's sizes alternate between the scan and its baseline, so that the keyring only grows.
    const auto prepare = [&keyring] {
        keyring = keyringAnswers();
        if (!keyring)
            return;
        for (const int size : {100, 500, 2000}) {
            benchmark::RegisterBenchmark("PasswordScan", PasswordScan)->Arg(size)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark("KeyringSearchBaseline", KeyringSearchBaseline)->Arg(size)->Unit(benchmark::kMicrosecond);
        }
    };
    const auto report = [&keyring](yorvane::bench::RatioReporter& reporter) {
        reporter.printRatio("FilteredRecordsSearch", "CopyBaseline", 3, false);
        reporter.printRatio("TableScrollFrame", "PlainTableScrollFrame", 0, false);
        if (const auto frames = reporter.seconds.find("TableScrollFrame"); frames != reporter.seconds.end()) {
            std::printf("\nTableScrollFrame per frame (goal: <= 16 ms)\n");
            for (const auto& [size, seconds] : frames->second)
                std::printf("  %8lld  %6.2f ms  %s\n", size, seconds * 1000, seconds <= 0.016 ? "met" : "missed");
        }
        if (keyring)
            reporter.printRatio("PasswordScan", "KeyringSearchBaseline", 1.5, false);
        else
            std::printf("\nThe keyring benchmarks did not run: %s\n", qPrintable(keyringSkipReason()));
        reporter.printGrowth();
    };
    return yorvane::bench::runQuickBenchmarks(argc, argv, prepare, report);
}
