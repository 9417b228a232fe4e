/*
 * Keeps the savings goals, the drafts for goals, contributions and movements, and the texts
 * derived from them. Setters and edit functions change the drafts, the save and create functions
 * check them and build a request body, and the shared ledger base class is handed the store call
 * together with a step that applies its result. Goals are held once, in the loaded summary; the
 * edited goal, the contribution target and the selection are kept as ids and looked up there when
 * needed. A change of several fields is made under a Publication and ends with touch().
 */
#include "features/finance/finance_savings_model.h"

#include "localization/app_localization.h"

#include "features/finance/finance_date_helper.h"
#include "core/days.h"
#include "features/kit/view_ids.h"
#include "model/current_locale.h"
#include "model/finance/money_format.h"
#include "store/cloud_failure.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcSavings, "yorvane.finance.savings")

bool sameGoalRow(const FinanceGoalEntry& a, const FinanceGoalEntry& b) { return a.id == b.id; }

FinanceLedgerTraits savingsTraits()
{
    return {"goal", lcSavings, u"Savings history could not be loaded."_s,
            FinanceLedgerRules::friendlySavingsMovementError};
}

} // namespace

void FinanceSavingsModel::publishOwnRows()
{
    // Rows are matched by goal id alone, so a goal whose name or amounts changed still counts as
    // the same row.
    goalRows_.setItemsKeepingRows(FinanceLedgerRules::goalEntries(summary_.goals, localeId_, preferences_.dateFormat),
                                  sameGoalRow);
    contributionTargetRows_.setItemsKeepingRows(
        contributionTargets(), [](const PickerOption& a, const PickerOption& b) { return a.value == b.value; });
}

QList<FinanceLedgerMovementEntry> FinanceSavingsModel::historyEntries(const QUuid& id) const
{
    // A goal whose history has not been loaded gives an empty list, and value() adds no entry for
    // it.
    return FinanceLedgerRules::movementEntries(history_.value(id), localeId_);
}

FinanceSavingsModel::FinanceSavingsModel(QObject* parent)
    : FinanceLedgerModel(savingsTraits(), parent)
    , draftTargetDate_(FinanceDateHelper::todayField())
    , contributionDate_(FinanceDateHelper::todayField())
{
    // Unlinked cash is a target before any goal is loaded.
    contributionTargetRows_.setItems(contributionTargets());
}

// Delegates first so that the drafts start the same way in both constructors. The save and create
// functions return early while there is no store.
FinanceSavingsModel::FinanceSavingsModel(const FinanceContext& context, std::shared_ptr<FinanceStore> finance,
                                         QObject* parent)
    : FinanceSavingsModel(parent)
{
    context_ = context;
    finance_ = std::move(finance);
}

FinanceSavingsModel::~FinanceSavingsModel() = default;

// ---- Loading ----

void FinanceSavingsModel::load(std::function<void()> then)
{
    // The fetch step captures copies of the store and context and never touches the model; only
    // the second step changes its state.
    loadSummary<YFinanceSavingsSummary>(
        [store = finance_, context = context_] { return store->loadFinanceSavingsSummary(context); },
        [this](YFinanceSavingsSummary summary) {
            // Has to come before the target check below, because goalWithId() searches the summary
            // just stored.
            summary_ = std::move(summary);
            // A contribution target that is gone leaves the contribution as unlinked cash.
            if (contributionGoalId_ && !goalWithId(*contributionGoalId_))
                contributionGoalId_.reset();
        },
        std::move(then));
}

void FinanceSavingsModel::applyPreferredCurrencyIfEmpty(const QString& code)
{
    // A code that yields no currency changes nothing, not even the remembered preference.
    const std::optional<QString> currency = FinanceLedgerRules::preferredCurrencyCode(code);
    if (!currency)
        return;
    const Publication publication(publisher_);
    // Also the currency that a reset goal draft and an unlinked contribution go back to.
    preferredCurrency_ = *currency;
    // Each draft is tested on its own: a currency already chosen for the goal can stay while the
    // contribution's is replaced.
    if (FinanceLedgerRules::draftCurrencyIsReplaceable(draftCurrency_))
        draftCurrency_ = *currency;
    if (FinanceLedgerRules::draftCurrencyIsReplaceable(contributionCurrency_))
        contributionCurrency_ = *currency;
    touch();
}

