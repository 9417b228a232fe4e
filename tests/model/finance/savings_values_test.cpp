/*
 * Checks how the savings values behave in memory and in their own JSON. Two goal builders supply
 * most inputs, one with its optional members set and one without them. The tests send values
 * through toJson and fromJson and compare the result with the start, then break single keys and
 * expect DecodingError. Equality is also tied to hashing, because a QSet relies on both agreeing.
 */
#include "core/json.h"
#include "model/finance/savings_contribution.h"
#include "model/finance/savings_goal.h"
#include "model/finance/savings_summary.h"
#include "model/finance/savings_transaction.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

namespace yorvane {
namespace {

// The five milliseconds let a round trip notice a writer that cuts times to whole seconds.
const QDateTime kCreated(QDate(2026, 2, 3), QTime(7, 0, 0, 5), Qt::UTC);

// The ids are random, so two calls give two unequal goals; a test that compares must keep one
// result and copy it.
YFinanceSavingsGoal fullGoal()
{
    YFinanceSavingsGoal g;
    g.id = QUuid::createUuid();
    g.workspaceId = QUuid::createUuid();
    g.userId = "user-3";
    g.name = "Emergency fund";
    g.targetAmount = "10000.00";
    g.currentAmount = "2500.50";
    g.currency = "EUR";
    g.targetDate = "2026-12-31";
    g.notes = "six months";
    g.archivedAt = kCreated.addDays(30);
    g.createdAt = kCreated;
    g.updatedAt = kCreated.addSecs(5);
    return g;
}

// Leaves workspaceId, userId, targetAmount, targetDate, notes and archivedAt unset, which is what
// the missing-key checks below count on.
YFinanceSavingsGoal openGoal()
{
    YFinanceSavingsGoal g;
    g.id = QUuid::createUuid();
    g.name = "Travel";
    g.currentAmount = "0";
    g.currency = "USD";
    g.createdAt = g.updatedAt = kCreated;
    return g;
}

TEST(SavingsValues, MovementTypeMatchesItsRawValuesExactly)
{
    EXPECT_EQ(fromWireString<YFinanceSavingsTransactionType>(u"deposit"), YFinanceSavingsTransactionType::deposit);
    EXPECT_EQ(fromWireString<YFinanceSavingsTransactionType>(u"withdrawal"),
              YFinanceSavingsTransactionType::withdrawal);
    // Matching is by exact case, and an unknown word gives nullopt instead of a fallback type.
    for (const char* text : {"", "DEPOSIT", "Deposit", "spend"})
        EXPECT_EQ(fromWireString<YFinanceSavingsTransactionType>(QString::fromLatin1(text)), std::nullopt) << text;
}

TEST(SavingsValues, EmptySummaryIsZeroAtTheEpoch)
{
    const YFinanceSavingsSummary empty = YFinanceSavingsSummary::empty();
    EXPECT_EQ(empty.generatedAt.toMSecsSinceEpoch(), 0);
    EXPECT_EQ(empty.cashSavingsTotal, "0.00");
    EXPECT_EQ(empty.investmentSavingsTotal, "0.00");
    EXPECT_EQ(empty.totalSavings, "0.00");
    EXPECT_TRUE(empty.goals.isEmpty());
}

TEST(SavingsValues, ValuesRoundTripThroughTheirOwnJson)
{
    for (const YFinanceSavingsGoal& g : {fullGoal(), openGoal()}) {
        SCOPED_TRACE(g.name.toStdString());
        EXPECT_EQ(YFinanceSavingsGoal::fromJson(g.toJson()), g);
    }
    const QJsonObject open = openGoal().toJson();
    // An unset optional leaves its key out of the object altogether; it is not written as null.
    for (const char* key : {"workspaceId", "userId", "targetAmount", "targetDate", "notes", "archivedAt"})
        EXPECT_FALSE(open.contains(QLatin1String(key))) << key;
    // Amounts travel as text: a JSON number would turn "2500.50" into 2500.5 and lose the final
    // zero.
    EXPECT_EQ(fullGoal().toJson().value("currentAmount").toString(), "2500.50");

    YFinanceSavingsTransaction t;
    t.id = QUuid::createUuid();
    t.goalId = QUuid::createUuid();
    t.type = YFinanceSavingsTransactionType::withdrawal;
    t.amount = "12.50";
    t.currency = "EUR";
    t.occurredAt = kCreated;
    t.note = "repair";
    t.createdAt = kCreated;
    EXPECT_EQ(YFinanceSavingsTransaction::fromJson(t.toJson()), t);
    EXPECT_EQ(t.toJson().value("type").toString(), "withdrawal");

    YFinanceSavingsContribution cash;
    cash.id = QUuid::createUuid();
    cash.amount = "40";
    cash.currency = "GBP";
    cash.contributedAt = kCreated;
    cash.createdAt = kCreated;
    EXPECT_EQ(YFinanceSavingsContribution::fromJson(cash.toJson()), cash);
    EXPECT_FALSE(cash.toJson().contains("goalId"));
    YFinanceSavingsContribution linked = cash;
    linked.goalId = QUuid::createUuid();
    EXPECT_EQ(YFinanceSavingsContribution::fromJson(linked.toJson()), linked);

    YFinanceSavingsSummary summary = YFinanceSavingsSummary::empty();
    // One goal of each kind, so the nested list is decoded both with and without the optional
    // keys.
    summary.goals = {fullGoal(), openGoal()};
    EXPECT_EQ(YFinanceSavingsSummary::fromJson(summary.toJson()), summary);
}

TEST(SavingsValues, EqualValuesHashAlike)
{
    const YFinanceSavingsGoal g = fullGoal();
    YFinanceSavingsGoal noTarget = g;
    noTarget.targetAmount.reset();
    YFinanceSavingsGoal elsewhere = g;
    // Five hours west of UTC: 07:00:05.005Z becomes 02:00:05.005-05:00, another spelling of the
    // same instant. Equality must hold first, since only equal values are bound to share a hash.
    elsewhere.updatedAt = g.updatedAt.toOffsetFromUtc(-18000);
    ASSERT_EQ(elsewhere, g);
    EXPECT_EQ(qHash(elsewhere), qHash(g));
    EXPECT_EQ((QSet<YFinanceSavingsGoal>{g, g, noTarget}).size(), 2);
}

TEST(SavingsValues, OwnJsonRefusesBrokenValues)
{
    // Each edit spoils one thing in an otherwise valid goal. The targetAmount case shows that an
    // optional key may be missing but not of the wrong type: the number 100 is refused, not read
    // as absent.
    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> cases{
        {"no currentAmount", [](QJsonObject& o) { o.remove("currentAmount"); }},
        {"no name", [](QJsonObject& o) { o.remove("name"); }},
        {"id not a UUID", [](QJsonObject& o) { o.insert("id", "goal-1"); }},
        {"amount as a number", [](QJsonObject& o) { o.insert("targetAmount", 100); }},
        {"no updatedAt", [](QJsonObject& o) { o.remove("updatedAt"); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        // A new object for each case keeps one edit from hiding behind the last.
        QJsonObject o = fullGoal().toJson();
        edit(o);
        EXPECT_THROW(YFinanceSavingsGoal::fromJson(o), DecodingError);
    }
    // A summary without goals still has to carry its empty list; a missing key is an error, not an
    // empty list.
    QJsonObject summary = YFinanceSavingsSummary::empty().toJson();
    summary.remove("goals");
    EXPECT_THROW(YFinanceSavingsSummary::fromJson(summary), DecodingError);
}

} // namespace
} // namespace yorvane
