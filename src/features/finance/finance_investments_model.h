#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/finance/finance_ledger_entry.h"
#include "features/finance/finance_ledger_plumbing.h"
#include "features/finance/finance_ledger_rules.h"
#include "model/finance/investment_summary.h"
#include "model/finance/investment_transaction.h"
#include "model/finance/scope_context.h"
#include "store/data_store_handle.h"
#include "store/finance_store.h"
#include "store/store_reach.h"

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
// were opened, and the draft of one movement with its sale preview. Every change goes to the store and is
// followed by a reload of the whole summary; nothing is patched locally except a recorded movement, which shows
// at the top of its history until the reload answers.
//
// One change runs at a time (isSaving); a second one asked for meanwhile is dropped. Every operation publishes
// once through changed(). Messages are English source texts or the store's sentence; the views look them up.
class FinanceInvestmentsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // Whether changes can be kept: they live in the cloud, which the demo workspace cannot reach.
    Q_PROPERTY(bool cloudAvailable READ cloudAvailable NOTIFY storeChanged)
    // The person's currency: the default of a new draft, and the strip's currency for a mixed portfolio.
    Q_PROPERTY(QString preferredCurrency READ preferredCurrency NOTIFY changed)

    Q_PROPERTY(QAbstractListModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int holdingCount READ holdingCount NOTIFY changed)
    Q_PROPERTY(QString currentValueText READ currentValueText NOTIFY changed)
    Q_PROPERTY(QString totalCostText READ totalCostText NOTIFY changed)
    Q_PROPERTY(QString unrealizedText READ unrealizedText NOTIFY changed)
    Q_PROPERTY(bool unrealizedIsLoss READ unrealizedIsLoss NOTIFY changed)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(QString statusMessage READ statusMessageText NOTIFY changed)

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
    Q_PROPERTY(QAbstractListModel* historyRows READ historyModel CONSTANT)
    Q_PROPERTY(QString transactionErrorMessage READ transactionErrorMessageText NOTIFY changed)
    Q_PROPERTY(bool isLoadingTransactions READ isLoadingTransactions NOTIFY changed)
    // "buy" or "sell".
    Q_PROPERTY(QString transactionType READ transactionTypeText WRITE setTransactionTypeText NOTIFY changed)
    Q_PROPERTY(QString transactionQuantity READ transactionQuantity WRITE setTransactionQuantity NOTIFY changed)
    Q_PROPERTY(QString transactionUnitPrice READ transactionUnitPrice WRITE setTransactionUnitPrice NOTIFY changed)
    Q_PROPERTY(QString transactionFees READ transactionFees WRITE setTransactionFees NOTIFY changed)
    Q_PROPERTY(QDateTime transactionDate READ transactionDate WRITE setTransactionDate NOTIFY changed)
    Q_PROPERTY(QString transactionNote READ transactionNote WRITE setTransactionNote NOTIFY changed)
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
    explicit FinanceInvestmentsModel(QObject* parent = nullptr);
    FinanceInvestmentsModel(const FinanceContext& context, std::shared_ptr<FinanceStore> finance,
                            QObject* parent = nullptr);
    ~FinanceInvestmentsModel() override;

    // ---- State ----

    const YFinanceInvestmentSummary& summary() const { return summary_; }
    const QList<YFinanceInvestmentHolding>& holdings() const { return summary_.holdings; }
    std::optional<YFinanceInvestmentHolding> holdingWithId(const QUuid& id) const;
    bool hasLoaded() const { return summaryLoad_.hasLoaded; }
    bool isLoading() const { return summaryLoad_.loading; }
    bool isSaving() const { return saving_; }
    const std::optional<QString>& errorMessage() const { return summaryLoad_.errorMessage; }
    const std::optional<QString>& statusMessage() const { return statusMessage_; }
    const QString& preferredCurrency() const { return preferredCurrency_; }
    const QHash<QUuid, QString>& priceDrafts() const { return priceDrafts_; }
    const QHash<QUuid, QList<YFinanceInvestmentTransaction>>& transactionsByHoldingId() const { return history_; }
    const std::optional<QString>& transactionErrorMessage() const { return historyLoads_.error; }
    bool isLoadingTransactions() const { return historyLoads_.running > 0; }
    const std::optional<QUuid>& editingHoldingId() const { return editingHoldingId_; }
    const std::optional<QUuid>& selectedHoldingId() const { return selectedHoldingId_; }

    // ---- Loading ----

    void load(std::function<void()> then);
    Q_INVOKABLE void load() { load({}); }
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
    void setDraftAssetClassText(const QString& value);
    QString draftCurrency() const { return draftCurrency_; }
    void setDraftCurrency(const QString& value);
    QString draftQuantity() const { return draftQuantity_; }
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

    Q_INVOKABLE void saveDraft();
    Q_INVOKABLE void resetDraft();
    void edit(const YFinanceInvestmentHolding& holding);
    Q_INVOKABLE void edit(const QString& holdingId);
    void archive(const YFinanceInvestmentHolding& holding);
    Q_INVOKABLE void archive(const QString& holdingId);

    // ---- Prices and movements ----

    QString priceDraft(const QUuid& holdingId) const { return priceDrafts_.value(holdingId); }
    void setPriceDraft(const QUuid& holdingId, const QString& text);
    void updatePrice(const YFinanceInvestmentHolding& holding);
    Q_INVOKABLE void updateSelectedPrice();

    // Opens the holding's detail: the composer's draft is dropped, the movement draft starts again from the
    // holding's price, and its history is loaded. Choosing the selected holding again does all of it again.
    Q_INVOKABLE void select(const QString& holdingId);
    Q_INVOKABLE void clearSelection();

    void prepareTransactionDraft(const YFinanceInvestmentHolding& holding,
                                 std::optional<YFinanceInvestmentTransactionType> type);
    // For the selected holding; an empty type keeps the current one.
    Q_INVOKABLE void prepareSelectedTransaction(const QString& type);
    void loadTransactions(const YFinanceInvestmentHolding& holding, std::function<void()> then = {});
    Q_INVOKABLE void reloadSelectedHistory();
    bool canCreateTransaction(const YFinanceInvestmentHolding& holding) const;
    std::optional<FinanceLedgerRules::SalePreview> salePreview(const YFinanceInvestmentHolding& holding) const;
    void createTransaction(const YFinanceInvestmentHolding& holding);
    Q_INVOKABLE void createSelectedTransaction();

    YFinanceInvestmentTransactionType transactionType() const { return transactionType_; }
    void setTransactionType(YFinanceInvestmentTransactionType value);
    QString transactionTypeText() const { return wireString(transactionType_); }
    void setTransactionTypeText(const QString& value);
    QString transactionQuantity() const { return transactionQuantity_; }
    void setTransactionQuantity(const QString& value);
    QString transactionUnitPrice() const { return transactionUnitPrice_; }
    void setTransactionUnitPrice(const QString& value);
    QString transactionFees() const { return transactionFees_; }
    void setTransactionFees(const QString& value);
    QDateTime transactionDate() const { return transactionDate_; }
    void setTransactionDate(const QDateTime& value);
    QString transactionNote() const { return transactionNote_; }
    void setTransactionNote(const QString& value);

    // ---- QML plumbing ----

    DataStoreHandle store() const { return handle_; }
    bool cloudAvailable() const { return reachesCloud(finance_.get()); }
    void setStore(const DataStoreHandle& handle);
    GadgetListModel<FinanceHoldingEntry>* rowModel() { return &rows_; }
    GadgetListModel<FinanceLedgerMovementEntry>* historyModel() { return &historyRows_; }
    int holdingCount() const { return int(summary_.holdings.size()); }
    QString currentValueText() const;
    QString totalCostText() const;
    QString unrealizedText() const;
    bool unrealizedIsLoss() const { return FinanceLedgerRules::isBelowZero(summary_.unrealizedGainLoss); }
    QString errorMessageText() const { return summaryLoad_.errorMessage.value_or(QString()); }
    QString statusMessageText() const { return statusMessage_.value_or(QString()); }
    QString transactionErrorMessageText() const { return historyLoads_.error.value_or(QString()); }
    QString editingHoldingIdText() const;
    QString selectedHoldingIdText() const;
    bool hasSelection() const { return selectedHolding().has_value(); }
    FinanceHoldingEntry selectedEntry() const;
    QString selectedCurrency() const;
    QString selectedPriceDraft() const;
    void setSelectedPriceDraft(const QString& text);
    bool canUpdateSelectedPrice() const;
    bool canCreateSelectedTransaction() const;
    bool saleExceedsHolding() const;
    bool hasSalePreview() const;
    QString previewProceedsText() const;
    QString previewCostBasisText() const;
    QString previewRealizedText() const;
    bool previewIsLoss() const;