// ---- Goal draft ----

void FinanceSavingsModel::setDraftName(const QString& value) { setDraft(draftName_, value); }
void FinanceSavingsModel::setDraftTargetAmount(const QString& value) { setDraft(draftTargetAmount_, value); }
void FinanceSavingsModel::setDraftCurrentAmount(const QString& value) { setDraft(draftCurrentAmount_, value); }
void FinanceSavingsModel::setDraftCurrency(const QString& value) { setDraft(draftCurrency_, value); }
void FinanceSavingsModel::setDraftTargetDate(const QDateTime& value) { setDraft(draftTargetDate_, value); }
void FinanceSavingsModel::setDraftHasTargetDate(bool value) { setDraft(draftHasTargetDate_, value); }

bool FinanceSavingsModel::canSaveGoal() const
{
    return FinanceLedgerRules::canSaveGoal({draftName_, draftCurrency_, draftTargetAmount_, draftCurrentAmount_});
}

void FinanceSavingsModel::saveGoal()
{
    // Checked again here, not only in the view. The currency dereference below relies on
    // canSaveGoal() having accepted the draft.
    if (!canSaveGoal() || isSaving() || !finance_ || !cloudAvailable())
        return;
    const QString currency = *FinanceLedgerRules::draftCurrency(draftCurrency_);
    // The date draft keeps a value even while the date is switched off, so the flag, not the date,
    // decides whether there is a target day.
    const std::optional<QString> targetDay =
        draftHasTargetDate_ ? std::optional<QString>(FinanceLedgerRules::dayText(draftTargetDate_)) : std::nullopt;
    const std::optional<Decimal> target = FinanceLedgerRules::readAmount(draftTargetAmount_);
    const std::optional<Decimal> current = FinanceLedgerRules::readAmount(draftCurrentAmount_);
    if (!editingGoalId_) {
        CreateFinanceSavingsGoalBody body;
        body.id = QUuid::createUuid();
        body.name = draftName_.trimmed();
        // When creating, an amount that is empty or out of range is simply left out of the body.
        // The update branch below has to say the same thing explicitly.
        if (FinanceLedgerRules::isPositive(target))
            body.targetAmount = target->toString();
        if (FinanceLedgerRules::isNotNegative(current))
            body.currentAmount = current->toString();
        body.currency = currency;
        body.targetDate = targetDay;
        submitChange(
            [store = finance_, context = context_, body] { return store->createFinanceSavingsGoal(context, body); },
            [this](const YFinanceSavingsGoal& goal) {
                // The new goal is where the next contribution goes.
                contributionGoalId_ = goal.id;
                // The contribution's currency moves together with its target. resetGoalDraft()
                // does not touch either, so both survive the reset that follows.
                contributionCurrency_ = goal.currency;
                statusMessage_ = u"Savings goal saved."_s;
                resetGoalDraft();
            });
        return;
    }
    UpdateFinanceSavingsGoalBody body;
    body.name = draftName_.trimmed();
    // An emptied target is sent as an explicit null, because leaving it out would mean "unchanged"
    // and keep the old target.
    body.targetAmount = FinanceLedgerRules::isPositive(target) ? Patch<QString>::value(target->toString()) : Patch<QString>::null();
    // There is no null for the saved amount: an emptied field is sent as "0".
    body.currentAmount = FinanceLedgerRules::isNotNegative(current) ? current->toString() : u"0"_s;
    body.currency = currency;
    // A date left as it was stays out of the body; one turned off is cleared.
    if (targetDay != editingTargetDate_)
        body.targetDate = Patch<QString>::fromOptional(targetDay);
    // The goal id is copied now, so the request keeps its goal even if the composer moves on to
    // another one before the call runs.
    submitChange([store = finance_, id = *editingGoalId_, body] { store->updateFinanceSavingsGoal(id, body); },
                 [this] {
                     statusMessage_ = u"Savings goal updated."_s;
                     resetGoalDraft();
                 });
}

