#pragma once

#include "core/gadget_list_model.h"
#include "features/tasks/task_board_model.h"
#include "features/tasks/task_detail_rows.h"
#include "features/tasks/task_schedule_editor_model.h"
#include "model/locale_preferences.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// The task inspector: one task's title, status, category, assignee, schedule, checklist and the tab shown
// below them. It reads the task from the board's model each time the model publishes and changes it only
// through the model. The title field and the schedule editor keep what the person typed or picked until
// another task is shown. The selected tab and the tab order are shared by every inspector and kept in the
// user defaults.
class TaskDetailPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::TaskBoardModel* board READ board WRITE setBoard NOTIFY boardChanged)
    Q_PROPERTY(QString taskId READ taskId WRITE setTaskId NOTIFY taskChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY taskChanged)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY taskChanged)
    Q_PROPERTY(yorvane::TaskScheduleEditorModel* schedule READ schedule CONSTANT)

    Q_PROPERTY(bool hasTask READ hasTask NOTIFY taskChanged)
    // What the person types into the title field: an edit that takes it past a name's limit is refused whole,
    // and the length of the text refused is kept until the title changes otherwise (0 while nothing was).
    Q_PROPERTY(QString titleDraft READ titleDraft WRITE setTitleDraft NOTIFY titleDraftChanged)
    Q_PROPERTY(int titleRefusedLength READ titleRefusedLength NOTIFY titleDraftChanged)
    // "pending", "inProgress", "done".
    Q_PROPERTY(QString statusOption READ statusOption NOTIFY taskChanged)
    Q_PROPERTY(bool isMutating READ isMutating NOTIFY taskChanged)
    Q_PROPERTY(bool showsScheduleSummaryRow READ showsScheduleSummaryRow NOTIFY taskChanged)
    Q_PROPERTY(bool repeats READ repeats NOTIFY taskChanged)
    Q_PROPERTY(QString scheduleSummaryTitle READ scheduleSummaryTitle NOTIFY taskChanged)
    Q_PROPERTY(QString scheduleSummarySubtitle READ scheduleSummarySubtitle NOTIFY taskChanged)
    Q_PROPERTY(QString categoryText READ categoryText NOTIFY taskChanged)
    // TaskCategoryChoice rows of the list's categories, one per label.
    Q_PROPERTY(QAbstractListModel* categoryChoices READ categoryChoiceRows CONSTANT)
    Q_PROPERTY(bool showsAssigneeRow READ showsAssigneeRow NOTIFY taskChanged)
    Q_PROPERTY(QString assigneeText READ assigneeText NOTIFY taskChanged)
    Q_PROPERTY(QString assigneeSearch READ assigneeSearch WRITE setAssigneeSearch NOTIFY assigneeSearchChanged)
    // TaskAssigneeChoice rows in the picker's order, filtered by the search.
    Q_PROPERTY(QAbstractListModel* assigneeChoices READ assigneeChoiceRows CONSTANT)
    Q_PROPERTY(bool isUnassigned READ isUnassigned NOTIFY taskChanged)
    // TaskChecklistRow rows in checklist order.
    Q_PROPERTY(QAbstractListModel* checklistRows READ checklistRowModel CONSTANT)
    Q_PROPERTY(int checklistDone READ checklistDone NOTIFY taskChanged)
    Q_PROPERTY(int checklistTotal READ checklistTotal NOTIFY taskChanged)
    Q_PROPERTY(QString checklistCountText READ checklistCountText NOTIFY taskChanged)

    Q_PROPERTY(QString selectedTab READ selectedTab WRITE setSelectedTab NOTIFY tabsChanged)
    Q_PROPERTY(QStringList tabOrder READ tabOrder NOTIFY tabsChanged)

public:
    explicit TaskDetailPanelModel(QObject* parent = nullptr);

    TaskBoardModel* board() const { return board_; }
    void setBoard(TaskBoardModel* board);
    QString taskId() const;
    void setTaskId(const QString& id);
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);
    TaskScheduleEditorModel* schedule() { return &schedule_; }

    std::optional<YTask> task() const;
    bool hasTask() const { return task().has_value(); }
    QString titleDraft() const { return titleDraft_; }
    void setTitleDraft(const QString& text);
    int titleRefusedLength() const { return titleRefusedLength_; }
    QString statusOption() const;
    bool isMutating() const;
    bool showsScheduleSummaryRow() const;
    bool repeats() const;
    QString scheduleSummaryTitle() const;
    QString scheduleSummarySubtitle() const;
    QString categoryText() const;
    QList<TaskCategoryChoice> categoryChoices() const;
    QAbstractListModel* categoryChoiceRows() { return &categoryRows_; }
    bool showsAssigneeRow() const;
    QString assigneeText() const;
    QString assigneeSearch() const { return assigneeSearch_; }
    void setAssigneeSearch(const QString& text);
    QList<TaskAssigneeChoice> assigneeChoices() const;
    QAbstractListModel* assigneeChoiceRows() { return &assigneeRows_; }
    bool isUnassigned() const;
    QList<TaskChecklistRow> checklistRows() const;
    QAbstractListModel* checklistRowModel() { return &checklistRows_; }
    int checklistDone() const;
    int checklistTotal() const;
    QString checklistCountText() const;

    QString selectedTab() const;
    void setSelectedTab(const QString& tab);
    QStringList tabOrder() const;

    // Saves the typed title; the field calls it on Return and when it loses focus.
    Q_INVOKABLE void commitTitle();
    Q_INVOKABLE void applyStatusOption(const QString& option);
    // Empty id text for none.
    Q_INVOKABLE void setCategory(const QString& categoryId);
    Q_INVOKABLE void setAssignee(const QString& userId);
    Q_INVOKABLE void deleteTask();
    Q_INVOKABLE void close();
    Q_INVOKABLE void addChecklistItem(const QString& title);
    // A tab dropped on another: the dragged one takes the target's place.
    Q_INVOKABLE void moveTab(const QString& dragged, const QString& target);
    // Fills the title and the schedule drafts from the task and repairs the stored tab values.
    Q_INVOKABLE void syncDrafts();

    static const QStringList& tabRawValues();
    // Known tabs in the stored order, each once, the missing ones appended.
    static QStringList normalizedTabOrder(const QString& raw);
    static QStringList movedTab(const QStringList& order, const QString& dragged, const QString& target);

Q_SIGNALS:
    void boardChanged();
    void taskChanged();
    void titleDraftChanged();
    void assigneeSearchChanged();
    void tabsChanged();

private:
    // Publishes the three lists, keeping the rows views hold (an open checklist row keeps its editor).
    void publishLists();
    // The title as the task holds it: whole, also one stored past the limit before there was one.
    void showTitle(const QString& text);

    QPointer<TaskBoardModel> board_;
    std::optional<QUuid> taskId_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;
    QString titleDraft_;
    int titleRefusedLength_ = 0;
    QString assigneeSearch_;
    TaskScheduleEditorModel schedule_;
    GadgetListModel<TaskCategoryChoice> categoryRows_;
    GadgetListModel<TaskAssigneeChoice> assigneeRows_;
    GadgetListModel<TaskChecklistRow> checklistRows_;
};

} // namespace yorvane
