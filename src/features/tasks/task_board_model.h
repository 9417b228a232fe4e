#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/kit/busy_ids.h"
#include "features/kit/publisher.h"
#include "features/tasks/task_board_lists.h"
#include "model/finance/scope_context.h"
#include "model/y_project_member.h"
#include "model/y_task.h"
#include "model/y_task_category.h"
#include "store/data_store_handle.h"
#include "store/task_store.h"
#include "store/team_store.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace yorvane {

Q_DECLARE_LOGGING_CATEGORY(lcTasks)

// The model of one task list, a project's or the personal one: its tasks, categories and the members tasks
// may be assigned to, the category filter and what the board derives from it, and every change a board, its
// inspector and its category manager make. Every read and change goes through the store; the model keeps no
// other copy of the data and writes nothing but the CSV files the person asks for.
//
// Changes go to the store first and are published from what it returns. The one exception is dragging a
// task to another place, shown at once and put back when a write fails. A change made of several store
// calls that fails part-way reloads the list, so that the board never shows what the store does not hold.
// Failures become sentences in errorMessage (categoryErrorMessage for category changes); the next success
// of the same kind clears them.
//
// Views create it with the store handle and the list's project id (none for the personal list) and call
// load(); tests build it with the store's areas directly.
class TaskBoardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // The list: a project id, or empty for the personal list. Set once, when the view creates the model.
    Q_PROPERTY(QString projectId READ projectIdText WRITE setProjectIdText NOTIFY contextChanged)
    Q_PROPERTY(bool isPersonal READ isPersonal NOTIFY contextChanged)

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is nothing to say.
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
    // Whether the failure in errorMessage was a row's change (a tick, a status) that retry() sends again.
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY errorMessageChanged)
    // How many records the last whole read of the list could not read and left out; empty when it read them all.
    // Told beside errorMessage, never as one: the read that left them out succeeded.
    Q_PROPERTY(QString recordsLeftOutNotice READ recordsLeftOutNotice NOTIFY recordsLeftOutChanged)
    // Their number, for a host that tells one count for its whole screen in place of the board's notice.
    Q_PROPERTY(int recordsLeftOut READ recordsLeftOut NOTIFY recordsLeftOutChanged)
    Q_PROPERTY(QString categoryErrorMessage READ categoryErrorMessageText NOTIFY categoryErrorMessageChanged)
    Q_PROPERTY(QString importMessage READ importMessageText NOTIFY importMessageChanged)
    // The last import's warnings, one sentence per kind, that its line opens; empty when it had none.
    Q_PROPERTY(QStringList importWarnings READ importWarnings NOTIFY importMessageChanged)
    // The inspector control whose last action failed ("assignee", "category", "schedule", "checklist",
    // "delete"; empty for none) and what went wrong, shown beside it until the next action there.
    Q_PROPERTY(QString failedAction READ failedAction NOTIFY actionFailureChanged)
    Q_PROPERTY(QString actionFailureMessage READ actionFailureMessage NOTIFY actionFailureChanged)
    // Whether the store keeps the assignee a person chooses; the store of this computer keeps none.
    Q_PROPERTY(bool keepsAssignees READ keepsAssignees NOTIFY teamMembersChanged)
    // Id texts; empty for none.
    Q_PROPERTY(QString selectedTaskId READ selectedTaskIdText WRITE setSelectedTaskIdText NOTIFY selectedTaskIdChanged)
    Q_PROPERTY(QString categoryFilter READ categoryFilterText WRITE setCategoryFilterText NOTIFY categoryFilterChanged)
    // The tasks a change runs on, as id texts, for a host's own list of them.
    Q_PROPERTY(QStringList mutatingTaskIdTexts READ mutatingTaskIdTexts NOTIFY changed)
    // The tasks of the chosen category, as id texts, for a host's own list of them; empty while none is chosen.
    Q_PROPERTY(QStringList categoryTaskIdTexts READ categoryTaskIdTexts NOTIFY listsChanged)

    // YTaskCategory rows: the list's categories, and the same without label duplicates.
    Q_PROPERTY(QAbstractListModel* categories READ categoryRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* displayCategories READ displayCategoryRows CONSTANT)
    // YTask rows of the filtered list in board order, split by display completion.
    Q_PROPERTY(QAbstractListModel* openTasks READ openTaskRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* completedTasks READ completedTaskRows CONSTANT)
    Q_PROPERTY(int categoryCount READ categoryCount NOTIFY categoriesChanged)
    Q_PROPERTY(QString categoryLimitText READ categoryLimitText NOTIFY categoriesChanged)
    // Completed and total tasks of the filtered list; both 0 when it is empty.
    Q_PROPERTY(int progressDone READ progressDone NOTIFY listsChanged)
    Q_PROPERTY(int progressTotal READ progressTotal NOTIFY listsChanged)
    Q_PROPERTY(QString today READ today NOTIFY todayChanged)

