#include "features/home/home_dashboard_model.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "store/overview_item_look.h"

#include <QTimeZone>

#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

Q_LOGGING_CATEGORY(lcHome, "yorvane.home")

namespace {

QString kindSymbol(YOverviewItemKind kind)
{
    switch (kind) {
    case YOverviewItemKind::reminder:
        return u"bell"_s;
    case YOverviewItemKind::vaultRenewal:
        return u"key.fill"_s;
    case YOverviewItemKind::subscriptionPayment:
        return u"receipt"_s;
    case YOverviewItemKind::roadmapTarget:
        return u"map"_s;
    case YOverviewItemKind::task:
        break;
    }
    return QString();
}

// The due time in the person's clock, in this computer's zone; empty without a due time that reads.
QString dueTimeLabel(const YOverviewItem& item, const QString& languageCode, const LocalePreferences& preferences)
{
    if (!item.dueAt)
        return QString();
    QDateTime due = QDateTime::fromString(*item.dueAt, Qt::ISODateWithMs);
    if (!due.isValid())
        due = QDateTime::fromString(*item.dueAt, Qt::ISODate);
    if (!due.isValid())
        return QString();
    const QString localeId =
        AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
    return icu::formatPattern(due, preferences.timeFormat == TimeFormatStyle::h12 ? u"h:mm a"_s : u"HH:mm"_s,
                              localeId, DeviceTimeZone::current());
}

struct StatusLook {
    QString label;
    QString tint;
};

StatusLook statusLook(YProjectStatus status)
{
    switch (status) {
    case YProjectStatus::planning:
        return {u"Planning"_s, u"info"_s};
    case YProjectStatus::inProgress:
        return {u"In Progress"_s, u"accent"_s};
    case YProjectStatus::done:
        break;
    }
    return {u"Done"_s, u"success"_s};
}

} // namespace

QString HomeDashboardModel::noOccurrenceMessage() { return u"No occurrence is available for this recurring task."_s; }

HomeDashboardModel::HomeDashboardModel(QObject* parent)
    : HomeDashboardModel({}, {}, [] { return todayKey(); }, parent)
{
}

HomeDashboardModel::HomeDashboardModel(Stores stores, WeatherServices weather, std::function<QString()> today,
                                       QObject* parent)
    : QObject(parent),
      services_(std::move(weather)),
      overviewStore_(std::move(stores.overview)),
      projectStore_(std::move(stores.projects)),
      taskStore_(std::move(stores.tasks)),
      today_fn_(std::move(today))
{
    manualLocation_ = storedCity();
}

HomeDashboardModel::~HomeDashboardModel() = default;

void HomeDashboardModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    overviewStore_ = handle.area<OverviewStore>();
    projectStore_ = handle.area<ProjectStore>();
    taskStore_ = handle.area<TaskStore>();
    Q_EMIT storeChanged();
}

void HomeDashboardModel::setWeather(const WeatherServices& weather)
{
    if (weather == services_)
        return;
    services_ = weather;
    manualLocation_ = storedCity();
    Q_EMIT storeChanged();
    Q_EMIT changed();
}

void HomeDashboardModel::setLanguageCode(const QString& code)
{
    if (code == languageCode_)
        return;
    languageCode_ = code;
    publishFocus();
    publishPulse();
    Q_EMIT changed();
}

void HomeDashboardModel::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences == preferences_)
        return;
    preferences_ = preferences;
    publishFocus();
    Q_EMIT changed();
}

void HomeDashboardModel::setManualWeatherLocation(const QString& text)
{
    if (text == manualLocation_)
        return;
    manualLocation_ = text;
    Q_EMIT changed();
}

QString HomeDashboardModel::storedCity() const
{
    return services_.reader ? services_.reader->manualLocation() : QString();
}

QString HomeDashboardModel::localeId() const
{
    return AppLocalization::localeIdentifier(languageCode_, preferences_.countryCode, preferences_.timeFormat);
}

QString HomeDashboardModel::bannerText() const
{
    switch (home::banner(actionError_.has_value(), errorMessage_.has_value())) {
    case home::Banner::action:
        return u"action"_s;
    case home::Banner::refresh:
        return u"refresh"_s;
    case home::Banner::none:
        break;
    }
    return u"none"_s;
}

void HomeDashboardModel::setFocusScope(const QString& scope)
{
    const home::Scope chosen = scope == u"personal" ? home::Scope::personal : home::Scope::project;
    if (chosen == scope_)
        return;
    scope_ = chosen;
    publishFocus();
    Q_EMIT changed();
}

int HomeDashboardModel::focusOpenCount() const { return home::openCount(home::scoped(today_, scope_)); }
int HomeDashboardModel::projectFocusCount() const { return int(home::scoped(today_, home::Scope::project).size()); }
int HomeDashboardModel::personalFocusCount() const { return int(home::scoped(today_, home::Scope::personal).size()); }

// ---- Loads ----

