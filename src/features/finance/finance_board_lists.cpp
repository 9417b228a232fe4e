/*
 * Works out what the finance lists show: the records and subscription payments of a period in
 * display order, the period choices, the currency of a section, and the sums per period and month.
 * Everything is a function of its arguments, with the current month passed in as a key, so no
 * state is kept between calls. Days and months are text, "yyyy-MM-dd" and "yyyy-MM", whose
 * alphabetical order is also their order in time; comparisons and sorting rely on that. Payments
 * count as expenses only, and one that books a record is counted through that record. The
 * functions taking `displayable` expect a list that already went through
 * `displayableOccurrences()`.
 */
#include "features/finance/finance_board_lists.h"

#include "core/days.h"
#include "core/saturating.h"
#include "features/finance/finance_draft_currency.h"
#include "localization/app_localization.h"

#include <QSet>
#include <QStringView>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane::FinanceBoardLists {

namespace {

using Status = YSubscriptionPaymentOccurrenceStatus;

// Steps across year ends, so "2024-01" shifted by -1 gives "2023-12". A key that does not parse
// comes back unchanged, which means a loop over offsets then yields the same key each time.
QString shiftedMonth(const QString& monthKey, int months)
{
    const std::optional<QDate> month = days::parseMonthKey(monthKey);
    if (!month)
        return monthKey;
    return days::monthKey(days::addMonthsClamped(*month, months));
}

// Returns a view into `day` without copying, so the string must outlive the result. Never pass a
// temporary and keep the view.
QStringView monthOf(const QString& day) { return QStringView(day).left(7); }

// A day's month is one of the keys (a handful: a linear look is cheaper than hashing every day).
bool inMonths(const QString& day, const QStringList& keys)
{
    // A text too short to hold a month belongs to no month, so an empty or broken day is left out
    // here.
    if (day.size() < 7)
        return false;
    const QStringView month = monthOf(day);
    for (const QString& key : keys)
        if (month == key)
            return true;
    return false;
}

// Whether a day belongs to the period.
class PeriodMatcher {
public:
    // The month keys are worked out once per matcher, so testing a long list costs no date
    // arithmetic per entry. Only the kind with a month count needs them.
    PeriodMatcher(const FinanceRecordListFilter& filter, const QString& currentMonthKey)
        : filter_(filter)
    {
        if (filter.kind == FinanceRecordListFilter::Kind::recentMonths)
            keys_ = recentMonthKeys(filter.count, currentMonthKey);
    }
    bool matches(const QString& day) const
    {
        switch (filter_.kind) {
        case FinanceRecordListFilter::Kind::month:
            // A prefix test is enough: "2024-05-17" starts with "2024-05". No date is parsed, so
            // the key has to be in the same form as the days.
            return startsWithText(day, filter_.monthKey);
        case FinanceRecordListFilter::Kind::recentMonths:
            return inMonths(day, keys_);
        case FinanceRecordListFilter::Kind::allTime:
            // Accepts even an empty or malformed day, unlike the other two kinds, so such entries
            // can be found under all time only.
            return true;
        }
        // Reached only if `kind` holds a value outside the enum; the switch has no default so that
        // a compiler can warn when a new kind is not handled.
        return false;
    }

private:
    // A copy, so the matcher stays valid when it was built from a temporary filter.
    FinanceRecordListFilter filter_;
    QStringList keys_;
};

// Newest day first, then title in ascending order. The sort is stable, so records with the same
// day and title keep the order they came in and do not jump between refreshes.
void sortRecords(QList<YFinanceRecord>& records)
{
    std::stable_sort(records.begin(), records.end(), [](const YFinanceRecord& a, const YFinanceRecord& b) {
        if (a.occurredOn != b.occurredOn)
            return a.occurredOn > b.occurredOn;
        return a.title < b.title;
    });
}

void sortOccurrences(QList<YSubscriptionPaymentOccurrence>& occurrences, const NameOf& nameOf)
{
    // Names are looked up before sorting, once per subscription. Calling `nameOf` in the
    // comparison would repeat the lookup many times, and a name changing midway could break the
    // ordering the sort depends on.
    QHash<QUuid, QString> names;
    for (const YSubscriptionPaymentOccurrence& o : occurrences)
        if (!names.contains(o.subscriptionId))
            names.insert(o.subscriptionId, nameOf(o.subscriptionId));
    std::stable_sort(occurrences.begin(), occurrences.end(), [&](const auto& a, const auto& b) {
        if (a.dueOn != b.dueOn)
            return a.dueOn > b.dueOn;
        return names.value(a.subscriptionId) < names.value(b.subscriptionId);
    });
}

// Sum and count of the entries of the type and currency whose day `inPeriod` accepts; payments a record
// books are counted through it.
template <class InPeriod>
std::pair<qint64, qint64> sumOf(const QList<YFinanceRecord>& records,
                                const QList<YSubscriptionPaymentOccurrence>& occurrences, YFinanceRecordType type,
                                const QString& currency, InPeriod inPeriod)
{
    // One matcher serves the whole call, for records and payments alike. It is tested last, after
    // the cheaper checks on type and day.
    FinanceCurrencyMatcher matcher(currency);
    qint64 amount = 0;
    qint64 count = 0;
    for (const YFinanceRecord& r : records) {
        if (r.type == type && inPeriod(r.occurredOn) && matcher.matches(r.currency)) {
            // Saturating addition keeps a huge total at the limit of the type, where plain signed
            // overflow would be undefined behaviour.
            amount = saturating::add(amount, r.amountMinor);
            ++count;
        }
    }
    if (type == YFinanceRecordType::expense) {
        for (const YSubscriptionPaymentOccurrence& o : occurrences) {
            // A payment that books a record already entered through the first loop. Without this
            // test, a 10.00 payment with its own 10.00 record would add 20.00 and count as two.
            if (!o.booksRecord() && inPeriod(o.dueOn) && matcher.matches(o.currency)) {
                amount = saturating::add(amount, o.amountMinor);
                ++count;
            }
        }
    }
    return {amount, count};
}

} // namespace

