/*
 * Reads one task list through its stores, keeps the answers in memory and tells views what
 * changed. load() runs its reads together and hands the results to setTasks(), setCategories() and
 * setTeamMembers(). The setters replace the data, mark the cached lists stale where these depend
 * on it, and call publish(), which gathers flags that flush() turns into row updates and then
 * signals. Category changes go to the store first and edit the lists from its answer. The
 * overloads that take id text look the record up and pass it to the typed ones. Without a store,
 * load() only logs and returns.
 */
#include "features/tasks/task_board_model.h"

#include "core/days.h"
#include "core/new_day_notice.h"
#include "features/kit/assign.h"
#include "features/kit/import_wording.h"
#include "features/kit/list_read.h"
#include "features/kit/store_wording.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "model/task_category_policy.h"

#include <QElapsedTimer>

#include <algorithm>
#include <exception>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

Q_LOGGING_CATEGORY(lcTasks, "yorvane.tasks")

namespace {

// One read of a load: its value, or the sentence of its failure.
template <class T> struct Read {
    std::optional<T> value;
    QString error;
};

// Turns anything `read` throws into a sentence, so that one failed read of a load comes back as a
// value beside the others instead of ending them all. Exactly one of the two outcomes is
// meaningful: `value` is set on success, and `error` is only filled when it is not.
template <class T, class F> Read<T> readCatching(F&& read)
{
    try {
        return {read(), {}};
    } catch (...) {
        return {std::nullopt, errorMessageFor(std::current_exception())};
    }
}

} // namespace

QString TaskBoardModel::noOccurrenceMessage() { return u"No occurrence is available for this recurring task."_s; }
QString TaskBoardModel::foreignCategoryMessage() { return u"Choose a category from this list."_s; }
// This is the English text that createCategory() and renameCategory() pass to
// AppLocalization::localized() with the board's language; it is not yet translated here.
QString TaskBoardModel::duplicateCategoryMessage() { return u"A category with this name already exists."_s; }
QString TaskBoardModel::assigneeNotKeptMessage()
{
    return u"Tasks kept on this computer have no assignee, so the choice was not saved."_s;
}

// Chooses the wording by the counts. With 3 imported, 1 error and 0 warnings it tells the 3 rows,
// then "1 error, 0 warnings."; with 0 imported and 2 errors it says that no rows were imported and
// that 2 rows need fixes.
QString TaskBoardModel::importSummaryMessage(const YImportApplyResult& result, const QString& languageCode)
{
    // A file refused whole is told alone: it has no rows to count.
    if (const std::optional<QString> refusal = importwording::fileRefusal(result, languageCode))
        return *refusal;
    const qint64 imported = result.summary.importedRows;
    const qint64 errors = result.summary.errorRows;
    const qint64 warnings = result.summary.warningRows;
    const QString none = AppLocalization::localized(u"No rows imported."_s, languageCode);
    // Warnings alone do not change this line: with nothing imported and no errors it stays "No
    // rows imported."
    if (imported <= 0 && errors <= 0)
        return none;
    if (imported <= 0)
        return importwording::sentences(
            {none, importwording::countText(errors, u"%1 row needs fixes."_s, u"%1 rows need fixes."_s,
                                                   languageCode)},
            languageCode);
    // Both counts stand even at zero, so that a clean import says so.
    const QString warned = importwording::countText(warnings, u"%1 warning"_s, u"%1 warnings"_s, languageCode);
    // The error wording has two places: countText() sees to the number, and the arg() after it
    // puts the finished warning text into %2. The warnings need their own countText() call because
    // their singular and plural do not follow the error count.
    return importwording::sentences(
        {importwording::countText(imported, u"Imported 1 row."_s, u"Imported %1 rows."_s, languageCode),
         importwording::countText(errors, u"%1 error, %2."_s, u"%1 errors, %2."_s, languageCode).arg(warned)},
        languageCode);
}

