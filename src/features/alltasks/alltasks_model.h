#pragma once

#include "core/async.h"
#include "features/alltasks/alltasks_rules.h"
#include "features/kit/publisher.h"
#include "model/finance/scope_context.h"
#include "model/reminders/manual_reminder_draft.h"
#include "model/user_profile.h"
#include "model/y_project.h"
#include "model/y_project_member.h"
#include "model/y_task.h"
#include "model/y_task_category.h"
#include "notifications/overview_notifications_handle.h"
#include "store/data_store_handle.h"
#include "store/overview_snapshot.h"
#include "store/overview_store.h"
#include "store/project_store.h"
#include "store/store_reach.h"
#include "store/subscription_store.h"
#include "store/task_store.h"
#include "store/team_store.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

Q_DECLARE_LOGGING_CATEGORY(lcAllTasks)

// The model of the All Tasks screen: every dated piece of work of a window of days around today (30 days back,
// `futureWindowDays` ahead) and what its rows need beside it: full task records, projects, the members a
// project's tasks may be assigned to, and the categories of the personal and work tabs. It ticks tasks,
// occurrences, reminders and payments, creates reminders and fills the inspector's task.
//
// After every change that the store accepted it reads the whole window again rather than patching what it
// shows, and hands every window it accepted to the reminder scheduler. A failed change reloads nothing and
// publishes its sentence in errorMessage. Loads are latest-request-wins: an older answer changes nothing.
// Every operation publishes once, through changed().
class AllTasksModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // Whether reminders the person adds can be kept: they live in the cloud, which the demo workspace cannot
    // reach.
    Q_PROPERTY(bool canCreateReminders READ canCreateReminders NOTIFY storeChanged)
    Q_PROPERTY(yorvane::OverviewNotificationsHandle notifications READ notifications WRITE setNotifications NOTIFY
                   notificationsChanged)
    // Collation of titles and category labels (an ICU locale id; the views bind the interface locale).
    Q_PROPERTY(QString localeId READ localeId WRITE setLocaleId NOTIFY changed)
    // The language the model's own sentences are in (the views bind the interface's).
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(int futureWindowDays READ futureWindowDays WRITE setFutureWindowDays NOTIFY changed)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY changed)
    Q_PROPERTY(QList<yorvane::YOverviewItem> items READ items NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isLoadingCategories READ isLoadingCategories NOTIFY changed)
    Q_PROPERTY(bool isCreatingReminder READ isCreatingReminder NOTIFY changed)
    Q_PROPERTY(bool isLoadingTaskDetail READ isLoadingTaskDetail NOTIFY changed)
    // Empty when there is nothing to say.
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    // How many records the reads behind the rows could not read and left out; empty when they read them all.
    Q_PROPERTY(QString recordsLeftOutNotice READ recordsLeftOutNotice NOTIFY changed)
    // What the personal tab's board left out of its own reads of the personal tasks and categories: the screen
    // tells one count, in place of a second notice of the board's.
    Q_PROPERTY(int personalBoardLeftOut READ personalBoardLeftOut WRITE setPersonalBoardLeftOut NOTIFY changed)
    Q_PROPERTY(QString categoryErrorMessage READ categoryErrorMessageText NOTIFY changed)
    Q_PROPERTY(QString taskDetailErrorMessage READ taskDetailErrorMessageText NOTIFY changed)
    Q_PROPERTY(QString mutatingItemId READ mutatingItemIdText NOTIFY changed)
    Q_PROPERTY(QString selectedTaskDetailItemId READ selectedTaskDetailItemIdText NOTIFY changed)
    // The inspected YTask, or undefined.
    Q_PROPERTY(QVariant selectedTaskDetail READ selectedTaskDetailValue NOTIFY changed)

