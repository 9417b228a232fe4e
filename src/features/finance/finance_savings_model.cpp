#include "features/finance/finance_savings_model.h"

#include "features/finance/finance_date_helper.h"
#include "core/days.h"
#include "features/kit/view_ids.h"
#include "model/current_locale.h"
#include "model/finance/money_format.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcSavings, "yorvane.finance.savings")

bool sameGoalRow(const FinanceGoalEntry& a, const FinanceGoalEntry& b) { return a.id == b.id; }
bool sameSavingsMovementRow(const FinanceLedgerMovementEntry& a, const FinanceLedgerMovementEntry& b) { return a.id == b.id; }

} // namespace

void FinanceSavingsModel::publish()
{
    goalRows_.setItemsKeepingRows(FinanceLedgerRules::goalEntries(summary_.goals, localeId_, preferences_.dateFormat), sameGoalRow);
    const std::optional<YFinanceSavingsGoal> goal = selectedGoal();
    historyRows_.setItemsKeepingRows(goal ? FinanceLedgerRules::movementEntries(history_.value(goal->id), localeId_)
                                          : QList<FinanceLedgerMovementEntry>{},
                                     sameSavingsMovementRow);
    Q_EMIT changed();
}

FinanceSavingsModel::FinanceSavingsModel(QObject* parent)
    : QObject(parent)
    , localeId_(currentLocaleId())
    , draftTargetDate_(FinanceDateHelper::todayField())
    , contributionDate_(FinanceDateHelper::todayField())
    , transactionDate_(FinanceDateHelper::todayField())
{
}

FinanceSavingsModel::FinanceSavingsModel(const FinanceContext& context, std::shared_ptr<FinanceStore> finance,
                                         QObject* parent)
    : FinanceSavingsModel(parent)
{
    context_ = context;
    finance_ = std::move(finance);
}

FinanceSavingsModel::~FinanceSavingsModel() = default;

void FinanceSavingsModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    finance_ = handle.area<FinanceStore>();
    Q_EMIT storeChanged();
}

// ---- Loading ----

void FinanceSavingsModel::load(std::function<void()> then)
{
    if (!finance_) {
        if (then)
            then();
        return;
    }
    loadFinanceSummary<YFinanceSavingsSummary>(
        this, publisher_, summaryLoad_,
        [store = finance_, context = context_] { return store->loadFinanceSavingsSummary(context); },
        [this](YFinanceSavingsSummary summary) {
            summary_ = std::move(summary);
            // A contribution target that is gone leaves the contribution as unlinked cash.
            if (contributionGoalId_ && !goalWithId(*contributionGoalId_))
                contributionGoalId_.reset();
        },
        std::move(then));
}

void FinanceSavingsModel::applyPreferredCurrencyIfEmpty(const QString& code)
{
    const std::optional<QString> currency = FinanceLedgerRules::preferredCurrencyCode(code);
    if (!currency)
        return;
    const Publication publication(publisher_);
    preferredCurrency_ = *currency;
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
    if (!canSaveGoal() || saving_ || !finance_ || !cloudAvailable())
        return;
    const Publication publication(publisher_);
    saving_ = true;
    touch();
    const QString currency = *FinanceLedgerRules::draftCurrency(draftCurrency_);
    const std::optional<QString> targetDay =
        draftHasTargetDate_ ? std::optional<QString>(FinanceLedgerRules::dayText(draftTargetDate_)) : std::nullopt;
    const std::optional<Decimal> target = FinanceLedgerRules::readAmount(draftTargetAmount_);
    const std::optional<Decimal> current = FinanceLedgerRules::readAmount(draftCurrentAmount_);
    auto failed = once([this](const QString& message) { failChange(message); });
    if (!editingGoalId_) {
        CreateFinanceSavingsGoalBody body;
        body.id = QUuid::createUuid();
        body.name = draftName_.trimmed();
        if (FinanceLedgerRules::isPositive(target))
            body.targetAmount = target->toString();
        if (FinanceLedgerRules::isNotNegative(current))
            body.currentAmount = current->toString();
        body.currency = currency;
        body.targetDate = targetDay;
        runAsync(
            this,
            [store = finance_, context = context_, body] { return store->createFinanceSavingsGoal(context, body); },
            once([this](YFinanceSavingsGoal goal) {
                // The new goal is where the next contribution goes.
                contributionGoalId_ = goal.id;
                contributionCurrency_ = goal.currency;
                statusMessage_ = u"Savings goal saved."_s;
                resetGoalDraft();
                finishChange();
            }),
            failed);
        return;
    }
    UpdateFinanceSavingsGoalBody body;
    body.name = draftName_.trimmed();
    body.targetAmount = FinanceLedgerRules::isPositive(target) ? Patch<QString>::value(target->toString()) : Patch<QString>::null();
    body.currentAmount = FinanceLedgerRules::isNotNegative(current) ? current->toString() : u"0"_s;
    body.currency = currency;
    // A date left as it was stays out of the body; one turned off is cleared.
    if (targetDay != editingTargetDate_)
        body.targetDate = Patch<QString>::fromOptional(targetDay);
    runAsync(
        this, [store = finance_, id = *editingGoalId_, body] { store->updateFinanceSavingsGoal(id, body); },
        once([this] {
            statusMessage_ = u"Savings goal updated."_s;
            resetGoalDraft();
            finishChange();
        }),
        failed);
}

