#pragma once

#include "model/enterprise/enterprise_company_address.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace yorvane {

// The company's details. Optional texts are trimmed and absent rather than blank.
struct EnterpriseCompanyProfile {
    // Never empty: the conversions put a fallback name in.
    QString displayName = QStringLiteral("Company");
    std::optional<QString> legalName;
    std::optional<QString> billingEmail;
    std::optional<QString> billingContactName;
    std::optional<QString> phone;
    std::optional<QString> website;
    std::optional<QString> taxId;
    EnterpriseCompanyAddress address;
    std::optional<QDateTime> profileUpdatedAt;

    bool operator==(const EnterpriseCompanyProfile&) const = default;
};

} // namespace yorvane
