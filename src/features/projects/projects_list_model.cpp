/*
 * Runs store calls in the background for a list of projects and folds each answer into one set of
 * state on the GUI thread. An action passes its guards, marks the project pending, hands copies of
 * what it needs to runAsync, and then ends the mark and patches the list or sets an error. Changes
 * to the full list go through setProjects, which also rebuilds the filtered rows; progress figures
 * sit in a separate cache joined to those rows. Loads carry a ticket, so an overtaken answer is
 * dropped while its completion callback still runs. Moves add a relay for progress from the worker
 * thread and finish with a fresh load.
 */
#include "features/projects/projects_list_model.h"

#include "core/days.h"
#include "core/file_io.h"
#include "features/kit/chosen_file.h"
#include "features/kit/store_wording.h"
#include "features/kit/view_ids.h"
#include "features/projects/project_move_texts.h"
#include "features/projects/project_tab.h"
#include "localization/app_localization.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace yorvane {

Q_LOGGING_CATEGORY(lcProjects, "yorvane.projects")

namespace {

// Any filter text other than "archived" and "active" gets the last rule, so an unknown value shows
// what "all" shows. A finished project that is not archived is therefore kept by "all" but not by
// "active", and an archived one only by "archived".
bool keptBy(const QString& filter, const YProject& project)
{
    const bool archived = project.archivedAt.has_value();
    if (filter == u"archived")
        return archived;
    if (filter == u"active")
        return !archived && project.status != YProjectStatus::done;
    return !archived;
}

} // namespace

// Starts without stores; until setStore supplies them, hasStore() is false and loads and actions
// return without touching a store.
ProjectsListModel::ProjectsListModel(QObject* parent)
    : QObject(parent)
{
}

// Takes the store areas directly, so handle_ keeps its default value and store() does not reflect
// these areas.
ProjectsListModel::ProjectsListModel(Stores stores, QObject* parent)
    : QObject(parent)
    , projectStore_(std::move(stores.projects))
    , taskStore_(std::move(stores.tasks))
    , syncing_(std::move(stores.syncing))
{
}

// The move's thread keeps only the latest progress and posts one delivery at a time: however often a transfer
// reports, the GUI thread gets at most one event per turn of its loop, and reads the newest then. Detached when
// the model goes, under the same lock, so that nothing is posted to a model that is gone.
class ProjectsListModel::ProgressRelay : public std::enable_shared_from_this<ProgressRelay> {
public:
    explicit ProgressRelay(ProjectsListModel* model)
        : model_(model)
    {
    }

    // On the move's thread.
    void tell(const ProjectMoveProgress& progress)
    {
        // The lock is held through the post as well as the check. If it were released between the
        // two, detach() could run in the gap and the event would go to a model already being
        // destroyed.
        std::lock_guard lock(mutex_);
        latest_ = progress;
        // The value is stored before this test, so a report that posts nothing is still seen. With
        // three reports before the GUI loop turns, the first posts, the other two only overwrite
        // latest_, and the one delivery shows the third.
        if (!model_ || posted_)
            return;
        posted_ = true;
        QMetaObject::invokeMethod(
            model_,
            [weak = weak_from_this()] {
                // The event holds the relay weakly, so a delivery still queued when the move has
                // ended and the relay was dropped does nothing, rather than bringing old progress
                // back.
                if (const std::shared_ptr<ProgressRelay> relay = weak.lock())
                    relay->deliver();
            },
            Qt::QueuedConnection);
    }

    // On the GUI thread, when the move ends or the model goes.
    void detach()
    {
        // Waits for a tell() in progress. Once this returns, later reports are still stored but
        // none is posted.
        std::lock_guard lock(mutex_);
        model_ = nullptr;
    }

private:
    void deliver()
    {
        // The values are copied out under the lock and used after it is released. setMoveProgress
        // emits a signal, and a handler that led back to detach() would deadlock on this
        // non-recursive mutex. Using the model unlocked works because detach() runs on this same
        // thread and so cannot come in between.
        std::optional<ProjectMoveProgress> latest;
        ProjectsListModel* model = nullptr;
        {
            std::lock_guard lock(mutex_);
            // Cleared in the same locked block that reads latest_. A report arriving afterwards
            // finds it false and posts again, so the last report cannot be lost between two
            // deliveries.
            posted_ = false;
            latest = latest_;
            model = model_;
        }
        if (model)
            model->setMoveProgress(latest);
    }