// Oldest month first, ending with the current one: a count of 3 at "2024-05" walks the offsets 2,
// 1, 0 and gives "2024-03", "2024-04", "2024-05". A count of zero or less gives an empty list.
QStringList recentMonthKeys(int count, const QString& currentMonthKey)
{
    QStringList keys;
    for (int offset = count - 1; offset >= 0; --offset)
        keys.append(shiftedMonth(currentMonthKey, -offset));
    return keys;
}

QList<YFinanceRecord> filteredRecords(const QList<YFinanceRecord>& records, YFinanceRecordType type,
                                      const FinanceRecordListFilter& filter, const QString& currentMonthKey)
{
    const PeriodMatcher period(filter, currentMonthKey);
    QList<YFinanceRecord> out;
    for (const YFinanceRecord& r : records)
        if (r.type == type && period.matches(r.occurredOn))
            out.append(r);
    sortRecords(out);
    return out;
}

// The newest month up to the current one that holds a record of the type, or nothing. With records
// in "2024-03" and "2024-07" and the current month "2024-05", the result is "2024-03", since later
// months are passed over.
std::optional<QString> latestRecordMonthKey(const QList<YFinanceRecord>& records, YFinanceRecordType type,
                                            const QString& currentMonthKey)
{
    std::optional<QString> latest;
    for (const YFinanceRecord& r : records) {
        if (r.type != type || r.occurredOn.size() < 7)
            continue;
        const QString month = r.occurredOn.left(7);
        if (month <= currentMonthKey && (!latest || month > *latest))
            latest = month;
    }
    return latest;
}

// Moves a list off an empty current month to the last month with records. No value means the
// filter stays as it is: it names another period, the current month has a record of the type, or
// there is no earlier one to go to.
std::optional<FinanceRecordListFilter> reconciledFilter(const QList<YFinanceRecord>& records, YFinanceRecordType type,
                                                        const FinanceRecordListFilter& filter,
                                                        const QString& currentMonthKey)
{
    if (filter.kind != FinanceRecordListFilter::Kind::month || filter.monthKey != currentMonthKey)
        return std::nullopt;
    for (const YFinanceRecord& r : records)
        if (r.type == type && startsWithText(r.occurredOn, currentMonthKey))
            return std::nullopt;
    const std::optional<QString> latest = latestRecordMonthKey(records, type, currentMonthKey);
    if (!latest)
        return std::nullopt;
    return FinanceRecordListFilter::month(*latest);
}

