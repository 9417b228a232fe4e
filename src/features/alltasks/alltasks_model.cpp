/*
 * Reads a window of overview items around today, splits them among three tabs, and adds projects,
 * categories, task details and project teams from further reads. load() runs two reads in turn and
 * finishLoad() puts both answers in place together, emptying the detail and team caches that
 * preloadTaskDetails() fills again. Two counters keep late answers out: loadGeneration_ for a load
 * overtaken by a newer one, cacheGeneration_ for a preload begun before the caches were replaced.
 * Row actions write to a store and then call load() instead of patching the snapshot. The stores
 * must be given first; a `done` callback is also run when a load or preload is refused, stale or
 * failed, so that chained steps go on.
 */
#include "features/alltasks/alltasks_model.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "core/new_day_notice.h"
#include "features/kit/list_read.h"
#include "features/kit/store_wording.h"
#include "model/y_project_team.h"

#include <algorithm>
#include <utility>

namespace yorvane {

using namespace Qt::StringLiterals;
using alltasks::Tab;

Q_LOGGING_CATEGORY(lcAllTasks, "yorvane.alltasks")

namespace {

// QUuid::fromString gives the null id for malformed text, so one isNull() test covers it; text
// that spells the null id itself counts as unreadable too.
std::optional<QUuid> readUuid(QStringView text)
{
    const QUuid id = QUuid::fromString(text);
    if (id.isNull())
        return std::nullopt;
    return id;
}

// The day `offset` days from today, as the window's bounds are written.
QString dayFromToday(int offset) { return days::addDays(personTodayKey(), offset).value_or(personTodayKey()); }

// Looks only at the item's metadata, not at the cached task. A missing key reads as an empty
// string, so it takes the same path as an empty value.
bool hasAssignee(const YOverviewItem& item)
{
    return alltasks::trimmedOrNil(QStringView(item.metadata.value(u"assigneeUserId"_s))).has_value();
}

} // namespace

QString AllTasksModel::unreadableTaskIdMessage() { return u"Task id could not be read from overview item."_s; }
QString AllTasksModel::missingOccurrenceDateMessage() { return u"Recurring occurrence date is missing."_s; }
QString AllTasksModel::paymentNotMaterializedMessage()
{
    return u"This payment has not been materialized yet. Open Finance to create the payment occurrence first."_s;
}
QString AllTasksModel::unreadablePaymentMessage() { return u"Payment occurrence could not be read from overview item."_s; }
QString AllTasksModel::unreadableReminderIdMessage() { return u"Reminder id could not be read from overview item."_s; }
QString AllTasksModel::taskDetailNotFoundMessage() { return u"Task detail could not be found."_s; }

// Leaves the stores unset: until setStore() supplies them, hasStores() turns reads and writes
// away.
AllTasksModel::AllTasksModel(QObject* parent)
    : QObject(parent)
{
    followNewDay();
}

AllTasksModel::AllTasksModel(Stores stores, QObject* parent)
    : QObject(parent)
    , overviewStore_(std::move(stores.overview))
    , taskStore_(std::move(stores.tasks))
    , projectStore_(std::move(stores.projects))
    , teamStore_(std::move(stores.team))
    , subscriptionStore_(std::move(stores.subscriptions))
{
    followNewDay();
}

void AllTasksModel::followNewDay()
{
    // The window is read around a day, in the person's zone: left open past their midnight or through a change
    // of zone, the screen reads the new day's window, so that its day words, "in 2 days" and times are a fresh
    // visit's.
    connect(&NewDayNotice::instance(), &NewDayNotice::dayChanged, this, [this] {
        // readDay_ is empty until the first load, so a screen that has not read anything is not
        // made to read by a new day. The zone is compared as well as the day: a move to another
        // zone where it is still the same date reads again.
        if (readDay_.isEmpty() || (personTodayKey() == readDay_ && PersonTimeZone::current().id() == readZone_))
            return;
        load();
    });
}

AllTasksModel::~AllTasksModel()
{
    // Leaving All Tasks lets its overview and cached records go on the worker.
    if (snapshot_)
        releaseInBackground(std::move(*snapshot_));
    releaseInBackground(std::move(itemsByTab_));
    releaseInBackground(std::move(taskDetailsById_));
    releaseInBackground(std::move(projectsById_));
    releaseInBackground(std::move(teamMembersById_));
}

// Setting an equal handle again emits nothing. A new one only swaps the five areas and signals;
// reading from them is left to a later load(). Work already running holds its own copy of the
// store it started with.
void AllTasksModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    overviewStore_ = handle.area<OverviewStore>();
    taskStore_ = handle.area<TaskStore>();
    projectStore_ = handle.area<ProjectStore>();
    teamStore_ = handle.area<TeamStore>();
    subscriptionStore_ = handle.area<SubscriptionStore>();
    Q_EMIT storeChanged();
}

