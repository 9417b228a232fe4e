/*
 * Edits the time of day of a selection, taken apart and rebuilt in the person's zone. The setters
 * and both steppers go through setTime, which drops a request that makes no valid time or no
 * change, and otherwise emits selectionChanged and then selectionEdited. An outside write through
 * setSelection emits selectionChanged alone. The quick times do not depend on the selection: they
 * are built at construction and again when the locale changes.
 */
#include "ui/schedule_time_popover_model.h"

#include "core/days.h"
#include "core/icu_locale.h"

using namespace Qt::StringLiterals;

namespace yorvane {

ScheduleTimePopoverModel::ScheduleTimePopoverModel(QObject* parent)
    : LocaleAwareModel(parent)
    , quickTimes_(this)
{
    connect(this, &ScheduleTimePopoverModel::localeChanged, this, &ScheduleTimePopoverModel::refreshQuickTimes);
    refreshQuickTimes();
}

void ScheduleTimePopoverModel::refreshQuickTimes()
{
    static constexpr std::pair<int, int> times[] = {{9, 0}, {12, 0}, {17, 0}, {21, 0}};
    const QString locale = localeId();
    QList<ScheduleQuickTime> out;
    for (const auto& [hour, minute] : times) {
        // A time of day on a fixed day in UTC: no zone shift or daylight-saving gap can change it.
        const QDateTime at(QDate(2000, 1, 3), QTime(hour, minute), QTimeZone::utc());
        // In the skeleton, j asks for the locale's own hour cycle, so 17:00 may be titled 17:00 or
        // 5:00 PM.
        out.append({icu::formatSkeleton(at, u"jmm"_s, locale, QTimeZone::utc()), hour, minute});
    }
    quickTimes_.setItems(std::move(out));
}

void ScheduleTimePopoverModel::setSelection(const QDateTime& selection)
{
    if (selection_ == selection && selection_.isValid() == selection.isValid())
        return;
    selection_ = selection;
    Q_EMIT selectionChanged();
}

int ScheduleTimePopoverModel::hour() const { return selection_.isValid() ? inPersonZone(selection_).time().hour() : 0; }

int ScheduleTimePopoverModel::minute() const { return selection_.isValid() ? inPersonZone(selection_).time().minute() : 0; }

void ScheduleTimePopoverModel::setHour(int hour) { setTime(hour, minute()); }

void ScheduleTimePopoverModel::setMinute(int minute) { setTime(hour(), minute); }

void ScheduleTimePopoverModel::setTime(int hour, int minute)
{
    // Without a selection there is no day to put the time on: setters and steppers do nothing,
    // although hour and minute read 0.
    if (!selection_.isValid())
        return;
    const QDateTime local = inPersonZone(selection_);
    const QTime time(hour, minute, local.time().second(), local.time().msec());
    if (!time.isValid())
        return;
    const QDateTime next(local.date(), time, PersonTimeZone::current());
    // A stepper at its bound ends here: hour 23 stepped by 1 stays 23, the rebuilt time equals the
    // selection, and nothing is emitted.
    if (!next.isValid() || next == selection_)
        return;
    selection_ = next;
    Q_EMIT selectionChanged();
    Q_EMIT selectionEdited(selection_);
}

int ScheduleTimePopoverModel::stepped(int value, int delta, int low, int high)
{
    const int next = value + delta;
    // A step is not cut to the bound: 58 stepped by 5 within 0 to 59 would be 63, so 58 stays.
    return next < low || next > high ? value : next;
}

void ScheduleTimePopoverModel::stepHour(int delta) { setTime(stepped(hour(), delta, 0, 23), minute()); }

void ScheduleTimePopoverModel::stepMinute(int delta) { setTime(hour(), stepped(minute(), delta, 0, 59)); }

void ScheduleTimePopoverModel::close() { Q_EMIT closeRequested(); }

QString ScheduleTimePopoverModel::twoDigits(int value) { return u"%1"_s.arg(value, 2, 10, QLatin1Char('0')); }

} // namespace yorvane
