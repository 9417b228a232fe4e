#include "store/hybrid/hybrid_project_data_store.h"

#include "store/hybrid/cloud_store_side.h"
#include "store/hybrid/local_store_scope.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_project_data_store.h"
#include "store/local_project_store_error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

HybridProjectDataStore::DemoMode HybridProjectDataStore::DemoMode::workspace()
{
    return {[] { return LocalDemoAccess::isEnabled(); }};
}

HybridProjectDataStore::HybridProjectDataStore(std::shared_ptr<CloudProjectDataStore> cloud,
                                               const QString& localDataScopeKey)
    : HybridProjectDataStore(std::make_shared<CloudStoreSide>(std::move(cloud)),
                             [](const QString& key) { return std::make_shared<LocalStoreScope>(key); },
                             localDataScopeKey)
{
}

HybridProjectDataStore::HybridProjectDataStore(std::shared_ptr<HybridCloudSide> cloud, LocalScopeOpener openLocalScope,
                                               const QString& localDataScopeKey, DemoMode demo)
    : cloud_(std::move(cloud))
    , openLocalScope_(std::move(openLocalScope))
    , demo_(std::move(demo))
    , localDataScopeKey_(LocalProjectDataStore::normalizedScopeKey(localDataScopeKey))
    , local_(openLocalScope_(localDataScopeKey_))
    , tidyWork_(std::make_shared<TidyWork>())
{
    tidyWork_->store = this;
}

HybridProjectDataStore::~HybridProjectDataStore()
{
    // The worker takes no other project after the call it is in (bounded by the client's time-out), and a
    // worker the pool has not started yet never starts.
    {
        std::lock_guard lock(tidyMutex_);
        stopTidying_ = true;
    }
    tidyWake_.notify_all();
    std::unique_lock lock(tidyWork_->mutex);
    tidyWork_->store = nullptr;
    tidyWork_->ended.wait(lock, [&] { return !tidyWork_->running; });
}

void HybridProjectDataStore::configureLocalDataScope(const QString& key)
{
    const QString normalized = LocalProjectDataStore::normalizedScopeKey(key);
    {
        std::lock_guard lock(scopeMutex_);
        if (normalized == localDataScopeKey_)
            return;
    }
    // Opened outside the lock, so calls that start meanwhile are not held up by the opening of a file; they
    // still get the old pair.
    std::shared_ptr<HybridLocalScope> opened = openLocalScope_(normalized);
    std::shared_ptr<HybridLocalScope> replaced;
    {
        std::lock_guard lock(scopeMutex_);
        // Under the lock: a locale set meanwhile reaches either this read or the new scope.
        opened->setLocaleId(locale_.get());
        localDataScopeKey_ = normalized;
        replaced = std::exchange(local_, std::move(opened));
    }
    // `replaced` is released here, or by the last call still holding it.
}

void HybridProjectDataStore::setLocaleId(const QString& localeId)
{
    locale_.set(localeId);
    cloud_->setLocaleId(localeId);
    scope()->setLocaleId(localeId);
}

QString HybridProjectDataStore::localDataScopeKey() const
{
    std::lock_guard lock(scopeMutex_);
    return localDataScopeKey_;
}

QList<YProject> HybridProjectDataStore::sortedProjects(QList<YProject> projects)
{
    std::stable_sort(projects.begin(), projects.end(), [](const YProject& a, const YProject& b) {
        const bool aArchived = a.archivedAt.has_value();
        const bool bArchived = b.archivedAt.has_value();
        if (aArchived != bArchived)
            return !aArchived;
        return a.createdAt < b.createdAt;
    });
    return projects;
}

std::shared_ptr<HybridLocalScope> HybridProjectDataStore::scope() const
{
    std::lock_guard lock(scopeMutex_);
    return local_;
}

bool HybridProjectDataStore::demoMode() const
{
    return demo_.isEnabled && demo_.isEnabled();
}

HybridCloudSide& HybridProjectDataStore::cloudSide() const
{
    // Failing at once beats a time-out: the demo workspace must work without a network.
    if (demoMode())
        throw LocalProjectStoreError::unsupported(LocalProjectStoreError::Refusal::demoWorkspace,
                                                  u"This is not available in the demo workspace."_s);
    return *cloud_;
}

ProjectDataStore& HybridProjectDataStore::storeOf(const Route& route) const
{
    return route.side == StoreSide::local ? route.local->store() : cloudStore();
}

HybridProjectDataStore::Route HybridProjectDataStore::routeRecord(RoutedRecord kind, const QUuid& id) const
{
    // Asked while the project moves, the answer would be the side it is leaving: a write there would be lost.
    // The record's project is known here only for a record held here; the hold is taken before the side is
    // read, and a record that a move took away meanwhile is asked about again.
    if (kind == RoutedRecord::project) {
        Route route{scope(), StoreSide::cloud, holdProject(id)};
        if (route.local->contains(kind, id))
            route.side = StoreSide::local;
        return route;
    }
    for (;;) {
        Route route{scope(), StoreSide::cloud};
        if (const std::optional<QUuid> project = route.local->projectOf(kind, id)) {
            route.hold = holdProject(*project);
            if (route.local->projectOf(kind, id) == project) {
                route.side = StoreSide::local;
                return route;
            }
            continue;
        }
        if (route.local->contains(kind, id)) {
            // A record of no project (a personal one) never moves.
            route.side = StoreSide::local;
            return route;
        }
        route.hold = holdCloudRecord(id);
        if (!route.local->contains(kind, id))
            return route;
    }
}

HybridProjectDataStore::Route HybridProjectDataStore::routeProject(const std::optional<QUuid>& projectId) const
{
    if (!projectId)
        return {scope(), StoreSide::cloud};
    return routeRecord(RoutedRecord::project, *projectId);
}

HybridProjectDataStore::Route HybridProjectDataStore::routeNotes(const NoteListContext& context) const
{
    if (demoMode())
        return {scope(), StoreSide::local};
    if (const std::optional<QUuid> taskId = context.taskId())
        return routeRecord(RoutedRecord::task, *taskId);
    return routeProject(context.projectId());
}

} // namespace yorvane
