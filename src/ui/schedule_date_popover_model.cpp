#include "ui/schedule_date_popover_model.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localized_format.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QTimeZone zone() { return DeviceTimeZone::current(); }

QDateTime inZone(const QDateTime& instant) { return instant.toTimeZone(zone()); }

// 1 = Sunday … 7 = Saturday.
int weekdayNumber(QDate date) { return date.dayOfWeek() % 7 + 1; }

} // namespace

ScheduleDatePopoverModel::ScheduleDatePopoverModel(QObject* parent)
    : LocaleAwareModel(parent)
    , visibleMonth_(Clock::current().now())
    , cells_(this)
{
    connect(this, &ScheduleDatePopoverModel::visibleMonthChanged, this, &ScheduleDatePopoverModel::gridChanged);
    connect(this, &ScheduleDatePopoverModel::selectionChanged, this, &ScheduleDatePopoverModel::gridChanged);
    connect(this, &ScheduleDatePopoverModel::localeChanged, this, &ScheduleDatePopoverModel::gridChanged);
    connect(this, &ScheduleDatePopoverModel::gridChanged, this, &ScheduleDatePopoverModel::refreshCells);
    refreshCells();
}

void ScheduleDatePopoverModel::setSelection(const QDateTime& selection)
{
    if (selection_ == selection && selection_.isValid() == selection.isValid())
        return;
    selection_ = selection;
    Q_EMIT selectionChanged();
}

void ScheduleDatePopoverModel::setVisibleMonth(const QDateTime& month)
{
    if (visibleMonth_ == month)
        return;
    visibleMonth_ = month;
    Q_EMIT visibleMonthChanged();
}

int ScheduleDatePopoverModel::firstWeekday() const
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

QDateTime ScheduleDatePopoverModel::monthStart(const QDateTime& instant)
{
    if (!instant.isValid())
        return instant;
    const QDate day = inZone(instant).date();
    const QDateTime start = days::startOfDay(QDate(day.year(), day.month(), 1), zone());
    return start.isValid() ? start : instant;
}

QString ScheduleDatePopoverModel::monthTitle() const
{
    return icu::formatSkeleton(visibleMonth_, u"MMMMy"_s, localeId(), zone());
}

QStringList ScheduleDatePopoverModel::weekdaySymbols() const
{
    const QStringList names =
        AppLocalizedFormat::weekdaySymbols(icu::WeekdayWidth::VeryShortStandalone, languageCode(), localePreferences());
    if (names.size() != 7)
        return names;
    const int shift = std::clamp(firstWeekday() - 1, 0, 6);
    return names.mid(shift) + names.mid(0, shift);
}

QList<std::optional<QDate>> ScheduleDatePopoverModel::daysForVisibleMonth() const
{
    QList<std::optional<QDate>> out;
    if (!visibleMonth_.isValid())
        return out;
    const QDate anyDay = inZone(visibleMonth_).date();
    const QDate first(anyDay.year(), anyDay.month(), 1);
    const int lead = (weekdayNumber(first) - firstWeekday() + 7) % 7;
    for (int i = 0; i < lead; ++i)
        out.append(std::nullopt);
    for (int d = 1; d <= first.daysInMonth(); ++d)
        out.append(QDate(first.year(), first.month(), d));
    while (out.size() % 7 != 0)
        out.append(std::nullopt);
    return out;
}

void ScheduleDatePopoverModel::refreshCells()
{
    const QDate selected = selection_.isValid() ? inZone(selection_).date() : QDate();
    const QDate now = today();
    QList<ScheduleDayCell> out;
    for (const std::optional<QDate>& day : daysForVisibleMonth())
        out.append({day ? day->day() : 0, day && *day == selected, day && *day == now});
    cells_.setItems(std::move(out));
}

void ScheduleDatePopoverModel::show() { setVisibleMonth(monthStart(selection_)); }

void ScheduleDatePopoverModel::shiftMonth(int months)
{
    if (!visibleMonth_.isValid())
        return;
    const QDateTime shifted = inZone(visibleMonth_).addMonths(months);
    if (shifted.isValid())
        setVisibleMonth(shifted);
}

void ScheduleDatePopoverModel::setDate(QDate picked)
{
    if (!picked.isValid())
        return;
    int hour = 9;
    int minute = 0;
    if (selection_.isValid()) {
        const QTime time = inZone(selection_).time();
        hour = time.hour();
        minute = time.minute();
    }
    QDateTime next(picked, QTime(hour, minute, 0), zone());
    if (!next.isValid())
        next = days::startOfDay(picked, zone());
    selection_ = next;
    Q_EMIT selectionChanged();
    Q_EMIT selectionEdited(selection_);
    setVisibleMonth(monthStart(selection_));
}

void ScheduleDatePopoverModel::setDateOffset(int dayOffset) { setDate(today().addDays(dayOffset)); }

void ScheduleDatePopoverModel::pickDay(int day)
{
    if (!visibleMonth_.isValid())
        return;
    const QDate month = inZone(visibleMonth_).date();
    setDate(QDate(month.year(), month.month(), day));
}

void ScheduleDatePopoverModel::clear()
{
    Q_EMIT clearRequested();
    Q_EMIT closeRequested();
}

void ScheduleDatePopoverModel::close() { Q_EMIT closeRequested(); }

} // namespace yorvane