QList<FinanceRecordListFilter> filterOptions(const QList<YFinanceRecord>& records, YFinanceRecordType type,
                                             const QList<YSubscriptionPaymentOccurrence>& displayable,
                                             const QString& currentMonthKey)
{
    // Views into the lists' days: a book's few months are gathered without a copy per entry.
    const QStringList recent = recentMonthKeys(6, currentMonthKey);
    // The set holds views into `recent`, the records and the payments. All of them must stay alive
    // and unchanged until the keys are copied by `toString()` below.
    QSet<QStringView> months;
    for (const QString& key : recent)
        months.insert(key);
    const QStringView now(currentMonthKey);
    auto gather = [&](const QString& day) {
        if (day.size() < 7)
            return;
        const QStringView month = monthOf(day);
        // Months after the current one are not offered, though a record may already be dated
        // there. All time still includes such records.
        if (month <= now)
            months.insert(month);
    };
    for (const YFinanceRecord& r : records)
        if (r.type == type)
            gather(r.occurredOn);
    if (type == YFinanceRecordType::expense)
        for (const YSubscriptionPaymentOccurrence& o : displayable)
            gather(o.dueOn);
    QList<QStringView> kept(months.cbegin(), months.cend());
    // A `QSet` has no order, so the keys are sorted newest first before the cut; otherwise the
    // twelve kept would be arbitrary ones.
    std::sort(kept.begin(), kept.end(), std::greater<>());
    QList<FinanceRecordListFilter> out;
    // At most twelve months are offered, then the three fixed periods. A book with twenty months
    // of entries thus gets fifteen options, and its older months are reached through all time.
    for (qsizetype i = 0; i < std::min<qsizetype>(12, kept.size()); ++i)
        out.append(FinanceRecordListFilter::month(kept.at(i).toString()));
    out.append(FinanceRecordListFilter::recentMonths(3));
    out.append(FinanceRecordListFilter::recentMonths(6));
    out.append(FinanceRecordListFilter::allTime());
    return out;
}

QList<YSubscriptionPaymentOccurrence> displayableOccurrences(const QList<YSubscriptionPaymentOccurrence>& all,
                                                             const QString& currentMonthKey)
{
    QList<YSubscriptionPaymentOccurrence> out;
    for (const YSubscriptionPaymentOccurrence& o : all) {
        if (o.status == Status::skipped)
            continue;
        // Compares months, not days: with "2024-05" current, a payment due on "2024-05-31" stays
        // even if that day is still ahead, and one due on "2024-06-01" goes. A day too short to
        // hold a month is kept.
        if (o.dueOn.size() >= 7 && monthOf(o.dueOn) > QStringView(currentMonthKey))
            continue;
        out.append(o);
    }
    return out;
}

// Only the period is tested here. Skipped and future payments must have been dropped beforehand,
// or all time would list them.
QList<YSubscriptionPaymentOccurrence> filteredOccurrences(const QList<YSubscriptionPaymentOccurrence>& displayable,
                                                          const FinanceRecordListFilter& filter,
                                                          const QString& currentMonthKey, const NameOf& nameOf)
{
    const PeriodMatcher period(filter, currentMonthKey);
    QList<YSubscriptionPaymentOccurrence> out;
    for (const YSubscriptionPaymentOccurrence& o : displayable)
        if (period.matches(o.dueOn))
            out.append(o);
    sortOccurrences(out, nameOf);
    return out;
}

// Works on the full list and looks at the month alone, so skipped payments and those of a coming
// month are included, unlike in the filtered list.
QList<YSubscriptionPaymentOccurrence> monthOccurrences(const QList<YSubscriptionPaymentOccurrence>& all,
                                                       const QString& monthKey, const NameOf& nameOf)
{
    QList<YSubscriptionPaymentOccurrence> out;
    for (const YSubscriptionPaymentOccurrence& o : all)
        if (startsWithText(o.dueOn, monthKey))
            out.append(o);
    sortOccurrences(out, nameOf);
    return out;
}