std::optional<QString> TaskBoardModel::importRowErrorsMessage(const YImportApplyResult& result,
                                                               const QString& languageCode)
{
    // A refused file is already told by importSummaryMessage(), so there are no row sentences to
    // add to it.
    if (importwording::fileRefusal(result, languageCode))
        return std::nullopt;
    constexpr qsizetype shownRows = 3;
    QStringList rows;
    qsizetype failed = 0;
    for (const YImportRowReport& row : result.rows) {
        if (row.errors.isEmpty())
            continue;
        // A report may count many rows of one problem.
        failed += row.count;
        if (failed > shownRows)
            continue;
        QStringList problems;
        for (const YImportRowIssue& issue : row.errors)
            problems.append(importwording::issueText(issue, languageCode).trimmed());
        // The language sets the row and its problems apart ("Ligne 2 : …", "2 行目：…").
        rows.append(AppLocalization::localized(u"Row %1: %2"_s, languageCode)
                        .arg(QString::number(row.row), importwording::sentences(problems, languageCode)));
    }
    if (rows.isEmpty())
        return std::nullopt;
    const qsizetype more = failed - shownRows;
    if (more > 0)
        rows.append(importwording::countText(more, u"%1 more row needs fixes."_s, u"%1 more rows need fixes."_s,
                                                    languageCode));
    return importwording::sentences(rows, languageCode);
}

// Both busy sets report through a callback that also publishes `content`. The mutatingTaskIdTexts
// property has changed() as its notify signal, so without that flag a view would keep showing old
// busy marks.
TaskBoardModel::TaskBoardModel(QObject* parent)
    : QObject(parent)
    , mutatingTaskIds_([this] {
        Q_EMIT mutatingTaskIdsChanged();
        publish({.content = true});
    })
    , mutatingChecklistItemIds_([this] {
        Q_EMIT mutatingChecklistItemIdsChanged();
        publish({.content = true});
    })
    , today_(personTodayKey())
    , zone_(PersonTimeZone::current().id())
{
    openTaskRows_.setReleasedInBackground(true);
    completedTaskRows_.setReleasedInBackground(true);
    // The notice speaks at the person's midnight, after a change of their zone or the device's and after a
    // wake: each changes what the board's days and times read.
    connect(&NewDayNotice::instance(), &NewDayNotice::dayChanged, this, &TaskBoardModel::refreshToday);
}

// Takes the store areas directly and leaves handle_ at its default, so store() does not reflect
// them. Delegating to the other constructor keeps the day, the zone and the new-day connection the
// same for both ways of building the model.
TaskBoardModel::TaskBoardModel(const TaskListContext& context, std::shared_ptr<TaskStore> tasks,
                               std::shared_ptr<TeamStore> team, QObject* parent)
    : TaskBoardModel(parent)
{
    context_ = context;
    taskStore_ = std::move(tasks);
    teamStore_ = std::move(team);
}

TaskBoardModel::~TaskBoardModel()
{
    // Leaving the board, or another project's board taking its place, lets its tasks go on the worker.
    releaseInBackground(std::move(tasks_));
}

// ---- Property plumbing ----

void TaskBoardModel::setStore(const DataStoreHandle& handle)
{
    // Setting the same handle again emits nothing. A new one only swaps the areas; the data on the
    // board stays until load() reads from the new store.
    if (handle == handle_)
        return;
    handle_ = handle;
    taskStore_ = handle.area<TaskStore>();
    teamStore_ = handle.area<TeamStore>();
    Q_EMIT storeChanged();
}

QString TaskBoardModel::projectIdText() const { return viewIdText(context_.projectId()); }

void TaskBoardModel::setProjectIdText(const QString& projectId)
{
    // Empty text means the personal list, while text that is not an id is logged and leaves the
    // context as it was. It must not fall back to the personal list, or a bad id would show the
    // person other tasks than the ones asked for.
    TaskListContext context = TaskListContext::personal();
    if (!projectId.isEmpty()) {
        const std::optional<QUuid> id = idFromView(projectId);
        if (!id) {
            qCWarning(lcTasks) << "A task list was given a project id that is not a UUID:" << projectId;
            return;
        }
        context = TaskListContext::project(*id);
    }
    if (context == context_)
        return;
    // Changing the context reads nothing by itself; load() takes the context as it stands when it
    // is called.
    context_ = context;
    Q_EMIT contextChanged();
    publish({.content = true});
}

QString TaskBoardModel::selectedTaskIdText() const { return viewIdText(selectedTaskId_); }
// Text that gives no id clears the selection, and the category filter setter below treats it the
// same way. Neither checks that the id exists on the board.
void TaskBoardModel::setSelectedTaskIdText(const QString& id) { setSelectedTaskId(idFromView(id)); }
QString TaskBoardModel::categoryFilterText() const { return viewIdText(categoryFilter_); }
void TaskBoardModel::setCategoryFilterText(const QString& id) { setCategoryFilter(idFromView(id)); }

