/*
 * Checks the payment history values: the texts of their enumerations, the empty reply built for a
 * request, and equality together with hashing. The empty reply depends on the clock and the
 * device's time zone, so its test fixes both through scoped objects before building one. The
 * hashing test puts near-identical values into sets and counts what remains.
 */
#include "../scoped_device_zone.h"
#include "model/finance/payment_history.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>

namespace yorvane {
namespace {

TEST(PaymentHistoryValues, EnumerationsUseTheirWireTexts)
{
    EXPECT_EQ(fromWireString<YFinancePaymentHistoryPeriod>(u"1m"), YFinancePaymentHistoryPeriod::oneMonth);
    EXPECT_EQ(fromWireString<YFinancePaymentHistoryPeriod>(u"12m"), YFinancePaymentHistoryPeriod::twelveMonths);
    EXPECT_EQ(wireString(YFinancePaymentHistoryPeriod::ytd), "ytd");
    EXPECT_EQ(fromWireString<YFinancePaymentHistorySource>(u"subscription_next_billing"),
              YFinancePaymentHistorySource::subscriptionNextBilling);

    // "all" filters a request but is no kind of row; matching is case-sensitive.
    EXPECT_EQ(fromWireString<YFinancePaymentHistoryEntryType>(u"all"), YFinancePaymentHistoryEntryType::all);
    EXPECT_EQ(fromWireString<YFinancePaymentHistoryEntryKind>(u"all"), std::nullopt);
    EXPECT_EQ(fromWireString<YFinancePaymentHistoryPeriod>(u"12M"), std::nullopt);
    EXPECT_EQ(fromWireString<YFinancePaymentHistoryPeriod>(u"YTD"), std::nullopt);
    EXPECT_EQ(fromWireString<YFinancePaymentHistorySource>(u"financeRecord"), std::nullopt);
}

TEST(PaymentHistoryValues, EmptyReplyEchoesTheRequest)
{
    // 22:00 UTC on the leap day is already 07:00 on 1 March in Tokyo, nine hours ahead. The UTC
    // day and the device's day therefore differ, and the test can tell which one is used.
    const QDateTime now(QDate(2028, 2, 29), QTime(22, 0), Qt::UTC);
    test::ScopedDeviceZone zone("Asia/Tokyo");
    // Both scoped objects have to stay alive until the replies below are built.
    test::ScopedClock clock(now);
    const QUuid project = QUuid::fromString(QLatin1String("0f8fad5b-d9cb-469f-a165-70867728950e"));

    const YFinancePaymentHistoryResponse personal = YFinancePaymentHistoryResponse::emptyReply(
        FinanceContext::personal(), YFinancePaymentHistoryPeriod::ytd, YFinancePaymentHistoryEntryType::all,
        std::nullopt, std::nullopt);
    // Fields not set here, such as the project, year, query and the lists, must keep their
    // defaults in the reply as well, because the whole values are compared.
    YFinancePaymentHistoryResponse expected;
    expected.generatedAt = now;
    expected.scope = YTaskScope::personal;
    // The range is the device's current day at both ends, even though the period is ytd; the empty
    // reply does not work out the period's real start. generatedAt stays the exact UTC instant.
    expected.from = "2028-03-01";
    expected.to = "2028-03-01";
    expected.period = YFinancePaymentHistoryPeriod::ytd;
    expected.entryType = YFinancePaymentHistoryEntryType::all;
    expected.baseCurrency = "USD";
    expected.referenceCurrencies = {"USD", "EUR", "GBP"};
    EXPECT_EQ(personal, expected);

    const YFinancePaymentHistoryResponse forProject = YFinancePaymentHistoryResponse::emptyReply(
        FinanceContext::project(project), YFinancePaymentHistoryPeriod::year,
        YFinancePaymentHistoryEntryType::subscription, QStringLiteral("rent"), 2024);
    EXPECT_EQ(forProject.scope, YTaskScope::project);
    // The project, year and query come straight from the request, so a caller can match an empty
    // reply to what it asked for.
    EXPECT_EQ(forProject.projectId, project);
    EXPECT_EQ(forProject.period, YFinancePaymentHistoryPeriod::year);
    EXPECT_EQ(forProject.year, 2024);
    EXPECT_EQ(forProject.query, QString("rent"));
    EXPECT_EQ(forProject.entryType, YFinancePaymentHistoryEntryType::subscription);
    EXPECT_TRUE(forProject.rows.isEmpty());
    EXPECT_TRUE(forProject.itemSummaries.isEmpty());
    EXPECT_TRUE(forProject.monthSummaries.isEmpty());
    EXPECT_TRUE(forProject.totalsByCurrency.isEmpty());
    EXPECT_TRUE(forProject.referenceTotals.isEmpty());
}

TEST(PaymentHistoryValues, EqualityAndHashingCoverEveryField)
{
    YFinancePaymentHistoryEntry row;
    row.id = "r";
    row.referenceAmounts = {{"USD", 5, std::nullopt, false}};
    YFinancePaymentHistoryEntry missingRate = row;
    // An amount that is absent because its rate is missing must not equal a real amount; the
    // difference sits inside the nested list, so equality has to look into it.
    missingRate.referenceAmounts = {{"USD", std::nullopt, std::nullopt, true}};
    YFinancePaymentHistoryEntry otherSource = row;
    otherSource.source = YFinancePaymentHistorySource::subscriptionNextBilling;
    // Four go in and row is there twice. Folding the repeat needs equal hashes for equal values,
    // and keeping the other two needs equality to see the changed field.
    EXPECT_EQ(QSet<YFinancePaymentHistoryEntry>({row, missingRate, otherSource, row}).size(), 3);

    YFinancePaymentHistoryItemSummary item;
    item.itemKey = "k";
    YFinancePaymentHistoryItemSummary withProvider = item;
    // An empty provider name is a value of its own and not the same as an absent one, so the set
    // keeps both.
    withProvider.providerName = "";
    EXPECT_EQ(QSet<YFinancePaymentHistoryItemSummary>({item, withProvider, item}).size(), 2);
}

} // namespace
} // namespace yorvane