// The preferred currency wins as soon as one record of the type uses it, whatever its amount.
// Otherwise the currency with the largest total of absolute amounts is taken, so refunds add
// weight and do not cancel it.
QString sectionCurrency(const QList<YFinanceRecord>& records, YFinanceRecordType type, const QString& preferred)
{
    const QString wanted = preferred.toUpper().left(3);
    // Weights by the code as stored first (a book holds a handful), then merged by the upper-cased code.
    std::vector<std::pair<QString, qint64>> stored;
    for (const YFinanceRecord& r : records) {
        if (r.type != type)
            continue;
        auto it = std::find_if(stored.begin(), stored.end(), [&](const auto& e) { return sameText(e.first, r.currency); });
        if (it == stored.end()) {
            stored.emplace_back(r.currency, 0);
            it = std::prev(stored.end());
        }
        // The lowest 64-bit value has no positive counterpart, so negating it would overflow; it
        // is replaced by the highest value.
        const qint64 magnitude = r.amountMinor < 0 ? (r.amountMinor == std::numeric_limits<qint64>::min()
                                                          ? std::numeric_limits<qint64>::max()
                                                          : -r.amountMinor)
                                                   : r.amountMinor;
        it->second = saturating::add(it->second, magnitude);
    }
    std::map<QString, qint64> weights;
    for (const auto& [code, weight] : stored) {
        const QString upper = code.toUpper();
        if (upper == wanted)
            return wanted;
        // `operator[]` starts a new code at zero. Codes stored as "eur" and "EUR" meet in the same
        // entry here.
        qint64& total = weights[upper];
        total = saturating::add(total, weight);
    }
    // No record of the type exists, so the preference itself decides if it has three letters, and
    // US dollars serve as the last resort.
    if (weights.empty())
        return wanted.size() == 3 ? wanted : u"USD"_s;
    // The map walks codes in ascending order, so the first of equal weights is the smaller code.
    auto heaviest = weights.cbegin();
    for (auto it = weights.cbegin(); it != weights.cend(); ++it)
        if (it->second > heaviest->second)
            heaviest = it;
    return heaviest->first;
}

// Covers the five months before the current one, which is left out: at "2024-06" that is "2024-05"
// back to "2024-01". Months without entries are missing from the result, so it can have fewer than
// five items or none.
QList<FinanceMonthSummary> monthSummaries(const QList<YFinanceRecord>& records,
                                          const QList<YSubscriptionPaymentOccurrence>& displayable,
                                          YFinanceRecordType type, const QString& currency,
                                          const QString& currentMonthKey)
{
    // The five months newest first, summed in one pass over each list.
    QStringList keys;
    for (int back = 1; back <= 5; ++back)
        keys.append(shiftedMonth(currentMonthKey, -back));
    qint64 amounts[5] = {};
    qint64 counts[5] = {};
    FinanceCurrencyMatcher matcher(currency);
    // Gives the position of a day's month in `keys`, which is also its index in both arrays, or -1
    // for a day outside the five months. Callers must test for -1 before indexing.
    auto slot = [&](const QString& day) -> int {
        if (day.size() < 7)
            return -1;
        const QStringView month = monthOf(day);
        for (int i = 0; i < 5; ++i)
            if (month == keys.at(i))
                return i;
        return -1;
    };
    for (const YFinanceRecord& r : records) {
        if (r.type != type)
            continue;
        const int i = slot(r.occurredOn);
        if (i >= 0 && matcher.matches(r.currency)) {
            amounts[i] = saturating::add(amounts[i], r.amountMinor);
            ++counts[i];
        }
    }
    if (type == YFinanceRecordType::expense) {
        for (const YSubscriptionPaymentOccurrence& o : displayable) {
            if (o.booksRecord())
                continue;
            const int i = slot(o.dueOn);
            if (i >= 0 && matcher.matches(o.currency)) {
                amounts[i] = saturating::add(amounts[i], o.amountMinor);
                ++counts[i];
            }
        }
    }
    QList<FinanceMonthSummary> out;
    // A month with a single entry of amount zero is still listed, because its count is 1.
    for (int i = 0; i < 5; ++i)
        if (counts[i] >= 1 || amounts[i] >= 1)
            out.append(FinanceMonthSummary{keys.at(i), amounts[i], counts[i]});
    return out;
}

