#pragma once

// The backend's JSON for the companies and clients of the vault, and for their links to projects. Replies are
// read after the backend client has turned snake_case keys into camelCase (json::camelCaseKeys); a required key
// that is missing or null, or any key with a value of another JSON type, fails the whole reply, also inside a
// list. Ids and dates stay text until toModel(). Request bodies are written with the keys exactly as named
// here, ids in lower case, and never carry null.

#include "model/vault/y_company.h"
#include "model/vault/y_company_type.h"
#include "store/wire/wire_reply.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace yorvane {

// Requires id, type and name.
struct CompanyDTO {
    QString id;
    QString type;
    QString name;
    std::optional<QString> websiteUrl;
    std::optional<QString> notes;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const CompanyDTO&) const = default;

    static CompanyDTO fromJson(const QJsonObject& object);
    // Nothing when the id is not a UUID or the type is not exactly "company" or "client". Texts are copied as
    // they are; a missing or unreadable time becomes `now`, each read separately.
    std::optional<YCompany> toModel(const QDateTime& now) const;
    std::optional<YCompany> toModel() const;
};

// Reply of the list request; rows that do not map are left out, the rest keep their order.
using CompanyListResponseDTO = wire::ListReply<CompanyDTO, u"companies">;
// Reply of the create request.
using CompanyResponseDTO = wire::Reply<CompanyDTO, u"company">;

// Reply of linking a company to a project. Both keys are required; only the company is used.
struct ProjectCompanyLinkResponseDTO {
    bool linked = false;
    CompanyDTO company;

    bool operator==(const ProjectCompanyLinkResponseDTO&) const = default;

    static ProjectCompanyLinkResponseDTO fromJson(const QJsonObject& object);
    std::optional<YCompany> toModel() const { return company.toModel(); }
};

// A company is the account's, never a project's: there is no project field.
struct CreateCompanyBody {
    QUuid id;
    YCompanyType type = YCompanyType::company;
    QString name;
    std::optional<QString> websiteUrl;
    std::optional<QString> notes;

    bool operator==(const CreateCompanyBody&) const = default;

    // websiteUrl and notes are left out when absent.
    QJsonObject toJson() const;
};

struct ProjectCompanyLinkBody {
    // The link's own id.
    QUuid id;
    QUuid projectId;
    QUuid companyId;

    bool operator==(const ProjectCompanyLinkBody&) const = default;

    QJsonObject toJson() const;
};

} // namespace yorvane
