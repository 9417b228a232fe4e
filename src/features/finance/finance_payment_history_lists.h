#pragma once
// What the payment history section derives from the reply it holds: the shown currencies, the months newest
// first, the rows and totals of the chosen month, the labels of the range and the filter, the rail's entries
// and the rows as the list shows them. Pure functions, so the list can be measured without Qt Quick.
#include "model/finance/payment_history.h"
#include "model/locale_preferences.h"
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace yorvane {

// A reference amount of a row: "-€12.50", or "CHF no rate".
struct FinancePaymentHistoryChip {
    Q_GADGET
    QML_VALUE_TYPE(financePaymentHistoryChip)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool missingRate MEMBER missingRate CONSTANT)
public:
    QString text;
    bool missingRate = false;
    bool operator==(const FinancePaymentHistoryChip&) const = default;
};

// One row of the payment list, ready to show. Tints are palette token names.
struct FinancePaymentHistoryRowEntry {
    Q_GADGET
    QML_VALUE_TYPE(financePaymentHistoryRowEntry)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString dateLabel MEMBER dateLabel CONSTANT)
    Q_PROPERTY(QString itemTitle MEMBER itemTitle CONSTANT)
    Q_PROPERTY(QString itemDetail MEMBER itemDetail CONSTANT)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel CONSTANT)
    Q_PROPERTY(QString kindTint MEMBER kindTint CONSTANT)
    Q_PROPERTY(QString originalAmount MEMBER originalAmount CONSTANT)
    Q_PROPERTY(bool income MEMBER income CONSTANT)
    Q_PROPERTY(QList<yorvane::FinancePaymentHistoryChip> chips MEMBER chips CONSTANT)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel CONSTANT)
    Q_PROPERTY(QString statusTint MEMBER statusTint CONSTANT)
public:
    QString id;
    QString dateLabel;
    QString itemTitle;
    QString itemDetail;
    QString kindLabel;
    QString kindTint;
    QString originalAmount;
    bool income = false;
    // At most three.
    QList<FinancePaymentHistoryChip> chips;
    QString statusLabel;
    QString statusTint;
    bool operator==(const FinancePaymentHistoryRowEntry&) const = default;
};

// An entry of the month rail; the first is all months (an empty key).
struct FinancePaymentHistoryMonthEntry {
    Q_GADGET
    QML_VALUE_TYPE(financePaymentHistoryMonthEntry)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(qint64 count MEMBER count CONSTANT)
    // The count as the rail shows it (the linter cannot see a qint64 member from QML).
    Q_PROPERTY(QString countText READ countText CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
public:
    QString key;
    QString title;
    QString countText() const { return QString::number(count); }
    qint64 count = 0;
    bool selected = false;
    bool operator==(const FinancePaymentHistoryMonthEntry&) const = default;
};

namespace FinancePaymentHistoryLists {

inline constexpr int kMaxChips = 3;

// The reply's reference currencies without empty texts; USD, EUR, GBP without a reply or when none is left.
QStringList displayCurrencies(const std::optional<YFinancePaymentHistoryResponse>& reply);
// Newest month first; equal keys keep reply order.
QList<YFinancePaymentHistoryMonthSummary> visibleMonthSummaries(const std::optional<YFinancePaymentHistoryResponse>& reply);
// All rows without a month, else the rows of exactly that month, in reply order.
QList<YFinancePaymentHistoryEntry> selectedRows(const std::optional<YFinancePaymentHistoryResponse>& reply,
                                                const std::optional<QString>& month);
// Distinct item keys.
int itemCount(const QList<YFinancePaymentHistoryEntry>& rows);
// The month's total in the primary currency, else the reply's, else zeros in the primary currency.
YFinancePaymentHistoryReferenceTotal selectedReferenceTotal(const std::optional<YFinancePaymentHistoryResponse>& reply,
                                                            const std::optional<QString>& month);
// One of three short sentences, by the words of the failure's own sentence or, for a failed call to the
// cloud, by its kind.
QString friendlyErrorMessage(const QString& errorText);
// "12M", "YTD", "2024" before a reply; the reply's year, "All time" or its months after.
QString rangeLabel(const std::optional<YFinancePaymentHistoryResponse>& reply, YFinancePaymentHistoryPeriod period,
                   int selectedYear, const QString& languageCode, const LocalePreferences& preferences);
QString typeLabel(YFinancePaymentHistoryEntryType type);
QString periodLabel(YFinancePaymentHistoryPeriod period);
// The day part as a medium date; the text as it came when its first ten characters are no day.
QString dateLabel(const QString& date, const QString& localeId);
FinancePaymentHistoryRowEntry rowEntry(const YFinancePaymentHistoryEntry& row, const QString& localeId,
                                       const QString& languageCode);
QList<FinancePaymentHistoryRowEntry> rowEntries(const QList<YFinancePaymentHistoryEntry>& rows,
                                                const QString& localeId, const QString& languageCode);
QList<FinancePaymentHistoryMonthEntry> monthEntries(const QList<YFinancePaymentHistoryMonthSummary>& summaries,
                                                    const std::optional<QString>& selected,
                                                    const QString& languageCode, const LocalePreferences& preferences);

} // namespace FinancePaymentHistoryLists
} // namespace yorvane
