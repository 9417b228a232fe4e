/*
 * Computes values for the local store's operations from what is passed in, apart from the person's
 * time zone and today's day, which are read at the call, and one helper that deletes a file. Due
 * days become instants and anchor days, and normalized() feeds the anchor and today's key to the
 * recurrence engine. The money helpers work in minor units and stop at the edge of the 64-bit
 * range; the totals gather in a QMap keyed by currency, which gives them their order.
 */
#include "store/local/local_store_helpers.h"

#include "core/days.h"
#include "model/local_recurrence_engine.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

constexpr qsizetype maxFileNameLength = 240;

// Cuts between user-perceived characters, so a letter never loses its combining accent. With "e",
// a combining acute and "x", a count of 1 finds its first boundary at position 2 and keeps both
// code units of the accented letter. A text with fewer characters than the count comes back whole.
QString leftGraphemes(const QString& text, qsizetype count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype taken = 0;
    while (finder.toNextBoundary() != -1) {
        if (++taken == count)
            return text.left(finder.position());
    }
    return text;
}

// Sums that would leave the 64-bit range stay at its edge instead of wrapping.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (!__builtin_add_overflow(a, b, &out))
        return out;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which edge was passed.
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 saturatingSubtract(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (!__builtin_sub_overflow(a, b, &out))
        return out;
    // Subtracting a negative number can only overflow upwards: 0 minus the smallest qint64 gives
    // the largest.
    return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

// The range is checked before the cast because converting a double that does not fit is undefined
// behaviour. The lower test is a strict one, as -2^63 itself is a valid qint64.
qint64 roundToInt64(double value)
{
    const double rounded = std::round(value);
    // 2^63 is exactly representable; anything at or beyond it has no qint64.
    if (rounded >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (rounded < -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

} // namespace

QString LocalStoreHelpers::calendarDay(const QDateTime& moment) { return personDayKeyOf(moment); }

std::optional<QString> LocalStoreHelpers::addDays(QStringView day, qint64 count)
{
    return days::addDays(day, count);
}

std::optional<QDateTime> LocalStoreHelpers::dueMomentOf(QStringView day)
{
    const std::optional<QDate> date = days::parseDayKey(day);
    if (!date)
        return std::nullopt;
    // The zone's offset on that date applies: in a zone two hours ahead of UTC, 09:00 becomes
    // 07:00 UTC.
    return QDateTime(*date, QTime(9, 0), PersonTimeZone::current()).toUTC();
}

std::optional<QDateTime> LocalStoreHelpers::dueAtOf(const std::optional<QString>& dueDay,
                                                    const std::optional<QDateTime>& dueAt)
{
    // The kept day wins over the stored instant, so the due moment follows the person when the
    // zone changes. A day that does not parse falls back to dueAt.
    if (dueDay) {
        if (std::optional<QDateTime> moment = dueMomentOf(*dueDay))
            return moment;
    }
    return dueAt;
}

std::optional<QString> LocalStoreHelpers::anchorDayFor(const std::optional<QString>& recurrence,
                                                       const std::optional<QDateTime>& dueAt,
                                                       const QDateTime& createdAt)
{
    // An empty rule counts as no rule, as it does in normalized().
    if (!recurrence || recurrence->isEmpty())
        return std::nullopt;
    return calendarDay(dueAt.value_or(createdAt));
}

QString LocalStoreHelpers::anchorDayOf(const std::optional<QString>& kept, const std::optional<QDateTime>& dueAt,
                                       const QDateTime& createdAt)
{
    // A kept anchor that is no day key is passed over, so the result can be handed on as a day.
    if (kept && days::parseDayKey(*kept))
        return *kept;
    return calendarDay(dueAt.value_or(createdAt));
}

YTask LocalStoreHelpers::normalized(YTask task, const QString& anchorDay)
{
    return normalized(std::move(task), anchorDay, personTodayKey());
}

YTask LocalStoreHelpers::normalized(YTask task, const QString& anchorDay, const QString& today)
{
    // Cleared first, so that each early return below leaves no outdated occurrence on the task.
    task.nextOccurrenceAt.reset();
    if (!task.recurrence || task.recurrence->isEmpty())
        return task;
    LocalRecurrenceRule rule;
    try {
        rule = LocalRecurrenceEngine::parse(*task.recurrence);
    } catch (const LocalRecurrenceError&) {
        // A rule that does not parse leaves the task usable, just without a next occurrence; other
        // exceptions pass through.
        return task;
    }
    task.nextOccurrenceAt = LocalRecurrenceEngine::nextOccurrence(rule, anchorDay, today);
    return task;
}

QString LocalStoreHelpers::safeFileName(const QString& name)
{
    // The order matters: the reserved names are tested last, on the text as it will be used. "
    // a/b:  c " is trimmed, becomes "a-b-  c" and ends as "a-b- c".
    QString text = name.trimmed();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case u'\\':
        case u'/':
        case u':':
        case u'*':
        case u'?':
        case u'"':
        case u'<':
        case u'>':
        case u'|':
        case u'\0':
            c = u'-';
            break;
        default:
            break;
        }
    }
    // With Unicode properties on, \s also matches blanks beyond ASCII, such as the no-break space.
    // Being static, the pattern is built once.
    static const QRegularExpression whiteSpace(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    text.replace(whiteSpace, u" "_s);
    if (text.isEmpty() || text == u"."_s || text == u".."_s)
        return u"Document"_s;
    return leftGraphemes(text, maxFileNameLength);
}

void LocalStoreHelpers::deleteLocalDocumentFile(const QString& path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

std::optional<qint64>
LocalStoreHelpers::subscriptionMonthlyEquivalentMinor(qint64 amountMinor, YSubscriptionBillingInterval billingInterval,
                                                      qint64 billingIntervalCount)
{
    // Zero and negative counts become 1 too, which keeps the divisors below from being zero.
    const double n = billingIntervalCount < 2 ? 1.0 : double(billingIntervalCount);
    const double amount = double(amountMinor);
    switch (billingInterval) {
    case YSubscriptionBillingInterval::weekly:
        // 52 weeks spread over 12 months: 1000 every 2 weeks is 52000 / 24 = 2166.67, rounded to
        // 2167.
        return roundToInt64(amount * 52.0 / (12.0 * n));
    case YSubscriptionBillingInterval::monthly:
        return roundToInt64(amount / n);
    case YSubscriptionBillingInterval::yearly:
        return roundToInt64(amount / (12.0 * n));
    case YSubscriptionBillingInterval::custom:
        return std::nullopt;
    }
    return std::nullopt;
}

QList<YSubscriptionMonthlyTotal> LocalStoreHelpers::subscriptionMonthlyTotals(const QList<YSubscription>& subscriptions)
{
    QMap<QString, qint64> sums;
    for (const YSubscription& subscription : subscriptions) {
        // Skipped subscriptions create no entry, so a currency with nothing to count is missing
        // from the result rather than listed with 0.
        if (subscription.status != YSubscriptionStatus::active || !subscription.monthlyEquivalentMinor)
            continue;
        sums[subscription.currency]
            = saturatingAdd(sums.value(subscription.currency), *subscription.monthlyEquivalentMinor);
    }
    QList<YSubscriptionMonthlyTotal> out;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        out.append(YSubscriptionMonthlyTotal{it.key(), it.value()});
    return out;
}

QList<YFinanceCurrencyTotal> LocalStoreHelpers::financeTotals(const QList<YFinanceRecord>& records)
{
    QMap<QString, YFinanceCurrencyTotal> sums;
    for (const YFinanceRecord& record : records) {
        // The first record of a currency creates its entry with zero sums, so a currency with
        // income alone still shows an expense of 0.
        YFinanceCurrencyTotal& total = sums[record.currency];
        total.currency = record.currency;
        // Whatever is not income is added to the expenses.
        if (record.type == YFinanceRecordType::income)
            total.incomeMinor = saturatingAdd(total.incomeMinor, record.amountMinor);
        else
            total.expenseMinor = saturatingAdd(total.expenseMinor, record.amountMinor);
    }
    QList<YFinanceCurrencyTotal> out;
    for (YFinanceCurrencyTotal total : std::as_const(sums)) {
        // The balance is taken once both sums are complete, and may be negative: 500 in and 800
        // out give -300.
        total.balanceMinor = saturatingSubtract(total.incomeMinor, total.expenseMinor);
        out.append(total);
    }
    return out;
}

} // namespace yorvane