    // Guards the three fields below, which the move's thread and the GUI thread both use.
    std::mutex mutex_;
    // Not owned; null once detached, which is what stops both posting and delivery.
    ProjectsListModel* model_;
    std::optional<ProjectMoveProgress> latest_;
    bool posted_ = false;
};

ProjectsListModel::~ProjectsListModel()
{
    // The move's work may still be running on its thread and reporting, so the relay has to be cut
    // off before the model's members go.
    if (progressRelay_)
        progressRelay_->detach();
}

void ProjectsListModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    projectStore_ = handle.area<ProjectStore>();
    taskStore_ = handle.area<TaskStore>();
    // Only the routing store can move projects; any other store offers no moves.
    auto* syncing = dynamic_cast<ProjectSyncing*>(handle.store().get());
    // This pointer shares ownership with the store itself while pointing at its ProjectSyncing
    // side, so a move that captured it keeps the whole store alive even if the model is given
    // another one meanwhile.
    syncing_ = syncing ? std::shared_ptr<ProjectSyncing>(handle.store(), syncing) : nullptr;
    // Also the change signal of canSyncProjects, which depends on syncing_, so it comes after that
    // is set. Nothing is read here; the rows come from load().
    Q_EMIT storeChanged();
}

// Needs both the project and the task store. syncing_ is not looked at, since a store without
// moves is still usable; the transfers test for it themselves.
bool ProjectsListModel::hasStore() const
{
    if (projectStore_ && taskStore_)
        return true;
    qCWarning(lcProjects) << "The projects list was asked to reach its store before it was given one";
    return false;
}

// ---- State ----

std::optional<ProjectStats> ProjectsListModel::statsFor(const QUuid& id) const
{
    const auto it = stats_.constFind(id);
    if (it == stats_.constEnd())
        return std::nullopt;
    return *it;
}

void ProjectsListModel::setSelectedProjectId(const std::optional<QUuid>& id)
{
    if (id == selectedProjectId_)
        return;
    selectedProjectId_ = id;
    Q_EMIT selectedProjectIdChanged();
    // Sent in addition to the id's signal because the selected project can also change while its
    // id stays the same; setProjects sends this one alone for that case.
    Q_EMIT selectedProjectChanged();
}

// Returns a copy, so the caller's project stays valid when the list is replaced later.
std::optional<YProject> ProjectsListModel::project(const QUuid& id) const
{
    for (const YProject& project : projects()) {
        if (project.id == id)
            return project;
    }
    return std::nullopt;
}

std::optional<YProject> ProjectsListModel::selectedProject() const
{
    return selectedProjectId_ ? project(*selectedProjectId_) : std::nullopt;
}

void ProjectsListModel::setProjects(QList<YProject> projects)
{
    // An equal list ends here with no signal and no rebuilt rows, so a reload that finds nothing
    // new does not disturb the views.
    if (projects == this->projects())
        return;
    projectRows_.setItems(std::move(projects));
    // Has to follow setItems, because it builds the filtered rows from projects().
    showProjects();
    Q_EMIT projectsChanged();
    // The selected id may be untouched while the project behind it was renamed, removed or has
    // only now been listed.
    Q_EMIT selectedProjectChanged();
}

// Works on a copy of the list and lets setProjects compare. If the project is no longer listed,
// the copy stays equal and nothing is signalled, so a late answer does not put a removed project
// back.
void ProjectsListModel::replace(const YProject& project)
{
    QList<YProject> projects = this->projects();
    for (YProject& existing : projects) {
        if (existing.id == project.id)
            existing = project;
    }
    setProjects(std::move(projects));
}

void ProjectsListModel::setLoading(bool loading)
{
    if (loading == loading_)
        return;
    loading_ = loading;
    Q_EMIT isLoadingChanged();
}

void ProjectsListModel::setBusyProjectId(const std::optional<QUuid>& id)
{
    if (id == busyProjectId_)
        return;
    busyProjectId_ = id;
    Q_EMIT busyProjectIdChanged();
}

void ProjectsListModel::setErrorMessage(const std::optional<QString>& message)
{
    if (message == errorMessage_)
        return;
    errorMessage_ = message;
    Q_EMIT errorMessageChanged();
}

void ProjectsListModel::setMoveMessage(const std::optional<QString>& message, const std::optional<QUuid>& projectId,
                                       bool succeeded)
{
    // Without a message there is no project and no success either. Dismissing thus leaves all
    // three fields empty or false, whatever was passed with it.
    const std::optional<QUuid> about = message ? projectId : std::nullopt;
    const bool success = message && succeeded;
    // All three are compared, since the same sentence may come up for another project and must
    // still be announced. One signal serves the three properties.
    if (message == moveMessage_ && about == moveMessageProjectId_ && success == moveSucceeded_)
        return;
    moveMessage_ = message;
    moveMessageProjectId_ = about;
    moveSucceeded_ = success;
    Q_EMIT moveMessageChanged();
}

void ProjectsListModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    Q_EMIT languageCodeChanged();
    // The notices are worded when they are read, so a new language changes their text although the
    // list behind them is the same.
    if (!tidyUpsLeft_.isEmpty())
        Q_EMIT tidyUpNoticesChanged();
}

void ProjectsListModel::dismissMoveMessage() { setMoveMessage(std::nullopt, std::nullopt); }

QString ProjectsListModel::moveMessageProjectIdText() const
{
    return viewIdText(moveMessageProjectId_);
}

void ProjectsListModel::setStats(const QUuid& id, const ProjectStats& stats)
{
    const auto it = stats_.constFind(id);
    if (it != stats_.constEnd() && *it == stats)
        return;
    stats_.insert(id, stats);
    // Comes after the insert, because the row is rebuilt from what stats_ holds.
    showStats(id);
}

void ProjectsListModel::removeStats(const QUuid& id)
{
    if (stats_.remove(id) == 0)
        return;
    showStats(id);
}

// Testing and marking are one step, so callers put this last in their guards: a check that failed
// after it would leave the project marked with nothing running. Every true needs an endAction on
// both the success and the failure path, or the project takes no further action.
bool ProjectsListModel::beginAction(const QUuid& id)
{
    if (pending_.mark(id))
        return true;
    qCDebug(lcProjects) << "Dropped an action on a project whose previous action still runs";
    return false;
}

void ProjectsListModel::endAction(const QUuid& id) { pending_.mark(id, false); }

// ---- Loading ----

// What the tidy-ups of earlier moves left, asked once the first list has set them off: the store tells each
// once, when they have ended.
void ProjectsListModel::askTidyUpsLeft()
{
    // When moves are not available the flag stays unset, so a later load tries again.
    if (tidyUpsAsked_ || !syncing_ || !syncing_->movesAvailable())
        return;
    // Set before the call starts, not when it ends, so that a second load finishing meanwhile does
    // not ask too. A failed call is not repeated either, and its message is dropped.
    tidyUpsAsked_ = true;
    runAsync(
        this, [syncing = syncing_] { return syncing->awaitTidyUpsLeft(); },
        [this](const QList<ProjectTidyUpLeft>& left) {
            if (left.isEmpty())
                return;
            for (const ProjectTidyUpLeft& one : left) {
                // Keeps one entry per project: a newer one replaces the one held. tidyUpNotices()
                // keys its map by project id and could hold only one anyway.
                tidyUpsLeft_.removeIf([&](const ProjectTidyUpLeft& held) { return held.projectId == one.projectId; });
                tidyUpsLeft_.append(one);
            }
            Q_EMIT tidyUpNoticesChanged();
        },
        [](const QString&) {});
}

void ProjectsListModel::forgetTidyUpLeft(const QUuid& id)
{
    if (tidyUpsLeft_.removeIf([&](const ProjectTidyUpLeft& held) { return held.projectId == id; }) > 0)
        Q_EMIT tidyUpNoticesChanged();
}

// Builds the sentences on each read from the kept values, in the language set at that moment.
QVariantMap ProjectsListModel::tidyUpNotices() const
{
    QVariantMap notices;
    for (const ProjectTidyUpLeft& left : tidyUpsLeft_)
        notices.insert(viewIdText(left.projectId), project_move::tidyUpLeftSentence(left, languageCode_));
    return notices;
}

void ProjectsListModel::load() { startLoad({}); }