void HomeDashboardModel::loadAll()
{
    const Generation::Ticket ticket = fullLoads_.next();
    // Only the latest full load ends the loading state, when its own blocks are all in.
    pendingBlocks_ = 3;
    loading_ = true;
    Q_EMIT changed();
    loadOverview(ticket, {});
    loadProjects(ticket);
    startWeather(false, ticket);
}

void HomeDashboardModel::blockDone(std::optional<Generation::Ticket> fullLoad)
{
    if (!fullLoad || !fullLoads_.isCurrent(*fullLoad))
        return;
    if (--pendingBlocks_ == 0)
        loading_ = false;
}

void HomeDashboardModel::loadOverview(std::optional<Generation::Ticket> fullLoad, std::function<void()> after)
{
    const Generation::Ticket ticket = overviewLoads_.next();
    const home::Window window = home::overviewWindow(today_fn_());
    if (!overviewStore_) {
        qCWarning(lcHome) << "The home dashboard was asked to load before it was given a store";
        blockDone(fullLoad);
        return;
    }
    runAsync(
        this, [store = overviewStore_, window] { return store->loadOverview(window.from, window.to); },
        [this, ticket, fullLoad, after](YOverviewSnapshot snapshot) {
            blockDone(fullLoad);
            if (after)
                after();
            if (overviewLoads_.isCurrent(ticket)) {
                errorMessage_.reset();
                // Every accepted overview goes to the reminders, also the one read after a tick.
                notifications_.schedule(snapshot);
                setSnapshot(std::move(snapshot));
            }
            Q_EMIT changed();
        },
        [this, ticket, fullLoad, after](const QString& message) {
            blockDone(fullLoad);
            if (after)
                after();
            if (overviewLoads_.isCurrent(ticket))
                errorMessage_ = message;
            Q_EMIT changed();
        });
}

void HomeDashboardModel::setSnapshot(YOverviewSnapshot snapshot)
{
    snapshot_ = std::move(snapshot);
    today_ = home::todayItems(*snapshot_);
    publishFocus();
}

void HomeDashboardModel::publishFocus()
{
    QList<HomeFocusEntry> rows;
    for (const YOverviewItem& item : home::focusRows(home::scoped(today_, scope_))) {
        HomeFocusEntry entry;
        entry.id = item.id;
        entry.title = item.title;
        entry.completed = item.completed;
        entry.isTask = item.kind == YOverviewItemKind::task;
        entry.toggling = toggling_.contains(item.id);
        entry.symbol = kindSymbol(item.kind);
        entry.tint = overviewKindTint(item);
        entry.timeLabel = dueTimeLabel(item, languageCode_, preferences_);
        entry.sourceLabel = item.sourceLabel();
        entry.personal = item.scope == YTaskScope::personal;
        rows.append(entry);
    }
    focusRows_.setItemsKeepingRows(std::move(rows),
                                   [](const HomeFocusEntry& a, const HomeFocusEntry& b) { return a.id == b.id; });
}

void HomeDashboardModel::loadProjects(Generation::Ticket fullLoad)
{
    const Generation::Ticket ticket = projectLoads_.next();
    if (!projectStore_ || !taskStore_) {
        blockDone(fullLoad);
        return;
    }
    const QString today = today_fn_();
    runAsync(
        this,
        [projects = projectStore_, tasks = taskStore_, today] {
            struct Answer {
                QList<YProject> all;
                QList<YProject> pulse;
                QHash<QUuid, HomeProjectStats> stats;
            };
            Answer answer;
            answer.all = projects->listProjects();
            answer.pulse = home::pulseProjects(answer.all);
            // At most four task lists; one that cannot be read leaves its project's earlier progress as it was.
            for (const YProject& project : answer.pulse) {
                try {
                    answer.stats.insert(project.id,
                                        home::projectStats(tasks->listTasks(TaskListContext::project(project.id)), today));
                } catch (const std::exception& error) {
                    qCInfo(lcHome) << "Task progress of a project could not be read:" << error.what();
                }
            }
            return answer;
        },
        [this, ticket, fullLoad](const auto& answer) {
            blockDone(fullLoad);
            if (projectLoads_.isCurrent(ticket)) {
                pulse_ = answer.pulse;
                modes_ = home::modeCounts(answer.all);
                // Progress is only ever added or replaced: a project that leaves the pulse keeps its entry.
                for (auto it = answer.stats.begin(); it != answer.stats.end(); ++it)
                    stats_.insert(it.key(), it.value());
                projectsUnavailable_ = false;
                publishPulse();
            }
            Q_EMIT changed();
        },
        [this, ticket, fullLoad](const QString&) {
            blockDone(fullLoad);
            if (projectLoads_.isCurrent(ticket))
                projectsUnavailable_ = true;
            Q_EMIT changed();
        });
}

