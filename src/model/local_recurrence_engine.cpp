/*
 * Parses repeat rules and lists the days they fall on, working on day numbers and turning them
 * into text only at the end. parse checks a rule's text and fills a LocalRecurrenceRule.
 * occurrences and nextOccurrence read their day keys with epochDay, raise the start to the anchor
 * and hand the range to expand, which jumps close to the start by division instead of stepping
 * from the anchor. Each day that expand emits goes through formatDay. The functions share no
 * mutable state.
 */
#include "model/local_recurrence_engine.h"

#include "model/rule_text.h"

#include <algorithm>
#include <array>
#include <numeric>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

using Frequency = LocalRecurrenceRule::Frequency;

// C++ division rounds toward zero; this rounds down, which days before 1970 need. For -1 and 7 the
// quotient 0 is lowered to -1, and floorMod then gives 6 rather than -1.
constexpr qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr qint64 floorMod(qint64 a, qint64 b) { return a - floorDiv(a, b) * b; }

// Day number of a real Gregorian date (month 1..12, day 1..31), proleptic, any year.
constexpr qint64 daysFromCivil(qint64 year, unsigned month, unsigned day)
{
    // Years are counted from March here, so January and February belong to the year before. The
    // leap day then comes last in its year and shifts no later month.
    year -= month <= 2;
    const qint64 era = floorDiv(year, 400);
    const auto yearOfEra = unsigned(year - era * 400);
    // The days before each month, counted from March: 1 March gives 0, 1 April (153 + 2) / 5 = 31,
    // 1 May (306 + 2) / 5 = 61.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the number of days in 400 years, and 719468 moves day 0 to 1970-01-01. That date
    // has era 4 and day 135080 of the era: 584388 + 135080 - 719468 = 0.
    return era * 146097 + qint64(dayOfEra) - 719468;
}

struct Civil {
    qint64 year;
    unsigned month;
    unsigned day;
};

