/*
 * Decodes savings goals, transactions, contributions and the savings summary, and writes the
 * bodies that create or change them. Each record is first read into a DTO and then converted by
 * toModel, which gives nothing when an id or word it depends on cannot be read. The two response
 * types combine a movement with its goal and build on the conversions of those records. Amounts
 * and totals are carried over as sent, with no arithmetic or cross-check between them.
 */
#include "store/wire/savings_wire.h"

#include "core/ids.h"
#include "model/currency_code.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_reply.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

FinanceSavingsGoalDTO FinanceSavingsGoalDTO::fromJson(const QJsonObject& object)
{
    FinanceSavingsGoalDTO d;
    d.id = json::required<QString>(object, u"id"_s);
    d.workspaceId = json::optional<QString>(object, u"workspaceId"_s);
    d.userId = json::optional<QString>(object, u"userId"_s);
    d.name = wire::requiredText(object, u"name"_s);
    // A goal may have no target, so this amount can be missing, but a goal without a current
    // amount fails to decode.
    d.targetAmount = FinanceDecimalStringDTO::optional(object, u"targetAmount"_s);
    d.currentAmount = FinanceDecimalStringDTO::required(object, u"currentAmount"_s);
    d.currency = json::required<QString>(object, u"currency"_s);
    d.targetDate = json::optional<QString>(object, u"targetDate"_s);
    d.notes = wire::optionalText(object, u"notes"_s, TextKind::body);
    d.archivedAt = json::optional<QString>(object, u"archivedAt"_s);
    d.createdAt = json::optional<QString>(object, u"createdAt"_s);
    d.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return d;
}

std::optional<YFinanceSavingsGoal> FinanceSavingsGoalDTO::toModel() const
{
    const std::optional<QUuid> goalId = ids::parse(id);
    if (!goalId)
        return std::nullopt;

    YFinanceSavingsGoal g;
    g.id = *goalId;
    // The workspace id is parsed and a malformed one is lost, whereas the user id on the next line
    // is copied as text and survives in any form.
    g.workspaceId = ids::parse(workspaceId);
    g.userId = userId;
    g.name = name;
    g.targetAmount = FinanceDecimalStringDTO::text(targetAmount);
    g.currentAmount = currentAmount.value;
    // Replies may carry the code in either case: "eur" becomes "EUR", so codes in the model can be
    // compared directly.
    g.currency = CurrencyCode::upperCased(currency);
    // The target date is copied as text, while archivedAt below is parsed to an instant and left
    // empty when it cannot be read.
    g.targetDate = targetDate;
    g.notes = notes;
    g.archivedAt = BackendDate::parse(archivedAt);
    g.createdAt = wire::instantOrNow(createdAt);
    g.updatedAt = wire::instantOrNow(updatedAt);
    return g;
}

FinanceSavingsTransactionDTO FinanceSavingsTransactionDTO::fromJson(const QJsonObject& object)
{
    FinanceSavingsTransactionDTO d;
    d.id = json::required<QString>(object, u"id"_s);
    // A transaction must name its goal, whereas a contribution may come without one.
    d.goalId = json::required<QString>(object, u"goalId"_s);
    d.workspaceId = json::optional<QString>(object, u"workspaceId"_s);
    d.userId = json::optional<QString>(object, u"userId"_s);
    d.type = json::required<QString>(object, u"type"_s);
    d.amount = FinanceDecimalStringDTO::required(object, u"amount"_s);
    d.currency = json::required<QString>(object, u"currency"_s);
    d.occurredAt = json::optional<QString>(object, u"occurredAt"_s);
    // No text kind is given, so the default of optionalText applies here; the notes of a goal are
    // read as a body text instead.
    d.note = wire::optionalText(object, u"note"_s);
    d.archivedAt = json::optional<QString>(object, u"archivedAt"_s);
    d.createdAt = json::optional<QString>(object, u"createdAt"_s);
    return d;
}

