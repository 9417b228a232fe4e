#pragma once

#include <QString>

namespace yorvane {

// The company account as the signed-in person sees it, once loaded.
struct EnterpriseAccountProfile {
    // Empty when the backend did not say.
    QString accountId;
    // The name shown for the company; never empty.
    QString displayName = QStringLiteral("Company");

    bool operator==(const EnterpriseAccountProfile&) const = default;
};

} // namespace yorvane
