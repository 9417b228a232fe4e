/*
 * Holds a draft of a task's due date and repeat rule, words it for the person and reports edits to
 * it. fill and the language setters end in publish, which rebuilds the weekday buttons and emits
 * changed; edits end in commit, which publishes and then emits scheduleChanged as well. Loading a
 * task is therefore not reported as an edit. dueDate_ and repeatRule_ hold values even while their
 * enabled flags are off, so the flags decide whether a value counts.
 */
#include "features/tasks/task_schedule_editor_model.h"

#include "core/days.h"
#include "features/tasks/task_formats.h"
#include "localization/app_localization.h"
#include "localization/localization_environment.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

const QString kSeparator = u" \u00B7 "_s;

// "off" and any unknown word give no frequency, which setRepeatOption takes as turning the repeat
// off.
std::optional<RecurrenceSpec::Frequency> frequencyOf(const QString& option)
{
    if (option == u"daily")
        return RecurrenceSpec::Frequency::daily;
    if (option == u"weekly")
        return RecurrenceSpec::Frequency::weekly;
    if (option == u"monthly")
        return RecurrenceSpec::Frequency::monthly;
    if (option == u"yearly")
        return RecurrenceSpec::Frequency::yearly;
    return std::nullopt;
}

} // namespace

TaskScheduleEditorModel::TaskScheduleEditorModel(QObject* parent)
    : QObject(parent)
    , preferences_(LocalizationEnvironment::defaultLocalePreferences())
    , dueDate_(Clock::current().now().toTimeZone(PersonTimeZone::current()))
    , repeatRule_(taskformats::defaultRepeatRule())
{
    // Builds the seven weekday buttons at once, so that they exist before the first fill.
    publish();
}

void TaskScheduleEditorModel::fill(const std::optional<QDateTime>& dueAt, const std::optional<QString>& rule,
                                   const std::optional<QString>& nextOccurrenceAt)
{
    // An empty rule string counts as no repeat, just like a missing one.
    const bool repeats = rule && !rule->isEmpty();
    dueEnabled_ = dueAt.has_value();
    if (dueAt)
        dueDate_ = dueAt->toTimeZone(PersonTimeZone::current());
    else
        dueDate_ = repeats ? taskformats::todayAtNine() : Clock::current().now().toTimeZone(PersonTimeZone::current());
    repeatEnabled_ = repeats;
    std::optional<RecurrenceSpec> parsed = rule ? RecurrenceSpec::parse(*rule) : std::nullopt;
    // A rule that cannot be parsed leaves the repeat on and shows the weekly default. Without any
    // rule, the same default is what a later choice starts from.
    repeatRule_ = parsed ? *parsed : taskformats::defaultRepeatRule();
    nextOccurrenceAt_ = nextOccurrenceAt;
    publish();
}

void TaskScheduleEditorModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    publish();
}

void TaskScheduleEditorModel::setLocalePreferences(const LocalePreferences& preferences)
{
    // Only these two fields are compared, so a further preference that affects the wording has to
    // be added here, or changing it would not refresh the texts.
    if (preferences.countryCode == preferences_.countryCode && preferences.timeFormat == preferences_.timeFormat)
        return;
    preferences_ = preferences;
    publish();
}

QString TaskScheduleEditorModel::selectedRepeatOption() const
{
    if (!repeatEnabled_)
        return u"off"_s;
    // The lower-cased names have to match the words frequencyOf accepts. While the repeat is off,
    // the frequency kept in the rule is not reported.
    return wireString(repeatRule_.frequency).toLower();
}

void TaskScheduleEditorModel::publish()
{
    QList<TaskWeekdayButton> buttons;
    for (int day = 0; day < 7; ++day) {
        const auto weekday = RecurrenceSpec::Weekday(day);
        buttons.append({day, taskformats::weekdayLabel(weekday, languageCode_, preferences_),
                        repeatRule_.weekdays.contains(weekday)});
    }
    // Rows are matched by day alone, because label and selection may both change for the same
    // button.
    weekdays_.setItemsKeepingRows(std::move(buttons), [](const auto& a, const auto& b) { return a.day == b.day; });
    Q_EMIT changed();
}

QString TaskScheduleEditorModel::localized(const QString& text) const
{
    return AppLocalization::localized(text, languageCode_);
}

QString TaskScheduleEditorModel::reminderSummary() const
{
    if (!dueEnabled_)
        return localized(u"Reminder: Off. Set a date to place this task on Agenda."_s);
    // Passing both values to one arg call replaces them in a single pass, so a percent sign in the
    // date text cannot be taken for a placeholder.
    return localized(u"Reminder: %1 %2"_s).arg(taskformats::weekdayDate(dueDate_, false, languageCode_, preferences_),
                                         taskformats::time(dueDate_, languageCode_, preferences_))
           + kSeparator + taskformats::zoneName();
}

