/*
 * Checks the finance overview as a value: which month windows it accepts, how it is written to and
 * read from JSON, and how it compares and hashes. Three builders supply the data, with overview()
 * nesting the results of expense() and payment(). They return fresh values on each call, so a test
 * can change its copy freely and call the builder again for the original. Decoding is tested by
 * damaging the JSON of an overview that otherwise reads back unchanged.
 */
#include "core/json.h"
#include "model/finance/finance_overview.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

namespace yorvane {
namespace {

// Takes only the id and amount, because the rest is the same for all sample expenses; equal
// arguments give equal records, which the comparisons rely on.
YFinanceRecord expense(const char* id, qint64 amountMinor)
{
    YFinanceRecord r;
    r.id = QUuid::fromString(QLatin1String(id));
    r.type = YFinanceRecordType::expense;
    r.title = "Rent";
    r.amountMinor = amountMinor;
    r.currency = "USD";
    r.occurredOn = "2026-02-28";
    r.createdAt = r.updatedAt = QDateTime(QDate(2026, 2, 28), QTime(12, 0), Qt::UTC);
    return r;
}

// Leaves the finance record id unset so that the JSON test can check that its key is not written.
// The due date is a leap day, and the currency has three decimal places, so 1234 minor units are
// 1.234 KWD.
YFinanceOverviewSubscriptionPayment payment()
{
    YFinanceOverviewSubscriptionPayment p;
    p.id = "occurrence:1";
    p.source = "subscription_occurrence";
    p.subscriptionId = QUuid::fromString(QLatin1String("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
    p.subscriptionName = "Hosting";
    p.scope = YTaskScope::project;
    p.projectId = QUuid::fromString(QLatin1String("0f8fad5b-d9cb-469f-a165-70867728950e"));
    p.vaultRecordId = QUuid::fromString(QLatin1String("a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d"));
    p.vaultRecordType = YVaultRecordType::domain;
    p.dueOn = "2028-02-29";
    p.status = YSubscriptionPaymentOccurrenceStatus::pending;
    p.amountMinor = 1234;
    p.currency = "KWD";
    return p;
}

YFinanceOverview overview()
{
    YFinanceOverview o;
    o.generatedAt = QDateTime(QDate(2026, 3, 1), QTime(8, 0, 0, 5), Qt::UTC);
    o.scope = YTaskScope::project;
    o.projectId = payment().projectId;
    o.selectedMonths = YFinanceOverviewMonths::six;
    // The sample amounts agree with each other: the third is the first minus the second, here 100
    // - 50 = 50 and, for JPY below, 0 - 1500 = -1500.
    o.currentMonth = {"2026-03-01", "2026-03-31", {{"USD", 100, 50, 50}}};
    // An empty list of totals is included on purpose of coverage: it has to survive the round trip
    // as empty.
    o.previousMonth = {"2026-02-01", "2026-02-28", {}};
    o.comparisonByCurrency = {{"USD", 100, -20, 120}};
    o.monthBuckets = {{"2026-02", {}}, {"2026-03", {{"JPY", 0, 1500, -1500}}}};
    o.topExpenses = {expense("d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d", 900)};
    // The second entry repeats the top expense, so the same record may stand in both lists.
    o.recentExpenses = {expense("11111111-2222-4333-8444-555555555555", 5),
                        expense("d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d", 900)};
    o.upcomingSubscriptionPayments = {payment()};
    o.subscriptionMonthlyRunRateByCurrency = {{"KWD", 411}};
    o.investments.totalCost = "10.00";
    o.savings = {"100.50", "0.00", "100.50"};
    return o;
}

TEST(FinanceOverviewValues, WindowsReadOnlyTheirFiveMonthCounts)
{
    struct Case {
        // Wide enough to hold a value beyond 32 bits, which the last row needs.
        qint64 raw;
        std::optional<YFinanceOverviewMonths> months;
    };
    for (const Case& c : {Case{1, YFinanceOverviewMonths::one}, Case{3, YFinanceOverviewMonths::three},
                          Case{6, YFinanceOverviewMonths::six}, Case{9, YFinanceOverviewMonths::nine},
                          Case{12, YFinanceOverviewMonths::twelve}, Case{0, std::nullopt}, Case{2, std::nullopt},
                          Case{24, std::nullopt}, Case{-3, std::nullopt},
                          Case{4294967299LL, std::nullopt}}) { // 2^32 + 3 must not wrap to 3
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(financeOverviewMonths(c.raw), c.months);
    }
    // The windows offered are the ones the reader accepts, shortest first.
    QList<YFinanceOverviewMonths> accepted;
    // The scan runs past both ends of the accepted range, 1 to 12, and meets the values in rising
    // order. Comparing the lists therefore checks the order of the offered windows as well as
    // their members.
    for (qint64 raw = -1; raw <= 25; ++raw) {
        if (const std::optional<YFinanceOverviewMonths> months = financeOverviewMonths(raw))
            accepted.append(*months);
    }
    EXPECT_EQ(allFinanceOverviewMonths(), accepted);
    // The window is written as a plain number, not as text or an enumerator name.
    EXPECT_EQ(json::toJson(YFinanceOverviewMonths::nine), QJsonValue(9));
}

TEST(FinanceOverviewValues, JsonRoundTrips)
{
    const YFinanceOverview full = overview();
    const QJsonObject json = full.toJson();
    EXPECT_EQ(json.value("selectedMonths"), 6);
    EXPECT_EQ(json.value("investments").toObject().value("totalCost"), "10.00");
    EXPECT_EQ(json.value("upcomingSubscriptionPayments").toArray().at(0).toObject().value("vaultRecordType"),
              "domain");
    EXPECT_EQ(YFinanceOverview::fromJson(json), full);

    // The variant covers absent fields: a personal overview without a project, holding a payment
    // without a vault record type.
    YFinanceOverview personal = full;
    personal.scope = YTaskScope::personal;
    personal.projectId.reset();
    personal.upcomingSubscriptionPayments.first().vaultRecordType.reset();
    personal.upcomingSubscriptionPayments.first().providerName = "";
    const QJsonObject personalJson = personal.toJson();
    EXPECT_FALSE(personalJson.contains("projectId"));
    const QJsonObject paymentJson = personalJson.value("upcomingSubscriptionPayments").toArray().at(0).toObject();
    EXPECT_FALSE(paymentJson.contains("vaultRecordType"));
    EXPECT_FALSE(paymentJson.contains("financeRecordId"));
    // An empty name is still a value and is written as "", whereas the unset fields above leave no
    // key at all. Merging the two cases would make the round trip below unequal.
    EXPECT_EQ(paymentJson.value("providerName"), "");
    EXPECT_EQ(YFinanceOverview::fromJson(personalJson), personal);
}

TEST(FinanceOverviewValues, DecodingRefusesBrokenValues)
{
    // Each edit breaks one thing in an otherwise valid object, so the error can be traced to that
    // row.
    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> cases{
        {"window of two months", [](QJsonObject& o) { o.insert("selectedMonths", 2); }},
        {"window as text", [](QJsonObject& o) { o.insert("selectedMonths", "6"); }},
        {"no savings", [](QJsonObject& o) { o.remove("savings"); }},
        {"no investments", [](QJsonObject& o) { o.remove("investments"); }},
        {"no monthBuckets", [](QJsonObject& o) { o.remove("monthBuckets"); }},
        {"no generatedAt", [](QJsonObject& o) { o.remove("generatedAt"); }},
        {"scope team", [](QJsonObject& o) { o.insert("scope", "team"); }},
        {"payment with status due",
         [](QJsonObject& o) {
             // QJsonObject is a value type, so the payment is changed on its own and then put back
             // inside a new array. The row shows that an error in a nested payment makes the whole
             // overview fail.
             QJsonObject p = payment().toJson();
             p.insert("status", "due");
             o.insert("upcomingSubscriptionPayments", QJsonArray{p});
         }},
        {"payment with vault type website",
         [](QJsonObject& o) {
             QJsonObject p = payment().toJson();
             p.insert("vaultRecordType", "website");
             o.insert("upcomingSubscriptionPayments", QJsonArray{p});
         }},
        {"savings total as a number",
         [](QJsonObject& o) {
             // Only the first total is a number; the other two stay as text, so the type of that
             // one value causes the refusal.
             o.insert("savings", QJsonObject{{"cashSavingsTotal", 1}, {"investmentSavingsTotal", "0"},
                                             {"totalSavings", "1"}});
         }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        QJsonObject o = overview().toJson();
        edit(o);
        EXPECT_THROW(YFinanceOverview::fromJson(o), DecodingError);
    }
}

TEST(FinanceOverviewValues, EqualityAndHashing)
{
    YFinanceOverview changed = overview();
    changed.recentExpenses.removeLast();
    EXPECT_NE(changed, overview());
    changed = overview();
    // "10.0" and "10.00" are the same number but different texts, and equality goes by the text.
    changed.investments.totalCost = "10.0";
    EXPECT_NE(changed, overview());

    YFinanceOverviewSubscriptionPayment other = payment();
    other.vaultRecordType = YVaultRecordType::email;
    // A set merges equal items, so the two plain payments count once and the one with another
    // vault type counts separately. This also needs equal payments to have equal hashes.
    EXPECT_EQ(QSet<YFinanceOverviewSubscriptionPayment>({payment(), other, payment()}).size(), 2);
    // A month with no totals differs from a month with a USD total of zero; the repeated empty
    // month is merged, leaving two.
    EXPECT_EQ(QSet<YFinanceOverviewMonthTotals>(
                  {{"2026-02", {}}, {"2026-02", {{"USD", 0, 0, 0}}}, {"2026-02", {}}})
                  .size(),
              2);
}

} // namespace
} // namespace yorvane
