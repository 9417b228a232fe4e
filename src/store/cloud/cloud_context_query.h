#pragma once

#include "backend/api_client.h"
#include "core/ids.h"

#include <QUuid>

#include <optional>

namespace yorvane::cloud {

// The query item that scopes a list to one place: `projectId` for a project, `scope` = "personal" for the
// person's own space. Never both, so the backend cannot be asked for a personal list of a project.
inline QueryItems contextQuery(const std::optional<QUuid>& projectId)
{
    if (projectId)
        return {{QStringLiteral("projectId"), ids::lower(*projectId)}};
    return {{QStringLiteral("scope"), QStringLiteral("personal")}};
}

} // namespace yorvane::cloud