// Each rule is one sentence with its count, days and time as placeholders, so that every language orders them
// as it needs; an interval of 1 reads "daily", "weekly"… rather than "every 1 day".
QString TaskScheduleEditorModel::repeatSummaryTitle() const
{
    if (!repeatEnabled_)
        return localized(u"Does not repeat"_s);
    // With the date off, the time comes from the nine o'clock proposal, while days missing from
    // the rule are still taken from dueDate_ below.
    const QDateTime timeSource = dueEnabled_ ? dueDate_ : taskformats::defaultDueDate();
    const QString at = taskformats::time(timeSource, languageCode_, preferences_);
    const QDate draftDay = dueDate_.toTimeZone(PersonTimeZone::current()).date();
    const int n = repeatRule_.interval;
    // Any interval below 2 gets the plain wording, so 0 reads like 1.
    const bool every = n >= 2;
    switch (repeatRule_.frequency) {
    case RecurrenceSpec::Frequency::daily:
        // The count has to be in place before arg runs, since arg fills the lowest placeholder
        // left. With an interval of 3 and 09:00, English reads "Repeats every 3 days at 09:00".
        return every ? AppLocalization::localizedCount(n, u"Repeats every %1 day at %2"_s,
                                                       u"Repeats every %1 days at %2"_s, languageCode_)
                           .arg(at)
                     : localized(u"Repeats daily at %1"_s).arg(at);
    case RecurrenceSpec::Frequency::weekly: {
        QStringList days;
        for (RecurrenceSpec::Weekday day : repeatRule_.weekdays.toList())
            days.append(taskformats::weekdayLabel(day, languageCode_, preferences_));
        // A weekly rule without weekdays is described by the weekday of the draft date, so the
        // sentence always names a day.
        if (days.isEmpty())
            days.append(taskformats::weekdayLabel(taskformats::weekdayOf(dueDate_), languageCode_, preferences_));
        const QString on = days.join(u", "_s);
        return every ? AppLocalization::localizedCount(n, u"Repeats every %1 week on %2 at %3"_s,
                                                       u"Repeats every %1 weeks on %2 at %3"_s, languageCode_)
                           .arg(on, at)
                     : localized(u"Repeats weekly on %1 at %2"_s).arg(on, at);
    }
    case RecurrenceSpec::Frequency::monthly: {
        // The rule's own day wins; the draft's day only fills a gap. A rule set to 31 keeps saying
        // 31 when the draft falls on the 30th.
        const QString day = QString::number(repeatRule_.monthDay.value_or(draftDay.day()));
        return every ? AppLocalization::localizedCount(n, u"Repeats every %1 month on day %2 at %3"_s,
                                                       u"Repeats every %1 months on day %2 at %3"_s, languageCode_)
                           .arg(day, at)
                     : localized(u"Repeats monthly on day %1 at %2"_s).arg(day, at);
    }
    case RecurrenceSpec::Frequency::yearly: {
        const QString day = QString::number(repeatRule_.monthDay.value_or(draftDay.day()));
        const QString m = taskformats::monthName(repeatRule_.month.value_or(draftDay.month()), languageCode_, preferences_);
        return every ? AppLocalization::localizedCount(n, u"Repeats every %1 year on %2 %3 at %4"_s,
                                                       u"Repeats every %1 years on %2 %3 at %4"_s, languageCode_)
                           .arg(m, day, at)
                     : localized(u"Repeats yearly on %1 %2 at %3"_s).arg(m, day, at);
    }
    }
    // Each case returns, so this is reached only by a value outside the four frequencies.
    return {};
}

QString TaskScheduleEditorModel::repeatSummarySubtitle() const
{
    if (repeatEnabled_) {
        // None of the edit methods below touches nextOccurrenceAt_; a new value arrives through
        // fill.
        if (!nextOccurrenceAt_)
            return localized(u"Next occurrence will be calculated from the due date in %1."_s)
                .arg(taskformats::zoneName());
        // The stored day is a key without a time, so noon is added for formatting. A key that
        // cannot be read is shown as it stands.
        const std::optional<QDate> day = days::parseDayKey(*nextOccurrenceAt_);
        const QString shown = day ? taskformats::weekdayDate(QDateTime(*day, QTime(12, 0), PersonTimeZone::current()),
                                                             true, languageCode_, preferences_)
                                  : *nextOccurrenceAt_;
        return localized(u"Next occurrence: %1"_s).arg(shown) + kSeparator + taskformats::zoneName();
    }
    if (dueEnabled_) {
        return localized(u"One-time task due %1 at %2"_s)
                   .arg(taskformats::weekdayDate(dueDate_, false, languageCode_, preferences_),
                        taskformats::time(dueDate_, languageCode_, preferences_))
               + kSeparator + taskformats::zoneName();
    }
    return localized(u"This task stays open until you complete it manually."_s);
}

QString TaskScheduleEditorModel::intervalText() const
{
    const int n = repeatRule_.interval;
    switch (repeatRule_.frequency) {
    case RecurrenceSpec::Frequency::daily:
        return AppLocalization::localizedCount(n, u"%1 day"_s, u"%1 days"_s, languageCode_);
    case RecurrenceSpec::Frequency::weekly:
        return AppLocalization::localizedCount(n, u"%1 week"_s, u"%1 weeks"_s, languageCode_);
    case RecurrenceSpec::Frequency::monthly:
        return AppLocalization::localizedCount(n, u"%1 month"_s, u"%1 months"_s, languageCode_);
    case RecurrenceSpec::Frequency::yearly:
        return AppLocalization::localizedCount(n, u"%1 year"_s, u"%1 years"_s, languageCode_);
    }
    return {};
}

