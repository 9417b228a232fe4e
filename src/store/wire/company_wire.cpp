/*
 * Reads companies and project links from the backend's JSON and writes the bodies that create
 * them. fromJson() leaves id, type and dates as text, and toModel() parses them, so a malformed id
 * costs one company and not the whole reply.
 */
#include "store/wire/company_wire.h"

#include "core/days.h"
#include "core/ids.h"
#include "store/wire/backend_values.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

CompanyDTO CompanyDTO::fromJson(const QJsonObject& object)
{
    CompanyDTO dto;
    dto.id = json::required<QString>(object, u"id"_s);
    dto.type = json::required<QString>(object, u"type"_s);
    dto.name = wire::requiredText(object, u"name"_s);
    dto.websiteUrl = json::optional<QString>(object, u"websiteUrl"_s);
    dto.notes = wire::optionalText(object, u"notes"_s, TextKind::body);
    dto.createdAt = json::optional<QString>(object, u"createdAt"_s);
    dto.updatedAt = json::optional<QString>(object, u"updatedAt"_s);
    return dto;
}

std::optional<YCompany> CompanyDTO::toModel(const QDateTime& now) const
{
    // Id and type are settled before anything is filled in, because neither has a fallback.
    const std::optional<QUuid> parsedId = ids::parse(id);
    if (!parsedId)
        return std::nullopt;
    const std::optional<YCompanyType> parsedType = fromWireString<YCompanyType>(type);
    if (!parsedType)
        return std::nullopt;
    YCompany company;
    company.id = *parsedId;
    company.type = *parsedType;
    company.name = name;
    company.websiteUrl = websiteUrl;
    company.notes = notes;
    // The same `now` serves both fields, so a company with neither time gets equal ones.
    company.createdAt = BackendDate::parse(createdAt).value_or(now);
    company.updatedAt = BackendDate::parse(updatedAt).value_or(now);
    return company;
}

// The clock is read once here; callers that need a fixed time use the other overload.
std::optional<YCompany> CompanyDTO::toModel() const { return toModel(Clock::current().now()); }

ProjectCompanyLinkResponseDTO ProjectCompanyLinkResponseDTO::fromJson(const QJsonObject& object)
{
    return {json::required<bool>(object, u"linked"_s), json::required<CompanyDTO>(object, u"company"_s)};
}

QJsonObject CreateCompanyBody::toJson() const
{
    // These three keys are written in every body, an empty name included.
    QJsonObject body{{u"id"_s, ids::lower(id)}, {u"type"_s, wireString(type)}, {u"name"_s, name}};
    json::putOptional(body, u"websiteUrl"_s, websiteUrl);
    json::putOptional(body, u"notes"_s, notes);
    return body;
}

QJsonObject ProjectCompanyLinkBody::toJson() const
{
    return {{u"id"_s, ids::lower(id)},
            {u"projectId"_s, ids::lower(projectId)},
            {u"companyId"_s, ids::lower(companyId)}};
}

} // namespace yorvane
