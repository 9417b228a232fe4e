#pragma once

// The payment history of one finance context: every record, subscription payment and upcoming billing of a
// period, filtered by kind and search text, with totals per currency, the same totals in up to three reference
// currencies, one summary per month and one per item. The backend computes all of it; the client never adds up
// or converts these amounts. Day texts are "yyyy-MM-dd", month keys "yyyy-MM".

#include "model/finance/finance_record.h"
#include "model/finance/scope_context.h"
#include "model/wire_enum.h"
#include "model/y_task_scope.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// `year` is one calendar year, named by the request's separate year; every other period stands by itself.
enum class YFinancePaymentHistoryPeriod { oneMonth, threeMonths, sixMonths, nineMonths, twelveMonths, ytd, year, all };

template <> struct WireStrings<YFinancePaymentHistoryPeriod> {
    static constexpr std::array table{std::pair{YFinancePaymentHistoryPeriod::oneMonth, u"1m"},
                                      std::pair{YFinancePaymentHistoryPeriod::threeMonths, u"3m"},
                                      std::pair{YFinancePaymentHistoryPeriod::sixMonths, u"6m"},
                                      std::pair{YFinancePaymentHistoryPeriod::nineMonths, u"9m"},
                                      std::pair{YFinancePaymentHistoryPeriod::twelveMonths, u"12m"},
                                      std::pair{YFinancePaymentHistoryPeriod::ytd, u"ytd"},
                                      std::pair{YFinancePaymentHistoryPeriod::year, u"year"},
                                      std::pair{YFinancePaymentHistoryPeriod::all, u"all"}};
    static constexpr const char* name = "a payment history period";
};

// The kind filter of a request.
enum class YFinancePaymentHistoryEntryType { all, income, expense, subscription };

template <> struct WireStrings<YFinancePaymentHistoryEntryType> {
    static constexpr std::array table{std::pair{YFinancePaymentHistoryEntryType::all, u"all"},
                                      std::pair{YFinancePaymentHistoryEntryType::income, u"income"},
                                      std::pair{YFinancePaymentHistoryEntryType::expense, u"expense"},
                                      std::pair{YFinancePaymentHistoryEntryType::subscription, u"subscription"}};
    static constexpr const char* name = "a payment history filter";
};

// The kind of one row or item.
enum class YFinancePaymentHistoryEntryKind { income, expense, subscription };

template <> struct WireStrings<YFinancePaymentHistoryEntryKind> {
    static constexpr std::array table{std::pair{YFinancePaymentHistoryEntryKind::income, u"income"},
                                      std::pair{YFinancePaymentHistoryEntryKind::expense, u"expense"},
                                      std::pair{YFinancePaymentHistoryEntryKind::subscription, u"subscription"}};
    static constexpr const char* name = "a payment history kind";
};

// Where a row comes from: a finance record, a subscription payment occurrence, or a subscription's next billing.
enum class YFinancePaymentHistorySource { financeRecord, subscriptionOccurrence, subscriptionNextBilling };

template <> struct WireStrings<YFinancePaymentHistorySource> {
    static constexpr std::array table{
        std::pair{YFinancePaymentHistorySource::financeRecord, u"finance_record"},
        std::pair{YFinancePaymentHistorySource::subscriptionOccurrence, u"subscription_occurrence"},
        std::pair{YFinancePaymentHistorySource::subscriptionNextBilling, u"subscription_next_billing"}};
    static constexpr const char* name = "a payment history source";
};

// A row's amount converted into one reference currency; no amount when no exchange rate was available.
struct YFinancePaymentHistoryReferenceAmount {
    Q_GADGET
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QVariant amountMinor READ amountMinorValue)
    Q_PROPERTY(QVariant fxDate READ fxDateValue)
    Q_PROPERTY(bool missingRate MEMBER missingRate)

public:
    QString currency;
    std::optional<qint64> amountMinor;
    // The day of the exchange rate used.
    std::optional<QString> fxDate;
    bool missingRate = false;

    bool operator==(const YFinancePaymentHistoryReferenceAmount&) const = default;

    QVariant amountMinorValue() const;
    QVariant fxDateValue() const;
};

size_t qHash(const YFinancePaymentHistoryReferenceAmount& amount, size_t seed = 0);

// The rows paid in one currency.
struct YFinancePaymentHistoryCurrencyTotal {
    Q_GADGET
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(qint64 incomeMinor MEMBER incomeMinor)
    Q_PROPERTY(qint64 expenseMinor MEMBER expenseMinor)
    Q_PROPERTY(qint64 subscriptionMinor MEMBER subscriptionMinor)
    Q_PROPERTY(qint64 netMinor MEMBER netMinor)
    Q_PROPERTY(qint64 count MEMBER count)

public:
    QString currency;
    qint64 incomeMinor = 0;
    qint64 expenseMinor = 0;
    qint64 subscriptionMinor = 0;
    qint64 netMinor = 0;
    // The number of rows.
    qint64 count = 0;

