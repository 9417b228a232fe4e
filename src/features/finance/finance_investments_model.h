/*
 * Offers QML one object to show manual holdings, edit them, set their prices and record buys and
 * sales. Apart from the constant row model, the properties share the signal changed, so one
 * emission makes bindings read the getters again. View state is worked out from the summary, the
 * drafts and the selection on each read instead of being stored. Several operations come in pairs:
 * a typed form for C++ and a text or selection form for QML that looks the value up first. The
 * protected overrides let the base class work with holdings by id alone.
 */
#pragma once

#include "core/gadget_list_model.h"
#include "features/finance/finance_ledger_entry.h"
#include "features/finance/finance_ledger_model.h"
#include "features/finance/finance_ledger_rules.h"
#include "model/finance/investment_summary.h"
#include "model/finance/investment_transaction.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

// The manual investment holdings of personal finance: the backend's portfolio summary, the composer's draft of
// one holding (new or edited), a manual price draft per holding, the buy and sell history of the holdings that
// were opened, and the draft of one movement with its sale preview. Loads, selection and the order of changes
// are the ledger's (FinanceLedgerModel).
class FinanceInvestmentsModel : public yorvane::FinanceLedgerModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractListModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int holdingCount READ holdingCount NOTIFY changed)
    Q_PROPERTY(QString currentValueText READ currentValueText NOTIFY changed)
    Q_PROPERTY(QString totalCostText READ totalCostText NOTIFY changed)
    Q_PROPERTY(QString unrealizedText READ unrealizedText NOTIFY changed)
    Q_PROPERTY(bool unrealizedIsLoss READ unrealizedIsLoss NOTIFY changed)

    Q_PROPERTY(QString draftAssetName READ draftAssetName WRITE setDraftAssetName NOTIFY changed)
    Q_PROPERTY(QString draftAssetSymbol READ draftAssetSymbol WRITE setDraftAssetSymbol NOTIFY changed)
    Q_PROPERTY(QString draftTradingViewSymbol READ draftTradingViewSymbol WRITE setDraftTradingViewSymbol NOTIFY changed)
    // The raw value ("stock", "crypto"…).
    Q_PROPERTY(QString draftAssetClass READ draftAssetClassText WRITE setDraftAssetClassText NOTIFY changed)
    Q_PROPERTY(QString draftCurrency READ draftCurrency WRITE setDraftCurrency NOTIFY changed)
    Q_PROPERTY(QString draftQuantity READ draftQuantity WRITE setDraftQuantity NOTIFY changed)
    Q_PROPERTY(QString draftBuyPrice READ draftBuyPrice WRITE setDraftBuyPrice NOTIFY changed)
    Q_PROPERTY(QString draftCurrentPrice READ draftCurrentPrice WRITE setDraftCurrentPrice NOTIFY changed)
    Q_PROPERTY(QString draftFees READ draftFees WRITE setDraftFees NOTIFY changed)
    Q_PROPERTY(QDateTime draftPurchaseDate READ draftPurchaseDate WRITE setDraftPurchaseDate NOTIFY changed)
    Q_PROPERTY(bool draftIncludeInSavings READ draftIncludeInSavings WRITE setDraftIncludeInSavings NOTIFY changed)
    Q_PROPERTY(QString draftNotes READ draftNotes WRITE setDraftNotes NOTIFY changed)
    // Empty while a new holding is composed.
    Q_PROPERTY(QString editingHoldingId READ editingHoldingIdText NOTIFY changed)
    Q_PROPERTY(bool canSaveDraft READ canSaveDraft NOTIFY changed)

    // The holding whose detail panel is open; empty for none, or when it is no longer listed.
    Q_PROPERTY(QString selectedHoldingId READ selectedHoldingIdText NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(yorvane::FinanceHoldingEntry selectedEntry READ selectedEntry NOTIFY changed)
    Q_PROPERTY(QString selectedCurrency READ selectedCurrency NOTIFY changed)
    Q_PROPERTY(QString selectedPriceDraft READ selectedPriceDraft WRITE setSelectedPriceDraft NOTIFY changed)
    Q_PROPERTY(bool canUpdateSelectedPrice READ canUpdateSelectedPrice NOTIFY changed)
    // "buy" or "sell".
    Q_PROPERTY(QString transactionType READ transactionTypeText WRITE setTransactionTypeText NOTIFY changed)
    Q_PROPERTY(QString transactionQuantity READ transactionQuantity WRITE setTransactionQuantity NOTIFY changed)
    Q_PROPERTY(QString transactionUnitPrice READ transactionUnitPrice WRITE setTransactionUnitPrice NOTIFY changed)
    Q_PROPERTY(QString transactionFees READ transactionFees WRITE setTransactionFees NOTIFY changed)
    Q_PROPERTY(bool canCreateTransaction READ canCreateSelectedTransaction NOTIFY changed)
    // A sale typed that the selected holding cannot make: more than it holds, or figures that do not read.
    Q_PROPERTY(bool saleExceedsHolding READ saleExceedsHolding NOTIFY changed)
    // The sale preview of the selected holding, formatted; all three empty when there is none.
    Q_PROPERTY(bool hasSalePreview READ hasSalePreview NOTIFY changed)
    Q_PROPERTY(QString previewProceedsText READ previewProceedsText NOTIFY changed)
    Q_PROPERTY(QString previewCostBasisText READ previewCostBasisText NOTIFY changed)
    Q_PROPERTY(QString previewRealizedText READ previewRealizedText NOTIFY changed)
    Q_PROPERTY(bool previewIsLoss READ previewIsLoss NOTIFY changed)

public:
    // QML_ELEMENT needs a constructor that works without arguments. A model made this way has no
    // store yet, and load() then only runs its callback.
    explicit FinanceInvestmentsModel(QObject* parent = nullptr);
    // The store is held by shared pointer because running requests keep their own copy of it.
    FinanceInvestmentsModel(const FinanceContext& context, std::shared_ptr<FinanceStore> finance,
                            QObject* parent = nullptr);
    ~FinanceInvestmentsModel() override;

    // ---- State ----

    const YFinanceInvestmentSummary& summary() const { return summary_; }
    // The reference points into the summary, which a load replaces; take a copy with
    // holdingWithId() to keep a holding for longer.
    const QList<YFinanceInvestmentHolding>& holdings() const { return summary_.holdings; }
    std::optional<YFinanceInvestmentHolding> holdingWithId(const QUuid& id) const;
    // Keyed by holding id. A key that is present, even with empty text, keeps load() from filling
    // in the current price.
    const QHash<QUuid, QString>& priceDrafts() const { return priceDrafts_; }
    // Holds only what was loaded or recorded so far. A missing key means that no history was
    // stored for the holding, not that it has no movements.
    const QHash<QUuid, QList<YFinanceInvestmentTransaction>>& transactionsByHoldingId() const { return history_; }
    // This decides what saveDraft() does: empty creates a holding, set updates the one with this
    // id.
    const std::optional<QUuid>& editingHoldingId() const { return editingHoldingId_; }
    // The bare choice kept by the base class. It can name a holding that is no longer listed,
    // unlike selectedHoldingIdText(), which is then empty.
    const std::optional<QUuid>& selectedHoldingId() const { return chosenId(); }

    // ---- Loading ----

    using FinanceLedgerModel::load;
    // The using line above keeps the base class's other forms of load visible, which this override
    // would otherwise hide.
    void load(std::function<void()> then) override;
    // A valid code always becomes the preference for later drafts; the condition in the name
    // concerns only the draft that is open now.
    Q_INVOKABLE void applyPreferredCurrencyIfEmpty(const QString& code);

    // ---- Holding draft ----

    QString draftAssetName() const { return draftAssetName_; }
    void setDraftAssetName(const QString& value);
    QString draftAssetSymbol() const { return draftAssetSymbol_; }
    void setDraftAssetSymbol(const QString& value);
    QString draftTradingViewSymbol() const { return draftTradingViewSymbol_; }
    void setDraftTradingViewSymbol(const QString& value);
    YFinanceInvestmentAssetClass draftAssetClass() const { return draftAssetClass_; }
    void setDraftAssetClass(YFinanceInvestmentAssetClass value);
    QString draftAssetClassText() const { return wireString(draftAssetClass_); }
    // Takes the wire text of the enum; unknown text leaves the class unchanged.
    void setDraftAssetClassText(const QString& value);
    QString draftCurrency() const { return draftCurrency_; }
    void setDraftCurrency(const QString& value);
    QString draftQuantity() const { return draftQuantity_; }
    // Amounts are kept exactly as typed, so a half-typed number is not lost. Whether they read is
    // judged in canSaveDraft().
    void setDraftQuantity(const QString& value);
    QString draftBuyPrice() const { return draftBuyPrice_; }
    void setDraftBuyPrice(const QString& value);
    QString draftCurrentPrice() const { return draftCurrentPrice_; }
    void setDraftCurrentPrice(const QString& value);
    QString draftFees() const { return draftFees_; }
    void setDraftFees(const QString& value);
    QDateTime draftPurchaseDate() const { return draftPurchaseDate_; }
    void setDraftPurchaseDate(const QDateTime& value);
    bool draftIncludeInSavings() const { return draftIncludeInSavings_; }
    void setDraftIncludeInSavings(bool value);
    QString draftNotes() const { return draftNotes_; }
    void setDraftNotes(const QString& value);
    bool canSaveDraft() const;

    // Returns before the request is finished. Success shows as a status message and an emptied
    // composer, failure as an error with the draft kept.
    Q_INVOKABLE void saveDraft();
    Q_INVOKABLE void resetDraft();
    void edit(const YFinanceInvestmentHolding& holding);
    // Besides filling the composer this closes the detail panel, which the typed form above leaves
    // alone.
    Q_INVOKABLE void edit(const QString& holdingId);
    void archive(const YFinanceInvestmentHolding& holding);
    // Also closes the panel if it shows this holding; the typed form sends the request without
    // touching the selection.
    Q_INVOKABLE void archive(const QString& holdingId);

    // ---- Prices and movements ----

    QString priceDraft(const QUuid& holdingId) const { return priceDrafts_.value(holdingId); }
    void setPriceDraft(const QUuid& holdingId, const QString& text);
    // The price comes from the holding's draft, not from the holding passed in, so setPriceDraft()
    // has to come first.
    void updatePrice(const YFinanceInvestmentHolding& holding);
    Q_INVOKABLE void updateSelectedPrice();

    // Clears quantity, fees and the history error and suggests a unit price. Without a type the
    // current one stays.
    void prepareTransactionDraft(const YFinanceInvestmentHolding& holding,
                                 std::optional<YFinanceInvestmentTransactionType> type);
    // For the selected holding; an empty type keeps the current one.
    Q_INVOKABLE void prepareSelectedTransaction(const QString& type);
    void loadTransactions(const YFinanceInvestmentHolding& holding, std::function<void()> then = {});
    // Judges only the draft against the given holding. The QML property of the same name reads
    // canCreateSelectedTransaction(), which also needs a selection and no change in progress.
    bool canCreateTransaction(const YFinanceInvestmentHolding& holding) const;
    std::optional<FinanceLedgerRules::SalePreview> salePreview(const YFinanceInvestmentHolding& holding) const;
    // On success the summary and then the history are loaded again before another change may
    // start.
    void createTransaction(const YFinanceInvestmentHolding& holding);
    Q_INVOKABLE void createSelectedTransaction();

    YFinanceInvestmentTransactionType transactionType() const { return transactionType_; }
    void setTransactionType(YFinanceInvestmentTransactionType value);
    QString transactionTypeText() const { return wireString(transactionType_); }
    void setTransactionTypeText(const QString& value);
    QString transactionQuantity() const { return transactionQuantity_; }
    void setTransactionQuantity(const QString& value);
    QString transactionUnitPrice() const { return transactionUnitPrice_; }
    // The typed price replaces the one suggested by prepareTransactionDraft() until the next draft
    // is prepared.
    void setTransactionUnitPrice(const QString& value);
    QString transactionFees() const { return transactionFees_; }
    void setTransactionFees(const QString& value);

    // ---- QML plumbing ----

    GadgetListModel<FinanceHoldingEntry>* rowModel() { return &rows_; }
    // Counts the loaded summary, not the row model. The cast is needed because Qt 6 sizes are
    // wider than the int the property carries.
    int holdingCount() const { return int(summary_.holdings.size()); }
    QString currentValueText() const;
    QString totalCostText() const;
    QString unrealizedText() const;
    bool unrealizedIsLoss() const { return FinanceLedgerRules::isBelowZero(summary_.unrealizedGainLoss); }
    QString editingHoldingIdText() const;
    QString selectedHoldingIdText() const;
    // True only while the selected holding is still listed, so a set id alone is not enough.
    bool hasSelection() const { return selectedHolding().has_value(); }
    // Gives a default entry when nothing is selected, so bindings can read its fields without a
    // test; hasSelection() tells the two cases apart.
    FinanceHoldingEntry selectedEntry() const;
    QString selectedCurrency() const;
    QString selectedPriceDraft() const;
    // Does nothing without a selection, as the text would have no holding to belong to.
    void setSelectedPriceDraft(const QString& text);
    bool canUpdateSelectedPrice() const;
    bool canCreateSelectedTransaction() const;
    bool saleExceedsHolding() const;
    bool hasSalePreview() const;
    QString previewProceedsText() const;
    QString previewCostBasisText() const;
    QString previewRealizedText() const;
    bool previewIsLoss() const;

protected:
    // An id counts as listed while the loaded summary contains it, so the answer can change with
    // each load.
    bool lists(const QUuid& id) const override { return holdingWithId(id).has_value(); }
    // Clearing the composer also ends an edit in progress.
    void resetComposer() override { resetDraft(); }
    void restartMovementDraft(const QUuid& id) override;
    void loadHistory(const QUuid& id, std::function<void()> then) override;
    QList<FinanceLedgerMovementEntry> historyEntries(const QUuid& id) const override;

private:
    // Returns a copy, or no value when nothing is selected or the selected id is not in the
    // summary.
    std::optional<YFinanceInvestmentHolding> selectedHolding() const;
    std::optional<YFinanceInvestmentHolding> holdingForView(const QString& id) const;
    FinanceLedgerRules::MovementDraft movementDraft() const;
    QString stripCurrency() const;
    void publishRows();

    // Starts from the empty summary, so the getters have totals and a list to read before the
    // first load.
    YFinanceInvestmentSummary summary_ = YFinanceInvestmentSummary::empty();

    QString draftAssetName_;
    QString draftAssetSymbol_;
    QString draftTradingViewSymbol_;
    YFinanceInvestmentAssetClass draftAssetClass_ = YFinanceInvestmentAssetClass::stock;
    // This default lasts until a preferred currency replaces it; resetDraft() then goes back to
    // the preference and not to this text.
    QString draftCurrency_ = QStringLiteral("USD");
    QString draftQuantity_;
    QString draftBuyPrice_;
    QString draftCurrentPrice_;
    QString draftFees_;
    QDateTime draftPurchaseDate_;
    bool draftIncludeInSavings_ = false;
    QString draftNotes_;
    std::optional<QUuid> editingHoldingId_;

    QHash<QUuid, QString> priceDrafts_;
    QHash<QUuid, QList<YFinanceInvestmentTransaction>> history_;
    // Outlives a change of selection: only an explicit type or the setter replaces it.
    YFinanceInvestmentTransactionType transactionType_ = YFinanceInvestmentTransactionType::buy;
    QString transactionQuantity_;
    QString transactionUnitPrice_;
    QString transactionFees_;

    // The model owns the rows and QML gets a pointer to them. The property can be constant because
    // that pointer stays the same while the contents change.
    GadgetListModel<FinanceHoldingEntry> rows_;
};

} // namespace yorvane
