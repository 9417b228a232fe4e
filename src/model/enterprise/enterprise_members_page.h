#pragma once

#include <QString>

#include <optional>

namespace yorvane {

// Where the company's member list stands in its paging.
struct EnterpriseMembersPage {
    qint64 limit = 25;
    std::optional<QString> nextCursor;
    bool hasMore = false;

    bool operator==(const EnterpriseMembersPage&) const = default;
};

} // namespace yorvane
