#pragma once
#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/finance/finance_payment_history_lists.h"
#include "features/finance/finance_payment_history_row_model.h"
#include "model/finance/payment_history.h"
#include "model/finance/scope_context.h"
#include "model/locale_preferences.h"
#include "store/data_store_handle.h"
#include "store/finance_store.h"
#include "store/store_reach.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace yorvane {

// The payment history section of one finance context: the filters (period, kind, year, search text), the
// store's last reply, the month picked on the rail, and everything the header, rail and list show of them.
// The store converts and sums; the model only narrows the reply to a month. Typing reloads 220 ms after the
// last keystroke; a filter change reloads at once. Only the newest request's answer counts: an older one that
// ends later is dropped, so it sets neither the reply, the error nor the loading flag.
//
// Every operation publishes once through changed().
class FinancePaymentHistoryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // Empty for personal finance.
    Q_PROPERTY(QString projectId READ projectIdText WRITE setProjectIdText NOTIFY storeChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences NOTIFY changed)
    // A project kept on this computer: its store answers every request with an empty reply, so the list says
    // where payment history comes from instead of "No payments found".
    Q_PROPERTY(bool storedOnThisComputer READ storedOnThisComputer WRITE setStoredOnThisComputer NOTIFY changed)
    // The empty list's title and message, English source texts.
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    // Raw values: "all", "income", "expense", "subscription".
    Q_PROPERTY(QString entryType READ entryTypeText NOTIFY changed)
    // Raw values: "1m", "3m", "6m", "9m", "12m", "ytd", "year", "all".
    Q_PROPERTY(QString period READ periodText NOTIFY changed)
    Q_PROPERTY(int selectedYear READ selectedYear NOTIFY changed)
    // Empty for all months.
    Q_PROPERTY(QString selectedMonth READ selectedMonthText NOTIFY changed)
    Q_PROPERTY(bool isMonthRailOpen READ isMonthRailOpen NOTIFY changed)
    Q_PROPERTY(QStringList displayCurrencies READ displayCurrencies NOTIFY changed)
    // The currencies as the header's chip lists them.
    Q_PROPERTY(QString displayCurrenciesText READ displayCurrenciesText NOTIFY changed)
    Q_PROPERTY(QString primaryCurrency READ primaryCurrency NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int paymentCount READ paymentCount NOTIFY changed)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY changed)
    Q_PROPERTY(QList<yorvane::FinancePaymentHistoryMonthEntry> months READ monthEntries NOTIFY changed)
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY changed)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY changed)
    Q_PROPERTY(QString headerSubtitle READ headerSubtitle NOTIFY changed)
    Q_PROPERTY(QString listSubtitle READ listSubtitle NOTIFY changed)
    Q_PROPERTY(QString spendText READ spendText NOTIFY changed)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY changed)
    Q_PROPERTY(QString netText READ netText NOTIFY changed)
    Q_PROPERTY(bool netNegative READ netNegative NOTIFY changed)

