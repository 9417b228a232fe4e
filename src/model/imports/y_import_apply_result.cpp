/*
 * Carries the outcome of an import to and from a JSON object, handing the nested summary and row
 * reports to their own types, and words the summary's counts as one English line.
 */
#include "model/imports/y_import_apply_result.h"

#include "core/json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
// "1 row", "0 rows", "3 rows": the noun takes "s" unless the number is exactly 1.
QString counted(qint64 count, QStringView noun)
{
    QString text = QString::number(count) + u' ' + noun.toString();
    if (count != 1)
        text += u's';
    return text;
}
} // namespace

YImportApplyResult YImportApplyResult::fromJson(const QJsonObject& object)
{
    YImportApplyResult result;
    result.applied = json::required<bool>(object, u"applied"_s);
    result.summary = json::required<YImportReportSummary>(object, u"summary"_s);
    result.rows = json::required<QList<YImportRowReport>>(object, u"rows"_s);
    result.assumptions = json::required<QList<QString>>(object, u"assumptions"_s);
    return result;
}

QJsonObject YImportApplyResult::toJson() const
{
    return {{u"applied"_s, applied},
            {u"summary"_s, summary.toJson()},
            {u"rows"_s, json::toJson(rows)},
            {u"assumptions"_s, json::toJson(QList<QString>(assumptions))}};
}

QString YImportApplyResult::summaryLabel() const
{
    const qint64 imported = summary.importedRows;
    const qint64 errors = summary.errorRows;
    const qint64 warnings = summary.warningRows;
    // Zero and negative counts both pass as none. Warnings are not looked at here: 0 imported, 0
    // errors and 4 warnings still gives "No rows imported."
    if (imported <= 0 && errors <= 0)
        return u"No rows imported."_s;
    // Errors are above zero by now, so 0 imported and 3 errors gives "No rows imported. 3 rows
    // need fixes."
    if (imported <= 0)
        return u"No rows imported. "_s + counted(errors, u"row") + u" need fixes."_s;
    // Zero counts are still spelled out: 1 imported, 0 errors and 2 warnings gives "Imported 1
    // row. 0 errors, 2 warnings."
    return u"Imported "_s + counted(imported, u"row") + u". "_s + counted(errors, u"error") + u", "_s
           + counted(warnings, u"warning") + u'.';
}

} // namespace yorvane