QStringList TaskBoardModel::mutatingTaskIdTexts() const
{
    QStringList ids;
    for (const QUuid& id : mutatingTaskIds_.ids())
        ids.append(viewIdText(id));
    // The ids come from a set, which has no fixed order. Sorting the texts gives the same list for
    // the same ids on every read.
    ids.sort();
    return ids;
}

QStringList TaskBoardModel::categoryTaskIdTexts() const
{
    QStringList ids;
    // Without this return the list would name every task, because filteredTasks() hands back all
    // tasks while no filter is set.
    if (!categoryFilter_)
        return ids;
    for (const YTask& task : filteredTasks())
        ids.append(viewIdText(task.id));
    return ids;
}

QAbstractListModel* TaskBoardModel::categoryRows()
{
    // The first read switches on the upkeep of both category row models, and it stays on. The rows
    // are filled at once because flush() skipped them until now. The returned pointer is to a
    // member, so it is the same on every read and the property can be CONSTANT.
    categoryRowsInUse_ = true;
    syncCategoryRows();
    return &categoryRows_;
}

QAbstractListModel* TaskBoardModel::displayCategoryRows()
{
    categoryRowsInUse_ = true;
    syncCategoryRows();
    return &displayCategoryRows_;
}

QAbstractListModel* TaskBoardModel::openTaskRows()
{
    // One flag serves the open and the completed rows, so asking for either fills both and keeps
    // both current from then on.
    taskRowsInUse_ = true;
    syncTaskRows();
    return &openTaskRows_;
}

QAbstractListModel* TaskBoardModel::completedTaskRows()
{
    taskRowsInUse_ = true;
    syncTaskRows();
    return &completedTaskRows_;
}

int TaskBoardModel::progressDone() const
{
    // A list without progress reads as 0 of 0, so a view that divides by the total has to check
    // for zero first.
    const auto progress = completionProgress();
    return progress ? progress->done : 0;
}

int TaskBoardModel::progressTotal() const
{
    const auto progress = completionProgress();
    return progress ? progress->total : 0;
}

void TaskBoardModel::syncTaskRows()
{
    // Until a view asks for the rows, changes cost no row updates here.
    if (!taskRowsInUse_)
        return;
    // A reorder or one changed task is told as such, not as a reset of the whole list.
    const auto sameTask = [](const YTask& a, const YTask& b) { return a.id == b.id; };
    openTaskRows_.setItemsKeepingRows(openTasks(), sameTask);
    completedTaskRows_.setItemsKeepingRows(completedTasks(), sameTask);
}

void TaskBoardModel::syncCategoryRows()
{
    if (!categoryRowsInUse_)
        return;
    categoryRows_.setItems(categories_);
    displayCategoryRows_.setItems(displayCategories_);
}

// ---- Published state ----

void TaskBoardModel::publish(const Pending& what)
{
    // Flags only add up until flush() takes them. A load that sets tasks, categories and members
    // within one scope raises `lists` twice and `content` three times or more, yet listsChanged()
    // and changed() each go out once.
    pending_.tasks |= what.tasks;
    pending_.categories |= what.categories;
    pending_.members |= what.members;
    pending_.lists |= what.lists;
    pending_.content |= what.content;
    publisher_.touch();
}

void TaskBoardModel::flush()
{
    // The flags are taken and cleared before any signal goes out. If a slot changes the board
    // while it is being told, its flags land in the fresh pending_ and are not wiped when this
    // call ends.
    const Pending what = std::exchange(pending_, Pending());
    if (what.categories) {
        syncCategoryRows();
        Q_EMIT categoriesChanged();
    }
    // Rows are brought up to date before the signals below, so a slot that reads a row model on
    // listsChanged() finds it matching the lists.
    if (what.lists)
        syncTaskRows();
    if (what.tasks)
        Q_EMIT tasksChanged();
    if (what.members)
        Q_EMIT teamMembersChanged();
    if (what.lists)
        Q_EMIT listsChanged();
    // changed() comes last, after the narrower signals.
    if (what.content)
        Q_EMIT changed();
}

void TaskBoardModel::setLoading(bool loading)
{
    if (!assign(loading_, loading))
        return;
    Q_EMIT isLoadingChanged();
    publish({.content = true});
}

void TaskBoardModel::setErrorMessage(const std::optional<QString>& message)
{
    // The board has one place for what it tells: a failure takes the place of the last import's line.
    if (message)
        setImportMessage(std::nullopt);
    // What Retry would send again belongs to the failure it was told with.
    retry_ = nullptr;
    // By now retry_ is gone even when the message stays the same, so code that offers a retry has
    // to set retry_ after calling this. Clearing the message drops the retry as well.
    if (!assign(errorMessage_, message))
        return;
    Q_EMIT errorMessageChanged();
    publish({.content = true});
}