void AllTasksModel::setNotifications(const OverviewNotificationsHandle& handle)
{
    if (handle == notifications_)
        return;
    notifications_ = handle;
    Q_EMIT notificationsChanged();
}

// Asks for all five stores even where a caller needs one, because the row actions end in load(),
// which reaches several of them. A false answer means the caller must return, running its `done`
// first if it has one.
bool AllTasksModel::hasStores() const
{
    if (overviewStore_ && taskStore_ && projectStore_ && teamStore_ && subscriptionStore_)
        return true;
    qCWarning(lcAllTasks) << "All Tasks was asked to reach its store before it was given one";
    return false;
}

// Calls touch() only when the value differs, so assigning the same value again reports nothing. T
// is deduced from both arguments and must match exactly, which is why callers wrap a message as
// std::optional<QString>(message).
template <class T> void AllTasksModel::assignField(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    touch();
}

void AllTasksModel::setFutureWindowDays(int days)
{
    const Publication publication(publisher_);
    // A negative number becomes 0, which ends the window today, and a number above the maximum
    // becomes the maximum. The window already shown stays as it is: load() picks the value up when
    // it next starts.
    assignField(futureWindowDays_, std::clamp(days, 0, maxFutureWindowDays));
}

// Besides being published, the locale decides the order of the categories. A load takes it when
// its second read starts, so categories already in place keep their order until the next load.
void AllTasksModel::setLocaleId(const QString& localeId)
{
    const Publication publication(publisher_);
    assignField(localeId_, localeId);
}

void AllTasksModel::setLanguageCode(const QString& code)
{
    const Publication publication(publisher_);
    assignField(languageCode_, code);
}

qsizetype AllTasksModel::recordsLeftOut() const
{
    // Each context is a list of its own, so the counts of the contexts add up. With 2 left out of
    // the window, 1 and 2 out of two contexts and 1 out of the personal board, the result is
    // max(2, 3, 1) = 3.
    qsizetype details = 0;
    for (const qsizetype count : detailsLeftOut_)
        details += count;
    // A task left out for its title is left out of every read of it: the larger count is the fewest records
    // missing, where their sum would count such a task twice.
    return std::max({windowLeftOut_, details, qsizetype(personalBoardLeftOut_)});
}

void AllTasksModel::setPersonalBoardLeftOut(int count)
{
    const Publication publication(publisher_);
    assignField(personalBoardLeftOut_, count);
}

QString AllTasksModel::recordsLeftOutNotice() const
{
    return storewording::recordsLeftOutText(recordsLeftOut(), languageCode_);
}

// Without a selected detail the value is an invalid QVariant, not a default YTask, so that
// "nothing loaded" can be told from a task with empty fields.
QVariant AllTasksModel::selectedTaskDetailValue() const
{
    return selectedTaskDetail_ ? QVariant::fromValue(*selectedTaskDetail_) : QVariant();
}

// ---- Loading ----

