/*
 * Turns Agenda items and day keys into what the panels need: filter names, clock minutes,
 * localized texts and a sort order. A due text is read first as a full date-time and converted to
 * the zone, and failing that by its written hour and minute; the resulting minute feeds both the
 * clock text and the sort key. Sorting computes one key per item and then compares only keys. The
 * functions keep no state of their own, so zone and locale come in from the caller, except that an
 * invalid month number falls back to today.
 */
#include "features/agenda/agenda_dates.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane::agenda {

namespace {

struct FilterRow {
    AgendaKindFilter filter;
    const char16_t* raw;
    const char16_t* title;
    const char16_t* symbol;
};

// rowOf() indexes this table with the enum's value, so the rows must stay in the order of
// AgendaKindFilter; a swapped row would give a filter another one's name and symbol.
constexpr std::array<FilterRow, 6> kFilterRows{{
    {AgendaKindFilter::all, u"all", u"All", u"calendar"},
    {AgendaKindFilter::task, u"task", u"Tasks", u"checkmark.circle"},
    {AgendaKindFilter::reminder, u"reminder", u"Reminders", u"bell"},
    {AgendaKindFilter::renewal, u"renewal", u"Renewals", u"clock.badge.exclamationmark"},
    {AgendaKindFilter::payment, u"payment", u"Payments", u"creditcard"},
    {AgendaKindFilter::roadmap, u"roadmap", u"Roadmap", u"flag.checkered"},
}};

const FilterRow& rowOf(AgendaKindFilter filter) { return kFilterRows[std::size_t(filter)]; }

// The instant of an internet date-time ("2025-03-15T08:30:00Z", "...:00.250+02:00"); none for anything else.
std::optional<QDateTime> readInternetDateTime(const QString& text)
{
    // Twenty characters are the 19 up to the seconds plus at least a zone mark. The length test
    // has to come first, as the others index into the text.
    if (text.size() < 20 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':'
        || text[16] != u':')
        return std::nullopt;
    const int year = days::digits(text, 0, 4);
    const int month = days::digits(text, 5, 2);
    const int day = days::digits(text, 8, 2);
    const int hour = days::digits(text, 11, 2);
    const int minute = days::digits(text, 14, 2);
    const int second = days::digits(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    qsizetype at = 19;
    int millis = 0;
    if (at < text.size() && text[at] == u'.') {
        ++at;
        const qsizetype start = at;
        // isDigit() also accepts digits of other scripts; the bound of 128 keeps the fraction to
        // 0-9.
        while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128)
            ++at;
        if (at == start)
            return std::nullopt;
        // Padding and cutting to three digits gives milliseconds: "25" becomes "25000", then
        // "250". Further digits are dropped, not rounded, so "1239" gives 123.
        const QString fraction = (text.mid(start, at - start) + u"000"_s).left(3);
        millis = fraction.toInt();
    }
    if (at >= text.size())
        return std::nullopt;
    int offsetSeconds = 0;
    if (text[at] == u'Z' || text[at] == u'z') {
        ++at;
    } else if (text[at] == u'+' || text[at] == u'-') {
        // The offset must be the last six characters, in the form "+02:00"; "+0200" and trailing
        // text are refused.
        if (text.size() - at != 6 || text[at + 3] != u':')
            return std::nullopt;
        const int hours = days::digits(text, at + 1, 2);
        const int minutes = days::digits(text, at + 4, 2);
        if (hours < 0 || minutes < 0 || hours > 23 || minutes > 59)
            return std::nullopt;
        // The sign is read while `at` still points to it, before the advance below.
        offsetSeconds = (hours * 60 + minutes) * 60 * (text[at] == u'-' ? -1 : 1);
        at += 6;
    } else {
        return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, millis);
    // Rejects impossible dates and times, including second 60. minuteOfDay() then takes the
    // written digits instead, so "2025-03-15T08:30:60Z" gives 08:30 without conversion.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    QDateTime instant(date, time, Qt::UTC);
    // Local time is UTC plus the offset, hence the minus: 08:30 at +02:00 is 06:30 UTC.
    return instant.addSecs(-offsetSeconds);
}

QString formatDay(QDate day, const QString& pattern, const QString& localeId, bool skeleton)
{
    // With a skeleton ICU picks the order and punctuation of the fields for the locale; a pattern
    // is used as written.
    return skeleton ? icu::formatSkeleton(day, pattern, localeId) : icu::formatPattern(day, pattern, localeId);
}

std::optional<QDate> readableDay(const std::optional<QString>& key)
{
    if (!key)
        return std::nullopt;
    return days::parseDayKey(*key);
}

} // namespace