Q_SIGNALS:
    void storeChanged();
    void changed();

private:
    using Publication = FinancePublisher::Scope;
    void touch() { publisher_.touch(); }
    void publish();
    template <class F> auto once(F f) { return publisher_.once(std::move(f)); }
    template <class T> void setDraft(T& field, const T& value) { publisher_.setDraft(field, value); }

    std::optional<YFinanceInvestmentHolding> selectedHolding() const;
    std::optional<YFinanceInvestmentHolding> holdingForView(const QString& id) const;
    FinanceLedgerRules::MovementDraft movementDraft() const;
    QString stripCurrency() const;
    void publishRows();
    void publishHistory();
    void finishChange();
    void failChange(const QString& message);

    FinanceContext context_ = FinanceContext::personal();
    FinancePublisher publisher_{[this] { publish(); }};
    DataStoreHandle handle_;
    std::shared_ptr<FinanceStore> finance_;
    QString localeId_;

    FinanceSummaryLoad summaryLoad_;
    FinanceHistoryLoads historyLoads_;
    YFinanceInvestmentSummary summary_ = YFinanceInvestmentSummary::empty();
    bool saving_ = false;
    std::optional<QString> statusMessage_;
    QString preferredCurrency_ = QStringLiteral("USD");

    QString draftAssetName_;
    QString draftAssetSymbol_;
    QString draftTradingViewSymbol_;
    YFinanceInvestmentAssetClass draftAssetClass_ = YFinanceInvestmentAssetClass::stock;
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
    std::optional<QUuid> selectedHoldingId_;
    YFinanceInvestmentTransactionType transactionType_ = YFinanceInvestmentTransactionType::buy;
    QString transactionQuantity_;
    QString transactionUnitPrice_;
    QString transactionFees_;
    QDateTime transactionDate_;
    QString transactionNote_;

    GadgetListModel<FinanceHoldingEntry> rows_;
    GadgetListModel<FinanceLedgerMovementEntry> historyRows_;
};

} // namespace yorvane