void FinanceSavingsModel::finishChange()
{
    load(once([this] {
        saving_ = false;
        touch();
    }));
}

void FinanceSavingsModel::failChange(const QString& message)
{
    statusMessage_.reset();
    summaryLoad_.errorMessage = message;
    saving_ = false;
    touch();
}

void FinanceSavingsModel::resetGoalDraft()
{
    const Publication publication(publisher_);
    editingGoalId_.reset();
    editingTargetDate_.reset();
    draftName_.clear();
    draftTargetAmount_.clear();
    draftCurrentAmount_.clear();
    draftCurrency_ = preferredCurrency_;
    draftTargetDate_ = FinanceDateHelper::todayField();
    draftHasTargetDate_ = true;
    touch();
}

void FinanceSavingsModel::edit(const YFinanceSavingsGoal& goal)
{
    const Publication publication(publisher_);
    editingGoalId_ = goal.id;
    draftName_ = goal.name;
    draftTargetAmount_ = goal.targetAmount.value_or(QString());
    draftCurrentAmount_ = goal.currentAmount;
    draftCurrency_ = goal.currency;
    const std::optional<QDateTime> day = FinanceLedgerRules::dayStart(goal.targetDate);
    draftTargetDate_ = day.value_or(FinanceDateHelper::todayField());
    draftHasTargetDate_ = day.has_value();
    editingTargetDate_ = day ? goal.targetDate : std::nullopt;
    touch();
}

void FinanceSavingsModel::edit(const QString& goalId)
{
    if (const auto goal = goalForView(goalId)) {
        const Publication publication(publisher_);
        selectedGoalId_.reset();
        edit(*goal);
    }
}

void FinanceSavingsModel::archive(const YFinanceSavingsGoal& goal)
{
    if (saving_ || !finance_)
        return;
    const Publication publication(publisher_);
    saving_ = true;
    touch();
    runAsync(
        this, [store = finance_, id = goal.id] { store->archiveFinanceSavingsGoal(id); },
        once([this, id = goal.id] {
            if (editingGoalId_ == id)
                resetGoalDraft();
            if (contributionGoalId_ == id)
                contributionGoalId_.reset();
            statusMessage_ = u"Savings goal archived."_s;
            finishChange();
        }),
        once([this](const QString& message) { failChange(message); }));
}

void FinanceSavingsModel::archive(const QString& goalId)
{
    if (const auto goal = goalForView(goalId)) {
        const Publication publication(publisher_);
        if (selectedGoalId_ == goal->id) {
            selectedGoalId_.reset();
            touch();
        }
        archive(*goal);
    }
}

// ---- Contribution ----

