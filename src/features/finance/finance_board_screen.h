#pragma once

#include "core/gadget_list_model.h"
#include "features/finance/finance_board_lists.h"
#include "features/finance/finance_board_model.h"
#include "features/finance/finance_month_detail.h"
#include "features/finance/finance_month_summary.h"
#include "features/finance/finance_overview_board_model.h"
#include "features/finance/finance_record_entry.h"
#include "features/finance/finance_stat_tile.h"
#include "features/finance/finance_record_list_filter.h"
#include "features/finance/finance_section.h"
#include "features/finance/subscription_board_model.h"
#include "model/locale_preferences.h"
#include "store/data_store_handle.h"
#include "store/store_reach.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace yorvane {

class FinancePaymentRecordTitles;

// The Finance screen of one context: which section shows, what each section loads the first time it is
// needed, the period filters and pages of the income and expense lists with everything derived from them,
// the JSON export and the CSV imports. It owns the records, subscription and overview models and publishes
// its derived state once per change of any of them through changed().
//
// Views set store, projectId and the person's preferences, then call start() once.
class FinanceBoardScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QString projectId READ projectIdText WRITE setProjectIdText NOTIFY storeChanged)
    Q_PROPERTY(QString preferredCurrency READ preferredCurrency WRITE setPreferredCurrency NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences NOTIFY changed)

    Q_PROPERTY(yorvane::FinanceBoardModel* board READ board CONSTANT)
    Q_PROPERTY(yorvane::SubscriptionBoardModel* subscriptions READ subscriptions CONSTANT)

    Q_PROPERTY(QString section READ sectionText WRITE setSectionText NOTIFY changed)
    // The raw values of the shown sections, as the tab strip takes them.
    Q_PROPERTY(QList<QString> sections READ sectionTexts NOTIFY changed)
    Q_PROPERTY(bool isPersonal READ isPersonal NOTIFY changed)
    Q_PROPERTY(QString overviewErrorMessage READ overviewErrorMessage NOTIFY changed)

    Q_PROPERTY(yorvane::FinanceRecordListFilter incomeFilter READ incomeFilter NOTIFY listsChanged)
    Q_PROPERTY(yorvane::FinanceRecordListFilter expenseFilter READ expenseFilter NOTIFY listsChanged)
    Q_PROPERTY(QStringList incomeFilterLabels READ incomeFilterLabels NOTIFY listsChanged)
    Q_PROPERTY(QStringList expenseFilterLabels READ expenseFilterLabels NOTIFY listsChanged)
    Q_PROPERTY(int incomeFilterIndex READ incomeFilterIndex NOTIFY listsChanged)
    Q_PROPERTY(int expenseFilterIndex READ expenseFilterIndex NOTIFY listsChanged)
    Q_PROPERTY(int incomePage READ incomePage NOTIFY listsChanged)
    Q_PROPERTY(int expensePage READ expensePage NOTIFY listsChanged)
    Q_PROPERTY(int pageSize READ pageSize CONSTANT)

    // The current page of each list.
    Q_PROPERTY(QAbstractListModel* incomeRows READ incomeRowModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* timelineRows READ timelineRowModel CONSTANT)
    // Rows of all pages.
    Q_PROPERTY(int incomeCount READ incomeCount NOTIFY listsChanged)
    Q_PROPERTY(int timelineCount READ timelineCount NOTIFY listsChanged)
    Q_PROPERTY(int timelineRecordCount READ timelineRecordCount NOTIFY listsChanged)
    Q_PROPERTY(int timelinePaymentCount READ timelinePaymentCount NOTIFY listsChanged)

    Q_PROPERTY(QString incomeCurrency READ incomeCurrency NOTIFY listsChanged)
    Q_PROPERTY(QString expenseCurrency READ expenseCurrency NOTIFY listsChanged)
    Q_PROPERTY(QList<yorvane::FinanceMonthSummary> incomeSummaries READ incomeSummaries NOTIFY listsChanged)
    Q_PROPERTY(QList<yorvane::FinanceMonthSummary> expenseSummaries READ expenseSummaries NOTIFY listsChanged)
    // Three tiles each (FinanceStatTile).
    Q_PROPERTY(QAbstractListModel* incomeStats READ incomeStatModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* expenseStats READ expenseStatModel CONSTANT)

    // The month the detail sheet shows; empty when it is closed.
    Q_PROPERTY(QString monthDetailKey READ monthDetailKey NOTIFY listsChanged)
    Q_PROPERTY(QString monthDetailTitle READ monthDetailTitle NOTIFY listsChanged)
    // "income" or "expense": the rail the month was picked in.
    Q_PROPERTY(QString monthDetailType READ monthDetailTypeText NOTIFY listsChanged)
    // The rail's currency, the only one the month's totals are taken in.
    Q_PROPERTY(QString monthDetailCurrency READ monthDetailCurrency NOTIFY listsChanged)
    Q_PROPERTY(QAbstractListModel* monthIncomeLines READ monthIncomeLineModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* monthExpenseLines READ monthExpenseLineModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* monthPaymentLines READ monthPaymentLineModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* monthHoldingLines READ monthHoldingLineModel CONSTANT)
    Q_PROPERTY(QString monthDetailIncomeText READ monthDetailIncomeText NOTIFY listsChanged)
    Q_PROPERTY(QString monthDetailSpendingText READ monthDetailSpendingText NOTIFY listsChanged)
    Q_PROPERTY(QString monthDetailRecurringText READ monthDetailRecurringText NOTIFY listsChanged)

    // How the last CSV import of either target ended; not shown once dismissed.
    Q_PROPERTY(yorvane::FinanceImportReport importReport READ importReport NOTIFY changed)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY changed)
    // False for personal finance in the demo workspace: that export is the cloud's.
    Q_PROPERTY(bool exportAvailable READ exportAvailable NOTIFY changed)
    Q_PROPERTY(QString exportStatusMessage READ exportStatusText NOTIFY changed)
    Q_PROPERTY(QString exportErrorMessage READ exportErrorText NOTIFY changed)