void TaskBoardModel::setCategoryErrorMessage(const std::optional<QString>& message)
{
    // Category errors travel by their own signal only and do not publish changed().
    if (assign(categoryErrorMessage_, message))
        Q_EMIT categoryErrorMessageChanged();
}

void TaskBoardModel::setLanguageCode(const QString& code)
{
    if (!assign(languageCode_, code))
        return;
    // The notice is worded on each read, so a new language has to be announced for views to read
    // it again. The import line is stored as finished text and keeps the language it was made in.
    if (recordsLeftOut_ > 0)
        Q_EMIT recordsLeftOutChanged();
}

QString TaskBoardModel::recordsLeftOutNotice() const
{
    return storewording::recordsLeftOutText(recordsLeftOut_, languageCode_);
}

void TaskBoardModel::setImportMessage(const std::optional<QString>& message, const QStringList& warnings)
{
    // The result is kept in a variable so that both assignments run. Joined directly with ||, a
    // changed message would skip the second one and leave the warnings of an earlier import in
    // place.
    const bool changed = assign(importMessage_, message);
    // The warnings belong to the line they were told with.
    if (assign(importWarnings_, warnings) || changed)
        Q_EMIT importMessageChanged();
}

void TaskBoardModel::setSelectedTaskId(const std::optional<QUuid>& id)
{
    if (!assign(selectedTaskId_, id))
        return;
    // What failed beside a control was about the task shown before.
    setActionFailure({}, {});
    // The selection may name a task that is not on the board, or no longer is; selectedTask() then
    // answers with none.
    Q_EMIT selectedTaskIdChanged();
}

void TaskBoardModel::beginAction(const QString& action)
{
    // Only a failure of the same control goes: starting a "category" action leaves a "schedule"
    // failure on show.
    if (failedAction_ == action)
        setActionFailure({}, {});
}

void TaskBoardModel::failAction(const QString& action, const QString& message)
{
    // The banner gets every failure. A change that names no control passes an empty action, and
    // the failure shown beside a control then stays untouched.
    setErrorMessage(message);
    if (!action.isEmpty())
        setActionFailure(action, message);
}

void TaskBoardModel::setActionFailure(const QString& action, const QString& message)
{
    if (failedAction_ == action && actionFailureMessage_ == message)
        return;
    failedAction_ = action;
    actionFailureMessage_ = message;
    Q_EMIT actionFailureChanged();
}

void TaskBoardModel::setCategoryFilter(const std::optional<QUuid>& id)
{
    if (!assign(categoryFilter_, id))
        return;
    // The lists are marked stale before the signal, which goes out at once, so a slot that reads
    // filteredTasks() gets the new filter's tasks. listsChanged() follows with the flush.
    lists_.invalidate();
    Q_EMIT categoryFilterChanged();
    publish({.lists = true, .content = true});
}

// Must follow any edit made to tasks_ in place, as in deleteCategory(); otherwise the open,
// completed and filtered lists keep serving the cached result.
void TaskBoardModel::tasksDidChange()
{
    lists_.invalidate();
    publish({.tasks = true, .lists = true, .content = true});
}

void TaskBoardModel::setTasks(QList<YTask> tasks)
{
    // The new list is in place before the old one is given away, so tasks_ is never left empty in
    // between.
    releaseInBackground(std::exchange(tasks_, std::move(tasks)));
    tasksDidChange();
}

void TaskBoardModel::setCategories(QList<YTaskCategory> categories)
{
    // categories_ keeps duplicates and displayCategories_ does not. If the stored categories A, B
    // and C have the keys x, y and x, the display list holds A and B, while the count, the limit
    // and the label lookup still see all three.
    categories_ = std::move(categories);
    // Keep the first of each label key, in stored order.
    displayCategories_.clear();
    QSet<QString> keys;
    for (const YTaskCategory& category : std::as_const(categories_)) {
        const QString key = categoryKey(category.label);
        if (!keys.contains(key)) {
            keys.insert(key);
            displayCategories_.append(category);
        }
    }
    lists_.invalidate();
    publish({.categories = true, .lists = true, .content = true});
}