// `finished` is called once on each way out: no store, overtaken by a newer load, failure, or
// after the progress figures. move() relies on this to release its project, so a new early return
// has to call it too.
void ProjectsListModel::startLoad(std::function<void()> finished)
{
    if (!hasStore()) {
        if (finished)
            finished();
        return;
    }
    // Taking a ticket makes those of earlier loads out of date. If load 2 starts while load 1 is
    // still reading, load 1's list is dropped when it arrives, whichever order the answers come
    // in.
    const Generation::Ticket ticket = loadGeneration_.next();
    setLoading(true);
    // The work gets its own copies of the store pointer and the language, because it runs off the
    // GUI thread and must not read members that may change there.
    runAsync(
        this,
        [store = projectStore_, language = languageCode_] {
            return storewording::withRefusalsIn(language, [&] { return store->listProjects(); });
        },
        [this, ticket, finished](QList<YProject> projects) {
            // An overtaken load leaves the list, the error and the loading flag alone; they belong
            // to the newer load now.
            if (!loadGeneration_.isCurrent(ticket)) {
                if (finished)
                    finished();
                return;
            }
            setProjects(std::move(projects));
            // Runs after setProjects so that the id chosen can be looked up at once. An existing
            // selection is kept even if the new list lacks it.
            if (!selectedProjectId_ && !this->projects().isEmpty())
                setSelectedProjectId(this->projects().first().id);
            setErrorMessage(std::nullopt);
            askTidyUpsLeft();
            startStats([this, ticket, finished] {
                // Tested again because another load may have begun while the figures were being
                // read; clearing the flag then would show that load as done too early.
                if (loadGeneration_.isCurrent(ticket))
                    setLoading(false);
                if (finished)
                    finished();
            });
        },
        [this, ticket, finished](const QString& message) {
            if (loadGeneration_.isCurrent(ticket)) {
                setErrorMessage(message);
                setLoading(false);
            }
            if (finished)
                finished();
        });
}

void ProjectsListModel::loadStats()
{
    if (hasStore())
        startStats({});
}

// Asks only about projects whose tasks may be read. Figures already known for the others stay in
// stats_ as they are.
void ProjectsListModel::startStats(std::function<void()> finished)
{
    QList<QUuid> accessible;
    for (const YProject& project : projects()) {
        if (projectCanAccessTasks(project))
            accessible.append(project.id);
    }
    readStats(accessible, std::move(finished));
}

// Does nothing for a text that is no id, a project not listed, or one whose tasks may not be read.
// The loading flag is not touched.
void ProjectsListModel::loadStatsOf(const QString& projectId)
{
    const std::optional<QUuid> id = idFromView(projectId);
    const std::optional<YProject> found = id ? project(*id) : std::nullopt;
    if (hasStore() && found && projectCanAccessTasks(*found))
        readStats({found->id}, {});
}

void ProjectsListModel::readStats(const QList<QUuid>& accessible, std::function<void()> finished)
{
    // With nothing to ask, the store is not called and `finished` runs right here, before this
    // method returns.
    if (accessible.isEmpty()) {
        if (finished)
            finished();
        return;
    }
    // One read for the whole list; a project missing from the answer keeps the figures it had.
    runAsync(
        this, [store = taskStore_, accessible, today = personTodayKey()] { return store->taskProgress(accessible, today); },
        [this, finished, one = accessible.size() == 1](const QHash<QUuid, YTaskProgress>& progress) {
            // The whole answer reaches the cards at once: the rows whose figures changed are told in runs,
            // not one signal (and one scan of the list) per project.
            bool changed = false;
            for (auto it = progress.cbegin(); it != progress.cend(); ++it) {
                const ProjectStats stats{it->done, it->total};
                const auto known = stats_.constFind(it.key());
                // Figures equal to the known ones do not count as a change. If A comes back as 2
                // of 5 again and B goes from 2 to 3 of 4, only B is stored; if every project is
                // like A, no row is touched.
                if (known != stats_.constEnd() && *known == stats)
                    continue;
                stats_.insert(it.key(), stats);
                changed = true;
            }
            // A read for one project with one answer redraws that row alone. Other changes rebuild
            // the shown rows once, however many projects changed.
            if (changed && one && progress.size() == 1)
                showStats(progress.cbegin().key());
            else if (changed)
                showProjects();
            if (finished)
                finished();
        },
        [finished](const QString& message) {
            // Missing figures are not treated as a failed load: the message is only logged, the
            // old figures stay, and `finished` still runs so that a waiting load can end.
            qCInfo(lcProjects) << "Task progress could not be read:" << message;
            if (finished)
                finished();
        });
}

// ---- Actions ----

