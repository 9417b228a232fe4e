#pragma once

#include "features/alltasks/alltasks_model.h"
#include "features/alltasks/alltasks_repeat_rule.h"
#include "model/locale_preferences.h"
#include "model/recurrence_spec.h"
#include "model/reminders/manual_reminder_draft.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// The "Add Reminder" card of the reminders tab: title, notes, a due moment, a repeat rule and the scope
// (personal or one cloud project). A submit hands the draft to the model and closes the form at once; when
// the model then reports that the creation failed, the form opens again with what was typed.
//
// The due moment starts when the form opens, not when it was last emptied: an untouched date becomes the next
// nine o'clock then, so a form opened long after its reset never sends a moment in the past.
class AllTasksReminderComposer : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::AllTasksModel* model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY changed)

    Q_PROPERTY(bool expanded READ expanded NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    // False where reminders cannot be kept (the demo workspace): the card says so and opens no form.
    Q_PROPERTY(bool available READ available NOTIFY changed)
    // The model creates a reminder or changes a row.
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed)
    Q_PROPERTY(bool dueEnabled READ dueEnabled NOTIFY changed)
    Q_PROPERTY(QDateTime dueDate READ dueDate NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(bool recurrenceEnabled READ recurrenceEnabled NOTIFY changed)
    // "daily", "weekly", "monthly" or "yearly".
    Q_PROPERTY(QString frequency READ frequency NOTIFY changed)
    // The repeat picker and its sentence.
    Q_PROPERTY(yorvane::AllTasksRepeatView repeatView READ repeatView NOTIFY changed)
    // The rule in words ("Every 2 weeks on Mon, Thu").
    Q_PROPERTY(QString repeatText READ repeatText NOTIFY changed)
    // The cloud projects a reminder may belong to, by name; ids in the same order.
    Q_PROPERTY(QStringList projectNames READ projectNames NOTIFY changed)
    Q_PROPERTY(QStringList projectIds READ projectIds NOTIFY changed)
    // Empty for a personal reminder.
    Q_PROPERTY(QString selectedProjectId READ selectedProjectId WRITE setSelectedProjectId NOTIFY changed)
    // The chosen project's name; empty when the reminder is personal.
    Q_PROPERTY(QString scopeName READ scopeName NOTIFY changed)

public:
    explicit AllTasksReminderComposer(QObject* parent = nullptr);

    AllTasksModel* model() const { return model_; }
    void setModel(AllTasksModel* model);
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    const LocalePreferences& localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);

    bool expanded() const { return expanded_; }
    const QString& title() const { return form_.title; }
    void setTitle(const QString& title);
    const QString& notes() const { return form_.notes; }
    void setNotes(const QString& notes);
    bool available() const { return model_ && model_->canCreateReminders(); }
    bool canSubmit() const { return available() && !form_.title.trimmed().isEmpty(); }
    bool isSubmitting() const;
    bool dueEnabled() const { return form_.dueEnabled; }
    const QDateTime& dueDate() const { return form_.dueDate; }
    QString dateText() const;
    QString timeText() const;
    bool recurrenceEnabled() const { return form_.recurrenceEnabled; }
    const RecurrenceSpec& repeatRule() const { return form_.repeatRule; }
    QString frequency() const;
    AllTasksRepeatView repeatView() const;
    QString repeatText() const;
    QStringList projectNames() const;
    QStringList projectIds() const;
    QString selectedProjectId() const;
    void setSelectedProjectId(const QString& id);
    QString scopeName() const;
    // The cloud projects that are not archived, by name ignoring case.
    QList<YProject> cloudProjects() const;

    // Opens the form (again) and starts an untouched due moment at the next nine o'clock; nothing where
    // reminders cannot be kept.
    Q_INVOKABLE void expand();
    // Empties and closes the form.
    Q_INVOKABLE void collapse();
    // The draft the form would send.
    ManualReminderDraft draft() const;
    // Hands the draft to the model and closes the form; nothing while the title is blank or the model is busy.
    Q_INVOKABLE void submit();
    // A day or a time picked in the pickers.
    Q_INVOKABLE void setDueDate(const QDateTime& date);
    Q_INVOKABLE void setDueEnabled(bool enabled);
    // "none" for "Does not repeat", else "daily", "weekly", "monthly", "yearly".
    Q_INVOKABLE void setRepeat(const QString& option);
    // The repeat picker's edits, each anchored to the due moment (which starts at the next nine o'clock when
    // it is off). The interval is held within 1…99, the day within 1…31, the month within 1…12; weekdays run
    // Monday 0 … Sunday 6.
    Q_INVOKABLE void setFrequency(const QString& frequency);
    Q_INVOKABLE void setInterval(int interval);
    Q_INVOKABLE void toggleWeekday(int day);
    Q_INVOKABLE void setMonthDay(int day);
    Q_INVOKABLE void setMonth(int month);

Q_SIGNALS:
    void changed();

private:
    // Everything typed, as one value, so that a failed creation can give it back whole.
    struct Form {
        QString title;
        QString notes;
        bool dueEnabled = true;
        QDateTime dueDate;
        bool dueTouched = false;
        bool recurrenceEnabled = false;
        RecurrenceSpec repeatRule;
        std::optional<QUuid> selectedProjectId;
    };

    static Form emptyForm();
    void editRule(const RecurrenceSpec& edited);
    void followModel();

    QPointer<AllTasksModel> model_;
    QMetaObject::Connection modelConnection_;
    QMetaObject::Connection storeConnection_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;
    bool expanded_ = false;
    Form form_ = emptyForm();
    // What was sent last, until the model says how it went.
    std::optional<Form> pending_;
};

} // namespace yorvane