void AllTasksModel::load(std::function<void()> done)
{
    const Publication publication(publisher_);
    // `done` runs on refusal too: the row actions clear their busy mark in it, and would keep the
    // mark if it were dropped.
    if (!hasStores()) {
        if (done)
            done();
        return;
    }
    // Taking a ticket makes the tickets of earlier loads stale, so when loads overlap only the
    // newest may publish.
    const Generation::Ticket ticket = loadGeneration_.next();
    assignField(loading_, true);
    // Day and zone are noted when the read starts, not when it lands: if midnight passes during
    // the read, followNewDay() still sees a difference and reads again.
    readDay_ = personTodayKey();
    readZone_ = PersonTimeZone::current().id();
    // Both bounds are fixed here, before the work starts. With futureWindowDays_ at 7, `to` is the
    // day a week from today; a bound that cannot be computed falls back to today.
    const QString from = dayFromToday(-pastWindowDays);
    const QString to = dayFromToday(futureWindowDays_);
    runAsync(
        this,
        [overview = overviewStore_, from, to] {
            // What the screen derives from the whole window is derived here, beside the read, so that a large
            // window costs the GUI thread no pass over its items.
            Window window;
            ListRead<YOverviewSnapshot> read = readList([&] { return overview->loadOverview(from, to); });
            window.snapshot = std::move(read.value);
            window.leftOut = read.leftOut;
            window.byTab = itemsByTab(window.snapshot.items);
            // The personal tab always offers the personal categories; the work tab those of the projects whose
            // tasks the window holds.
            window.workContexts = taskContexts(window.snapshot.items);
            window.workContexts.removeIf([](const TaskListContext& context) { return context.isPersonal(); });
            return window;
        },
        once([this, ticket, done](const Window& window) {
            // An overtaken load leaves loading_ alone, since the mark now belongs to the newer
            // load, but still runs its own `done`.
            if (!loadGeneration_.isCurrent(ticket)) {
                if (done)
                    done();
                return;
            }
            // loading_ stays true through this second read as well: the window is not shown until
            // its projects and categories have been read.
            assignField(loadingCategories_, true);
            const QList<TaskListContext>& workContexts = window.workContexts;
            runAsync(
                this,
                [projects = projectStore_, tasks = taskStore_, workContexts, localeId = localeId_] {
                    SupportResult result;
                    // Projects are optional for a load. If they cannot be read, `projects` stays
                    // unset, the failure is only logged and the rows appear without project names.
                    try {
                        result.projects = projects->listProjects();
                    } catch (...) {
                        qCInfo(lcAllTasks) << "Projects for the row labels could not be read:"
                                           << errorMessageFor(std::current_exception());
                    }
                    const auto collect = [&](Tab tab, const QList<TaskListContext>& contexts) {
                        QList<YTaskCategory> collected;
                        for (const TaskListContext& context : contexts) {
                            // The try block is inside the loop, so one project whose categories
                            // fail does not cost the other projects theirs.
                            try {
                                const QList<YTaskCategory> categories = tasks->listCategories(context);
                                // Labels are noted by id before duplicates are dropped below. A
                                // task may carry a category whose label is a duplicate, and
                                // categoryLabel() must still find it.
                                for (const YTaskCategory& category : categories)
                                    result.categories.labels.insert(category.id, category.label);
                                collected.append(categories);
                            } catch (...) {
                                // Only the first failure is kept for the screen. The personal
                                // context is collected before the work contexts, so its failure
                                // wins over theirs.
                                if (!result.categories.firstError)
                                    result.categories.firstError = errorMessageFor(std::current_exception());
                            }
                        }
                        result.categories.byTab.insert(tab, uniqueSortedCategories(std::move(collected), localeId));
                    };
                    collect(Tab::personal, {TaskListContext::personal()});
                    collect(Tab::work, workContexts);
                    return result;
                },
                once([this, ticket, window, done](SupportResult support) {
                    finishLoad(ticket, window, std::move(support));
                    if (done)
                        done();
                }),
                // The work above catches every store failure itself.
                once([done](const QString&) {
                    if (done)
                        done();
                }));
        }),
        once([this, ticket, done](const QString& message) {
            // A failed read leaves the snapshot and the caches untouched: the rows of the last
            // good load stay, with the message beside them.
            if (loadGeneration_.isCurrent(ticket)) {
                assignField(errorMessage_, std::optional<QString>(message));
                // An overtaken load may have started its categories; their answer is dropped, so nothing else
                // would end the mark.
                assignField(loadingCategories_, false);
                assignField(loading_, false);
            }
            if (done)
                done();
        }));
}

// Replaces the window, its tabs, the projects and the categories in one step, so that rows are not
// paired with labels from another load. The task details and teams are emptied and have to be
// preloaded again.
void AllTasksModel::finishLoad(quint64 ticket, const Window& window, SupportResult support)
{
    // Checked a second time because a newer load may have started while the projects and
    // categories were being read.
    if (!loadGeneration_.isCurrent(ticket))
        return;
    const YOverviewSnapshot& snapshot = window.snapshot;
    // std::exchange puts the new snapshot in place and hands the old one to the background
    // release, so that freeing a large window does not hold up this thread.
    if (snapshot_)
        releaseInBackground(std::exchange(*snapshot_, snapshot));
    else
        snapshot_ = snapshot;
    releaseInBackground(std::exchange(itemsByTab_, window.byTab));
    // Preloads in flight compare this number when they answer, so after the step they can no
    // longer write old tasks or members into the emptied caches.
    ++cacheGeneration_;
    taskDetailsById_.clear();
    teamMembersById_.clear();
    // Must be emptied together with taskDetailsById_: a context still marked as loaded would be
    // skipped by preloadTaskDetails() although its tasks are gone.
    loadedDetailContexts_.clear();
    detailsLeftOut_.clear();
    windowLeftOut_ = window.leftOut;
    projectsById_.clear();
    // If the projects could not be read the map stays empty, and project() answers as it does for
    // an unknown project.
    if (support.projects) {
        for (const YProject& project : std::as_const(*support.projects))
            projectsById_.insert(project.id, project);
    }
    categoriesByTab_ = std::move(support.categories.byTab);
    categoryLabelsById_ = std::move(support.categories.labels);
    // The containers above are assigned directly, not through assignField(), so the change has to
    // be reported by hand.
    touch();
    assignField(categoryErrorMessage_, support.categories.firstError);
    assignField(loadingCategories_, false);
    notifications_.schedule(snapshot);
    // A load that lands also clears the message of an earlier failure, whether it came from a load
    // or from a row action.
    assignField(errorMessage_, std::optional<QString>());
    assignField(loading_, false);
}

