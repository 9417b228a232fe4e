#pragma once

#include "model/y_project_access.h"

#include <QSet>
#include <QUuid>

#include <optional>

namespace yorvane {

// The demo workspace's projects, as the local store's project mapping needs them: while the demo runs,
// each of its projects reports the signed-in user as owner with every section open. The demo sets the ids
// when it starts (it sits above the store, so the store cannot ask it); outside the demo the set stays
// empty and no local project carries access. Thread-safe.
class LocalDemoAccess {
public:
    static void setDemoProjectIds(const QSet<QUuid>& projectIds);
    static void clear();
    // Whether the demo runs (it has set its project ids).
    static bool isEnabled();

    // Owner with all six sections for a demo project; nothing for any other project.
    static std::optional<YProjectAccess> accessFor(const QUuid& projectId);
};

} // namespace yorvane