void FinanceSavingsModel::resetGoalDraft()
{
    const Publication publication(publisher_);
    // Without an editing id the next saveGoal() creates a goal instead of updating one.
    editingGoalId_.reset();
    editingTargetDate_.reset();
    draftName_.clear();
    draftTargetAmount_.clear();
    draftCurrentAmount_.clear();
    draftCurrency_ = preferredCurrency_;
    draftTargetDate_ = FinanceDateHelper::todayField();
    // A fresh draft starts with a target date switched on and set to today; a goal without one
    // needs it switched off before saving.
    draftHasTargetDate_ = true;
    touch();
}

namespace {
// Goal amounts are decimal texts; the composer keeps as many digits as the backend gives.
constexpr int kEditDigits = 10;
} // namespace

// Fills the composer from a goal and remembers its id, which turns the next saveGoal() into an
// update. Any unsaved draft is overwritten.
void FinanceSavingsModel::edit(const YFinanceSavingsGoal& goal)
{
    const Publication publication(publisher_);
    editingGoalId_ = goal.id;
    draftName_ = goal.name;
    // In the person's number format, as the composer reads what they type.
    draftTargetAmount_ = FinanceDecimalInput::editableDecimal(goal.targetAmount, kEditDigits);
    draftCurrentAmount_ = FinanceDecimalInput::editableDecimal(goal.currentAmount, kEditDigits);
    draftCurrency_ = goal.currency;
    // A goal whose date is missing or cannot be read shows today with the date switched off.
    const std::optional<QDateTime> day = FinanceLedgerRules::dayStart(goal.targetDate);
    draftTargetDate_ = day.value_or(FinanceDateHelper::todayField());
    draftHasTargetDate_ = day.has_value();
    // Remembers the stored text that saveGoal() compares with. For "2026-03-14", saving the same
    // day leaves the date out of the body, and switching it off sends a null. A date that could
    // not be read is remembered as none, so saving with the date still off leaves the stored one
    // alone.
    editingTargetDate_ = day ? goal.targetDate : std::nullopt;
    touch();
}

void FinanceSavingsModel::edit(const QString& goalId)
{
    // An id that is not in the loaded list does nothing, and the selection stays.
    if (const auto goal = goalForView(goalId)) {
        const Publication publication(publisher_);
        dropSelection();
        edit(*goal);
    }
}

void FinanceSavingsModel::archive(const YFinanceSavingsGoal& goal)
{
    if (isSaving() || !finance_)
        return;
    // The id is copied into both steps because the goal is only a reference, which may no longer
    // be valid when the result arrives.
    submitChange([store = finance_, id = goal.id] { store->archiveFinanceSavingsGoal(id); },
                 [this, id = goal.id] {
                     // Compared when the archive completes, not when it was asked for: if another
                     // goal is being edited by then, its draft is kept.
                     if (editingGoalId_ == id)
                         resetGoalDraft();
                     if (contributionGoalId_ == id)
                         contributionGoalId_.reset();
                     statusMessage_ = u"Savings goal archived."_s;
                 });
}

void FinanceSavingsModel::archive(const QString& goalId)
{
    if (const auto goal = goalForView(goalId)) {
        const Publication publication(publisher_);
        if (chosenId() == goal->id)
            dropSelection();
        archive(*goal);
    }
}

// ---- Contribution ----

void FinanceSavingsModel::selectContributionGoal(const std::optional<YFinanceSavingsGoal>& goal)
{
    const Publication publication(publisher_);
    if (goal) {
        // Choosing a goal also takes over its currency, which can still be changed afterwards
        // through the setter. Going back to unlinked cash restores the preferred currency.
        contributionGoalId_ = goal->id;
        contributionCurrency_ = goal->currency;
    } else {
        contributionGoalId_.reset();
        contributionCurrency_ = preferredCurrency_;
    }
    touch();
}

