// The vault list and the keyring scan, against baselines measured in the same run.
//
//   FilteredRecordsSearch  the table's records: the Domains tab, the missing-provider filter and a search that
//                          walks every record's name, type, provider, URL, notes and details.
//   CopyBaseline           copying the records that pass the tab into a new list: the baseline.
//   PasswordScan           which records have a password: one listing of the keyring's accounts, matched to ids.
//   ListingBaseline        the bare listing of the same in-memory keyring.
//
// Sizes: 500, 2,000 and 10,000 records (and keyring items).

#include "features/vault/vault_password_store.h"
#include "features/vault/vault_rules.h"
#include "platform/in_memory_secret_store.h"

#include <benchmark/benchmark.h>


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

} // namespace

BENCHMARK(FilteredRecordsSearch)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyBaseline)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PasswordScan)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListingBaseline)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