// Reads the whole task list of each context the items touch, unless it is already loaded, and then
// the teams of their projects. The steps run one after the other, so `done` means that both have
// ended, not that both succeeded.
void AllTasksModel::preloadTaskDetails(const QList<YOverviewItem>& items, std::function<void()> done)
{
    const Publication publication(publisher_);
    if (!hasStores()) {
        if (done)
            done();
        return;
    }
    QList<TaskListContext> missing;
    for (const TaskListContext& context : taskContexts(items)) {
        if (!loadedDetailContexts_.contains(context))
            missing.append(context);
    }
    const quint64 generation = cacheGeneration_;
    // Even with all contexts loaded, the items may belong to a project whose team has not been
    // read yet.
    if (missing.isEmpty()) {
        preloadTeams(items, generation, std::move(done));
        return;
    }
    using Fetched = QList<std::pair<TaskListContext, std::optional<ListRead<QList<YTask>>>>>;
    runAsync(
        this,
        [tasks = taskStore_, missing] {
            Fetched fetched;
            for (const TaskListContext& context : missing) {
                try {
                    fetched.append({context, readList([&] { return tasks->listTasks(context); })});
                } catch (...) {
                    // Not marked as loaded: the next preload asks again.
                    fetched.append({context, std::nullopt});
                }
            }
            return fetched;
        },
        once([this, items, generation, done](const Fetched& fetched) {
            // The caches were emptied for a newer window while this read ran. Its tasks are
            // dropped, and the teams are not asked for either.
            if (generation != cacheGeneration_) {
                if (done)
                    done();
                return;
            }
            for (const auto& [context, tasks] : fetched) {
                if (!tasks)
                    continue;
                for (const YTask& task : tasks->value)
                    taskDetailsById_.insert(task.id, task);
                // Marked only after its tasks are in the cache. A context whose read failed was
                // skipped above and stays unmarked.
                loadedDetailContexts_.insert(context);
                detailsLeftOut_.insert(context, tasks->leftOut);
                touch();
            }
            preloadTeams(items, generation, done);
        }),
        once([done](const QString&) {
            if (done)
                done();
        }));
}

// Asks only for the teams of projects that have a task with an assignee in its metadata, once per
// project, because the members serve to name assignees. `generation` is the caller's, so a load
// that lands between the two steps also makes this answer stale.
void AllTasksModel::preloadTeams(const QList<YOverviewItem>& items, quint64 generation, std::function<void()> done)
{
    QList<QUuid> projectIds;
    for (const YOverviewItem& item : items) {
        if (item.kind != YOverviewItemKind::task || item.scope != YTaskScope::project || !item.projectId
            || !hasAssignee(item))
            continue;
        if (!teamMembersById_.contains(*item.projectId) && !projectIds.contains(*item.projectId))
            projectIds.append(*item.projectId);
    }
    if (projectIds.isEmpty()) {
        if (done)
            done();
        return;
    }
    using Teams = QList<std::pair<QUuid, QList<YProjectMember>>>;
    runAsync(
        this,
        [team = teamStore_, projectIds] {
            Teams teams;
            for (const QUuid& id : projectIds) {
                try {
                    teams.append({id, team->loadProjectTeam(id).taskAssignableMembers()});
                } catch (...) {
                    // An empty entry: the project is not asked again until the next load.
                    teams.append({id, {}});
                }
            }
            return teams;
        },
        once([this, generation, done](const Teams& teams) {
            // A stale answer is dropped, but `done` below still runs so that the caller can
            // finish.
            if (generation == cacheGeneration_) {
                for (const auto& [id, members] : teams)
                    teamMembersById_.insert(id, members);
                touch();
            }
            if (done)
                done();
        }),
        once([done](const QString&) {
            if (done)
                done();
        }));
}

// ---- Lookups ----

std::optional<TaskListContext> AllTasksModel::taskContext(const YOverviewItem& item)
{
    // The personal scope wins even if the item carries a project id. A project item without an id
    // has no context, and its task list cannot be asked for.
    if (item.scope == YTaskScope::personal)
        return TaskListContext::personal();
    if (item.projectId)
        return TaskListContext::project(*item.projectId);
    return std::nullopt;
}