// The inverse of daysFromCivil, undoing its steps in reverse order with the same March-based year.
// A change to one needs the matching change in the other.
constexpr Civil civilFromDays(qint64 dayNumber)
{
    dayNumber += 719468;
    const qint64 era = floorDiv(dayNumber, 146097);
    const auto dayOfEra = unsigned(dayNumber - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters on the last day of an
    // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted with the year before, so they get their calendar year back
    // here.
    return {qint64(yearOfEra) + era * 400 + (month <= 2), month, day};
}

static_assert(daysFromCivil(1970, 1, 1) == 0);
static_assert(daysFromCivil(2000, 3, 1) == 11017);
static_assert(civilFromDays(-1).year == 1969 && civilFromDays(-1).month == 12 && civilFromDays(-1).day == 31);

constexpr bool isLeap(qint64 year) { return floorMod(year, 4) == 0 && (floorMod(year, 100) != 0 || floorMod(year, 400) == 0); }

// month must be 1 to 12, as it indexes the table unchecked. Callers either derive it with floorMod
// or test it first.
constexpr int monthLength(qint64 year, unsigned month)
{
    constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : lengths[month - 1];
}

// Keeps the day arithmetic far from 64-bit overflow; real day keys are nowhere near.
constexpr qint64 componentLimit = 1'000'000'000;

// The days a window may hold: the years a day key writes with four digits. A day before year 1 would be
// written with a sign that the reader drops, and a window reaching millions of years ahead only costs time.
constexpr qint64 firstKeyDay = daysFromCivil(1, 1, 1);
constexpr qint64 lastKeyDay = daysFromCivil(9999, 12, 31);

constexpr bool isKeyDay(qint64 dayNumber) { return dayNumber >= firstKeyDay && dayNumber <= lastKeyDay; }

// The Gregorian calendar repeats every 400 years, 4800 months. A rule stepping `periodMonths` months at a
// time is back where it started, leap years included, after this many steps; if none of them holds its
// day, no later one does either.
constexpr qint64 stepsPerCalendarCycle(qint64 periodMonths)
{
    // A step of 12 months returns after 400 steps, one of 5 months after 960.
    constexpr qint64 cycleMonths = 4800;
    return cycleMonths / std::gcd(periodMonths, cycleMonths);
}

// Fills the field from its last digit, padding with zeros on the left. Digits beyond width are
// lost, so the value has to fit.
void writeDigits(char16_t* out, unsigned value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
}

QString formatDay(qint64 dayNumber)
{
    const Civil date = civilFromDays(dayNumber);
    // A year outside 0 to 9999 does not fit the fixed ten characters written below, so it takes
    // the slower general formatting.
    if (date.year < 0 || date.year > 9999)
        return QString::asprintf("%04lld-%02u-%02u", static_cast<long long>(date.year), date.month, date.day);
    // The buffer starts uninitialized; the writes below must cover all ten positions, 4 + 1 + 2 +
    // 1 + 2.
    QString out(10, Qt::Uninitialized);
    auto* p = reinterpret_cast<char16_t*>(out.data());
    writeDigits(p, unsigned(date.year), 4);
    p[4] = u'-';
    writeDigits(p + 5, date.month, 2);
    p[7] = u'-';
    writeDigits(p + 8, date.day, 2);
    return out;
}

// Calls emit(dayNumber) for each occurrence in [start, windowEnd] (start already at or after the anchor),
// ascending, at most `limit` times; returns how many it emitted.
template <class Emit>
qint64 expand(const LocalRecurrenceRule& rule, qint64 anchor, qint64 start, qint64 windowEnd, qint64 limit, Emit&& emit)
{
    const qint64 interval = rule.interval;
    qint64 count = 0;
    // The interval is used as a divisor and as the loop step, so a value below 1 must not get past
    // this line. The test of limit also lets the loops below compare count with limit after
    // emitting.
    if (limit <= 0 || interval < 1 || interval > 999 || windowEnd < start)
        return 0;

    switch (rule.frequency) {
    case Frequency::daily: {
        // r is how far start lies past the latest occurrence. With interval 3 and start four days
        // after the anchor, r is 1 and the first day is start + 2, six days after the anchor.
        const qint64 r = floorMod(start - anchor, interval);
        qint64 day = r == 0 ? start : start + interval - r;
        for (; day <= windowEnd && count < limit; day += interval, ++count)
            emit(day);
        return count;
    }
    case Frequency::weekly: {
        const int anchorWeekday = LocalRecurrenceEngine::weekdayIndex(anchor);
        std::array<int, 7> offsets{};
        int offsetCount = 0;
        if (rule.byDay) {
            for (LocalRecurrenceRule::Weekday day : *rule.byDay) {
                // A rule that was not made by parse may list more than seven days; the extra ones
                // are dropped so that the array is not overrun. The days are emitted in list
                // order, so ascending output relies on the list being Monday first.
                if (offsetCount < 7)
                    offsets[size_t(offsetCount++)] = int(day);
            }
        } else {
            offsets[size_t(offsetCount++)] = anchorWeekday;
        }
        if (offsetCount == 0)
            return 0;
        // The interval counts weeks from the Monday of the anchor's week, not from the anchor
        // itself. A rule for Mondays every 2 weeks, anchored on a Wednesday, therefore first falls
        // 12 days later: the Monday of the anchor's own week is already past.
        const qint64 weekStart = anchor - anchorWeekday;
        const qint64 step = 7 * interval;
        // Goes straight to the last active week beginning on or before start. With interval 2 and
        // start 20 days after weekStart, k is 1 and the loop begins at day 14; the check below
        // drops the days before start.
        const qint64 k = std::max<qint64>(0, floorDiv(start - weekStart, step));
        for (qint64 cur = weekStart + k * step; cur <= windowEnd && count < limit; cur += step) {
            for (int i = 0; i < offsetCount; ++i) {
                const qint64 day = cur + offsets[size_t(i)];
                if (day < start || day > windowEnd)
                    continue;
                emit(day);
                // This leaves only the inner loop; the outer one then ends on its own count <
                // limit test.
                if (++count == limit)
                    break;
            }
        }
        return count;
    }
    case Frequency::monthly: {
        const Civil anchorDate = civilFromDays(anchor);
        const qint64 monthDay = rule.byMonthDay ? *rule.byMonthDay : qint64(anchorDate.day);
        if (monthDay < 1)
            return 0;
        const Civil startDate = civilFromDays(start);
        // Months are numbered in one running sequence, so stepping across a year end is plain
        // addition. The loop turns the number back into year and month with floorDiv and floorMod.
        const qint64 anchorMonths = anchorDate.year * 12 + anchorDate.month - 1;
        const qint64 startMonths = startDate.year * 12 + startDate.month - 1;
        const qint64 k = std::max<qint64>(0, floorDiv(startMonths - anchorMonths, interval));
        const qint64 cycle = stepsPerCalendarCycle(interval);
        // Counts the months in a row that are too short for the day. A full calendar cycle of them
        // proves that no later month fits, so the loop ends even when the window reaches much
        // further.
        qint64 missed = 0;
        for (qint64 p = anchorMonths + k * interval;; p += interval) {
            const qint64 year = floorDiv(p, 12);
            const auto month = unsigned(floorMod(p, 12) + 1);
            if (monthLength(year, month) >= monthDay) {
                missed = 0;
                const qint64 day = daysFromCivil(year, month, unsigned(monthDay));
                if (day > windowEnd)
                    break;
                // The first month tried may hold its day before start, for example the 5th when
                // start is the 20th. Such a day is passed over and does not count toward limit.
                if (day >= start) {
                    emit(day);
                    ++count;
                }
            } else if (daysFromCivil(year, month, 1) > windowEnd || ++missed == cycle) {
                // Too short a month has no occurrence; it never moves to the month's last day.
                break;
            }
            if (count == limit)
                break;
        }
        return count;
    }
    case Frequency::yearly: {
        // A month or day the rule leaves out comes from the anchor. The check that follows uses
        // the length in 2000, a leap year, so that 29 February is let through.
        const Civil anchorDate = civilFromDays(anchor);
        const qint64 month = rule.byMonth ? *rule.byMonth : qint64(anchorDate.month);
        const qint64 monthDay = rule.byMonthDay ? *rule.byMonthDay : qint64(anchorDate.day);
        // 30 February and 31 April never come, whatever the year.
        if (month < 1 || month > 12 || monthDay < 1 || monthDay > monthLength(2000, unsigned(month)))
            return 0;
        const qint64 startYear = civilFromDays(start).year;
        const qint64 k = std::max<qint64>(0, floorDiv(startYear - anchorDate.year, interval));
        // For 29 February every 2 years from an anchor in 2023, only odd years are tried. The
        // cycle is 4800 / 24 = 200 steps, after which the search gives up if the window has not
        // ended first.
        const qint64 cycle = stepsPerCalendarCycle(12 * interval);
        qint64 missed = 0;
        for (qint64 year = anchorDate.year + k * interval;; year += interval) {
            if (monthLength(year, unsigned(month)) >= monthDay) {
                missed = 0;
                const qint64 day = daysFromCivil(year, unsigned(month), unsigned(monthDay));
                if (day > windowEnd)
                    break;
                if (day >= start) {
                    emit(day);
                    ++count;
                }
            } else if (daysFromCivil(year, 1, 1) > windowEnd || ++missed == cycle) {
                // 29 February falls only in leap years, and never when the interval steps over all of them.
                break;
            }
            if (count == limit)
                break;
        }
        return count;
    }
    }
    return count;
}

// Estimates the result size so that the list rarely has to grow; expand alone decides the real
// count. Months are taken as 28 days and years as 365, their shortest, so that the estimate does
// not fall short.
qint64 reserveHint(const LocalRecurrenceRule& rule, qint64 start, qint64 windowEnd, qint64 limit)
{
    if (windowEnd < start || rule.interval < 1)
        return 0;
    qint64 estimate = 0;
    switch (rule.frequency) {
    case Frequency::daily: estimate = (windowEnd - start) / rule.interval + 1; break;
    case Frequency::weekly:
        estimate = ((windowEnd - start) / (7 * rule.interval) + 2) * (rule.byDay ? rule.byDay->size() : 1);
        break;
    case Frequency::monthly: estimate = (windowEnd - start) / (28 * rule.interval) + 2; break;
    case Frequency::yearly: estimate = (windowEnd - start) / (365 * rule.interval) + 2; break;
    }
    // The cap of 65536 keeps a wide window with a large limit from reserving much memory up front.
    return std::min({estimate, limit, qint64(1) << 16});
}

// The exception leaves parse through its nested lambdas, so the caller gets no partly filled rule.
[[noreturn]] void fail(const QString& message) { throw LocalRecurrenceError(message); }

} // namespace

