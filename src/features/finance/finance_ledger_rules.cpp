/*
 * Decides which finance drafts may be saved, works out sale previews and goal progress, and turns
 * stored holdings, goals and movements into the texts the ledgers show. The functions keep no
 * state, but several depend on the person's current number style, locale or time zone. Typed
 * amounts go through readAmount, which follows the number style; stored ones mostly go through
 * readStored, which takes a dot or a comma. Both yield a Decimal, so money is not summed in
 * double. The entry builders at the end combine the smaller functions and leave a text empty where
 * its source value is absent.
 */
#include "features/finance/finance_ledger_rules.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "features/finance/finance_draft_currency.h"
#include "features/kit/amount_input.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "model/current_locale.h"
#include "model/currency_code.h"
#include "model/finance/money_format.h"

using namespace Qt::StringLiterals;

namespace yorvane::FinanceLedgerRules {

namespace {

// The share of a holding a sale takes is kept to this many fraction digits: far below any currency's cent,
// and a fixed figure makes a third of the fees the same text on every machine.
constexpr int kShareDigits = 20;

// Makes an absent or unreadable amount count as zero, for figures such as fees that may be left
// out.
Decimal orZero(const std::optional<Decimal>& value) { return value.value_or(Decimal()); }

QString signedPercent(double percent)
{
    // The backend's figure is a double already; it is only printed, never summed.
    const std::optional<Decimal> value = Decimal::fromString(QString::number(percent, 'f', 6));
    // A figure that does not read as a decimal gives no text rather than a made-up zero.
    if (!value)
        return {};
    // The minus sign comes with the digits, so only the plus is added by hand. A small loss such
    // as -0.04 rounds to "-0.0"; it is shown as "+0.0%", so that zero has a single spelling.
    const QString digits = MoneyFormat::decimalString(*value, 1, 1);
    return (value->isNegative() && digits != u"-0.0"_s ? QString() : u"+"_s)
        + (digits == u"-0.0"_s ? u"0.0"_s : digits) + u"%"_s;
}

} // namespace

std::optional<Decimal> readAmount(QStringView text)
{
    const MoneyInput::Reading reading = MoneyInput::readDecimal(text, MoneyInput::currentStyle());
    // Zero is let through although the reader reports it as a refusal, because a fee or an opening
    // balance may be 0. Callers that need more than zero add isPositive.
    if (reading.refusal == MoneyInput::Refusal::none || reading.refusal == MoneyInput::Refusal::zero)
        return reading.value;
    return std::nullopt;
}

QString amountProblem(QStringView text, const QString& currency, const QString& languageCode, bool zeroAllowed)
{
    // The style is fetched once, so the reading and the sentence about it follow the same
    // separators.
    const NumberFormatStyle style = MoneyInput::currentStyle();
    const MoneyInput::Reading reading = MoneyInput::readDecimal(text, style);
    if (zeroAllowed && reading.refusal == MoneyInput::Refusal::zero)
        return {};
    // While the currency field holds no usable code, the problem is worded as for USD, so the
    // person still learns what is wrong with the amount.
    const std::optional<QString> code = draftCurrency(currency);
    return AmountInput::problem(reading, code.value_or(u"USD"_s), style, languageCode);
}

std::optional<Decimal> readStored(QStringView text)
{
    QString cleaned = text.trimmed().toString();
    if (cleaned.isEmpty())
        return std::nullopt;
    // A comma is taken as the decimal mark: "1,5" reads as 1.5, and "1,234" as 1.234. The text
    // must therefore carry no thousands separators.
    cleaned.replace(u',', u'.');
    return Decimal::fromString(cleaned);
}

bool isPresent(QStringView text) { return !text.trimmed().isEmpty(); }
bool isPositive(const std::optional<Decimal>& value) { return value && *value > Decimal(0); }
// An amount that is missing or could not be read fails this check as well as isPositive, so
// neither needs a separate test for a value first.
bool isNotNegative(const std::optional<Decimal>& value) { return value && !value->isNegative(); }

std::optional<QString> draftCurrency(QStringView text)
{
    const std::optional<CurrencyCode> code = FinanceDraftCurrency::draftCurrency(text);
    if (!code)
        return std::nullopt;
    return code->rawValue();
}

std::optional<QString> preferredCurrencyCode(QStringView code)
{
    const QString cut = FinanceDraftCurrency::normalizedInput(code);
    // Only the length is checked after normalizing; three characters pass without a look at
    // whether such a currency exists.
    if (cut.size() != 3)
        return std::nullopt;
    return cut;
}

// USD counts as untouched because it cannot be told apart from a default. The comparison is exact,
// so "usd" is treated as the person's own input.
bool draftCurrencyIsReplaceable(const QString& draft) { return draft.trimmed().isEmpty() || draft == u"USD"_s; }

// The day depends on the person's zone: 23:30 UTC on 9 March is already "2025-03-10" for someone
// two hours ahead of UTC.
QString dayText(const QDateTime& instant) { return days::dayKey(days::dayIn(instant, PersonTimeZone::current())); }

std::optional<QDateTime> dayStart(const std::optional<QString>& dayText)
{
    if (!dayText)
        return std::nullopt;
    const std::optional<QDate> day = days::parseDayKey(*dayText);
    if (!day)
        return std::nullopt;
    // Uses the same zone as dayText, so a day turned into an instant and back stays the same day.
    return days::startOfDay(*day, PersonTimeZone::current());
}

bool canSaveHolding(const HoldingDraft& draft)
{
    if (draft.assetName.trimmed().isEmpty() || !draftCurrency(draft.currency))
        return false;
    if (!isPositive(readAmount(draft.quantity)) || !isPositive(readAmount(draft.buyPrice)))
        return false;
    // An optional field may be empty, but once filled it must read. A current price of 0 is
    // refused here, while fees of 0 pass below.
    if (isPresent(draft.currentPrice) && !isPositive(readAmount(draft.currentPrice)))
        return false;
    return !isPresent(draft.fees) || isNotNegative(readAmount(draft.fees));
}

bool canRecordMovement(const MovementDraft& draft, const YFinanceInvestmentHolding& holding)
{
    const std::optional<Decimal> quantity = readAmount(draft.quantity);
    if (!isPositive(quantity) || !isPositive(readAmount(draft.unitPrice)))
        return false;
    if (isPresent(draft.fees) && !isNotNegative(readAmount(draft.fees)))
        return false;
    if (draft.type == YFinanceInvestmentTransactionType::buy)
        return true;
    // Any type other than buy is held to the stored quantity. Selling exactly all of it is
    // allowed; a stored quantity that does not read refuses the sale.
    const std::optional<Decimal> held = readStored(holding.quantity);
    return held && *quantity <= *held;
}

std::optional<SalePreview> salePreview(const MovementDraft& draft, const YFinanceInvestmentHolding& holding)
{
    if (draft.type != YFinanceInvestmentTransactionType::sell)
        return std::nullopt;
    const std::optional<Decimal> q = readAmount(draft.quantity);
    const std::optional<Decimal> p = readAmount(draft.unitPrice);
    const std::optional<Decimal> held = readStored(holding.quantity);
    const std::optional<Decimal> buy = readStored(holding.buyPrice);
    if (!q || !p || !held || !buy)
        return std::nullopt;
    const Decimal zero;
    // Besides refusing sales that make no sense, this guarantees a divisor above zero for the
    // share below, whose result is dereferenced unchecked.
    if (!(*held > zero) || !(*q > zero) || *q > *held || !(*p > zero))
        return std::nullopt;
    // Fees that are empty or do not read count as zero in the preview, whereas canRecordMovement
    // refuses unreadable ones.
    const Decimal saleFees = orZero(readAmount(draft.fees));
    const Decimal holdingFees = orZero(readStored(holding.fees));
    // The holding's own fees are charged in proportion to the part sold. With 10 held, bought at 5
    // with fees of 3, selling 4 at 8 with a fee of 1 gives a share of 0.4, a cost basis of 20 +
    // 1.2 = 21.2, proceeds of 32 - 1 = 31 and a result of 9.8.
    const Decimal share = *q->divide(*held, kShareDigits, RoundingMode::HalfEven);
    const Decimal costBasis = *q * *buy + holdingFees * share;
    const Decimal proceeds = *q * *p - saleFees;
    return SalePreview{proceeds.toString(), costBasis.toString(), (proceeds - costBasis).toString()};
}

bool canSaveGoal(const GoalDraft& draft)
{
    if (draft.name.trimmed().isEmpty() || !draftCurrency(draft.currency))
        return false;
    // A goal may go without a target, but a target of 0 is refused, since goalProgress divides by
    // it. The amount already saved may be 0.
    if (isPresent(draft.targetAmount) && !isPositive(readAmount(draft.targetAmount)))
        return false;
    return !isPresent(draft.currentAmount) || isNotNegative(readAmount(draft.currentAmount));
}

bool canRecordSavingsMovement(YFinanceSavingsTransactionType type, QStringView amount, const YFinanceSavingsGoal& goal)
{
    const std::optional<Decimal> value = readAmount(amount);
    if (!isPositive(value))
        return false;
    if (type == YFinanceSavingsTransactionType::deposit)
        return true;
    const std::optional<Decimal> saved = readStored(goal.currentAmount);
    // Spending the whole saved amount is allowed. If the stored amount does not read, the spend is
    // refused instead of being checked against zero.
    return saved && *value <= *saved;
}

QString friendlyInvestmentMovementError(const QString& message)
{
    // Matches on fragments of the message in lower case, and the first match wins: a message
    // naming both quantity and currency gets the quantity sentence.
    const QString lower = message.toLower();
    if (lower.contains(u"quantity"_s) || lower.contains(u"exceed"_s))
        return u"Sale quantity cannot be higher than the current holding quantity."_s;
    if (lower.contains(u"currency"_s))
        return u"Movement currency must match the holding currency."_s;
    return u"Investment movement could not be saved."_s;
}

QString friendlySavingsMovementError(const QString& message)
{
    // The model words a refused spend itself, and the sentence arrives in the person's language.
    const QString tooLarge = u"Spend amount cannot be higher than the current saved amount."_s;
    // The locale id is cut down to its language before the lookup: "de_AT@currency=EUR" becomes
    // "de_AT" and then "de". The English source text is returned even when the message came
    // translated, because the views translate it themselves. Without this comparison the sentence
    // would end in the general failure below, as it holds none of the words searched for.
    const QString localeId = currentLocaleId();
    if (message == tooLarge
        || message
            == AppLocalization::localized(
                tooLarge, AppLocalization::languageCode(localeId.section(u'@', 0, 0).section(u'_', 0, 0))))
        return tooLarge;
    const QString lower = message.toLower();
    if (lower.contains(u"balance"_s) || lower.contains(u"negative"_s))
        return u"Spend amount cannot be higher than the current saved amount."_s;
    if (lower.contains(u"currency"_s))
        return u"Movement currency must match the savings goal currency."_s;
    return u"Savings movement could not be saved."_s;
}

// Gives the saved share of the target as a fraction from 0 to 1, or nothing without a target above
// zero. Saved 130 of 1000 gives 0.13; 1200 of 1000 is held at 1, and a negative balance at 0. A
// saved amount that does not read counts as zero.
std::optional<Decimal> goalProgress(const YFinanceSavingsGoal& goal)
{
    if (!goal.targetAmount)
        return std::nullopt;
    const std::optional<Decimal> target = Decimal::fromString(*goal.targetAmount);
    if (!isPositive(target))
        return std::nullopt;
    const Decimal saved = orZero(Decimal::fromString(goal.currentAmount));
    const Decimal share = *saved.divide(*target, 12, RoundingMode::HalfEven);
    if (share.isNegative())
        return Decimal();
    return share > Decimal(1) ? Decimal(1) : share;
}

QString goalPercentText(const YFinanceSavingsGoal& goal)
{
    const std::optional<Decimal> progress = goalProgress(goal);
    if (!progress)
        return {};
    // Halves round up, so 125 of 1000 is 12.5 and shows as "13". For the same reason 995 of 1000
    // already shows "100" before the target is reached.
    return (*progress * Decimal(100)).toFixedString(0, RoundingMode::HalfUp);
}

// Picks one currency for the totals strip: the shared one if all entries agree, otherwise the
// preferred one. Case does not matter, so "usd" and "USD" agree and give "USD".
QString stripCurrency(const QList<QString>& currencies, const QString& preferred)
{
    if (currencies.isEmpty())
        return preferred;
    const QString first = CurrencyCode::upperCased(currencies.first());
    for (const QString& c : currencies)
        if (CurrencyCode::upperCased(c) != first)
            return preferred;
    return first;
}

QString assetClassLabel(YFinanceInvestmentAssetClass assetClass)
{
    switch (assetClass) {
    case YFinanceInvestmentAssetClass::stock: return u"Stock"_s;
    case YFinanceInvestmentAssetClass::crypto: return u"Crypto"_s;
    case YFinanceInvestmentAssetClass::fund: return u"Fund"_s;
    case YFinanceInvestmentAssetClass::commodity: return u"Commodity"_s;
    case YFinanceInvestmentAssetClass::fx: return u"FX"_s;
    case YFinanceInvestmentAssetClass::other: return u"Other"_s;
    }
    // Reached only by a value outside the listed classes. The switch has no default, which lets a
    // compiler that checks enum switches point out a class added later; assetClassSymbol is built
    // the same way and needs the same addition.
    return u"Other"_s;
}

bool isBelowZero(const std::optional<QString>& text)
{
    // A missing figure is read as "0", and one that does not read is no loss either; only a
    // readable value under zero is.
    const std::optional<Decimal> value = readStored(text.value_or(u"0"_s));
    return value && value->isNegative();
}

QString assetClassSymbol(YFinanceInvestmentAssetClass assetClass)
{
    switch (assetClass) {
    case YFinanceInvestmentAssetClass::stock:
        return u"chart.line.uptrend.xyaxis"_s;
    case YFinanceInvestmentAssetClass::crypto:
        return u"bitcoinsign.circle"_s;
    case YFinanceInvestmentAssetClass::fund:
        return u"building.columns"_s;
    case YFinanceInvestmentAssetClass::commodity:
        return u"cube"_s;
    case YFinanceInvestmentAssetClass::fx:
        return u"coloncurrencysign.circle"_s;
    case YFinanceInvestmentAssetClass::other:
        return u"square.grid.2x2"_s;
    }
    return u"square.grid.2x2"_s;
}

QString styledDay(QDate day, DateFormatStyle style, const QString& localeId)
{
    // The numeric styles fix the order of day, month and year whatever the locale; only the long
    // style asks for a pattern that fits the locale.
    switch (style) {
    case DateFormatStyle::dmy:
        return icu::formatPattern(day, u"dd/MM/yyyy"_s, localeId);
    case DateFormatStyle::mdy:
        return icu::formatPattern(day, u"MM/dd/yyyy"_s, localeId);
    case DateFormatStyle::ymd:
        return days::dayKey(day);
    case DateFormatStyle::longDMY:
        return icu::formatPattern(day, AppLocalizedFormat::datePattern(style, localeId), localeId);
    }
    return days::dayKey(day);
}

QString styledDayText(const QString& dayText, DateFormatStyle style, const QString& localeId)
{
    const std::optional<QDate> day = days::parseDayKey(dayText.trimmed());
    // Text that is not a day key is shown as it came, so an unexpected stored value stays visible
    // instead of vanishing.
    return day ? styledDay(*day, style, localeId) : dayText;
}

QString styledInstantDay(const QDateTime& instant, DateFormatStyle style, const QString& localeId)
{
    if (!instant.isValid())
        return {};
    return styledDay(days::dayIn(instant, PersonTimeZone::current()), style, localeId);
}

QString shortInstantDay(const std::optional<QDateTime>& instant, const QString& localeId)
{
    if (!instant || !instant->isValid())
        return {};
    // A skeleton names the wanted fields and leaves their order to the locale: "Mar 9" in American
    // English, "9 Mar" in British English.
    return icu::formatSkeleton(days::dayIn(*instant, PersonTimeZone::current()), u"MMMd"_s, localeId);
}

FinanceHoldingEntry holdingEntry(const YFinanceInvestmentHolding& h, const QString& localeId)
{
    FinanceHoldingEntry e;
    e.id = viewIdText(h.id);
    e.assetName = h.assetName;
    e.classLabel = assetClassLabel(h.assetClass);
    QStringList symbols;
    // An absent symbol and an empty one are both skipped, so the separator appears only between
    // two real symbols and never at an end.
    if (h.assetSymbol && !h.assetSymbol->isEmpty())
        symbols.append(*h.assetSymbol);
    if (h.tradingViewSymbol && !h.tradingViewSymbol->isEmpty())
        symbols.append(*h.tradingViewSymbol);
    e.symbols = symbols.join(u"  "_s);
    e.inSavings = h.includeInSavings;
    e.quantityText = FinanceDecimalInput::editableDecimal(h.quantity, 6);
    e.costText = FinanceDecimalInput::displayDecimal(h.totalCost, h.currency, localeId);
    e.valueText = FinanceDecimalInput::displayDecimal(h.currentValue, h.currency, localeId);
    e.resultText = FinanceDecimalInput::signedDisplayDecimal(h.unrealizedGainLoss, h.currency, localeId);
    if (h.unrealizedGainLossPercent)
        e.percentText = signedPercent(*h.unrealizedGainLossPercent);
    // Taken from the amount, not from the rounded percentage: a loss of 0.04 percent shows "+0.0%"
    // and is still marked as a loss.
    e.isLoss = isBelowZero(h.unrealizedGainLoss);
    e.priceText = FinanceDecimalInput::displayDecimal(h.currentPrice, h.currency, localeId);
    e.classSymbol = assetClassSymbol(h.assetClass);
    e.ticker = h.assetSymbol.value_or(QString());
    e.avgBuyText = FinanceDecimalInput::displayDecimal(h.buyPrice, h.currency, localeId);
    e.priceUpdatedDay = shortInstantDay(h.currentPriceUpdatedAt, localeId);
    return e;
}

QList<FinanceHoldingEntry> holdingEntries(const QList<YFinanceInvestmentHolding>& holdings, const QString& localeId)
{
    QList<FinanceHoldingEntry> out;
    out.reserve(holdings.size());
    for (const YFinanceInvestmentHolding& h : holdings)
        out.append(holdingEntry(h, localeId));
    return out;
}

FinanceGoalEntry goalEntry(const YFinanceSavingsGoal& goal, const QString& localeId, DateFormatStyle style)
{
    FinanceGoalEntry e;
    e.id = viewIdText(goal.id);
    e.name = goal.name;
    e.currency = goal.currency;
    e.savedText = FinanceDecimalInput::displayDecimal(goal.currentAmount, goal.currency, localeId);
    if (goal.targetAmount)
        e.targetText = FinanceDecimalInput::displayDecimal(goal.targetAmount, goal.currency, localeId);
    e.percentText = goalPercentText(goal);
    // The share becomes a double only here, after it has been cut to six digits, since it serves
    // the bar's width. Without a usable target it stays at 0, and percentText is empty.
    if (const std::optional<Decimal> progress = goalProgress(goal))
        e.progress = progress->toFixedString(6, RoundingMode::HalfEven).toDouble();
    // The stored date is passed on unstyled beside dueDay, which carries the same date in the
    // person's style.
    e.targetDate = goal.targetDate.value_or(QString());
    if (goal.targetDate)
        e.dueDay = styledDayText(*goal.targetDate, style, localeId);
    e.addedDay = styledInstantDay(goal.createdAt, style, localeId);
    e.updatedDay = styledInstantDay(goal.updatedAt, style, localeId);
    return e;
}

QList<FinanceGoalEntry> goalEntries(const QList<YFinanceSavingsGoal>& goals, const QString& localeId,
                                    DateFormatStyle style)
{
    QList<FinanceGoalEntry> out;
    out.reserve(goals.size());
    for (const YFinanceSavingsGoal& g : goals)
        out.append(goalEntry(g, localeId, style));
    return out;
}

QList<FinanceLedgerMovementEntry> movementEntries(const QList<YFinanceInvestmentTransaction>& movements,
                                                 const QString& localeId)
{
    QList<FinanceLedgerMovementEntry> out;
    for (const YFinanceInvestmentTransaction& t : movements) {
        FinanceLedgerMovementEntry e;
        e.id = viewIdText(t.id);
        e.type = wireString(t.type);
        // Every type other than buy is titled as a sale.
        e.title = t.type == YFinanceInvestmentTransactionType::buy ? u"Buy"_s : u"Sell"_s;
        const std::optional<Decimal> q = readStored(t.quantity);
        const std::optional<Decimal> p = readStored(t.unitPrice);
        // The amount is quantity times unit price without fees: 2 at 10.00 makes 20. If either
        // factor does not read, there is no product to show.
        const std::optional<QString> gross = q && p ? std::optional<QString>((*q * *p).toString()) : std::nullopt;
        e.amountText = FinanceDecimalInput::displayDecimal(gross, t.currency, localeId);
        e.detail = FinanceDecimalInput::editableDecimal(t.quantity, 6) + u" \u00D7 "_s
            + FinanceDecimalInput::displayDecimal(t.unitPrice, t.currency, localeId);
        // The key and the label come from the same instant in the same zone, so they name the same
        // day.
        e.day = dayText(t.occurredAt);
        e.dayLabel = icu::formatSkeleton(days::dayIn(t.occurredAt, PersonTimeZone::current()), u"yMMMd"_s, localeId);
        e.note = t.note.value_or(QString());
        // Without a realized result the text stays empty and isLoss stays false, so a movement is
        // not marked as a loss merely for being a sale.
        if (t.realizedGainLoss) {
            e.realizedText = FinanceDecimalInput::signedDisplayDecimal(t.realizedGainLoss, t.currency, localeId);
            e.isLoss = isBelowZero(t.realizedGainLoss);
        }
        out.append(e);
    }
    return out;
}

QList<FinanceLedgerMovementEntry> movementEntries(const QList<YFinanceSavingsTransaction>& movements,
                                                 const QString& localeId)
{
    QList<FinanceLedgerMovementEntry> out;
    for (const YFinanceSavingsTransaction& t : movements) {
        FinanceLedgerMovementEntry e;
        e.id = viewIdText(t.id);
        e.type = wireString(t.type);
        const bool deposit = t.type == YFinanceSavingsTransactionType::deposit;
        e.title = deposit ? u"Deposit"_s : u"Spend"_s;
        // The sign comes from the type and is put before the stored text, which relies on amounts
        // being stored without one: a withdrawal of "12.50" is formatted from "-12.50".
        e.amountText = FinanceDecimalInput::signedDisplayDecimal(deposit ? t.amount : u"-"_s + t.amount, t.currency,
                                                                 localeId);
        // Here the flag marks every spend, whatever its amount; for trades it follows the realized
        // result instead. The detail and realized texts are left empty, as a savings movement has
        // neither unit price nor sale result.
        e.isLoss = !deposit;
        e.day = dayText(t.occurredAt);
        e.dayLabel = icu::formatSkeleton(days::dayIn(t.occurredAt, PersonTimeZone::current()), u"yMMMd"_s, localeId);
        e.note = t.note.value_or(QString());
        out.append(e);
    }
    return out;
}

} // namespace yorvane::FinanceLedgerRules