void ProjectsListModel::create(const QString& name, ProjectMode mode, const std::optional<QByteArray>& iconData)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || !hasStore())
        return;
    // Creates have no listed project to mark as pending, so they have a flag of their own. A
    // dropped or empty-named create emits no createFinished.
    if (creating_) {
        qCDebug(lcProjects) << "Dropped a create while another one runs";
        return;
    }
    creating_ = true;
    // The new project's id is drawn once, on this thread, while the work is being built, and the
    // store is told which id to use.
    runAsync(
        this,
        [store = projectStore_, id = QUuid::createUuid(), trimmed, mode] {
            return store->createProject(id, trimmed, mode);
        },
        [this, iconData](YProject created) {
            // Cleared before the signal, so a handler of createFinished can start the next create.
            // The new row is not in the list yet when that signal goes out.
            creating_ = false;
            Q_EMIT createFinished(true, QString());
            QList<YProject> projects = this->projects();
            projects.append(created);
            setProjects(std::move(projects));
            // A new project starts with known figures of 0 of 0, which its row treats differently
            // from having no figures yet.
            setStats(created.id, ProjectStats{});
            setSelectedProjectId(created.id);
            setErrorMessage(std::nullopt);
            // The icon goes up as a second action under the project's own mark, and the mark is
            // only taken when there is an icon. If the upload fails, the project stays created,
            // listed and selected, and the error tells of the icon.
            if (!iconData || !beginAction(created.id))
                return;
            runAsync(
                this, [store = projectStore_, id = created.id, png = *iconData] { return store->uploadProjectIcon(id, png); },
                [this, id = created.id](YProject updated) {
                    endAction(id);
                    replace(updated);
                },
                [this, id = created.id](const QString& message) {
                    endAction(id);
                    setErrorMessage(message);
                });
        },
        [this](const QString& message) {
            creating_ = false;
            // Told in the sheet the person acted in, which stays open with what they entered; the list
            // pane's line is for the list's own reads and actions.
            Q_EMIT createFinished(false, projectActionMessage(message));
        });
}

void ProjectsListModel::rename(const YProject& project, const QString& name)
{
    const QString trimmed = name.trimmed();
    // Names are compared after trimming, so adding spaces around the present name sends nothing.
    if (trimmed.isEmpty() || trimmed == project.name || !hasStore() || !beginAction(project.id))
        return;
    UpdateProjectBody body;
    body.name = trimmed;
    runAsync(
        this, [store = projectStore_, id = project.id, body] { return store->updateProject(id, body); },
        [this, id = project.id](YProject updated) {
            // The mark goes first, so a handler of the signals below can already start another
            // action on this project.
            endAction(id);
            replace(updated);
            setErrorMessage(std::nullopt);
        },
        [this, id = project.id](const QString& message) {
            endAction(id);
            setErrorMessage(projectActionMessage(message));
        });
}

void ProjectsListModel::setArchived(const YProject& project, bool archived)
{
    // Asking for the state the project already has sends nothing.
    if (project.archivedAt.has_value() == archived || !hasStore() || !beginAction(project.id))
        return;
    UpdateProjectBody body;
    body.archived = archived;
    // Archiving the selected project moves the selection to the first active one, whether or not the store
    // agreed: the person asked to put it away.
    auto reselect = [this, id = project.id, archived] {
        // Looks at the selection when the answer arrives, not when archiving was asked for: if the
        // person has selected something else meanwhile, that stays. Unarchiving never moves the
        // selection.
        if (!archived || selectedProjectId_ != id)
            return;
        std::optional<QUuid> next;
        for (const YProject& candidate : projects()) {
            if (!candidate.archivedAt) {
                next = candidate.id;
                break;
            }
        }
        // If no project is left unarchived, `next` is still empty and the selection is cleared.
        setSelectedProjectId(next);
    };
    runAsync(
        this, [store = projectStore_, id = project.id, body] { return store->updateProject(id, body); },
        [this, id = project.id, reselect](YProject updated) {
            endAction(id);
            replace(updated);
            setErrorMessage(std::nullopt);
            // Has to follow replace(): only then does the project's own row carry its archive date
            // and get passed over. With A archived and B and C active, archiving a selected B
            // selects C.
            reselect();
        },
        [this, id = project.id, reselect](const QString& message) {
            endAction(id);
            setErrorMessage(projectActionMessage(message));
            reselect();
        });
}

void ProjectsListModel::deleteProject(const YProject& project)
{
    if (!hasStore() || !beginAction(project.id))
        return;
    runAsync(
        this, [store = projectStore_, id = project.id] { store->deleteProject(id); },
        [this, id = project.id] {
            endAction(id);
            QList<YProject> projects = this->projects();
            projects.removeIf([&](const YProject& p) { return p.id == id; });
            // Passed as a copy, because the list is read again below to choose the next selection.
            setProjects(projects);
            // The row is already gone, so this only drops the cached figures.
            removeStats(id);
            // The first remaining project in list order is taken, archived or not; an emptied list
            // clears the selection. The list was replaced first, so the new id can be found at
            // once.
            if (selectedProjectId_ == id)
                setSelectedProjectId(projects.isEmpty() ? std::nullopt : std::optional<QUuid>(projects.first().id));
            setErrorMessage(std::nullopt);
        },
        [this, id = project.id](const QString& message) {
            endAction(id);
            setErrorMessage(projectActionMessage(message));
        });
}

