/*
 * Lays out one month as rows of seven days and steps from month to month. A new month or locale
 * raises gridChanged, on which refreshCells rebuilds the cells from daysForVisibleMonth and the
 * selected day. Which day a moment falls on is read in the person's time zone, and a picked day
 * goes to the subclass through pickDate.
 */
#include "ui/month_calendar_model.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localized_format.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// 1 = Sunday … 7 = Saturday.
int weekdayNumber(QDate date) { return date.dayOfWeek() % 7 + 1; }

} // namespace

MonthCalendarModel::MonthCalendarModel(const QDateTime& visibleMonth, QObject* parent)
    : LocaleAwareModel(parent), visibleMonth_(visibleMonth), cells_(this)
{
    connect(this, &MonthCalendarModel::visibleMonthChanged, this, &MonthCalendarModel::gridChanged);
    connect(this, &MonthCalendarModel::localeChanged, this, &MonthCalendarModel::gridChanged);
    // Only connected here, not called: refreshCells asks the pure virtual selectedDay(), which no
    // subclass can answer while this base is being built.
    connect(this, &MonthCalendarModel::gridChanged, this, &MonthCalendarModel::refreshCells);
}

void MonthCalendarModel::setVisibleMonth(const QDateTime& month)
{
    if (visibleMonth_ == month)
        return;
    visibleMonth_ = month;
    Q_EMIT visibleMonthChanged();
}

int MonthCalendarModel::firstWeekday() const
{
    switch (localePreferences().weekStart) {
    case WeekStart::monday:
        return 2;
    case WeekStart::sunday:
        return 1;
    case WeekStart::saturday:
        return 7;
    }
    return 2;
}

QDateTime MonthCalendarModel::monthStart(const QDateTime& instant)
{
    if (!instant.isValid())
        return instant;
    const QDate day = inPersonZone(instant).date();
    const QDateTime start = days::startOfDay(QDate(day.year(), day.month(), 1), PersonTimeZone::current());
    return start.isValid() ? start : instant;
}

QString MonthCalendarModel::monthTitle() const
{
    return icu::formatSkeleton(visibleMonth_, u"MMMMy"_s, localeId(), PersonTimeZone::current());
}

QStringList MonthCalendarModel::weekdaySymbols() const
{
    const QStringList names =
        AppLocalizedFormat::weekdaySymbols(icu::WeekdayWidth::VeryShortStandalone, languageCode(), localePreferences());
    if (names.size() != 7)
        return names;
    // The names are taken as Sunday first: a Monday start (2) gives a shift of 1, which moves the
    // first name to the end.
    const int shift = std::clamp(firstWeekday() - 1, 0, 6);
    return names.mid(shift) + names.mid(0, shift);
}

QList<std::optional<QDate>> MonthCalendarModel::daysForVisibleMonth() const
{
    QList<std::optional<QDate>> out;
    if (!visibleMonth_.isValid())
        return out;
    const QDate anyDay = inPersonZone(visibleMonth_).date();
    const QDate first(anyDay.year(), anyDay.month(), 1);
    // Empty cells before the 1st. A month that begins on a Wednesday (4) gets 2 with a Monday
    // start (2) and 4 with a Saturday start (7); adding 7 keeps the remainder from going negative.
    const int lead = (weekdayNumber(first) - firstWeekday() + 7) % 7;
    for (int i = 0; i < lead; ++i)
        out.append(std::nullopt);
    for (int d = 1; d <= first.daysInMonth(); ++d)
        out.append(QDate(first.year(), first.month(), d));
    while (out.size() % 7 != 0)
        out.append(std::nullopt);
    return out;
}

void MonthCalendarModel::refreshCells()
{
    const QDate selected = selectedDay();
    const QDate now = personToday();
    QList<ScheduleDayCell> out;
    // An empty cell carries day 0 and no marks; an invalid selected day matches no cell.
    for (const std::optional<QDate>& day : daysForVisibleMonth())
        out.append({day ? day->day() : 0, day && *day == selected, day && *day == now});
    cells_.setItems(std::move(out));
}

void MonthCalendarModel::shiftMonth(int months)
{
    if (!visibleMonth_.isValid())
        return;
    const QDate first = inPersonZone(visibleMonth_).date();
    // Counting from the 1st keeps addMonths from clamping the day; months may be negative, so -1
    // from January gives 1 December of the year before.
    const QDateTime shifted
        = days::startOfDay(QDate(first.year(), first.month(), 1).addMonths(months), PersonTimeZone::current());
    if (shifted.isValid())
        setVisibleMonth(shifted);
}

void MonthCalendarModel::pickDay(int day)
{
    if (!visibleMonth_.isValid())
        return;
    const QDate month = inPersonZone(visibleMonth_).date();
    pickDate(QDate(month.year(), month.month(), day));
}

void MonthCalendarModel::close() { Q_EMIT closeRequested(); }

} // namespace yorvane