void HomeDashboardModel::publishPulse()
{
    QList<HomePulseEntry> rows;
    for (const YProject& project : pulse_) {
        const std::optional<HomeProjectStats> stats =
            stats_.contains(project.id) ? std::optional(stats_.value(project.id)) : std::nullopt;
        const StatusLook look = statusLook(project.status);
        HomePulseEntry entry;
        entry.id = project.id.toString(QUuid::WithoutBraces);
        entry.name = project.name;
        entry.initials = home::initials(project.name);
        entry.statusLabel = look.label;
        entry.statusTint = look.tint;
        entry.modeLabel = project.mode == ProjectMode::local ? u"Local project"_s : u"Cloud project"_s;
        entry.progressText = home::progressText(stats);
        entry.progress = home::progressValue(stats);
        rows.append(entry);
    }
    pulseRows_.setItemsKeepingRows(std::move(rows),
                                   [](const HomePulseEntry& a, const HomePulseEntry& b) { return a.id == b.id; });
}

// ---- Weather ----

void HomeDashboardModel::loadWeather() { startWeather(false, std::nullopt); }

void HomeDashboardModel::reloadWeatherSettings()
{
    manualLocation_ = storedCity();
    loadWeather();
}

void HomeDashboardModel::startWeather(bool here, std::optional<Generation::Ticket> fullLoad,
                                      std::function<void()> after)
{
    const Generation::Ticket ticket = weatherLoads_.next();
    weather_ = HomeWeatherSnapshot::loading();
    Q_EMIT changed();
    if (!services_.reader) {
        weather_ = HomeWeatherSnapshot::providerUnavailable(QString(), u"Weather provider did not return data."_s);
        blockDone(fullLoad);
        Q_EMIT changed();
        return;
    }
    runAsync(
        this,
        [reader = services_.reader, here, language = languageCode_, preferences = preferences_] {
            return reader->load(here, here, language, preferences);
        },
        [this, ticket, fullLoad, after](const HomeWeatherSnapshot& snapshot) {
            blockDone(fullLoad);
            // A read overtaken by a newer one is dropped.
            if (weatherLoads_.isCurrent(ticket)) {
                weather_ = snapshot;
                if (after)
                    after();
            }
            Q_EMIT changed();
        },
        [this, ticket, fullLoad](const QString& message) {
            blockDone(fullLoad);
            if (weatherLoads_.isCurrent(ticket))
                weather_ = HomeWeatherSnapshot::providerUnavailable(weather_.locationLabel, message);
            Q_EMIT changed();
        });
}

void HomeDashboardModel::saveManualLocation()
{
    if (services_.reader)
        services_.reader->saveManualLocation(manualLocation_);
    loadWeather();
}

void HomeDashboardModel::useCurrentWeatherLocation()
{
    startWeather(true, std::nullopt, [this] {
        if (weather_.state == HomeWeatherState::ready) {
            manualLocation_.clear();
            if (services_.reader)
                services_.reader->saveManualLocation(QString());
        } else {
            manualLocation_ = storedCity();
        }
    });
}

// ---- Toggles ----

void HomeDashboardModel::toggle(const QString& itemId)
{
    if (!snapshot_ || !taskStore_)
        return;
    const auto found = std::find_if(snapshot_->items.begin(), snapshot_->items.end(),
                                    [&](const YOverviewItem& i) { return i.id == itemId; });
    if (found == snapshot_->items.end())
        return;
    const YOverviewItem item = *found;
    if (item.kind != YOverviewItemKind::task || toggling_.contains(item.id))
        return;
    const QUuid taskId = QUuid::fromString(item.sourceId);
    if (taskId.isNull())
        return;

    toggling_.insert(item.id);
    std::optional<QString> occurrence;
    const bool recurring = item.recurrence && !item.recurrence->isEmpty();
    if (recurring) {
        const QString fromMetadata = item.metadata.value(u"occurrenceDate"_s);
        if (!fromMetadata.isEmpty())
            occurrence = fromMetadata;
        else if (item.date && !item.date->isEmpty())
            occurrence = *item.date;
        if (!occurrence) {
            actionError_ = noOccurrenceMessage();
            toggling_.remove(item.id);
            Q_EMIT changed();
            return;
        }
    }
    publishFocus();
    Q_EMIT changed();
    runAsync(
        this,
        [tasks = taskStore_, taskId, recurring, occurrence, completed = item.completed] {
            if (recurring) {
                if (completed)
                    tasks->uncompleteOccurrence(taskId, *occurrence);
                else
                    tasks->completeOccurrence(taskId, *occurrence);
                return;
            }
            UpdateTaskBody body;
            body.status = completed ? YTaskStatus::todo : YTaskStatus::done;
            tasks->updateTask(taskId, body);
        },
        [this, id = item.id] {
            if (snapshot_)
                setSnapshot(home::withToggled(*snapshot_, id, localeId()));
            actionError_.reset();
            Q_EMIT changed();
            // The item takes no second tick until the overview read after this one is in.
            loadOverview(std::nullopt, [this, id] {
                toggling_.remove(id);
                publishFocus();
            });
        },
        [this, id = item.id](const QString& message) {
            actionError_ = message;
            toggling_.remove(id);
            publishFocus();
            Q_EMIT changed();
        });
}

void HomeDashboardModel::dismissActionError()
{
    if (!actionError_)
        return;
    actionError_.reset();
    Q_EMIT changed();
}

} // namespace yorvane
