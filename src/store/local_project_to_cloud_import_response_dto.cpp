/*
 * Decodes the reply in two steps: fromJson reads the JSON fields into wire types, then toResult
 * converts the wire project into the model, the one step here that can yield nothing.
 */
#include "store/local_project_to_cloud_import_response_dto.h"

#include "core/json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

LocalProjectToCloudImportResponseDTO LocalProjectToCloudImportResponseDTO::fromJson(const QJsonObject& object)
{
    LocalProjectToCloudImportResponseDTO dto;
    dto.project = json::required<ProjectDTO>(object, u"project"_s);
    dto.categoryIdMap = json::required<QMap<QString, QString>>(object, u"categoryIdMap"_s);
    dto.report = json::required<ProjectTransferReport>(object, u"report"_s);
    return dto;
}

std::optional<ProjectTransferResult> LocalProjectToCloudImportResponseDTO::toResult() const
{
    std::optional<YProject> converted = project.toModel();
    if (!converted)
        return std::nullopt;
    // Only the local converted project can be moved from, as this method is const.
    return ProjectTransferResult{std::move(*converted), categoryIdMap, report, {}};
}

} // namespace yorvane
