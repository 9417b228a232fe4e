/*
 * Holds one process-wide set of project ids behind a mutex and answers access questions from it,
 * so replacing the set changes the next answer.
 */
#include "store/local/local_demo_access.h"

#include <mutex>

namespace yorvane {

namespace {
std::mutex g_mutex;
QSet<QUuid> g_projectIds;
} // namespace

void LocalDemoAccess::setDemoProjectIds(const QSet<QUuid>& projectIds)
{
    std::lock_guard lock(g_mutex);
    g_projectIds = projectIds;
}

void LocalDemoAccess::clear()
{
    // Goes through the setter without locking first: the mutex is not recursive.
    setDemoProjectIds({});
}

bool LocalDemoAccess::isEnabled()
{
    std::lock_guard lock(g_mutex);
    return !g_projectIds.isEmpty();
}

std::optional<YProjectAccess> LocalDemoAccess::accessFor(const QUuid& projectId)
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_projectIds.contains(projectId))
            return std::nullopt;
    }
    YProjectAccess access;
    access.role = YProjectMemberRole::owner;
    access.sections = YProjectSectionPermissions{true, true, true, true, true, true};
    return access;
}

} // namespace yorvane