// Gives each context once, personal first and then the projects in a fixed order, whatever the
// order of the items. Rows that are not tasks add nothing. The order also matters to
// uniqueSortedCategories(): between labels that compare equal, the category of the earlier context
// is kept.
QList<TaskListContext> AllTasksModel::taskContexts(const QList<YOverviewItem>& items)
{
    bool personal = false;
    QList<QUuid> projectIds;
    QSet<QUuid> seen;
    for (const YOverviewItem& item : items) {
        if (item.kind != YOverviewItemKind::task)
            continue;
        if (item.scope == YTaskScope::personal)
            personal = true;
        else if (item.projectId && !seen.contains(*item.projectId)) {
            seen.insert(*item.projectId);
            projectIds.append(*item.projectId);
        }
    }
    // By the upper-case text of the id, code point by code point.
    std::sort(projectIds.begin(), projectIds.end(), [](const QUuid& a, const QUuid& b) {
        return a.toString(QUuid::WithoutBraces).toUpper() < b.toString(QUuid::WithoutBraces).toUpper();
    });
    QList<TaskListContext> contexts;
    if (personal)
        contexts.append(TaskListContext::personal());
    for (const QUuid& id : std::as_const(projectIds))
        contexts.append(TaskListContext::project(id));
    return contexts;
}

AllTasksModel::TabItems AllTasksModel::itemsByTab(const QList<YOverviewItem>& items)
{
    TabItems byTab;
    for (const YOverviewItem& item : items) {
        for (const Tab tab : {Tab::personal, Tab::work, Tab::reminders}) {
            // The first matching tab takes the item and the search stops, so no item is listed
            // twice; one that matches no tab is left out of all three. Within a tab the items keep
            // the order of the window.
            if (alltasks::tabMatches(tab, item)) {
                byTab[std::size_t(tab)].append(item);
                break;
            }
        }
    }
    return byTab;
}

// Sorts by label, then keeps the first category for each label, ignoring case and surrounding
// spaces. "Errands" from one project and "errands " from another share the key "errands", so one
// of them remains. Categories with a blank label are dropped.
QList<YTaskCategory> AllTasksModel::uniqueSortedCategories(QList<YTaskCategory> categories, const QString& localeId)
{
    // The sort is stable so that labels the collation holds equal stay in the order they were
    // collected, which settles which of them survives below.
    std::stable_sort(categories.begin(), categories.end(), [&](const YTaskCategory& a, const YTaskCategory& b) {
        return icu::compare(a.label, b.label, localeId) < 0;
    });
    QList<YTaskCategory> unique;
    QSet<QString> seen;
    for (const YTaskCategory& category : std::as_const(categories)) {
        const QString key = category.label.trimmed().toLower();
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        unique.append(category);
    }
    return unique;
}

std::optional<YProject> AllTasksModel::project(const YOverviewItem& item) const
{
    if (!item.projectId)
        return std::nullopt;
    const auto it = projectsById_.constFind(*item.projectId);
    if (it == projectsById_.constEnd())
        return std::nullopt;
    return *it;
}

// Looks only in memory and starts no read. No answer can mean that the row is not a task, that its
// id is unreadable, or that its context has not been preloaded since the last load.
std::optional<YTask> AllTasksModel::cachedTaskDetail(const YOverviewItem& item) const
{
    if (item.kind != YOverviewItemKind::task)
        return std::nullopt;
    const std::optional<QUuid> id = readUuid(item.sourceId);
    if (!id)
        return std::nullopt;
    const auto it = taskDetailsById_.constFind(*id);
    if (it == taskDetailsById_.constEnd())
        return std::nullopt;
    return *it;
}

// Goes through the cached detail, since the category id is read from the task and not from the
// row. Until the details are preloaded there is no label, even if the categories are known.
std::optional<QString> AllTasksModel::categoryLabel(const YOverviewItem& item) const
{
    const std::optional<YTask> task = cachedTaskDetail(item);
    if (!task || !task->categoryId)
        return std::nullopt;
    const auto it = categoryLabelsById_.constFind(*task->categoryId);
    if (it == categoryLabelsById_.constEnd())
        return std::nullopt;
    return *it;
}