void FinanceSavingsModel::selectContributionGoal(const QString& goalId)
{
    // Empty text is the value of the "Unlinked cash" row. An unknown id, by contrast, leaves the
    // current target as it was.
    if (goalId.isEmpty()) {
        selectContributionGoal(std::optional<YFinanceSavingsGoal>());
        return;
    }
    if (const auto goal = goalForView(goalId))
        selectContributionGoal(goal);
}

void FinanceSavingsModel::setContributionAmount(const QString& value) { setDraft(contributionAmount_, value); }
void FinanceSavingsModel::setContributionCurrency(const QString& value) { setDraft(contributionCurrency_, value); }
void FinanceSavingsModel::setContributionDate(const QDateTime& value) { setDraft(contributionDate_, value); }

// createContribution() dereferences both the currency and the amount without checking them again,
// so neither condition may be dropped here.
bool FinanceSavingsModel::canCreateContribution() const
{
    return FinanceLedgerRules::draftCurrency(contributionCurrency_).has_value()
        && FinanceLedgerRules::isPositive(FinanceLedgerRules::readAmount(contributionAmount_));
}

void FinanceSavingsModel::createContribution()
{
    if (!canCreateContribution() || isSaving() || !finance_ || !cloudAvailable())
        return;
    CreateFinanceSavingsContributionBody body;
    body.id = QUuid::createUuid();
    // No goal id means the contribution is recorded as unlinked cash.
    body.goalId = contributionGoalId_;
    body.amount = FinanceLedgerRules::readAmount(contributionAmount_)->toString();
    body.currency = *FinanceLedgerRules::draftCurrency(contributionCurrency_);
    body.contributedAt = contributionDate_;
    submitChange(
        [store = finance_, context = context_, body] { store->createFinanceSavingsContribution(context, body); },
        [this] {
            // Only the amount is cleared; target, currency and date stay ready for another
            // contribution.
            contributionAmount_.clear();
            statusMessage_ = u"Savings contribution added."_s;
        });
}

// ---- Selection and movements ----

void FinanceSavingsModel::restartMovementDraft(const QUuid& id)
{
    // Passing no type keeps the chosen one, so switching goals clears the amount but does not flip
    // a withdrawal back to a deposit.
    if (const auto goal = goalWithId(id))
        prepareTransactionDraft(*goal, std::nullopt);
}

void FinanceSavingsModel::prepareTransactionDraft(const YFinanceSavingsGoal& /*goal*/,
                                                  std::optional<YFinanceSavingsTransactionType> type)
{
    const Publication publication(publisher_);
    // Without a type the current one stays; createTransaction() counts on this to leave the form
    // on the same kind of movement.
    if (type)
        transactionType_ = *type;
    transactionAmount_.clear();
    clearMovementDraft();
    touch();
}

void FinanceSavingsModel::prepareSelectedTransaction(const QString& type)
{
    // A type text that is not recognized reads as no type: the draft is cleared and the current
    // type kept.
    if (const auto goal = selectedGoal())
        prepareTransactionDraft(*goal, fromWireString<YFinanceSavingsTransactionType>(type));
}

void FinanceSavingsModel::loadTransactions(const YFinanceSavingsGoal& goal, std::function<void()> then)
{
    loadHistory(goal.id, std::move(then));
}

void FinanceSavingsModel::loadHistory(const QUuid& id, std::function<void()> then)
{
    loadHistoryOf<QList<YFinanceSavingsTransaction>>(
        id, [store = finance_, id] { return store->listFinanceSavingsTransactions(id); },
        [this](const QUuid& goalId, QList<YFinanceSavingsTransaction> list) {
            // Replaces the goal's whole list, including entries createTransaction() had put in
            // front locally, so a movement is not listed twice after a reload.
            history_.insert(goalId, std::move(list));
        },
        std::move(then));
}

