/*
 * Holds a renewal day as text and lets a month calendar show and change it. open() turns the text
 * into a selection and a visible month, while setDate() and clear() store the new text, report it
 * through valueEdited and then ask to close. setValue() alone emits only valueChanged, and only
 * for a different text.
 */
#include "features/vault/vault_renewal_date_model.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "localization/app_localized_format.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Days become instants and are read back in this one zone. Midnight of 10 March in Berlin is still
// 9 March in UTC, so mixing zones would move the day.
QTimeZone zone() { return PersonTimeZone::current(); }

QDateTime monthOf(QDate day) { return days::startOfDay(QDate(day.year(), day.month(), 1), zone()); }

} // namespace

VaultRenewalDateModel::VaultRenewalDateModel(QObject* parent)
    : MonthCalendarModel(monthOf(personToday()), parent)
{
    connect(this, &VaultRenewalDateModel::localeChanged, this, &VaultRenewalDateModel::displayChanged);
    connect(this, &VaultRenewalDateModel::valueChanged, this, &VaultRenewalDateModel::displayChanged);
    // Whether a day is drawn selected depends on the stored text being blank.
    connect(this, &VaultRenewalDateModel::valueChanged, this, &VaultRenewalDateModel::refreshCells);
    connect(this, &VaultRenewalDateModel::selectionChanged, this, &VaultRenewalDateModel::refreshCells);
    // The connections react only to later signals, so the first cells are built here.
    refreshCells();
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
    // Text that does not parse shows the prompt too, while value_ keeps it.
    if (!day)
        return AppLocalization::localized(u"Choose renewal date"_s, languageCode());
    return icu::formatPattern(*day, AppLocalizedFormat::datePattern(localePreferences().dateFormat, localeId(), true), localeId());
}

QDate VaultRenewalDateModel::selectedDay() const
{
    // open() selects today even for a blank value; hasValue() keeps that day from being reported
    // as chosen.
    return hasValue() && selection_.isValid() ? selection_.toTimeZone(zone()).date() : QDate();
}

void VaultRenewalDateModel::showMonthOf(QDate day)
{
    const QDateTime start = monthOf(day);
    if (start.isValid())
        setVisibleMonth(start);
}

void VaultRenewalDateModel::open()
{
    // Blank or unreadable text opens on today without writing to value_.
    const QDate day = dayOf(value_).value_or(personToday());
    const QDateTime start = days::startOfDay(day, zone());
    if (start != selection_) {
        selection_ = start;
        Q_EMIT selectionChanged();
    }
    showMonthOf(day);
}

void VaultRenewalDateModel::setDate(QDate day)
{
    const QString key = days::dayKey(day);
    // Leaves before any state changes or signal goes out.
    if (key.isEmpty())
        return;
    // Set before setValue(), whose valueChanged refreshes the cells and needs the new selection.
    selection_ = days::startOfDay(day, zone());
    Q_EMIT selectionChanged();
    showMonthOf(day);
    setValue(key);
    Q_EMIT valueEdited(key);
    Q_EMIT closeRequested();
}

// Counts from today, not from the selected day: 7 on 2025-03-28 gives 2025-04-04.
void VaultRenewalDateModel::pickDayOffset(int dayOffset) { setDate(personToday().addDays(dayOffset)); }

void VaultRenewalDateModel::clear()
{
    // selection_ stays as it was; only the text is emptied.
    setValue(QString());
    Q_EMIT valueEdited(QString());
    Q_EMIT closeRequested();
}

} // namespace yorvane