// Finds the assignee's id first, from the row's metadata and else from the cached task, then a
// name for it: the project's team comes before the signed-in profile. In both places the email
// stands in for a blank name.
std::optional<QString> AllTasksModel::assigneeDisplayName(const YOverviewItem& item,
                                                          const UserProfile& currentUser) const
{
    using alltasks::trimmedOrNil;
    if (item.kind != YOverviewItemKind::task || item.scope != YTaskScope::project)
        return std::nullopt;
    std::optional<QUuid> assignee;
    if (const std::optional<QString> text = trimmedOrNil(QStringView(item.metadata.value(u"assigneeUserId"_s))))
        assignee = readUuid(*text);
    // Reached when the metadata is blank and also when it holds text that is not an id.
    if (!assignee) {
        if (const std::optional<YTask> task = cachedTaskDetail(item))
            assignee = task->assigneeUserId;
    }
    if (!assignee)
        return std::nullopt;
    if (item.projectId) {
        for (const YProjectMember& member : teamMembersById_.value(*item.projectId)) {
            if (member.userId == *assignee) {
                // A matching member ends the search, even if neither a name nor an email comes out
                // of it.
                if (std::optional<QString> name = trimmedOrNil(QStringView(member.name)))
                    return name;
                return trimmedOrNil(QStringView(member.email));
            }
        }
    }
    // Lets the person's own tasks show a name while the team is not loaded, or when its read
    // failed and left an empty entry.
    if (*assignee == currentUser.id) {
        if (std::optional<QString> name = trimmedOrNil(QStringView(currentUser.displayName)))
            return name;
        return trimmedOrNil(QStringView(currentUser.email));
    }
    return std::nullopt;
}

// Searches the current snapshot only, so an id kept from an earlier window finds nothing once its
// row has gone.
std::optional<YOverviewItem> AllTasksModel::itemWithId(const QString& itemId) const
{
    if (!snapshot_)
        return std::nullopt;
    for (const YOverviewItem& item : snapshot_->items) {
        if (item.id == itemId)
            return item;
    }
    return std::nullopt;
}

// ---- Row actions ----

template <class Work> void AllTasksModel::runAction(Work work, std::function<void()> succeeded)
{
    // The store's answer is thrown away, because `succeeded` reads the window again. `succeeded`
    // must also end the busy mark itself; on failure the mark is cleared here and no reload
    // follows.
    runAsync(
        this, [work = std::move(work)] { (void)work(); }, once([succeeded] { succeeded(); }),
        once([this](const QString& message) {
            assignField(errorMessage_, std::optional<QString>(message));
            assignField(mutatingItemId_, std::optional<QString>());
        }));
}

void AllTasksModel::endMutation()
{
    const Publication publication(publisher_);
    assignField(mutatingItemId_, std::optional<QString>());
}

// Completes or reopens a task, then reloads. The row stays marked as busy through the write, the
// reload and, if the row is being inspected, the reading of its detail.
void AllTasksModel::toggleTask(const YOverviewItem& item)
{
    const Publication publication(publisher_);
    if (item.kind != YOverviewItemKind::task || !hasStores())
        return;
    const std::optional<QUuid> taskId = readUuid(item.sourceId);
    if (!taskId) {
        assignField(errorMessage_, std::optional<QString>(unreadableTaskIdMessage()));
        return;
    }
    assignField(mutatingItemId_, std::optional<QString>(item.id));

    const auto succeeded = [this, item] {
        // A load that lands empties this set anyway. Should the reload fail, the removal still
        // makes the next preload read the changed task again.
        if (const std::optional<TaskListContext> context = taskContext(item))
            loadedDetailContexts_.remove(*context);
        load([this, item] {
            // Compared when the reload ends, not when the row was toggled, since the selection may
            // have moved meanwhile. The inspected detail is a copy, so it has to be fetched again
            // to show the new state.
            if (selectedTaskDetailItemId_ == item.id)
                loadTaskDetail(item, [this] { endMutation(); });
            else
                endMutation();
        });
    };

    // A recurring task is completed or reopened for one day through the occurrence calls; its own
    // status is not sent. An empty recurrence counts as none.
    if (item.recurrence && !item.recurrence->isEmpty()) {
        std::optional<QString> day = alltasks::trimmedOrNil(QStringView(item.metadata.value(u"occurrenceDate"_s)));
        if (!day)
            day = item.date;
        if (!day) {
            assignField(errorMessage_, std::optional<QString>(missingOccurrenceDateMessage()));
            // The busy mark was set before the day was looked for, so it has to be cleared on this
            // way out.
            assignField(mutatingItemId_, std::optional<QString>());
            return;
        }
        const bool reopen = item.completed;
        runAction(
            [tasks = taskStore_, id = *taskId, day = *day, reopen] {
                return reopen ? tasks->uncompleteOccurrence(id, day) : tasks->completeOccurrence(id, day);
            },
            succeeded);
        return;
    }
    UpdateTaskBody body;
    body.status = item.completed ? YTaskStatus::todo : YTaskStatus::done;
    runAction([tasks = taskStore_, id = *taskId, body] { return tasks->updateTask(id, body); }, succeeded);
}