bool FinanceSavingsModel::canCreateTransaction(const YFinanceSavingsGoal& goal) const
{
    // The goal is part of the check because the rule for a movement is applied to that goal as
    // well as to the typed amount.
    return FinanceLedgerRules::canRecordSavingsMovement(transactionType_, transactionAmount_, goal);
}

void FinanceSavingsModel::createTransaction(const YFinanceSavingsGoal& goal)
{
    if (!canCreateTransaction(goal) || isSaving() || !finance_)
        return;
    // The body is complete before it is submitted and is captured by value, so typing in the form
    // afterwards cannot change what is sent.
    CreateFinanceSavingsTransactionBody body;
    body.id = QUuid::createUuid();
    body.goalId = goal.id;
    body.type = transactionType_;
    body.amount = FinanceLedgerRules::readAmount(transactionAmount_)->toString();
    // A movement always takes its goal's currency.
    body.currency = goal.currency;
    body.occurredAt = transactionDate();
    const QString note = transactionNote().trimmed();
    // A note of blanks only is left out rather than sent as empty text.
    if (!note.isEmpty())
        body.note = note;
    submitMovement(
        [store = finance_, body] {
            // The error is translated inside the request step because this is where the store call
            // throws.
            try {
                return store->createFinanceSavingsTransaction(body);
            } catch (const CloudCallError& error) {
                // The movement takes its goal's currency, so a spend the cloud refuses as invalid asks for more
                // than the goal holds.
                const CloudFailure& failure = error.failure();
                // All three conditions are needed: a refused deposit, or a withdrawal refused with
                // another status, has a different cause and must keep its own error.
                if (body.type == YFinanceSavingsTransactionType::withdrawal
                    && failure.kind == CloudFailure::Kind::refused && failure.status == 422)
                    throw Error(u"Spend amount cannot be higher than the current saved amount."_s);
                // A bare throw passes on the original exception with its type and failure details.
                throw;
            }
        },
        [this](const YFinanceSavingsTransactionResult& result) {
            // The new movement goes to the front of the list. operator[] starts an empty list if
            // this goal had none yet.
            history_[result.goal.id].prepend(result.transaction);
            // The type can be read here because the draft is only reset on the next statement, and
            // that reset keeps it.
            statusMessage_ = transactionType_ == YFinanceSavingsTransactionType::deposit ? u"Money added."_s
                                                                                        : u"Spend recorded."_s;
            prepareTransactionDraft(result.goal, std::nullopt);
            return result.goal.id;
        });
}

void FinanceSavingsModel::createSelectedTransaction()
{
    if (const auto goal = selectedGoal())
        createTransaction(*goal);
}

void FinanceSavingsModel::setTransactionType(YFinanceSavingsTransactionType value)
{
    setDraft(transactionType_, value);
}
void FinanceSavingsModel::setTransactionTypeText(const QString& value)
{
    // Unrecognized text is ignored and the current type stays.
    if (const auto type = fromWireString<YFinanceSavingsTransactionType>(value))
        setTransactionType(*type);
}
void FinanceSavingsModel::setTransactionAmount(const QString& value) { setDraft(transactionAmount_, value); }

// ---- Derived view state ----

std::optional<YFinanceSavingsGoal> FinanceSavingsModel::goalWithId(const QUuid& id) const
{
    return ledgerEntryWithId(summary_.goals, id);
}

std::optional<YFinanceSavingsGoal> FinanceSavingsModel::goalForView(const QString& id) const
{
    // Text that gives no id ends here as "no goal", the same answer as for an id that is not in
    // the list.
    const std::optional<QUuid> uuid = listedId(id);
    return uuid ? goalWithId(*uuid) : std::nullopt;
}

// Looked up afresh on each call, so a selection whose goal disappeared in a reload yields nothing,
// and the functions built on it fall back to empty or false.
std::optional<YFinanceSavingsGoal> FinanceSavingsModel::selectedGoal() const
{
    const std::optional<QUuid> id = selectedId();
    return id ? goalWithId(*id) : std::nullopt;
}