void TaskBoardModel::setTeamMembers(QList<YProjectMember> members, bool keepsAssignees)
{
    // Members are not among the inputs of the derived lists, so nothing is marked stale here.
    // Whether the store keeps assignees is announced by the same signal as the members.
    teamMembers_ = std::move(members);
    keepsAssignees_ = keepsAssignees;
    publish({.members = true, .content = true});
}

void TaskBoardModel::refreshToday()
{
    const QString today = personTodayKey();
    const QByteArray zone = PersonTimeZone::current().id();
    // Both are compared because a move to another zone can leave the day key as it is and still
    // change how due times and days read.
    if (today == today_ && zone == zone_)
        return;
    today_ = today;
    zone_ = zone;
    lists_.invalidate();
    Q_EMIT todayChanged();
    publish({.lists = true, .content = true});
}

bool TaskBoardModel::hasStore() const
{
    // Callers simply return when this is false. Nothing reaches the error banner; the log line is
    // the only trace.
    if (taskStore_)
        return true;
    qCWarning(lcTasks) << "A task board was asked to reach its store before it was given one";
    return false;
}

// ---- Loading ----

void TaskBoardModel::load() { startLoad(false); }

void TaskBoardModel::reloadAfterPartialChange() { startLoad(true); }

void TaskBoardModel::startLoad(bool keepErrorMessage)
{
    if (!hasStore())
        return;
    // What the operation that asked for the load changed is shown before the load begins.
    flush();
    // Holds the publishing back to the end of this function, so that the loading state and the
    // cleared error are told together.
    const Publication publication(publisher_);
    // Taking a new ticket makes any load still running stale. The older one then also leaves
    // loading_ alone, since the flag now belongs to this load and is cleared when this one ends.
    const Generation::Ticket ticket = loadGeneration_.next();
    setLoading(true);
    // reloadAfterPartialChange() skips this, so the failure that caused the reload stays readable.
    // If the reload fails too, its own message takes that place.
    if (!keepErrorMessage)
        setErrorMessage(std::nullopt);

    QElapsedTimer clock;
    clock.start();
    // The reads work on copies of the context and of the shared store pointers and never touch
    // `this`. A change of list or store while they run cannot mix two lists in one result, and the
    // stores live until the reads end.
    const TaskListContext context = context_;
    auto readTasks = [store = taskStore_, context] {
        return readCatching<ListRead<QList<YTask>>>([&] { return readList([&] { return store->listTasks(context); }); });
    };
    auto readCategories = [store = taskStore_, context] {
        return readCatching<ListRead<QList<YTaskCategory>>>(
            [&] { return readList([&] { return store->listCategories(context); }); });
    };
    // A team that cannot be read leaves the list without assignees; the board works on. Whether the store
    // keeps an assignee is asked with it, so that a picker the store cannot serve says so before it is used.
    auto readMembers = [store = teamStore_, tasks = taskStore_, context]() -> std::pair<QList<YProjectMember>, bool> {
        // A personal list has nobody to assign to, and shouldShowAssigneeControls() hides the
        // controls there, so the answer of the store is not asked for.
        if (!context.isProject() || !store)
            return {{}, true};
        // Declared outside the try so that the store's answer survives a team read that fails
        // after it. If the question itself fails, the assignees count as kept.
        bool keeps = true;
        try {
            keeps = tasks->keepsAssignees(context);
            return {store->loadProjectTeam(*context.projectId()).taskAssignableMembers(), keeps};
        } catch (...) {
            qCInfo(lcTasks) << "No assignable members: the project team could not be read:"
                            << errorMessageFor(std::current_exception());
            return {{}, keeps};
        }
    };

    runAll(
        this, std::make_tuple(std::move(readTasks), std::move(readCategories), std::move(readMembers)),
        once([this, ticket, clock](Read<ListRead<QList<YTask>>> tasks, Read<ListRead<QList<YTaskCategory>>> categories,
                              std::pair<QList<YProjectMember>, bool> members) {
            // A load that a newer one overtook publishes nothing.
            if (!loadGeneration_.isCurrent(ticket))
                return;
            qCDebug(lcTasks) << "Task list read in" << clock.elapsed() << "ms";
            // A failed task read changes no data: the tasks, categories and members of the last
            // good load stay on the board under the error.
            if (!tasks.value) {
                setErrorMessage(tasks.error);
                setLoading(false);
                return;
            }
            setTasks(std::move(tasks.value->value));
            // The tasks are already replaced at this point. When only the categories fail, the new
            // tasks show with the earlier categories and members.
            if (!categories.value) {
                setErrorMessage(categories.error);
                setLoading(false);
                return;
            }
            setCategories(std::move(categories.value->value));
            // Only a read of both says what the list lacks: a failed one leaves the last count standing.
            if (assign(recordsLeftOut_, tasks.value->leftOut + categories.value->leftOut))
                Q_EMIT recordsLeftOutChanged();
            // Runs after setCategories(), because the check looks at the new catalog. A filter on
            // a category that is gone would otherwise stay set with no tab left to switch it off.
            if (categoryFilter_ && !isCategoryInCurrentCatalog(*categoryFilter_))
                setCategoryFilter(std::nullopt);
            setTeamMembers(std::move(members.first), members.second);
            setLoading(false);
        }),
        once([this, ticket](const QString& message) {
            // Every read above answers with a value; this is only reached if the join itself fails.
            if (!loadGeneration_.isCurrent(ticket))
                return;
            setErrorMessage(message);
            setLoading(false);
        }));
}