std::optional<YFinanceSavingsTransaction> FinanceSavingsTransactionDTO::toModel() const
{
    const std::optional<QUuid> movementId = ids::parse(id);
    const std::optional<QUuid> goal = ids::parse(goalId);
    // Both ids are needed: a transaction with a valid id but a malformed goalId is dropped.
    if (!movementId || !goal)
        return std::nullopt;
    const std::optional<YFinanceSavingsTransactionType> direction =
        fromWireString<YFinanceSavingsTransactionType>(type);
    // An unknown type has no fallback, because a guessed one could misstate what the amount did to
    // the goal.
    if (!direction)
        return std::nullopt;

    YFinanceSavingsTransaction t;
    t.id = *movementId;
    t.goalId = *goal;
    t.workspaceId = ids::parse(workspaceId);
    t.userId = userId;
    t.type = *direction;
    t.amount = amount.value;
    t.currency = CurrencyCode::upperCased(currency);
    // A transaction with no readable time is placed at the moment of conversion, so it may sort as
    // the newest and change its time when converted again.
    t.occurredAt = wire::instantOrNow(occurredAt);
    t.note = note;
    t.archivedAt = BackendDate::parse(archivedAt);
    t.createdAt = wire::instantOrNow(createdAt);
    return t;
}

FinanceSavingsContributionDTO FinanceSavingsContributionDTO::fromJson(const QJsonObject& object)
{
    FinanceSavingsContributionDTO d;
    d.id = json::required<QString>(object, u"id"_s);
    d.goalId = json::optional<QString>(object, u"goalId"_s);
    d.workspaceId = json::optional<QString>(object, u"workspaceId"_s);
    d.userId = json::optional<QString>(object, u"userId"_s);
    d.amount = FinanceDecimalStringDTO::required(object, u"amount"_s);
    d.currency = json::required<QString>(object, u"currency"_s);
    d.contributedAt = json::optional<QString>(object, u"contributedAt"_s);
    d.note = wire::optionalText(object, u"note"_s);
    d.createdAt = json::optional<QString>(object, u"createdAt"_s);
    return d;
}

std::optional<YFinanceSavingsContribution> FinanceSavingsContributionDTO::toModel() const
{
    const std::optional<QUuid> contributionId = ids::parse(id);
    if (!contributionId)
        return std::nullopt;

    YFinanceSavingsContribution c;
    c.id = *contributionId;
    // A malformed goalId leaves the contribution without a goal but does not reject it; only its
    // own id can do that.
    c.goalId = ids::parse(goalId);
    c.workspaceId = ids::parse(workspaceId);
    c.userId = userId;
    c.amount = amount.value;
    c.currency = CurrencyCode::upperCased(currency);
    c.contributedAt = wire::instantOrNow(contributedAt);
    c.note = note;
    c.createdAt = wire::instantOrNow(createdAt);
    return c;
}

FinanceSavingsSummaryDTO FinanceSavingsSummaryDTO::fromJson(const QJsonObject& object)
{
    FinanceSavingsSummaryDTO d;
    d.generatedAt = json::optional<QString>(object, u"generatedAt"_s);
    // The three totals are required and taken from the reply, never summed from the goals. If one
    // goal of three is left out below, the totals stay as they were sent and need not match the
    // two goals that remain.
    d.cashSavingsTotal = FinanceDecimalStringDTO::required(object, u"cashSavingsTotal"_s);
    d.investmentSavingsTotal = FinanceDecimalStringDTO::required(object, u"investmentSavingsTotal"_s);
    d.totalSavings = FinanceDecimalStringDTO::required(object, u"totalSavings"_s);
    // One goal whose name or notes are past the limit leaves the others readable.
    QList<wire::UnreadRow> unread;
    d.goals = wire::readRows<FinanceSavingsGoalDTO>(object, u"goals"_s, unread);
    return d;
}

YFinanceSavingsSummary FinanceSavingsSummaryDTO::toModel() const
{
    // The result is not optional because no field of the summary itself can reject it: a missing
    // generatedAt becomes the current time and the totals are copied.
    YFinanceSavingsSummary s;
    s.generatedAt = wire::instantOrNow(generatedAt);
    s.cashSavingsTotal = cashSavingsTotal.value;
    s.investmentSavingsTotal = investmentSavingsTotal.value;
    s.totalSavings = totalSavings.value;
    s.goals = wire::mapRows(goals);
    return s;
}