// Collects one currency per goal, repeats included, and leaves the choice to the shared rule with
// the preferred currency as the other input. The three totals below all use this answer, so they
// show the same currency.
QString FinanceSavingsModel::stripCurrency() const
{
    QList<QString> currencies;
    for (const YFinanceSavingsGoal& g : summary_.goals)
        currencies.append(g.currency);
    return FinanceLedgerRules::stripCurrency(currencies, preferredCurrency_);
}

QString FinanceSavingsModel::totalSavingsText() const
{
    return FinanceDecimalInput::displayDecimal(summary_.totalSavings, stripCurrency(), localeId_);
}
QString FinanceSavingsModel::cashSavingsText() const
{
    return FinanceDecimalInput::displayDecimal(summary_.cashSavingsTotal, stripCurrency(), localeId_);
}
QString FinanceSavingsModel::investmentSavingsText() const
{
    return FinanceDecimalInput::displayDecimal(summary_.investmentSavingsTotal, stripCurrency(), localeId_);
}

QString FinanceSavingsModel::editingGoalIdText() const { return viewIdText(editingGoalId_); }
QString FinanceSavingsModel::contributionGoalIdText() const { return viewIdText(contributionGoalId_); }

QList<PickerOption> FinanceSavingsModel::contributionTargets() const
{
    // Goal names are shown as typed; only the unlinked row is a fixed text, in the application language.
    QList<PickerOption> out;
    // Its value is left unset, which is the empty text selectContributionGoal() reads as no goal.
    PickerOption unlinked;
    unlinked.title = AppLocalization::localized(u"Unlinked cash"_s, languageCode_);
    unlinked.symbol = u"banknote"_s;
    out.append(unlinked);
    for (const YFinanceSavingsGoal& g : summary_.goals) {
        PickerOption option;
        option.value = viewIdText(g.id);
        option.title = g.name;
        option.symbol = u"target"_s;
        // The size before appending is the row's own index: the unlinked row is 0, so the first
        // goal gets 1 and the second 2.
        option.position = int(out.size());
        out.append(option);
    }
    return out;
}

QString FinanceSavingsModel::contributionTargetTitle() const
{
    // A target that is no longer listed shows the same title as no target.
    const std::optional<YFinanceSavingsGoal> goal =
        contributionGoalId_ ? goalWithId(*contributionGoalId_) : std::nullopt;
    return goal ? goal->name : AppLocalization::localized(u"Unlinked cash"_s, languageCode_);
}

QString FinanceSavingsModel::selectedGoalIdText() const
{
    const auto goal = selectedGoal();
    return goal ? viewIdText(goal->id) : QString();
}

FinanceGoalEntry FinanceSavingsModel::selectedEntry() const
{
    const auto goal = selectedGoal();
    // Without a selected goal the view gets a default entry rather than an old one.
    return goal ? FinanceLedgerRules::goalEntry(*goal, localeId_, preferences_.dateFormat) : FinanceGoalEntry{};
}

bool FinanceSavingsModel::spendExceedsSaved() const
{
    const auto goal = selectedGoal();
    // An amount not yet typed gives no warning. Beyond that the answer is the negation of
    // canCreateTransaction() for a withdrawal, so the warning and the refusal to submit follow one
    // rule.
    return goal && transactionType_ == YFinanceSavingsTransactionType::withdrawal
        && !transactionAmount_.trimmed().isEmpty() && !canCreateTransaction(*goal);
}

void FinanceSavingsModel::setLocalePreferences(const LocalePreferences& preferences)
{
    // Setting equal preferences again publishes nothing. A real change has to publish, because the
    // goal rows carry dates written in the preferred format.
    if (preferences == preferences_)
        return;
    const Publication publication(publisher_);
    preferences_ = preferences;
    touch();
}

bool FinanceSavingsModel::canCreateSelectedTransaction() const
{
    const auto goal = selectedGoal();
    // Also false while a save is running, which keeps the button from offering a second movement
    // that createTransaction() would ignore.
    return goal && !isSaving() && canCreateTransaction(*goal);
}

} // namespace yorvane
