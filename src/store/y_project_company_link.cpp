/*
 * Converts a project-company link to a JSON object and back. Both directions spell out the same
 * five keys, so a key renamed or added in one must change in the other too, or records written
 * here can no longer be read back whole.
 */
#include "store/y_project_company_link.h"

#include "core/json.h"
#include "model/value_json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YProjectCompanyLink YProjectCompanyLink::fromJson(const QJsonObject& object)
{
    YProjectCompanyLink link;
    link.id = json::required<QUuid>(object, u"id"_s);
    link.projectId = json::required<QUuid>(object, u"projectId"_s);
    link.companyId = json::required<QUuid>(object, u"companyId"_s);
    link.createdAt = valuejson::requiredInstant(object, u"createdAt"_s);
    link.updatedAt = valuejson::requiredInstant(object, u"updatedAt"_s);
    return link;
}

QJsonObject YProjectCompanyLink::toJson() const
{
    return {{u"id"_s, valuejson::uuid(id)}, {u"projectId"_s, valuejson::uuid(projectId)},
        {u"companyId"_s, valuejson::uuid(companyId)}, {u"createdAt"_s, valuejson::instant(createdAt)},
        {u"updatedAt"_s, valuejson::instant(updatedAt)}};
}

} // namespace yorvane