LocalRecurrenceEngine::DateParts LocalRecurrenceEngine::parseDateParts(QStringView text)
{
    // Pieces that are no integer take up no place: "2024-x-05-06" reads as 2024, 5, 6, while
    // "2024-x-05" has only two numbers and yields the default date. A fourth number rejects the
    // whole text.
    std::array<qint64, 3> numbers{};
    int found = 0;
    bool tooMany = false;
    ruletext::forEachPiece(text, u'-', [&](QStringView piece) {
        const std::optional<qint64> value = ruletext::parseInteger(piece);
        if (!value)
            return true;
        if (found == 3) {
            tooMany = true;
            return false;
        }
        numbers[size_t(found++)] = *value;
        return true;
    });
    if (tooMany || found != 3)
        return {};
    for (qint64 number : numbers) {
        if (number > componentLimit || number < -componentLimit)
            return {};
    }
    return {numbers[0], numbers[1], numbers[2]};
}

qint64 LocalRecurrenceEngine::epochDay(qint64 year, qint64 month, qint64 day)
{
    // Month 13 of 2023 becomes January 2024, and month 0 becomes December 2022.
    const qint64 normalizedYear = year + floorDiv(month - 1, 12);
    const auto normalizedMonth = unsigned(floorMod(month - 1, 12) + 1);
    // Counts on from the first of the month, so a day past its end runs into the next: 30 February
    // 2023 is 2 March 2023.
    return daysFromCivil(normalizedYear, normalizedMonth, 1) + (day - 1);
}