void FinanceSavingsModel::selectContributionGoal(const std::optional<YFinanceSavingsGoal>& goal)
{
    const Publication publication(publisher_);
    if (goal) {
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

bool FinanceSavingsModel::canCreateContribution() const
{
    return FinanceLedgerRules::draftCurrency(contributionCurrency_).has_value()
        && FinanceLedgerRules::isPositive(FinanceLedgerRules::readAmount(contributionAmount_));
}

void FinanceSavingsModel::createContribution()
{
    if (!canCreateContribution() || saving_ || !finance_ || !cloudAvailable())
        return;
    const Publication publication(publisher_);
    saving_ = true;
    touch();
    CreateFinanceSavingsContributionBody body;
    body.id = QUuid::createUuid();
    body.goalId = contributionGoalId_;
    body.amount = FinanceLedgerRules::readAmount(contributionAmount_)->toString();
    body.currency = *FinanceLedgerRules::draftCurrency(contributionCurrency_);
    body.contributedAt = contributionDate_;
    runAsync(
        this,
        [store = finance_, context = context_, body] { store->createFinanceSavingsContribution(context, body); },
        once([this] {
            contributionAmount_.clear();
            statusMessage_ = u"Savings contribution added."_s;
            finishChange();
        }),
        once([this](const QString& message) { failChange(message); }));
}

// ---- Selection and movements ----

void FinanceSavingsModel::select(const QString& goalId)
{
    const std::optional<YFinanceSavingsGoal> goal = goalForView(goalId);
    if (!goal)
        return;
    const Publication publication(publisher_);
    selectedGoalId_ = goal->id;
    resetGoalDraft();
    prepareTransactionDraft(*goal, std::nullopt);
    loadTransactions(*goal);
    touch();
}

void FinanceSavingsModel::clearSelection()
{
    if (!selectedGoalId_)
        return;
    const Publication publication(publisher_);
    selectedGoalId_.reset();
    touch();
}

void FinanceSavingsModel::prepareTransactionDraft(const YFinanceSavingsGoal& /*goal*/,
                                                  std::optional<YFinanceSavingsTransactionType> type)
{
    const Publication publication(publisher_);
    if (type)
        transactionType_ = *type;
    transactionAmount_.clear();
    transactionNote_.clear();
    transactionDate_ = FinanceDateHelper::todayField();
    historyLoads_.error.reset();
    touch();
}

void FinanceSavingsModel::prepareSelectedTransaction(const QString& type)
{
    if (const auto goal = selectedGoal())
        prepareTransactionDraft(*goal, fromWireString<YFinanceSavingsTransactionType>(type));
}

void FinanceSavingsModel::loadTransactions(const YFinanceSavingsGoal& goal, std::function<void()> then)
{
    if (!finance_) {
        if (then)
            then();
        return;
    }
    loadFinanceHistory<QList<YFinanceSavingsTransaction>>(
        this, publisher_, historyLoads_, goal.id,
        [store = finance_, id = goal.id] { return store->listFinanceSavingsTransactions(id); },
        [this](const QUuid& id, QList<YFinanceSavingsTransaction> list) { history_.insert(id, std::move(list)); },
        u"Savings history could not be loaded."_s, std::move(then));
}

void FinanceSavingsModel::reloadSelectedHistory()
{
    if (const auto goal = selectedGoal())
        loadTransactions(*goal);
}

bool FinanceSavingsModel::canCreateTransaction(const YFinanceSavingsGoal& goal) const
{
    return FinanceLedgerRules::canRecordSavingsMovement(transactionType_, transactionAmount_, goal);
}

void FinanceSavingsModel::createTransaction(const YFinanceSavingsGoal& goal)
{
    if (!canCreateTransaction(goal) || saving_ || !finance_)
        return;
    const Publication publication(publisher_);
    saving_ = true;
    touch();
    CreateFinanceSavingsTransactionBody body;
    body.id = QUuid::createUuid();
    body.goalId = goal.id;
    body.type = transactionType_;
    body.amount = FinanceLedgerRules::readAmount(transactionAmount_)->toString();
    // A movement always takes its goal's currency.
    body.currency = goal.currency;
    body.occurredAt = transactionDate_;
    const QString note = transactionNote_.trimmed();
    if (!note.isEmpty())
        body.note = note;
    runAsync(
        this, [store = finance_, body] { return store->createFinanceSavingsTransaction(body); },
        once([this](YFinanceSavingsTransactionResult result) {
            history_[result.goal.id].prepend(result.transaction);
            statusMessage_ = transactionType_ == YFinanceSavingsTransactionType::deposit ? u"Money added."_s
                                                                                          : u"Spend recorded."_s;
            historyLoads_.error.reset();
            prepareTransactionDraft(result.goal, std::nullopt);
            load(once([this, goal = result.goal] {
                loadTransactions(goal, once([this] {
                    saving_ = false;
                    touch();
                }));
            }));
        }),
        once([this](const QString& message) {
            statusMessage_.reset();
            historyLoads_.error = FinanceLedgerRules::friendlySavingsMovementError(message);
            saving_ = false;
            touch();
        }));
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
    if (const auto type = fromWireString<YFinanceSavingsTransactionType>(value))
        setTransactionType(*type);
}
void FinanceSavingsModel::setTransactionAmount(const QString& value) { setDraft(transactionAmount_, value); }
void FinanceSavingsModel::setTransactionDate(const QDateTime& value) { setDraft(transactionDate_, value); }
void FinanceSavingsModel::setTransactionNote(const QString& value) { setDraft(transactionNote_, value); }

// ---- Derived view state ----

std::optional<YFinanceSavingsGoal> FinanceSavingsModel::goalWithId(const QUuid& id) const
{
    return ledgerEntryWithId(summary_.goals, id);
}

std::optional<YFinanceSavingsGoal> FinanceSavingsModel::goalForView(const QString& id) const
{
    const std::optional<QUuid> uuid = idFromView(id);
    if (!uuid) {
        qCWarning(lcSavings) << "A goal id that is not a UUID:" << id;
        return std::nullopt;
    }
    return goalWithId(*uuid);
}

std::optional<YFinanceSavingsGoal> FinanceSavingsModel::selectedGoal() const
{
    return selectedGoalId_ ? goalWithId(*selectedGoalId_) : std::nullopt;
}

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
    // Goal names are shown as typed; only the unlinked row is a text the views look up.
    QList<PickerOption> out;
    PickerOption unlinked;
    unlinked.title = u"Unlinked cash"_s;
    unlinked.symbol = u"banknote"_s;
    out.append(unlinked);
    for (const YFinanceSavingsGoal& g : summary_.goals) {
        PickerOption option;
        option.value = viewIdText(g.id);
        option.title = g.name;
        option.symbol = u"target"_s;
        option.position = int(out.size());
        out.append(option);
    }
    return out;
}

QVariantList FinanceSavingsModel::contributionTargetValues() const
{
    QVariantList out;
    for (const PickerOption& option : contributionTargets())
        out.append(QVariant::fromValue(option));
    return out;
}

QString FinanceSavingsModel::contributionTargetTitle() const
{
    const std::optional<YFinanceSavingsGoal> goal =
        contributionGoalId_ ? goalWithId(*contributionGoalId_) : std::nullopt;
    return goal ? goal->name : u"Unlinked cash"_s;
}

QString FinanceSavingsModel::selectedGoalIdText() const
{
    const auto goal = selectedGoal();
    return goal ? viewIdText(goal->id) : QString();
}

FinanceGoalEntry FinanceSavingsModel::selectedEntry() const
{
    const auto goal = selectedGoal();
    return goal ? FinanceLedgerRules::goalEntry(*goal, localeId_, preferences_.dateFormat) : FinanceGoalEntry{};
}

bool FinanceSavingsModel::spendExceedsSaved() const
{
    const auto goal = selectedGoal();
    return goal && transactionType_ == YFinanceSavingsTransactionType::withdrawal
        && !transactionAmount_.trimmed().isEmpty() && !canCreateTransaction(*goal);
}

void FinanceSavingsModel::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == preferences_)
        return;
    const Publication publication(publisher_);
    preferences_ = preferences;
    touch();
}

bool FinanceSavingsModel::canCreateSelectedTransaction() const
{
    const auto goal = selectedGoal();
    return goal && !saving_ && canCreateTransaction(*goal);
}

} // namespace yorvane
