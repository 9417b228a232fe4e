#pragma once

// How a reminder's repeat rule is edited and told in words, shared by the composer and the inspector's editor:
// the picker's edits (frequency, interval, weekdays, day of month, month), the anchoring of every edit to the
// due moment, and what the picker and the sentence under it show. Pure functions of their arguments, the clock
// and the person's zone.

#include "model/recurrence_spec.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// The repeat picker and its sentence as the view draws them; every text already in the interface language.
struct AllTasksRepeatView {
    Q_GADGET
    QML_VALUE_TYPE(allTasksRepeatView)
    // "daily", "weekly", "monthly" or "yearly".
    Q_PROPERTY(QString frequency MEMBER frequency)
    // As stored, also above what the stepper offers.
    Q_PROPERTY(int interval MEMBER interval)
    Q_PROPERTY(QString intervalUnit MEMBER intervalUnit)
    // Seven flags and seven short names, Monday first whatever the week's first day.
    Q_PROPERTY(QList<bool> weekdays MEMBER weekdays)
    Q_PROPERTY(QStringList weekdayLabels MEMBER weekdayLabels)
    // What the day and month menus show: 1 while the rule has none.
    Q_PROPERTY(int monthDay MEMBER monthDay)
    Q_PROPERTY(int month MEMBER month)
    Q_PROPERTY(QStringList monthLabels MEMBER monthLabels)
    // What is saved and when it comes back.
    Q_PROPERTY(QString summary MEMBER summary)

public:
    QString frequency;
    int interval = 1;
    QString intervalUnit;
    QList<bool> weekdays;
    QStringList weekdayLabels;
    int monthDay = 1;
    int month = 1;
    QStringList monthLabels;
    QString summary;

    bool operator==(const AllTasksRepeatView&) const = default;
};

namespace alltasks {

QString frequencyRawValue(RecurrenceSpec::Frequency frequency);
std::optional<RecurrenceSpec::Frequency> frequencyFromRawValue(QStringView raw);

// The picker's own edits, before the host anchors them. A new frequency keeps the interval; weekdays stay only
// for weekly rules; monthly and yearly rules keep their day of month or take the 1st; yearly rules keep their
// month or take January.
RecurrenceSpec withFrequency(RecurrenceSpec rule, RecurrenceSpec::Frequency frequency);
// Adds or removes one weekday; the last one may go (the anchoring brings the due date's weekday back).
RecurrenceSpec withWeekdayToggled(RecurrenceSpec rule, RecurrenceSpec::Weekday day);
// Held within what the stepper and the menus offer: interval 1…99, day 1…31, month 1…12.
RecurrenceSpec withInterval(RecurrenceSpec rule, int interval);
RecurrenceSpec withMonthDay(RecurrenceSpec rule, int day);
RecurrenceSpec withMonth(RecurrenceSpec rule, int month);

// A reminder's due moment and repeat rule as its editors hold them.
struct ReminderSchedule {
    bool dueEnabled = false;
    QDateTime dueDate;
    RecurrenceSpec rule;

    bool operator==(const ReminderSchedule&) const = default;
};
// An edited rule stored the way the repeat editor stores it: a reminder without a due moment first gets the
// default one, then what the rule leaves open is filled from the due moment (what it sets is kept).
ReminderSchedule anchoredEdit(ReminderSchedule schedule, const RecurrenceSpec& edited, const QDateTime& now);

// "week" or "weeks"…: the singular below 2. English; the view translates it.
QString intervalUnit(const RecurrenceSpec& rule);
// Short weekday names, Monday first, and short month names, January first, in `localeId`.
QStringList weekdayLabels(const QString& localeId);
QStringList monthLabels(const QString& localeId);
// "One reminder is saved. It repeats weekly on Mon, Thu at 09:00; future occurrences are projected from this
// rule." in the interface language: the weekdays from the rule or else the due date's, the day and month from
// the rule or else the due date's, the time by the clock preference in the person's zone.
QString repeatSummary(const RecurrenceSpec& rule, const QDateTime& dueDate, const QString& languageCode,
                      const QString& localeId, bool twelveHour);
AllTasksRepeatView presentRepeat(const RecurrenceSpec& rule, const QDateTime& dueDate, const QString& languageCode,
                                 const QString& localeId, bool twelveHour);

} // namespace alltasks
} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::AllTasksRepeatView)
