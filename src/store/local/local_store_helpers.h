#pragma once

// The small pure helpers of the local store's operations: day keys, the next occurrence of a repeating task,
// stored file names and per-currency totals. Safe on any thread; none reads or writes records.

#include "model/finance/finance_record.h"
#include "model/finance/subscription.h"
#include "model/finance/subscription_list.h"
#include "model/y_task.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <optional>

namespace yorvane {

class LocalStoreHelpers {
public:
    // ---- Days ("yyyy-MM-dd", ASCII, Gregorian) ----

    // The civil day of an instant in the person's zone: late evening west of UTC is still that evening's day.
    static QString calendarDay(const QDateTime& moment);
    // The day that many civil days later (earlier when negative), the same in every time zone; nothing for
    // a text that is no day.
    static std::optional<QString> addDays(QStringView day, qint64 days);

    // ---- Tasks ----

    // 09:00 of the day in the person's zone now, as a UTC instant: the moment a due given as a day stands for.
    // Nothing when the text is no day key.
    static std::optional<QDateTime> dueMomentOf(QStringView day);
    // A task's due moment: from its kept due day where it has one (LocalTaskRecord::dueDay), else its due time.
    static std::optional<QDateTime> dueAtOf(const std::optional<QString>& dueDay,
                                            const std::optional<QDateTime>& dueAt);

    // The anchor day to keep with a task whose due time or rule was just set: for a repeating task the day of
    // its due time, else of its making, in the person's zone now; none for a task that does not repeat.
    static std::optional<QString> anchorDayFor(const std::optional<QString>& recurrence,
                                               const std::optional<QDateTime>& dueAt, const QDateTime& createdAt);
    // The day a repeating task's occurrences count from: the kept anchor, else (a row written without one)
    // the day of its due time, else of its making, in the person's zone.
    static QString anchorDayOf(const std::optional<QString>& kept, const std::optional<QDateTime>& dueAt,
                               const QDateTime& createdAt);

    // The task with nextOccurrenceAt recomputed: for a repeating task whose rule reads, the first occurrence
    // on or after the later of its anchor day and today; otherwise (no rule, an empty or unreadable rule, no
    // occurrence within the engine's horizon) none.
    static YTask normalized(YTask task, const QString& anchorDay);
    // The same with today's day key given, so that a list of tasks reads the zone once.
    static YTask normalized(YTask task, const QString& anchorDay, const QString& today);

    // ---- Stored document files ----

    // A document name made usable as one file name: trimmed; each of \ / : * ? " < > | becomes "-"; runs of
    // white space become one blank; at most 240 user-perceived characters. "Document" when nothing is left,
    // and also for "." and ".." (which would name a folder, not a file); a NUL becomes "-".
    static QString safeFileName(const QString& name);
    // Removes a stored file; any failure (no such file, no permission) is ignored.
    static void deleteLocalDocumentFile(const QString& path);

    // ---- Money ----

    // The price per month of a billing period, rounded half away from zero; a count below 2 counts as 1.
    // Weekly: amount × 52 ÷ (12 × n); monthly: amount ÷ n; yearly: amount ÷ (12 × n); custom: none.
    static std::optional<qint64> subscriptionMonthlyEquivalentMinor(qint64 amountMinor,
                                                                    YSubscriptionBillingInterval billingInterval,
                                                                    qint64 billingIntervalCount);
    // The monthly run rate per currency of the active subscriptions that have a monthly equivalent, ordered by
    // currency code.
    static QList<YSubscriptionMonthlyTotal> subscriptionMonthlyTotals(const QList<YSubscription>& subscriptions);
    // Income, expense and balance per currency of every record given, ordered by currency code.
    static QList<YFinanceCurrencyTotal> financeTotals(const QList<YFinanceRecord>& records);
};

} // namespace yorvane
