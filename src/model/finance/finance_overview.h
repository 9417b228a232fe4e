#pragma once

// The finance overview of one context over a window of months, as a store computed it: this and last month's
// totals per currency and their differences, one bucket per month, the largest and latest expenses, upcoming
// subscription payments, the subscription run rate per currency, and the investment and savings totals. Every
// amount stays in its own currency; the lists keep the order in which the store delivered them.

#include "core/json.h"
#include "model/finance/finance_record.h"
#include "model/finance/investment_summary.h"
#include "model/finance/subscription_payment_occurrence.h"
#include "model/vault/y_vault_record_type.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

namespace yorvane {

// The length of the overview window; the raw value is the number of months.
enum class YFinanceOverviewMonths { one = 1, three = 3, six = 6, nine = 9, twelve = 12 };

// The window of that many months; nothing for any other number.
std::optional<YFinanceOverviewMonths> financeOverviewMonths(qint64 rawValue);
// The five windows in ascending order.
QList<YFinanceOverviewMonths> allFinanceOverviewMonths();

namespace json {
// The bare number of months; any other number is a decoding error.
template <> struct JsonTraits<YFinanceOverviewMonths> {
    static std::optional<YFinanceOverviewMonths> from(const QJsonValue& v);
    static QJsonValue to(YFinanceOverviewMonths v) { return static_cast<int>(v); }
    static constexpr const char* name = "a window of 1, 3, 6, 9 or 12 months";
};
} // namespace json

// One calendar month: its first and last day and the totals of the records dated inside it.
struct YFinanceOverviewMonthWindow {
    Q_GADGET
    Q_PROPERTY(QString from MEMBER from)
    Q_PROPERTY(QString to MEMBER to)
    Q_PROPERTY(QList<YFinanceCurrencyTotal> totalsByCurrency MEMBER totalsByCurrency)

public:
    QString from;
    QString to;
    QList<YFinanceCurrencyTotal> totalsByCurrency;

    bool operator==(const YFinanceOverviewMonthWindow&) const = default;

    static YFinanceOverviewMonthWindow fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YFinanceOverviewMonthWindow& w, size_t seed = 0)
{
    return qHashMulti(seed, w.from, w.to, w.totalsByCurrency);
}

// One month of the window, by its "yyyy-MM" key.
struct YFinanceOverviewMonthTotals {
    Q_GADGET
    Q_PROPERTY(QString month MEMBER month)
    Q_PROPERTY(QList<YFinanceCurrencyTotal> totalsByCurrency MEMBER totalsByCurrency)

public:
    QString month;
    QList<YFinanceCurrencyTotal> totalsByCurrency;

    bool operator==(const YFinanceOverviewMonthTotals&) const = default;

    static YFinanceOverviewMonthTotals fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YFinanceOverviewMonthTotals& t, size_t seed = 0)
{
    return qHashMulti(seed, t.month, t.totalsByCurrency);
}

// This month minus last month, in one currency.
struct YFinanceOverviewComparisonByCurrency {
    Q_GADGET
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(qint64 incomeDeltaMinor MEMBER incomeDeltaMinor)
    Q_PROPERTY(qint64 expenseDeltaMinor MEMBER expenseDeltaMinor)
    Q_PROPERTY(qint64 balanceDeltaMinor MEMBER balanceDeltaMinor)

public:
    QString currency;
    qint64 incomeDeltaMinor = 0;
    qint64 expenseDeltaMinor = 0;
    qint64 balanceDeltaMinor = 0;

    bool operator==(const YFinanceOverviewComparisonByCurrency&) const = default;

    static YFinanceOverviewComparisonByCurrency fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YFinanceOverviewComparisonByCurrency& c, size_t seed = 0)
{
    return qHashMulti(seed, c.currency, c.incomeDeltaMinor, c.expenseDeltaMinor, c.balanceDeltaMinor);
}

// One upcoming payment of an active subscription.
struct YFinanceOverviewSubscriptionPayment {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QUuid subscriptionId MEMBER subscriptionId)
    Q_PROPERTY(QString subscriptionName MEMBER subscriptionName)
    Q_PROPERTY(QVariant providerName READ providerNameValue)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QVariant vaultRecordId READ vaultRecordIdValue)
    Q_PROPERTY(QVariant vaultRecordType READ vaultRecordTypeValue)
    Q_PROPERTY(QVariant financeRecordId READ financeRecordIdValue)
    Q_PROPERTY(QString dueOn MEMBER dueOn)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(qint64 amountMinor MEMBER amountMinor)
    Q_PROPERTY(QString currency MEMBER currency)

