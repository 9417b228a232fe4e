#pragma once

#include "features/tasks/task_board_model.h"
#include "model/locale_preferences.h"
#include "model/recurrence_spec.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The inline "Add Task" form above the task table: title, category, due date and time, a repeat rule and
// checklist lines. A submit hands the form to the board's model as one new task and empties the form; the
// model trims the title and falls back to the board's category filter.
class TableComposerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::TaskBoardModel* board READ board WRITE setBoard NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    // Id text; empty for no category.
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY changed)
    Q_PROPERTY(QString categoryText READ categoryText NOTIFY changed)
    Q_PROPERTY(bool dueEnabled READ dueEnabled NOTIFY changed)
    Q_PROPERTY(QDateTime dueDate READ dueDate NOTIFY changed)
    Q_PROPERTY(bool recurrenceEnabled READ recurrenceEnabled NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(bool timeActive READ timeActive NOTIFY changed)
    Q_PROPERTY(QString repeatText READ repeatText NOTIFY changed)
    Q_PROPERTY(QStringList checklist READ checklist NOTIFY changed)
    Q_PROPERTY(QString checklistDraft READ checklistDraft WRITE setChecklistDraft NOTIFY changed)

public:
    explicit TableComposerModel(QObject* parent = nullptr);

    TaskBoardModel* board() const { return board_; }
    void setBoard(TaskBoardModel* board);
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);

    bool expanded() const { return expanded_; }
    QString title() const { return title_; }
    void setTitle(const QString& title);
    bool canSubmit() const { return !title_.trimmed().isEmpty(); }
    QString categoryId() const;
    void setCategoryId(const QString& id);
    QString categoryText() const;
    bool dueEnabled() const { return dueEnabled_; }
    QDateTime dueDate() const { return dueDate_; }
    bool recurrenceEnabled() const { return repeatEnabled_; }
    const RecurrenceSpec& repeatRule() const { return repeatRule_; }
    QString dateText() const;
    QString timeText() const;
    bool timeActive() const { return dueEnabled_ || repeatEnabled_; }
    QString repeatText() const;
    QStringList checklist() const { return checklist_; }
    QString checklistDraft() const { return checklistDraft_; }
    void setChecklistDraft(const QString& text);

    Q_INVOKABLE void expand();
    // Empties the form and closes it; the due date kept is replaced before it is shown again.
    Q_INVOKABLE void collapse();
    // Hands the form to the board when the title is not blank; a line left in the checklist field counts.
    Q_INVOKABLE void submit();
    // Return in the checklist field: a non-blank line is added and the field emptied.
    Q_INVOKABLE void addChecklistLine();
    Q_INVOKABLE void removeChecklistLine(int index);
    // The date and time buttons: they give the form the proposed due date when it has none yet.
    Q_INVOKABLE void prepareDateButton();
    Q_INVOKABLE void prepareTimeButton();
    // A day or a time picked in a popover.
    Q_INVOKABLE void setDueDate(const QDateTime& date);
    // The date popover's "Off".
    Q_INVOKABLE void clearDueDate();
    // "none" for "Does not repeat", else "daily", "weekly", "monthly", "yearly".
    Q_INVOKABLE void setRepeat(const QString& option);

Q_SIGNALS:
    void changed();

private:
    void proposeDueDate();

    QPointer<TaskBoardModel> board_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;
    bool expanded_ = false;
    QString title_;
    std::optional<QUuid> categoryId_;
    bool dueEnabled_ = false;
    QDateTime dueDate_;
    bool repeatEnabled_ = false;
    RecurrenceSpec repeatRule_;
    QStringList checklist_;
    QString checklistDraft_;
};

} // namespace yorvane