std::optional<YTask> TaskBoardModel::selectedTask() const
{
    if (!selectedTaskId_)
        return std::nullopt;
    return taskWithId(*selectedTaskId_);
}

std::optional<YTask> TaskBoardModel::taskWithId(const QUuid& id) const
{
    // Gives back a copy, which stays usable when a later load replaces tasks_.
    const auto it = std::find_if(tasks_.cbegin(), tasks_.cend(), [&](const YTask& t) { return t.id == id; });
    if (it == tasks_.cend())
        return std::nullopt;
    return *it;
}

bool TaskBoardModel::isCategoryInCurrentCatalog(const QUuid& id) const
{
    return std::any_of(categories_.cbegin(), categories_.cend(), [&](const YTaskCategory& c) { return c.id == id; });
}

// ---- Derived values ----

const TaskBoardLists::Lists& TaskBoardModel::lists() const
{
    // These four values decide the result, so whatever changes one of them has to call
    // lists_.invalidate(), as the setters above do.
    return lists_.lists({tasks_, categories_, categoryFilter_, today_});
}

std::optional<QString> TaskBoardModel::completionTargetDate(const YTask& task) const
{
    return lists_.completionTargetDate(task, today_);
}

bool TaskBoardModel::isTaskCompletedForDisplay(const YTask& task) const
{
    return lists_.isCompletedForDisplay(task, today_);
}

// Decides from the roles first and from the tasks second. One manager or member is enough to show
// the controls. A team of only an owner shows them once a task is assigned to another person.
bool TaskBoardModel::shouldShowAssigneeControls(const QList<YTask>& tasks) const
{
    if (context_.isPersonal())
        return false;
    const bool team = std::any_of(teamMembers_.cbegin(), teamMembers_.cend(), [](const YProjectMember& m) {
        return m.role == YProjectMemberRole::manager || m.role == YProjectMemberRole::member;
    });
    if (team)
        return true;
    const auto owner = std::find_if(teamMembers_.cbegin(), teamMembers_.cend(),
                                    [](const YProjectMember& m) { return m.role == YProjectMemberRole::owner; });
    // An owner working alone needs no assignee column until a task names somebody else.
    return std::any_of(tasks.cbegin(), tasks.cend(), [&](const YTask& task) {
        // With no owner among the members, as after a team read that failed, any assigned task
        // shows the controls, so that an existing assignment is not hidden.
        return task.assigneeUserId && (owner == teamMembers_.cend() || *task.assigneeUserId != owner->userId);
    });
}

std::optional<QString> TaskBoardModel::categoryLabel(const std::optional<QUuid>& categoryId) const
{
    if (!categoryId)
        return std::nullopt;
    // Searches the full catalog, not the display list, because a task may belong to a category
    // whose duplicate label is left out there.
    for (const YTaskCategory& category : categories_) {
        if (category.id == *categoryId)
            return category.label;
    }
    return std::nullopt;
}

// ---- Categories ----

QString TaskBoardModel::categoryLimitText() const
{
    return u"%1/%2 categories"_s.arg(categories_.size()).arg(TaskCategoryPolicy::limit);
}

bool TaskBoardModel::hasCategoryLabel(const QString& label, const std::optional<QUuid>& excluding) const
{
    // Labels are compared by key, not letter by letter. With `excluding` empty every category is
    // compared; a rename passes its own id, so a new spelling with the same key is not refused as
    // a duplicate of itself.
    const QString key = categoryKey(label);
    return std::any_of(categories_.cbegin(), categories_.cend(), [&](const YTaskCategory& category) {
        return category.id != excluding && categoryKey(category.label) == key;
    });
}

