/*
 * Checks the investment and savings calls of CloudProjectDataStore, mostly as rows of a table that
 * state the request to be sent, the scripted reply and the text to be yielded. The JSON builders
 * give replies that are good unless a case passes a bad id, type, class or source. Where a reply
 * holds a list, bad elements are dropped; where it holds the one object asked for, a bad one fails
 * the call. A last test passes a project context and expects a local refusal with no request sent.
 */
#include "cloud_result_text.h"
#include "cloud_store_cases.h"

#include <QDateTime>
#include <QJsonArray>

using namespace Qt::StringLiterals;

// Investments and savings: the two ledgers the backend keeps for personal finance only.

namespace yorvane::test {
namespace {

// The time is given in UTC so that its text does not depend on the machine's time zone. The
// requests below must carry it as 2025-03-01T09:30:00.000Z, with milliseconds and the Z.
const QDateTime kAt(QDate(2025, 3, 1), QTime(9, 30), Qt::UTC);

// An id such as "h" or a class such as "bond" makes the holding unmappable. Amounts are text, as
// in the rest of these ledgers, and agree with each other: 2 at 10.00 without fees cost 20.00.
QJsonObject holding(const QString& id, const QString& assetClass = u"stock"_s)
{
    return {{u"id"_s, id},          {u"assetName"_s, u"Acme"_s}, {u"assetClass"_s, assetClass},
            {u"currency"_s, u"usd"_s}, {u"quantity"_s, u"2"_s},     {u"buyPrice"_s, u"10.00"_s},
            {u"fees"_s, u"0"_s},       {u"includeInSavings"_s, false}, {u"totalCost"_s, u"20.00"_s}};
}

// The source decides whether the snapshot can be mapped: "manual" can, "guess" cannot.
QJsonObject snapshot(const QString& source)
{
    return {{u"id"_s, kOtherText}, {u"holdingId"_s, kItemText}, {u"price"_s, u"101.5"_s}, {u"source"_s, source}};
}

// The types "buy" and "sell" map, while "hold" does not and is used to spoil a list.
QJsonObject investmentMove(const QString& type)
{
    return {{u"id"_s, kOtherText},   {u"holdingId"_s, kItemText}, {u"type"_s, type},       {u"quantity"_s, u"1"_s},
            {u"unitPrice"_s, u"12"_s}, {u"fees"_s, u"0"_s},       {u"currency"_s, u"usd"_s}};
}

// The name can be set apart from the id so that a goal with a bad id carries a name that would be
// noticed if the goal were kept.
QJsonObject goal(const QString& id, const QString& name = u"Trip"_s)
{
    return {{u"id"_s, id}, {u"name"_s, name}, {u"currentAmount"_s, u"50.00"_s}, {u"currency"_s, u"eur"_s}};
}

// A type of "refund" is unmappable; the other fields stay good, so the type alone decides.
QJsonObject savingsMove(const QString& type)
{
    return {{u"id"_s, kOtherText}, {u"goalId"_s, kItemText}, {u"type"_s, type}, {u"amount"_s, u"5"_s},
            {u"currency"_s, u"eur"_s}};
}

// The amount has a decimal comma, and a case expects it back as "1,5", so it must not be parsed
// and written anew. There is no goalId, as for cash that belongs to no goal.
QJsonObject contribution(const QString& id)
{
    return {{u"id"_s, id}, {u"amount"_s, u"1,5"_s}, {u"currency"_s, u"eur"_s}};
}

// The quantity "1,5" must reach the backend as typed, while "usd" must go out as "USD". The
// savings flag is set to false on purpose, to show that a false value is still sent. Unset fields
// must leave no key.
CreateFinanceInvestmentHoldingBody holdingBody()
{
    CreateFinanceInvestmentHoldingBody body;
    body.id = kItem;
    body.assetName = u"Acme"_s;
    body.assetClass = YFinanceInvestmentAssetClass::fund;
    body.currency = u"usd"_s;
    body.quantity = u"1,5"_s;
    body.buyPrice = u"10.00"_s;
    body.includeInSavings = false;
    return body;
}

const QString kHoldings = u"finance/investments/holdings"_s;
const QString kGoals = u"finance/savings/goals"_s;

// The finance tests define a function of the same name in the same namespace; the unnamed
// namespace keeps the two apart when both are linked into one program. The rows are filled by
// position: name, call, method, path, query, body, reply, expected text.
QList<OperationCase> cases()
{
    const QString holdingPath = kHoldings + u'/' + kItemText;
    const QString goalPath = kGoals + u'/' + kItemText;
    return {
        {"loadFinanceInvestmentSummary, no holdings listed",
         [](CloudProjectDataStore& s) {
             // A reply without a holdings key counts as one with no holdings, so the totals are
             // still returned. The personal context adds nothing to the query, which is expected
             // to be empty.
             const YFinanceInvestmentSummary summary = s.loadFinanceInvestmentSummary(FinanceContext::personal());
             return summary.totalCost + u'/' + QString::number(summary.holdings.size());
         },
         u"GET"_s, u"finance/investments/summary"_s, {}, {},
         ScriptedReply::envelope(object(R"({"totalCost":"20.00","totalCurrentValue":"24","unrealizedGainLoss":"4"})")),
         u"20.00/0"_s},
        {"loadFinanceInvestmentSummary leaves out holdings that cannot be mapped",
         [](CloudProjectDataStore& s) {
             // Both holdings are called "Acme", but the one with the id "h" is dropped. A second
             // "Acme" in the text would mean that it had been kept.
             return joined(s.loadFinanceInvestmentSummary(FinanceContext::personal()).holdings,
                           &YFinanceInvestmentHolding::assetName);
         },
         u"GET"_s, u"finance/investments/summary"_s, {}, {},
         ScriptedReply::envelope(QJsonObject{{u"totalCost"_s, u"0"_s},
                                             {u"totalCurrentValue"_s, u"0"_s},
                                             {u"unrealizedGainLoss"_s, u"0"_s},
                                             {u"holdings"_s, QJsonArray{holding(kItemText), holding(u"h"_s)}}}),
         u"Acme"_s},
        {"createFinanceInvestmentHolding: amounts as typed, the code upper-cased, the flag always",
         [](CloudProjectDataStore& s) {
             // The personal context leaves no trace in the body. The expected JSON holds the flag
             // as false and has no keys for the fields that holdingBody() leaves unset.
             return s.createFinanceInvestmentHolding(FinanceContext::personal(), holdingBody()).assetName;
         },
         u"POST"_s, kHoldings, {},
         QJsonObject{{u"id"_s, kItemText},
                     {u"assetName"_s, u"Acme"_s},
                     {u"assetClass"_s, u"fund"_s},
                     {u"currency"_s, u"USD"_s},
                     {u"quantity"_s, u"1,5"_s},
                     {u"buyPrice"_s, u"10.00"_s},
                     {u"includeInSavings"_s, false}},
         ScriptedReply::envelope(QJsonObject{{u"holding"_s, holding(kItemText)}}), u"Acme"_s},
        {"createFinanceInvestmentHolding, unmappable holding",
         [](CloudProjectDataStore& s) {
             // The two optional fields are added to the shared body and must appear in the JSON.
             // The request's class "fund" is fine; it is the reply's "bond" that cannot be mapped.
             CreateFinanceInvestmentHoldingBody body = holdingBody();
             body.savingsGoalId = kOther;
             body.notes = u"long term"_s;
             return s.createFinanceInvestmentHolding(FinanceContext::personal(), body).assetName;
         },
         u"POST"_s, kHoldings, {},
         QJsonObject{{u"id"_s, kItemText},
                     {u"assetName"_s, u"Acme"_s},
                     {u"assetClass"_s, u"fund"_s},
                     {u"currency"_s, u"USD"_s},
                     {u"quantity"_s, u"1,5"_s},
                     {u"buyPrice"_s, u"10.00"_s},
                     {u"includeInSavings"_s, false},
                     {u"savingsGoalId"_s, kOtherText},
                     {u"notes"_s, u"long term"_s}},
         ScriptedReply::envelope(QJsonObject{{u"holding"_s, holding(kItemText, u"bond"_s)}}),
         u"Investment holding response could not be mapped."_s},
        {"updateFinanceInvestmentHolding clears the notes",
         [](CloudProjectDataStore& s) {
             // The only field touched is set to null, so the body must be exactly {"notes":null}.
             // Leaving null fields out would send an empty object and clear nothing.
             UpdateFinanceInvestmentHoldingBody body;
             body.notes = Patch<QString>::null();
             return s.updateFinanceInvestmentHolding(kItem, body).assetName;
         },
         u"PATCH"_s, holdingPath, {}, object(R"({"notes":null})"),
         ScriptedReply::envelope(QJsonObject{{u"holding"_s, holding(kItemText)}}), u"Acme"_s},
        {"archiveFinanceInvestmentHolding",
         [](CloudProjectDataStore& s) {
             // Archiving is sent as a DELETE on the holding. There is nothing to map in the reply,
             // so getting past the call is the whole result.
             s.archiveFinanceInvestmentHolding(kItem);
             return u"done"_s;
         },
         u"DELETE"_s, holdingPath, {}, {}, ScriptedReply::envelope(QJsonValue::Null), u"done"_s},
        {"updateFinanceInvestmentHoldingPrice without a time sends only the price",
         [](CloudProjectDataStore& s) {
             // Without a time the capturedAt key is left out, and the store does not put in the
             // current time. The price that is read back comes from the reply's snapshot.
             return s.updateFinanceInvestmentHoldingPrice(kItem, u"101.5"_s, std::nullopt).snapshot.price;
         },
         u"POST"_s, holdingPath + u"/price"_s, {}, QJsonObject{{u"price"_s, u"101.5"_s}},
         ScriptedReply::envelope(QJsonObject{{u"holding"_s, holding(kItemText)}, {u"snapshot"_s, snapshot(u"manual"_s)}}),
         u"101.5"_s},
        {"updateFinanceInvestmentHoldingPrice with a time, unmappable snapshot",
         [](CloudProjectDataStore& s) {
             // The holding in the reply is good, but the snapshot's source "guess" is not, and the
             // result needs both. The failure is reported for the price response as a whole.
             return s.updateFinanceInvestmentHoldingPrice(kItem, u"101.5"_s, kAt).snapshot.price;
         },
         u"POST"_s, holdingPath + u"/price"_s, {},
         QJsonObject{{u"price"_s, u"101.5"_s}, {u"capturedAt"_s, u"2025-03-01T09:30:00.000Z"_s}},
         ScriptedReply::envelope(QJsonObject{{u"holding"_s, holding(kItemText)}, {u"snapshot"_s, snapshot(u"guess"_s)}}),
         u"Investment price response could not be mapped."_s},
        {"listFinanceInvestmentTransactions leaves out what cannot be mapped",
         [](CloudProjectDataStore& s) {
             // Of "buy" and "hold", only the first maps, so the count is 1. The holding is part of
             // the path here, whereas a new transaction names it in the body.
             return QString::number(s.listFinanceInvestmentTransactions(kItem).size());
         },
         u"GET"_s, holdingPath + u"/transactions"_s, {}, {},
         ScriptedReply::envelope(
             QJsonObject{{u"transactions"_s, QJsonArray{investmentMove(u"buy"_s), investmentMove(u"hold"_s)}}}),
         u"1"_s},
        {"createFinanceInvestmentTransaction: a sale names its holding in the body",
         [](CloudProjectDataStore& s) {
             // The body is filled by position: ids, type, quantity, unit price, fees, currency,
             // time, note. Quantity and unit price are neighbouring strings, so the case uses 1
             // and 12 to make a swap visible. The fees and the note are missing and leave no keys.
             const CreateFinanceInvestmentTransactionBody body{
                 kOther, kItem, YFinanceInvestmentTransactionType::sell, u"1"_s, u"12"_s, std::nullopt, u"usd"_s, kAt,
                 std::nullopt};
             return s.createFinanceInvestmentTransaction(body).holding.assetName;
         },
         u"POST"_s, u"finance/investments/transactions"_s, {},
         QJsonObject{{u"id"_s, kOtherText},
                     {u"holdingId"_s, kItemText},
                     {u"type"_s, u"sell"_s},
                     {u"quantity"_s, u"1"_s},
                     {u"unitPrice"_s, u"12"_s},
                     {u"currency"_s, u"USD"_s},
                     {u"occurredAt"_s, u"2025-03-01T09:30:00.000Z"_s}},
         ScriptedReply::envelope(
             QJsonObject{{u"transaction"_s, investmentMove(u"sell"_s)}, {u"holding"_s, holding(kItemText)}}),
         u"Acme"_s},
        {"createFinanceInvestmentTransaction, unmappable holding",
         [](CloudProjectDataStore& s) {
             // The counterpart of the sale: fees and a note are given, but no time. The
             // transaction in the reply is good and the holding's id "h" is not, which fails the
             // pair with the transaction message.
             const CreateFinanceInvestmentTransactionBody body{
                 kOther, kItem, YFinanceInvestmentTransactionType::buy, u"1"_s, u"12"_s, u"0.5"_s, u"USD"_s,
                 std::nullopt, u"n"_s};
             return s.createFinanceInvestmentTransaction(body).holding.assetName;
         },
         u"POST"_s, u"finance/investments/transactions"_s, {},
         QJsonObject{{u"id"_s, kOtherText},
                     {u"holdingId"_s, kItemText},
                     {u"type"_s, u"buy"_s},
                     {u"quantity"_s, u"1"_s},
                     {u"unitPrice"_s, u"12"_s},
                     {u"fees"_s, u"0.5"_s},
                     {u"currency"_s, u"USD"_s},
                     {u"note"_s, u"n"_s}},
         ScriptedReply::envelope(
             QJsonObject{{u"transaction"_s, investmentMove(u"buy"_s)}, {u"holding"_s, holding(u"h"_s)}}),
         u"Investment transaction response could not be mapped."_s},
        {"loadFinanceSavingsSummary leaves out goals that cannot be mapped",
         [](CloudProjectDataStore& s) {
             // One total is sent as the number 2 and the others as text, and the summary must
             // accept the mix.
             const YFinanceSavingsSummary summary = s.loadFinanceSavingsSummary(FinanceContext::personal());
             // The total is the backend's own "3.00" and is not added up from the goals, of which
             // only "Trip", with 50.00, is left. The goal with the id "g" would show as "Bad" if
             // it were kept.
             return summary.totalSavings + u'/' + joined(summary.goals, &YFinanceSavingsGoal::name);
         },
         u"GET"_s, u"finance/savings/summary"_s, {}, {},
         ScriptedReply::envelope(QJsonObject{{u"cashSavingsTotal"_s, u"1"_s},
                                             {u"investmentSavingsTotal"_s, 2},
                                             {u"totalSavings"_s, u"3.00"_s},
                                             {u"goals"_s, QJsonArray{goal(u"g"_s, u"Bad"_s), goal(kItemText)}}}),
         u"3.00/Trip"_s},
        {"createFinanceSavingsGoal with only what it needs; the context goes nowhere",
         [](CloudProjectDataStore& s) {
             // The body is filled by position: id, name, target amount, current amount, currency,
             // target date, notes. The missing ones leave no keys, so three remain. No scope is
             // sent, unlike for a saved item.
             const CreateFinanceSavingsGoalBody body{kItem,     u"Trip"_s,    std::nullopt, std::nullopt,
                                                     u"eur"_s, std::nullopt, std::nullopt};
             return s.createFinanceSavingsGoal(FinanceContext::personal(), body).name;
         },
         u"POST"_s, kGoals, {}, QJsonObject{{u"id"_s, kItemText}, {u"name"_s, u"Trip"_s}, {u"currency"_s, u"EUR"_s}},
         ScriptedReply::envelope(QJsonObject{{u"goal"_s, goal(kItemText)}}), u"Trip"_s},
        {"createFinanceSavingsGoal, unmappable goal",
         [](CloudProjectDataStore& s) {
             // With the optional fields all given, a current amount of "0" must be sent like any
             // other value and not be taken for missing. The reply's goal has the id "g" and
             // cannot be mapped.
             const CreateFinanceSavingsGoalBody body{kItem,      u"Trip"_s,       u"1000"_s,   u"0"_s,
                                                     u"EUR"_s, u"2026-08-01"_s, u"summer"_s};
             return s.createFinanceSavingsGoal(FinanceContext::personal(), body).name;
         },
         u"POST"_s, kGoals, {},
         QJsonObject{{u"id"_s, kItemText},
                     {u"name"_s, u"Trip"_s},
                     {u"targetAmount"_s, u"1000"_s},
                     {u"currentAmount"_s, u"0"_s},
                     {u"currency"_s, u"EUR"_s},
                     {u"targetDate"_s, u"2026-08-01"_s},
                     {u"notes"_s, u"summer"_s}},
         ScriptedReply::envelope(QJsonObject{{u"goal"_s, goal(u"g"_s)}}),
         u"Savings goal response could not be mapped."_s},
        {"updateFinanceSavingsGoal clears the target date",
         [](CloudProjectDataStore& s) {
             // The name is sent as a value and the target date as null, which clears it. Fields
             // that were not touched, such as the notes, must not appear in the body.
             UpdateFinanceSavingsGoalBody body;
             body.name = u"Trip"_s;
             body.targetDate = Patch<QString>::null();
             return s.updateFinanceSavingsGoal(kItem, body).name;
         },
         u"PATCH"_s, goalPath, {}, object(R"({"name":"Trip","targetDate":null})"),
         ScriptedReply::envelope(QJsonObject{{u"goal"_s, goal(kItemText)}}), u"Trip"_s},
        {"archiveFinanceSavingsGoal",
         [](CloudProjectDataStore& s) {
             s.archiveFinanceSavingsGoal(kItem);
             return u"done"_s;
         },
         u"DELETE"_s, goalPath, {}, {}, ScriptedReply::envelope(QJsonValue::Null), u"done"_s},
        {"createFinanceSavingsContribution as unlinked cash: an answer without a goal still stands",
         [](CloudProjectDataStore& s) {
             // With no goal given, the body has no goalId. The amount goes out as "1,5" and only
             // the currency is changed, from "eur" to "EUR".
             const CreateFinanceSavingsContributionBody body{kOther, std::nullopt, u"1,5"_s, u"eur"_s, std::nullopt,
                                                             std::nullopt};
             const YFinanceSavingsContributionResult result =
                 s.createFinanceSavingsContribution(FinanceContext::personal(), body);
             // The goal in the result is optional, so a reply without one is a success. The text
             // says which it was, because a missing goal would otherwise go unnoticed.
             return result.contribution.amount + (result.goal ? u"/goal"_s : u"/no goal"_s);
         },
         u"POST"_s, u"finance/savings/contributions"_s, {},
         QJsonObject{{u"id"_s, kOtherText}, {u"amount"_s, u"1,5"_s}, {u"currency"_s, u"EUR"_s}},
         ScriptedReply::envelope(QJsonObject{{u"contribution"_s, contribution(kOtherText)}}), u"1,5/no goal"_s},
        {"createFinanceSavingsContribution to a goal at a time, unmappable contribution",
         [](CloudProjectDataStore& s) {
             // The reply's goal is good, but the contribution's id "c" is not. The contribution is
             // the part that cannot be missing, so the call fails.
             const CreateFinanceSavingsContributionBody body{kOther, kItem, u"5"_s, u"EUR"_s, kAt, u"bonus"_s};
             return s.createFinanceSavingsContribution(FinanceContext::personal(), body).contribution.amount;
         },
         u"POST"_s, u"finance/savings/contributions"_s, {},
         QJsonObject{{u"id"_s, kOtherText},
                     {u"goalId"_s, kItemText},
                     {u"amount"_s, u"5"_s},
                     {u"currency"_s, u"EUR"_s},
                     {u"contributedAt"_s, u"2025-03-01T09:30:00.000Z"_s},
                     {u"note"_s, u"bonus"_s}},
         ScriptedReply::envelope(QJsonObject{{u"contribution"_s, contribution(u"c"_s)}, {u"goal"_s, goal(kItemText)}}),
         u"Savings contribution response could not be mapped."_s},
        {"listFinanceSavingsTransactions leaves out what cannot be mapped",
         [](CloudProjectDataStore& s) { return QString::number(s.listFinanceSavingsTransactions(kItem).size()); },
         u"GET"_s, goalPath + u"/transactions"_s, {}, {},
         ScriptedReply::envelope(
             QJsonObject{{u"transactions"_s, QJsonArray{savingsMove(u"refund"_s), savingsMove(u"deposit"_s)}}}),
         u"1"_s},
        {"createFinanceSavingsTransaction: a withdrawal names its goal in the body",
         [](CloudProjectDataStore& s) {
             // A withdrawal has the plain amount "5" without a sign; the type alone says which way
             // the money goes. The goal is named in the body, since the path is the same for any
             // goal.
             const CreateFinanceSavingsTransactionBody body{
                 kOther, kItem, YFinanceSavingsTransactionType::withdrawal, u"5"_s, u"eur"_s, std::nullopt, std::nullopt};
             return s.createFinanceSavingsTransaction(body).goal.name;
         },
         u"POST"_s, u"finance/savings/transactions"_s, {},
         QJsonObject{{u"id"_s, kOtherText},
                     {u"goalId"_s, kItemText},
                     {u"type"_s, u"withdrawal"_s},
                     {u"amount"_s, u"5"_s},
                     {u"currency"_s, u"EUR"_s}},
         ScriptedReply::envelope(
             QJsonObject{{u"transaction"_s, savingsMove(u"withdrawal"_s)}, {u"goal"_s, goal(kItemText)}}),
         u"Trip"_s},
        {"createFinanceSavingsTransaction, unmappable goal",
         [](CloudProjectDataStore& s) {
             // Here the goal is a required part of the answer, unlike for a contribution: the
             // transaction maps, but the goal's id "g" does not, and the call fails.
             const CreateFinanceSavingsTransactionBody body{
                 kOther, kItem, YFinanceSavingsTransactionType::deposit, u"5"_s, u"EUR"_s, kAt, std::nullopt};
             return s.createFinanceSavingsTransaction(body).goal.name;
         },
         u"POST"_s, u"finance/savings/transactions"_s, {},
         QJsonObject{{u"id"_s, kOtherText},
                     {u"goalId"_s, kItemText},
                     {u"type"_s, u"deposit"_s},
                     {u"amount"_s, u"5"_s},
                     {u"currency"_s, u"EUR"_s},
                     {u"occurredAt"_s, u"2025-03-01T09:30:00.000Z"_s}},
         ScriptedReply::envelope(QJsonObject{{u"transaction"_s, savingsMove(u"deposit"_s)}, {u"goal"_s, goal(u"g"_s)}}),
         u"Savings transaction response could not be mapped."_s},
        {"loadFinanceSavingsSummary, a reply of another shape",
         [](CloudProjectDataStore& s) { return s.loadFinanceSavingsSummary(FinanceContext::personal()).totalSavings; },
         u"GET"_s, u"finance/savings/summary"_s, {}, {},
         ScriptedReply::envelope(QJsonObject{{u"goals"_s, QJsonArray{}}}),
         u"undecodable reply for finance/savings/summary"_s},
    };
}

TEST_F(CloudOperationTest, InvestmentAndSavingsOperationsSendTheirRequestsAndMapTheirReplies)
{
    run(cases());
}

// The refusal must come from the store itself, before anything is sent, so no reply is scripted
// for the backend.
TEST_F(CloudOperationTest, InvestmentsAndSavingsOfAProjectAreRefusedBeforeAnyRequest)
{
    // The lambdas below capture this by reference, so it has to stay alive until the loop has run
    // them.
    const FinanceContext project = FinanceContext::project(kProject);
    const QString investments = u"Investments are personal finance only in the current backend contract."_s;
    const QString savings = u"Savings are personal finance only in the current backend contract."_s;
    // Storing the calls as std::function lets lambdas of different types share one array. They
    // return nothing, because a result would already mean that the refusal did not happen.
    const struct {
        const char* name;
        std::function<void(CloudProjectDataStore&)> call;
        QString message;
    } refusals[] = {
        {"loadFinanceInvestmentSummary", [&](CloudProjectDataStore& s) { s.loadFinanceInvestmentSummary(project); },
         investments},
        {"createFinanceInvestmentHolding",
         [&](CloudProjectDataStore& s) { s.createFinanceInvestmentHolding(project, holdingBody()); }, investments},
        {"loadFinanceSavingsSummary", [&](CloudProjectDataStore& s) { s.loadFinanceSavingsSummary(project); },
         savings},
        {"createFinanceSavingsGoal",
         [&](CloudProjectDataStore& s) {
             // The body is complete, with the optional fields left empty, so the project context
             // is the only ground for a refusal.
             s.createFinanceSavingsGoal(project, {kItem, u"Trip"_s, {}, {}, u"EUR"_s, {}, {}});
         },
         savings},
        {"createFinanceSavingsContribution",
         [&](CloudProjectDataStore& s) {
             s.createFinanceSavingsContribution(project, {kItem, std::nullopt, u"5"_s, u"EUR"_s, {}, {}});
         },
         savings},
    };
    // One store serves all the calls in turn, so a refusal must leave it fit for the next one.
    CloudProjectDataStore s = store();
    for (const auto& refusal : refusals) {
        // The five calls share the same assertions, so the trace is what tells which operation a
        // failure belongs to.
        SCOPED_TRACE(refusal.name);
        try {
            refusal.call(s);
            // A call that returns normally lands here; without this line a missing refusal would
            // pass unnoticed.
            ADD_FAILURE() << "no refusal";
        } catch (const LocalProjectStoreError& error) {
            // The kind and the exact message are both checked, since investments and savings are
            // refused with the same kind and differ only in their text.
            EXPECT_EQ(error.kind(), LocalProjectStoreError::Kind::unsupported);
            EXPECT_EQ(error.message(), refusal.message);
        }
    }
    // Checked once after the loop, this covers all the calls. It shows that the errors came before
    // any request and were not made from a backend's answer.
    EXPECT_TRUE(backend.requests().isEmpty());
}

} // namespace
} // namespace yorvane::test