public:
    static constexpr int kPageSize = 10;
    // CSV files above this size are refused before they are read.
    static constexpr qint64 kMaxImportBytes = 20 * 1024 * 1024;

    static QString exportedMessage();

    explicit FinanceBoardScreen(QObject* parent = nullptr);
    // For tests: the context and the store's areas directly.
    FinanceBoardScreen(const FinanceContext& context, std::shared_ptr<FinanceStore> finance,
                       std::shared_ptr<SubscriptionStore> subscriptions, QObject* parent = nullptr);
    ~FinanceBoardScreen() override;

    // ---- State ----

    FinanceBoardModel* board() { return board_; }
    SubscriptionBoardModel* subscriptions() { return subscriptionsModel_; }
    FinanceOverviewBoardModel* overview() { return overview_; }
    const FinanceContext& context() const { return context_; }
    FinanceSection section() const { return section_; }
    QList<FinanceSection> visibleSections() const;
    bool isPersonal() const { return !context_.projectId(); }
    // Why a project's income cannot go to Personal Finance where the store keeps everything on this computer.
    static QString transferNeedsCloudMessage()
    {
        return QStringLiteral("Transfers to Personal Finance need a Yorvane Cloud account; the demo keeps its data on "
                              "this computer.");
    }
    const FinanceRecordListFilter& incomeFilter() const { return incomeFilter_; }
    const FinanceRecordListFilter& expenseFilter() const { return expenseFilter_; }
    const QList<FinanceRecordListFilter>& filterOptions(YFinanceRecordType type) const;
    int incomePage() const { return incomePage_; }
    int expensePage() const { return expensePage_; }
    int pageSize() const { return kPageSize; }
    const QList<FinanceRecordEntry>& incomeRows() const { return incomeRows_.items(); }
    const QList<FinanceRecordEntry>& timelineRows() const { return timelineRows_.items(); }
    int incomeCount() const { return int(incomeRecords_.size()); }
    int timelineCount() const { return int(timeline_.size()); }
    int timelineRecordCount() const { return timelineRecordCount_; }
    int timelinePaymentCount() const { return timelinePaymentCount_; }
    QString incomeCurrency() const { return incomeCurrency_; }
    QString expenseCurrency() const { return expenseCurrency_; }
    QList<FinanceMonthSummary> incomeSummaries() const { return incomeSummaries_; }
    QList<FinanceMonthSummary> expenseSummaries() const { return expenseSummaries_; }
    const FinanceRecordStats& stats(YFinanceRecordType type) const;
    const QList<FinanceMonthLine>& monthIncomeLines() const { return monthIncomeLines_.items(); }
    const QList<FinanceMonthLine>& monthExpenseLines() const { return monthExpenseLines_.items(); }
    const QList<FinanceMonthLine>& monthPaymentLines() const { return monthPaymentLines_.items(); }
    const FinanceMonthTotals& monthDetailTotals() const { return monthDetailTotals_; }
    bool isExporting() const { return exporting_; }
    bool exportAvailable() const { return context_.projectId().has_value() || reachesCloud(finance_.get()); }
    const std::optional<QString>& exportStatusMessage() const { return exportStatus_; }
    const std::optional<QString>& exportErrorMessage() const { return exportError_; }

    // ---- Actions ----

    // The first showing: the person's currency to the drafts, the overview, then what the section needs.
    Q_INVOKABLE void start();
    void showSection(FinanceSection section);
    Q_INVOKABLE void chooseFilter(const QString& type, int index);
    void chooseFilter(YFinanceRecordType type, const FinanceRecordListFilter& filter);
    Q_INVOKABLE void setPage(const QString& type, int page);
    // A payment's status from the timeline; the records are read again once the payment is done.
    Q_INVOKABLE void setOccurrenceStatus(const QString& occurrenceId, const QString& status);
    // After the subscriptions section changed a payment: the records are read again once it is done.
    Q_INVOKABLE void reloadRecordsAfterPayments();
    Q_INVOKABLE void openMonthDetail(const QString& type, const QString& monthKey);
    Q_INVOKABLE void closeMonthDetail();
    Q_INVOKABLE void retryOverview();

    // "yorvane-personal-finance-expenses-export.json", "yorvane-project-6f2a09b1-finance-overview-export.json".
    Q_INVOKABLE QString exportFileName() const;
    // Writes the store's JSON export of the context to the file; nothing from a section without an export.
    Q_INVOKABLE void exportTo(const QUrl& file);
    // Reads the file as UTF-8 and hands it to the target's import ("records" or "subscriptions").
    Q_INVOKABLE void importFrom(const QUrl& file, const QString& target);
    FinanceImportReport importReport() const;
    Q_INVOKABLE void dismissImportReport();

    // ---- QML plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QString projectIdText() const;
    void setProjectIdText(const QString& projectId);
    QString languageCode() const { return languageCode_; }
    // The person's currency: the default of new drafts and of figures in mixed currencies.
    const QString& preferredCurrency() const { return preferredCurrency_; }
    const LocalePreferences& localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);
    void setPreferredCurrency(const QString& code);
    void setLanguageCode(const QString& code);
    QString sectionText() const { return wireString(section_); }
    void setSectionText(const QString& section);
    QList<QString> sectionTexts() const;
    QString overviewErrorMessage() const { return overview_->errorMessage().value_or(QString()); }
    QStringList incomeFilterLabels() const { return filterLabels(YFinanceRecordType::income); }
    QStringList expenseFilterLabels() const { return filterLabels(YFinanceRecordType::expense); }
    int incomeFilterIndex() const { return filterOptions(YFinanceRecordType::income).indexOf(incomeFilter_); }
    int expenseFilterIndex() const { return filterOptions(YFinanceRecordType::expense).indexOf(expenseFilter_); }
    QAbstractListModel* incomeRowModel() { return &incomeRows_; }
    QAbstractListModel* timelineRowModel() { return &timelineRows_; }
    QAbstractListModel* monthIncomeLineModel() { return &monthIncomeLines_; }
    QAbstractListModel* monthExpenseLineModel() { return &monthExpenseLines_; }
    QAbstractListModel* monthPaymentLineModel() { return &monthPaymentLines_; }
    QAbstractListModel* monthHoldingLineModel() { return &monthHoldingLines_; }
    QString monthDetailTypeText() const { return wireString(monthDetailType_); }
    QString monthDetailCurrency() const;
    QAbstractListModel* incomeStatModel() { return &incomeStatTiles_; }
    QAbstractListModel* expenseStatModel() { return &expenseStatTiles_; }
    const QList<FinanceStatTile>& incomeStatTiles() const { return incomeStatTiles_.items(); }
    const QList<FinanceStatTile>& expenseStatTiles() const { return expenseStatTiles_.items(); }
    QString monthDetailKey() const { return monthDetailKey_; }
    QString monthDetailTitle() const;
    QString monthDetailIncomeText() const { return monthDetailIncome_; }
    QString monthDetailSpendingText() const { return monthDetailSpending_; }
    QString monthDetailRecurringText() const { return monthDetailRecurring_; }
    QString exportStatusText() const { return exportStatus_.value_or(QString()); }
    QString exportErrorText() const { return exportError_.value_or(QString()); }

