/*
 * Edits a repeat rule one choice at a time and puts the result into words. The with… functions
 * take a rule by value and return the changed copy; anchoredEdit then ties such an edit to a due
 * moment, and presentRepeat gathers all that the picker and its sentence show. Nothing is stored
 * between calls. Frequencies and weekdays serve as array indices throughout, so the order of every
 * table here must match the numeric values of those enums.
 */
#include "features/alltasks/alltasks_repeat_rule.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "features/alltasks/alltasks_rules.h"
#include "localization/app_localization.h"

#include <algorithm>
#include <limits>

namespace yorvane::alltasks {

using namespace Qt::StringLiterals;
using Frequency = RecurrenceSpec::Frequency;
using Weekday = RecurrenceSpec::Weekday;

namespace {

// Indexed by the enum value and searched by frequencyFromRawValue, so both directions of the
// conversion share this one table.
const char16_t* const kFrequencies[] = {u"daily", u"weekly", u"monthly", u"yearly"};

// Whole sentences, so that each language can order the pieces its own way.
const char16_t* const kSingleSummaries[] = {
    u"One reminder is saved. It repeats daily at %1; future occurrences are projected from this rule.",
    u"One reminder is saved. It repeats weekly on %1 at %2; future occurrences are projected from this rule.",
    u"One reminder is saved. It repeats monthly on day %1 at %2; future occurrences are projected from this rule.",
    u"One reminder is saved. It repeats yearly on %1 %2 at %3; future occurrences are projected from this rule.",
};
// Same order as the single sentences, but %1 is the interval here, which moves every other
// placeholder up by one; a translation must keep the numbering of its own set.
const char16_t* const kEverySummaries[] = {
    u"One reminder is saved. It repeats every %1 days at %2; future occurrences are projected from this rule.",
    u"One reminder is saved. It repeats every %1 weeks on %2 at %3; future occurrences are projected from this rule.",
    u"One reminder is saved. It repeats every %1 months on day %2 at %3; future occurrences are projected from this rule.",
    u"One reminder is saved. It repeats every %1 years on %2 %3 at %4; future occurrences are projected from this rule.",
};

// Qt counts Monday as 1 and Sunday as 7, while Weekday starts at 0 for Monday, so a Thursday goes
// from 4 to 3. The day is read in the person's zone, since one instant can fall on different days
// in different zones.
Weekday weekdayOf(const QDateTime& instant)
{
    return Weekday(days::dayIn(instant, PersonTimeZone::current()).dayOfWeek() - 1);
}

} // namespace

QString frequencyRawValue(Frequency frequency)
{
    return QString::fromUtf16(kFrequencies[int(frequency)]);
}

// The match is exact and case-sensitive; any other text, "none" included, gives nullopt.
std::optional<Frequency> frequencyFromRawValue(QStringView raw)
{
    for (int i = 0; i < 4; ++i) {
        if (raw == QStringView(kFrequencies[i]))
            return Frequency(i);
    }
    return std::nullopt;
}

// Fields the new frequency does not use are cleared, so they do not come back later. A monthly
// rule on day 15 switched to yearly keeps 15 and takes month 1 if it has none; switched to weekly
// it loses the 15, and going back to monthly then starts at day 1.
RecurrenceSpec withFrequency(RecurrenceSpec rule, Frequency frequency)
{
    rule.frequency = frequency;
    if (frequency != Frequency::weekly)
        rule.weekdays = {};
    if (frequency == Frequency::daily || frequency == Frequency::weekly)
        rule.monthDay.reset();
    else if (!rule.monthDay)
        rule.monthDay = 1;
    if (frequency != Frequency::yearly)
        rule.month.reset();
    else if (!rule.month)
        rule.month = 1;
    return rule;
}

RecurrenceSpec withWeekdayToggled(RecurrenceSpec rule, Weekday day)
{
    if (rule.weekdays.contains(day))
        rule.weekdays.remove(day);
    else
        rule.weekdays.insert(day);
    return rule;
}

// An interval of 0 becomes 1 and 150 becomes 99.
RecurrenceSpec withInterval(RecurrenceSpec rule, int interval)
{
    rule.interval = std::clamp(interval, 1, 99);
    return rule;
}

RecurrenceSpec withMonthDay(RecurrenceSpec rule, int day)
{
    rule.monthDay = std::clamp(day, 1, 31);
    return rule;
}

RecurrenceSpec withMonth(RecurrenceSpec rule, int month)
{
    rule.month = std::clamp(month, 1, 12);
    return rule;
}

ReminderSchedule anchoredEdit(ReminderSchedule schedule, const RecurrenceSpec& edited, const QDateTime& now)
{
    // The due moment has to be settled before the rule is normalized, because normalized reads it.
    // A schedule that already has one keeps it, and `now` is then not used.
    if (!schedule.dueEnabled) {
        schedule.dueDate = defaultDueDate(now);
        schedule.dueEnabled = true;
    }
    schedule.rule = normalized(edited, schedule.dueDate, false);
    return schedule;
}

QString intervalUnit(const RecurrenceSpec& rule)
{
    static const char16_t* const singular[] = {u"day", u"week", u"month", u"year"};
    static const char16_t* const plural[] = {u"days", u"weeks", u"months", u"years"};
    return QString::fromUtf16((rule.interval < 2 ? singular : plural)[int(rule.frequency)]);
}

// The labels run from 5 to 11 January, so position 0 is Monday and a Weekday value can index the
// list directly.
QStringList weekdayLabels(const QString& localeId)
{
    // 5 January 2026 is a Monday.
    QStringList labels;
    for (int day = 0; day < 7; ++day)
        labels.append(icu::formatSkeleton(QDate(2026, 1, 5 + day), u"EEE"_s, localeId));
    return labels;
}

QStringList monthLabels(const QString& localeId)
{
    QStringList labels;
    for (int month = 1; month <= 12; ++month)
        labels.append(icu::formatSkeleton(QDate(2026, month, 1), u"MMM"_s, localeId));
    return labels;
}

QString repeatSummary(const RecurrenceSpec& rule, const QDateTime& dueDate, const QString& languageCode,
                      const QString& localeId, bool twelveHour)
{
    // Both the clock time and the calendar day come from the same instant in the same zone, so the
    // sentence cannot pair the time of one zone with the day of another.
    const QString time =
        icu::formatPattern(dueDate, icu::clockPattern(twelveHour, localeId), localeId, PersonTimeZone::current());
    const QDate dueDay = days::dayIn(dueDate, PersonTimeZone::current());
    const auto index = size_t(rule.frequency);
    const bool every = rule.interval >= 2;
    // The template is translated before its placeholders are filled, since the lookup key is the
    // English sentence with %1 and the rest still in it.
    const QString sentence = AppLocalization::localized(
        QString::fromUtf16(every ? kEverySummaries[index] : kSingleSummaries[index]), languageCode);
    const QString count = QString::number(rule.interval);

    switch (rule.frequency) {
    case Frequency::daily:
        // Passing all values in one arg call replaces the placeholders in a single pass, so a
        // percent sign inside an inserted value is not taken for another placeholder.
        return every ? sentence.arg(count, time) : sentence.arg(time);
    case Frequency::weekly: {
        const QStringList names = weekdayLabels(localeId);
        QStringList picked;
        // A rule without weekdays is told with the due moment's own: due on a Thursday, it reads
        // "weekly on Thu".
        if (rule.weekdays.isEmpty()) {
            picked.append(names.at(int(weekdayOf(dueDate))));
        } else {
            for (Weekday day : rule.weekdays.toList())
                picked.append(names.at(int(day)));
        }
        const QString weekdays = picked.join(u", "_s);
        return every ? sentence.arg(count, weekdays, time) : sentence.arg(weekdays, time);
    }
    case Frequency::monthly: {
        const QString day = QString::number(rule.monthDay.value_or(dueDay.day()));
        return every ? sentence.arg(count, day, time) : sentence.arg(day, time);
    }
    case Frequency::yearly: {
        const int month = rule.month.value_or(dueDay.month());
        // A month outside 1 to 12 is shown as a plain number, because it has no entry in the
        // twelve labels.
        const QString monthName = month >= 1 && month <= 12 ? monthLabels(localeId).at(month - 1) : QString::number(month);
        const QString day = QString::number(rule.monthDay.value_or(dueDay.day()));
        return every ? sentence.arg(count, monthName, day, time) : sentence.arg(monthName, day, time);
    }
    }
    return sentence;
}

AllTasksRepeatView presentRepeat(const RecurrenceSpec& rule, const QDateTime& dueDate, const QString& languageCode,
                                 const QString& localeId, bool twelveHour)
{
    AllTasksRepeatView view;
    view.frequency = frequencyRawValue(rule.frequency);
    // Only fits the stored value into the view's int and does not apply the picker's limit of 99:
    // 150 stays 150.
    view.interval = int(std::clamp<qint64>(rule.interval, 0, std::numeric_limits<int>::max()));
    view.intervalUnit = AppLocalization::localized(intervalUnit(rule), languageCode);
    // Yields seven flags, false ones included, so that each position lines up with the label at
    // the same index.
    for (int day = 0; day < 7; ++day)
        view.weekdays.append(rule.weekdays.contains(Weekday(day)));
    view.weekdayLabels = weekdayLabels(localeId);
    // The menus fall back to 1, whereas the sentence below falls back to the due moment's day and
    // month.
    view.monthDay = rule.monthDay.value_or(1);
    view.month = rule.month.value_or(1);
    view.monthLabels = monthLabels(localeId);
    view.summary = repeatSummary(rule, dueDate, languageCode, localeId, twelveHour);
    return view;
}

} // namespace yorvane::alltasks