    bool operator==(const YFinancePaymentHistoryCurrencyTotal&) const = default;
};

inline size_t qHash(const YFinancePaymentHistoryCurrencyTotal& t, size_t seed = 0)
{
    return qHashMulti(seed, t.currency, t.incomeMinor, t.expenseMinor, t.subscriptionMinor, t.netMinor, t.count);
}

// All rows converted into one reference currency.
struct YFinancePaymentHistoryReferenceTotal {
    Q_GADGET
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(qint64 incomeMinor MEMBER incomeMinor)
    Q_PROPERTY(qint64 expenseMinor MEMBER expenseMinor)
    Q_PROPERTY(qint64 subscriptionMinor MEMBER subscriptionMinor)
    Q_PROPERTY(qint64 netMinor MEMBER netMinor)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(qint64 missingRateCount MEMBER missingRateCount)

public:
    QString currency;
    qint64 incomeMinor = 0;
    qint64 expenseMinor = 0;
    qint64 subscriptionMinor = 0;
    qint64 netMinor = 0;
    qint64 count = 0;
    // Rows left out of the sums for want of an exchange rate.
    qint64 missingRateCount = 0;

    bool operator==(const YFinancePaymentHistoryReferenceTotal&) const = default;
};

inline size_t qHash(const YFinancePaymentHistoryReferenceTotal& t, size_t seed = 0)
{
    return qHashMulti(seed, t.currency, t.incomeMinor, t.expenseMinor, t.subscriptionMinor, t.netMinor, t.count,
                      t.missingRateCount);
}

struct YFinancePaymentHistoryMonthSummary {
    Q_GADGET
    Q_PROPERTY(QString month MEMBER month)
    Q_PROPERTY(QList<YFinancePaymentHistoryCurrencyTotal> totalsByCurrency MEMBER totalsByCurrency)
    Q_PROPERTY(QList<YFinancePaymentHistoryReferenceTotal> referenceTotals MEMBER referenceTotals)
    Q_PROPERTY(qint64 count MEMBER count)

public:
    QString month;
    QList<YFinancePaymentHistoryCurrencyTotal> totalsByCurrency;
    QList<YFinancePaymentHistoryReferenceTotal> referenceTotals;
    qint64 count = 0;

    bool operator==(const YFinancePaymentHistoryMonthSummary&) const = default;
};

inline size_t qHash(const YFinancePaymentHistoryMonthSummary& s, size_t seed = 0)
{
    return qHashMulti(seed, s.month, s.totalsByCurrency, s.referenceTotals, s.count);
}

// Everything paid for one item (rows with the same itemKey).
struct YFinancePaymentHistoryItemSummary {
    Q_GADGET
    Q_PROPERTY(QString itemKey MEMBER itemKey)
    Q_PROPERTY(QVariant itemId READ itemIdValue)
    Q_PROPERTY(QString itemLabel MEMBER itemLabel)
    Q_PROPERTY(QString entryType READ entryTypeText)
    Q_PROPERTY(QVariant providerName READ providerNameValue)
    Q_PROPERTY(QList<YFinancePaymentHistoryCurrencyTotal> totalsByCurrency MEMBER totalsByCurrency)
    Q_PROPERTY(QList<YFinancePaymentHistoryReferenceTotal> referenceTotals MEMBER referenceTotals)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(QString firstDate MEMBER firstDate)
    Q_PROPERTY(QString lastDate MEMBER lastDate)

public:
    QString itemKey;
    std::optional<QString> itemId;
    QString itemLabel;
    YFinancePaymentHistoryEntryKind entryType = YFinancePaymentHistoryEntryKind::expense;
    std::optional<QString> providerName;
    QList<YFinancePaymentHistoryCurrencyTotal> totalsByCurrency;
    QList<YFinancePaymentHistoryReferenceTotal> referenceTotals;
    qint64 count = 0;
    // The item's first and last payment day.
    QString firstDate;
    QString lastDate;

    bool operator==(const YFinancePaymentHistoryItemSummary&) const = default;

    QString entryTypeText() const { return wireString(entryType); }
    QVariant itemIdValue() const;
    QVariant providerNameValue() const;
};

size_t qHash(const YFinancePaymentHistoryItemSummary& summary, size_t seed = 0);

// One payment row.
struct YFinancePaymentHistoryEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString source READ sourceText)
    Q_PROPERTY(QString entryType READ entryTypeText)
    Q_PROPERTY(QString itemKey MEMBER itemKey)
    Q_PROPERTY(QVariant itemId READ itemIdValue)
    Q_PROPERTY(QString itemLabel MEMBER itemLabel)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant savedItemId READ savedItemIdValue)
    Q_PROPERTY(QVariant subscriptionId READ subscriptionIdValue)
    Q_PROPERTY(QVariant providerName READ providerNameValue)
    Q_PROPERTY(QVariant financeRecordId READ financeRecordIdValue)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString month MEMBER month)
    Q_PROPERTY(qint64 amountMinor MEMBER amountMinor)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QList<YFinancePaymentHistoryReferenceAmount> referenceAmounts MEMBER referenceAmounts)
    Q_PROPERTY(QVariant notes READ notesValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)

