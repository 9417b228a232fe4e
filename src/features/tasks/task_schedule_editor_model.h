#pragma once

#include "core/gadget_list_model.h"
#include "model/locale_preferences.h"
#include "model/recurrence_spec.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// One button of the weekly rule's weekdays.
struct TaskWeekdayButton {
    Q_GADGET
    QML_VALUE_TYPE(taskWeekdayButton)
    // 0 = Monday.
    Q_PROPERTY(int day MEMBER day)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    int day = 0;
    QString label;
    bool selected = false;
    bool operator==(const TaskWeekdayButton&) const = default;
};

// The schedule tab of the task inspector: a due date and time, a repeat rule, and the sentences that
// describe them. It holds the drafts the inspector fills from the task; every edit that changes the schedule
// reports the whole of it once through scheduleChanged (due date or none, rule text or none), and only
// edits do: filling the drafts, opening or closing a picker report nothing.
//
// The sentences are English whatever the interface language; dates, times, weekday and month names in them
// follow the person's language and region.
class TaskScheduleEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY changed)

    Q_PROPERTY(bool dueDateEnabled READ dueDateEnabled NOTIFY changed)
    Q_PROPERTY(QDateTime dueDate READ dueDate NOTIFY changed)
    Q_PROPERTY(bool recurrenceEnabled READ recurrenceEnabled NOTIFY changed)
    // "off", "daily", "weekly", "monthly", "yearly".
    Q_PROPERTY(QString selectedRepeatOption READ selectedRepeatOption NOTIFY changed)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY changed)
    Q_PROPERTY(bool isWeekly READ isWeekly NOTIFY changed)
    // TaskWeekdayButton rows, Monday to Sunday.
    Q_PROPERTY(QAbstractListModel* weekdayButtons READ weekdayButtonRows CONSTANT)

    Q_PROPERTY(QString reminderSummary READ reminderSummary NOTIFY changed)
    Q_PROPERTY(QString repeatSummaryTitle READ repeatSummaryTitle NOTIFY changed)
    Q_PROPERTY(QString repeatSummarySubtitle READ repeatSummarySubtitle NOTIFY changed)
    // "2 weeks".
    Q_PROPERTY(QString intervalText READ intervalText NOTIFY changed)
    Q_PROPERTY(QString dateValue READ dateValue NOTIFY changed)
    Q_PROPERTY(QString timeValue READ timeValue NOTIFY changed)
    // "Time", or "Repeat time" while only the repeat is on.
    Q_PROPERTY(QString timeFieldTitle READ timeFieldTitle NOTIFY changed)

public:
    explicit TaskScheduleEditorModel(QObject* parent = nullptr);

    // The inspector's drafts from a task: due date (or the proposal when there is none), rule, and the
    // stored next occurrence the summary names. Reports nothing.
    void fill(const std::optional<QDateTime>& dueAt, const std::optional<QString>& rule,
              const std::optional<QString>& nextOccurrenceAt);

    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);

    bool dueDateEnabled() const { return dueEnabled_; }
    QDateTime dueDate() const { return dueDate_; }
    bool recurrenceEnabled() const { return repeatEnabled_; }
    const RecurrenceSpec& repeatRule() const { return repeatRule_; }
    QString selectedRepeatOption() const;
    int interval() const { return int(repeatRule_.interval); }
    bool isWeekly() const { return repeatRule_.frequency == RecurrenceSpec::Frequency::weekly; }
    const GadgetListModel<TaskWeekdayButton>& weekdayButtons() const { return weekdays_; }
    QAbstractListModel* weekdayButtonRows() { return &weekdays_; }

    QString reminderSummary() const;
    QString repeatSummaryTitle() const;
    QString repeatSummarySubtitle() const;
    QString intervalText() const;
    QString dateValue() const;
    QString timeValue() const;
    QString timeFieldTitle() const;

    // The toggle's "Set date": the draft when the due date is on, else the proposal.
    Q_INVOKABLE void turnOnDueDate();
    // Switches the due date on at that instant; a repeat rule follows it.
    Q_INVOKABLE void setDueDate(const QDateTime& date);
    // Switches the due date off; the draft and the rule stay. Nothing happens when it is off already.
    Q_INVOKABLE void clearDueDate();
    // Today, tomorrow, next week: the day moves, the time of the draft (09:00 without a due date) stays.
    Q_INVOKABLE void applyQuickDate(int dayOffset);
    // "off" switches the repeat off and keeps the rule; a frequency switches it on anchored to the due
    // date, giving the task one when it has none.
    Q_INVOKABLE void setRepeatOption(const QString& option);
    // 0 = Monday. A weekly rule never loses its last weekday here.
    Q_INVOKABLE void toggleWeekday(int day);
    void setInterval(int interval);

Q_SIGNALS:
    void changed();
    // Invalid variants stand for none.
    void scheduleChanged(const QVariant& dueAt, const QVariant& rule);

private:
    QString localized(const QString& text) const;
    void commit();
    // The weekday buttons patched to the rule, then changed().
    void publish();

    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;
    bool dueEnabled_ = false;
    QDateTime dueDate_;
    bool repeatEnabled_ = false;
    RecurrenceSpec repeatRule_;
    std::optional<QString> nextOccurrenceAt_;
    GadgetListModel<TaskWeekdayButton> weekdays_;
};

} // namespace yorvane
