#pragma once

// The backend's JSON for savings: goals, deposits and withdrawals on a goal, contributions (to a goal or as
// unlinked cash) and the savings summary, and the bodies that create and change them. Replies are read after the
// backend client has turned snake_case keys into camelCase (json::camelCaseKeys); bodies are written with the
// keys exactly as named here.
//
// Decoding is strict by JSON type: a required key that is missing, a required key other than an amount that is
// null, or a key of the wrong JSON type fails the whole reply with a DecodingError. Optional keys may be missing
// or null; unlisted keys are ignored. Amounts never fail once present (see FinanceDecimalStringDTO).
//
// Mapping to the domain values (toModel) never throws: a row whose identifier is not a UUID, or whose movement
// type is not exactly one of its raw values, maps to nothing. Optional identifiers that are not UUIDs become
// absent; missing or unreadable creation, update, occurrence and contribution times become the time of mapping
// (Clock::current()), each read separately. Amount texts pass through as they arrived; nothing is recomputed.

#include "core/patch.h"
#include "model/finance/savings_contribution.h"
#include "model/finance/savings_goal.h"
#include "model/finance/savings_summary.h"
#include "model/finance/savings_transaction.h"
#include "store/wire/finance_wire.h"
#include "store/wire/wire_reply.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

struct FinanceSavingsGoalDTO {
    QString id;
    std::optional<QString> workspaceId;
    std::optional<QString> userId;
    QString name;
    std::optional<FinanceDecimalStringDTO> targetAmount;
    FinanceDecimalStringDTO currentAmount;
    QString currency;
    std::optional<QString> targetDate;
    std::optional<QString> notes;
    std::optional<QString> archivedAt;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const FinanceSavingsGoalDTO&) const = default;

    // Required: id, name, currentAmount, currency.
    static FinanceSavingsGoalDTO fromJson(const QJsonObject& object);
    // Nothing when id is not a UUID; the currency is upper-cased.
    std::optional<YFinanceSavingsGoal> toModel() const;
};

struct FinanceSavingsTransactionDTO {
    QString id;
    QString goalId;
    std::optional<QString> workspaceId;
    std::optional<QString> userId;
    QString type;
    FinanceDecimalStringDTO amount;
    QString currency;
    std::optional<QString> occurredAt;
    std::optional<QString> note;
    std::optional<QString> archivedAt;
    std::optional<QString> createdAt;

    bool operator==(const FinanceSavingsTransactionDTO&) const = default;

    // Required: id, goalId, type, amount, currency.
    static FinanceSavingsTransactionDTO fromJson(const QJsonObject& object);
    // Nothing when id or goalId is not a UUID or type is not "deposit" or "withdrawal".
    std::optional<YFinanceSavingsTransaction> toModel() const;
};

struct FinanceSavingsContributionDTO {
    QString id;
    std::optional<QString> goalId;
    std::optional<QString> workspaceId;
    std::optional<QString> userId;
    FinanceDecimalStringDTO amount;
    QString currency;
    std::optional<QString> contributedAt;
    std::optional<QString> note;
    std::optional<QString> createdAt;

    bool operator==(const FinanceSavingsContributionDTO&) const = default;

    // Required: id, amount, currency.
    static FinanceSavingsContributionDTO fromJson(const QJsonObject& object);
    // Nothing when id is not a UUID. A goalId that is not a UUID makes the contribution unlinked cash.
    std::optional<YFinanceSavingsContribution> toModel() const;
};

struct FinanceSavingsSummaryDTO {
    std::optional<QString> generatedAt;
    FinanceDecimalStringDTO cashSavingsTotal;
    FinanceDecimalStringDTO investmentSavingsTotal;
    FinanceDecimalStringDTO totalSavings;
    QList<FinanceSavingsGoalDTO> goals;

    bool operator==(const FinanceSavingsSummaryDTO&) const = default;

    // Required: the three totals and goals. One malformed goal fails the whole reply.
    static FinanceSavingsSummaryDTO fromJson(const QJsonObject& object);
    // Always a summary: goals that map to nothing are left out, the others keep their order.
    YFinanceSavingsSummary toModel() const;
};

// Reply of goal creation and update; the caller maps `goal` and treats nothing as a mapping failure.
using FinanceSavingsGoalResponseDTO = wire::Reply<FinanceSavingsGoalDTO, u"goal">;

// Reply of a contribution.
struct FinanceSavingsContributionResponseDTO {
    FinanceSavingsContributionDTO contribution;
    std::optional<FinanceSavingsGoalDTO> goal;

    static FinanceSavingsContributionResponseDTO fromJson(const QJsonObject& object);
    // Nothing when the contribution does not map. A goal that is missing or does not map leaves the result
    // without a goal; the contribution still stands.
    std::optional<YFinanceSavingsContributionResult> toModel() const;
};

// Reply of the movements of one goal.
using FinanceSavingsTransactionListResponseDTO = wire::ListReply<FinanceSavingsTransactionDTO, u"transactions">;

// Reply of a new movement.
struct FinanceSavingsTransactionResponseDTO {
    FinanceSavingsTransactionDTO transaction;
    FinanceSavingsGoalDTO goal;

    static FinanceSavingsTransactionResponseDTO fromJson(const QJsonObject& object);
    // Nothing unless both the movement and the goal map.
    std::optional<YFinanceSavingsTransactionResult> toModel() const;
};

// Body of goal creation. The id is written as lower-case UUID text and the currency upper-cased; amounts, the
// day, the name and notes go out exactly as given. Absent optionals are left out, never written as null.
struct CreateFinanceSavingsGoalBody {
    QUuid id;
    QString name;
    std::optional<QString> targetAmount;
    std::optional<QString> currentAmount;
    QString currency;
    // "yyyy-MM-dd"
    std::optional<QString> targetDate;
    std::optional<QString> notes;

    bool operator==(const CreateFinanceSavingsGoalBody&) const = default;

    QJsonObject toJson() const;
};

// Body of a goal change, encoded exactly as its caller built it: a field not set is left out. The three
// clearable fields are written as JSON null when set to clear. An update with no field set is "{}".
struct UpdateFinanceSavingsGoalBody {
    std::optional<QString> name;
    Patch<QString> targetAmount;
    std::optional<QString> currentAmount;
    std::optional<QString> currency;
    Patch<QString> targetDate;
    Patch<QString> notes;

    bool operator==(const UpdateFinanceSavingsGoalBody&) const = default;

    QJsonObject toJson() const;
};

// Body of a contribution; without a goal it is unlinked cash and goalId is left out (never null).
// contributedAt is written as UTC ISO 8601 with milliseconds, left out when absent.
struct CreateFinanceSavingsContributionBody {
    QUuid id;
    std::optional<QUuid> goalId;
    QString amount;
    QString currency;
    std::optional<QDateTime> contributedAt;
    std::optional<QString> note;

    bool operator==(const CreateFinanceSavingsContributionBody&) const = default;

    QJsonObject toJson() const;
};

// Body of a deposit or withdrawal; occurredAt is written as UTC ISO 8601 with milliseconds, left out when absent.
struct CreateFinanceSavingsTransactionBody {
    QUuid id;
    QUuid goalId;
    YFinanceSavingsTransactionType type = YFinanceSavingsTransactionType::deposit;
    QString amount;
    QString currency;
    std::optional<QDateTime> occurredAt;
    std::optional<QString> note;

    bool operator==(const CreateFinanceSavingsTransactionBody&) const = default;

    QJsonObject toJson() const;
};

} // namespace yorvane
