/*
 * Maps an import's target, scope and row counts to and from one flat JSON object, with the same
 * keys in both directions.
 */
#include "model/imports/y_import_report_summary.h"

#include "core/json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

YImportReportSummary YImportReportSummary::fromJson(const QJsonObject& object)
{
    YImportReportSummary summary;
    summary.target = json::required<QString>(object, u"target"_s);
    summary.scope = json::required<QString>(object, u"scope"_s);
    // Each count is read on its own; none is worked out from the others or compared with them.
    summary.totalRows = json::required<qint64>(object, u"totalRows"_s);
    summary.validRows = json::required<qint64>(object, u"validRows"_s);
    summary.importedRows = json::required<qint64>(object, u"importedRows"_s);
    summary.skippedRows = json::required<qint64>(object, u"skippedRows"_s);
    summary.errorRows = json::required<qint64>(object, u"errorRows"_s);
    summary.warningRows = json::required<qint64>(object, u"warningRows"_s);
    return summary;
}

QJsonObject YImportReportSummary::toJson() const
{
    // Zero counts and empty texts are written too, because fromJson asks for every one of these
    // keys. A key renamed here must be renamed there as well.
    return {{u"target"_s, target},          {u"scope"_s, scope},
            {u"totalRows"_s, totalRows},    {u"validRows"_s, validRows},
            {u"importedRows"_s, importedRows}, {u"skippedRows"_s, skippedRows},
            {u"errorRows"_s, errorRows},    {u"warningRows"_s, warningRows}};
}

} // namespace yorvane