qint64 LocalRecurrenceEngine::epochDay(QStringView dayKey)
{
    // The common case, a well-formed "yyyy-MM-dd", skips the general reader.
    if (dayKey.size() == 10 && dayKey[4] == u'-' && dayKey[7] == u'-') {
        unsigned digits[8];
        int n = 0;
        for (qsizetype i = 0; i < 10; ++i) {
            if (i == 4 || i == 7)
                continue;
            const char16_t c = dayKey[i].unicode();
            if (c < u'0' || c > u'9') {
                // One character that is no digit makes n differ from 8, which sends the key to the
                // general reader below.
                n = -1;
                break;
            }
            digits[n++] = unsigned(c - u'0');
        }
        if (n == 8) {
            const qint64 year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
            return epochDay(year, digits[4] * 10 + digits[5], digits[6] * 10 + digits[7]);
        }
    }
    const DateParts parts = parseDateParts(dayKey);
    return epochDay(parts.year, parts.month, parts.day);
}

QString LocalRecurrenceEngine::formatEpochDay(qint64 dayNumber) { return formatDay(dayNumber); }

int LocalRecurrenceEngine::daysInMonth(qint64 year, int month)
{
    return month >= 1 && month <= 12 ? monthLength(year, unsigned(month)) : 0;
}

// Day 0 is a Thursday, index 3, hence the offset. floorMod keeps earlier days in range: day -1
// gives 2, a Wednesday.
int LocalRecurrenceEngine::weekdayIndex(qint64 dayNumber) { return int(floorMod(dayNumber + 3, 7)); }

