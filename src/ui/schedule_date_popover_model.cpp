/*
 * Turns picks of a calendar day into a new selection. Outside writes go through setSelection,
 * which emits selectionChanged alone; a pick, from the grid or as an offset from today, goes
 * through setDate, which also emits selectionEdited and moves the visible month.
 */
#include "ui/schedule_date_popover_model.h"

#include "core/days.h"

namespace yorvane {

ScheduleDatePopoverModel::ScheduleDatePopoverModel(QObject* parent)
    : MonthCalendarModel(Clock::current().now(), parent)
{
    connect(this, &ScheduleDatePopoverModel::selectionChanged, this, &ScheduleDatePopoverModel::gridChanged);
    refreshCells();
}

void ScheduleDatePopoverModel::setSelection(const QDateTime& selection)
{
    // Equality compares instants, so the same moment given in another zone is no change.
    if (selection_ == selection && selection_.isValid() == selection.isValid())
        return;
    selection_ = selection;
    Q_EMIT selectionChanged();
}

QDate ScheduleDatePopoverModel::selectedDay() const
{
    return selection_.isValid() ? inPersonZone(selection_).date() : QDate();
}

void ScheduleDatePopoverModel::show() { setVisibleMonth(monthStart(selection_)); }

void ScheduleDatePopoverModel::setDate(QDate picked)
{
    if (!picked.isValid())
        return;
    // The time a pick gets when there is no selection to take it from.
    int hour = 9;
    int minute = 0;
    if (selection_.isValid()) {
        const QTime time = inPersonZone(selection_).time();
        hour = time.hour();
        minute = time.minute();
    }
    QDateTime next(picked, QTime(hour, minute, 0), PersonTimeZone::current());
    // Should the day and time form no valid moment in the zone, the day's start is taken.
    if (!next.isValid())
        next = days::startOfDay(picked, PersonTimeZone::current());
    selection_ = next;
    Q_EMIT selectionChanged();
    Q_EMIT selectionEdited(selection_);
    setVisibleMonth(monthStart(selection_));
}

void ScheduleDatePopoverModel::setDateOffset(int dayOffset) { setDate(personToday().addDays(dayOffset)); }

void ScheduleDatePopoverModel::clear()
{
    Q_EMIT clearRequested();
    Q_EMIT closeRequested();
}

} // namespace yorvane