void TaskBoardModel::createCategory(const QString& label)
{
    const QString trimmed = label.trimmed();
    if (trimmed.isEmpty())
        return;
    // The duplicate test comes first: a name that exists is the better thing to hear about.
    if (hasCategoryLabel(trimmed, std::nullopt)) {
        setCategoryErrorMessage(AppLocalization::localized(duplicateCategoryMessage(), languageCode_));
        return;
    }
    if (categories_.size() >= TaskCategoryPolicy::limit) {
        setCategoryErrorMessage(TaskCategoryPolicy::limitMessage());
        return;
    }
    if (!hasStore())
        return;
    // The id is made here and sent along with the label, but what goes on the list is the category
    // the store returns.
    run(
        [store = taskStore_, id = QUuid::createUuid(), context = context_, trimmed] {
            return store->createCategory(id, context, trimmed);
        },
        [this](YTaskCategory created) {
            // Starts from the categories as they are when the answer arrives, so changes made
            // while the call ran are kept. Going through setCategories() also renews the display
            // list and the derived lists.
            QList<YTaskCategory> categories = categories_;
            categories.append(std::move(created));
            setCategories(std::move(categories));
            setCategoryErrorMessage(std::nullopt);
        },
        [this](const QString& message) { setCategoryErrorMessage(message); });
}

void TaskBoardModel::renameCategory(const YTaskCategory& category, const QString& label)
{
    const QString trimmed = label.trimmed();
    // The comparison is made after trimming, so "Home " for a category called "Home" sends nothing
    // to the store.
    if (trimmed.isEmpty() || trimmed == category.label)
        return;
    if (hasCategoryLabel(trimmed, category.id)) {
        setCategoryErrorMessage(AppLocalization::localized(duplicateCategoryMessage(), languageCode_));
        return;
    }
    if (!hasStore())
        return;
    run(
        [store = taskStore_, id = category.id, context = context_, trimmed] {
            return store->renameCategory(id, context, trimmed);
        },
        [this, id = category.id](YTaskCategory renamed) {
            QList<YTaskCategory> categories = categories_;
            const auto it = std::find_if(categories.begin(), categories.end(),
                                         [&](const YTaskCategory& c) { return c.id == id; });
            // The category may have left the list while the call ran, for instance through a
            // reload. The answer is then dropped and not added back.
            if (it != categories.end()) {
                *it = std::move(renamed);
                setCategories(std::move(categories));
            }
            setCategoryErrorMessage(std::nullopt);
        },
        [this](const QString& message) { setCategoryErrorMessage(message); });
}

void TaskBoardModel::deleteCategory(const YTaskCategory& category)
{
    if (!hasStore())
        return;
    // The steps of the answer change categories, perhaps the filter and perhaps tasks. Because
    // run() wraps them in one publishing scope, views hear of the finished state once.
    run(
        [store = taskStore_, id = category.id, context = context_] { store->deleteCategory(id, context); },
        [this, id = category.id] {
            // Whether the filter covers it is asked while the category is still listed.
            const std::optional<QSet<QUuid>> covered = TaskBoardLists::categoryFilterIds(categories_, categoryFilter_);
            // The filter covers all categories that share a label. With A and B of the same label
            // and the filter on A, deleting B clears the filter too, since B is among the covered
            // ids.
            QList<YTaskCategory> categories = categories_;
            categories.removeIf([&](const YTaskCategory& c) { return c.id == id; });
            setCategories(std::move(categories));
            if (covered && covered->contains(id))
                setCategoryFilter(std::nullopt);
            // The store has cleared the category from its tasks; the list follows without a reload.
            bool changed = false;
            for (YTask& task : tasks_) {
                if (task.categoryId == id) {
                    task.categoryId.reset();
                    changed = true;
                }
            }
            // Skipped when no task had the category, so tasksChanged() does not go out for
            // nothing.
            if (changed)
                tasksDidChange();
            setCategoryErrorMessage(std::nullopt);
        },
        [this](const QString& message) { setCategoryErrorMessage(message); });
}

void TaskBoardModel::toggleCategoryFilter(const YTaskCategory& category)
{
    // A second press switches the filter off, and so does a press on another category with the
    // same label, because the test is on the covered ids and not on the chosen one.
    const std::optional<QSet<QUuid>> covered = TaskBoardLists::categoryFilterIds(categories_, categoryFilter_);
    if (covered && covered->contains(category.id))
        setCategoryFilter(std::nullopt);
    else
        setCategoryFilter(category.id);
}

