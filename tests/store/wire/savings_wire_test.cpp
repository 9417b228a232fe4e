/*
 * Checks how savings goals, summaries, movements and contributions are read from replies and how
 * their request bodies are written. Decoding and mapping are separate steps: fromJson throws
 * DecodingError for missing keys or wrong JSON types, and toModel then gives nullopt for a row
 * with an unusable id or type, or leaves such rows out of a list. Amounts are carried as text, and
 * currencies are upper-cased on reading. The row builders give each test a valid object to damage,
 * and the fixture fixes the clock that stands in for missing times.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/reply_decoding.h"
#include "store/wire/savings_wire.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

// Missing times must come out as exactly this moment, which differs from the times given in the
// rows.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const char* const kGoal = "6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40";
const char* const kOtherGoal = "0f8fad5b-d9cb-469f-a165-70867728950e";
const char* const kMovement = "a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d";
const char* const kContribution = "d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d";

// The lower-case currency must come out as EUR and the trailing zero of 2500.50 must survive, so
// both matter to the tests. Passing an id such as bad gives a row that decodes but doesn't map.
QJsonObject goalRow(const char* id = kGoal)
{
    QJsonObject o = json::parseObject(R"({"name":"Emergency fund","currentAmount":"2500.50","currency":"eur"})");
    o.insert("id", QString::fromLatin1(id));
    return o;
}

// The amount is a JSON number here, where goals and contributions use text, so this row also
// covers the number-to-text path. There is no occurredAt, which makes the mapped time fall back to
// the clock.
QJsonObject movementRow(const char* type = "deposit", const char* id = kMovement)
{
    QJsonObject o{{"goalId", kGoal}, {"amount", 12.5}, {"currency", "usd"}};
    o.insert("id", QString::fromLatin1(id));
    o.insert("type", QString::fromLatin1(type));
    return o;
}

QJsonObject contributionRow()
{
    return QJsonObject{{"id", kContribution}, {"goalId", kGoal}, {"amount", "40.00"}, {"currency", "gbp"}};
}

QList<QUuid> goalIds(const QList<YFinanceSavingsGoal>& goals)
{
    QList<QUuid> out;
    for (const YFinanceSavingsGoal& g : goals)
        out.append(g.id);
    return out;
}

// QUuid::fromString gives the null id for text it can't parse, so pass well-formed ids, or a
// comparison would run against the null id.
QUuid uuid(const char* text) { return QUuid::fromString(QLatin1String(text)); }

// TearDown clears the pointer before clock_ goes away with the fixture, so no later test reaches a
// destroyed clock.
class SavingsWire : public ::testing::Test {
protected:
    void SetUp() override { Clock::setCurrent(&clock_); }
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

TEST_F(SavingsWire, GoalRowDecodingAndMapping)
{
    using Check = std::function<void(const YFinanceSavingsGoal&)>;
    // Fails means that fromJson throws, Dropped that it succeeds but toModel gives nullopt, and
    // Maps that a goal comes out. The difference matters in lists, where a failure costs the full
    // reply and a drop costs one row.
    enum class Outcome { Fails, Dropped, Maps };
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        Outcome outcome;
        // Needed for Maps cases, because the loop calls it without testing it; calling an empty
        // std::function throws.
        Check check;
    };
    const std::vector<Case> cases{
        {"well-formed row", [](QJsonObject&) {}, Outcome::Maps,
         [](const YFinanceSavingsGoal& g) {
             EXPECT_EQ(g.id, uuid(kGoal));
             EXPECT_EQ(g.name, "Emergency fund");
             // Text amounts are not reformatted: 2500.50 keeps its last zero.
             EXPECT_EQ(g.currentAmount, "2500.50");
             EXPECT_EQ(g.currency, "EUR");
             EXPECT_EQ(g.targetAmount, std::nullopt);
             EXPECT_EQ(g.workspaceId, std::nullopt);
             EXPECT_EQ(g.createdAt, kNow);
             EXPECT_EQ(g.updatedAt, kNow);
         }},
        {"no currentAmount", [](QJsonObject& o) { o.remove("currentAmount"); }, Outcome::Fails, {}},
        {"no name", [](QJsonObject& o) { o.remove("name"); }, Outcome::Fails, {}},
        {"null currency", [](QJsonObject& o) { o.insert("currency", QJsonValue::Null); }, Outcome::Fails, {}},
        {"name as a number", [](QJsonObject& o) { o.insert("name", 5); }, Outcome::Fails, {}},
        {"targetDate as a number", [](QJsonObject& o) { o.insert("targetDate", 20261231); }, Outcome::Fails, {}},
        {"id not a UUID", [](QJsonObject& o) { o.insert("id", "goal-1"); }, Outcome::Dropped, {}},
        {"null targetAmount has no target", [](QJsonObject& o) { o.insert("targetAmount", QJsonValue::Null); },
         Outcome::Maps, [](const YFinanceSavingsGoal& g) { EXPECT_EQ(g.targetAmount, std::nullopt); }},
        {"numeric amounts become their text",
         [](QJsonObject& o) {
             // A whole JSON number gains a decimal when it becomes text, so 10000 reads as
             // 10000.0, while the text 8000 in a later test stays 8000. The same amount can thus
             // have two spellings, and comparing the texts isn't a comparison of value.
             o.insert("targetAmount", 10000);
             o.insert("currentAmount", 12.5);
         },
         Outcome::Maps,
         [](const YFinanceSavingsGoal& g) {
             EXPECT_EQ(g.targetAmount, "10000.0");
             EXPECT_EQ(g.currentAmount, "12.5");
         }},
        {"workspaceId not a UUID", [](QJsonObject& o) { o.insert("workspaceId", "ws"); }, Outcome::Maps,
         [](const YFinanceSavingsGoal& g) { EXPECT_EQ(g.workspaceId, std::nullopt); }},
        {"dates and notes pass through",
         [](QJsonObject& o) {
             o.insert("targetDate", "2026-12-31");
             o.insert("notes", " six months ");
             o.insert("archivedAt", "2026-02-01T00:00:00Z");
             // 12:00:00.125 at +02:00 is 10:00:00.125 UTC; the milliseconds must survive the
             // shift.
             o.insert("createdAt", "2026-01-01T12:00:00.125+02:00");
         },
         Outcome::Maps,
         [](const YFinanceSavingsGoal& g) {
             EXPECT_EQ(g.targetDate, "2026-12-31");
             EXPECT_EQ(g.notes, " six months ");
             EXPECT_EQ(g.archivedAt, QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC));
             EXPECT_EQ(g.createdAt, QDateTime(QDate(2026, 1, 1), QTime(10, 0, 0, 125), Qt::UTC));
             // Each time falls back alone: updatedAt is missing and takes the clock's time, not
             // the createdAt that was read.
             EXPECT_EQ(g.updatedAt, kNow);
         }},
        {"unreadable archivedAt leaves the goal live", [](QJsonObject& o) { o.insert("archivedAt", "soon"); },
         Outcome::Maps, [](const YFinanceSavingsGoal& g) { EXPECT_EQ(g.archivedAt, std::nullopt); }},
        {"unknown keys are ignored", [](QJsonObject& o) { o.insert("progress", 0.25); }, Outcome::Maps,
         [](const YFinanceSavingsGoal& g) { EXPECT_EQ(g.name, "Emergency fund"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject row = goalRow();
        c.edit(row);
        if (c.outcome == Outcome::Fails) {
            EXPECT_THROW(FinanceSavingsGoalDTO::fromJson(row), DecodingError);
            continue;
        }
        const std::optional<YFinanceSavingsGoal> goal = FinanceSavingsGoalDTO::fromJson(row).toModel();
        if (c.outcome == Outcome::Dropped) {
            EXPECT_EQ(goal, std::nullopt);
            continue;
        }
        ASSERT_TRUE(goal.has_value());
        c.check(*goal);
    }
}

TEST_F(SavingsWire, SnakeCaseKeysFillTheSameFields)
{
    // Snake_case replies are read from raw text through decodeReply, and they must fill the same
    // fields as camelCase keys do.
    const std::optional<YFinanceSavingsGoal> goal = wire::decodeReply<FinanceSavingsGoalDTO>(R"({
        "id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","workspace_id":"0f8fad5b-d9cb-469f-a165-70867728950e",
        "user_id":"u-1","name":"Car","target_amount":"8000","current_amount":"1200.00","currency":"usd",
        "target_date":"2027-06-30","archived_at":"2026-02-01T00:00:00Z","created_at":"2026-01-01T00:00:00Z",
        "updated_at":"2026-01-02T00:00:00Z"})").toModel();
    ASSERT_TRUE(goal.has_value());
    EXPECT_EQ(goal->workspaceId, uuid(kOtherGoal));
    EXPECT_EQ(goal->userId, "u-1");
    EXPECT_EQ(goal->targetAmount, "8000");
    EXPECT_EQ(goal->currentAmount, "1200.00");
    EXPECT_EQ(goal->targetDate, "2027-06-30");
    EXPECT_TRUE(goal->archivedAt.has_value());
    EXPECT_EQ(goal->updatedAt, QDateTime(QDate(2026, 1, 2), QTime(0, 0), Qt::UTC));

    const std::optional<YFinanceSavingsContribution> contribution = wire::decodeReply<FinanceSavingsContributionDTO>(R"({
        "id":"d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d","goal_id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
        "amount":"5","currency":"eur","contributed_at":"2026-02-14T18:00:00Z"})").toModel();
    ASSERT_TRUE(contribution.has_value());
    EXPECT_EQ(contribution->goalId, uuid(kGoal));
    EXPECT_EQ(contribution->contributedAt, QDateTime(QDate(2026, 2, 14), QTime(18, 0), Qt::UTC));

    // An empty goals array is enough here, as the key is required but its length isn't.
    const YFinanceSavingsSummary summary = wire::decodeReply<FinanceSavingsSummaryDTO>(R"({
        "cash_savings_total":"10","investment_savings_total":"5.5","total_savings":"15.5","goals":[]})").toModel();
    EXPECT_EQ(summary.investmentSavingsTotal, "5.5");
    EXPECT_EQ(summary.totalSavings, "15.5");
}

TEST_F(SavingsWire, SummaryDropsUnmappableGoalsAndKeepsOrder)
{
    // The middle goal's id can't be read; the other two must come through in the order given.
    const QJsonObject summary{{"generatedAt", "2026-02-28T12:00:00Z"},
                              {"cashSavingsTotal", "100.00"},
                              {"investmentSavingsTotal", 0},
                              {"totalSavings", "999"},
                              {"goals", QJsonArray{goalRow(kOtherGoal), goalRow("bad"), goalRow()}}};
    const YFinanceSavingsSummary s = FinanceSavingsSummaryDTO::fromJson(summary).toModel();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(goalIds(s.goals), (QList<QUuid>{uuid(kOtherGoal), uuid(kGoal)}));
    // The totals stand as delivered, even where they disagree with each other.
    EXPECT_EQ(s.cashSavingsTotal, "100.00");
    // The numeric 0 gains a decimal, like the goal amounts.
    EXPECT_EQ(s.investmentSavingsTotal, "0.0");
    EXPECT_EQ(s.totalSavings, "999");
    EXPECT_EQ(s.generatedAt, QDateTime(QDate(2026, 2, 28), QTime(12, 0), Qt::UTC));

    QJsonObject noGeneratedAt = summary;
    noGeneratedAt.remove("generatedAt");
    noGeneratedAt.insert("goals", QJsonArray{});
    const YFinanceSavingsSummary empty = FinanceSavingsSummaryDTO::fromJson(noGeneratedAt).toModel();
    EXPECT_EQ(empty.generatedAt, kNow);
    EXPECT_TRUE(empty.goals.isEmpty());

    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> failing{
        {"no goals key", [](QJsonObject& o) { o.remove("goals"); }},
        {"null goals", [](QJsonObject& o) { o.insert("goals", QJsonValue::Null); }},
        {"no totalSavings", [](QJsonObject& o) { o.remove("totalSavings"); }},
        {"goal without currentAmount",
         [](QJsonObject& o) {
             // Unlike an unreadable id, which drops one goal, a goal without a required key fails
             // the whole summary.
             QJsonObject broken = goalRow();
             broken.remove("currentAmount");
             o.insert("goals", QJsonArray{goalRow(kOtherGoal), broken});
         }},
    };
    for (const auto& [name, edit] : failing) {
        SCOPED_TRACE(name);
        QJsonObject o = summary;
        edit(o);
        EXPECT_THROW(FinanceSavingsSummaryDTO::fromJson(o), DecodingError);
    }
}

TEST_F(SavingsWire, MovementListDropsUnmappableRows)
{
    // The id, type and amount are fine, so goalId alone is the reason this row is dropped.
    QJsonObject badGoal = movementRow("deposit", "11111111-2222-4333-8444-555555555555");
    badGoal.insert("goalId", "goal-1");
    QJsonObject withdrawal = movementRow("withdrawal", "22222222-2222-4333-8444-555555555555");
    withdrawal.insert("occurredAt", "2026-02-10T08:00:00Z");
    withdrawal.insert("note", "repair");
    // Of five rows two survive. The second fails on its capital D, the third on the unknown type
    // spend and the fourth on its goalId, so the withdrawal moves up from fifth place to index 1.
    const QList<YFinanceSavingsTransaction> rows =
        FinanceSavingsTransactionListResponseDTO::fromJson(
            QJsonObject{{"transactions", QJsonArray{movementRow(), movementRow("Deposit", kOtherGoal),
                                                    movementRow("spend", kContribution), badGoal, withdrawal}}})
            .toModel();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].id, uuid(kMovement));
    EXPECT_EQ(rows[0].type, YFinanceSavingsTransactionType::deposit);
    EXPECT_EQ(rows[0].amount, "12.5");
    EXPECT_EQ(rows[0].currency, "USD");
    EXPECT_EQ(rows[0].occurredAt, kNow);
    EXPECT_EQ(rows[0].createdAt, kNow);
    EXPECT_EQ(rows[1].type, YFinanceSavingsTransactionType::withdrawal);
    EXPECT_EQ(rows[1].occurredAt, QDateTime(QDate(2026, 2, 10), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(rows[1].note, "repair");

    // A list whose rows all fail to map is an empty result and not an error.
    EXPECT_TRUE(FinanceSavingsTransactionListResponseDTO::fromJson(QJsonObject{{"transactions", QJsonArray{badGoal}}})
                    .toModel()
                    .isEmpty());
    // In turn: no key, an object where an array belongs, and a row without goalId, amount and
    // currency. The last also has an unusable id, but the missing keys count first, because
    // decoding comes before mapping.
    for (const char* text : {R"({})", R"({"transactions":{}})", R"({"transactions":[{"id":"x","type":"deposit"}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(wire::decodeReply<FinanceSavingsTransactionListResponseDTO>(text), DecodingError);
    }
}

TEST_F(SavingsWire, ContributionAndMovementAnswers)
{
    // A contribution stands without its goal; a movement does not.
    struct ContributionCase {
        const char* name;
        QJsonObject answer;
        // Whether the answer gives a result; in these cases that depends on the contribution and
        // not on the goal.
        bool maps;
        bool hasGoal;
    };
    // A usable goalId isn't needed to map a contribution, so this one stays valid and becomes cash
    // without a goal.
    QJsonObject unlinked = contributionRow();
    unlinked.insert("goalId", "not-a-goal");
    QJsonObject badId = contributionRow();
    badId.insert("id", "c-1");
    const std::vector<ContributionCase> contributions{
        {"with goal", QJsonObject{{"contribution", contributionRow()}, {"goal", goalRow()}}, true, true},
        {"goal missing", QJsonObject{{"contribution", contributionRow()}}, true, false},
        {"goal null", QJsonObject{{"contribution", contributionRow()}, {"goal", QJsonValue::Null}}, true, false},
        {"goal does not map", QJsonObject{{"contribution", contributionRow()}, {"goal", goalRow("bad")}}, true, false},
        {"contribution does not map", QJsonObject{{"contribution", badId}, {"goal", goalRow()}}, false, false},
        {"unusable goalId is unlinked cash", QJsonObject{{"contribution", unlinked}}, true, false},
    };
    for (const ContributionCase& c : contributions) {
        SCOPED_TRACE(c.name);
        const std::optional<YFinanceSavingsContributionResult> result =
            FinanceSavingsContributionResponseDTO::fromJson(c.answer).toModel();
        // ASSERT_EQ ends the test on a mismatch, so the dereferences after it, and the one of cash
        // below the loop, are reached only with a value.
        ASSERT_EQ(result.has_value(), c.maps);
        if (!result)
            continue;
        EXPECT_EQ(result->goal.has_value(), c.hasGoal);
        EXPECT_EQ(result->contribution.amount, "40.00");
        EXPECT_EQ(result->contribution.currency, "GBP");
        EXPECT_EQ(result->contribution.contributedAt, kNow);
    }
    // Repeats the last case to look at goalId, which the loop doesn't check.
    const std::optional<YFinanceSavingsContributionResult> cash =
        FinanceSavingsContributionResponseDTO::fromJson(QJsonObject{{"contribution", unlinked}}).toModel();
    EXPECT_EQ(cash->contribution.goalId, std::nullopt);
    EXPECT_THROW(FinanceSavingsContributionResponseDTO::fromJson(QJsonObject{{"goal", goalRow()}}), DecodingError);
    // A missing or null goal is accepted, but one of the wrong JSON type still fails decoding.
    EXPECT_THROW(FinanceSavingsContributionResponseDTO::fromJson(
                     QJsonObject{{"contribution", contributionRow()}, {"goal", "g"}}),
                 DecodingError);

    const std::optional<YFinanceSavingsTransactionResult> moved =
        FinanceSavingsTransactionResponseDTO::fromJson(
            QJsonObject{{"transaction", movementRow("withdrawal")}, {"goal", goalRow()}})
            .toModel();
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->transaction.goalId, moved->goal.id);
    // A goal that doesn't map voids the movement's answer, while the contribution above kept its
    // result without the goal.
    EXPECT_EQ(FinanceSavingsTransactionResponseDTO::fromJson(
                  QJsonObject{{"transaction", movementRow()}, {"goal", goalRow("bad")}})
                  .toModel(),
              std::nullopt);
    EXPECT_EQ(FinanceSavingsTransactionResponseDTO::fromJson(
                  QJsonObject{{"transaction", movementRow("WITHDRAWAL")}, {"goal", goalRow()}})
                  .toModel(),
              std::nullopt);
    // For a movement the goal is a required key, so leaving it out throws instead of giving
    // nullopt.
    EXPECT_THROW(FinanceSavingsTransactionResponseDTO::fromJson(QJsonObject{{"transaction", movementRow()}}),
                 DecodingError);

    EXPECT_EQ(FinanceSavingsGoalResponseDTO::fromJson(QJsonObject{{"goal", goalRow()}}).toModel()->id,
              uuid(kGoal));
    EXPECT_THROW(FinanceSavingsGoalResponseDTO::fromJson(QJsonObject{}), DecodingError);
}

// No fixture is needed, because the bodies take their times from the caller, and a time that isn't
// set stays out of the JSON instead of being filled in.
TEST(SavingsBodies, CreateBodiesLeaveAbsentFieldsOut)
{
    // Tokyo is nine hours ahead of UTC, so 09:00:00.120 must be written as
    // 2026-03-01T00:00:00.120Z; a body that kept local time would fail.
    const QDateTime tokyo(QDate(2026, 3, 1), QTime(9, 0, 0, 120), QTimeZone("Asia/Tokyo"));

    CreateFinanceSavingsGoalBody goal;
    // Upper case on the way in, lower case in the JSON.
    goal.id = QUuid::fromString(QLatin1String("6F1C2A7E-3B1D-4C55-9A0E-2D5F7C9B1E40"));
    goal.name = "Car";
    goal.currency = "usd";
    // Copying first lets the full body share the required fields, while goal stays bare for its
    // own case.
    CreateFinanceSavingsGoalBody fullGoal = goal;
    fullGoal.targetAmount = "8000.00";
    fullGoal.currentAmount = "0";
    fullGoal.targetDate = "2027-06-30";
    // An empty text counts as set and is written as an empty string, unlike a field that was never
    // assigned.
    fullGoal.notes = "";

    CreateFinanceSavingsContributionBody cash;
    cash.id = uuid(kContribution);
    cash.amount = "40.00";
    cash.currency = "gbp";
    CreateFinanceSavingsContributionBody toGoal = cash;
    toGoal.goalId = uuid(kGoal);
    toGoal.contributedAt = tokyo;
    toGoal.note = "bonus";

    CreateFinanceSavingsTransactionBody movement;
    movement.id = uuid(kMovement);
    movement.goalId = uuid(kGoal);
    movement.type = YFinanceSavingsTransactionType::withdrawal;
    movement.amount = "12.50";
    movement.currency = "eur";
    CreateFinanceSavingsTransactionBody fullMovement = movement;
    fullMovement.occurredAt = tokyo;
    fullMovement.note = "repair";

    // Each pair holds the finished JSON, so the bodies must be complete before this table is
    // built.
    const std::vector<std::pair<QJsonObject, const char*>> cases{
        {goal.toJson(), R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"Car","currency":"USD"})"},
        {fullGoal.toJson(),
         R"({"id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40","name":"Car","targetAmount":"8000.00","currentAmount":"0",
             "currency":"USD","targetDate":"2027-06-30","notes":""})"},
        {cash.toJson(), R"({"id":"d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d","amount":"40.00","currency":"GBP"})"},
        {toGoal.toJson(),
         R"({"id":"d2a9b7c1-4e3f-4a5b-9c8d-7e6f5a4b3c2d","goalId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
             "amount":"40.00","currency":"GBP","contributedAt":"2026-03-01T00:00:00.120Z","note":"bonus"})"},
        {movement.toJson(),
         R"({"id":"a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d","goalId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
             "type":"withdrawal","amount":"12.50","currency":"EUR"})"},
        {fullMovement.toJson(),
         R"({"id":"a3c1e2d4-5b6f-4a7b-8c9d-0e1f2a3b4c5d","goalId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
             "type":"withdrawal","amount":"12.50","currency":"EUR","occurredAt":"2026-03-01T00:00:00.120Z",
             "note":"repair"})"},
    };
    for (const auto& [body, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(body, json::parseObject(expected));
    }
}

TEST(SavingsBodies, UpdateBodyTellsAbsentFromNullFromValue)
{
    const auto body = [](const std::function<void(UpdateFinanceSavingsGoalBody&)>& fill) {
        UpdateFinanceSavingsGoalBody b;
        fill(b);
        return b.toJson();
    };
    const std::vector<std::pair<QJsonObject, const char*>> cases{
        {body([](auto&) {}), R"({})"},
        {body([](auto& b) { b.notes = Patch<QString>::null(); }), R"({"notes":null})"},
        {body([](auto& b) {
             // The three fields that are cleared here use Patch; name, currentAmount and currency
             // are assigned directly and have no null case.
             b.targetAmount = Patch<QString>::null();
             b.targetDate = Patch<QString>::null();
             b.notes = Patch<QString>::null();
         }),
         R"({"targetAmount":null,"targetDate":null,"notes":null})"},
        {body([](auto& b) {
             b.name = "Car";
             b.targetAmount = Patch<QString>::value("9000.50");
             b.currentAmount = "100";
             b.currency = "EUR";
             b.targetDate = Patch<QString>::value("2027-01-01");
             // A blank text is a value and isn't trimmed away or turned into null.
             b.notes = Patch<QString>::value(" ");
         }),
         R"({"name":"Car","targetAmount":"9000.50","currentAmount":"100","currency":"EUR",
             "targetDate":"2027-01-01","notes":" "})"},
    };
    for (const auto& [encoded, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(encoded, json::parseObject(expected));
    }
}

} // namespace
} // namespace yorvane