// Sends manual reminders to completeManualReminder() and handles subscription payments here: an
// open one is paid as of today, a completed one is set back to pending. Rows of other kinds are
// ignored without a message.
void AllTasksModel::toggleReminder(const YOverviewItem& item)
{
    const Publication publication(publisher_);
    if (item.kind == YOverviewItemKind::reminder) {
        completeManualReminder(item);
        return;
    }
    if (item.kind != YOverviewItemKind::subscriptionPayment || !hasStores())
        return;
    // Only the exact text "false" stops the action; a row without this key goes on to the id
    // checks.
    if (item.metadata.value(u"materialized"_s) == u"false") {
        assignField(errorMessage_, std::optional<QString>(paymentNotMaterializedMessage()));
        return;
    }
    const std::optional<QUuid> occurrenceId = readUuid(item.sourceId);
    const auto subscription = item.metadata.constFind(u"subscriptionId"_s);
    const std::optional<QUuid> subscriptionId =
        subscription == item.metadata.constEnd() ? std::nullopt : readUuid(*subscription);
    // The payment calls take both ids, so one that is missing or unreadable stops the action
    // before the row is marked as busy.
    if (!occurrenceId || !subscriptionId) {
        assignField(errorMessage_, std::optional<QString>(unreadablePaymentMessage()));
        return;
    }
    assignField(mutatingItemId_, std::optional<QString>(item.id));
    const auto succeeded = [this] {
        load([this] {
            const Publication publication(publisher_);
            // Also clears a failure that the reload itself left: the payment did change.
            assignField(errorMessage_, std::optional<QString>());
            assignField(mutatingItemId_, std::optional<QString>());
        });
    };
    if (!item.completed) {
        runAction(
            [subscriptions = subscriptionStore_, id = *occurrenceId, subscriptionId = *subscriptionId,
             today = personTodayKey()] { return subscriptions->paySubscriptionPaymentOccurrence(id, subscriptionId, today); },
            succeeded);
        return;
    }
    UpdateSubscriptionPaymentOccurrenceBody body;
    body.status = YSubscriptionPaymentOccurrenceStatus::pending;
    // The paid day is set to null explicitly, so that the occurrence does not go back to pending
    // with its old paid day.
    body.paidOn = Patch<QString>::null();
    runAction([subscriptions = subscriptionStore_, id = *occurrenceId, subscriptionId = *subscriptionId,
               body] { return subscriptions->updateSubscriptionPaymentOccurrence(id, subscriptionId, body); },
              succeeded);
}

void AllTasksModel::completeManualReminder(const YOverviewItem& item)
{
    const Publication publication(publisher_);
    if (!hasStores())
        return;
    const std::optional<QUuid> reminderId = readUuid(item.sourceId);
    // The kind is tested here too, so that a call that does not come through toggleReminder() gets
    // a message instead of a write.
    if (item.kind != YOverviewItemKind::reminder || !reminderId) {
        assignField(errorMessage_, std::optional<QString>(unreadableReminderIdMessage()));
        return;
    }
    assignField(mutatingItemId_, std::optional<QString>(item.id));
    runAction([overview = overviewStore_, id = *reminderId] { return overview->completeManualReminder(id); },
              [this] {
                  // The row's mark is held until the reload has ended, so the row cannot look idle
                  // while it still shows the state from before the write.
                  load([this] {
                      const Publication publication(publisher_);
                      assignField(errorMessage_, std::optional<QString>());
                      assignField(mutatingItemId_, std::optional<QString>());
                  });
              });
}

