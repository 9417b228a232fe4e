#pragma once
// What the overview section shows, worked out from what the Finance screen holds: the store's overview of the
// chosen window when it came, else the records, subscriptions and payments of the context. One currency is
// shown (the resolver's); amounts in other currencies are left out, never converted. Texts for people are built
// here in the application language; nothing here reads the clock but through core/days.
#include "model/finance/finance_overview.h"
#include "model/finance/finance_record.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/locale_preferences.h"
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace yorvane {

struct FinanceOverviewInputs {
    std::optional<YFinanceOverview> overview;
    bool isOverviewLoading = false;
    QList<YFinanceRecord> records;
    QList<YFinanceCurrencyTotal> totals;
    QList<YSubscription> subscriptions;
    QList<YSubscriptionMonthlyTotal> subscriptionMonthlyTotals;
    QList<YSubscriptionPaymentOccurrence> occurrences;
    QString preferredCurrency;
    bool isPersonal = true;
    QString languageCode = QStringLiteral("en");
    LocalePreferences preferences;
};

// One metric tile; the tint is a palette token name ("success", "warning", "textTertiary").
struct FinanceOverviewTile {
    Q_GADGET
    QML_VALUE_TYPE(financeOverviewTile)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString systemImage MEMBER systemImage CONSTANT)
    Q_PROPERTY(QString tint MEMBER tint CONSTANT)
    Q_PROPERTY(QString footnote MEMBER footnote CONSTANT)
public:
    QString title;
    QString value;
    QString systemImage;
    QString tint;
    QString footnote;
    bool operator==(const FinanceOverviewTile&) const = default;
};

