/*
 * Writes the body of a cloud CSV import and reads its reply in two stages. Decoding is strict and
 * nested: the reply pulls in its summary and rows, each row its issues, and one bad required value
 * fails the whole. Conversion then walks the same tree and is lenient, so a finished import can
 * still be shown when a status or id is unfamiliar.
 */
#include "store/wire/import_result_wire.h"

#include "core/ids.h"
#include "core/json.h"
#include "model/wire_enum.h"
#include "store/wire/wire_support.h"

using namespace Qt::StringLiterals;

namespace yorvane {

ImportCSVBody ImportCSVBody::make(const QString& target, const std::optional<QUuid>& projectId, const QString& csv)
{
    // The scope is derived from the project id, so the two cannot disagree in a body built here;
    // filling the struct by hand skips that guarantee.
    return {target, projectId ? u"project"_s : u"personal"_s, projectId, csv};
}

QJsonObject ImportCSVBody::toJson() const
{
    QJsonObject body{{u"target"_s, target}, {u"scope"_s, scope}, {u"csv"_s, csv}};
    json::putOptional(body, u"projectId"_s, projectId);
    return body;
}

ImportRowIssueDTO ImportRowIssueDTO::fromJson(const QJsonObject& object)
{
    ImportRowIssueDTO dto;
    dto.field = json::optional<QString>(object, u"field"_s);
    dto.code = json::required<QString>(object, u"code"_s);
    dto.message = json::required<QString>(object, u"message"_s);
    return dto;
}

YImportRowIssue ImportRowIssueDTO::toModel() const { return {field, code, message}; }

ImportRowReportDTO ImportRowReportDTO::fromJson(const QJsonObject& object)
{
    ImportRowReportDTO dto;
    dto.row = json::required<qint64>(object, u"row"_s);
    dto.status = json::required<QString>(object, u"status"_s);
    // Both lists must be present even for a row without issues: an empty array is accepted, a
    // missing key is not.
    dto.errors = json::required<QList<ImportRowIssueDTO>>(object, u"errors"_s);
    dto.warnings = json::required<QList<ImportRowIssueDTO>>(object, u"warnings"_s);
    dto.entityId = json::optional<QString>(object, u"entityId"_s);
    return dto;
}

YImportRowReport ImportRowReportDTO::toModel() const
{
    YImportRowReport report;
    report.row = row;
    // An unknown status falls back to error, so a row the app cannot interpret is not shown as
    // imported.
    report.status = fromWireString<YImportRowStatus>(status).value_or(YImportRowStatus::error);
    report.errors = wire::mapRows(errors);
    report.warnings = wire::mapRows(warnings);
    // Unreadable id text leaves the entity id empty but keeps the row and its issues.
    if (entityId)
        report.entityId = ids::parse(*entityId);
    return report;
}

ImportReportSummaryDTO ImportReportSummaryDTO::fromJson(const QJsonObject& object)
{
    ImportReportSummaryDTO dto;
    dto.target = json::required<QString>(object, u"target"_s);
    dto.scope = json::required<QString>(object, u"scope"_s);
    dto.totalRows = json::required<qint64>(object, u"totalRows"_s);
    dto.validRows = json::required<qint64>(object, u"validRows"_s);
    dto.importedRows = json::required<qint64>(object, u"importedRows"_s);
    dto.skippedRows = json::required<qint64>(object, u"skippedRows"_s);
    dto.errorRows = json::required<qint64>(object, u"errorRows"_s);
    dto.warningRows = json::required<qint64>(object, u"warningRows"_s);
    return dto;
}

YImportReportSummary ImportReportSummaryDTO::toModel() const
{
    // Six counts of the same type follow one another and are matched by position, so their order
    // must stay that of the model's fields.
    return {target, scope, totalRows, validRows, importedRows, skippedRows, errorRows, warningRows};
}

ImportApplyResponseDTO ImportApplyResponseDTO::fromJson(const QJsonObject& object)
{
    ImportApplyResponseDTO dto;
    dto.applied = json::required<bool>(object, u"applied"_s);
    dto.summary = json::required<ImportReportSummaryDTO>(object, u"summary"_s);
    dto.rows = json::required<QList<ImportRowReportDTO>>(object, u"rows"_s);
    dto.assumptions = json::required<QList<QString>>(object, u"assumptions"_s);
    return dto;
}

YImportApplyResult ImportApplyResponseDTO::toModel() const
{
    YImportApplyResult result;
    result.applied = applied;
    // The counts are taken as sent and not recomputed from the rows, so changing the row mapping
    // does not change them.
    result.summary = summary.toModel();
    result.rows = wire::mapRows(rows);
    result.assumptions = assumptions;
    return result;
}

} // namespace yorvane
