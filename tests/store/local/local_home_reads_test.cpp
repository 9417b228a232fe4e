#include "local_seed.h"
#include "local_store_fixture.h"

#include <gtest/gtest.h>

#include <QMap>

namespace yorvane {
namespace {

// The reads Home's finance and vault cards make, on an account that holds years of records: each answers with
// what the card shows (a sum per currency, a count per type), summed and counted in the file, and the figures
// are those of the records a full list brings.
class LocalHomeReadsTest : public test::TwoProjectsTest {
protected:
    static inline const QString kFrom = QStringLiteral("2025-03-01");
    static inline const QString kToday = QStringLiteral("2025-03-10");
    test::ScopedDeviceZone zone_{"UTC"};

    YFinanceRecord money(const FinanceContext& context, const QDate& day, qint64 amount, YFinanceRecordType type,
                         const QString& currency)
    {
        CreateFinanceRecordBody body;
        body.id = QUuid::createUuid();
        body.context = context;
        body.type = type;
        body.title = QStringLiteral("Record");
        body.amountMinor = amount;
        body.currency = currency;
        body.occurredOn = day.toString(Qt::ISODate);
        return store().createFinanceRecord(body);
    }

    // Two years of the person's records up to a day past today, every third in dollars; a month of one project
    // in two currencies, months of the other without this one; one record of this month deleted.
    void SetUp() override
    {
        TwoProjectsTest::SetUp();
        const QDate last = QDate(2025, 3, 11);
        for (int i = 0; i < 240; ++i)
            money(FinanceContext::personal(), last.addDays(-i * 3), 100 + i,
                  i % 4 ? YFinanceRecordType::expense : YFinanceRecordType::income,
                  i % 3 ? QStringLiteral("EUR") : QStringLiteral("usd"));
        for (int i = 0; i < 30; ++i) {
            money(FinanceContext::project(kP), QDate(2025, 3, 1).addDays(-i * 6), 1000 + i,
                  i % 2 ? YFinanceRecordType::expense : YFinanceRecordType::income, i % 5 ? QStringLiteral("EUR") : QStringLiteral("GBP"));
            money(FinanceContext::project(kQ), QDate(2025, 2, 28).addDays(-i * 6), 50 + i, YFinanceRecordType::expense,
                  QStringLiteral("EUR"));
        }
        store().deleteFinanceRecord(money(FinanceContext::personal(), QDate(2025, 3, 5), 99999,
                                          YFinanceRecordType::income, QStringLiteral("EUR"))
                                        .id);
        const YVaultRecordType types[] = {YVaultRecordType::domain, YVaultRecordType::email, YVaultRecordType::social};
        for (int i = 0; i < 90; ++i)
            vault(VaultContext::personal(), types[i % 3]);
        store().deleteVaultRecord(vault(VaultContext::personal(), YVaultRecordType::email).id);
        for (int i = 0; i < 7; ++i)
            vault(VaultContext::project(kP), YVaultRecordType::domain);
    }

    YVaultRecord vault(const VaultContext& context, YVaultRecordType type)
    {
        CreateVaultRecordBody body;
        body.id = QUuid::createUuid();
        body.context = context;
        body.type = type;
        body.name = QStringLiteral("record.example");
        return store().createVaultRecord(body);
    }
};

TEST_F(LocalHomeReadsTest, TheCardsReadTheirSumsAndCountsNotTheRecords)
{
    // The person's month to date: a row per currency, upper-cased, in code order.
    const QList<YFinanceCurrencyTotal> personal = store().sumFinanceRecords(FinanceContext::personal(), kFrom, kToday);
    EXPECT_LE(personal.size(), 2) << "rows of the personal finance card's read";
    EXPECT_EQ(personal,
              FinanceStore::totalsBetween(store().listFinanceRecords(FinanceContext::personal()).records, kFrom, kToday));
    ASSERT_EQ(personal.size(), 2);
    EXPECT_EQ(personal.at(0).currency, "EUR");
    EXPECT_EQ(personal.at(1).currency, "USD");
    EXPECT_EQ(personal.at(0).balanceMinor, personal.at(0).incomeMinor - personal.at(0).expenseMinor);

    // Every project's month to date in one read: a row per currency of each, none for a project that is not.
    const QUuid missing = QUuid::fromString(QLatin1String("99999999-9999-4999-8999-999999999999"));
    const QHash<QUuid, QList<YFinanceCurrencyTotal>> projects
        = store().sumFinanceRecordsOfProjects({kP, kQ, missing}, kFrom, kToday);
    EXPECT_EQ(projects.size(), 2);
    EXPECT_FALSE(projects.contains(missing));
    qsizetype projectRows = 0;
    for (const QList<YFinanceCurrencyTotal>& totals : projects)
        projectRows += totals.size();
    EXPECT_LE(projectRows, 2) << "rows of the project finance card's read";
    for (const QUuid& id : {kP, kQ}) {
        EXPECT_EQ(projects.value(id), FinanceStore::totalsBetween(
                                          store().listFinanceRecords(FinanceContext::project(id)).records, kFrom, kToday));
    }
    EXPECT_FALSE(projects.value(kP).isEmpty());
    EXPECT_TRUE(projects.value(kQ).isEmpty()) << "a project without a record this month";

    // The vault card's counts: a row per type, the projects' records and the deleted one left out.
    const QMap<YVaultRecordType, int> counts = store().countVaultRecords(VaultContext::personal());
    EXPECT_LE(counts.size(), 3) << "rows of the vault card's read";
    QMap<YVaultRecordType, int> listed;
    for (const YVaultRecord& record : store().listVaultRecords(VaultContext::personal(), std::nullopt))
        listed[record.type] += 1;
    EXPECT_EQ(counts, listed);
    EXPECT_EQ(counts.value(YVaultRecordType::email), 30);
    EXPECT_EQ(store().countVaultRecords(VaultContext::project(kP)).value(YVaultRecordType::domain), 7);
}

} // namespace
} // namespace yorvane