bool ProjectsListModel::uploadIcon(const YProject& project, const QByteArray& pngData,
                                   std::function<void(const std::optional<QString>&)> done)
{
    if (!hasStore() || !beginAction(project.id))
        return false;
    runAsync(
        this, [store = projectStore_, id = project.id, pngData] { return store->uploadProjectIcon(id, pngData); },
        [this, id = project.id, done](YProject updated) {
            endAction(id);
            replace(updated);
            setErrorMessage(std::nullopt);
            // Called last, when the pending mark, the row and the error message already show the
            // outcome, so the callback may read the model or start another action.
            if (done)
                done(std::nullopt);
        },
        [this, id = project.id, done](const QString& message) {
            endAction(id);
            // Reworded once, so the list's error line and the callback give the same text.
            const QString shown = projectActionMessage(message);
            setErrorMessage(shown);
            if (done)
                done(shown);
        });
    return true;
}

void ProjectsListModel::exportJSON(const YProject& project, const QUrl& destination)
{
    const QString path = chosenFilePath(destination);
    if (path.isEmpty() || !hasStore() || !beginAction(project.id))
        return;
    // Unlike the quicker edits, an export also sets the busy id; both endings below have to clear
    // it again.
    setBusyProjectId(project.id);
    runAsync(
        this,
        [store = projectStore_, id = project.id, path] {
            // The export is fetched in full before the write begins, so if the store refuses, a
            // file already at that path is left untouched.
            writeFileAtomically(path, store->exportProjectJSON(id));
        },
        [this, id = project.id] {
            endAction(id);
            setErrorMessage(std::nullopt);
            setBusyProjectId(std::nullopt);
        },
        [this, id = project.id](const QString& message) {
            endAction(id);
            setErrorMessage(message);
            setBusyProjectId(std::nullopt);
        });
}

void ProjectsListModel::transferLocalToCloud(const YProject& project)
{
    // A project of the other mode is ignored without a word, whereas a store that cannot move
    // projects gets a message on that project.
    if (project.mode != ProjectMode::local)
        return;
    if (!canSyncProjects()) {
        setMoveMessage(project_move::cannotMoveToCloud(languageCode_), project.id);
        return;
    }
    // The notice is worded on the move's thread with the language copied here, so it keeps the
    // language in use when the move began.
    move(project, [syncing = syncing_, id = project.id, language = languageCode_](const ProjectMoveProgressSink& sink) {
        const ProjectTransferResult result = syncing->transferLocalProjectToCloud(id, sink);
        return std::pair{result.project, project_move::toCloudNotice(result, language)};
    });
}

void ProjectsListModel::transferCloudToLocal(const YProject& project)
{
    if (project.mode != ProjectMode::cloud)
        return;
    if (!canSyncProjects()) {
        setMoveMessage(project_move::cannotMoveToThisComputer(languageCode_), project.id);
        return;
    }
    move(project, [syncing = syncing_, id = project.id, language = languageCode_](const ProjectMoveProgressSink& sink) {
        const CloudProjectToLocalResult result = syncing->transferCloudProjectToLocal(id, sink);
        return std::pair{result.project, project_move::toThisComputerNotice(result, language)};
    });
}