public:
    // Opaque identity of the row.
    QString id;
    // Where the row comes from, as sent ("subscription_next_billing" for a subscription's next billing day).
    QString source;
    QUuid subscriptionId;
    QString subscriptionName;
    std::optional<QString> providerName;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    std::optional<QUuid> vaultRecordId;
    std::optional<YVaultRecordType> vaultRecordType;
    // The expense record made when the payment was paid.
    std::optional<QUuid> financeRecordId;
    // "yyyy-MM-dd", kept as text.
    QString dueOn;
    YSubscriptionPaymentOccurrenceStatus status = YSubscriptionPaymentOccurrenceStatus::pending;
    qint64 amountMinor = 0;
    QString currency;

    bool operator==(const YFinanceOverviewSubscriptionPayment&) const = default;

    static YFinanceOverviewSubscriptionPayment fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString scopeText() const { return wireString(scope); }
    QString statusText() const { return wireString(status); }
    QVariant providerNameValue() const;
    QVariant projectIdValue() const;
    QVariant vaultRecordIdValue() const;
    QVariant vaultRecordTypeValue() const;
    QVariant financeRecordIdValue() const;
};

size_t qHash(const YFinanceOverviewSubscriptionPayment& payment, size_t seed = 0);

// The monthly subscription cost of one currency.
struct YFinanceOverviewRunRateByCurrency {
    Q_GADGET
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(qint64 monthlyExpenseMinor MEMBER monthlyExpenseMinor)

public:
    QString currency;
    qint64 monthlyExpenseMinor = 0;

    bool operator==(const YFinanceOverviewRunRateByCurrency&) const = default;

    static YFinanceOverviewRunRateByCurrency fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YFinanceOverviewRunRateByCurrency& r, size_t seed = 0)
{
    return qHashMulti(seed, r.currency, r.monthlyExpenseMinor);
}

// Savings figures as decimal texts ("0.00"), carried exactly as delivered.
struct YFinanceOverviewSavingsTotals {
    Q_GADGET
    Q_PROPERTY(QString cashSavingsTotal MEMBER cashSavingsTotal)
    Q_PROPERTY(QString investmentSavingsTotal MEMBER investmentSavingsTotal)
    Q_PROPERTY(QString totalSavings MEMBER totalSavings)

public:
    QString cashSavingsTotal;
    QString investmentSavingsTotal;
    QString totalSavings;

    bool operator==(const YFinanceOverviewSavingsTotals&) const = default;

    static YFinanceOverviewSavingsTotals fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const YFinanceOverviewSavingsTotals& t, size_t seed = 0)
{
    return qHashMulti(seed, t.cashSavingsTotal, t.investmentSavingsTotal, t.totalSavings);
}

struct YFinanceOverview {
    Q_GADGET
    Q_PROPERTY(QDateTime generatedAt MEMBER generatedAt)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(int selectedMonths READ selectedMonthsValue)
    Q_PROPERTY(YFinanceOverviewMonthWindow currentMonth MEMBER currentMonth)
    Q_PROPERTY(YFinanceOverviewMonthWindow previousMonth MEMBER previousMonth)
    Q_PROPERTY(QList<YFinanceOverviewComparisonByCurrency> comparisonByCurrency MEMBER comparisonByCurrency)
    Q_PROPERTY(QList<YFinanceOverviewMonthTotals> monthBuckets MEMBER monthBuckets)
    Q_PROPERTY(QList<YFinanceRecord> topExpenses MEMBER topExpenses)
    Q_PROPERTY(QList<YFinanceRecord> recentExpenses MEMBER recentExpenses)
    Q_PROPERTY(QList<YFinanceOverviewSubscriptionPayment> upcomingSubscriptionPayments MEMBER
                   upcomingSubscriptionPayments)
    Q_PROPERTY(QList<YFinanceOverviewRunRateByCurrency> subscriptionMonthlyRunRateByCurrency MEMBER
                   subscriptionMonthlyRunRateByCurrency)
    Q_PROPERTY(YFinanceInvestmentSummary investments MEMBER investments)
    Q_PROPERTY(YFinanceOverviewSavingsTotals savings MEMBER savings)

public:
    QDateTime generatedAt;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    YFinanceOverviewMonths selectedMonths = YFinanceOverviewMonths::one;
    // The calendar month that holds today, and the one before it.
    YFinanceOverviewMonthWindow currentMonth;
    YFinanceOverviewMonthWindow previousMonth;
    QList<YFinanceOverviewComparisonByCurrency> comparisonByCurrency;
    // Oldest first, ending with the current month.
    QList<YFinanceOverviewMonthTotals> monthBuckets;
    // The current month's largest expenses, largest first.
    QList<YFinanceRecord> topExpenses;
    // The latest expenses, newest first.
    QList<YFinanceRecord> recentExpenses;
    QList<YFinanceOverviewSubscriptionPayment> upcomingSubscriptionPayments;
    QList<YFinanceOverviewRunRateByCurrency> subscriptionMonthlyRunRateByCurrency;
    YFinanceInvestmentSummary investments = YFinanceInvestmentSummary::empty();
    YFinanceOverviewSavingsTotals savings;

    bool operator==(const YFinanceOverview&) const = default;

    // Keys are the field names; non-optional fields are required, optional ones are left out when absent.
    static YFinanceOverview fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString scopeText() const { return wireString(scope); }
    QVariant projectIdValue() const;
    int selectedMonthsValue() const { return static_cast<int>(selectedMonths); }
};

} // namespace yorvane
