/*
 * Computes what a task row shows: a date cell, initials, checklist figures and the row menu.
 * dateCell settles repeating tasks first, then undated ones, and only then compares the due day
 * with today. For a completed repeating task it asks nextOccurrenceAfterCompletedTarget for the
 * coming day and displayOccurrenceDay for its wording. No state is kept; language and preferences
 * come from Formats, while the day and zone are read through the current-time helpers.
 */
#include "features/tasks/task_row_presenter.h"

#include "core/days.h"
#include "core/initials.h"
#include "features/tasks/task_board_lists.h"
#include "features/tasks/task_formats.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"
#include "model/day_band.h"
#include "model/local_recurrence_engine.h"
#include "model/recurrence_spec.h"

#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace yorvane::taskrow {

namespace {

std::optional<QString> timeOf(const YTask& task, const Formats& f)
{
    if (!task.dueAt)
        return std::nullopt;
    return taskformats::time(*task.dueAt, f.languageCode, f.preferences);
}

} // namespace

std::optional<QString> nextOccurrenceAfterCompletedTarget(const YTask& task)
{
    if (!task.isRecurring())
        return std::nullopt;
    std::optional<LocalRecurrenceRule> rule;
    try {
        // This parser reports an unreadable rule by throwing. Catching it here lets the cell fall
        // back to "Completed" instead of failing the whole row.
        rule = LocalRecurrenceEngine::parse(*task.recurrence);
    } catch (...) {
        return std::nullopt;
    }
    const QString anchor = TaskBoardLists::anchorDay(task);
    // The search starts at today; the task's stored next occurrence is used only when the rule
    // yields nothing from there on.
    std::optional<QString> target = LocalRecurrenceEngine::nextOccurrence(*rule, anchor, personTodayKey());
    if (!target)
        target = task.nextOccurrenceAt;
    if (!target || !TaskBoardLists::hasCompletion(task, *target))
        return std::nullopt;
    // Searching from the day after keeps the completed day itself from being returned: with
    // 2026-03-10 completed, the search starts at 2026-03-11.
    const std::optional<QString> following = days::addDays(*target, 1);
    if (!following)
        return std::nullopt;
    return LocalRecurrenceEngine::nextOccurrence(*rule, anchor, *following);
}

QString displayOccurrenceDay(const QString& day, const Formats& f)
{
    const std::optional<QDate> date = days::parseDayKey(day);
    if (!date)
        return day;
    const QDate now = personToday();
    if (*date == now.addDays(1))
        return AppLocalization::localized(u"Tomorrow"_s, f.languageCode);
    if (*date == now)
        return AppLocalization::localized(u"Today"_s, f.languageCode);
    // Noon lies well inside the day, so the formatted date stays the same, and it avoids a
    // midnight that a clock change may skip.
    return taskformats::compactDate(QDateTime(*date, QTime(12, 0), PersonTimeZone::current()), f.languageCode,
                                    f.preferences);
}

