#pragma once

#include <QtGlobal>

namespace yorvane {

// The company's member counts that come with every member answer; zero when the answer had none.
struct EnterpriseSeatSummary {
    qint64 activeMemberCount = 0;
    qint64 invitedMemberCount = 0;

    bool operator==(const EnterpriseSeatSummary&) const = default;
};

} // namespace yorvane
