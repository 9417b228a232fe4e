#pragma once

#include <QString>

namespace yorvane {

// A task list (the personal list or one project's) holds at most `limit` categories. The places that
// create categories enforce it; the category value itself can be built at any count.
struct TaskCategoryPolicy {
    static constexpr int limit = 12;
    static QString limitMessage()
    {
        return QStringLiteral("Task category limit reached. You can keep up to %1 categories.").arg(limit);
    }
};

} // namespace yorvane
