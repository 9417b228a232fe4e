#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/kit/busy_ids.h"
#include "features/projects/project_list_entry.h"
#include "features/projects/project_rules.h"
#include "model/y_project.h"
#include "store/data_store_handle.h"
#include "store/project_move_progress.h"
#include "store/project_store.h"
#include "store/project_syncing.h"
#include "store/task_store.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariantMap>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

Q_DECLARE_LOGGING_CATEGORY(lcProjects)

// The one model of the projects screen: the project list as the store returns it, task progress per project,
// the selected project, and every project action of the screen (create with an optional icon, rename, archive,
// delete, icon upload, JSON export, and moving a project between this computer and the cloud).
//
// Every store call runs off the GUI thread; actions never throw to the views: a failure ends in errorMessage.
// Create, rename, archive, delete and icon upload patch the list in place; only the two moves (and showing the
// screen) read the whole list again. A project with an action still running takes no second action, so a
// repeated click is dropped rather than sent twice; the same holds for a second create while one runs.
//
// Views create it with the store handle; tests build it with the store areas (syncing may be null: a store
// that cannot move projects).
class ProjectsListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // YProject rows in the store's order.
    Q_PROPERTY(QAbstractListModel* projects READ projectRows CONSTANT)
    Q_PROPERTY(int projectCount READ projectCount NOTIFY projectsChanged)
    // Id texts; empty for none.
    Q_PROPERTY(QString selectedProjectId READ selectedProjectIdText WRITE setSelectedProjectIdText NOTIFY
                   selectedProjectIdChanged)
    // The selected YProject, or undefined when nothing (or an id no longer listed) is selected.
    Q_PROPERTY(QVariant selectedProject READ selectedProjectValue NOTIFY selectedProjectChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString busyProjectId READ busyProjectIdText NOTIFY busyProjectIdChanged)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
    // The outcome of the last move, for the project it concerns (its id text): the project's own screen, where
    // the move was asked for, shows it.
    Q_PROPERTY(QString moveMessage READ moveMessageText NOTIFY moveMessageChanged)
    Q_PROPERTY(QString moveMessageProjectId READ moveMessageProjectIdText NOTIFY moveMessageChanged)
    // While a move runs (busyProjectId): what it is doing ("Sending to the cloud…"), and how far its documents
    // got ("2 of 5 documents · 1.2 MB of 4.0 MB"), empty before the move says.
    Q_PROPERTY(QString moveStepText READ moveStepText NOTIFY moveProgressChanged)
    Q_PROPERTY(QString moveDocumentsText READ moveDocumentsText NOTIFY moveProgressChanged)
    // Whether the move message tells of a move that succeeded, not of one that stopped.
    Q_PROPERTY(bool moveSucceeded READ moveSucceeded NOTIFY moveMessageChanged)
    // What an earlier move left that the cloud did not take at this start, by project id text, in the
    // language: told once by the store, shown on the project's card and in its Transfer tab until it moves.
    Q_PROPERTY(QVariantMap tidyUpNotices READ tidyUpNotices NOTIFY tidyUpNoticesChanged)
    // What the list pane shows: "all" (not archived), "active" or "archived".
    Q_PROPERTY(QString listFilter READ listFilter WRITE setListFilter NOTIFY listFilterChanged)
    // ProjectListEntry rows of the projects the filter keeps, in list order, with their progress.
    Q_PROPERTY(QAbstractListModel* shownProjects READ shownProjectRows CONSTANT)
    Q_PROPERTY(bool canSyncProjects READ canSyncProjects NOTIFY storeChanged)
    // The language the notices of moves are worded in.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY languageCodeChanged)