FinanceSavingsContributionResponseDTO FinanceSavingsContributionResponseDTO::fromJson(const QJsonObject& object)
{
    // The goal is optional here because a contribution need not belong to one.
    return {json::required<FinanceSavingsContributionDTO>(object, u"contribution"_s),
            json::optional<FinanceSavingsGoalDTO>(object, u"goal"_s)};
}

std::optional<YFinanceSavingsContributionResult> FinanceSavingsContributionResponseDTO::toModel() const
{
    // The contribution decides the result: if its id cannot be read nothing is returned, even when
    // the goal is fine.
    std::optional<YFinanceSavingsContribution> c = contribution.toModel();
    if (!c)
        return std::nullopt;
    // An absent goal and one that cannot be converted both end as an empty goal beside a valid
    // contribution, so a caller cannot tell the two apart. The goal is dereferenced only when set,
    // and c is moved from because it is not used again.
    return YFinanceSavingsContributionResult{std::move(*c), goal ? goal->toModel() : std::nullopt};
}

FinanceSavingsTransactionResponseDTO FinanceSavingsTransactionResponseDTO::fromJson(const QJsonObject& object)
{
    // Both parts are required, so a reply without its goal fails to decode, unlike the
    // contribution reply above. The braces fill the transaction first and the goal second, in the
    // order of the struct's members.
    return {json::required<FinanceSavingsTransactionDTO>(object, u"transaction"_s),
            json::required<FinanceSavingsGoalDTO>(object, u"goal"_s)};
}

std::optional<YFinanceSavingsTransactionResult> FinanceSavingsTransactionResponseDTO::toModel() const
{
    return wire::mapBoth<YFinanceSavingsTransactionResult>(transaction, goal);
}

QJsonObject CreateFinanceSavingsGoalBody::toJson() const
{
    // Id, name and currency are in each create body; the amounts, date and notes are added only
    // when set, so a goal can be created without a target.
    QJsonObject body{{u"id"_s, ids::lower(id)}, {u"name"_s, name}, {u"currency"_s, CurrencyCode::upperCased(currency)}};
    json::putOptional(body, u"targetAmount"_s, targetAmount);
    json::putOptional(body, u"currentAmount"_s, currentAmount);
    json::putOptional(body, u"targetDate"_s, targetDate);
    json::putOptional(body, u"notes"_s, notes);
    return body;
}

QJsonObject UpdateFinanceSavingsGoalBody::toJson() const
{
    QJsonObject body;
    json::putOptional(body, u"name"_s, name);
    // The target amount, target date and notes are patches and can be cleared with null. The name,
    // current amount and currency can only be replaced or left alone. Removing just the target
    // gives {"targetAmount": null}.
    targetAmount.writeTo(body, u"targetAmount"_s);
    json::putOptional(body, u"currentAmount"_s, currentAmount);
    json::putOptional(body, u"currency"_s, currency);
    targetDate.writeTo(body, u"targetDate"_s);
    notes.writeTo(body, u"notes"_s);
    return body;
}

QJsonObject CreateFinanceSavingsContributionBody::toJson() const
{
    QJsonObject body{{u"id"_s, ids::lower(id)}, {u"amount"_s, amount}, {u"currency"_s, CurrencyCode::upperCased(currency)}};
    // A contribution that belongs to no goal simply has no goalId key.
    json::putOptional(body, u"goalId"_s, goalId);
    wire::putInstant(body, u"contributedAt"_s, contributedAt);
    json::putOptional(body, u"note"_s, note);
    return body;
}

QJsonObject CreateFinanceSavingsTransactionBody::toJson() const
{
    // These five keys are written in each transaction body, goalId included, which matches the
    // reply, where a transaction without a goal cannot be read.
    QJsonObject body{{u"id"_s, ids::lower(id)},
                     {u"goalId"_s, ids::lower(goalId)},
                     {u"type"_s, wireString(type)},
                     {u"amount"_s, amount},
                     {u"currency"_s, CurrencyCode::upperCased(currency)}};
    // The time goes out as instant text, so it needs putInstant and not putOptional; when unset,
    // the key is left out.
    wire::putInstant(body, u"occurredAt"_s, occurredAt);
    json::putOptional(body, u"note"_s, note);
    return body;
}

} // namespace yorvane
