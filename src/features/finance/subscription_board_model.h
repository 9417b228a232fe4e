#pragma once

#include "model/locale_preferences.h"

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/finance/finance_import_report.h"
#include "features/finance/subscription_entries.h"
#include "features/kit/busy_ids.h"
#include "features/kit/list_read.h"
#include "model/finance/finance_catalog_item.h"
#include "model/finance/finance_provider_icon_search_result.h"
#include "model/finance/scope_context.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "store/data_store_handle.h"
#include "store/finance_store.h"
#include "store/subscription_store.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace yorvane {

// The tracked subscriptions of one finance context (the personal one or a project's): the list with its monthly
// totals per currency, the payment occurrences of a window from three months back to twelve ahead, the
// selection, the draft of a new subscription, the provider catalog and icon search, and every change the
// subscriptions section makes. All data comes from and goes to the store; failures become sentences in
// errorMessage, confirmations in statusMessage (both English keys the views look up).
//
// Views create it with the store handle and the context's project id (empty for personal finance) and call
// loadDetailsIfNeeded(); tests build it with the store's areas directly.
class SubscriptionBoardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QString projectId READ projectIdText WRITE setProjectIdText NOTIFY contextChanged)

    // The table's rows (SubscriptionTableRow) in store order, one per subscription.
    Q_PROPERTY(QAbstractListModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY subscriptionsChanged)
    // The totals strip (SubscriptionTotalCard); its currency cards put totalsCurrency first, the person's own.
    Q_PROPERTY(QAbstractListModel* totalCards READ totalCardModel CONSTANT)
    Q_PROPERTY(QString totalsCurrency READ totalsCurrency WRITE setTotalsCurrency NOTIFY totalsCurrencyChanged)
    // The provider catalog (YFinanceCatalogItem), the rows of it the identity field suggests for the draft's
    // provider text (SubscriptionProviderSuggestion), the catalog row the text names (null for none) and whether
    // the text may be added as a new provider.
    Q_PROPERTY(QAbstractListModel* providerCatalogItems READ providerCatalogModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* providerSuggestions READ providerSuggestionModel CONSTANT)
    Q_PROPERTY(QVariant selectedProvider READ selectedProviderValue NOTIFY providerSuggestionsChanged)
    Q_PROPERTY(bool canCreateProvider READ canCreateProvider NOTIFY providerSuggestionsChanged)
    // YFinanceProviderIconSearchResult values.
    Q_PROPERTY(QAbstractListModel* providerIconSearchResults READ providerIconModel CONSTANT)
    Q_PROPERTY(bool isSearchingProviderIcons READ isSearchingProviderIcons NOTIFY providerIconSearchResultsChanged)
    // Id text; empty for none.
    Q_PROPERTY(QString selectedSubscriptionId READ selectedSubscriptionIdText NOTIFY selectedSubscriptionIdChanged)
    // Empty when there is nothing to say.
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY messagesChanged)
    // Whether reading again may mend the error: a failed read may; a refused change (a payment the store will not
    // book, a bill with no day) is refused again by any number of reads.
    Q_PROPERTY(bool errorRetries READ errorRetries NOTIFY messagesChanged)
    // In the board's language, as built here.
    Q_PROPERTY(QString statusMessage READ statusMessageText NOTIFY messagesChanged)
    // Said where the last list of subscriptions left out records it could not read: how many, in the board's
    // language. A failed list keeps what the last one said; empty once a list is whole.
    Q_PROPERTY(QString recordsLeftOutNotice READ recordsLeftOutNotice NOTIFY messagesChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    // Ids of the subscriptions whose payment or status change is running.
    Q_PROPERTY(QStringList busySubscriptionIds READ busySubscriptionIdTexts NOTIFY busyChanged)

    Q_PROPERTY(QString draftName READ draftName WRITE setDraftName NOTIFY draftChanged)
    Q_PROPERTY(QString draftProviderName READ draftProviderName WRITE setDraftProviderName NOTIFY draftChanged)
    Q_PROPERTY(QString draftAmount READ draftAmount WRITE setDraftAmount NOTIFY draftChanged)
    Q_PROPERTY(QString draftCurrency READ draftCurrency WRITE setDraftCurrency NOTIFY draftChanged)
    // The interval's wire text: weekly, monthly, yearly or custom.
    Q_PROPERTY(QString draftInterval READ draftIntervalText WRITE setDraftIntervalText NOTIFY draftChanged)
    Q_PROPERTY(QString draftIntervalCount READ draftIntervalCount WRITE setDraftIntervalCount NOTIFY draftChanged)
    Q_PROPERTY(QDateTime draftNextBillingDate READ draftNextBillingDate WRITE setDraftNextBillingDate NOTIFY draftChanged)
    Q_PROPERTY(QDateTime draftStartedDate READ draftStartedDate WRITE setDraftStartedDate NOTIFY draftChanged)
    Q_PROPERTY(QString draftNotes READ draftNotes WRITE setDraftNotes NOTIFY draftChanged)
    Q_PROPERTY(bool canSaveDraft READ canSaveDraft NOTIFY draftChanged)
    // Why the typed amount cannot be saved, in the board's language; empty when it can or nothing is typed.
    Q_PROPERTY(QString draftAmountProblem READ draftAmountProblem NOTIFY draftChanged)
    // The language the board's own sentences are built in.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY draftChanged)

public:
    // How long typing must pause before the provider icons are searched.
    static constexpr int kIconSearchDelayMs = 250;
    static constexpr qint64 kIconSearchLimit = 8;
    // How many occurrence lists a load reads at once.
    static constexpr int kOccurrenceReaders = 4;

    static QString missingBillingDateMessage();
    static QString alreadyPaidMessage();
    // The name "Subscription" stands for when its subscription is not listed.
    static QString unknownSubscriptionName();

    explicit SubscriptionBoardModel(QObject* parent = nullptr);
    SubscriptionBoardModel(const FinanceContext& context, std::shared_ptr<SubscriptionStore> subscriptions,
                           std::shared_ptr<FinanceStore> finance, QObject* parent = nullptr);
    ~SubscriptionBoardModel() override;

    // ---- State ----

    const FinanceContext& context() const { return context_; }
    const QList<YSubscription>& subscriptions() const { return subscriptions_; }
    const QList<YSubscriptionMonthlyTotal>& monthlyTotals() const { return monthlyTotals_; }
    const QList<YSubscriptionPaymentOccurrence>& allOccurrences() const { return allOccurrences_; }
    const QList<YFinanceCatalogItem>& providerCatalogItems() const { return providerCatalogItems_; }
    const QList<YFinanceProviderIconSearchResult>& providerIconSearchResults() const { return iconResults_; }
    bool isSearchingProviderIcons() const { return searchingIcons_; }
    const std::optional<QUuid>& selectedSubscriptionId() const { return selectedId_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::optional<QString>& statusMessage() const { return statusMessage_; }
    QString recordsLeftOutNotice() const;
    // How the last subscriptions import ended, until it is dismissed.
    const std::optional<FinanceImportOutcome>& importOutcome() const { return importOutcome_; }
    void dismissImportOutcome();
    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    bool isBusy(const QUuid& subscriptionId) const { return busy_.contains(subscriptionId); }
    bool detailsLoaded() const { return detailsLoaded_; }
    // Fixed when the model is made.
    const QDateTime& occurrenceWindowStart() const { return windowStart_; }
    const QDateTime& occurrenceWindowEnd() const { return windowEnd_; }

    // ---- Loading and selection ----

    // Lists the subscriptions, then the occurrences of all of them and the provider catalog.
    Q_INVOKABLE void load();
    // The first call loads what the section shows; later ones do nothing once occurrences were read.
    Q_INVOKABLE void loadDetailsIfNeeded();
    void select(const YSubscription& subscription);
    Q_INVOKABLE void select(const QString& subscriptionId);
    // The occurrence a row shows: the earliest pending one due today or later, else the earliest due today or
    // later, else the latest past one. Worked out once per change of the occurrences.
    std::optional<YSubscriptionPaymentOccurrence> displayOccurrence(const YSubscription& subscription) const;
    QString subscriptionName(const QUuid& subscriptionId) const;

    // ---- Draft ----

    QString draftName() const { return draftName_; }
    void setDraftName(const QString& value);
    QString draftProviderName() const { return draftProviderName_; }
    void setDraftProviderName(const QString& value);
    QString draftAmount() const { return draftAmount_; }
    void setDraftAmount(const QString& value);
    QString draftCurrency() const { return draftCurrency_; }
    void setDraftCurrency(const QString& value);
    YSubscriptionBillingInterval draftInterval() const { return draftInterval_; }
    void setDraftInterval(YSubscriptionBillingInterval value);
    QString draftIntervalText() const { return wireString(draftInterval_); }
    void setDraftIntervalText(const QString& value);
    QString draftIntervalCount() const { return draftIntervalCount_; }
    void setDraftIntervalCount(const QString& value);
    QDateTime draftNextBillingDate() const { return draftNextBillingDate_; }
    void setDraftNextBillingDate(const QDateTime& value);
    QDateTime draftStartedDate() const { return draftStartedDate_; }
    void setDraftStartedDate(const QDateTime& value);
    QString draftNotes() const { return draftNotes_; }
    void setDraftNotes(const QString& value);

    // The user's currency becomes the draft's default; a currency the person typed stays.
    Q_INVOKABLE void applyPreferredCurrencyIfEmpty(const QString& code);
    bool canSaveDraft() const;
    QString draftAmountProblem() const;
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    // Days in status sentences are written in the person's date format.
    void setLocalePreferences(const LocalePreferences& preferences);
    // Creates a subscription from the draft, adds its provider to the catalog, selects it and reloads.
    Q_INVOKABLE void saveDraft();

    // ---- Provider catalog and icon search ----

    void applyProviderCatalogItem(const YFinanceCatalogItem& item);
    Q_INVOKABLE void applyProviderCatalogItem(int index);
    void applyProviderIconSearchResult(const YFinanceProviderIconSearchResult& result);
    Q_INVOKABLE void applyProviderIconSearchResult(int index);
    // Takes the catalog's entry that matches the label (case and accents aside), else creates one.
    Q_INVOKABLE void createProviderCatalogItem(const QString& label);
    // Searches after a pause in typing; a newer query cancels the waiting or running one.
    Q_INVOKABLE void queueProviderIconSearch(const QString& query);

    // ---- Import ----

    // A refusal of the store reads in the language of `languageCode`.
    Q_INVOKABLE void importSubscriptionsCSV(const QString& csv, const QString& languageCode = QStringLiteral("en"));
    // A file that could not be read for the import, told where the import's outcome would be.
    void reportImportFailure(const QString& message);

    // ---- Status, deletion and payments ----

    void setStatus(const YSubscription& subscription, YSubscriptionStatus status);
    Q_INVOKABLE void setStatus(const QString& subscriptionId, const QString& status);
    void deleteSubscription(const YSubscription& subscription);
    Q_INVOKABLE void deleteSubscription(const QString& subscriptionId);
    // Pays a pending occurrence (a paid one is refused), or sets it back to pending or skipped.
    void setOccurrenceStatus(const YSubscriptionPaymentOccurrence& occurrence,
                             YSubscriptionPaymentOccurrenceStatus status);
    Q_INVOKABLE void setOccurrenceStatus(const QString& occurrenceId, const QString& status);
    // Pays the shown occurrence while it is pending; otherwise creates and pays the one of the next billing day,
    // unless that day already has one.
    void markNextPaymentPaid(const YSubscription& subscription);
    Q_INVOKABLE void markNextPaymentPaid(const QString& subscriptionId);

    // ---- QML plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QString projectIdText() const;
    void setProjectIdText(const QString& projectId);
    GadgetListModelBase* rowModel() { return &rowModel_; }
    const QList<SubscriptionTableRow>& rows() const { return rowModel_.items(); }
    int activeCount() const;
    GadgetListModelBase* totalCardModel() { return &totalCardModel_; }
    const QList<SubscriptionTotalCard>& totalCards() const { return totalCardModel_.items(); }
    QString totalsCurrency() const { return totalsCurrency_; }
    void setTotalsCurrency(const QString& code);
    GadgetListModelBase* providerCatalogModel() { return &catalogModel_; }
    GadgetListModelBase* providerSuggestionModel() { return &suggestionModel_; }
    const QList<SubscriptionProviderSuggestion>& providerSuggestions() const { return suggestionModel_.items(); }
    const std::optional<YFinanceCatalogItem>& selectedProvider() const { return selectedProvider_; }
    QVariant selectedProviderValue() const;
    bool canCreateProvider() const { return canCreateProvider_; }
    GadgetListModelBase* providerIconModel() { return &iconModel_; }
    QString selectedSubscriptionIdText() const;
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    bool errorRetries() const { return errorMessage_ && errorRetries_; }
    QString statusMessageText() const { return statusMessage_.value_or(QString()); }
    QStringList busySubscriptionIdTexts() const;

Q_SIGNALS:
    // A change this model asked for (a subscription made, changed, deleted or imported, a payment paid or set
    // back) landed in the store, or may have.
    void stored();
    void importReported();
    void storeChanged();
    void contextChanged();
    void subscriptionsChanged();
    void rowsChanged();
    void providerCatalogItemsChanged();
    void providerSuggestionsChanged();
    void providerIconSearchResultsChanged();
    void totalsCurrencyChanged();
    void selectedSubscriptionIdChanged();
    void messagesChanged();
    void isLoadingChanged();
    void isSavingChanged();
    void busyChanged();
    void draftChanged();

private:
    struct LoadResult;
    struct DetailResult;

    bool hasStore() const { return subscriptionStore_ && financeStore_; }
    std::optional<YSubscription> subscriptionWithId(const QUuid& id) const;
    std::optional<YSubscriptionPaymentOccurrence> occurrenceWithId(const QUuid& id) const;

    // keepError: the import's summary of failed rows stays up after its reload.
    void startLoad(bool keepError);
    void reloadOccurrences(std::function<void()> then = {});
    void applyOccurrences(QList<YSubscriptionPaymentOccurrence> occurrences);
    void applyCatalog(QList<YFinanceCatalogItem> items);
    void rebuildDisplayIndex();
    void publishRows();
    void publishTotalCards();
    void publishCatalog();
    void publishSuggestions();

    void payOccurrence(const YSubscriptionPaymentOccurrence& occurrence);
    // "Notegrove marked paid for 3 Jan 2027.", in the board's language.
    QString paidMessage(const QUuid& subscriptionId, const QString& dueOn) const;
    // The subscriptions (their next billing days) and then their payments, read again after a payment.
    void reloadAfterPayment(std::function<void()> then);
    void createAndPay(const YSubscription& subscription, const QString& dueOn);
    void ensureProviderCatalogItem(const QString& label);
    void runIconSearch(const QString& query);
    void resetDraft();
    void addCatalogItem(const YFinanceCatalogItem& item);
    std::optional<YFinanceCatalogItem> matchingCatalogItem(const QString& label) const;
    std::optional<YFinanceProviderIconSearchResult> iconFor(const QString& label) const;

    void setSubscriptions(ListRead<YSubscriptionList> read);
    void setSelectedId(const std::optional<QUuid>& id);
    // `retries`: the message is of a failed read, which reading again may mend.
    void setErrorMessage(const std::optional<QString>& message, bool retries = false);
    void setStatusMessage(const std::optional<QString>& message);
    void setLoading(bool loading);
    void setSaving(bool saving);
    void setIconResults(QList<YFinanceProviderIconSearchResult> results, bool searching);

    FinanceContext context_ = FinanceContext::personal();
    DataStoreHandle handle_;
    std::shared_ptr<SubscriptionStore> subscriptionStore_;
    std::shared_ptr<FinanceStore> financeStore_;

    QList<YSubscription> subscriptions_;
    QList<YSubscriptionMonthlyTotal> monthlyTotals_;
    QList<YSubscriptionPaymentOccurrence> allOccurrences_;
    QHash<QUuid, YSubscriptionPaymentOccurrence> displayIndex_;
    QList<YFinanceCatalogItem> providerCatalogItems_;
    QList<YFinanceProviderIconSearchResult> iconResults_;
    GadgetListModel<SubscriptionTableRow> rowModel_;
    GadgetListModel<SubscriptionTotalCard> totalCardModel_;
    QString totalsCurrency_;
    GadgetListModel<YFinanceCatalogItem> catalogModel_;
    GadgetListModel<SubscriptionProviderSuggestion> suggestionModel_;
    std::optional<YFinanceCatalogItem> selectedProvider_;
    bool canCreateProvider_ = false;
    GadgetListModel<YFinanceProviderIconSearchResult> iconModel_;
    bool searchingIcons_ = false;
    std::optional<QUuid> selectedId_;
    std::optional<QString> errorMessage_;
    bool errorRetries_ = false;
    std::optional<QString> statusMessage_;
    // Records the last list of subscriptions could not read and left out.
    qsizetype subscriptionsLeftOut_ = 0;
    std::optional<FinanceImportOutcome> importOutcome_;
    bool loading_ = false;
    bool saving_ = false;
    bool detailsLoaded_ = false;
    BusyIds busy_;

    QString draftName_;
    QString draftProviderName_;
    QString draftAmount_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;
    // A fixed sentence in the board's language.
    QString say(const QString& sentence) const;
    QString draftCurrency_ = QStringLiteral("USD");
    YSubscriptionBillingInterval draftInterval_ = YSubscriptionBillingInterval::monthly;
    QString draftIntervalCount_ = QStringLiteral("1");
    QDateTime draftNextBillingDate_;
    QDateTime draftStartedDate_;
    QString draftNotes_;
    QString preferredCurrency_ = QStringLiteral("USD");
    std::optional<YFinanceProviderIconSearchResult> selectedProviderIcon_;

    QDateTime windowStart_;
    QDateTime windowEnd_;

    QTimer iconSearchTimer_;
    QString pendingIconQuery_;
    Generation iconGeneration_;
    CancellationToken iconToken_;
    Generation occurrenceGeneration_;
};

} // namespace yorvane