DateCell dateCell(const YTask& task, bool isCompletedNow, const Formats& f)
{
    const QString& language = f.languageCode;
    // Repeating tasks return within this block, so they are never marked urgent, even when dueAt
    // lies in the past.
    if (task.isRecurring()) {
        if (isCompletedNow) {
            const std::optional<QString> next = nextOccurrenceAfterCompletedTarget(task);
            // timeOf is empty without dueAt, so testing dueAt first is what makes the dereference
            // valid.
            const std::optional<QString> reopens =
                task.dueAt ? std::optional<QString>(
                                 AppLocalization::localized(u"Reopens %1"_s, language).arg(*timeOf(task, f)))
                           : std::nullopt;
            const QString line1 = next ? AppLocalization::localized(u"Next %1"_s, language)
                                             .arg(displayOccurrenceDay(*next, f))
                                       : AppLocalization::localized(u"Completed"_s, language);
            return {u"repeat.circle.fill"_s, line1, reopens, u"success"_s, false};
        }
        // Unlike the engine's parser, this one returns an empty optional for a rule it cannot
        // read, and the cell then says just "Repeats".
        const std::optional<RecurrenceSpec> repeatRule = RecurrenceSpec::parse(*task.recurrence);
        const QString rule = repeatRule ? AppLocalizedFormat::repeatRuleText(*repeatRule, language)
                                        : AppLocalization::localized(u"Repeats"_s, language);
        return {u"repeat"_s, rule, timeOf(task, f), u"info"_s, false};
    }
    if (!task.dueAt)
        return {u"clock"_s, AppLocalization::localized(u"Anytime"_s, language), std::nullopt, u"textTertiary"_s,
                false};

    const QTimeZone zone = PersonTimeZone::current();
    // The day is taken in the person's zone, not the stored one: 23:30 UTC on 10 March is already
    // 11 March in Berlin.
    const QDate dueDay = task.dueAt->toTimeZone(zone).date();
    const QDate now = personToday();
    if (dueDay == now) {
        // The same bands as the table's time-of-day grouping; the night hours have none and read "Today".
        const DayBand band = dayBand(task.dueAt);
        if (band == DayBand::anytime)
            return {u"clock"_s, AppLocalization::localized(u"Today"_s, language), timeOf(task, f),
                    u"textSecondary"_s, false};
        return {dayBandSymbol(band), AppLocalization::localized(dayBandLabel(band), language), timeOf(task, f),
                dayBandTint(band), false};
    }
    if (dueDay == now.addDays(1))
        return {u"calendar"_s, AppLocalization::localized(u"Tomorrow"_s, language), timeOf(task, f), u"info"_s,
                false};
    const QString compact = taskformats::compactDate(*task.dueAt, f.languageCode, f.preferences);
    // Today has returned above, so a task due earlier today is not overdue yet. A completed task
    // with a past date falls through to the neutral calendar cell.
    if (dueDay < now && !isCompletedNow)
        return {u"exclamationmark.circle.fill"_s, compact, timeOf(task, f), u"danger"_s, true};
    return {u"calendar"_s, compact, timeOf(task, f), u"textTertiary"_s, false};
}

QString initials(const QString& label)
{
    // Labels may be addresses: the parts of a name or an address count as words.
    return yorvane::initials(label, u" ._-@", u"?"_s);
}

int checklistDone(const YTask& task)
{
    return int(std::count_if(task.checklistItems.cbegin(), task.checklistItems.cend(),
                             [](const YChecklistItem& item) { return item.done; }));
}

int checklistPercent(int done, int total)
{
    if (total <= 0)
        return 0;
    // The division is done in double to keep the fraction until the rounding: 2 of 3 is 66.67 and
    // gives 67, where integer division would give 0.
    return int(std::round(double(done) / double(total) * 100.0));
}

QVariantList menuItems(bool isCompletedNow, YTaskStatus status, const QString& languageCode)
{
    // Only the text is translated; the action stays a fixed word, so that code can compare it in
    // any language.
    const auto entry = [&](const QString& text, const QString& action) {
        return QVariantMap{{u"text"_s, AppLocalization::localized(text, languageCode)}, {u"action"_s, action}};
    };
    QVariantList out;
    out.append(entry(isCompletedNow ? u"Mark as Not Done"_s : u"Mark as Done"_s, u"toggle"_s));
    // The status entry is for open tasks only, so they get four entries with the separator and
    // completed ones three.
    if (!isCompletedNow) {
        if (status == YTaskStatus::inProgress)
            out.append(entry(u"Mark as To Do"_s, u"todo"_s));
        else
            out.append(entry(u"Mark In Progress"_s, u"inProgress"_s));
    }
    out.append(QVariantMap{{u"text"_s, QString()}, {u"action"_s, u"separator"_s}});
    out.append(entry(u"Delete Task"_s, u"delete"_s));
    return out;
}

} // namespace yorvane::taskrow