QString filterRawValue(AgendaKindFilter filter) { return QString::fromUtf16(rowOf(filter).raw); }

std::optional<AgendaKindFilter> filterFromRawValue(const QString& raw)
{
    for (const FilterRow& row : kFilterRows) {
        if (raw == QStringView(row.raw))
            return row.filter;
    }
    return std::nullopt;
}

QString filterTitle(AgendaKindFilter filter) { return QString::fromUtf16(rowOf(filter).title); }
QString filterSymbol(AgendaKindFilter filter) { return QString::fromUtf16(rowOf(filter).symbol); }

bool filterMatches(AgendaKindFilter filter, YOverviewItemKind kind)
{
    // Without a default label, compilers that check switches can point out a filter added to the
    // enum but not handled here.
    switch (filter) {
    case AgendaKindFilter::all:
        return true;
    case AgendaKindFilter::task:
        return kind == YOverviewItemKind::task;
    case AgendaKindFilter::reminder:
        return kind == YOverviewItemKind::reminder;
    case AgendaKindFilter::renewal:
        return kind == YOverviewItemKind::vaultRenewal;
    case AgendaKindFilter::payment:
        return kind == YOverviewItemKind::subscriptionPayment;
    case AgendaKindFilter::roadmap:
        return kind == YOverviewItemKind::roadmapTarget;
    }
    return false;
}

// ---- Days ----

QString dayKeyOf(const QDateTime& instant, const QTimeZone& zone) { return days::dayKey(days::dayIn(instant, zone)); }

std::optional<QDateTime> startOfDayKey(const QString& key, const QTimeZone& zone)
{
    const std::optional<QDate> day = days::parseDayKey(key);
    if (!day)
        return std::nullopt;
    return days::startOfDay(*day, zone).toUTC();
}

QString dayRelativeTo(const QDateTime& instant, int offset, const QTimeZone& zone)
{
    const QString key = dayKeyOf(instant, zone);
    // The offset moves the calendar key, not the instant, so a day of 23 or 25 hours cannot make
    // it miss a day.
    return days::addDays(key, offset).value_or(key);
}

