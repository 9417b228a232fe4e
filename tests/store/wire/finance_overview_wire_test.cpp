/*
 * Runs finance overview replies through decoding and mapping, mostly by applying one small edit to
 * a complete reply and checking what comes out. An edit can end in three ways: decodeReply throws,
 * toModel() returns nullopt for the whole overview, or a model results, possibly with some
 * expenses or payments left out. Helper functions build the reply and its list elements, and the
 * fixture fixes the clock that supplies a missing generation time.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/finance_overview_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

// Ninety minutes later than the reply's own generated_at of 08:00, so a test can tell the fallback
// from the value that was sent.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const char* const kSub = "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40";
const char* const kProject = "0f8fad5b-d9cb-469f-a165-70867728950e";
const char* const kVault = "a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d";
const char* const kRecordA = "d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d";
const char* const kRecordB = "11111111-2222-4333-8444-555555555555";
const char* const kRecordC = "99999999-8888-4777-8666-555555555555";

// Text that does not parse gives a null QUuid, so pass only well-formed ids; otherwise a
// comparison could match another null id.
QUuid uuid(const char* text) { return QUuid::fromString(QLatin1String(text)); }

// Smallest record used here that both decodes and maps, with no dates for creation or update. The
// type parameter lets a case pass a wrongly cased value such as "Expense", and the id may be
// malformed on purpose.
QJsonObject record(const char* id, const char* type = "expense")
{
    return {{"id", id},          {"scope", "personal"}, {"type", type},
            {"title", "Rent"},   {"amountMinor", 1000}, {"currency", "usd"},
            {"occurredOn", "2026-02-28"}};
}

// A payment that maps as it stands, with project, vault, provider and finance record fields left
// out. Cases add or replace keys to test one rule at a time. The id is plain text, so names like
// "bad-status" can label the elements.
QJsonObject payment(const char* id)
{
    return {{"id", id},          {"source", "subscription_next_billing"},
            {"subscriptionId", kSub}, {"subscriptionName", "Music"},
            {"scope", "personal"}, {"dueOn", "2026-03-31"},
            {"status", "pending"}, {"amountMinor", 999},
            {"currency", "eur"}};
}

// A complete overview reply as the backend sends it, in snake case.
QJsonObject overviewReply()
{
    // Parsed anew on each call, so one case's edit cannot reach the next. The savings block mixes
    // text and a number on purpose, and the currencies are lower case so that the mapping to upper
    // case can be seen.
    return json::parseObject(R"({
        "generated_at":"2026-03-01T08:00:00.000Z","scope":"personal","selected_months":3,
        "current_month":{"from":"2026-03-01","to":"2026-03-31",
            "totals_by_currency":[{"currency":"usd","income_minor":5000,"expense_minor":2000,"balance_minor":3000}]},
        "previous_month":{"from":"2026-02-01","to":"2026-02-28","totals_by_currency":[]},
        "comparison_by_currency":[{"currency":"usd","income_delta_minor":5000,"expense_delta_minor":-100,
            "balance_delta_minor":5100}],
        "month_buckets":[{"month":"2026-01","totals_by_currency":[]},
            {"month":"2026-02","totals_by_currency":[{"currency":"jpy","income_minor":0,"expense_minor":1500,
                "balance_minor":-1500}]},
            {"month":"2026-03","totals_by_currency":[]}],
        "top_expenses":[],"recent_expenses":[],"upcoming_subscription_payments":[],
        "subscription_monthly_run_rate_by_currency":[{"currency":"eur","monthly_expense_minor":999}],
        "investments":{"total_cost":"10.00","total_current_value":"12.50","unrealized_gain_loss":"2.50"},
        "savings":{"cash_savings_total":"100.50","investment_savings_total":12.5,"total_savings":"113.00"}})");
}

class FinanceOverviewWire : public ::testing::Test {
protected:
    // The clock must be in place before toModel() runs, since that is where a missing generatedAt
    // is filled in. TearDown clears the pointer before the fixture and its clock_ go away.
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(FinanceOverviewWire, ReplyDecodingAndMapping)
{
    using Check = std::function<void(const YFinanceOverview&)>;
    // Fails means decodeReply throws, Rejected means decoding succeeds but toModel() returns
    // nullopt, and Maps means a model is produced.
    enum class Outcome { Fails, Rejected, Maps };
    struct Case {
        const char* name;
        // Changes a fresh copy of the complete reply in place before it is decoded.
        std::function<void(QJsonObject&)> edit;
        Outcome outcome;
        // May be left empty; the loop then only requires that a model exists, or skips it for the
        // other outcomes.
        Check check;
    };
    // The month windows show the split between stages: 2, 0 and 24 are whole numbers and decode,
    // but are rejected in mapping, while "3" and 3.5 already fail decoding. In the null
    // generatedAt case the snake_case date is still in the reply, yet the result is kNow, so a
    // camelCase null hides the other spelling instead of falling back to it.
    const std::vector<Case> cases{
        {"complete reply", [](QJsonObject&) {}, Outcome::Maps,
         [](const YFinanceOverview& o) {
             EXPECT_EQ(o.generatedAt, QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC));
             EXPECT_EQ(o.scope, YTaskScope::personal);
             EXPECT_EQ(o.projectId, std::nullopt);
             EXPECT_EQ(o.selectedMonths, YFinanceOverviewMonths::three);
             // The extra parentheses are needed because the preprocessor would otherwise split the
             // macro arguments at the commas inside the braces.
             EXPECT_EQ(o.currentMonth, (YFinanceOverviewMonthWindow{"2026-03-01", "2026-03-31",
                                                                    {{"USD", 5000, 2000, 3000}}}));
             EXPECT_EQ(o.previousMonth, (YFinanceOverviewMonthWindow{"2026-02-01", "2026-02-28", {}}));
             EXPECT_EQ(o.comparisonByCurrency,
                       (QList<YFinanceOverviewComparisonByCurrency>{{"USD", 5000, -100, 5100}}));
             // Guards the indexing below. Inside a lambda a failed ASSERT leaves just the lambda,
             // so the loop goes on to the next case.
             ASSERT_EQ(o.monthBuckets.size(), 3);
             EXPECT_EQ(o.monthBuckets[1],
                       (YFinanceOverviewMonthTotals{"2026-02", {{"JPY", 0, 1500, -1500}}}));
             EXPECT_EQ(o.monthBuckets[2].month, "2026-03");
             EXPECT_EQ(o.subscriptionMonthlyRunRateByCurrency,
                       (QList<YFinanceOverviewRunRateByCurrency>{{"EUR", 999}}));
             EXPECT_EQ(o.investments.totalCurrentValue, "12.50");
             // Amounts sent as text keep their digits, so "100.50" retains its final zero, while
             // the number 12.5 is turned into "12.5".
             EXPECT_EQ(o.savings, (YFinanceOverviewSavingsTotals{"100.50", "12.5", "113.00"}));
         }},
        {"window of two months", [](QJsonObject& o) { o.insert("selectedMonths", 2); }, Outcome::Rejected, {}},
        {"window of zero months", [](QJsonObject& o) { o.insert("selectedMonths", 0); }, Outcome::Rejected, {}},
        {"window of 24 months", [](QJsonObject& o) { o.insert("selectedMonths", 24); }, Outcome::Rejected, {}},
        {"window of 12 months", [](QJsonObject& o) { o.insert("selectedMonths", 12); }, Outcome::Maps,
         [](const YFinanceOverview& o) { EXPECT_EQ(o.selectedMonths, YFinanceOverviewMonths::twelve); }},
        {"window as text", [](QJsonObject& o) { o.insert("selectedMonths", "3"); }, Outcome::Fails, {}},
        {"fractional window", [](QJsonObject& o) { o.insert("selectedMonths", 3.5); }, Outcome::Fails, {}},
        {"scope Personal", [](QJsonObject& o) { o.insert("scope", "Personal"); }, Outcome::Rejected, {}},
        {"project without a project id", [](QJsonObject& o) { o.insert("scope", "project"); }, Outcome::Maps,
         [](const YFinanceOverview& o) {
             EXPECT_EQ(o.scope, YTaskScope::project);
             // A project scope without an id is accepted; the id is simply absent.
             EXPECT_EQ(o.projectId, std::nullopt);
         }},
        {"project with its id",
         [](QJsonObject& o) {
             o.insert("scope", "project");
             // Upper-case hex digits must parse to the same UUID as the lower-case constant.
             o.insert("projectId", QString::fromLatin1(kProject).toUpper());
         },
         Outcome::Maps, [](const YFinanceOverview& o) { EXPECT_EQ(o.projectId, uuid(kProject)); }},
        {"project id not a UUID", [](QJsonObject& o) { o.insert("projectId", "p-1"); }, Outcome::Maps,
         [](const YFinanceOverview& o) { EXPECT_EQ(o.projectId, std::nullopt); }},
        {"no generatedAt", [](QJsonObject& o) { o.remove("generated_at"); }, Outcome::Maps,
         [](const YFinanceOverview& o) { EXPECT_EQ(o.generatedAt, kNow); }},
        {"null generatedAt", [](QJsonObject& o) { o.insert("generatedAt", QJsonValue::Null); }, Outcome::Maps,
         [](const YFinanceOverview& o) { EXPECT_EQ(o.generatedAt, kNow); }},
        {"generatedAt not a date", [](QJsonObject& o) { o.insert("generatedAt", "soon"); }, Outcome::Maps,
         [](const YFinanceOverview& o) { EXPECT_EQ(o.generatedAt, kNow); }},
        {"generatedAt as a number", [](QJsonObject& o) { o.insert("generatedAt", 1700000000); }, Outcome::Fails, {}},
        {"no recentExpenses", [](QJsonObject& o) { o.remove("recent_expenses"); }, Outcome::Fails, {}},
        {"no currentMonth", [](QJsonObject& o) { o.remove("current_month"); }, Outcome::Fails, {}},
        {"no investments", [](QJsonObject& o) { o.remove("investments"); }, Outcome::Fails, {}},
        {"investments without a total",
         [](QJsonObject& o) { o.insert("investments", QJsonObject{{"totalCost", "1"}, {"totalCurrentValue", "1"}}); },
         Outcome::Fails, {}},
        {"bucket without a month",
         [](QJsonObject& o) {
             // The camelCase array takes precedence over the three valid buckets still present
             // under month_buckets, so this one broken bucket decides the result.
             o.insert("monthBuckets", QJsonArray{QJsonObject{{"totalsByCurrency", QJsonArray{}}}});
         },
         Outcome::Fails, {}},
        {"comparison without a delta",
         [](QJsonObject& o) { o.insert("comparisonByCurrency", QJsonArray{QJsonObject{{"currency", "usd"}}}); },
         Outcome::Fails, {}},
        {"record element without a title",
         [](QJsonObject& o) {
             QJsonObject r = record(kRecordA);
             // A missing required field in a nested record throws while decoding, unlike a value
             // that is merely unknown, which drops just that record during mapping.
             r.remove("title");
             o.insert("topExpenses", QJsonArray{r});
         },
         Outcome::Fails, {}},
        {"payment without a due day",
         [](QJsonObject& o) {
             QJsonObject p = payment("p-1");
             p.remove("dueOn");
             o.insert("upcomingSubscriptionPayments", QJsonArray{p});
         },
         Outcome::Fails, {}},
        {"payment with a numeric vault type",
         [](QJsonObject& o) {
             QJsonObject p = payment("p-1");
             // The vault type is optional and unknown text is tolerated, but a number is a type
             // error and fails the reply.
             p.insert("vaultRecordType", 1);
             o.insert("upcomingSubscriptionPayments", QJsonArray{p});
         },
         Outcome::Fails, {}},
        {"no totalSavings",
         [](QJsonObject& o) {
             // toObject() returns a copy, so the changed object has to be inserted back to take
             // effect.
             QJsonObject s = o.value("savings").toObject();
             s.remove("total_savings");
             o.insert("savings", s);
         },
         Outcome::Fails, {}},
        {"savings totals read leniently",
         [](QJsonObject& o) {
             // The key is spelled the same in both styles, so this replaces the whole block. Null
             // becomes "0", the number 5 becomes "5.0", and the text "0.10" is kept as it is.
             o.insert("savings", QJsonObject{{"cashSavingsTotal", QJsonValue::Null},
                                             {"investmentSavingsTotal", 5},
                                             {"totalSavings", "0.10"}});
         },
         Outcome::Maps,
         [](const YFinanceOverview& o) { EXPECT_EQ(o.savings, (YFinanceOverviewSavingsTotals{"0", "5.0", "0.10"})); }},
        {"unmappable expense records are left out",
         [](QJsonObject& o) {
             // The middle record has the type "Expense", which does not match because of its
             // capital letter, so A and C remain in that order.
             o.insert("topExpenses", QJsonArray{record(kRecordA), record(kRecordB, "Expense"), record(kRecordC)});
             // The id rec-1 is not a UUID and its record is dropped. The income record stays, so
             // mapping does not filter this list by type.
             o.insert("recentExpenses", QJsonArray{record("rec-1"), record(kRecordB, "income")});
         },
         Outcome::Maps,
         [](const YFinanceOverview& o) {
             ASSERT_EQ(o.topExpenses.size(), 2);
             EXPECT_EQ(o.topExpenses[0].id, uuid(kRecordA));
             EXPECT_EQ(o.topExpenses[1].id, uuid(kRecordC));
             EXPECT_EQ(o.topExpenses[0].currency, "USD");
             ASSERT_EQ(o.recentExpenses.size(), 1);
             EXPECT_EQ(o.recentExpenses[0].type, YFinanceRecordType::income);
         }},
        {"upcoming payments",
         [](QJsonObject& o) {
             // Status, subscription id and scope are essential to a payment: a value that cannot
             // be mapped in one of them removes that payment and leaves the others alone.
             QJsonObject badStatus = payment("bad-status");
             badStatus.insert("status", "due");
             QJsonObject badSubscription = payment("bad-subscription");
             badSubscription.insert("subscriptionId", "sub-1");
             QJsonObject badScope = payment("bad-scope");
             badScope.insert("scope", "team");
             // Optional fields are judged one by one. The unknown vault type and the two malformed
             // ids become nullopt, while the valid vaultRecordId is kept even though its type was
             // lost.
             QJsonObject odd = payment("odd-vault");
             odd.insert("vaultRecordType", "website");
             odd.insert("vaultRecordId", kVault);
             odd.insert("projectId", "p-1");
             odd.insert("financeRecordId", "r-1");
             QJsonObject full = payment("full");
             full.insert("scope", "project");
             full.insert("projectId", kProject);
             full.insert("vaultRecordType", "domain");
             full.insert("financeRecordId", kRecordA);
             full.insert("providerName", " Acme ");
             full.insert("status", "paid");
             full.insert("currency", "bhd");
             full.insert("amountMinor", 1234);
             // The two usable payments sit at positions 1 and 4 among the bad ones, so after
             // dropping they must appear as 0 and 1 in the same order.
             o.insert("upcomingSubscriptionPayments", QJsonArray{badStatus, odd, badSubscription, badScope, full});
         },
         Outcome::Maps,
         [](const YFinanceOverview& o) {
             ASSERT_EQ(o.upcomingSubscriptionPayments.size(), 2);
             const YFinanceOverviewSubscriptionPayment& odd = o.upcomingSubscriptionPayments[0];
             EXPECT_EQ(odd.id, "odd-vault");
             EXPECT_EQ(odd.source, "subscription_next_billing");
             EXPECT_EQ(odd.vaultRecordType, std::nullopt);
             EXPECT_EQ(odd.vaultRecordId, uuid(kVault));
             EXPECT_EQ(odd.projectId, std::nullopt);
             EXPECT_EQ(odd.financeRecordId, std::nullopt);
             EXPECT_EQ(odd.currency, "EUR");
             EXPECT_EQ(odd.status, YSubscriptionPaymentOccurrenceStatus::pending);
             const YFinanceOverviewSubscriptionPayment& full = o.upcomingSubscriptionPayments[1];
             EXPECT_EQ(full.scope, YTaskScope::project);
             EXPECT_EQ(full.projectId, uuid(kProject));
             EXPECT_EQ(full.vaultRecordType, YVaultRecordType::domain);
             EXPECT_EQ(full.financeRecordId, uuid(kRecordA));
             // The provider name is not trimmed; its surrounding spaces are kept.
             EXPECT_EQ(full.providerName, QString(" Acme "));
             EXPECT_EQ(full.status, YSubscriptionPaymentOccurrenceStatus::paid);
             // Minor units are copied without scaling, although the dinar has three decimal
             // places: 1234 stays 1234.
             EXPECT_EQ(full.amountMinor, 1234);
             EXPECT_EQ(full.currency, "BHD");
             EXPECT_EQ(full.subscriptionId, uuid(kSub));
         }},
        {"empty lists are fine",
         [](QJsonObject& o) {
             // These lists must be present but may be empty. Inserting the camelCase keys hides
             // the filled snake_case lists without removing them.
             for (const char* key : {"comparisonByCurrency", "monthBuckets", "subscriptionMonthlyRunRateByCurrency"})
                 o.insert(key, QJsonArray{});
         },
         Outcome::Maps,
         [](const YFinanceOverview& o) {
             EXPECT_TRUE(o.monthBuckets.isEmpty());
             EXPECT_TRUE(o.comparisonByCurrency.isEmpty());
         }},
        {"unknown keys ignored", [](QJsonObject& o) { o.insert("cashflow", QJsonArray{1, 2}); }, Outcome::Maps, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Edits write camelCase keys, which win over the reply's snake_case spelling of the same key.
        QJsonObject o = overviewReply();
        c.edit(o);
        if (c.outcome == Outcome::Fails) {
            // A throw is the whole expectation here, so there is no model to look at and the case
            // ends.
            EXPECT_THROW(wire::decodeReply<FinanceOverviewResponseDTO>(o), DecodingError);
            continue;
        }
        const std::optional<YFinanceOverview> overview = wire::decodeReply<FinanceOverviewResponseDTO>(o).toModel();
        if (c.outcome == Outcome::Rejected) {
            // Decoding outside EXPECT_THROW above shows that the reply itself was readable and
            // only the mapping refused it.
            EXPECT_EQ(overview, std::nullopt);
            continue;
        }
        // A failure here leaves the test body, so later cases do not run; it protects the
        // dereference below.
        ASSERT_TRUE(overview.has_value());
        // Calling an empty std::function would throw std::bad_function_call, and the unknown keys
        // case has no check.
        if (c.check)
            c.check(*overview);
    }
}

TEST_F(FinanceOverviewWire, SnakeCaseKeysDecodeLikeCamelCase)
{
    QJsonObject snake = overviewReply();
    // Same key as the empty list in the base reply, so the insert replaces it. The record's inner
    // keys are snake_case too, which record() does not cover because it writes camelCase.
    snake.insert("top_expenses", QJsonArray{QJsonObject{
                                     {"id", kRecordA}, {"scope", "personal"}, {"type", "expense"}, {"title", "Rent"},
                                     {"amount_minor", 1000}, {"currency", "usd"}, {"occurred_on", "2026-02-28"},
                                     {"created_at", "2026-02-28T00:00:00Z"}, {"updated_at", "2026-02-28T00:00:00Z"}}});
    // Uses a source, vault type and status that the camelCase payments do not, so these values are
    // also shown to be accepted.
    snake.insert("upcoming_subscription_payments",
                 QJsonArray{QJsonObject{{"id", "p"}, {"source", "subscription_occurrence"}, {"subscription_id", kSub},
                                        {"subscription_name", "Music"}, {"scope", "personal"},
                                        {"vault_record_type", "email"}, {"due_on", "2026-03-31"},
                                        {"status", "skipped"}, {"amount_minor", 5}, {"currency", "usd"}}});

    const std::optional<YFinanceOverview> overview =
        wire::decodeReply<FinanceOverviewResponseDTO>(snake).toModel();
    ASSERT_TRUE(overview.has_value());
    // The size checks come before first(), which must not be called on an empty list.
    ASSERT_EQ(overview->topExpenses.size(), 1);
    EXPECT_EQ(overview->topExpenses.first().occurredOn, "2026-02-28");
    ASSERT_EQ(overview->upcomingSubscriptionPayments.size(), 1);
    // Reading back an optional and a required field shows that both kinds are found under their
    // snake_case names.
    EXPECT_EQ(overview->upcomingSubscriptionPayments.first().vaultRecordType, YVaultRecordType::email);
    EXPECT_EQ(overview->upcomingSubscriptionPayments.first().dueOn, "2026-03-31");
}

} // namespace
} // namespace yorvane