void ProjectsListModel::move(const YProject& project, MoveWork work)
{
    if (!hasStore() || !beginAction(project.id))
        return;
    setBusyProjectId(project.id);
    if (progressRelay_)
        progressRelay_->detach();
    progressRelay_ = std::make_shared<ProgressRelay>(this);
    // The sink holds the relay weakly: a report that comes after the relay was dropped finds
    // nothing and is ignored, while a report under way keeps the relay alive until it returns.
    const ProjectMoveProgressSink sink = [relay = std::weak_ptr<ProgressRelay>(progressRelay_)](
                                             const ProjectMoveProgress& progress) {
        if (const std::shared_ptr<ProgressRelay> alive = relay.lock())
            alive->tell(progress);
    };
    // Shared by both endings. The relay is detached before the progress is cleared; the other way
    // round, a delivery already queued could fill it in again after the move was over.
    const auto ended = [this] {
        if (progressRelay_)
            progressRelay_->detach();
        progressRelay_.reset();
        setMoveProgress(std::nullopt);
        setBusyProjectId(std::nullopt);
    };
    runAsync(
        this,
        [work = std::move(work), sink, language = languageCode_] {
            // Only ProjectMoveError is turned into a sentence here; other exceptions pass through
            // unchanged.
            try {
                return work(sink);
            } catch (const ProjectMoveError& stopped) {
                // The store says why as values; the person reads it in their language.
                throw Error(project_move::stopSentence(stopped.stop(), language));
            }
        },
        [this, id = project.id, ended](std::pair<YProject, std::optional<QString>> moved) {
            // The move settled what an earlier one left first.
            forgetTidyUpLeft(id);
            setMoveMessage(moved.second, moved.first.id, true);
            // The moved project has a new id that is not listed yet, so selectedProject is empty
            // until the reload below brings the row in and signals it.
            setSelectedProjectId(moved.first.id);
            // The old id stays pending and the busy id stays set until the reload ends. `finished`
            // also runs when the reload fails or is overtaken, so the project is released in those
            // cases too.
            startLoad([this, id, ended] {
                endAction(id);
                ended();
            });
        },
        [this, id = project.id, ended](const QString& message) {
            // A stopped move does not reload: the list and the selection stay as they were, and
            // the message goes to the id the move started from.
            endAction(id);
            setMoveMessage(AppLocalization::localized(projectActionMessage(message), languageCode_), id);
            ended();
        });
}

void ProjectsListModel::setMoveProgress(const std::optional<ProjectMoveProgress>& progress)
{
    if (progress == moveProgress_)
        return;
    moveProgress_ = progress;
    Q_EMIT moveProgressChanged();
}

QString ProjectsListModel::moveStepText() const
{
    return moveProgress_ ? project_move::progressStep(*moveProgress_, languageCode_) : QString();
}

QString ProjectsListModel::moveDocumentsText() const
{
    return moveProgress_ ? project_move::progressDocuments(*moveProgress_, languageCode_) : QString();
}

// ---- The same for views, by id text ----

void ProjectsListModel::create(const QString& name, const QString& mode, const QByteArray& iconData)
{
    // Any text other than "local" creates a cloud project. Empty icon bytes count as no icon.
    const ProjectMode parsed = mode == u"local" ? ProjectMode::local : ProjectMode::cloud;
    create(name, parsed, iconData.isEmpty() ? std::nullopt : std::optional(iconData));
}

namespace {

// Runs `action` on the listed project with this id text; an unknown id does nothing.
template <typename Action>
void withProject(const ProjectsListModel& model, const QString& idText, Action action)
{
    const std::optional<QUuid> id = idFromView(idText);
    // The action gets a copy of the project, so it can replace the list without its argument going
    // away.
    if (const std::optional<YProject> found = id ? model.project(*id) : std::nullopt)
        action(*found);
}

} // namespace

void ProjectsListModel::rename(const QString& projectId, const QString& name)
{
    // `p` is a YProject, so this calls the overload that takes a project and not this one again.
    // The wrappers below work the same way.
    withProject(*this, projectId, [&](const YProject& p) { rename(p, name); });
}

void ProjectsListModel::setArchived(const QString& projectId, bool archived)
{
    withProject(*this, projectId, [&](const YProject& p) { setArchived(p, archived); });
}

void ProjectsListModel::deleteProject(const QString& projectId)
{
    withProject(*this, projectId, [&](const YProject& p) { deleteProject(p); });
}

bool ProjectsListModel::uploadIcon(const QString& projectId, const QByteArray& pngData,
                                   std::function<void(const std::optional<QString>&)> done)
{
    bool started = false;
    // The lambda runs before withProject returns, and at most once, so it may write to `started`
    // and give `done` away. For an unknown id it does not run: the result is false and `done` is
    // not called.
    withProject(*this, projectId, [&](const YProject& p) { started = uploadIcon(p, pngData, std::move(done)); });
    return started;
}

void ProjectsListModel::exportJSON(const QString& projectId, const QUrl& destination)
{
    withProject(*this, projectId, [&](const YProject& p) { exportJSON(p, destination); });
}

void ProjectsListModel::transferLocalToCloud(const QString& projectId)
{
    withProject(*this, projectId, [&](const YProject& p) { transferLocalToCloud(p); });
}

void ProjectsListModel::transferCloudToLocal(const QString& projectId)
{
    withProject(*this, projectId, [&](const YProject& p) { transferCloudToLocal(p); });
}

bool ProjectsListModel::isPending(const QString& projectId) const
{
    const std::optional<QUuid> id = idFromView(projectId);
    return id && pending_.contains(*id);
}