LocalRecurrenceRule LocalRecurrenceEngine::parse(QStringView text)
{
    // Each key has its own bit in seen, which serves both the duplicate check and the checks after
    // the loop.
    enum Key : unsigned { Freq = 1, Interval = 2, ByDay = 4, ByMonthDay = 8, ByMonth = 16 };
    LocalRecurrenceRule rule;
    unsigned seen = 0;
    bool anyPiece = false;

    ruletext::forEachPiece(text, u';', [&](QStringView piece) {
        anyPiece = true;
        const std::optional<ruletext::Segment> segment = ruletext::splitSegment(piece);
        if (!segment)
            fail(u"Invalid recurrence segment: "_s + piece.toString());
        const QStringView key = segment->key, value = segment->value;
        // Runs before the value is read, so a repeated key is reported as a duplicate even when
        // its second value is invalid.
        const auto once = [&](unsigned bit) {
            if (seen & bit)
                fail(u"Duplicate recurrence key: "_s + key.toString());
            seen |= bit;
        };
        if (key == u"FREQ") {
            once(Freq);
            const std::optional<Frequency> frequency = fromWireString<Frequency>(value);
            if (!frequency)
                fail(u"Unsupported FREQ: "_s + value.toString());
            rule.frequency = *frequency;
        } else if (key == u"INTERVAL") {
            once(Interval);
            const std::optional<qint64> interval = ruletext::parseInteger(value);
            if (!interval || *interval < 1 || *interval > 999)
                fail(u"Invalid INTERVAL: "_s + value.toString());
            rule.interval = *interval;
        } else if (key == u"BYDAY") {
            once(ByDay);
            unsigned days = 0;
            bool anyCode = false;
            ruletext::forEachPiece(value, u',', [&](QStringView code) {
                anyCode = true;
                const std::optional<int> index = ruletext::weekdayIndex(code);
                if (!index)
                    fail(u"Invalid BYDAY value"_s);
                // Collecting the days as bits removes repeats and forgets the order of the text;
                // the loop below then lists them Monday first, as expand needs. Friday, Monday,
                // Friday sets bits 4 and 0 and gives Monday, Friday.
                days |= 1u << *index;
                return true;
            });
            if (!anyCode)
                fail(u"BYDAY cannot be empty"_s);
            QList<LocalRecurrenceRule::Weekday> ordered;
            for (int i = 0; i < 7; ++i) {
                if (days & (1u << i))
                    ordered.append(LocalRecurrenceRule::Weekday(i));
            }
            rule.byDay = ordered;
        } else if (key == u"BYMONTHDAY") {
            once(ByMonthDay);
            const std::optional<qint64> day = ruletext::parseInteger(value);
            if (!day || *day < 1 || *day > 31)
                fail(u"Invalid BYMONTHDAY: "_s + value.toString());
            rule.byMonthDay = int(*day);
        } else if (key == u"BYMONTH") {
            once(ByMonth);
            const std::optional<qint64> month = ruletext::parseInteger(value);
            if (!month || *month < 1 || *month > 12)
                fail(u"Invalid BYMONTH: "_s + value.toString());
            rule.byMonth = int(*month);
        } else {
            fail(u"Unsupported recurrence key: "_s + key.toString());
        }
        return true;
    });

    if (!anyPiece)
        fail(u"Recurrence rule is empty"_s);
    // The frequency defaults to daily, so only the seen bit tells whether the text named one.
    if (!(seen & Freq))
        fail(u"Recurrence rule requires FREQ"_s);
    // Checks between keys wait until the whole text is read, because FREQ may come after the keys
    // that depend on it.
    if ((seen & ByDay) && rule.frequency != Frequency::weekly)
        fail(u"BYDAY is only supported with weekly recurrence"_s);
    if ((seen & ByMonthDay) && rule.frequency != Frequency::monthly && rule.frequency != Frequency::yearly)
        fail(u"BYMONTHDAY is only supported with monthly or yearly recurrence"_s);
    if ((seen & ByMonth) && rule.frequency != Frequency::yearly)
        fail(u"BYMONTH is only supported with yearly recurrence"_s);
    return rule;
}

QStringList LocalRecurrenceEngine::occurrences(const LocalRecurrenceRule& rule, QStringView anchorDate,
                                               QStringView windowStart, QStringView windowEnd, qint64 limit)
{
    const qint64 anchor = epochDay(anchorDate);
    const qint64 windowFirst = epochDay(windowStart);
    const qint64 end = epochDay(windowEnd);
    // Only the window is tested, not the anchor: an anchor before year 1 still sets the rhythm of
    // days inside the window.
    if (!isKeyDay(windowFirst) || !isKeyDay(end))
        return {};
    // expand requires a start at or after the anchor. An anchor past the window's end makes start
    // greater than end, which yields an empty list.
    const qint64 start = std::max(anchor, windowFirst);
    QStringList out;
    out.reserve(reserveHint(rule, start, end, limit));
    expand(rule, anchor, start, end, limit, [&out](qint64 day) { out.append(formatDay(day)); });
    return out;
}

std::optional<QString> LocalRecurrenceEngine::nextOccurrence(const LocalRecurrenceRule& rule, QStringView anchorDate,
                                                             QStringView from)
{
    const qint64 anchor = epochDay(anchorDate);
    const qint64 start = std::max(anchor, epochDay(from));
    if (!isKeyDay(start))
        return std::nullopt;
    std::optional<qint64> found;
    // A limit of 1 stops at the first hit. A rule that next falls beyond the horizon gives
    // nothing: just after an occurrence of a yearly rule with interval 9, the next is over 3200
    // days away and the search covers 2928.
    expand(rule, anchor, start, std::min(start + horizonDays, lastKeyDay), 1, [&found](qint64 day) { found = day; });
    if (!found)
        return std::nullopt;
    return formatDay(*found);
}

} // namespace yorvane
