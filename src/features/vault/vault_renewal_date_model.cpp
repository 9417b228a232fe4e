#include "features/vault/vault_renewal_date_model.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

QTimeZone zone() { return DeviceTimeZone::current(); }

// 1 = Sunday … 7 = Saturday.
int weekdayNumber(QDate date) { return date.dayOfWeek() % 7 + 1; }

} // namespace

VaultRenewalDateModel::VaultRenewalDateModel(QObject* parent)
    : LocaleAwareModel(parent)
    , cells_(this)
{
    connect(this, &VaultRenewalDateModel::localeChanged, this, &VaultRenewalDateModel::gridChanged);
    connect(this, &VaultRenewalDateModel::localeChanged, this, &VaultRenewalDateModel::displayChanged);
    connect(this, &VaultRenewalDateModel::valueChanged, this, &VaultRenewalDateModel::displayChanged);
    // Whether a day is drawn selected depends on the stored text being blank.
    connect(this, &VaultRenewalDateModel::valueChanged, this, &VaultRenewalDateModel::refreshCells);
    connect(this, &VaultRenewalDateModel::selectionChanged, this, &VaultRenewalDateModel::refreshCells);
    connect(this, &VaultRenewalDateModel::gridChanged, this, &VaultRenewalDateModel::refreshCells);
    const QDate now = today();
    setVisibleMonth(QDate(now.year(), now.month(), 1));
}

void VaultRenewalDateModel::setValue(const QString& value)
{
    if (value_ == value)
        return;
    value_ = value;
    Q_EMIT valueChanged();
}

std::optional<QDate> VaultRenewalDateModel::dayOf(const QString& value)
{
    return days::parseDayKey(value.trimmed());
}

QString VaultRenewalDateModel::displayText() const
{
    const std::optional<QDate> day = dayOf(value_);
    if (!day)
        return AppLocalization::localized(u"Choose renewal date"_s, languageCode());
    return icu::formatPattern(*day, AppLocalizedFormat::datePattern(localePreferences().dateFormat, localeId(), true), localeId());
}

int VaultRenewalDateModel::firstWeekday() const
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

QString VaultRenewalDateModel::monthTitle() const
{
    return icu::formatSkeleton(visibleMonth_.date(), u"MMMMy"_s, localeId());
}

QStringList VaultRenewalDateModel::weekdaySymbols() const
{
    const QStringList names =
        AppLocalizedFormat::weekdaySymbols(icu::WeekdayWidth::VeryShortStandalone, languageCode(), localePreferences());
    if (names.size() != 7)
        return names;
    const int shift = std::clamp(firstWeekday() - 1, 0, 6);
    return names.mid(shift) + names.mid(0, shift);
}

QList<std::optional<QDate>> VaultRenewalDateModel::daysForVisibleMonth() const
{
    QList<std::optional<QDate>> out;
    const QDate first = visibleMonth_.date();
    if (!first.isValid())
        return out;
    const int lead = (weekdayNumber(first) - firstWeekday() + 7) % 7;
    for (int i = 0; i < lead; ++i)
        out.append(std::nullopt);
    for (int d = 1; d <= first.daysInMonth(); ++d)
        out.append(QDate(first.year(), first.month(), d));
    while (out.size() % 7 != 0)
        out.append(std::nullopt);
    return out;
}

void VaultRenewalDateModel::refreshCells()
{
    const QDate selected = hasValue() && selection_.isValid() ? selection_.toTimeZone(zone()).date() : QDate();
    const QDate now = today();
    QList<ScheduleDayCell> out;
    for (const std::optional<QDate>& day : daysForVisibleMonth())
        out.append({day ? day->day() : 0, day && *day == selected, day && *day == now});
    cells_.setItems(std::move(out));
}

void VaultRenewalDateModel::setVisibleMonth(QDate firstOfMonth)
{
    const QDateTime start = days::startOfDay(firstOfMonth, zone());
    if (!start.isValid() || start == visibleMonth_)
        return;
    visibleMonth_ = start;
    Q_EMIT gridChanged();
}

void VaultRenewalDateModel::open()
{
    const QDate day = dayOf(value_).value_or(today());
    const QDateTime start = days::startOfDay(day, zone());
    if (start != selection_) {
        selection_ = start;
        Q_EMIT selectionChanged();
    }
    setVisibleMonth(QDate(day.year(), day.month(), 1));
}

void VaultRenewalDateModel::shiftMonth(int months)
{
    const QDate shifted = visibleMonth_.date().addMonths(months);
    if (shifted.isValid())
        setVisibleMonth(shifted);
}

void VaultRenewalDateModel::setDate(QDate day)
{
    const QString key = days::dayKey(day);
    if (key.isEmpty())
        return;
    selection_ = days::startOfDay(day, zone());
    Q_EMIT selectionChanged();
    setVisibleMonth(QDate(day.year(), day.month(), 1));
    setValue(key);
    Q_EMIT valueEdited(key);
    Q_EMIT closeRequested();
}

void VaultRenewalDateModel::pickDay(int day)
{
    const QDate month = visibleMonth_.date();
    setDate(QDate(month.year(), month.month(), day));
}

void VaultRenewalDateModel::pickDayOffset(int dayOffset) { setDate(today().addDays(dayOffset)); }

void VaultRenewalDateModel::clear()
{
    setValue(QString());
    Q_EMIT valueEdited(QString());
    Q_EMIT closeRequested();
}

void VaultRenewalDateModel::close() { Q_EMIT closeRequested(); }

} // namespace yorvane