// Creates the reminder from a cleaned copy of the draft: title, notes and recurrence are trimmed,
// and scope and project are made to agree. It then reloads, so the new row comes from the store
// and is not added by hand.
void AllTasksModel::createManualReminder(const ManualReminderDraft& draft)
{
    const Publication publication(publisher_);
    const std::optional<QString> title = alltasks::trimmedOrNil(QStringView(draft.title));
    // A blank title, missing stores or a refusal by canCreateReminders() ends the call without
    // setting a message or the busy mark.
    if (!title || !hasStores() || !canCreateReminders())
        return;
    assignField(creatingReminder_, true);
    // The project scope counts only together with a project id; a draft with the scope but no id
    // is created as a personal reminder.
    const bool inProject = draft.scope == YTaskScope::project && draft.projectId;
    const TaskListContext context = inProject ? TaskListContext::project(*draft.projectId) : TaskListContext::personal();
    ManualReminderDraft sent = draft;
    sent.scope = inProject ? YTaskScope::project : YTaskScope::personal;
    // Taken from the context and not from the draft, so that both arguments of the store call name
    // the same project.
    sent.projectId = context.projectId();
    sent.title = *title;
    sent.notes = alltasks::trimmedOrNil(draft.notes);
    sent.recurrence = alltasks::trimmedOrNil(draft.recurrence);
    // Does not use runAction(), which ends the mark of an existing row: there is no row yet, and
    // creatingReminder_ is the mark to clear.
    runAsync(
        this,
        [overview = overviewStore_, id = QUuid::createUuid(), context, sent] {
            (void)overview->createManualReminder(id, context, sent);
        },
        once([this] {
            // The mark outlasts the write until the reload ends, so after a reload that lands the
            // new reminder can already be in the window.
            load([this] {
                const Publication publication(publisher_);
                assignField(errorMessage_, std::optional<QString>());
                assignField(creatingReminder_, false);
            });
        }),
        once([this](const QString& message) {
            assignField(errorMessage_, std::optional<QString>(message));
            assignField(creatingReminder_, false);
        }));
}

// Selects a task row for inspection and shows its detail from the cache, reading its context first
// if the task is not there. Other kinds of row clear the selection instead.
void AllTasksModel::loadTaskDetail(const YOverviewItem& item, std::function<void()> done)
{
    const Publication publication(publisher_);
    if (item.kind != YOverviewItemKind::task) {
        clearTaskDetail();
        if (done)
            done();
        return;
    }
    const std::optional<QUuid> taskId = readUuid(item.sourceId);
    if (!taskId) {
        // The row is still recorded as the selected one, so that the message belongs to it and is
        // not taken for that of the row inspected before.
        assignField(taskDetailErrorMessage_, std::optional<QString>(unreadableTaskIdMessage()));
        assignField(selectedTaskDetail_, std::optional<YTask>());
        assignField(selectedTaskDetailItemId_, std::optional<QString>(item.id));
        if (done)
            done();
        return;
    }
    // Set before any read starts, because `finish` compares it to tell whether its row is still
    // the one inspected.
    assignField(selectedTaskDetailItemId_, std::optional<QString>(item.id));
    assignField(selectedTaskDetail_, std::optional<YTask>());
    assignField(taskDetailErrorMessage_, std::optional<QString>());
    assignField(loadingTaskDetail_, true);

    auto finish = once([this, item, id = *taskId, done] {
        // An answer for a row that is no longer inspected is dropped; the newer selection publishes its own.
        if (selectedTaskDetailItemId_ == item.id) {
            const auto it = taskDetailsById_.constFind(id);
            if (it != taskDetailsById_.constEnd())
                assignField(selectedTaskDetail_, std::optional<YTask>(*it));
            else
                assignField(taskDetailErrorMessage_, std::optional<QString>(taskDetailNotFoundMessage()));
            assignField(loadingTaskDetail_, false);
        }
        if (done)
            done();
    });
    const std::optional<TaskListContext> context = taskContext(item);
    if (!cachedTaskDetail(item) && context) {
        // The context may be marked as loaded although this task is not in it. Without the removal
        // preloadTaskDetails() would skip the read, and the task could not be found before the
        // next load.
        loadedDetailContexts_.remove(*context);
        preloadTaskDetails({item}, finish);
        return;
    }
    // With a cached task the detail is published before this method returns. A row with neither a
    // cached task nor a context ends here as well, with the "not found" message.
    finish();
}

// Emptying the selected id also makes a read in flight drop its answer. Such an answer no longer
// ends the loading mark, so the mark is cleared here.
void AllTasksModel::clearTaskDetail()
{
    const Publication publication(publisher_);
    assignField(selectedTaskDetail_, std::optional<YTask>());
    assignField(selectedTaskDetailItemId_, std::optional<QString>());
    assignField(taskDetailErrorMessage_, std::optional<QString>());
    assignField(loadingTaskDetail_, false);
}

// Takes a row's id and acts on the item as the current snapshot holds it. An id that is not in the
// window does nothing and sets no message.
void AllTasksModel::toggleTask(const QString& itemId)
{
    if (const std::optional<YOverviewItem> item = itemWithId(itemId))
        toggleTask(*item);
}

void AllTasksModel::toggleReminder(const QString& itemId)
{
    if (const std::optional<YOverviewItem> item = itemWithId(itemId))
        toggleReminder(*item);
}

// An unknown id leaves the present selection and its detail as they are; it does not clear them.
void AllTasksModel::loadTaskDetail(const QString& itemId)
{
    if (const std::optional<YOverviewItem> item = itemWithId(itemId))
        loadTaskDetail(*item);
}

} // namespace yorvane