// Sums the chosen period, then a second period to compare it with. What that second period is
// depends on the filter's kind, and its title is translated to match.
FinanceRecordStats stats(const QList<YFinanceRecord>& records, const QList<YSubscriptionPaymentOccurrence>& displayable,
                         YFinanceRecordType type, const QString& currency, const FinanceRecordListFilter& filter,
                         const QString& currentMonthKey, const QString& languageCode)
{
    FinanceRecordStats out;
    const PeriodMatcher period(filter, currentMonthKey);
    std::tie(out.amountMinor, out.count) =
        sumOf(records, displayable, type, currency, [&](const QString& day) { return period.matches(day); });

    QStringList keys;
    switch (filter.kind) {
    case FinanceRecordListFilter::Kind::month: {
        const std::optional<QDate> month = days::parseMonthKey(filter.monthKey);
        // For "2024-01" the comparison month is "2023-12". A key that does not parse is used as it
        // stands.
        keys = {month ? days::monthKey(days::addMonthsClamped(*month, -1)) : filter.monthKey};
        out.comparisonTitle = AppLocalization::localized(u"Prev Month"_s, languageCode);
        break;
    }
    case FinanceRecordListFilter::Kind::recentMonths:
        // Picks the equally long stretch just before the chosen one. With a count of 3 at
        // "2024-06" the shifts are -5, -4, -3, giving "2024-01" to "2024-03", while the period
        // itself covers "2024-04" to "2024-06".
        for (int i = 0; i < filter.count; ++i)
            keys.append(shiftedMonth(currentMonthKey, -(2 * filter.count - 1 - i)));
        out.comparisonTitle = AppLocalization::localized(u"Prev %1 mo"_s, languageCode).arg(filter.count);
        break;
    case FinanceRecordListFilter::Kind::allTime:
        // Nothing comes before all time, so the current month is shown beside it.
        keys = {currentMonthKey};
        out.comparisonTitle = AppLocalization::localized(u"This Month"_s, languageCode);
        break;
    }
    out.comparisonAmountMinor =
        sumOf(records, displayable, type, currency, [&](const QString& day) { return inMonths(day, keys); }).first;
    return out;
}

// Merges expenses and payments into one list without showing a booked payment twice: the payment
// stays and its record is dropped. Each entry carries either a record or a payment, with title and
// day copied out for sorting.
QList<FinanceTimelineEntry> timeline(const QList<YFinanceRecord>& expenses,
                                     const QList<YSubscriptionPaymentOccurrence>& occurrences, const NameOf& nameOf)
{
    QSet<QUuid> booked;
    for (const YSubscriptionPaymentOccurrence& o : occurrences)
        if (o.booksRecord())
            booked.insert(*o.financeRecordId);
    QList<FinanceTimelineEntry> out;
    out.reserve(expenses.size() + occurrences.size());
    for (const YFinanceRecord& r : expenses)
        if (!booked.contains(r.id))
            out.append(FinanceTimelineEntry{r, std::nullopt, r.title, r.occurredOn});
    // Keeps each subscription's name after its first lookup, so a subscription with many payments
    // calls `nameOf` once.
    QHash<QUuid, QString> names;
    for (const YSubscriptionPaymentOccurrence& o : occurrences) {
        auto it = names.constFind(o.subscriptionId);
        if (it == names.cend())
            it = names.insert(o.subscriptionId, nameOf(o.subscriptionId));
        out.append(FinanceTimelineEntry{std::nullopt, o, *it, o.dueOn});
    }
    // Same order as the separate lists: newest day first, then title. Records were appended before
    // payments, so on equal day and title the stable sort leaves the record in front.
    std::stable_sort(out.begin(), out.end(), [](const FinanceTimelineEntry& a, const FinanceTimelineEntry& b) {
        if (a.day != b.day)
            return a.day > b.day;
        return a.title < b.title;
    });
    return out;
}

} // namespace yorvane::FinanceBoardLists