public:
    struct Stores {
        std::shared_ptr<ProjectStore> projects;
        std::shared_ptr<TaskStore> tasks;
        std::shared_ptr<ProjectSyncing> syncing;
    };

    explicit ProjectsListModel(QObject* parent = nullptr);
    explicit ProjectsListModel(Stores stores, QObject* parent = nullptr);
    ~ProjectsListModel() override;

    // ---- State ----

    const QList<YProject>& projects() const { return projectRows_.items(); }
    const QHash<QUuid, ProjectStats>& stats() const { return stats_; }
    std::optional<ProjectStats> statsFor(const QUuid& id) const;
    const std::optional<QUuid>& selectedProjectId() const { return selectedProjectId_; }
    void setSelectedProjectId(const std::optional<QUuid>& id);
    std::optional<YProject> selectedProject() const;
    std::optional<YProject> project(const QUuid& id) const;
    bool isLoading() const { return loading_; }
    const std::optional<QUuid>& busyProjectId() const { return busyProjectId_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::optional<QString>& moveMessage() const { return moveMessage_; }
    const std::optional<QUuid>& moveMessageProjectId() const { return moveMessageProjectId_; }
    bool moveSucceeded() const { return moveSucceeded_; }
    // The latest a running move told, as the GUI thread received it.
    const std::optional<ProjectMoveProgress>& moveProgress() const { return moveProgress_; }
    // Projects with an action running; they take no other action until it ends.
    const QSet<QUuid>& pendingProjectIds() const { return pending_.ids(); }
    bool isCreating() const { return creating_; }
    bool canSyncProjects() const { return syncing_ && syncing_->movesAvailable(); }
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);

    // ---- Actions ----

    // Reads the list, selects the first project when nothing is selected, then reads every accessible
    // project's task progress in parallel. A newer load supersedes an older one.
    Q_INVOKABLE void load();
    // Task progress only (after work inside a project).
    Q_INVOKABLE void loadStats();
    // The task figures of one project again, after a change inside it; only its card is redrawn.
    Q_INVOKABLE void loadStatsOf(const QString& projectId);
    void create(const QString& name, ProjectMode mode, const std::optional<QByteArray>& iconData);
    void rename(const YProject& project, const QString& name);
    void setArchived(const YProject& project, bool archived);
    void deleteProject(const YProject& project);
    // The message of a failure reaches `done` too (none on success). False, and `done` never called, when
    // the upload could not start (no store, or another action on the project still runs).
    bool uploadIcon(const YProject& project, const QByteArray& pngData,
                    std::function<void(const std::optional<QString>&)> done = {});
    bool uploadIcon(const QString& projectId, const QByteArray& pngData,
                    std::function<void(const std::optional<QString>&)> done);
    // Writes the store's export of the project to `destination`, replacing the file as a whole.
    void exportJSON(const YProject& project, const QUrl& destination);
    void transferLocalToCloud(const YProject& project);
    void transferCloudToLocal(const YProject& project);

    // ---- The same for views, by id text ----

    Q_INVOKABLE void create(const QString& name, const QString& mode, const QByteArray& iconData);
    Q_INVOKABLE void rename(const QString& projectId, const QString& name);
    Q_INVOKABLE void setArchived(const QString& projectId, bool archived);
    Q_INVOKABLE void deleteProject(const QString& projectId);
    Q_INVOKABLE void exportJSON(const QString& projectId, const QUrl& destination);
    Q_INVOKABLE void transferLocalToCloud(const QString& projectId);
    Q_INVOKABLE void transferCloudToLocal(const QString& projectId);
    Q_INVOKABLE bool isPending(const QString& projectId) const;
    Q_INVOKABLE void dismissMoveMessage();
    // The file name the save dialog proposes.
    Q_INVOKABLE QString exportFileName(const QString& projectId) const;
    // A request from another screen to open a project (id text, or empty for the selected one) on a section
    // (raw tab value, or empty). Selects a listed project; a section the user may not open is ignored. Returns
    // `tab` (the section to show, or empty to keep the current one) and whether the caller clears its requested
    // id (`clearId`) and section (`clearTab`); a project not listed yet stays requested.
    Q_INVOKABLE QVariant applyNavigationTarget(const QString& projectId, const QString& tab);

    // ---- Property plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QAbstractListModel* projectRows() { return &projectRows_; }
    int projectCount() const { return int(projects().size()); }
    QString selectedProjectIdText() const;
    void setSelectedProjectIdText(const QString& id);
    QVariant selectedProjectValue() const;
    QString busyProjectIdText() const;
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    QString moveMessageText() const { return moveMessage_.value_or(QString()); }
    QString moveStepText() const;
    QString moveDocumentsText() const;
    QString moveMessageProjectIdText() const;
    const QString& listFilter() const { return listFilter_; }
    void setListFilter(const QString& filter);
    QAbstractListModel* shownProjectRows() { return &shownRows_; }
    const QList<ProjectListEntry>& shownProjects() const { return shownRows_.items(); }