void ProjectsListModel::setListFilter(const QString& filter)
{
    if (filter == listFilter_)
        return;
    listFilter_ = filter;
    // Rebuilt before the signal, so a view reacting to the new filter already finds the matching
    // rows.
    showProjects();
    Q_EMIT listFilterChanged();
}

ProjectListEntry ProjectsListModel::entryOf(const YProject& project) const
{
    ProjectListEntry entry;
    entry.project = project;
    entry.projectId = viewIdText(project.id);
    // Without figures the progress fields keep their defaults, so a project not read yet can be
    // told from one with 0 of 0 tasks.
    if (const auto it = stats_.constFind(project.id); it != stats_.constEnd()) {
        entry.hasProgress = true;
        entry.done = it->done;
        entry.total = it->total;
        entry.percent = it->percent();
    }
    return entry;
}

void ProjectsListModel::showProjects()
{
    QList<ProjectListEntry> shown;
    for (const YProject& project : projects()) {
        if (keptBy(listFilter_, project))
            shown.append(entryOf(project));
    }
    // Rows are matched by id alone, so a project whose name or progress changed still counts as
    // the same row.
    shownRows_.setItemsKeepingRows(std::move(shown), [](const ProjectListEntry& a, const ProjectListEntry& b) {
        return a.project.id == b.project.id;
    });
}

void ProjectsListModel::showStats(const QUuid& id)
{
    const QList<ProjectListEntry>& shown = shownRows_.items();
    for (int row = 0; row < shown.size(); ++row) {
        if (shown.at(row).project.id == id) {
            // Returning at once matters: `shown` refers to the model's live rows, which this call
            // changes. A project the filter hides has no row, and its figures are picked up from
            // stats_ when it is next shown.
            shownRows_.replaceAt(row, entryOf(shown.at(row).project));
            return;
        }
    }
}

QString ProjectsListModel::exportFileName(const QString& projectId) const
{
    const std::optional<QUuid> id = idFromView(projectId);
    const std::optional<YProject> found = id ? project(*id) : std::nullopt;
    // The namespace has to be written out, because inside the class the bare name means this
    // method. An unknown project passes an empty name.
    return yorvane::exportFileName(found ? found->name : QString());
}

QVariant ProjectsListModel::applyNavigationTarget(const QString& projectId, const QString& tab)
{
    const std::optional<ProjectTab> requested = projectTabFromRawValue(tab);
    // Gives an empty text both for a tab value that is not known and for a section this project
    // does not show, so the caller keeps its current one.
    auto visibleTab = [&](const YProject& p) {
        return requested && isProjectTabVisible(*requested, p) ? rawValue(*requested) : QString();
    };
    // Without an id the request is about the selected project. A tab request is used up here even
    // if it could not be honoured; with no tab given there is nothing to clear.
    if (projectId.isEmpty()) {
        const std::optional<YProject> selected = selectedProject();
        return QVariantMap{{QStringLiteral("tab"), selected ? visibleTab(*selected) : QString()},
                           {QStringLiteral("clearId"), false},
                           {QStringLiteral("clearTab"), !tab.isEmpty()}};
    }
    const std::optional<QUuid> id = idFromView(projectId);
    const std::optional<YProject> target = id ? project(*id) : std::nullopt;
    // Neither request is cleared, so the caller can ask again with the same values once the list
    // has the project.
    if (!target)
        return QVariantMap{{QStringLiteral("tab"), QString()}, {QStringLiteral("clearId"), false},
                           {QStringLiteral("clearTab"), false}};
    // From here both requests count as met, even when the section was refused and `tab` comes back
    // empty.
    setSelectedProjectId(target->id);
    return QVariantMap{{QStringLiteral("tab"), visibleTab(*target)},
                       {QStringLiteral("clearId"), true},
                       {QStringLiteral("clearTab"), true}};
}

// ---- Property plumbing ----

QString ProjectsListModel::selectedProjectIdText() const { return viewIdText(selectedProjectId_); }

void ProjectsListModel::setSelectedProjectIdText(const QString& id)
{
    // A text that gives no id clears the selection. An id that is not listed is still kept as the
    // selected id.
    setSelectedProjectId(idFromView(id));
}

QVariant ProjectsListModel::selectedProjectValue() const
{
    const std::optional<YProject> selected = selectedProject();
    return selected ? QVariant::fromValue(*selected) : QVariant();
}

QString ProjectsListModel::busyProjectIdText() const { return viewIdText(busyProjectId_); }

} // namespace yorvane