public:
    static constexpr int kSearchDelayMs = 220;
    static constexpr int kMinimumYear = 2000;
    static constexpr int kMaximumYear = 2100;

    explicit FinancePaymentHistoryModel(QObject* parent = nullptr);
    // For tests: the context and the store's finance area directly.
    FinancePaymentHistoryModel(const FinanceContext& context, std::shared_ptr<FinanceStore> finance,
                               QObject* parent = nullptr);
    ~FinancePaymentHistoryModel() override;

    // ---- State ----
    const std::optional<YFinancePaymentHistoryResponse>& response() const { return response_; }
    bool hasResponse() const { return response_.has_value(); }
    bool isLoading() const { return loading_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    QString searchText() const { return searchText_; }
    YFinancePaymentHistoryEntryType entryType() const { return entryType_; }
    YFinancePaymentHistoryPeriod period() const { return period_; }
    int selectedYear() const { return selectedYear_; }
    const std::optional<QString>& selectedMonth() const { return selectedMonth_; }
    bool isMonthRailOpen() const { return railOpen_; }
    QStringList displayCurrencies() const { return FinancePaymentHistoryLists::displayCurrencies(response_); }
    QString displayCurrenciesText() const { return displayCurrencies().join(QStringLiteral(" / ")); }
    QString primaryCurrency() const { return displayCurrencies().value(0, QStringLiteral("USD")); }
    const QList<YFinancePaymentHistoryEntry>& selectedRows() const { return selectedRows_; }
    // Every shown row formatted; the list view formats only those in view.
    QList<FinancePaymentHistoryRowEntry> rowEntries() const;
    int paymentCount() const { return int(selectedRows_.size()); }
    int itemCount() const { return itemCount_; }
    YFinancePaymentHistoryReferenceTotal selectedReferenceTotal() const;
    QList<FinancePaymentHistoryMonthEntry> monthEntries() const { return months_; }
    QString rangeLabel() const;
    QString typeLabel() const;
    QString headerSubtitle() const;
    QString listSubtitle() const;
    QString spendText() const;
    QString incomeText() const;
    QString netText() const;
    bool netNegative() const { return selectedReferenceTotal().netMinor < 0; }
    bool storedOnThisComputer() const { return storedOnThisComputer_; }
    QString emptyTitle() const;
    QString emptyMessage() const;

    // ---- Actions ----
    // Reads the reply of the current filters.
    Q_INVOKABLE void load();
    Q_INVOKABLE void refresh() { load(); }
    // The first showing of the section: a held reply is shown again without asking.
    Q_INVOKABLE void loadIfNeeded();
    void setPeriod(YFinancePaymentHistoryPeriod period);
    Q_INVOKABLE void setPeriodText(const QString& period);
    void setEntryType(YFinancePaymentHistoryEntryType type);
    Q_INVOKABLE void setEntryTypeText(const QString& type);
    // Kept within 2000 to 2100; reloads only under the period "year".
    Q_INVOKABLE void setYear(int year);
    Q_INVOKABLE void updateSearchText(const QString& text);
    // Empty for all months; narrows the held reply, asks nothing.
    Q_INVOKABLE void selectMonth(const QString& month);
    Q_INVOKABLE void toggleMonthRail();

    // ---- QML plumbing ----
    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QString projectIdText() const;
    void setProjectIdText(const QString& projectId);
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    // A change of the comparison currencies asks again when a reply was asked for: the store converts.
    void setLocalePreferences(const LocalePreferences& preferences);
    void setStoredOnThisComputer(bool stored);
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    QString entryTypeText() const { return wireString(entryType_); }
    QString periodText() const { return wireString(period_); }
    QString selectedMonthText() const { return selectedMonth_.value_or(QString()); }
    FinancePaymentHistoryRowModel* rowModel() { return &rows_; }

Q_SIGNALS:
    void storeChanged();
    void changed();

private:
    void reconcileSelectedMonth();
    // Derives the shown rows and months from the reply and the month, then tells the views once.
    void publish();
    QString localeId() const;

    FinanceContext context_ = FinanceContext::personal();
    DataStoreHandle handle_;
    std::shared_ptr<FinanceStore> finance_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;

    std::optional<YFinancePaymentHistoryResponse> response_;
    bool loading_ = false;
    std::optional<QString> errorMessage_;
    QString searchText_;
    YFinancePaymentHistoryEntryType entryType_ = YFinancePaymentHistoryEntryType::all;
    YFinancePaymentHistoryPeriod period_ = YFinancePaymentHistoryPeriod::twelveMonths;
    int selectedYear_;
    std::optional<QString> selectedMonth_;
    bool railOpen_ = true;
    bool storedOnThisComputer_ = false;
    // Set by the first load: a section never shown asks nothing when the preferences change.
    bool asked_ = false;

    QTimer searchTimer_;
    Generation generation_;
    CancellationToken token_;

    // Derived, once per change.
    QList<YFinancePaymentHistoryEntry> selectedRows_;
    int itemCount_ = 0;
    QList<FinancePaymentHistoryMonthEntry> months_;
    FinancePaymentHistoryRowModel rows_;
};

} // namespace yorvane