// A ranked expense: one record of the overview, or the records of one title summed.
struct FinanceTopItem {
    Q_GADGET
    QML_VALUE_TYPE(financeTopItem)
    Q_PROPERTY(int rank MEMBER rank CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(qint64 amountMinor MEMBER amountMinor CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
    // Points on the bar's track, at least the minimum.
    Q_PROPERTY(double barWidth MEMBER barWidth CONSTANT)
public:
    int rank = 1;
    QString title;
    qint64 amountMinor = 0;
    QString amountText;
    double barWidth = 0;
    bool operator==(const FinanceTopItem&) const = default;
};

// A row of the upcoming card: an overview payment or an active subscription's next billing.
struct FinanceUpcomingRow {
    Q_GADGET
    QML_VALUE_TYPE(financeUpcomingRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString month MEMBER month CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
public:
    QString id;
    QString day;
    QString month;
    QString name;
    // The kind word and, when the day reads, how far it lies ("Monthly · in 3 days").
    QString detail;
    QString amountText;
    bool operator==(const FinanceUpcomingRow&) const = default;
};

struct FinanceRecentExpenseRow {
    Q_GADGET
    QML_VALUE_TYPE(financeRecentExpenseRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString badge MEMBER badge CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
public:
    QString id;
    QString badge;
    QString title;
    QString amountText;
    bool operator==(const FinanceRecentExpenseRow&) const = default;
};

// One month of the cash-flow chart in the shown currency.
struct FinanceMonthlyBucket {
    Q_GADGET
    QML_VALUE_TYPE(financeMonthlyBucket)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    // As doubles for the bars: QML cannot read a qint64 member, and minor units stay exact far beyond any total.
    Q_PROPERTY(double incomeMinor READ incomeMinorValue CONSTANT)
    Q_PROPERTY(double expenseMinor READ expenseMinorValue CONSTANT)
    Q_PROPERTY(bool current MEMBER current CONSTANT)
public:
    QString key;
    QString label;
    double incomeMinorValue() const { return double(incomeMinor); }
    double expenseMinorValue() const { return double(expenseMinor); }
    qint64 incomeMinor = 0;
    // Expense records (or the overview's expense) and the subscription spending no record books.
    qint64 expenseMinor = 0;
    bool current = false;
    bool operator==(const FinanceMonthlyBucket&) const = default;
};

struct FinanceCashflowSummaryRow {
    Q_GADGET
    QML_VALUE_TYPE(financeCashflowSummaryRow)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(qint64 amountMinor MEMBER amountMinor CONSTANT)
    Q_PROPERTY(bool isNegative READ isNegative CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
    Q_PROPERTY(double barWidth MEMBER barWidth CONSTANT)
public:
    bool isNegative() const { return amountMinor < 0; }
    QString label;
    qint64 amountMinor = 0;
    QString amountText;
    double barWidth = 0;
    bool operator==(const FinanceCashflowSummaryRow&) const = default;
};

struct FinanceTrend {
    QList<FinanceMonthlyBucket> buckets;
    // The value drawn at full bar height, never below 1.
    qint64 maxValue = 1;
    qint64 netMinor = 0;
    QList<FinanceCashflowSummaryRow> rows;
    // "Last 7 months", "Last 12 months": the number of buckets shown.
    QString periodLabel;
    bool operator==(const FinanceTrend&) const = default;
};

// Everything the overview section shows, worked out together.
struct FinanceOverviewResult {
    QString currency;
    QString headerSubtitle;
    QList<FinanceOverviewTile> tiles;
    QList<FinanceTopItem> topItems;
    QList<FinanceUpcomingRow> upcoming;
    QList<FinanceRecentExpenseRow> recentExpenses;
    FinanceTrend trend;
    bool operator==(const FinanceOverviewResult&) const = default;
};

namespace FinanceOverviewFigures {

inline constexpr double kTopItemTrack = 248;
inline constexpr double kTopItemMinimum = 18;
inline constexpr double kSummaryTrack = 174;
inline constexpr double kSummaryMinimum = 18;
inline constexpr double kSummaryZero = 12;

// The figures below, all at once and equal to them, for the clock and the person's zone read once. Without a store
// overview the records are walked once for the currency, the month sums and the latest expenses, and the
// expenses of the chosen currency once more to group their titles.
FinanceOverviewResult compute(const FinanceOverviewInputs& in);

QString primaryCurrency(const FinanceOverviewInputs& in);
QString currentMonthKey();
qint64 currentMonthIncome(const FinanceOverviewInputs& in, const QString& currency);
qint64 previousMonthIncome(const FinanceOverviewInputs& in, const QString& currency);
// The month's expense records (or the overview's expense) and the subscription spending no record books yet.
qint64 spending(const FinanceOverviewInputs& in, const QString& currency);
// "-" in front of the formatted magnitude of a negative amount.
QString signedMoney(qint64 amountMinor, const QString& currency);
// "+50% vs last month", or "Last month: $0.00" when there was no income to compare with.
QString deltaLabel(qint64 current, qint64 previous, const QString& currency, const QString& languageCode);
// "+12.3%": one fraction digit, halves away from zero, a negative zero as "+0.0%".
QString percentLabel(double value);
// Active subscriptions; with none, the subscriptions of the overview's upcoming payments.
int subscriptionCount(const FinanceOverviewInputs& in);
QList<FinanceOverviewTile> tiles(const FinanceOverviewInputs& in);
QList<FinanceTopItem> topExpenses(const FinanceOverviewInputs& in, const QString& currency);
QList<YFinanceRecord> recentExpenseRecords(const FinanceOverviewInputs& in);
QList<FinanceRecentExpenseRow> recentExpenses(const FinanceOverviewInputs& in);
QList<FinanceUpcomingRow> upcoming(const FinanceOverviewInputs& in);
FinanceTrend trend(const FinanceOverviewInputs& in, const QString& currency);
// "Primary currency: EUR · 12 records · 3 subscriptions".
QString headerSubtitle(const FinanceOverviewInputs& in, const QString& currency);
// The code upper-cased; Turkish lira as "TL".
QString currencyBadge(const QString& currency);

} // namespace FinanceOverviewFigures
} // namespace yorvane
