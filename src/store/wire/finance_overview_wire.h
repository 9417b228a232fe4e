#pragma once

// The backend's JSON for the finance overview of one context and window. Replies are read after the backend
// client has turned snake_case keys into camelCase (json::camelCaseKeys): a required key that is missing, null or
// of another JSON type fails the whole overview, inside any nested object or array element too; optional keys may
// be missing or null; other keys are ignored. Mapping (toModel) never throws: only a scope or window outside its
// raw values makes the whole overview give nothing; a record or payment row that does not map is left out.

#include "model/finance/finance_overview.h"
#include "store/wire/finance_record_wire.h"
#include "store/wire/finance_wire.h"
#include "store/wire/investment_wire.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace yorvane {

struct FinanceOverviewMonthWindowDTO {
    QString from;
    QString to;
    QList<FinanceCurrencyTotalDTO> totalsByCurrency;

    static FinanceOverviewMonthWindowDTO fromJson(const QJsonObject& object);
    // The days as sent, each total's currency upper-cased.
    YFinanceOverviewMonthWindow toModel() const;
};

struct FinanceOverviewMonthTotalsDTO {
    QString month;
    QList<FinanceCurrencyTotalDTO> totalsByCurrency;

    static FinanceOverviewMonthTotalsDTO fromJson(const QJsonObject& object);
    YFinanceOverviewMonthTotals toModel() const;
};

struct FinanceOverviewComparisonByCurrencyDTO {
    QString currency;
    qint64 incomeDeltaMinor = 0;
    qint64 expenseDeltaMinor = 0;
    qint64 balanceDeltaMinor = 0;

    static FinanceOverviewComparisonByCurrencyDTO fromJson(const QJsonObject& object);
    YFinanceOverviewComparisonByCurrency toModel() const;
};

struct FinanceOverviewSubscriptionPaymentDTO {
    QString id;
    QString source;
    QString subscriptionId;
    QString subscriptionName;
    std::optional<QString> providerName;
    QString scope;
    std::optional<QString> projectId;
    std::optional<QString> vaultRecordId;
    std::optional<QString> vaultRecordType;
    std::optional<QString> financeRecordId;
    QString dueOn;
    QString status;
    qint64 amountMinor = 0;
    QString currency;

    static FinanceOverviewSubscriptionPaymentDTO fromJson(const QJsonObject& object);
    // Nothing when the subscription id is no UUID, or the scope or status is not exactly one of its raw values.
    // Optional ids that are no UUID, and a vault record type other than "domain", "social" or "email", become
    // absent without rejecting the row; the currency is upper-cased.
    std::optional<YFinanceOverviewSubscriptionPayment> toModel() const;
};

struct FinanceOverviewRunRateByCurrencyDTO {
    QString currency;
    qint64 monthlyExpenseMinor = 0;

    static FinanceOverviewRunRateByCurrencyDTO fromJson(const QJsonObject& object);
    YFinanceOverviewRunRateByCurrency toModel() const;
};

// Each key is required; its value is read leniently as a decimal amount (null reads "0").
struct FinanceOverviewSavingsTotalsDTO {
    FinanceDecimalStringDTO cashSavingsTotal;
    FinanceDecimalStringDTO investmentSavingsTotal;
    FinanceDecimalStringDTO totalSavings;

    static FinanceOverviewSavingsTotalsDTO fromJson(const QJsonObject& object);
    YFinanceOverviewSavingsTotals toModel() const;
};

// Reply of the overview request.
struct FinanceOverviewResponseDTO {
    std::optional<QString> generatedAt;
    QString scope;
    std::optional<QString> projectId;
    qint64 selectedMonths = 0;
    FinanceOverviewMonthWindowDTO currentMonth;
    FinanceOverviewMonthWindowDTO previousMonth;
    QList<FinanceOverviewComparisonByCurrencyDTO> comparisonByCurrency;
    QList<FinanceOverviewMonthTotalsDTO> monthBuckets;
    QList<FinanceRecordDTO> topExpenses;
    QList<FinanceRecordDTO> recentExpenses;
    QList<FinanceOverviewSubscriptionPaymentDTO> upcomingSubscriptionPayments;
    QList<FinanceOverviewRunRateByCurrencyDTO> subscriptionMonthlyRunRateByCurrency;
    FinanceInvestmentSummaryDTO investments;
    FinanceOverviewSavingsTotalsDTO savings;

    static FinanceOverviewResponseDTO fromJson(const QJsonObject& object);
    // Nothing when the scope is not exactly "personal" or "project" or the window is not 1, 3, 6, 9 or 12
    // months. An unreadable generation time becomes the time of mapping; a project id that is no UUID becomes
    // absent; every currency is upper-cased; lists keep the order received.
    std::optional<YFinanceOverview> toModel() const;
};

} // namespace yorvane