public:
    // The sentence of a repeating task whose check button has no occurrence to act on.
    static QString noOccurrenceMessage();
    // The refusal of a task category that is not one of the list's.
    static QString foreignCategoryMessage();
    // The refusal of a category label that another category of the list already has.
    static QString duplicateCategoryMessage();
    // The refusal of an assignee that the task's store does not keep (tasks kept on this computer).
    static QString assigneeNotKeptMessage();
    // The line shown after an import, from the imported, error and warning counts, in the given language.
    static QString importSummaryMessage(const YImportApplyResult& result, const QString& languageCode);
    // The rows of an import that need fixes, for the error banner (the first few rows, each with its
    // problems, then how many more); none when every row went in.
    static std::optional<QString> importRowErrorsMessage(const YImportApplyResult& result,
                                                         const QString& languageCode);

    explicit TaskBoardModel(QObject* parent = nullptr);
    TaskBoardModel(const TaskListContext& context, std::shared_ptr<TaskStore> tasks, std::shared_ptr<TeamStore> team,
                   QObject* parent = nullptr);
    ~TaskBoardModel() override;

    // ---- State ----

    const TaskListContext& context() const { return context_; }
    const QList<YTask>& tasks() const { return tasks_; }
    const QList<YTaskCategory>& categories() const { return categories_; }
    const QList<YProjectMember>& teamMembers() const { return teamMembers_; }
    bool isLoading() const { return loading_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    // The tasks and categories the last read of the list left out, in the board's language.
    QString recordsLeftOutNotice() const;
    int recordsLeftOut() const { return int(recordsLeftOut_); }
    const std::optional<QString>& categoryErrorMessage() const { return categoryErrorMessage_; }
    // The category manager's own limit guard writes it too.
    void setCategoryErrorMessage(const std::optional<QString>& message);
    const std::optional<QString>& importMessage() const { return importMessage_; }
    const QStringList& importWarnings() const { return importWarnings_; }
    QString failedAction() const { return failedAction_; }
    QString actionFailureMessage() const { return actionFailureMessage_; }
    bool keepsAssignees() const { return keepsAssignees_; }
    // The language the import and export lines are worded in; the screen showing the board sets it.
    void setLanguageCode(const QString& code);
    const std::optional<QUuid>& selectedTaskId() const { return selectedTaskId_; }
    void setSelectedTaskId(const std::optional<QUuid>& id);
    const std::optional<QUuid>& categoryFilter() const { return categoryFilter_; }
    void setCategoryFilter(const std::optional<QUuid>& id);
    const QSet<QUuid>& mutatingTaskIds() const { return mutatingTaskIds_.ids(); }
    const QSet<QUuid>& mutatingChecklistItemIds() const { return mutatingChecklistItemIds_.ids(); }

    // Today's day key as the derived lists use it. Read again, with the person's zone, when the new-day notice
    // speaks; a change of either publishes the board again.
    QString today() const { return today_; }
    Q_INVOKABLE void refreshToday();

    // ---- Loading ----

    // Reads tasks, categories and (for a project) the assignable members at once and publishes them. When a
    // newer load starts before this one ends, this one's result is dropped.
    Q_INVOKABLE void load();
    // Sends the row's change that failed last again, once; nothing when the last failure was none.
    Q_INVOKABLE void retry();
    bool canRetry() const { return errorMessage_.has_value() && static_cast<bool>(retry_); }
    std::optional<YTask> selectedTask() const;

    // ---- Filters and derived lists (computed once per change, not per read) ----

    static QString categoryKey(const QString& label) { return TaskBoardLists::categoryKey(label); }
    static QString calendarDay(const QDateTime& instant) { return TaskBoardLists::calendarDay(instant); }
    const QList<YTaskCategory>& displayCategories() const { return displayCategories_; }
    std::optional<QSet<QUuid>> categoryFilterIds() const
    {
        return TaskBoardLists::categoryFilterIds(categories_, categoryFilter_);
    }
    const QList<YTask>& filteredTasks() const
    {
        const TaskBoardLists::Lists& derived = lists();
        return derived.categoryFilterIds ? derived.filtered : tasks_;
    }
    const QList<YTask>& openTasks() const { return lists().open; }
    const QList<YTask>& completedTasks() const { return lists().completed; }
    std::optional<TaskBoardLists::Progress> completionProgress() const { return lists().progress; }
    bool shouldShowAssigneeControls(const QList<YTask>& tasks) const;
    std::optional<QString> categoryLabel(const std::optional<QUuid>& categoryId) const;
    std::optional<QString> completionTargetDate(const YTask& task) const;
    bool isTaskCompletedForDisplay(const YTask& task) const;

    // ---- Categories ----

    // "3/12 categories".
    QString categoryLimitText() const;
    int categoryCount() const { return int(categories_.size()); }
    void createCategory(const QString& label);
    void renameCategory(const YTaskCategory& category, const QString& label);
    void deleteCategory(const YTaskCategory& category);
    void toggleCategoryFilter(const YTaskCategory& category);

    // ---- Tasks ----

    // A new task at the end of the board (in the filter's category unless another is given), then its
    // checklist lines in order; it shows once all of them are stored.
    void createTask(const QString& title, const std::optional<QUuid>& categoryId,
                    const std::optional<QDateTime>& dueAt, const std::optional<QString>& recurrence,
                    const QStringList& checklist);
    // Drops the dragged open task at the target's place and renumbers the open tasks that moved.
    void moveTask(const QUuid& draggedTaskId, const QUuid& targetTaskId);
    void updateTitle(const YTask& task, const QString& title);
    void updateCategory(const YTask& task, const std::optional<QUuid>& categoryId);
    void updateAssignee(const YTask& task, const std::optional<QUuid>& assigneeUserId);
    // Both fields are always sent; giving a done task a rule reopens it.
    void updateSchedule(const YTask& task, const std::optional<QDateTime>& dueAt,
                        const std::optional<QString>& recurrence);
    void deleteTask(const YTask& task);
    std::optional<QString> assigneeLabel(const std::optional<QUuid>& userId) const;

    // ---- Status and occurrences ----

    // The check button: a plain task between done and todo, a repeating task's target occurrence between
    // completed and not. Ignored while the task is busy.
    void toggleCompletion(const YTask& task);
    // The row's status menu; done is refused for a repeating task.
    void setStatus(const YTask& task, YTaskStatus status);
    // The inspector's status choice, where done means the current occurrence for a repeating task.
    void setDisplayStatus(const YTask& task, YTaskStatus status);

    // ---- Checklist ----

    void addChecklistItem(const YTask& task, const QString& title);
    void toggleChecklistItem(const YChecklistItem& item);
    void renameChecklistItem(const YChecklistItem& item, const QString& title);
    void moveChecklistItem(const YChecklistItem& item, bool up);
    void deleteChecklistItem(const YChecklistItem& item);
    // Position, then title; stable.
    static QList<YChecklistItem> sortedInChecklistOrder(QList<YChecklistItem> items);

    // ---- CSV ----

    // Hands the text to the store, shows its summary and reloads.
    void importTasksCSV(const QString& csv);
    // The filtered tasks in board order as CSV text.
    QString exportTasksCSV() const;
    // Reads a chosen file as strict UTF-8 and imports it.
    Q_INVOKABLE void importTasksCSVFile(const QUrl& file);
    // Writes exportTasksCSV() to a chosen file, replacing it whole.
    Q_INVOKABLE void exportTasksCSVFile(const QUrl& file);
    // The name the save dialog proposes.
    Q_INVOKABLE QString csvExportFileName() const;

    // ---- The same for views, by id text ----

    Q_INVOKABLE void toggleCompletion(const QString& taskId);
    Q_INVOKABLE void setStatus(const QString& taskId, const QString& status);
    Q_INVOKABLE void setDisplayStatus(const QString& taskId, const QString& status);
    Q_INVOKABLE void moveTask(const QString& draggedTaskId, const QString& targetTaskId);
    Q_INVOKABLE void deleteTask(const QString& taskId);
    Q_INVOKABLE void toggleCategoryFilter(const QString& categoryId);
    Q_INVOKABLE void addChecklistItem(const QString& taskId, const QString& title);
    Q_INVOKABLE void toggleChecklistItem(const QString& itemId);
    Q_INVOKABLE void renameChecklistItem(const QString& itemId, const QString& title);
    Q_INVOKABLE void moveChecklistItem(const QString& itemId, bool up);
    Q_INVOKABLE void deleteChecklistItem(const QString& itemId);
    Q_INVOKABLE bool isTaskCompletedForDisplay(const QString& taskId) const;
    Q_INVOKABLE QString categoryLabel(const QString& categoryId) const;
    Q_INVOKABLE QString assigneeLabel(const QString& userId) const;
    // The category's tab is on: the filter is it or another category with the same label.
    Q_INVOKABLE bool isCategoryFilterOn(const QString& categoryId) const;

    // ---- Property plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QString projectIdText() const;
    void setProjectIdText(const QString& projectId);
    bool isPersonal() const { return context_.isPersonal(); }
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    QString categoryErrorMessageText() const { return categoryErrorMessage_.value_or(QString()); }
    QString importMessageText() const { return importMessage_.value_or(QString()); }
    QString selectedTaskIdText() const;
    void setSelectedTaskIdText(const QString& id);
    QString categoryFilterText() const;
    void setCategoryFilterText(const QString& id);
    QStringList mutatingTaskIdTexts() const;
    QStringList categoryTaskIdTexts() const;
    QAbstractListModel* categoryRows();
    QAbstractListModel* displayCategoryRows();
    QAbstractListModel* openTaskRows();
    QAbstractListModel* completedTaskRows();
    int progressDone() const;
    int progressTotal() const;

Q_SIGNALS:
    // Whatever a screen draws from the board may have changed: the tasks, categories, members, filter, day,
    // loading state, error or busy marks. Once per operation, however many of them it changed; views that
    // derive rows listen to this and to selectedTaskIdChanged only.
    void changed();
    void storeChanged();
    void contextChanged();
    void tasksChanged();
    void categoriesChanged();
    void teamMembersChanged();
    // Filtered, open and completed tasks and the progress may have changed.
    void listsChanged();
    void isLoadingChanged();
    void errorMessageChanged();
    void recordsLeftOutChanged();
    void categoryErrorMessageChanged();
    void importMessageChanged();
    void actionFailureChanged();
    void selectedTaskIdChanged();
    void categoryFilterChanged();
    void mutatingTaskIdsChanged();
    void mutatingChecklistItemIdsChanged();
    void todayChanged();

private:
    // What an operation changed, held back until the outermost scope of the publisher ends and then told once.
    struct Pending {
        bool tasks = false;
        bool categories = false;
        bool members = false;
        bool lists = false;
        bool content = false;
    };
    using Publication = Publisher::Scope;
    void publish(const Pending& what);
    void flush();
    // A continuation that publishes once whatever it changes.
    template <class F> auto once(F f) { return publisher_.once(std::move(f)); }
    // runAsync with continuations that publish once.
    template <class Work, class Done, class Failed> void run(Work work, Done done, Failed failed);

    const TaskBoardLists::Lists& lists() const;
    void startLoad(bool keepErrorMessage);
    // After a change of several store calls failed part-way: the list as the store now holds it, keeping the
    // failure's message on screen.
    void reloadAfterPartialChange();

    void setLoading(bool loading);
    void setErrorMessage(const std::optional<QString>& message);
    void setImportMessage(const std::optional<QString>& message, const QStringList& warnings = {});
    // An action of an inspector control begins: the failure shown beside it goes.
    void beginAction(const QString& action);
    // That control's action failed: the message goes to the board's banner and beside the control.
    void failAction(const QString& action, const QString& message);
    void setActionFailure(const QString& action, const QString& message);
    void setTasks(QList<YTask> tasks);
    void setCategories(QList<YTaskCategory> categories);
    void setTeamMembers(QList<YProjectMember> members, bool keepsAssignees);
    void tasksDidChange();
    void syncTaskRows();
    void syncCategoryRows();

    // Returned tasks in place of those with their ids, or appended when they are gone.
    void replace(const QList<YTask>& returned);
    void replace(const YTask& task) { replace(QList<YTask>{task}); }
    // Runs `change` on the task with this id, if there is one.
    void mutateTask(const QUuid& id, const std::function<void(YTask&)>& change);
    // `action` names the inspector control the change came from, if any.
    void applyUpdate(const QUuid& taskId, const UpdateTaskBody& body, const QString& action = {});
    // One store call on a task marked busy: publishes the returned task, or the failure, then clears the mark.
    void runBusyTaskChange(const QUuid& id, std::function<YTask()> work);
    // Store calls of one repeating task's status choice, after the busy mark was set.
    void setRepeatingDisplayStatus(const YTask& current, YTaskStatus status);

    bool isCategoryInCurrentCatalog(const QUuid& id) const;
    bool hasCategoryLabel(const QString& label, const std::optional<QUuid>& excluding) const;
    std::optional<QUuid> validCategoryId(const std::optional<QUuid>& id) const;
    std::optional<YChecklistItem> checklistItem(const QUuid& id) const;
    std::optional<YTask> taskWithId(const QUuid& id) const;
    bool hasStore() const;

    TaskListContext context_ = TaskListContext::personal();
    DataStoreHandle handle_;
    std::shared_ptr<TaskStore> taskStore_;
    std::shared_ptr<TeamStore> teamStore_;

    QList<YTask> tasks_;
    QList<YTaskCategory> categories_;
    QList<YTaskCategory> displayCategories_;
    QList<YProjectMember> teamMembers_;
    bool keepsAssignees_ = true;
    bool loading_ = false;
    std::optional<QString> errorMessage_;
    // Records the last read of tasks and categories could not read and left out.
    qsizetype recordsLeftOut_ = 0;
    // The row's change that failed, for retry(); cleared by the next success.
    std::function<void()> retry_;
    std::optional<QString> categoryErrorMessage_;
    std::optional<QString> importMessage_;
    QStringList importWarnings_;
    QString failedAction_;
    QString actionFailureMessage_;
    QString languageCode_ = QStringLiteral("en");
    std::optional<QUuid> selectedTaskId_;
    std::optional<QUuid> categoryFilter_;
    BusyIds mutatingTaskIds_;
    BusyIds mutatingChecklistItemIds_;

    QString today_;
    QByteArray zone_;
    Generation loadGeneration_;
    mutable TaskBoardLists lists_;

    Publisher publisher_{[this] { flush(); }};
    Pending pending_;

    // The rows views read; kept up to date only once a view has asked for them.
    bool taskRowsInUse_ = false;
    bool categoryRowsInUse_ = false;
    GadgetListModel<YTaskCategory> categoryRows_;
    GadgetListModel<YTaskCategory> displayCategoryRows_;
    GadgetListModel<YTask> openTaskRows_;
    GadgetListModel<YTask> completedTaskRows_;
};

template <class Work, class Done, class Failed> void TaskBoardModel::run(Work work, Done done, Failed failed)
{
    runAsync(this, std::move(work), once(std::move(done)), once(std::move(failed)));
}

} // namespace yorvane