std::optional<int> minuteOfDay(const YOverviewItem& item, const QTimeZone& zone)
{
    if (!item.dueAt || item.dueAt->isEmpty())
        return std::nullopt;
    const QString& text = *item.dueAt;
    if (const std::optional<QDateTime> instant = readInternetDateTime(text)) {
        // Only the clock survives the conversion: 23:30 UTC in a zone two hours ahead is 01:30, or
        // 90. The item's day is not moved with it, since sorting takes the day from `date`.
        const QTime local = instant->toTimeZone(zone).time();
        return local.hour() * 60 + local.minute();
    }
    if (text.size() < 16)
        return std::nullopt;
    QList<int> numbers;
    // Pieces that are no number are dropped, and exactly two must remain: "08:30" gives 510,
    // "08:3x" leaves one and gives no time. The range is not checked, so "25:10" gives 1510.
    for (const QString& piece : text.mid(11, 5).split(u':', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = piece.toInt(&ok, 10);
        if (ok)
            numbers.append(value);
    }
    if (numbers.size() != 2)
        return std::nullopt;
    return numbers[0] * 60 + numbers[1];
}

// ---- Texts for people ----

QString displayLocale(const QString& languageCode, const LocalePreferences& preferences)
{
    // The same locale every other screen writes in: Chinese in simplified characters whatever the region.
    return AppLocalization::localeIdentifier(languageCode, preferences.countryCode, std::nullopt);
}

QString DateTexts::display(const std::optional<QString>& key) const
{
    const std::optional<QDate> day = readableDay(key);
    return day ? formatDay(*day, u"yMMMd"_s, localeId, true) : u"No date"_s;
}

QString DateTexts::longDisplay(QDate day) const { return formatDay(day, u"yMMMMEEEEd"_s, localeId, true); }

QString DateTexts::dayShort(const std::optional<QString>& key) const
{
    const std::optional<QDate> day = readableDay(key);
    return day ? formatDay(*day, u"d"_s, localeId, false) : u"--"_s;
}

QString DateTexts::monthShort(const std::optional<QString>& key) const
{
    const std::optional<QDate> day = readableDay(key);
    return day ? formatDay(*day, u"MMM"_s, localeId, false) : u"--"_s;
}

QString DateTexts::monthYear(QDate day) const { return formatDay(day, u"MMMM y"_s, localeId, true); }
QString DateTexts::dayNumber(QDate day) const { return formatDay(day, u"d"_s, localeId, false); }
QString DateTexts::weekday(QDate day) const { return formatDay(day, u"EEE"_s, localeId, false); }

QString DateTexts::monthName(int month) const
{
    // The year only serves to build a date. The first of the month exists for 1 to 12; another
    // number gives the name of today's month.
    const QDate first(2026, month, 1);
    return formatDay(first.isValid() ? first : personToday(), u"MMMM"_s, localeId, true);
}

QString clockText(std::optional<int> minute, TimeFormatStyle format, const QString& localeId)
{
    if (!minute)
        return u"Anytime"_s;
    const int hours = *minute / 60;
    const int minutes = *minute % 60;
    const QTime time(hours, minutes);
    // The fallback reading of a due text has no range check; such a time is shown as it was written.
    if (format == TimeFormatStyle::h24 || !time.isValid())
        return QString::asprintf("%02d:%02d", hours, minutes);
    // The minute is already local. Building and formatting it in UTC on a fixed date keeps a zone
    // or clock change from shifting it.
    return icu::formatPattern(QDateTime(QDate(2000, 1, 1), time, Qt::UTC), icu::clockPattern(true, localeId), localeId,
                              QTimeZone(QByteArrayLiteral("UTC")));
}

// ---- Order ----

SortKey sortKeyOf(const YOverviewItem& item, const QString& localeId, const QTimeZone& zone)
{
    SortKey key;
    // Day keys are compared as text, which matches date order because year, month and day have
    // fixed widths; undated items therefore sort after earlier days.
    key.day = item.date.value_or(u"9999-12-31"_s);
    key.minute = minuteOfDay(item, zone).value_or(std::numeric_limits<int>::max());
    // Collation keys compare byte by byte in the locale's order, but only keys made for the same
    // locale can be compared.
    key.title = icu::sortKey(item.title, localeId);
    return key;
}

bool areInIncreasingOrder(const SortKey& a, const SortKey& b)
{
    if (a.day != b.day)
        return a.day < b.day;
    if (a.minute != b.minute)
        return a.minute < b.minute;
    return a.title < b.title;
}

bool areInIncreasingOrder(const YOverviewItem& a, const YOverviewItem& b, const QString& localeId,
                          const QTimeZone& zone)
{
    // Builds both keys on each call; for a whole list sortedForAgenda() avoids that repetition.
    return areInIncreasingOrder(sortKeyOf(a, localeId, zone), sortKeyOf(b, localeId, zone));
}

QList<YOverviewItem> sortedForAgenda(const QList<YOverviewItem>& items, const QString& localeId,
                                     const QTimeZone& zone)
{
    std::vector<SortKey> keys;
    keys.reserve(std::size_t(items.size()));
    for (const YOverviewItem& item : items)
        keys.push_back(sortKeyOf(item, localeId, zone));
    std::vector<qsizetype> order(std::size_t(items.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Sorts positions, leaving items and keys in place so that an index fits both. Items dated the
    // 3rd, 1st and 2nd give the order 1, 2, 0. The stable sort is what keeps equal items in their
    // incoming order.
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return areInIncreasingOrder(keys[std::size_t(a)], keys[std::size_t(b)]);
    });
    QList<YOverviewItem> sorted;
    sorted.reserve(items.size());
    for (const qsizetype index : order)
        sorted.append(items[index]);
    return sorted;
}

} // namespace yorvane::agenda
