#include "features/tasks/task_schedule_editor_model.h"

#include "core/days.h"
#include "features/tasks/task_formats.h"
#include "localization/localization_environment.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

const QString kSeparator = u" \u00B7 "_s;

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
    , dueDate_(Clock::current().now().toTimeZone(DeviceTimeZone::current()))
    , repeatRule_(taskformats::defaultRepeatRule())
{
    publish();
}

void TaskScheduleEditorModel::fill(const std::optional<QDateTime>& dueAt, const std::optional<QString>& rule,
                                   const std::optional<QString>& nextOccurrenceAt)
{
    const bool repeats = rule && !rule->isEmpty();
    dueEnabled_ = dueAt.has_value();
    if (dueAt)
        dueDate_ = dueAt->toTimeZone(DeviceTimeZone::current());
    else
        dueDate_ = repeats ? taskformats::todayAtNine() : Clock::current().now().toTimeZone(DeviceTimeZone::current());
    repeatEnabled_ = repeats;
    std::optional<RecurrenceSpec> parsed = rule ? RecurrenceSpec::parse(*rule) : std::nullopt;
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
    if (preferences.countryCode == preferences_.countryCode && preferences.timeFormat == preferences_.timeFormat)
        return;
    preferences_ = preferences;
    publish();
}

QString TaskScheduleEditorModel::selectedRepeatOption() const
{
    if (!repeatEnabled_)
        return u"off"_s;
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
    weekdays_.setItemsKeepingRows(std::move(buttons), [](const auto& a, const auto& b) { return a.day == b.day; });
    Q_EMIT changed();
}

QString TaskScheduleEditorModel::reminderSummary() const
{
    if (!dueEnabled_)
        return u"Reminder: Off. Set a date to place this task on Agenda."_s;
    return u"Reminder: "_s + taskformats::weekdayDate(dueDate_, false, languageCode_, preferences_) + u' '
           + taskformats::time(dueDate_, languageCode_, preferences_) + kSeparator + taskformats::zoneName();
}

QString TaskScheduleEditorModel::repeatSummaryTitle() const
{
    if (!repeatEnabled_)
        return u"Does not repeat"_s;
    const QDateTime timeSource = dueEnabled_ ? dueDate_ : taskformats::defaultDueDate();
    const QString at = u" at "_s + taskformats::time(timeSource, languageCode_, preferences_);
    const QDate draftDay = dueDate_.toTimeZone(DeviceTimeZone::current()).date();
    const bool every = repeatRule_.interval >= 2;
    const QString n = QString::number(repeatRule_.interval);
    switch (repeatRule_.frequency) {
    case RecurrenceSpec::Frequency::daily:
        return (every ? u"Repeats every "_s + n + u" days"_s : u"Repeats daily"_s) + at;
    case RecurrenceSpec::Frequency::weekly: {
        QStringList days;
        for (RecurrenceSpec::Weekday day : repeatRule_.weekdays.toList())
            days.append(taskformats::weekdayLabel(day, languageCode_, preferences_));
        if (days.isEmpty())
            days.append(taskformats::weekdayLabel(taskformats::weekdayOf(dueDate_), languageCode_, preferences_));
        return (every ? u"Repeats every "_s + n + u" weeks on "_s : u"Repeats weekly on "_s) + days.join(u", "_s)
               + at;
    }
    case RecurrenceSpec::Frequency::monthly: {
        const int d = repeatRule_.monthDay.value_or(draftDay.day());
        return (every ? u"Repeats every "_s + n + u" months on day "_s : u"Repeats monthly on day "_s)
               + QString::number(d) + at;
    }
    case RecurrenceSpec::Frequency::yearly: {
        const int d = repeatRule_.monthDay.value_or(draftDay.day());
        const QString m = taskformats::monthName(repeatRule_.month.value_or(draftDay.month()), languageCode_, preferences_);
        return (every ? u"Repeats every "_s + n + u" years on "_s : u"Repeats yearly on "_s) + m + u' '
               + QString::number(d) + at;
    }
    }
    return {};
}