public:
    QString id;
    YFinancePaymentHistorySource source = YFinancePaymentHistorySource::financeRecord;
    YFinancePaymentHistoryEntryKind entryType = YFinancePaymentHistoryEntryKind::expense;
    // Rows with equal keys belong to one item.
    QString itemKey;
    std::optional<QString> itemId;
    QString itemLabel;
    QString title;
    std::optional<QUuid> savedItemId;
    std::optional<QUuid> subscriptionId;
    std::optional<QString> providerName;
    std::optional<QUuid> financeRecordId;
    // As the backend writes it; not validated.
    QString status;
    QString date;
    // The month key of `date`, matching YFinancePaymentHistoryMonthSummary::month.
    QString month;
    qint64 amountMinor = 0;
    QString currency;
    QList<YFinancePaymentHistoryReferenceAmount> referenceAmounts;
    std::optional<QString> notes;
    QDateTime createdAt;

    bool operator==(const YFinancePaymentHistoryEntry&) const = default;

    QString sourceText() const { return wireString(source); }
    QString entryTypeText() const { return wireString(entryType); }
    QVariant itemIdValue() const;
    QVariant savedItemIdValue() const;
    QVariant subscriptionIdValue() const;
    QVariant providerNameValue() const;
    QVariant financeRecordIdValue() const;
    QVariant notesValue() const;
};

size_t qHash(const YFinancePaymentHistoryEntry& entry, size_t seed = 0);

struct YFinancePaymentHistoryResponse {
    Q_GADGET
    Q_PROPERTY(QDateTime generatedAt MEMBER generatedAt)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QString from MEMBER from)
    Q_PROPERTY(QString to MEMBER to)
    Q_PROPERTY(QString period READ periodText)
    Q_PROPERTY(QVariant year READ yearValue)
    Q_PROPERTY(QVariant query READ queryValue)
    Q_PROPERTY(QString entryType READ entryTypeText)
    Q_PROPERTY(QString baseCurrency MEMBER baseCurrency)
    Q_PROPERTY(QStringList referenceCurrencies MEMBER referenceCurrencies)
    Q_PROPERTY(QList<YFinancePaymentHistoryCurrencyTotal> totalsByCurrency MEMBER totalsByCurrency)
    Q_PROPERTY(QList<YFinancePaymentHistoryReferenceTotal> referenceTotals MEMBER referenceTotals)
    Q_PROPERTY(QList<YFinancePaymentHistoryMonthSummary> monthSummaries MEMBER monthSummaries)
    Q_PROPERTY(QList<YFinancePaymentHistoryItemSummary> itemSummaries MEMBER itemSummaries)
    Q_PROPERTY(QList<YFinancePaymentHistoryEntry> rows MEMBER rows)

public:
    QDateTime generatedAt;
    YTaskScope scope = YTaskScope::personal;
    std::optional<QUuid> projectId;
    // The covered range as day texts; their first seven characters are month keys.
    QString from;
    QString to;
    YFinancePaymentHistoryPeriod period = YFinancePaymentHistoryPeriod::oneMonth;
    // The calendar year of the period `year`.
    std::optional<qint64> year;
    // The search text that was applied.
    std::optional<QString> query;
    YFinancePaymentHistoryEntryType entryType = YFinancePaymentHistoryEntryType::all;
    QString baseCurrency;
    // In order; the first is the screen's primary currency.
    QStringList referenceCurrencies;
    QList<YFinancePaymentHistoryCurrencyTotal> totalsByCurrency;
    QList<YFinancePaymentHistoryReferenceTotal> referenceTotals;
    QList<YFinancePaymentHistoryMonthSummary> monthSummaries;
    QList<YFinancePaymentHistoryItemSummary> itemSummaries;
    QList<YFinancePaymentHistoryEntry> rows;

    bool operator==(const YFinancePaymentHistoryResponse&) const = default;

    // The reply of a store that answers without the backend: generated now, the context's scope and project,
    // `from` and `to` both today, the request echoed, base currency USD, reference currencies USD, EUR, GBP, and
    // no totals, summaries or rows.
    static YFinancePaymentHistoryResponse emptyReply(const FinanceContext& context,
                                                     YFinancePaymentHistoryPeriod period,
                                                     YFinancePaymentHistoryEntryType entryType,
                                                     const std::optional<QString>& query,
                                                     const std::optional<qint64>& year);

    QString scopeText() const { return wireString(scope); }
    QString periodText() const { return wireString(period); }
    QString entryTypeText() const { return wireString(entryType); }
    QVariant projectIdValue() const;
    QVariant yearValue() const;
    QVariant queryValue() const;
};

} // namespace yorvane
