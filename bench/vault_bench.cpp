// The vault list and the keyring scan, against baselines measured in the same run.
//
//   FilteredRecordsSearch  the table's records: the Domains tab, the missing-provider filter and a search that
//                          walks every record's name, type, provider, URL, notes and details.
//   CopyBaseline           copying the records that pass the tab into a new list: the baseline.
//   PasswordScan           which records have a password: one listing of the keyring's accounts, matched to ids.
//   ListingBaseline        the bare listing of the same in-memory keyring.
//
// Sizes: 500, 2,000 and 10,000 records (and keyring items).
//
//   SubscriptionPickerOpen         opening the record editor's subscription list (one frame drawn with it open).
//   SubscriptionPickerScrollFrame  one frame of that list scrolling.
//   SubscriptionChoices            the board rebuilding the pickers' rows (a change of language does that).
//
// Sizes: 20, 200 and 2,000 subscriptions; the list of 20 is the baseline of the larger ones. Frames are drawn
// on the software renderer.

#include "quick_bench_main.h"
#include "core/async.h"
#include "features/vault/vault_board_model.h"
#include "features/vault/vault_password_store.h"
#include "features/vault/vault_rules.h"
#include "platform/in_memory_secret_store.h"
#include "support/mock_subscription_store.h"
#include "support/mock_vault_store.h"
#include "ui/y_theme.h"

#include <benchmark/benchmark.h>

#include <QtQml/qqmlextensionplugin.h>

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

struct Keyring {
    explicit Keyring(int count)
        : secrets(std::make_shared<yorvane::InMemorySecretStore>())
        , passwords(secrets, QStringLiteral("email-ana@example.com"))
    {
        for (const YVaultRecord& r : makeRecords(count)) {
            ids.append(r.id);
            passwords.save(QStringLiteral("pw"), r.id);
        }
    }
    std::shared_ptr<yorvane::InMemorySecretStore> secrets;
    yorvane::VaultPasswordStore passwords;
    QList<QUuid> ids;
};

void PasswordScan(benchmark::State& state)
{
    const Keyring keyring(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(keyring.passwords.recordsWithPassword(keyring.ids));
}

void ListingBaseline(benchmark::State& state)
{
    const Keyring keyring(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            keyring.secrets->accountsWithSecret(yorvane::VaultPasswordStore::service(), QStringLiteral("email-ana@example.com.")));
    }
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
    auto* list = screen.picker->property("optionList").value<QObject*>();
    const double range = list->property("contentHeight").toDouble() - list->property("height").toDouble();
    double y = 0;
    for (auto _ : state) {
        y += 37;
        if (y > range)
            y = 0;
        list->setProperty("contentY", y);
        QImage frame = screen.window->grabWindow();
        benchmark::DoNotOptimize(frame);
    }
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

} // namespace

BENCHMARK(SubscriptionPickerOpen)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(SubscriptionPickerScrollFrame)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(SubscriptionChoices)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FilteredRecordsSearch)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyBaseline)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PasswordScan)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListingBaseline)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return yorvane::bench::runQuickBenchmarks(argc, argv); }
