#pragma once

// What the income and expense sections derive from the loaded records and subscription payments: the records
// and payments of a period, the period menu, the month rail, the statistics, the section currency and the
// expense timeline. Pure functions of their inputs; "now" is the month key passed in.
//
// One payment counts once: a payment an expense record books (its financeRecordId is set) counts through
// that record, and the timeline lists the payment, not the record a listed payment points to.

#include "features/finance/finance_month_summary.h"
#include "features/finance/finance_record_list_filter.h"
#include "model/finance/finance_record.h"
#include "model/finance/subscription_payment_occurrence.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

namespace yorvane {

// One row of the expense timeline: an expense record or a subscription payment.
struct FinanceTimelineEntry {
    // Exactly one of the two is set.
    std::optional<YFinanceRecord> record;
    std::optional<YSubscriptionPaymentOccurrence> occurrence;
    // The record's title or the payment's subscription name.
    QString title;
    QString day;

    bool operator==(const FinanceTimelineEntry&) const = default;
};

// The selected period's total and entry count, and the comparison period's title and total.
struct FinanceRecordStats {
    qint64 amountMinor = 0;
    qint64 count = 0;
    QString comparisonTitle;
    qint64 comparisonAmountMinor = 0;

    bool operator==(const FinanceRecordStats&) const = default;
};

namespace FinanceBoardLists {

using NameOf = std::function<QString(const QUuid& subscriptionId)>;

// The month keys `count` months back to the current one, oldest first.
QStringList recentMonthKeys(int count, const QString& currentMonthKey);

// Records of the type in the period: day descending, equal days by title (plain text order); stable.
QList<YFinanceRecord> filteredRecords(const QList<YFinanceRecord>& records, YFinanceRecordType type,
                                      const FinanceRecordListFilter& filter, const QString& currentMonthKey);
// The newest month, not after the current one, holding a record of the type.
std::optional<QString> latestRecordMonthKey(const QList<YFinanceRecord>& records, YFinanceRecordType type,
                                            const QString& currentMonthKey);
// The filter after a load: an empty current month moves to the newest month with a record of the type.
std::optional<FinanceRecordListFilter> reconciledFilter(const QList<YFinanceRecord>& records, YFinanceRecordType type,
                                                        const FinanceRecordListFilter& filter,
                                                        const QString& currentMonthKey);
// Up to 12 months (the current and five before it always, plus months with entries, never a future one),
// newest first, then the last 3 months, the last 6 months and all time.
QList<FinanceRecordListFilter> filterOptions(const QList<YFinanceRecord>& records, YFinanceRecordType type,
                                             const QList<YSubscriptionPaymentOccurrence>& displayable,
                                             const QString& currentMonthKey);

// Pending and paid payments of months up to the current one, in their given order.
QList<YSubscriptionPaymentOccurrence> displayableOccurrences(const QList<YSubscriptionPaymentOccurrence>& all,
                                                             const QString& currentMonthKey);
// The displayable payments of the period: day descending, equal days by subscription name; stable.
QList<YSubscriptionPaymentOccurrence> filteredOccurrences(const QList<YSubscriptionPaymentOccurrence>& displayable,
                                                          const FinanceRecordListFilter& filter,
                                                          const QString& currentMonthKey, const NameOf& nameOf);
// Every payment due in the month, whatever its status, in the same order.
QList<YSubscriptionPaymentOccurrence> monthOccurrences(const QList<YSubscriptionPaymentOccurrence>& all,
                                                       const QString& monthKey, const NameOf& nameOf);

// The currency a section sums in: the preferred one when a record of the type has it, else the heaviest
// currency of those records (absolute amounts; ties by code), else the preferred code, else USD.
QString sectionCurrency(const QList<YFinanceRecord>& records, YFinanceRecordType type, const QString& preferred);

// The five months before the current one, newest first, each with its entries in the currency; months with
// no entry are left out. Expenses count the displayable payments no record books.
QList<FinanceMonthSummary> monthSummaries(const QList<YFinanceRecord>& records,
                                          const QList<YSubscriptionPaymentOccurrence>& displayable,
                                          YFinanceRecordType type, const QString& currency,
                                          const QString& currentMonthKey);

// The statistics strip of a section in its currency.
FinanceRecordStats stats(const QList<YFinanceRecord>& records, const QList<YSubscriptionPaymentOccurrence>& displayable,
                         YFinanceRecordType type, const QString& currency, const FinanceRecordListFilter& filter,
                         const QString& currentMonthKey, const QString& languageCode);

// The expense records and the payments of the period in one list: day descending, equal days by title. A
// record a listed payment books is left out; the payment stands for it.
QList<FinanceTimelineEntry> timeline(const QList<YFinanceRecord>& expenses,
                                     const QList<YSubscriptionPaymentOccurrence>& occurrences, const NameOf& nameOf);

} // namespace FinanceBoardLists

} // namespace yorvane