Q_SIGNALS:
    void storeChanged();
    void projectsChanged();
    void selectedProjectIdChanged();
    void selectedProjectChanged();
    void isLoadingChanged();
    void busyProjectIdChanged();
    void errorMessageChanged();
    // A create ended: made, or refused with the sentence that says why (in English; the view looks it up).
    void createFinished(bool made, const QString& message);
    void moveMessageChanged();
    void moveProgressChanged();
    void tidyUpNoticesChanged();
    void languageCodeChanged();
    void listFilterChanged();

private:
    void startLoad(std::function<void()> finished);
    void askTidyUpsLeft();
    void forgetTidyUpLeft(const QUuid& id);
    QVariantMap tidyUpNotices() const;
    void startStats(std::function<void()> finished);
    void readStats(const QList<QUuid>& projectIds, std::function<void()> finished);
    void setProjects(QList<YProject> projects);
    void replace(const YProject& project);
    void setLoading(bool loading);
    void setBusyProjectId(const std::optional<QUuid>& id);
    void setErrorMessage(const std::optional<QString>& message);
    // `succeeded`: the message tells of a move that ended whole (what stayed behind is listed in it).
    void setMoveMessage(const std::optional<QString>& message, const std::optional<QUuid>& projectId,
                        bool succeeded = false);
    void setStats(const QUuid& id, const ProjectStats& stats);
    void removeStats(const QUuid& id);
    ProjectListEntry entryOf(const YProject& project) const;
    // Publishes the rows the filter keeps, keeping the rows views hold.
    void showProjects();
    // A change of one project's progress reaches its row only.
    void showStats(const QUuid& id);
    // Marks the project pending; false (and nothing marked) when an action on it is already running.
    bool beginAction(const QUuid& id);
    void endAction(const QUuid& id);
    // `work` returns the moved project under its new id and the notice to show, if any; it tells the sink it
    // gets how far it got.
    using MoveWork = std::function<std::pair<YProject, std::optional<QString>>(const ProjectMoveProgressSink&)>;
    void move(const YProject& project, MoveWork work);
    void setMoveProgress(const std::optional<ProjectMoveProgress>& progress);
    bool hasStore() const;

    DataStoreHandle handle_;
    std::shared_ptr<ProjectStore> projectStore_;
    std::shared_ptr<TaskStore> taskStore_;
    std::shared_ptr<ProjectSyncing> syncing_;
    bool tidyUpsAsked_ = false;
    QList<ProjectTidyUpLeft> tidyUpsLeft_;

    GadgetListModel<YProject> projectRows_;
    QHash<QUuid, ProjectStats> stats_;
    QString listFilter_ = QStringLiteral("all");
    GadgetListModel<ProjectListEntry> shownRows_;
    std::optional<QUuid> selectedProjectId_;
    bool loading_ = false;
    std::optional<QUuid> busyProjectId_;
    std::optional<QString> errorMessage_;
    std::optional<QString> moveMessage_;
    QString languageCode_ = QStringLiteral("en");
    std::optional<QUuid> moveMessageProjectId_;
    bool moveSucceeded_ = false;
    std::optional<ProjectMoveProgress> moveProgress_;
    // Carries the running move's progress from its thread to this one; see move().
    class ProgressRelay;
    std::shared_ptr<ProgressRelay> progressRelay_;
    BusyIds pending_;
    bool creating_ = false;
    Generation loadGeneration_;
};

} // namespace yorvane
