#pragma once

#include "core/gadget_list_model.h"
#include "features/finance/finance_ledger_entry.h"
#include "features/finance/finance_ledger_model.h"
#include "features/finance/finance_ledger_rules.h"
#include "model/finance/savings_summary.h"
#include "model/finance/savings_transaction.h"
#include "ui/picker_option.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

// The savings of personal finance: the backend's savings summary with its goals, the draft of one goal (new or
// edited), the draft of a contribution (to a goal or as unlinked cash), and the deposits and spends of the goals
// that were opened with the draft of the next one. The model never works out totals or goal amounts itself.
// Loads, selection and the order of changes are the ledger's (FinanceLedgerModel).
class FinanceSavingsModel : public yorvane::FinanceLedgerModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractListModel* goalRows READ goalModel CONSTANT)
    Q_PROPERTY(int goalCount READ goalCount NOTIFY changed)
    Q_PROPERTY(QString totalSavingsText READ totalSavingsText NOTIFY changed)
    Q_PROPERTY(QString cashSavingsText READ cashSavingsText NOTIFY changed)
    Q_PROPERTY(QString investmentSavingsText READ investmentSavingsText NOTIFY changed)

    Q_PROPERTY(QString draftName READ draftName WRITE setDraftName NOTIFY changed)
    Q_PROPERTY(QString draftTargetAmount READ draftTargetAmount WRITE setDraftTargetAmount NOTIFY changed)
    Q_PROPERTY(QString draftCurrentAmount READ draftCurrentAmount WRITE setDraftCurrentAmount NOTIFY changed)
    Q_PROPERTY(QString draftCurrency READ draftCurrency WRITE setDraftCurrency NOTIFY changed)
    Q_PROPERTY(QDateTime draftTargetDate READ draftTargetDate WRITE setDraftTargetDate NOTIFY changed)
    // Off: the goal has no target date.
    Q_PROPERTY(bool draftHasTargetDate READ draftHasTargetDate WRITE setDraftHasTargetDate NOTIFY changed)
    Q_PROPERTY(QString editingGoalId READ editingGoalIdText NOTIFY changed)
    Q_PROPERTY(bool canSaveGoal READ canSaveGoal NOTIFY changed)

    // Empty for unlinked cash.
    Q_PROPERTY(QString contributionGoalId READ contributionGoalIdText WRITE selectContributionGoal NOTIFY changed)
    Q_PROPERTY(QString contributionAmount READ contributionAmount WRITE setContributionAmount NOTIFY changed)
    Q_PROPERTY(QString contributionCurrency READ contributionCurrency WRITE setContributionCurrency NOTIFY changed)
    Q_PROPERTY(QDateTime contributionDate READ contributionDate WRITE setContributionDate NOTIFY changed)
    Q_PROPERTY(bool canCreateContribution READ canCreateContribution NOTIFY changed)
    // The contribution's targets as the picker lists them: unlinked cash (an empty id) first, then the goals.
    Q_PROPERTY(QAbstractListModel* contributionTargets READ contributionTargetModel CONSTANT)
    // The chosen target's title: a goal's name, or "Unlinked cash".
    Q_PROPERTY(QString contributionTargetTitle READ contributionTargetTitle NOTIFY changed)

    Q_PROPERTY(QString selectedGoalId READ selectedGoalIdText NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(yorvane::FinanceGoalEntry selectedEntry READ selectedEntry NOTIFY changed)
    // "deposit" or "withdrawal".
    Q_PROPERTY(QString transactionType READ transactionTypeText WRITE setTransactionTypeText NOTIFY changed)
    Q_PROPERTY(QString transactionAmount READ transactionAmount WRITE setTransactionAmount NOTIFY changed)
    Q_PROPERTY(bool canCreateTransaction READ canCreateSelectedTransaction NOTIFY changed)
    // A spend typed that the selected goal cannot pay: more than it holds, or not a positive amount.
    Q_PROPERTY(bool spendExceedsSaved READ spendExceedsSaved NOTIFY changed)
    // The person's date style for the goals' days.
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences NOTIFY changed)
    // Goal names are shown as typed, the unlinked target in the model's language (languageCode).