QString TaskScheduleEditorModel::dateValue() const
{
    return taskformats::weekdayDate(dueDate_, true, languageCode_, preferences_);
}

QString TaskScheduleEditorModel::timeValue() const { return taskformats::time(dueDate_, languageCode_, preferences_); }

QString TaskScheduleEditorModel::timeFieldTitle() const
{
    // A repeat can stand without a due date, for instance after clearDueDate; the time then
    // belongs to the repeat alone.
    return AppLocalization::localized(repeatEnabled_ && !dueEnabled_ ? u"Repeat time"_s : u"Time"_s, languageCode_);
}

// A date that is on is kept. One that is off is replaced by a fresh proposal, not by the value
// left in dueDate_.
void TaskScheduleEditorModel::turnOnDueDate() { setDueDate(dueEnabled_ ? dueDate_ : taskformats::defaultDueDate()); }

void TaskScheduleEditorModel::setDueDate(const QDateTime& date)
{
    dueDate_ = date.toTimeZone(PersonTimeZone::current());
    dueEnabled_ = true;
    // With a repeat on, the rule follows the new date: a monthly rule on day 10 moves to day 15
    // when the date moves to the 15th, while a weekly rule keeps its chosen weekdays.
    if (repeatEnabled_)
        repeatRule_ = taskformats::followingDueDate(repeatRule_, dueDate_);
    commit();
}

void TaskScheduleEditorModel::clearDueDate()
{
    if (!dueEnabled_)
        return;
    // Only the flag changes. The date stays as the anchor for the repeat, which remains on.
    dueEnabled_ = false;
    commit();
}

void TaskScheduleEditorModel::applyQuickDate(int dayOffset)
{
    const QTimeZone zone = PersonTimeZone::current();
    const QDate target = personToday().addDays(dayOffset);
    // The time of day is carried over from the current date, or from the nine o'clock proposal
    // when there is none.
    const QDateTime source = (dueEnabled_ ? dueDate_ : taskformats::defaultDueDate()).toTimeZone(zone);
    // Hours and minutes are kept and seconds dropped: with today 12 March, an offset of 1 turns 10
    // March 14:30:20 into 13 March 14:30.
    const QDateTime date(target, QTime(source.time().hour(), source.time().minute()), zone);
    // When that time does not form a valid instant on the target day, the start of the day is used
    // instead.
    setDueDate(date.isValid() ? date : QDateTime(target, QTime(0, 0), zone));
}

void TaskScheduleEditorModel::setRepeatOption(const QString& option)
{
    const std::optional<RecurrenceSpec::Frequency> frequency = frequencyOf(option);
    if (!frequency) {
        repeatEnabled_ = false;
        commit();
        return;
    }
    // Turning on a repeat also turns on the due date, because the rule takes its days from it.
    if (!dueEnabled_) {
        dueDate_ = taskformats::defaultDueDate();
        dueEnabled_ = true;
    }
    RecurrenceSpec next = repeatRule_;
    next.frequency = *frequency;
    // The interval survives a change of frequency: every 3 weeks becomes every 3 months. Values
    // below 2 become 1.
    next.interval = repeatRule_.interval >= 2 ? repeatRule_.interval : 1;
    // Forcing the anchor replaces days chosen earlier: a weekly rule on Monday and Wednesday with
    // a Tuesday due date becomes Tuesday only. This happens even when the same frequency is picked
    // again.
    repeatRule_ = taskformats::anchored(next, dueDate_, true);
    repeatEnabled_ = true;
    commit();
}

void TaskScheduleEditorModel::toggleWeekday(int day)
{
    if (!repeatEnabled_ || !isWeekly() || day < 0 || day > 6)
        return;
    const auto weekday = RecurrenceSpec::Weekday(day);
    RecurrenceSpec next = repeatRule_;
    if (next.weekdays.contains(weekday)) {
        // The last weekday cannot be switched off, so a weekly rule is not left without a day;
        // nothing is emitted in that case.
        if (next.weekdays.size() == 1)
            return;
        next.weekdays.remove(weekday);
    } else {
        next.weekdays.insert(weekday);
    }
    // Without force, the weekdays just chosen stay, and only anchors the rule lacks are filled
    // from the date.
    repeatRule_ = taskformats::anchored(next, dueDate_, false);
    commit();
}

void TaskScheduleEditorModel::setInterval(int interval)
{
    repeatRule_.interval = interval;
    commit();
}

void TaskScheduleEditorModel::commit()
{
    // Views are refreshed before the edit is reported, so a receiver of scheduleChanged finds the
    // buttons up to date. A part that is off is sent as an invalid QVariant.
    publish();
    Q_EMIT scheduleChanged(dueEnabled_ ? QVariant(dueDate_) : QVariant(),
                           repeatEnabled_ ? QVariant(repeatRule_.ruleString()) : QVariant());
}

} // namespace yorvane
