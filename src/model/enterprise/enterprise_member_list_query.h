#pragma once

#include <QString>

#include <optional>

namespace yorvane {

// The parameters of one load of the company's member list.
struct EnterpriseMemberListQuery {
    // Search text over name and e-mail.
    std::optional<QString> q;
    // Member status filter; nothing (or "all") for every status.
    std::optional<QString> status;
    // Members with a linked account (true), without (false), or both.
    std::optional<bool> linked;
    // Job function filter; nothing (or "all") for every function.
    std::optional<QString> jobFunction;
    qint64 limit = 25;
    // The page to fetch; nothing for the first.
    std::optional<QString> cursor;

    bool operator==(const EnterpriseMemberListQuery&) const = default;
};

} // namespace yorvane