public:
    explicit FinanceSavingsModel(QObject* parent = nullptr);
    FinanceSavingsModel(const FinanceContext& context, std::shared_ptr<FinanceStore> finance, QObject* parent = nullptr);
    ~FinanceSavingsModel() override;

    // ---- State ----

    const YFinanceSavingsSummary& summary() const { return summary_; }
    const QList<YFinanceSavingsGoal>& goals() const { return summary_.goals; }
    std::optional<YFinanceSavingsGoal> goalWithId(const QUuid& id) const;
    const std::optional<QUuid>& editingGoalId() const { return editingGoalId_; }
    const std::optional<QUuid>& contributionGoalId() const { return contributionGoalId_; }
    const QHash<QUuid, QList<YFinanceSavingsTransaction>>& transactionsByGoalId() const { return history_; }

    // ---- Loading ----

    using FinanceLedgerModel::load;
    void load(std::function<void()> then) override;
    Q_INVOKABLE void applyPreferredCurrencyIfEmpty(const QString& code);

    // ---- Goal draft ----

    QString draftName() const { return draftName_; }
    void setDraftName(const QString& value);
    QString draftTargetAmount() const { return draftTargetAmount_; }
    void setDraftTargetAmount(const QString& value);
    QString draftCurrentAmount() const { return draftCurrentAmount_; }
    void setDraftCurrentAmount(const QString& value);
    QString draftCurrency() const { return draftCurrency_; }
    void setDraftCurrency(const QString& value);
    QDateTime draftTargetDate() const { return draftTargetDate_; }
    void setDraftTargetDate(const QDateTime& value);
    bool draftHasTargetDate() const { return draftHasTargetDate_; }
    void setDraftHasTargetDate(bool value);
    bool canSaveGoal() const;

    Q_INVOKABLE void saveGoal();
    Q_INVOKABLE void resetGoalDraft();
    void edit(const YFinanceSavingsGoal& goal);
    Q_INVOKABLE void edit(const QString& goalId);
    void archive(const YFinanceSavingsGoal& goal);
    Q_INVOKABLE void archive(const QString& goalId);

    // ---- Contribution ----

    void selectContributionGoal(const std::optional<YFinanceSavingsGoal>& goal);
    // An empty id is unlinked cash.
    void selectContributionGoal(const QString& goalId);
    QString contributionAmount() const { return contributionAmount_; }
    void setContributionAmount(const QString& value);
    QString contributionCurrency() const { return contributionCurrency_; }
    void setContributionCurrency(const QString& value);
    QDateTime contributionDate() const { return contributionDate_; }
    void setContributionDate(const QDateTime& value);
    bool canCreateContribution() const;
    Q_INVOKABLE void createContribution();

    // ---- Movements ----

    void prepareTransactionDraft(const YFinanceSavingsGoal& goal, std::optional<YFinanceSavingsTransactionType> type);
    Q_INVOKABLE void prepareSelectedTransaction(const QString& type);
    void loadTransactions(const YFinanceSavingsGoal& goal, std::function<void()> then = {});
    bool canCreateTransaction(const YFinanceSavingsGoal& goal) const;
    void createTransaction(const YFinanceSavingsGoal& goal);
    Q_INVOKABLE void createSelectedTransaction();

    YFinanceSavingsTransactionType transactionType() const { return transactionType_; }
    void setTransactionType(YFinanceSavingsTransactionType value);
    QString transactionTypeText() const { return wireString(transactionType_); }
    void setTransactionTypeText(const QString& value);
    QString transactionAmount() const { return transactionAmount_; }
    void setTransactionAmount(const QString& value);

    // ---- QML plumbing ----

    GadgetListModel<FinanceGoalEntry>* goalModel() { return &goalRows_; }
    int goalCount() const { return int(summary_.goals.size()); }
    QString totalSavingsText() const;
    QString cashSavingsText() const;
    QString investmentSavingsText() const;
    QString editingGoalIdText() const;
    QString contributionGoalIdText() const;
    QList<PickerOption> contributionTargets() const;
    // PickerOption values, as the menu picker takes them.
    GadgetListModel<PickerOption>* contributionTargetModel() { return &contributionTargetRows_; }
    QString contributionTargetTitle() const;
    QString selectedGoalIdText() const;
    bool hasSelection() const { return selectedGoal().has_value(); }
    FinanceGoalEntry selectedEntry() const;
    bool canCreateSelectedTransaction() const;
    bool spendExceedsSaved() const;
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);

protected:
    bool lists(const QUuid& id) const override { return goalWithId(id).has_value(); }
    void resetComposer() override { resetGoalDraft(); }
    void restartMovementDraft(const QUuid& id) override;
    void loadHistory(const QUuid& id, std::function<void()> then) override;
    QList<FinanceLedgerMovementEntry> historyEntries(const QUuid& id) const override;
    void publishOwnRows() override;

private:
    std::optional<YFinanceSavingsGoal> selectedGoal() const;
    std::optional<YFinanceSavingsGoal> goalForView(const QString& id) const;
    QString stripCurrency() const;

    LocalePreferences preferences_;
    YFinanceSavingsSummary summary_ = YFinanceSavingsSummary::empty();

    QString draftName_;
    QString draftTargetAmount_;
    QString draftCurrentAmount_;
    QString draftCurrency_ = QStringLiteral("USD");
    QDateTime draftTargetDate_;
    bool draftHasTargetDate_ = true;
    // The edited goal's target day as it was, to tell an unchanged date from a new or a cleared one.
    std::optional<QString> editingTargetDate_;
    std::optional<QUuid> editingGoalId_;

    std::optional<QUuid> contributionGoalId_;
    QString contributionAmount_;
    QString contributionCurrency_ = QStringLiteral("USD");
    QDateTime contributionDate_;

    QHash<QUuid, QList<YFinanceSavingsTransaction>> history_;
    YFinanceSavingsTransactionType transactionType_ = YFinanceSavingsTransactionType::deposit;
    QString transactionAmount_;

    GadgetListModel<FinanceGoalEntry> goalRows_;
    GadgetListModel<PickerOption> contributionTargetRows_;
};

} // namespace yorvane