void TaskBoardModel::toggleCategoryFilter(const QString& categoryId)
{
    const std::optional<QUuid> id = idFromView(categoryId);
    const auto it = std::find_if(categories_.cbegin(), categories_.cend(),
                                 [&](const YTaskCategory& c) { return id && c.id == *id; });
    // Unknown or unreadable ids change nothing; in particular they do not clear the filter.
    if (it != categories_.cend())
        toggleCategoryFilter(*it);
}

// ---- The same for views, by id text ----

namespace {

// Returns a copy, not a pointer into the list. The typed methods called with it may replace or
// edit that list while they still use the value.
template <class Value> std::optional<Value> findById(const QList<Value>& values, const QString& idText)
{
    const std::optional<QUuid> id = idFromView(idText);
    if (!id)
        return std::nullopt;
    for (const Value& value : values) {
        if (value.id == *id)
            return value;
    }
    return std::nullopt;
}

} // namespace

void TaskBoardModel::toggleCompletion(const QString& taskId)
{
    if (const auto task = findById(tasks_, taskId))
        toggleCompletion(*task);
}

void TaskBoardModel::setStatus(const QString& taskId, const QString& status)
{
    const auto task = findById(tasks_, taskId);
    // A status text that matches no known value is ignored without a message, just like an unknown
    // task id.
    const auto value = fromWireString<YTaskStatus>(status);
    if (task && value)
        setStatus(*task, *value);
}

void TaskBoardModel::setDisplayStatus(const QString& taskId, const QString& status)
{
    const auto task = findById(tasks_, taskId);
    const auto value = fromWireString<YTaskStatus>(status);
    if (task && value)
        setDisplayStatus(*task, *value);
}

void TaskBoardModel::moveTask(const QString& draggedTaskId, const QString& targetTaskId)
{
    const auto dragged = idFromView(draggedTaskId);
    const auto target = idFromView(targetTaskId);
    // Only checks that both texts are ids; the overload that takes ids does the rest.
    if (dragged && target)
        moveTask(*dragged, *target);
}

void TaskBoardModel::deleteTask(const QString& taskId)
{
    if (const auto task = findById(tasks_, taskId))
        deleteTask(*task);
}

void TaskBoardModel::addChecklistItem(const QString& taskId, const QString& title)
{
    if (const auto task = findById(tasks_, taskId))
        addChecklistItem(*task, title);
}

void TaskBoardModel::toggleChecklistItem(const QString& itemId)
{
    const auto id = idFromView(itemId);
    // The id is tested before it is used, so text that is no id ends here the same way as an item
    // that is not found: nothing happens. The other checklist methods below follow the same
    // pattern.
    if (const auto item = id ? checklistItem(*id) : std::nullopt)
        toggleChecklistItem(*item);
}

void TaskBoardModel::renameChecklistItem(const QString& itemId, const QString& title)
{
    const auto id = idFromView(itemId);
    if (const auto item = id ? checklistItem(*id) : std::nullopt)
        renameChecklistItem(*item, title);
}

void TaskBoardModel::moveChecklistItem(const QString& itemId, bool up)
{
    const auto id = idFromView(itemId);
    if (const auto item = id ? checklistItem(*id) : std::nullopt)
        moveChecklistItem(*item, up);
}

void TaskBoardModel::deleteChecklistItem(const QString& itemId)
{
    const auto id = idFromView(itemId);
    if (const auto item = id ? checklistItem(*id) : std::nullopt)
        deleteChecklistItem(*item);
}

bool TaskBoardModel::isTaskCompletedForDisplay(const QString& taskId) const
{
    const auto task = findById(tasks_, taskId);
    // An unknown task reads as not completed.
    return task && isTaskCompletedForDisplay(*task);
}

QString TaskBoardModel::categoryLabel(const QString& categoryId) const
{
    // Empty text stands both for a task without a category and for an id that the catalog does not
    // hold.
    return categoryLabel(idFromView(categoryId)).value_or(QString());
}

QString TaskBoardModel::assigneeLabel(const QString& userId) const
{
    return assigneeLabel(idFromView(userId)).value_or(QString());
}

bool TaskBoardModel::isCategoryFilterOn(const QString& categoryId) const
{
    const std::optional<QUuid> id = idFromView(categoryId);
    const std::optional<QSet<QUuid>> ids = categoryFilterIds();
    // With no filter set there is no id set at all, so every category reads as off.
    return id && ids && ids->contains(*id);
}

} // namespace yorvane
