#pragma once

#include "core/async.h"
#include "features/alltasks/alltasks_repeat_rule.h"
#include "model/locale_preferences.h"
#include "model/recurrence_spec.h"
#include "model/reminders/manual_reminder_draft.h"
#include "store/data_store_handle.h"
#include "store/overview_snapshot.h"
#include "store/overview_store.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace yorvane {

// The inspector's editor of one manual reminder: it fetches the reminder into a draft, lets the person change
// title, notes, due moment and repeat rule, and saves, completes, snoozes by a day or deletes it. Each outcome
// is one message; each success asks the screen to read its window again (changedReminder), a deletion also to
// close the inspector (closeRequested).
//
// Save needs the reminder as stored: a draft made from the row alone (after a failed fetch) would send no
// notes and so clear them, so Save stays off until a fetch has succeeded; choosing the row again fetches again.
class AllTasksReminderEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    Q_PROPERTY(bool dueEnabled READ dueEnabled NOTIFY changed)
    Q_PROPERTY(QDateTime dueDate READ dueDate NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(bool recurrenceEnabled READ recurrenceEnabled NOTIFY changed)
    Q_PROPERTY(QString frequency READ frequency NOTIFY changed)
    Q_PROPERTY(QString repeatText READ repeatText NOTIFY changed)
    // The repeat picker and its sentence.
    Q_PROPERTY(yorvane::AllTasksRepeatView repeatView READ repeatView NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool completed READ completed NOTIFY changed)
    // The last outcome (English; the view translates it), or empty.
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    explicit AllTasksReminderEditor(QObject* parent = nullptr);
    explicit AllTasksReminderEditor(std::shared_ptr<OverviewStore> store, QObject* parent = nullptr);

    static QString unreadableIdMessage();
    static QString titleRequiredMessage();
    static QString savedMessage();
    static QString completedMessage();
    static QString snoozedMessage();
    static QString deletedMessage();
    static QString saveNeedsFetchMessage();

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    const LocalePreferences& localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);

    const QString& title() const { return draft_.title; }
    void setTitle(const QString& title);
    QString notes() const { return draft_.notes.value_or(QString()); }
    void setNotes(const QString& notes);
    bool dueEnabled() const { return dueEnabled_; }
    const QDateTime& dueDate() const { return dueDate_; }
    QString dateText() const;
    QString timeText() const;
    bool recurrenceEnabled() const { return recurrenceEnabled_; }
    const RecurrenceSpec& repeatRule() const { return repeatRule_; }
    QString frequency() const;
    QString repeatText() const;
    AllTasksRepeatView repeatView() const;
    bool busy() const { return busy_; }
    bool canSave() const { return fetched_ && !busy_; }
    bool completed() const { return item_ && item_->completed; }
    const QString& message() const { return message_; }
    const ManualReminderDraft& draft() const { return draft_; }
    // What Save sends.
    ManualReminderDraft builtDraft() const;

    // The selected row; a reminder row is fetched unless its draft is already here.
    void show(const std::optional<YOverviewItem>& item);
    Q_INVOKABLE void setDueDate(const QDateTime& date);
    Q_INVOKABLE void setDueEnabled(bool enabled);
    // "none", or "daily", "weekly", "monthly", "yearly".
    Q_INVOKABLE void setRepeat(const QString& option);
    // The repeat picker's edits, anchored to the due moment as the composer's are.
    Q_INVOKABLE void setFrequency(const QString& frequency);
    Q_INVOKABLE void setInterval(int interval);
    Q_INVOKABLE void toggleWeekday(int day);
    Q_INVOKABLE void setMonthDay(int day);
    Q_INVOKABLE void setMonth(int month);
    Q_INVOKABLE void save();
    Q_INVOKABLE void complete();
    Q_INVOKABLE void snooze();
    Q_INVOKABLE void remove();

Q_SIGNALS:
    void changed();
    // A change the store accepted: the window is worth reading again.
    void changedReminder();
    // The reminder is gone: the inspector closes.
    void closeRequested();

private:
    std::optional<QUuid> reminderId();
    template <class Work> void act(Work work, std::function<void()> succeeded);
    void takeDraft(const ManualReminderDraft& draft);
    void editRule(const RecurrenceSpec& edited);

    DataStoreHandle handle_;
    std::shared_ptr<OverviewStore> store_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;

    std::optional<YOverviewItem> item_;
    std::optional<QString> loadedSourceId_;
    ManualReminderDraft draft_ = ManualReminderDraft::emptyPersonal();
    bool dueEnabled_ = false;
    QDateTime dueDate_;
    bool recurrenceEnabled_ = false;
    RecurrenceSpec repeatRule_;
    bool fetched_ = false;
    bool busy_ = false;
    QString message_;
    Generation fetchGeneration_;
};

} // namespace yorvane