public:
    static constexpr int pastWindowDays = 30;
    static constexpr int maxFutureWindowDays = 180;

    // The fixed sentences of the row actions (English; views translate them).
    static QString unreadableTaskIdMessage();
    static QString missingOccurrenceDateMessage();
    static QString paymentNotMaterializedMessage();
    static QString unreadablePaymentMessage();
    static QString unreadableReminderIdMessage();
    static QString taskDetailNotFoundMessage();

    struct Stores {
        std::shared_ptr<OverviewStore> overview;
        std::shared_ptr<TaskStore> tasks;
        std::shared_ptr<ProjectStore> projects;
        std::shared_ptr<TeamStore> team;
        std::shared_ptr<SubscriptionStore> subscriptions;
    };

    explicit AllTasksModel(QObject* parent = nullptr);
    explicit AllTasksModel(Stores stores, QObject* parent = nullptr);
    ~AllTasksModel() override;

    // ---- State ----

    const std::optional<YOverviewSnapshot>& snapshot() const { return snapshot_; }
    bool hasSnapshot() const { return snapshot_.has_value(); }
    QList<YOverviewItem> items() const { return snapshot_ ? snapshot_->items : QList<YOverviewItem>(); }
    // The window's items of one tab, in the window's order (alltasks::tabMatches).
    const QList<YOverviewItem>& tabItems(alltasks::Tab tab) const { return itemsByTab_[std::size_t(tab)]; }
    bool isLoading() const { return loading_; }
    bool isLoadingCategories() const { return loadingCategories_; }
    bool isCreatingReminder() const { return creatingReminder_; }
    bool isLoadingTaskDetail() const { return loadingTaskDetail_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::optional<QString>& categoryErrorMessage() const { return categoryErrorMessage_; }
    const std::optional<QString>& taskDetailErrorMessage() const { return taskDetailErrorMessage_; }
    const std::optional<QString>& mutatingItemId() const { return mutatingItemId_; }
    const std::optional<YTask>& selectedTaskDetail() const { return selectedTaskDetail_; }
    const std::optional<QString>& selectedTaskDetailItemId() const { return selectedTaskDetailItemId_; }
    const QHash<QUuid, YTask>& taskDetailsById() const { return taskDetailsById_; }
    const QHash<QUuid, YProject>& projectsById() const { return projectsById_; }
    const QHash<QUuid, QList<YProjectMember>>& projectTeamMembersById() const { return teamMembersById_; }
    // Present for the personal and work tabs after a load.
    const QMap<alltasks::Tab, QList<YTaskCategory>>& categoriesByTab() const { return categoriesByTab_; }
    const QHash<QUuid, QString>& categoryLabelsById() const { return categoryLabelsById_; }
    int futureWindowDays() const { return futureWindowDays_; }
    // Grows with every accepted window: fetched task records belong to the window they were fetched for.
    quint64 loadCount() const { return cacheGeneration_; }
    // Only the screen widens the window (by 30 days up to 180); the model reads it when it loads.
    void setFutureWindowDays(int days);
    const QString& localeId() const { return localeId_; }
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    // The records the window's read, the task details' reads and the personal board's reads left out.
    qsizetype recordsLeftOut() const;
    int personalBoardLeftOut() const { return personalBoardLeftOut_; }
    void setPersonalBoardLeftOut(int count);
    QString recordsLeftOutNotice() const;
    void setLocaleId(const QString& localeId);

    // ---- Loading ----

    // The window, then projects, then the categories of the tabs, then the scheduler. `done` runs when this
    // load has ended, also when a newer one made it stale.
    void load(std::function<void()> done);
    Q_INVOKABLE void load() { load({}); }
    // The full task lists of the items' contexts not fetched since the last load, then the assignable members
    // of their projects. A preload that outlives a newer load adds nothing.
    void preloadTaskDetails(const QList<YOverviewItem>& items, std::function<void()> done = {});

    // ---- Lookups ----

    std::optional<YProject> project(const YOverviewItem& item) const;
    std::optional<YTask> cachedTaskDetail(const YOverviewItem& item) const;
    std::optional<QString> categoryLabel(const YOverviewItem& item) const;
    std::optional<QString> assigneeDisplayName(const YOverviewItem& item, const UserProfile& currentUser) const;
    static std::optional<TaskListContext> taskContext(const YOverviewItem& item);
    // The distinct task-list contexts of the items' tasks: personal first, then projects by their id's text.
    static QList<TaskListContext> taskContexts(const QList<YOverviewItem>& items);
    using TabItems = std::array<QList<YOverviewItem>, 3>;
    // The items of each tab, indexed by alltasks::Tab.
    static TabItems itemsByTab(const QList<YOverviewItem>& items);
    // One entry per label (trimmed, ignoring case), the first in label order; blank labels dropped.
    static QList<YTaskCategory> uniqueSortedCategories(QList<YTaskCategory> categories, const QString& localeId);

    // ---- Row actions ----

    void toggleTask(const YOverviewItem& item);
    // Reminders complete, payments go between paid and pending; other kinds do nothing.
    void toggleReminder(const YOverviewItem& item);
    void completeManualReminder(const YOverviewItem& item);
    void createManualReminder(const ManualReminderDraft& draft);
    void loadTaskDetail(const YOverviewItem& item, std::function<void()> done = {});
    Q_INVOKABLE void clearTaskDetail();

    // ---- The same for views, by item id ----

    Q_INVOKABLE void toggleTask(const QString& itemId);
    Q_INVOKABLE void toggleReminder(const QString& itemId);
    Q_INVOKABLE void loadTaskDetail(const QString& itemId);

    // ---- Property plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    bool canCreateReminders() const { return reachesCloud(overviewStore_.get()); }
    OverviewNotificationsHandle notifications() const { return notifications_; }
    void setNotifications(const OverviewNotificationsHandle& handle);
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    QString categoryErrorMessageText() const { return categoryErrorMessage_.value_or(QString()); }
    QString taskDetailErrorMessageText() const { return taskDetailErrorMessage_.value_or(QString()); }
    QString mutatingItemIdText() const { return mutatingItemId_.value_or(QString()); }
    QString selectedTaskDetailItemIdText() const { return selectedTaskDetailItemId_.value_or(QString()); }
    QVariant selectedTaskDetailValue() const;

Q_SIGNALS:
    // Whatever the screen draws from the model may have changed. Once per operation or continuation.
    void changed();
    void storeChanged();
    void notificationsChanged();

private:
    void followNewDay();
    using Publication = Publisher::Scope;
    template <class F> auto once(F f) { return publisher_.once(std::move(f)); }

    struct CategoryResult {
        QMap<alltasks::Tab, QList<YTaskCategory>> byTab;
        QHash<QUuid, QString> labels;
        std::optional<QString> firstError;
    };
    // A window as its read on the worker leaves it.
    struct Window {
        YOverviewSnapshot snapshot;
        TabItems byTab;
        QList<TaskListContext> workContexts;
        qsizetype leftOut = 0;
    };
    struct SupportResult {
        std::optional<QList<YProject>> projects;
        CategoryResult categories;
    };

    void touch() { publisher_.touch(); }
    template <class T> void assignField(T& field, const T& value);
    void finishLoad(quint64 ticket, const Window& window, SupportResult support);
    void preloadTeams(const QList<YOverviewItem>& items, quint64 cacheGeneration, std::function<void()> done);
    // Runs the store call of a row action; on success `succeeded`, else the failure's sentence and the marks
    // cleared.
    template <class Work> void runAction(Work work, std::function<void()> succeeded);
    void endMutation();
    std::optional<YOverviewItem> itemWithId(const QString& itemId) const;
    bool hasStores() const;

    DataStoreHandle handle_;
    OverviewNotificationsHandle notifications_;
    std::shared_ptr<OverviewStore> overviewStore_;
    std::shared_ptr<TaskStore> taskStore_;
    std::shared_ptr<ProjectStore> projectStore_;
    std::shared_ptr<TeamStore> teamStore_;
    std::shared_ptr<SubscriptionStore> subscriptionStore_;

    QString localeId_;
    QString languageCode_ = QStringLiteral("en");
    int futureWindowDays_ = 30;
    std::optional<YOverviewSnapshot> snapshot_;
    TabItems itemsByTab_;
    bool loading_ = false;
    // The day and the person's zone the last load read its window for.
    QString readDay_;
    QByteArray readZone_;
    bool loadingCategories_ = false;
    bool creatingReminder_ = false;
    bool loadingTaskDetail_ = false;
    std::optional<QString> errorMessage_;
    std::optional<QString> categoryErrorMessage_;
    std::optional<QString> taskDetailErrorMessage_;
    std::optional<QString> mutatingItemId_;
    std::optional<YTask> selectedTaskDetail_;
    std::optional<QString> selectedTaskDetailItemId_;
    QHash<QUuid, YTask> taskDetailsById_;
    QHash<QUuid, YProject> projectsById_;
    QHash<QUuid, QList<YProjectMember>> teamMembersById_;
    QMap<alltasks::Tab, QList<YTaskCategory>> categoriesByTab_;
    QHash<QUuid, QString> categoryLabelsById_;
    QSet<TaskListContext> loadedDetailContexts_;
    // What the window's read left out, and each task list's read for the details of its rows.
    qsizetype windowLeftOut_ = 0;
    QHash<TaskListContext, qsizetype> detailsLeftOut_;
    int personalBoardLeftOut_ = 0;

    Generation loadGeneration_;
    // Counts the successful loads: the cached records of one generation never reach the next.
    quint64 cacheGeneration_ = 0;

    Publisher publisher_{[this] { Q_EMIT changed(); }};
};

} // namespace yorvane
