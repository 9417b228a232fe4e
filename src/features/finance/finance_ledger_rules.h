#pragma once

// The rules of the investment and savings ledgers as free functions: how a typed amount reads, the draft
// checks, the sale preview, the texts a movement failure turns into, a goal's progress and the rows the
// holdings card shows. Amounts never pass through a double: every figure is core's exact Decimal.

#include "core/decimal.h"
#include "features/finance/finance_ledger_entry.h"
#include "model/finance/investment_holding.h"
#include "model/finance/investment_transaction.h"
#include "model/finance/savings_goal.h"
#include "model/finance/savings_transaction.h"
#include "model/locale_preferences.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace yorvane::FinanceLedgerRules {

// A typed amount, read in the person's number format as every money field reads it (zero included); blank
// text, or text that format refuses, has no value.
std::optional<Decimal> readAmount(QStringView text);
// Why readAmount refuses the text, in the same sentence the record editor gives for its amount (a number
// without an example of `currency` names that currency's own); empty when it reads, or nothing is typed.
// `zeroAllowed`: a field where zero means none (fees, a goal's start) takes it.
QString amountProblem(QStringView text, const QString& currency, const QString& languageCode, bool zeroAllowed = false);
// A stored or delivered decimal text: trimmed, every "," read as ".", then read as a C-locale decimal.
std::optional<Decimal> readStored(QStringView text);
// Whether the text, trimmed, holds anything (a blank optional field is absent).
bool isPresent(QStringView text);
bool isPositive(const std::optional<Decimal>& value);
bool isNotNegative(const std::optional<Decimal>& value);

// The currency a draft saves: the text upper-cased and cut to three characters, when those are three letters.
std::optional<QString> draftCurrency(QStringView text);
// The user's currency as the preferred-currency rule takes it: upper-cased and cut to three characters, when
// three characters are left; nothing otherwise.
std::optional<QString> preferredCurrencyCode(QStringView code);
// Whether a draft currency still is the untouched default, so the user's currency may replace it.
bool draftCurrencyIsReplaceable(const QString& draft);

// "yyyy-MM-dd" of the instant's day in the person's zone, always ASCII.
QString dayText(const QDateTime& instant);
// The start of that day in the person's zone; nothing for absent or unreadable text.
std::optional<QDateTime> dayStart(const std::optional<QString>& dayText);

struct HoldingDraft {
    QString assetName;
    QString currency;
    QString quantity;
    QString buyPrice;
    QString currentPrice;
    QString fees;
};
bool canSaveHolding(const HoldingDraft& draft);

struct MovementDraft {
    YFinanceInvestmentTransactionType type = YFinanceInvestmentTransactionType::buy;
    QString quantity;
    QString unitPrice;
    QString fees;
};
bool canRecordMovement(const MovementDraft& draft, const YFinanceInvestmentHolding& holding);

// What a sale would bring, worked out on the draft: proceeds = q × price − sale fees; cost basis = q × buy
// price + the sold share of the holding's fees; realized = proceeds − cost basis. Each in canonical text. The
// share q ÷ held is taken to 20 fraction digits, half to even. Nothing for a buy or an impossible sale.
struct SalePreview {
    QString proceeds;
    QString costBasis;
    QString realizedGainLoss;
    bool operator==(const SalePreview&) const = default;
};
std::optional<SalePreview> salePreview(const MovementDraft& draft, const YFinanceInvestmentHolding& holding);

struct GoalDraft {
    QString name;
    QString currency;
    QString targetAmount;
    QString currentAmount;
};
bool canSaveGoal(const GoalDraft& draft);
// A deposit of any positive amount; a spend of no more than the goal holds.
bool canRecordSavingsMovement(YFinanceSavingsTransactionType type, QStringView amount,
                              const YFinanceSavingsGoal& goal);

// English texts; the views look them up.
QString friendlyInvestmentMovementError(const QString& message);
QString friendlySavingsMovementError(const QString& message);

// The share of the target saved, 0…1, in exact arithmetic; nothing without a positive target.
std::optional<Decimal> goalProgress(const YFinanceSavingsGoal& goal);
// Whole percent of the progress, half up ("13" for 1 of 8); empty without a target.
QString goalPercentText(const YFinanceSavingsGoal& goal);

// The code a summary strip shows its totals in: the one currency all items share, else `preferred`.
QString stripCurrency(const QList<QString>& currencies, const QString& preferred);

// The English label of an asset class ("Stock", "FX"…).
QString assetClassLabel(YFinanceInvestmentAssetClass assetClass);
// A decimal text is below zero (absent counts as zero; unreadable is not below zero).
bool isBelowZero(const std::optional<QString>& text);

// The symbol of an asset class's icon.
QString assetClassSymbol(YFinanceInvestmentAssetClass assetClass);

// A day in the person's date style: 09/03/2025 (dmy), 03/09/2025 (mdy), 2025-03-09 (ymd), 9 Mar 2025 (longDMY).
QString styledDay(QDate day, DateFormatStyle style, const QString& localeId);
// A stored day key so; the text as it came when it is not a day.
QString styledDayText(const QString& dayText, DateFormatStyle style, const QString& localeId);
// The day of an instant in the person's zone.
QString styledInstantDay(const QDateTime& instant, DateFormatStyle style, const QString& localeId);
// Month and day in the locale's order ("Mar 9"); empty without an instant.
QString shortInstantDay(const std::optional<QDateTime>& instant, const QString& localeId);

// The rows of the holdings card, formatted for `localeId`.
FinanceHoldingEntry holdingEntry(const YFinanceInvestmentHolding& holding, const QString& localeId);
QList<FinanceHoldingEntry> holdingEntries(const QList<YFinanceInvestmentHolding>& holdings, const QString& localeId);
FinanceGoalEntry goalEntry(const YFinanceSavingsGoal& goal, const QString& localeId,
                           DateFormatStyle style = DateFormatStyle::longDMY);
QList<FinanceGoalEntry> goalEntries(const QList<YFinanceSavingsGoal>& goals, const QString& localeId,
                                    DateFormatStyle style = DateFormatStyle::longDMY);
QList<FinanceLedgerMovementEntry> movementEntries(const QList<YFinanceInvestmentTransaction>& movements,
                                                 const QString& localeId);
QList<FinanceLedgerMovementEntry> movementEntries(const QList<YFinanceSavingsTransaction>& movements,
                                                 const QString& localeId);

} // namespace yorvane::FinanceLedgerRules