Q_SIGNALS:
    void storeChanged();
    // The section, its texts, the overview's state and the export.
    void changed();
    // The lists and figures of the records sections and the month detail.
    void listsChanged();

private:
    struct Inputs;
    Inputs inputs() const;
    void boardChanged();
    void deriveIncome(const Inputs& in);
    void deriveExpenses(const Inputs& in);
    void deriveMonthDetail(const Inputs& in);
    static qsizetype firstOfPage(qsizetype total, int page);
    void wire();
    void setContext(const FinanceContext& context);
    void loadRecordsIfNeeded(const QString& reason, std::function<void()> then = {});
    void reconcileFilters();
    void followNewDay();
    void refresh();
    QStringList filterLabels(YFinanceRecordType type) const;
    QList<FinanceStatTile> statTiles(YFinanceRecordType type) const;
    FinanceRecordEntry recordEntry(const YFinanceRecord& record, const FinancePaymentRecordTitles& titles) const;
    FinanceRecordEntry paymentEntry(const YSubscriptionPaymentOccurrence& occurrence, const QString& name) const;

    FinanceContext context_ = FinanceContext::personal();
    DataStoreHandle handle_;
    std::shared_ptr<FinanceStore> finance_;
    FinanceBoardModel* board_ = nullptr;
    SubscriptionBoardModel* subscriptionsModel_ = nullptr;
    FinanceOverviewBoardModel* overview_ = nullptr;
    QString preferredCurrency_ = QStringLiteral("USD");
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;
    // Logs the first overview load's duration once it has landed.
    QMetaObject::Connection overviewLanded_;

    FinanceSection section_ = FinanceSection::overview;
    // The month a list starts on: today's month, named when the screen is made and again at a new day.
    QString startMonthKey_;
    // Whether the person picked a list's period; one they did not pick follows the new month.
    bool incomeFilterChosen_ = false;
    bool expenseFilterChosen_ = false;
    FinanceRecordListFilter incomeFilter_;
    FinanceRecordListFilter expenseFilter_;
    int incomePage_ = 0;
    int expensePage_ = 0;
    bool reloadAfterPayments_ = false;
    bool started_ = false;
    // Which target reported an import last: its outcome is the one shown.
    bool subscriptionsImportedLast_ = false;

    // Derived, once per change.
    QList<FinanceRecordListFilter> incomeOptions_;
    QList<FinanceRecordListFilter> expenseOptions_;
    QList<YFinanceRecord> incomeRecords_;
    // A section not shown since its inputs changed; it derives when it is shown.
    bool incomeStale_ = true;
    bool expensesStale_ = true;
    quint64 seenRecordsRevision_ = 0;
    std::optional<QUuid> seenEditingRecordId_;
    QList<FinanceTimelineEntry> timeline_;
    int timelineRecordCount_ = 0;
    int timelinePaymentCount_ = 0;
    QString incomeCurrency_ = QStringLiteral("USD");
    QString expenseCurrency_ = QStringLiteral("USD");
    QList<FinanceMonthSummary> incomeSummaries_;
    QList<FinanceMonthSummary> expenseSummaries_;
    FinanceRecordStats incomeStats_;
    FinanceRecordStats expenseStats_;
    GadgetListModel<FinanceStatTile> incomeStatTiles_;
    GadgetListModel<FinanceStatTile> expenseStatTiles_;
    GadgetListModel<FinanceRecordEntry> incomeRows_;
    GadgetListModel<FinanceRecordEntry> timelineRows_;
    GadgetListModel<FinanceMonthLine> monthIncomeLines_;
    GadgetListModel<FinanceMonthLine> monthExpenseLines_;
    GadgetListModel<FinanceMonthLine> monthPaymentLines_;
    // No section of the screen loads holdings yet, so it stays empty and the sheet shows its empty state.
    GadgetListModel<FinanceMonthLine> monthHoldingLines_;
    FinanceMonthTotals monthDetailTotals_;
    QString monthDetailKey_;
    YFinanceRecordType monthDetailType_ = YFinanceRecordType::expense;
    QString monthDetailIncome_;
    QString monthDetailSpending_;
    QString monthDetailRecurring_;

    bool exporting_ = false;
    std::optional<QString> exportStatus_;
    std::optional<QString> exportError_;
};

} // namespace yorvane
