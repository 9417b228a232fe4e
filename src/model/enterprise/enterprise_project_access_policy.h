#pragma once

#include <QString>

#include <optional>

namespace yorvane {

// A rule of the company that opens projects to one member.
struct EnterpriseProjectAccessPolicy {
    QString id;
    std::optional<QString> memberName;
    QString memberEmail;

    bool operator==(const EnterpriseProjectAccessPolicy&) const = default;
};

} // namespace yorvane