QString TaskScheduleEditorModel::repeatSummarySubtitle() const
{
    if (repeatEnabled_) {
        if (!nextOccurrenceAt_)
            return u"Next occurrence will be calculated from the due date in "_s + taskformats::zoneName() + u'.';
        const std::optional<QDate> day = days::parseDayKey(*nextOccurrenceAt_);
        const QString shown = day ? taskformats::weekdayDate(QDateTime(*day, QTime(12, 0), DeviceTimeZone::current()),
                                                             true, languageCode_, preferences_)
                                  : *nextOccurrenceAt_;
        return u"Next occurrence: "_s + shown + kSeparator + taskformats::zoneName();
    }
    if (dueEnabled_)
        return u"One-time task due "_s + taskformats::weekdayDate(dueDate_, false, languageCode_, preferences_)
               + u" at "_s + taskformats::time(dueDate_, languageCode_, preferences_) + kSeparator
               + taskformats::zoneName();
    return u"This task stays open until you complete it manually."_s;
}

QString TaskScheduleEditorModel::intervalUnitLabel() const
{
    const bool one = repeatRule_.interval == 1;
    switch (repeatRule_.frequency) {
    case RecurrenceSpec::Frequency::daily: return one ? u"day"_s : u"days"_s;
    case RecurrenceSpec::Frequency::weekly: return one ? u"week"_s : u"weeks"_s;
    case RecurrenceSpec::Frequency::monthly: return one ? u"month"_s : u"months"_s;
    case RecurrenceSpec::Frequency::yearly: return one ? u"year"_s : u"years"_s;
    }
    return {};
}

QString TaskScheduleEditorModel::intervalText() const
{
    return QString::number(repeatRule_.interval) + u' ' + intervalUnitLabel();
}

QString TaskScheduleEditorModel::dateValue() const
{
    return taskformats::weekdayDate(dueDate_, true, languageCode_, preferences_);
}

QString TaskScheduleEditorModel::timeValue() const { return taskformats::time(dueDate_, languageCode_, preferences_); }

QString TaskScheduleEditorModel::timeFieldTitle() const
{
    return repeatEnabled_ && !dueEnabled_ ? u"Repeat time"_s : u"Time"_s;
}

void TaskScheduleEditorModel::turnOnDueDate() { setDueDate(dueEnabled_ ? dueDate_ : taskformats::defaultDueDate()); }

void TaskScheduleEditorModel::setDueDate(const QDateTime& date)
{
    dueDate_ = date.toTimeZone(DeviceTimeZone::current());
    dueEnabled_ = true;
    if (repeatEnabled_)
        repeatRule_ = taskformats::followingDueDate(repeatRule_, dueDate_);
    commit();
}

void TaskScheduleEditorModel::clearDueDate()
{
    if (!dueEnabled_)
        return;
    dueEnabled_ = false;
    commit();
}

void TaskScheduleEditorModel::applyQuickDate(int dayOffset)
{
    const QTimeZone zone = DeviceTimeZone::current();
    const QDate target = today().addDays(dayOffset);
    const QDateTime source = (dueEnabled_ ? dueDate_ : taskformats::defaultDueDate()).toTimeZone(zone);
    const QDateTime date(target, QTime(source.time().hour(), source.time().minute()), zone);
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
    if (!dueEnabled_) {
        dueDate_ = taskformats::defaultDueDate();
        dueEnabled_ = true;
    }
    RecurrenceSpec next = repeatRule_;
    next.frequency = *frequency;
    next.interval = repeatRule_.interval >= 2 ? repeatRule_.interval : 1;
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
        if (next.weekdays.size() == 1)
            return;
        next.weekdays.remove(weekday);
    } else {
        next.weekdays.insert(weekday);
    }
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
    publish();
    Q_EMIT scheduleChanged(dueEnabled_ ? QVariant(dueDate_) : QVariant(),
                           repeatEnabled_ ? QVariant(repeatRule_.ruleString()) : QVariant());
}

} // namespace yorvane
