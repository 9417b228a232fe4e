#pragma once

#include <QString>

namespace yorvane {

// A member of the company. The status is kept as the backend sent it.
struct EnterpriseMember {
    QString id;
    QString email;
    QString status;

    bool operator==(const EnterpriseMember&) const = default;
};

} // namespace yorvane
